// The decimal symbol: a process-wide setting that DToStr writes and StrToD ignores.
#include "platform/Locale.h"
#include "MyFunc.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class DecimalSymbol : public ::testing::Test {
protected:
    void TearDown() override { platform::SetDecimalSymbol(u"."); }
};

TEST_F(DecimalSymbol, ACommaIsWrittenButNeverRead)
{
    platform::SetDecimalSymbol(u",");
    EXPECT_EQ(platform::DecimalSymbol(), u",");
    EXPECT_EQ(MyFunc::DToStr(2.5), u"2,5");
    EXPECT_EQ(MyFunc::DToStr(-1.5e-10), u"-1,5E-10");
    EXPECT_EQ(MyFunc::DToStr(0.00015), u"0,00015");
    EXPECT_EQ(MyFunc::DToStr(1234567.5), u"1234567,5"); // no thousands separators
    EXPECT_EQ(MyFunc::DToStr(1e15), u"1E15");
    EXPECT_EQ(MyFunc::StrToD(u"2,5"), 0);
    EXPECT_EQ(MyFunc::StrToD(u"2.5"), 2.5);
}

TEST_F(DecimalSymbol, ReloadReadsTheSystemSetting)
{
#ifdef _WIN32
    platform::SetDecimalSymbol(u",");
    platform::ReloadDecimalSymbol();
    EXPECT_EQ(platform::DecimalSymbol(), u"."); // Japanese regional settings, as under Wine here
#else
    // The user's LC_NUMERIC from the environment, without touching the process's C locale.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* saved = std::getenv("LC_ALL");
    const std::string savedAll = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    platform::ReloadDecimalSymbol();
    const std::u16string german = platform::DecimalSymbol();
    setenv("LC_ALL", "C", 1);
    platform::ReloadDecimalSymbol();
    const std::u16string plain = platform::DecimalSymbol();
    if (saved)
        setenv("LC_ALL", savedAll.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(plain, u".");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
    if (german == u".")
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(german, u",");
#endif
}

// Run by ctest with a German user locale (see CMakeLists.txt); skipped elsewhere.
TEST(SystemDecimalSymbol, IsReadFromTheUserLocale)
{
    const char* expected = std::getenv("VEMO_EXPECTED_DECIMAL_SYMBOL");
    if (!expected)
        GTEST_SKIP() << "run with a user locale and VEMO_EXPECTED_DECIMAL_SYMBOL";
    const std::u16string symbol = platform::DecimalSymbol(); // the first use reads the system
    EXPECT_EQ(symbol, std::u16string(expected, expected + std::strlen(expected)));
    EXPECT_EQ(MyFunc::DToStr(-2.5), u"-2" + symbol + u"5");
}

} // namespace
