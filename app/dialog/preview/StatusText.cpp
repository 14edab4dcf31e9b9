#include "app/dialog/preview/StatusText.h"

#include <string_view>

namespace app {

namespace {

// Digits in groups of three ("12,345"), as counts are written in Japanese text.
std::u16string Grouped(int64_t n)
{
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::u16string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += static_cast<char16_t>(digits[i]);
    }
    return n < 0 ? u"-" + out : out;
}

} // namespace

std::u16string SelectionStatus(const SelectionCounts& selection, int64_t points)
{
    if (selection.lines + selection.circles + selection.arcs == 0)
        return u"分割できる線・円・弧がありません";
    std::u16string text;
    auto part = [&](std::u16string_view kind, int64_t n) {
        if (n == 0)
            return;
        if (!text.empty())
            text += u"・";
        text += kind;
        text += u' ';
        text += Grouped(n);
    };
    part(u"線", selection.lines);
    part(u"円", selection.circles);
    part(u"弧", selection.arcs);
    return text + u" → " + Grouped(points) + u" 点";
}

} // namespace app
