// The version a user reads in the program and a command author tests in the preprocessor is
// the project's, in both spellings.
#include "app/run/Version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VersionTest, NumbersStringAndProjectVersionAgree)
{
    const std::string numbers = std::to_string(JWWGAIBU_VERSION_MAJOR) + "."
                                + std::to_string(JWWGAIBU_VERSION_MINOR) + "."
                                + std::to_string(JWWGAIBU_VERSION_PATCH);
    EXPECT_EQ(numbers, JWWGAIBU_VERSION_STRING);
    EXPECT_EQ(numbers, VEMO_PROJECT_VERSION);
    EXPECT_EQ(app::kVersion, std::u16string(numbers.begin(), numbers.end()));
}

} // namespace
