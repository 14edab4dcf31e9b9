// The status line's texts, exactly as the user reads them.
#include "app/dialog/preview/StatusText.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusText, SaysWhatWasSelectedAndWhatOkWrites)
{
    struct Case {
        app::SelectionCounts selection;
        int64_t points;
        std::u16string text;
    } cases[] = {
        {{12, 3, 2}, 51, u"線 12・円 3・弧 2 → 51 点"},
        {{1, 0, 0}, 1, u"線 1 → 1 点"},
        {{0, 2, 0}, 8, u"円 2 → 8 点"},
        {{0, 0, 5}, 5, u"弧 5 → 5 点"},
        {{4, 0, 1}, 0, u"線 4・弧 1 → 0 点"},
        {{1000, 0, 0}, 9999000, u"線 1,000 → 9,999,000 点"},
        {{100000, 0, 0}, 999900000, u"線 100,000 → 999,900,000 点"},
        {{0, 0, 0}, 0, u"分割できる線・円・弧がありません"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::SelectionStatus(c.selection, c.points), c.text);
}

} // namespace
