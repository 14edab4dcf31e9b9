// Ratios between benchmarks of the same run: each figure is measured against its baseline
// in the same program, and the ratio of their medians (or single results) is printed.
#pragma once

#include <string>

namespace vemo_bench {

// Registers "figure: time of `measured` / time of `baseline`", with the largest ratio the
// project accepts. Names are the benchmarks' names as Google Benchmark prints them.
struct Ratio {
    Ratio(std::string figure, std::string measured, std::string baseline, double target);
};

} // namespace vemo_bench
