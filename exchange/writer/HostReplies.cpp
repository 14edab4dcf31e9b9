// The host's write-back lines: "hd" (replace the selection), "he" (an error, nothing
// drawn) and "h#" (a notice after drawing).
#include "JwwGaibu.h"

#include "exchange/detail/OneLine.h"

#include <string_view>

namespace JwwGaibu {
namespace {

// A text's placement line ("ch 1 2 1 0 \"", "cs ...") is followed by the text itself,
// which may read "pl" or "#" without being one.
bool IsPlacementLine(std::u16string_view line)
{
    return line.size() >= 4 && line[0] == u'c' && line[2] == u' ' && line.back() == u'"';
}

} // namespace

void TJGdata::S_DeleteSelection()
{
    if (t_MemN > 0 && t_Mem[0] == u"hd")
        return;
    SendMem(u"hd"); // grows the buffer; then rotated to the front
    for (int32_t i = t_MemN - 1; i > 0; --i)
        t_Mem[static_cast<size_t>(i)].swap(t_Mem[static_cast<size_t>(i - 1)]);
}

void TJGdata::S_ErrorMessage(const std::u16string& message)
{
    // The host draws nothing after "he": the commands before it would only mislead.
    const std::u16string line = u"he" + detail::OneLine(message);
    StopJwwGaibu();
    SendMem(line);
}

void TJGdata::S_Notice(const std::u16string& notice)
{
    // The "pl" of a polyline still open at the end of the buffer, if any.
    int32_t openAt = -1;
    for (int32_t i = 0; i < t_MemN; ++i) {
        const std::u16string& line = t_Mem[static_cast<size_t>(i)];
        if (IsPlacementLine(line))
            ++i; // its text
        else if (line == u"pl")
            openAt = i;
        else if (line == u"#")
            openAt = -1;
    }
    SendMem(u"h#" + detail::OneLine(notice));
    if (openAt < 0)
        return;
    for (int32_t i = t_MemN - 1; i > openAt; --i)
        t_Mem[static_cast<size_t>(i)].swap(t_Mem[static_cast<size_t>(i - 1)]);
}

} // namespace JwwGaibu
