// Room for the whole drawing, reserved while the first part of the file is read.
#pragma once

#include "JwwGaibu.h"

#include <cstddef>
#include <cstdint>

namespace JwwGaibu::detail {

// Left to themselves, the entity arrays double whenever they are full: each doubling
// copies the array into fresh memory, so a large drawing is copied about once more and
// its pages are touched about twice. Instead, at a few points of the file (1/32, 1/8 and
// 1/2 of its size), every array that would not hold the drawing at the rate read so far
// gets that room at once, with a sixteenth to spare: a drawing whose entities are spread
// evenly is moved once, early, while it is still small. Code units stand for bytes
// (exact for the ASCII of numbers and keywords; a UTF-16 file is guessed too large).
// Only the capacity changes; the lengths follow the growth rule as before. A file that
// grows while it is read, or whose entities bunch at its start, only makes the guess
// wrong, never the model. Untouched room costs address space, not memory.
class RoomAhead {
public:
    // For a file of fileBytes read into jg, after what it holds.
    RoomAhead(const TJGdata& jg, uint64_t fileBytes);

    // After each line of `units` code units; the line break counts as two.
    void AfterLine(TJGdata& jg, size_t units)
    {
        read_ += units + 2;
        if (read_ >= next_ && next_ != 0)
            Reserve(jg);
    }

private:
    void Reserve(TJGdata& jg);

    uint64_t fileBytes_;
    uint64_t next_;
    uint64_t read_ = 0;
    int32_t before_[16] = {}; // the count of each entity array before the file
};

} // namespace JwwGaibu::detail
