// Loading a large exchange file: the reader's throughput over a realistic mix of records.
#include "JwwGaibu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A drawing of `records` entity records with the attribute changes a host writes around
// them, in the host's ANSI form (CRLF, no byte-order mark). Written afresh for every run,
// so that a file left by an older generator is never measured.
std::filesystem::path ExchangeFile(int records)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("vemo-bench-reader-" + std::to_string(records) + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "file=C:\\drawings\\bench.jww\r\nhk 0\r\nhzs 841 594\r\n"
           "hcw 2 2.5 3 3.5 4 5 6 7 8 10\r\nhch 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
           "hcd 0 0 0 0 0 0 0 0 0 0\r\nhcc 1 1 2 2 3 3 4 4 5 5\r\nhn 0 0 841 594\r\n";
    for (int i = 0; i < records; ++i) {
        const std::string x = std::to_string(i % 841) + "." + std::to_string(i % 97);
        const std::string y = std::to_string(i % 594) + ".125";
        switch (i % 8) {
        case 0: out << "lg" << "0123456789ABCDEF"[i % 16] << "\r\nly" << "0123456789abcdef"[i % 16] << "\r\n"; break;
        case 1: out << "lc" << 1 + i % 9 << "\r\nlt" << 1 + i % 5 << "\r\n"; break;
        case 2: out << "pl\r\n"; break;
        case 3: out << "ci " << x << ' ' << y << " 12.5 0 270 0.75 15\r\n"; break;
        case 4: out << "ci " << x << ' ' << y << " 25\r\n"; break;
        case 5: out << "ch " << x << ' ' << y << " 1 0 \"text number " << i << "\r\n"; break;
        case 6: out << "pt " << x << ' ' << y << "\r\n"; break;
        case 7: out << "sl " << x << ' ' << y << " 10 0 10 10 " << x << " 10\r\n"; break;
        }
        out << x << ' ' << y << ' ' << y << ' ' << x << "\r\n";
    }
    return path;
}

void BM_OpenTempFile(benchmark::State& state)
{
    const auto path = ExchangeFile(static_cast<int>(state.range(0)));
    const auto bytes = std::filesystem::file_size(path);
    for (auto _ : state) {
        JwwGaibu::TJGdata jg;
        benchmark::DoNotOptimize(jg.OpenTempFile(path.u16string()));
        benchmark::DoNotOptimize(jg.EntN);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenTempFile)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
