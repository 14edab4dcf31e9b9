// Lengths that the user types in real size, and the file's units. A file that holds "bz"
// is in paper millimetres: a length of an entity of layer group g is then its real size
// divided by the group's scale ("hs": 100 means 1:100). Without "bz" the file is in real
// size already.
#pragma once

#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The scale denominator of a layer group as the file gives it (1 when it gives none or
// an unreadable value, and for a group outside 0..15).
double GroupScale(const JwwGaibu::TJGdata& JG, int32_t group);

// What a real-size length is divided by for an entity of the group: its scale in a file
// in paper millimetres, else 1.
double LengthScale(const JwwGaibu::TJGdata& JG, int32_t group);

// Whether a real-size length can be converted with the scale: finite and above 0.
bool IsUsableScale(double scale);

// The options with their real-size lengths (pitch, maximum spacing, tick) in the file's
// units where a length is divided by `scale`: the one place they are converted.
DivisionOptions InFileUnits(const DivisionOptions& options, double scale);

// "1/100", "1/12.5"; several: "1/100・1/50".
std::u16string ScaleText(double scale);
std::u16string ScaleText(const std::vector<double>& scales);

} // namespace app
