// The status line's texts, exactly as the user reads them.
#include "app/dialog/preview/StatusText.h"
#include "app/division/DivisionOptions.h"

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

// Ticks drawn instead of points are counted as what they are.
TEST(StatusText, CountsTicksAsTicks)
{
    app::DivisionOptions ticks;
    ticks.tick = 1;
    EXPECT_EQ(app::SelectionStatus({1, 0, 0}, 3, 0, 0, 0, {}, app::MarkCountWord(ticks)),
              u"線 1 → 3 本の目盛り線");
    EXPECT_EQ(app::SelectionStatus({1, 0, 0}, 3, 0, 0, 0, {}, app::MarkCountWord(app::EqualParts(4))),
              u"線 1 → 3 点");
}

// The file OK writes, once it is a few megabytes: with one decimal below 10 MB.
TEST(StatusText, TellsTheFileSizeFromFourMegabytesOn)
{
    constexpr int64_t MB = 1024 * 1024;
    struct Case {
        int64_t bytes;
        std::u16string text;
    } cases[] = {
        {0, u"線 1 → 100,000 点"},
        {4 * MB - 1, u"線 1 → 100,000 点"},
        {4 * MB, u"線 1 → 100,000 点（約 4.0 MB）"},
        {static_cast<int64_t>(4.26 * MB), u"線 1 → 100,000 点（約 4.3 MB）"},
        {static_cast<int64_t>(9.96 * MB), u"線 1 → 100,000 点（約 10 MB）"},
        {46 * MB + 100, u"線 1 → 100,000 点（約 46 MB）"},
        {1234 * MB, u"線 1 → 100,000 点（約 1,234 MB）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(app::SelectionStatus({1, 0, 0}, 100000, c.bytes), c.text);
    }
}

// The line never wraps the count away: the kinds go together, then go.
TEST(StatusText, KeepsTheCountWhenTheLineIsNarrow)
{
    struct Case {
        const char* name;
        app::SelectionCounts selection;
        int64_t points, bytes;
        int width;
        std::u16string text;
    } cases[] = {
        {"fits", {12, 3, 2}, 51, 0, 224, u"線 12・円 3・弧 2 → 51 点"},
        {"kinds together", {20000, 20, 5000}, 45020, 0, 224, u"線・円・弧 25,020 → 45,020 点"},
        {"kinds together, two kinds", {20000, 0, 5000}, 9045000, 0, 224, u"線・弧 25,000 → 9,045,000 点"},
        {"the count alone", {2000000, 20, 500000}, 99000000, 800 * 1024 * 1024, 224,
         u"→ 99,000,000 点（約 800 MB）"},
        {"a wider line takes every kind", {20000, 20, 5000}, 45020, 0, 400,
         u"線 20,000・円 20・弧 5,000 → 45,020 点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string text = app::SelectionStatus(c.selection, c.points, c.bytes, c.width);
        EXPECT_EQ(text, c.text);
        EXPECT_LE(app::EstimatedTextWidth(text), c.width);
    }
}

// What is still too wide loses its start, never its ending: the notes at the end say the most.
TEST(StatusText, ShortensKeepingTheEnding)
{
    const std::vector<double> scales{100, 50};
    const std::u16string mixed = app::SelectionStatus({12, 3, 2}, 51, 0, 0, 0, scales);
    EXPECT_EQ(mixed, u"線 12・円 3・弧 2 → 51 点（縮尺 1/100・1/50 混在）");
    // The status line's lines at the design's width hold it whole, and the longest refusal.
    const int room = app::StatusRoom(224);
    EXPECT_EQ(app::SelectionStatus({12, 3, 2}, 51, 0, room, 0, scales), mixed);
    const std::u16string refusal = u"ピッチが小さすぎます: 1 つのつながった線に分割点が 10000 を超えます。"
                                   u"ピッチを大きくしてください";
    EXPECT_EQ(app::ShortenedStatus(refusal, room), refusal);
    struct Case {
        const char* name;
        std::u16string text;
        int room;
        std::u16string shortened;
    } cases[] = {
        {"no limit", mixed, 0, mixed},
        {"fits exactly", u"線円弧", 39, u"線円弧"},
        {"one em short", u"線円弧", 38, u"…弧"},
        {"the count's form with the scales", app::SelectionStatus({12, 3, 2}, 51, 0, 160, 0, scales), 160,
         u"… 1/100・1/50 混在）"},
        {"a surrogate pair whole", u"𠮷𠮷𠮷点", 52, u"…𠮷点"},
        {"never half of a surrogate pair", u"𠮷𠮷𠮷点", 45, u"…点"},
        {"narrower than anything", u"線円弧", 1, u"…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string text = app::ShortenedStatus(c.text, c.room);
        EXPECT_EQ(text, c.shortened);
        if (c.room > 1) {
            EXPECT_LE(app::EstimatedTextWidth(text), c.room);
        }
    }
}

TEST(StatusText, EstimatesWidthsGenerously)
{
    // Tahoma 13 px: digits 7 px, kanji 13 px; the estimate is never below.
    EXPECT_GE(app::EstimatedTextWidth(u"0123456789"), 70);
    EXPECT_EQ(app::EstimatedTextWidth(u"線円弧"), 39);
    EXPECT_EQ(app::EstimatedTextWidth(u""), 0);
}

} // namespace
