// Every entity array of the model with its count, listed once, in the order of the kind
// codes: the index first (as code 0), then lines (1) to ring solids "sg" (15).
#pragma once

#include "JwwGaibu.h"

#include <tuple>
#include <utility>

namespace JwwGaibu::detail {

using F = TJGdataFields;

inline constexpr auto kEntityArrays = std::make_tuple(
    std::pair{&F::EntNo, &F::EntN}, std::pair{&F::EntLine, &F::EntLineN},
    std::pair{&F::EntCirc, &F::EntCircN}, std::pair{&F::EntArc, &F::EntArcN},
    std::pair{&F::EntText, &F::EntTextN}, std::pair{&F::EntPnt, &F::EntPntN},
    std::pair{&F::EntMark, &F::EntMarkN}, std::pair{&F::EntDim, &F::EntDimN},
    std::pair{&F::EntBlk, &F::EntBlkN}, std::pair{&F::EntSld2, &F::EntSld2N},
    std::pair{&F::EntSld3, &F::EntSld3N}, std::pair{&F::EntSld4, &F::EntSld4N},
    std::pair{&F::EntSldC, &F::EntSldCN}, std::pair{&F::EntSldE, &F::EntSldEN},
    std::pair{&F::EntSldO, &F::EntSldON}, std::pair{&F::EntSldG, &F::EntSldGN});

// f(array, count, code) for the index (code 0) and every entity array, by kind code.
template <typename Data, typename Function>
void ForEachEntityArray(Data& jg, Function&& f)
{
    std::apply(
        [&](const auto&... entry) {
            int code = 0;
            (f(jg.*entry.first, jg.*entry.second, code++), ...);
        },
        kEntityArrays);
}

} // namespace JwwGaibu::detail
