// The line under the preview: what was selected and what OK will write.
#pragma once

#include "app/run/Summary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The exchange file OK writes is shown with the count once it is at least this large.
inline constexpr int64_t kShownFileBytes = 4 * 1024 * 1024;

// "線 12・円 3・弧 2 → 51 点": the kinds there are, and the points OK writes, with the size of
// the file from kShownFileBytes on ("→ 2,000,000 点（約 46 MB）"); or that there is nothing to
// divide. When the whole text would be wider than widthPx (0: no limit), the kinds are told
// together ("線・弧 25,000 → …"), then left out, then the start is shortened
// (ShortenedStatus). Entities skipped for a value that is not finite are said after the
// count ("（座標が不正な図形 1 個は分割しません）"), and so are the scales that converted a
// real-size pitch ("（縮尺 1/100）", several: "（縮尺 1/100・1/50 混在）"). `marks` names what is
// counted (" 本の目盛り線" when ticks are drawn instead of points).
std::u16string SelectionStatus(const SelectionCounts& selection, int64_t points,
                               int64_t fileBytes = 0, int widthPx = 0, int64_t skipped = 0,
                               const std::vector<double>& scales = {},
                               std::u16string_view marks = u" 点");

// A generous width of a text in the dialog's font (13 px) at 96 dpi, for choosing the form
// of a line before any toolkit measures it: the fonts that stand in for Tahoma are wider.
int EstimatedTextWidth(std::u16string_view text);

// The status line's lines of text: the longest message (a pitch too small) shows whole at
// the design's width.
inline constexpr int kStatusLines = 3;

// The room for EstimatedTextWidth on the status line's lines of widthPx each (0: no limit),
// one em short on each line but the last for where the toolkit breaks it.
int StatusRoom(int widthPx);

// The text, or when it is wider than roomPx (0: no limit) its ending after "…", as much of
// it as fits: the ending says the most ("…1/50 混在）").
std::u16string ShortenedStatus(std::u16string_view text, int roomPx);

// While the points of a large selection are still being counted.
inline constexpr std::u16string_view kCountingStatus = u"計算中…";

} // namespace app
