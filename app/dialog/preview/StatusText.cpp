/*
 * Builds the status line under the preview: the selected lines, circles and arcs, the points OK
 * writes, and notes on file size, skipped entities and scales. Widths are estimated without a
 * toolkit by summing fixed widths per character. SelectionStatus tries each form, longest first,
 * against that estimate, and ShortenedStatus cuts the start behind an ellipsis as a last resort.
 */
#include "app/dialog/preview/StatusText.h"

#include "app/division/RealSize.h"
#include "app/run/MessageNumbers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace app {

namespace {

// "（約 4.2 MB）", "（約 46 MB）", "（約 1,234 MB）"; empty below kShownFileBytes.
std::u16string FileSize(int64_t bytes)
{
    if (bytes < kShownFileBytes)
        return {};
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    std::u16string size;
    // Below 9.95 MB one decimal is shown (4.24 MB gives 42 tenths, "4.2"). From 9.95 on, the
    // tenths would round to "10.0", so whole grouped megabytes are shown instead.
    if (mb < 9.95) {
        const int tenths = static_cast<int>(std::lround(mb * 10.0));
        size = DecimalText(tenths / 10) + u"." + DecimalText(tenths % 10);
    } else {
        size = GroupedText(std::llround(mb));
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
    // Rounds the tenths up to whole pixels: 175 tenths gives 18.
    return (tenths + 9) / 10;
}

std::u16string SelectionStatus(const SelectionCounts& selection, int64_t points, int64_t fileBytes,
                               int widthPx, int64_t skipped, const std::vector<double>& scales,
                               std::u16string_view marks)
{
    const int64_t entities = selection.lines + selection.circles + selection.arcs;
    if (entities == 0)
        return u"分割できる線・円・弧がありません";
    const std::u16string notes[] = {
        FileSize(fileBytes), SkippedNote(skipped),
        scales.empty() ? u"" : u"（縮尺 " + ScaleText(scales) + (scales.size() > 1 ? u" 混在）" : u"）")};
    // The longest form that fits; the last one is the count alone.
    for (const KindsShown kinds : {KindsShown::Each, KindsShown::Together}) {
        std::u16string form = SummarySentence(selection, kinds, points, marks, u"", notes);
        // A width of 0 or less means no limit, so the first form, with each kind named, is
        // returned.
        if (widthPx <= 0 || EstimatedTextWidth(form) <= widthPx)
            return form;
    }
    return ShortenedStatus(SummarySentence(selection, KindsShown::None, points, marks, u"", notes), widthPx);
}

int StatusRoom(int widthPx)
{
    constexpr int em = 13;
    // For 200 px lines: 3 × 200 − 2 × 13 = 574. The max keeps the room at least 1 for very narrow
    // widths.
    return widthPx <= 0 ? 0 : std::max(kStatusLines * widthPx - (kStatusLines - 1) * em, 1);
}

std::u16string ShortenedStatus(std::u16string_view text, int roomPx)
{
    if (roomPx <= 0 || EstimatedTextWidth(text) <= roomPx)
        return std::u16string(text);
    constexpr std::u16string_view ellipsis = u"…";
    // Starts at 1 because the whole text is already known not to fit.
    size_t from = 1;
    // Drops one code unit at a time from the front. If nothing fits, `from` reaches the end and
    // only the ellipsis remains.
    while (from < text.size() && EstimatedTextWidth(ellipsis) + EstimatedTextWidth(text.substr(from)) > roomPx)
        ++from;
    // Never half of a surrogate pair.
    if (from < text.size() && text[from] >= 0xDC00 && text[from] <= 0xDFFF)
        ++from;
    return std::u16string(ellipsis) + std::u16string(text.substr(from));
}

} // namespace app
