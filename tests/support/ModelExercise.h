// What the library must do with any model it read, however hostile the file: an index
// that agrees with the kinds' arrays, and re-emission without a fault. The fuzz targets
// run it on every input, the reader's tests on every former finding.
#pragma once

#include "JwwGaibu.h"
#include "exchange/detail/EntityArrays.h"

#include <cstdint>

namespace vemo_test {

// Stops the fuzzer (a crash it keeps) when an index entry points outside its kind's array
// or the counts do not add up: re-emission walks the index and would read out of bounds.
inline void CheckIndex(const JwwGaibu::TJGdata& jg)
{
    // By kind code; 0 is the index itself.
    int32_t counts[16] = {};
    size_t arrays[16] = {};
    JwwGaibu::detail::ForEachEntityArray(jg, [&](const auto& array, int32_t count, int code) {
        counts[code] = count;
        arrays[code] = array.size();
    });
    int64_t records = 0;
    for (size_t kind = 1; kind < 16; ++kind) {
        if (counts[kind] < 0 || static_cast<size_t>(counts[kind]) > arrays[kind])
            __builtin_trap();
        records += counts[kind];
    }
    if (jg.EntN != records || jg.EntNo.size() < static_cast<size_t>(jg.EntN))
        __builtin_trap();
    for (int32_t i = 0; i < jg.EntN; ++i) {
        const JwwGaibu::TJwwEntNo& entry = jg.EntNo[static_cast<size_t>(i)];
        if (entry.yn < 1 || entry.yn > 15 || entry.no < 0 || entry.no >= counts[entry.yn])
            __builtin_trap();
    }
    if (jg.IPoints.size() != 100 || jg.LGrpName.size() != 16 || jg.LGrpStat.size() != 16 ||
        jg.LayName.size() != 256 || jg.LayStat.size() != 256)
        __builtin_trap();
}

// Re-emission as a command author uses it: unchanged, and with every attribute replaced,
// each by itself and as polylines. `batch` picks one of the four ways (0 to 3); without
// it, all four.
inline constexpr int32_t kReemitWays = 4;

inline void Reemit(JwwGaibu::TJGdata& jg, int32_t batch = -1)
{
    struct Batch {
        bool polylines;
        int32_t a1, a2, a3, a4, a5, a6, a7, a8;
    };
    const Batch batches[kReemitWays] = {
        {false, -1, -1, -1, -1, -1, -1, -1, 0},
        {false, 15, 15, 10, 5, 3, 2, 8, 0x123456},
        {true, -1, -1, -1, -1, -1, -1, -1, 0},
        {true, 0, 1, 2, 3, 4, 5, 6, 0},
    };
    for (int32_t k = 0; k < kReemitWays; ++k) {
        if (batch >= 0 && k != batch)
            continue;
        const Batch& b = batches[k];
        jg.S_Init();
        if (b.polylines)
            jg.S_EntAllp(b.a1, b.a2, b.a3, b.a4, b.a5, b.a6, b.a7, b.a8);
        else
            jg.S_EntAll(b.a1, b.a2, b.a3, b.a4, b.a5, b.a6, b.a7, b.a8);
        jg.StopJwwGaibu();
    }
}

} // namespace vemo_test
