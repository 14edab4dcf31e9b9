/*
 * Words a split's result as its piece count, and adds the entities left whole only when there is
 * at least one.
 */
#include "app/run/SplitSentence.h"

#include "app/run/MessageNumbers.h"

namespace app {

std::u16string SplitSentence(const SplitResult& result)
{
    std::u16string s = GroupedText(result.pieces) + u" 本に切断しました";
    if (result.notDivided > 0)
        s += u"（切断しなかった線・円・弧 " + GroupedText(result.notDivided) + u"）";
    return s;
}

} // namespace app
