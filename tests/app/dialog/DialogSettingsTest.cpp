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
        {.pitchMode = true, .pitch = u"12.5"},
        {.unfolded = true, .pitchMode = true, .pitch = u"  ３ x", .arcLength = true,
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
         {.unfolded = true, .pitchMode = true, .pitch = u"5"}},
        {"given twice: the first counts",
         {u"ends=1", u"ends=0", u"mode=pitch", u"mode=count", u"pitch=2", u"pitch=3"},
         {.pitchMode = true, .pitch = u"2", .ends = true}},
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
