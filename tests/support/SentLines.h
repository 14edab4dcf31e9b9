// The command buffer's lines in use, for whole-output comparisons.
#pragma once

#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vemo_test {

using Lines = std::vector<std::u16string>;

inline Lines SentLines(const JwwGaibu::TJGdata& jg)
{
    return Lines(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
}

// One row of a command table: calls on a writer just armed by S_Init (all send flags
// set), and the whole output they must leave in the buffer.
struct CommandCase {
    const char* name;
    std::function<void(JwwGaibu::TJGdata&)> calls;
    Lines expected;
};

inline void RunCases(const std::vector<CommandCase>& cases)
{
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        JwwGaibu::TJGdata jg;
        jg.S_Init();
        c.calls(jg);
        EXPECT_EQ(SentLines(jg), c.expected);
    }
}

} // namespace vemo_test
