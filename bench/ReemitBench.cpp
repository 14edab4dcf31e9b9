// Re-emission of a large drawing: the attribute suppression runs once per entity and the
// polyline pass walks the index once per curve number.
#include "JwwGaibu.h"

#include <benchmark/benchmark.h>

namespace {

// n entities of mixed kinds with attributes changing every few entities; every tenth line
// belongs to one of `curves` polyline groups.
void BuildDrawing(JwwGaibu::TJGdata& jg, int n, int curves)
{
    jg.WidF = true;
    for (int i = 0; i < n; ++i) {
        jg.A_Col(1 + (i / 7) % 9, 0);
        jg.A_LGrp((i / 50) % 16);
        const double x = i * 0.5;
        switch (i % 4) {
        case 0:
            jg.A_Line(x, 0, x + 1, 1);
            if ((i / 4) % 10 == 0 && curves > 0)
                jg.EntLine[jg.EntLineN - 1].CrvNo = 1 + (i / 40) % curves;
            break;
        case 1: jg.A_Circle(x, 0, 1 + i % 5); break;
        case 2: jg.A_Ten(x, x); break;
        default: jg.A_Solid3(x, 0, x + 1, 0, x, 1); break;
        }
    }
}

void BM_EntAll(benchmark::State& state)
{
    JwwGaibu::TJGdata jg;
    BuildDrawing(jg, static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        jg.S_Init();
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        benchmark::DoNotOptimize(jg.t_MemN);
        jg.StopJwwGaibu();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntAll)->Arg(1000)->Arg(100000);

void BM_EntAllp(benchmark::State& state)
{
    JwwGaibu::TJGdata jg;
    BuildDrawing(jg, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        jg.S_Init();
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        benchmark::DoNotOptimize(jg.t_MemN);
        jg.StopJwwGaibu();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EntAllp)->Args({100000, 1})->Args({100000, 100})->Args({100000, 2500});

} // namespace
