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
// on a shared machine the wall clock counts the other processes too. Benchmarks that ask
// for real time (work spread over threads, waited for) are kept by their wall clock.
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
            const double time = run.run_name.time_type == "real_time" ? run.GetAdjustedRealTime()
                                                                      : run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[name] = time;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                times[name] = time;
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
