#include "exchange/reader/RoomAhead.h"

#include "platform/Memory.h"

#include <vector>

namespace JwwGaibu::detail {

namespace {

template <typename T>
void Project(std::vector<T>& array, int32_t count, long double share)
{
    if (count <= 0)
        return; // nothing to go by: the array grows as it would
    // Room that the guess before this one found still holds the drawing at the rate read
    // now, give or take its spare: the array is not moved for that.
    const auto expected = static_cast<long double>(count) / share;
    if (static_cast<long double>(array.capacity()) >= expected)
        return;
    array.reserve(static_cast<size_t>(expected + expected / 16) + 1000); // and one block
    platform::HintLargeArray(array.data(), array.capacity() * sizeof(T));
}

} // namespace

void RoomAhead::Reserve(TJGdata& jg)
{
    const long double share = static_cast<long double>(read_) / static_cast<long double>(fileBytes_);
    next_ = share >= 0.5L ? 0 : next_ * 4; // 1/32, 1/8, 1/2, then no more
    if (share >= 1)
        return; // the file has grown: there is no rate to go by
    Project(jg.EntNo, jg.EntN, share);
    Project(jg.EntLine, jg.EntLineN, share);
    Project(jg.EntCirc, jg.EntCircN, share);
    Project(jg.EntArc, jg.EntArcN, share);
    Project(jg.EntText, jg.EntTextN, share);
    Project(jg.EntPnt, jg.EntPntN, share);
    Project(jg.EntMark, jg.EntMarkN, share);
    Project(jg.EntDim, jg.EntDimN, share);
    Project(jg.EntBlk, jg.EntBlkN, share);
    Project(jg.EntSld2, jg.EntSld2N, share);
    Project(jg.EntSld3, jg.EntSld3N, share);
    Project(jg.EntSld4, jg.EntSld4N, share);
    Project(jg.EntSldC, jg.EntSldCN, share);
    Project(jg.EntSldE, jg.EntSldEN, share);
    Project(jg.EntSldO, jg.EntSldON, share);
    Project(jg.EntSldG, jg.EntSldGN, share);
}

} // namespace JwwGaibu::detail
