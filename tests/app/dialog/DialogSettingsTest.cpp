// The settings file's option lines: read back what was written, and defaults for whatever
// an older, damaged or newer file holds instead.
#include "app/dialog/DialogSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::DialogOptions;

TEST(DialogSettings, EveryOptionRoundTrips)
{
    const DialogOptions cases[] = {
        {.unfolded = true},
        {.mode = app::DivisionMode::Pitch, .pitch = u"12.5"},
        {.unfolded = true, .mode = app::DivisionMode::Pitch, .pitch = u"  ３ x", .arcLength = true,
         .ends = true, .chains = true},
        {.arcLength = true},
        {.ends = true},
        {.chains = true},
        {.pitch = u"a=b"}, // the first "=" ends the key
    };
    for (const DialogOptions& options : cases) {
        const auto lines = app::DialogOptionLines(options);
        EXPECT_EQ(lines.size(), 6u);
        EXPECT_EQ(app::ReadDialogOptions(lines), options);
    }
}

// The preview's size: a line of its own, only once the user made the dialog larger.
TEST(DialogSettings, ThePreviewSizeHasALineOnlyOnceChanged)
{
    const DialogOptions resized{.unfolded = true, .previewWidth = 400, .previewHeight = 300};
    const auto lines = app::DialogOptionLines(resized);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), u"preview=400x300");
    EXPECT_EQ(app::ReadDialogOptions(lines), resized);
    EXPECT_EQ(app::DialogOptionLines({.unfolded = true}).size(), 6u);

    struct Case {
        const char* name;
        std::u16string line;
        int width, height; // 0 x 0: not taken
    } cases[] = {
        {"read", u"preview=226x144", 226, 144},
        {"the largest", u"preview=16384x16384", 16384, 16384},
        {"too large", u"preview=16385x200", 0, 0},
        {"zero", u"preview=0x200", 0, 0},
        {"negative", u"preview=-5x200", 0, 0},
        {"one number", u"preview=400", 0, 0},
        {"not numbers", u"preview=axb", 0, 0},
        {"spaces", u"preview=400 x 300", 0, 0},
        {"capital X", u"preview=400X300", 0, 0},
        {"many digits", u"preview=0000000400x300", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::u16string> one{c.line};
        const DialogOptions read = app::ReadDialogOptions(one);
        EXPECT_EQ(read.previewWidth, c.width);
        EXPECT_EQ(read.previewHeight, c.height);
    }
}

// The placement, the maximum spacing, the ticks and the sieve add a line each, only when
// used: a file of the previous version is written as it was.
TEST(DialogSettings, NewOptionsAddTheirLinesOnlyWhenUsed)
{
    struct Case {
        DialogOptions options;
        std::vector<std::u16string> added; // after the six lines
    } cases[] = {
        {{.mode = app::DivisionMode::Pitch, .pitch = u"3", .from = app::PitchFrom::Centre}, {u"from=centre"}},
        {{.from = app::PitchFrom::End}, {u"from=end"}},
        {{.mode = app::DivisionMode::MaxSpacing, .maxSpacing = u"2.5"}, {u"max-pitch=2.5"}},
        {{.mode = app::DivisionMode::MaxSpacing}, {}},
        {{.ticks = true, .tick = u"1"}, {u"ticks=1", u"tick=1"}},
        {{.tick = u"0.5"}, {u"tick=0.5"}},
        {{.unique = true}, {u"unique=1"}},
        {{.unfolded = true, .mode = app::DivisionMode::Pitch, .pitch = u"3", .from = app::PitchFrom::End,
          .maxSpacing = u"4", .ticks = true, .tick = u"2", .unique = true},
         {u"from=end", u"max-pitch=4", u"ticks=1", u"tick=2", u"unique=1"}},
    };
    for (const Case& c : cases) {
        const auto lines = app::DialogOptionLines(c.options);
        ASSERT_EQ(lines.size(), 6 + c.added.size());
        EXPECT_EQ(std::vector<std::u16string>(lines.begin() + 6, lines.end()), c.added);
        EXPECT_EQ(app::ReadDialogOptions(lines), c.options);
    }
    EXPECT_EQ(app::DialogOptionLines({.mode = app::DivisionMode::MaxSpacing})[1], u"mode=max-pitch");
    EXPECT_EQ(app::ReadDialogOptions(std::vector<std::u16string>{u"from=middle", u"ticks=2"}), DialogOptions{});
}

TEST(DialogSettings, TheDefaultsWriteNoLines)
{
    // An untouched dialog keeps the three-line settings file of every earlier version.
    EXPECT_TRUE(app::DialogOptionLines({}).empty());
    EXPECT_EQ(app::ReadDialogOptions({}), DialogOptions{});
}

TEST(DialogSettings, WhatCannotBeReadStaysAtItsDefault)
{
    struct Case {
        const char* name;
        std::vector<std::u16string> lines;
        DialogOptions expected;
    } cases[] = {
        {"garbage", {u"garbage", u"\u0000\u00ff", u"", u"=", u"details"}, {}},
        {"bad values beside good ones",
         {u"details=yes", u"mode=distance", u"ends=1", u"chains=2", u"arc-length= 1"},
         {.ends = true}},
        {"keys are exact", {u"Details=1", u" ends=1", u"ends =1"}, {}},
        {"from a future version",
         {u"details=1", u"colour=red", u"mode=pitch", u"pitch=5", u"zoom=2.5", u"snap=1"},
         {.unfolded = true, .mode = app::DivisionMode::Pitch, .pitch = u"5"}},
        {"given twice: the first counts",
         {u"ends=1", u"ends=0", u"mode=pitch", u"mode=count", u"pitch=2", u"pitch=3"},
         {.mode = app::DivisionMode::Pitch, .pitch = u"2", .ends = true}},
        {"a bad value does not take the key", {u"ends=x", u"ends=1"}, {.ends = true}},
        {"a pitch too long for the box", {u"pitch=" + std::u16string(65, u'1'), u"chains=1"},
         {.chains = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::ReadDialogOptions(c.lines), c.expected);
    }
}

TEST(DialogSettings, TooManyLinesAreReadOnlyAsFarAsAnyVersionWrites)
{
    std::vector<std::u16string> lines(64, u"noise");
    lines[0] = u"details=1";
    lines.push_back(u"ends=1"); // line 65 of the options
    const DialogOptions read = app::ReadDialogOptions(lines);
    EXPECT_TRUE(read.unfolded);
    EXPECT_FALSE(read.ends);
}

} // namespace
