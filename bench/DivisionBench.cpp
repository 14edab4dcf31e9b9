// The division step at its largest: 10000 parts for every entity, formatted into the
// command buffer and saved, as the dialog does on OK.
#include "app/division/Division.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A selection of `each` lines, circles and arcs (elliptical and tilted for the arcs).
void Fill(JwwGaibu::TJGdata& jg, int32_t each)
{
    jg.EntLine.resize(static_cast<size_t>(each));
    jg.EntCirc.resize(static_cast<size_t>(each));
    jg.EntArc.resize(static_cast<size_t>(each));
    for (int32_t i = 0; i < each; ++i) {
        const double d = i * 1.5;
        jg.EntLine[static_cast<size_t>(i)] = {{}, 0, d, 0.25, d + 100.125, 37.5};
        jg.EntCirc[static_cast<size_t>(i)] = {{}, d, -d, 12.5 + i};
        jg.EntArc[static_cast<size_t>(i)] = {{}, d, d, 40, 15, 300, 0.6, 30};
    }
    jg.EntLineN = jg.EntCircN = jg.EntArcN = each;
}

// The computation alone: the exact doubles, no text.
void BM_DivisionPoints(benchmark::State& state)
{
    JwwGaibu::TJGdata jg;
    Fill(jg, 1);
    const auto count = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        const app::MarkSink sink{[&sum](double x, double y) { sum += x + y; }, nullptr};
        app::CarryOutDivision(jg, app::PlanDivision(jg, app::EqualParts(count)), sink);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (3 * count - 2));
}
BENCHMARK(BM_DivisionPoints)->Arg(2)->Arg(100)->Arg(10000);

// The options beside the classic division (option 0) on the same selection: what equal arc
// length on the ellipse (1), a pitch giving about as many points (2) and chains (3) cost.
void BM_DivisionPointsWithOptions(benchmark::State& state)
{
    JwwGaibu::TJGdata jg;
    Fill(jg, 1);
    app::DivisionOptions o = app::EqualParts(10000);
    switch (state.range(0)) {
    case 1: o.arcLength = true; break;
    case 2: o.mode = app::DivisionMode::Pitch, o.pitch = 0.02; break;
    case 3: o.chains = true; break;
    default: break;
    }
    int64_t points = 0;
    for (auto _ : state) {
        double sum = 0;
        const app::MarkSink sink{[&](double x, double y) { sum += x + y, ++points; }, nullptr};
        app::CarryOutDivision(jg, app::PlanDivision(jg, o), sink);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(points);
}
BENCHMARK(BM_DivisionPointsWithOptions)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What OK costs: point commands for `each` entities of every kind at 10000 parts, then the
// exchange file written in the ANSI code page.
void BM_SendAndSave(benchmark::State& state)
{
    const auto each = static_cast<int32_t>(state.range(0));
    const auto file = std::filesystem::temp_directory_path() / "vemo-bench-division.txt";
    for (auto _ : state) {
        JwwGaibu::TJGdata jg;
        Fill(jg, each);
        jg.S_Init();
        app::SendDivisionPoints(jg, 10000);
        benchmark::DoNotOptimize(jg.SaveTempFile(file.u16string()));
    }
    state.SetItemsProcessed(state.iterations() * each * (3 * 10000 - 2));
    std::filesystem::remove(file);
}
BENCHMARK(BM_SendAndSave)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
