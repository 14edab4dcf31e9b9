// The number texts are written and read for every coordinate of an exchange file: each
// conversion against the standard library's conversion of the same values.
#include "MyFunc.h"
#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// Coordinates of a drawing in millimetres, with all the digits a computed point has.
std::vector<double> Coordinates()
{
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> spread(-100000, 100000);
    std::vector<double> values(4096);
    for (auto& v : values)
        v = spread(random);
    return values;
}

// Finite doubles of every magnitude: random bit patterns, subnormals included.
std::vector<double> WholeRange()
{
    std::mt19937_64 random(7);
    std::vector<double> values;
    while (values.size() < 4096) {
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d))
            values.push_back(d);
    }
    return values;
}

const std::vector<double>& Values(int64_t which)
{
    static const std::vector<double> coordinates = Coordinates();
    static const std::vector<double> whole = WholeRange();
    return which == 0 ? coordinates : whole;
}

void BM_DToStr(benchmark::State& state)
{
    const auto& values = Values(state.range(0));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::DToStr(values[i++ % values.size()]));
}
BENCHMARK(BM_DToStr)->Arg(0)->Arg(1);

// Baseline: the standard's 15-digit general format into a buffer.
void BM_ToChars(benchmark::State& state)
{
    const auto& values = Values(state.range(0));
    size_t i = 0;
    char buffer[64];
    for (auto _ : state) {
        auto r = std::to_chars(std::begin(buffer), std::end(buffer), values[i++ % values.size()],
                               std::chars_format::general, 15);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToChars)->Arg(0)->Arg(1);

const vemo_bench::Ratio kDToStrCad("dtostr-cad-coordinates", "BM_DToStr/0", "BM_ToChars/0", 1.2);
const vemo_bench::Ratio kDToStrWhole("dtostr-whole-range", "BM_DToStr/1", "BM_ToChars/1", 1.2);

void BM_DToStrExtremes(benchmark::State& state)
{
    // Powers of ten beyond the exact range, for tiny and huge magnitudes.
    const double values[] = {1e-300, 4.9e-324, 1.5e300, 1.7976931348623157e308};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::DToStr(values[i++ % 4]));
}
BENCHMARK(BM_DToStrExtremes);

// The texts a host writes for coordinates: DToStr's own, as UTF-16 and as bytes.
struct Texts {
    std::vector<std::u16string> wide;
    std::vector<std::string> narrow;
};

Texts NumberTexts(const std::vector<std::u16string>& wide)
{
    Texts t{wide, {}};
    for (const auto& w : wide)
        t.narrow.emplace_back(w.begin(), w.end());
    return t;
}

const Texts& DoubleTexts()
{
    static const Texts texts = [] {
        std::vector<std::u16string> wide;
        for (double v : Coordinates())
            wide.push_back(MyFunc::DToStr(v));
        return NumberTexts(wide);
    }();
    return texts;
}

const Texts& IntegerTexts()
{
    static const Texts texts = [] {
        std::mt19937 random(3);
        std::vector<std::u16string> wide;
        // More texts than a branch predictor learns by heart, as a file's numbers are: with
        // 4096 of them the ratio to from_chars swung from 0.74 to 1.30 between runs of one
        // build, as the predictor learnt the sequence better for one side or the other.
        for (int i = 0; i < 16384; ++i) {
            const auto n = static_cast<int32_t>(random()) >> (random() % 31); // short and long
            wide.push_back(MyFunc::IToStr(n));
        }
        return NumberTexts(wide);
    }();
    return texts;
}

void BM_StrToD(benchmark::State& state)
{
    const auto& texts = DoubleTexts().wide;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::StrToD(texts[i++ % texts.size()]));
}
BENCHMARK(BM_StrToD);

void BM_FromCharsDouble(benchmark::State& state)
{
    const auto& texts = DoubleTexts().narrow;
    size_t i = 0;
    for (auto _ : state) {
        const std::string& s = texts[i++ % texts.size()];
        double d = 0;
        std::from_chars(s.data(), s.data() + s.size(), d);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_FromCharsDouble);

const vemo_bench::Ratio kStrToD("strtod", "BM_StrToD", "BM_FromCharsDouble", 1.1);

void BM_StrToI(benchmark::State& state)
{
    const auto& texts = IntegerTexts().wide;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(MyFunc::StrToI(texts[i++ % texts.size()]));
}
BENCHMARK(BM_StrToI);

void BM_FromCharsInt(benchmark::State& state)
{
    const auto& texts = IntegerTexts().narrow;
    size_t i = 0;
    for (auto _ : state) {
        const std::string& s = texts[i++ % texts.size()];
        int32_t n = 0;
        std::from_chars(s.data(), s.data() + s.size(), n);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FromCharsInt);

const vemo_bench::Ratio kStrToI("strtoi", "BM_StrToI", "BM_FromCharsInt", 1.1);

} // namespace
