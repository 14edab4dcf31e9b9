// The number texts are written and read for every coordinate of an exchange file.
#include "MyFunc.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> Coordinates()
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> spread(-100000, 100000);
    std::vector<double> values(4096);
    for (auto& v : values)
        v = spread(random);
    return values;
}

void BM_DToStr(benchmark::State& state)
{
    const auto values = Coordinates();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::DToStr(values[i++ % values.size()]));
}
BENCHMARK(BM_DToStr);

void BM_DToStrExtremes(benchmark::State& state)
{
    // Powers of ten beyond the exact range, for tiny and huge magnitudes.
    const double values[] = {1e-300, 4.9e-324, 1.5e300, 1.7976931348623157e308};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::DToStr(values[i++ % 4]));
}
BENCHMARK(BM_DToStrExtremes);

void BM_StrToD(benchmark::State& state)
{
    std::vector<std::u16string> texts;
    for (double v : Coordinates())
        texts.push_back(MyFunc::DToStr(v));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::StrToD(texts[i++ % texts.size()]));
}
BENCHMARK(BM_StrToD);

void BM_StrToI(benchmark::State& state)
{
    const std::u16string texts[] = {u"42", u"-2147483648", u"$FFFFFFFF", u"  1000"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::StrToI(texts[i++ % 4]));
}
BENCHMARK(BM_StrToI);

} // namespace
