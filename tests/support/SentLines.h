// The command buffer's lines in use, for whole-output comparisons.
#pragma once

#include "JwwGaibu.h"

#include <string>
#include <vector>

namespace vemo_test {

using Lines = std::vector<std::u16string>;

inline Lines SentLines(const JwwGaibu::TJGdata& jg)
{
    return Lines(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
}

} // namespace vemo_test
