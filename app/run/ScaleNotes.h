// Scales of the "hs" record that are not numbers: the library reads each as 1 (1:1), and a
// pitch in real size then assumes it without a word unless the run says so.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The layer groups (0 to 15) whose scale the host wrote as a text that is no number.
std::vector<int32_t> ScalesThatAreNoNumbers(const JwwGaibu::TJGdata& JG);

// "縮尺（"hs"）のレイヤグループ 3・A は数値ではないため、1:1 とみなしました".
std::u16string ScaleNote(const std::vector<int32_t>& groups);

} // namespace app
