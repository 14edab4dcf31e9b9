// The growth rule shared by the entity index, the entity arrays and the command buffer.
#pragma once

#include "platform/Memory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace JwwGaibu::detail {

// Counts 1, 1001, 2001, ... make the array count + 999 long: one reallocation per
// thousand appends, and the lengths themselves are part of the model callers see.
// The system is asked for its cheapest memory for a new, larger array. The hint comes
// after resize has filled the new block, so it reaches only the spare room that doubling
// leaves: the large room of a file being read is made and hinted before it is filled, by
// RoomAhead. (Hinting before the fill was tried: no clear gain, and a little more peak
// memory, since huge pages make untouched spare room resident.)
template <typename T>
T& AppendByBlocks(std::vector<T>& array, int32_t& count)
{
    ++count;
    if (count % 1000 == 1) {
        const size_t room = array.capacity();
        array.resize(static_cast<size_t>(count) + 999);
        if (array.capacity() != room)
            platform::HintLargeArray(array.data(), array.capacity() * sizeof(T));
    }
    return array[static_cast<size_t>(count) - 1];
}

} // namespace JwwGaibu::detail
