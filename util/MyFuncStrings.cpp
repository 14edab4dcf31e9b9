// String helpers on UTF-16 code units with 0-based positions.
#include "MyFunc.h"

#include <algorithm>

namespace MyFunc {

int32_t StrLen(const std::u16string& s) { return int32_t(s.size()); }

std::u16string StrAt(const std::u16string& s, int32_t i) { return std::u16string(1, s[size_t(i)]); }

int32_t StrPos(const std::u16string& sub, const std::u16string& s)
{
    if (sub.empty() || s.empty())
        return -1;
    const auto pos = s.find(sub);
    return pos == std::u16string::npos ? -1 : int32_t(pos);
}

std::u16string StrFrom(const std::u16string& s, int32_t i)
{
    const size_t from = size_t(std::max(i, 0));
    return from >= s.size() ? std::u16string() : s.substr(from);
}

std::u16string StrMid(const std::u16string& s, int32_t i, int32_t n)
{
    // A negative start is moved to 0 without shortening n.
    const size_t from = size_t(std::max(i, 0));
    if (n <= 0 || from >= s.size())
        return {};
    return s.substr(from, size_t(n));
}

std::u16string DelSpace(const std::u16string& s)
{
    std::u16string kept;
    kept.reserve(s.size());
    for (char16_t c : s)
        if (c != u'\u3000' && c > u' ')
            kept += c;
    return kept;
}

bool IsHankaku(const std::u16string& s)
{
    // Whole-string ordinal comparisons: for one character the two ranges of code units,
    // for longer strings lexicographic, as the callers have always seen it.
    return (s >= u" " && s <= u"~") || (s >= u"\uFF61" && s <= u"\uFF9F");
}

int32_t SurrogateKind(const std::u16string& s)
{
    const char16_t c = s[0];
    if (c >= 0xD800 && c <= 0xDBFF)
        return 1;
    if (c >= 0xDC00 && c <= 0xDFFF)
        return 2;
    return 0;
}

} // namespace MyFunc
