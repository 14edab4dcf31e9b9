#include "exchange/reader/RoomAhead.h"

#include "exchange/detail/EntityArrays.h"

#include <algorithm>
#include <new>
#include <vector>

namespace JwwGaibu::detail {

RoomAhead::RoomAhead(const TJGdata& jg, uint64_t fileBytes) : fileBytes_(fileBytes), next_(fileBytes / 32)
{
    ForEachEntityArray(jg, [&](const auto&, int32_t count, int k) { before_[k] = count; });
}

void RoomAhead::Reserve(TJGdata& jg)
{
    const long double share = static_cast<long double>(read_) / static_cast<long double>(fileBytes_);
    next_ = share >= 0.5L ? 0 : next_ * 4; // 1/32, 1/8, 1/2, then no more
    if (share >= 1)
        return; // the file has grown: there is no rate to go by
    ForEachEntityArray(jg, [&](auto& array, int32_t count, int k) {
        // Only this file's records go by its rate: a model that already holds a drawing
        // (a second file read into it) adds to what it has.
        const int32_t added = count - before_[k];
        if (added <= 0)
            return; // nothing to go by: the array grows as it would
        // Room that the guess before this one found still holds the drawing at the rate
        // read now, give or take its spare: the array is not moved for that.
        // No entity record is shorter than seven bytes with its line break ("pt 1 2", LF).
        const long double most = count + static_cast<long double>(fileBytes_ - read_) / 7;
        const long double expected = std::min(before_[k] + static_cast<long double>(added) / share, most);
        if (static_cast<long double>(array.capacity()) >= expected)
            return;
        try {
            array.reserve(static_cast<size_t>(expected + expected / 16) + 1000); // and one block
        } catch (const std::bad_alloc&) {
            return; // a guess beyond the memory there is: the array grows as it would
        }
    });
}

} // namespace JwwGaibu::detail
