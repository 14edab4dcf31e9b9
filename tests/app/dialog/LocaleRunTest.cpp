// The exchange run under the user's locale: the host reads "." whatever the region, so a
// German user's run writes the same bytes as a run in the C locale. ctest runs this program
// once in the C locale and once in a comma locale (see CMakeLists.txt); both compare with
// the same file, written by a run in the C locale.
#include "FakeWindow.h"

#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

TEST(LocaleRun, NumbersAreTheSameInEveryLocale)
{
    // As the program's toolkit does at start: the process takes the user's locale, so any
    // number text that went through the C library would show its decimal symbol.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    if (const char* expected = std::getenv("VEMO_EXPECTED_DECIMAL_POINT")) {
        ASSERT_STREQ(std::localeconv()->decimal_point, expected) << "the locale of this run is not in effect";
    }

    vemo_test::ScratchDir dir;
    vemo_test::WriteBytes(dir / "JWC_TEMP.TXT", vemo_test::ReadBytes(vemo_test::FixturePath("app/numbers.txt")));
    {
        app::TForm1 form(vemo_test::ToProgramPath(dir / "Vemo.exe"));
        vemo_test::FakeWindow window(form);
        window.Show();
        window.Type(u"7");
        window.Click(app::kButton1);
        ASSERT_TRUE(window.closed);
    }
    std::setlocale(LC_ALL, "C");
    const std::string written = vemo_test::ReadBytes(dir / "JWC_TEMP.TXT");
    EXPECT_EQ(written, vemo_test::ReadBytes(vemo_test::FixturePath("app/numbers-divided-by-7.txt")));
    EXPECT_EQ(written.find(','), std::string::npos);
}

} // namespace
