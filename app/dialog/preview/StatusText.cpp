#include "app/dialog/preview/StatusText.h"

#include "app/division/DivisionOptions.h"
#include "app/division/RealSize.h"

#include <cmath>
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

std::u16string Ascii(const std::string& s)
{
    return {s.begin(), s.end()};
}

// "（約 4.2 MB）", "（約 46 MB）", "（約 1,234 MB）"; empty below kShownFileBytes.
std::u16string FileSize(int64_t bytes)
{
    if (bytes < kShownFileBytes)
        return {};
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::u16string size;
    if (mb < 9.95) {
        const int tenths = static_cast<int>(std::lround(mb * 10.0));
        size = Ascii(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    } else {
        size = Grouped(std::llround(mb));
    }
    return u"（約 " + size + u" MB）";
}

} // namespace

int EstimatedTextWidth(std::u16string_view text)
{
    // Tenths of a pixel: DejaVu Sans, Qt's usual stand-in, is the widest of the fonts met.
    int tenths = 0;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            tenths += 85;
        else if (c == u',' || c == u'.' || c == u' ')
            tenths += 45;
        else if (c < 0x80)
            tenths += 90;
        else
            tenths += 130; // kana, kanji, full-width signs: one em
    }
    return (tenths + 9) / 10;
}

std::u16string SelectionStatus(const SelectionCounts& selection, int64_t points, int64_t fileBytes,
                               int widthPx, int64_t skipped, const std::vector<double>& scales,
                               std::u16string_view marks)
{
    const int64_t entities = selection.lines + selection.circles + selection.arcs;
    if (entities == 0)
        return u"分割できる線・円・弧がありません";
    std::u16string each, kinds;
    auto part = [&](std::u16string_view kind, int64_t n) {
        if (n == 0)
            return;
        if (!each.empty()) {
            each += u"・";
            kinds += u"・";
        }
        each += kind;
        each += u' ';
        each += Grouped(n);
        kinds += kind;
    };
    part(u"線", selection.lines);
    part(u"円", selection.circles);
    part(u"弧", selection.arcs);
    std::u16string result = u"→ " + Grouped(points) + std::u16string(marks) + FileSize(fileBytes);
    if (skipped > 0)
        result += u"（" + SkippedMessage(skipped) + u"）";
    if (!scales.empty())
        result += u"（縮尺 " + ScaleText(scales) + (scales.size() > 1 ? u" 混在）" : u"）");
    // The longest form that fits; the last one is the count alone.
    const std::u16string forms[] = {each + u" " + result, kinds + u" " + Grouped(entities) + u" " + result};
    for (const std::u16string& form : forms)
        if (widthPx <= 0 || EstimatedTextWidth(form) <= widthPx)
            return form;
    return result;
}

} // namespace app
