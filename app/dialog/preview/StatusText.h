// The line under the preview: what was selected and what OK will write.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// The selection by what the division does with it.
struct SelectionCounts {
    int64_t lines = 0;
    int64_t circles = 0;
    int64_t arcs = 0; // circular and elliptical arcs and whole ellipses
};

// "線 12・円 3・弧 2 → 51 点": the kinds there are, and the points OK writes; or that there
// is nothing to divide.
std::u16string SelectionStatus(const SelectionCounts& selection, int64_t points);

// While the points of a large selection are still being counted.
inline constexpr std::u16string_view kCountingStatus = u"計算中…";

} // namespace app
