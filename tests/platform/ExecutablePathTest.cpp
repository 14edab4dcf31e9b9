/*
 * Checks that platform::ExecutablePath returns a non-empty absolute path naming this test program,
 * and that MyFunc::IsFile finds a file there.
 */
#include "platform/Files.h"
#include "MyFunc.h"

#include <gtest/gtest.h>

namespace {

TEST(ExecutablePath, NamesThisTestProgram)
{
    const std::u16string path = platform::ExecutablePath();
    ASSERT_FALSE(path.empty());
#ifdef _WIN32
    EXPECT_EQ(path.substr(1, 2), u":\\");
    EXPECT_NE(path.find(u"platform_test.exe"), std::u16string::npos);
#else
    EXPECT_EQ(path[0], u'/');
    // Compares the last 13 characters, the length of "platform_test", so the path must end in that
    // name.
    EXPECT_EQ(path.substr(path.size() - 13), u"platform_test");
#endif
    EXPECT_TRUE(MyFunc::IsFile(path));
}

} // namespace
