// Loading and saving exchange files: big drawings and one very long line must stay linear.
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Writes the bytes unchanged to a file in the system temporary folder and returns its path as
// UTF-16, the form LoadTextLines takes. Binary mode stops CR LF being translated. A later call
// with the same name overwrites the file.
std::u16string ScratchFile(const std::string& name, const std::string& bytes)
{
    const auto path = std::filesystem::temp_directory_path() / ("vemo-bench-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.u16string();
}

// A drawing of n line records with a Japanese layer name, in CP932 or UTF-8.
std::string Drawing(int64_t n, bool utf8)
{
    // The two variants differ only in the bytes of the header line. Every record line ends in CR
    // LF, so n records give n + 1 lines; for example, 1000 records give 1001 lines.
    std::string bytes = utf8 ? "\xEF\xBB\xBF" "lnS \xE4\xB8\x80\xE8\x88\xAC\r\n" : "lnS \x88\xea\x94\xca\r\n";
    for (int64_t i = 0; i < n; ++i)
        bytes += " 1234.5678 -987.65 4321.0001 0.125\r\n";
    return bytes;
}

// range(0) is the record count and a nonzero range(1) selects UTF-8. The file is written once
// before the timing loop, so only LoadTextLines is timed. DoNotOptimize keeps the loaded result
// from being discarded.
void BM_LoadDrawing(benchmark::State& state)
{
    const bool utf8 = state.range(1) != 0;
    const auto path = ScratchFile("drawing.txt", Drawing(state.range(0), utf8));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::LoadTextLines(path));
    // Items are records; the header line is not counted. For example, 100000 records over 10
    // iterations report 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
// Four runs: 1000 and 100000 records, each in both encodings. Comparing the two sizes shows
// whether load time grows in proportion.
BENCHMARK(BM_LoadDrawing)->ArgsProduct({{1000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_LoadOneLongLine(benchmark::State& state)
{
    // One line of 'x' with no line break anywhere.
    const auto path = ScratchFile("long.txt", std::string(size_t(state.range(0)), 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::LoadTextLines(path));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
// 1 << 20 is 1,048,576 bytes and 10 << 20 is 10,485,760 bytes.
BENCHMARK(BM_LoadOneLongLine)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_SaveDrawing(benchmark::State& state)
{
    // Every iteration saves the same lines to one fixed path, overwriting the file each time.
    // range(1) picks Utf8; zero picks Ansi.
    std::vector<std::u16string> lines(size_t(state.range(0)), u"pt 1234.5678 -987.65");
    const auto path = (std::filesystem::temp_directory_path() / "vemo-bench-save.txt").u16string();
    const auto encoding = state.range(1) ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::SaveTextLines(path, lines, encoding));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDrawing)->ArgsProduct({{100000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
