// The main of the Google Benchmark programs: the usual console output, then one line per
// registered ratio, "ratio <figure> <value> (target <= t) ok|OVER".
#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace vemo_bench {
namespace {

struct Entry {
    std::string figure, measured, baseline;
    double target;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

// Keeps the median CPU time of repeated runs, or the single result without repetitions:
// on a shared machine the wall clock counts the other processes too.
class Collector : public benchmark::ConsoleReporter {
public:
    // Without colours: their escape codes would stick to the first "ratio" line.
    Collector() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[name] = run.GetAdjustedCPUTime();
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                times[name] = run.GetAdjustedCPUTime();
        }
    }
};

} // namespace

Ratio::Ratio(std::string figure, std::string measured, std::string baseline, double target)
{
    Entries().push_back({std::move(figure), std::move(measured), std::move(baseline), target});
}

} // namespace vemo_bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    vemo_bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    for (const auto& e : vemo_bench::Entries()) {
        const auto m = collector.times.find(e.measured);
        const auto b = collector.times.find(e.baseline);
        if (m == collector.times.end() || b == collector.times.end() || b->second <= 0)
            continue; // filtered out
        const double ratio = m->second / b->second;
        std::printf("ratio %s %.2f (target <= %.2f) %s\n", e.figure.c_str(), ratio, e.target,
                    ratio <= e.target ? "ok" : "OVER");
    }
    return 0;
}
