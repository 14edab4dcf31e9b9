// The steps and texts that every scenario table of the driver builds on.
#pragma once

#include "Scenarios.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemo_e2e::steps {

inline const std::string kBom = "\xEF\xBB\xBF";

// The settings file: its first three lines (left, top, count).
inline std::string Settings(const std::string& left, const std::string& top, const std::string& count)
{
    return kBom + left + "\r\n" + top + "\r\n" + count + "\r\n";
}

inline Step Keys(std::vector<std::string> keys)
{
    return [keys](Session& s) { ASSERT_TRUE(s.dialog.Keys(keys)) << "keys not sent"; };
}

inline Step Type(std::string text)
{
    return [text](Session& s) { ASSERT_TRUE(s.dialog.Type(text)) << "text not typed"; };
}

} // namespace vemo_e2e::steps
