// The growth rule shared by the entity index, the entity arrays and the command buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace JwwGaibu::detail {

// Counts 1, 1001, 2001, ... make the array count + 999 long: one reallocation per
// thousand appends, and the lengths themselves are part of the model callers see.
// (Transparent huge pages asked for the arrays, here and in RoomAhead, gave scripts/bench's
// load no gain: the room a file needs is made once, by RoomAhead.)
template <typename T>
T& AppendByBlocks(std::vector<T>& array, int32_t& count)
{
    ++count;
    if (count % 1000 == 1)
        array.resize(static_cast<size_t>(count) + 999);
    return array[static_cast<size_t>(count) - 1];
}

} // namespace JwwGaibu::detail
