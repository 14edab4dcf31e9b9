// The settings file's option lines: read back what was written, and defaults for whatever
// an older, damaged or newer file holds instead.
#include "app/dialog/DialogSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::DialogSettings;

// The details as a user leaves them, by the options' names.
struct Details {
    DialogSettings settings;
    Details& Unfolded()
    {
        settings.unfolded = true;
        return *this;
    }
    Details& Mode(std::u16string_view name)
    {
        settings.ChooseMode(app::OptionIndex(name));
        return *this;
    }
    Details& Typed(std::u16string_view name, std::u16string text)
    {
        settings[name].text = std::move(text);
        return *this;
    }
    Details& On(std::u16string_view name)
    {
        settings[name].on = true;
        return *this;
    }
    Details& Word(std::u16string_view name, size_t word)
    {
        settings[name].word = word;
        return *this;
    }
    Details& Preview(int width, int height)
    {
        settings.previewWidth = width;
        settings.previewHeight = height;
        return *this;
    }
    operator DialogSettings() const { return settings; }
};

constexpr size_t kCentre = 2, kEnd = 1; // the placement's words

TEST(DialogSettings, EveryOptionRoundTrips)
{
    const DialogSettings cases[] = {
        Details().Unfolded(),
        Details().Mode(u"pitch").Typed(u"pitch", u"12.5"),
        Details().Unfolded().Mode(u"pitch").Typed(u"pitch", u"  ３ x").On(u"arc-length").On(u"ends").On(u"chains"),
        Details().On(u"arc-length"),
        Details().On(u"ends"),
        Details().On(u"chains"),
        Details().Typed(u"pitch", u"a=b"), // the first "=" ends the key
    };
    for (const DialogSettings& settings : cases) {
        const auto lines = app::DialogSettingLines(settings);
        EXPECT_EQ(lines.size(), 6u);
        EXPECT_EQ(app::ReadDialogSettings(lines), settings);
    }
}

// The preview's size: a line of its own, only once the user made the dialog larger.
TEST(DialogSettings, ThePreviewSizeHasALineOnlyOnceChanged)
{
    const DialogSettings resized = Details().Unfolded().Preview(400, 300);
    const auto lines = app::DialogSettingLines(resized);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), u"preview=400x300");
    EXPECT_EQ(app::ReadDialogSettings(lines), resized);
    EXPECT_EQ(app::DialogSettingLines(Details().Unfolded()).size(), 6u);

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
        const DialogSettings read = app::ReadDialogSettings(one);
        EXPECT_EQ(read.previewWidth, c.width);
        EXPECT_EQ(read.previewHeight, c.height);
    }
}

// The placement, the maximum spacing, the ticks and the sieve add a line each, only when
// used: a file of the previous version is written as it was.
TEST(DialogSettings, NewOptionsAddTheirLinesOnlyWhenUsed)
{
    struct Case {
        DialogSettings settings;
        std::vector<std::u16string> added; // after the six lines
    } cases[] = {
        {Details().Mode(u"pitch").Typed(u"pitch", u"3").Word(u"from", kCentre), {u"from=centre"}},
        {Details().Word(u"from", kEnd), {u"from=end"}},
        {Details().Mode(u"max-pitch").Typed(u"max-pitch", u"2.5"), {u"max-pitch=2.5"}},
        {Details().Mode(u"max-pitch"), {}},
        {Details().On(u"ticks").Typed(u"ticks", u"1"), {u"ticks=1", u"tick=1"}},
        {Details().Typed(u"ticks", u"0.5"), {u"tick=0.5"}},
        {Details().On(u"unique"), {u"unique=1"}},
        {Details().Unfolded().Mode(u"pitch").Typed(u"pitch", u"3").Word(u"from", kEnd).Typed(u"max-pitch", u"4")
             .On(u"ticks").Typed(u"ticks", u"2").On(u"unique"),
         {u"from=end", u"max-pitch=4", u"ticks=1", u"tick=2", u"unique=1"}},
    };
    for (const Case& c : cases) {
        const auto lines = app::DialogSettingLines(c.settings);
        ASSERT_EQ(lines.size(), 6 + c.added.size());
        EXPECT_EQ(std::vector<std::u16string>(lines.begin() + 6, lines.end()), c.added);
        EXPECT_EQ(app::ReadDialogSettings(lines), c.settings);
    }
    EXPECT_EQ(app::DialogSettingLines(Details().Mode(u"max-pitch"))[1], u"mode=max-pitch");
    EXPECT_EQ(app::ReadDialogSettings(std::vector<std::u16string>{u"from=middle", u"ticks=2"}), DialogSettings{});
    // The American spelling is read, the British one written.
    const DialogSettings center = app::ReadDialogSettings(std::vector<std::u16string>{u"from=center"});
    EXPECT_EQ(center, DialogSettings(Details().Word(u"from", kCentre)));
    EXPECT_EQ(app::DialogSettingLines(center).back(), u"from=centre");
}

// Every option of the table keeps what its controls hold through the file: a mode chosen,
// a box ticked, a word chosen, a text typed.
TEST(DialogSettings, EveryOptionOfTheTableRoundTrips)
{
    for (size_t r = 0; r < app::kOptionCount; ++r) {
        const app::OptionRow& row = app::kOptionRows[r];
        SCOPED_TRACE(std::string(row.name.begin(), row.name.end()));
        DialogSettings settings;
        if (row.mode)
            settings.ChooseMode(r);
        else if (row.kind == app::OptionKind::Words)
            settings.options[r].set = static_cast<uint32_t>(row.words.back().value); // one word of several
        else if (row.kind != app::OptionKind::Word)
            settings.options[r].on = true;
        if (!row.textKey.empty())
            settings.options[r].text = u"2.5";
        if (row.kind == app::OptionKind::Word)
            settings.options[r].word = row.words.size() - 1;
        const auto lines = app::DialogSettingLines(settings);
        EXPECT_EQ(lines.empty(), settings == DialogSettings{});
        EXPECT_EQ(app::ReadDialogSettings(lines), settings);
    }
}

TEST(DialogSettings, TheDefaultsWriteNoLines)
{
    // An untouched dialog keeps the three-line settings file of every earlier version.
    EXPECT_TRUE(app::DialogSettingLines({}).empty());
    EXPECT_EQ(app::ReadDialogSettings({}), DialogSettings{});
    // Nor does the count's text, which has the classic third line.
    EXPECT_TRUE(app::DialogSettingLines(Details().Typed(u"count", u"7")).empty());
}

TEST(DialogSettings, WhatCannotBeReadStaysAtItsDefault)
{
    struct Case {
        const char* name;
        std::vector<std::u16string> lines;
        DialogSettings expected;
    } cases[] = {
        {"garbage", {u"garbage", u"\u0000\u00ff", u"", u"=", u"=1", u"details"}, {}},
        {"bad values beside good ones",
         {u"details=yes", u"mode=distance", u"ends=1", u"chains=2", u"arc-length= 1"},
         Details().On(u"ends")},
        {"keys are exact", {u"Details=1", u" ends=1", u"ends =1"}, {}},
        {"a mode is a mode option's name", {u"mode=from", u"mode=ends", u"mode=tick"}, {}},
        {"from a future version",
         {u"details=1", u"colour=red", u"mode=pitch", u"pitch=5", u"zoom=2.5", u"snap=1"},
         Details().Unfolded().Mode(u"pitch").Typed(u"pitch", u"5")},
        {"given twice: the first counts",
         {u"ends=1", u"ends=0", u"mode=pitch", u"mode=count", u"pitch=2", u"pitch=3"},
         Details().Mode(u"pitch").Typed(u"pitch", u"2").On(u"ends")},
        {"a bad value does not take the key", {u"ends=x", u"ends=1"}, Details().On(u"ends")},
        {"a pitch too long for the box", {u"pitch=" + std::u16string(65, u'1'), u"chains=1"},
         Details().On(u"chains")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::ReadDialogSettings(c.lines), c.expected);
    }
}

TEST(DialogSettings, TooManyLinesAreReadOnlyAsFarAsAnyVersionWrites)
{
    std::vector<std::u16string> lines(64, u"noise");
    lines[0] = u"details=1";
    lines.push_back(u"ends=1"); // line 65 of the options
    const DialogSettings read = app::ReadDialogSettings(lines);
    EXPECT_TRUE(read.unfolded);
    EXPECT_FALSE(read[u"ends"].on);
}

} // namespace
