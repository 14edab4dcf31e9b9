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
