/*
 * Lists the layer groups flagged in JG as having a scale that is no number, and turns that list
 * into the note that each was read as 1:1.
 */
#include "app/run/ScaleNotes.h"

namespace app {

std::vector<int32_t> ScalesThatAreNoNumbers(const JwwGaibu::TJGdata& JG)
{
    std::vector<int32_t> groups;
    for (int32_t g = 0; g < 16; ++g)
        if (JG.LGrpScaleNoNumber[static_cast<size_t>(g)])
            groups.push_back(g);
    return groups;
}

std::u16string ScaleNote(const std::vector<int32_t>& groups)
{
    std::u16string list;
    for (const int32_t g : groups) {
        if (!list.empty())
            list += u"・";
        // Groups 10 to 15 are written as the letters A to F, so groups 3 and 10 read "3・A".
        list += char16_t(g < 10 ? u'0' + g : u'A' + (g - 10));
    }
    return u"縮尺（\"hs\"）のレイヤグループ " + list + u" は数値ではないため、1:1 とみなしました";
}

} // namespace app
