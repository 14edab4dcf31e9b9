// The numbers in messages and the one summary sentence, exactly as the user reads them.
#include "app/run/MessageNumbers.h"
#include "app/run/Summary.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(MessageNumbers, DecimalAndGroupedInThrees)
{
    struct Case {
        int64_t n;
        // A number with four digits or more gets a comma every three digits from the right; "-100"
        // stays ungrouped because the sign is not counted as a digit.
        std::u16string decimal, grouped;
    } cases[] = {
        {0, u"0", u"0"},
        {7, u"7", u"7"},
        {999, u"999", u"999"},
        {1000, u"1000", u"1,000"},
        {-1234567, u"-1234567", u"-1,234,567"},
        {-100, u"-100", u"-100"},
        {std::numeric_limits<int64_t>::min(), u"-9223372036854775808", u"-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(app::DecimalText(c.n), c.decimal);
        EXPECT_EQ(app::GroupedText(c.n), c.grouped);
    }
}

// The status line's forms and the run's summary are the one sentence.
TEST(Summary, TheKindsTheArrowTheCountAndWhatFollows)
{
    // Lines, circles and arcs in that order, as the sentences show: 1200 lines, no circles and 4
    // arcs.
    const app::SelectionCounts selection{1200, 0, 4};
    const std::u16string skipped[] = {app::SkippedNote(3)};
    struct Case {
        app::KindsShown kinds;
        std::u16string_view verb;
        std::u16string text;
    } cases[] = {
        {app::KindsShown::Each, u"", u"線 1,200・弧 4 → 2,500 点（座標が不正な図形 3 個は分割しません）"},
        {app::KindsShown::EachEvenNone, u"を書き込みました",
         u"線 1,200・円 0・弧 4 → 2,500 点を書き込みました（座標が不正な図形 3 個は分割しません）"},
        {app::KindsShown::Together, u"", u"線・弧 1,204 → 2,500 点（座標が不正な図形 3 個は分割しません）"},
        {app::KindsShown::None, u"", u"→ 2,500 点（座標が不正な図形 3 個は分割しません）"},
    };
    // Each leaves out the zero circles, EachEvenNone keeps them, Together joins the shown kinds'
    // names and adds their counts (1200 + 4 = 1204), and None starts at the arrow; the unit comes
    // before the verb, and the skipped note follows.
    for (const auto& c : cases)
        EXPECT_EQ(app::SummarySentence(selection, c.kinds, 2500, u" 点", c.verb, skipped), c.text);
    // With nothing skipped the note is empty.
    EXPECT_EQ(app::SkippedNote(0), u"");
    // Without skipped notes there is no parenthesis, and only the circles, the one kind that is
    // not zero, are named.
    EXPECT_EQ(app::SummarySentence({0, 2, 0}, app::KindsShown::Each, 8, u" 本の目盛り線", u""), u"円 2 → 8 本の目盛り線");
}

} // namespace
