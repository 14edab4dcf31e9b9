// The program's arguments: which run they ask for, with which options, and a message for
// every bad one.
#include "app/cli/Arguments.h"

#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using JwwGaibu::ToUtf8;

using app::DivisionMode;
using app::Invocation;
using Action = app::Invocation::Action;
using Args = std::vector<std::u16string>;

// Each case parses one command line and checks the action, then every option and the folder. Where
// a case names none, it expects the defaults: count 2, pitch 0, every flag off and no folder.
// Equal parts is the mode unless a pitch is given.
TEST(ArgumentsTest, RunsAndTheirOptions)
{
    // The windows field chooses whether slash options such as "/count" are read as options. The
    // expected values are the whole result, so an option that also changed another field would
    // fail here.
    struct Case {
        const char* name;
        Args args;
        bool windows;
        Action action;
        DivisionMode mode;
        int32_t count;
        double pitch;
        bool arcLength, ends, chains;
        // Expected folder. On Windows, a quote left after a folder's last backslash comes back as
        // that backslash, and a blank after it is dropped. Outside Windows, the same quote stays
        // part of the name.
        std::u16string folder;
    } cases[] = {
        {"nothing: the dialog", {}, false, Action::Dialog, DivisionMode::EqualParts, 2, 0, false, false, false, u""},
        {"a folder: the dialog on it", {u"demo"}, false, Action::Dialog, DivisionMode::EqualParts, 2, 0, false, false, false, u"demo"},
        {"count", {u"--count", u"4"}, false, Action::Run, DivisionMode::EqualParts, 4, 0, false, false, false, u""},
        {"count with leading blanks and a sign, as the dialog reads it", {u"--count", u" +7"}, false, Action::Run, DivisionMode::EqualParts, 7, 0, false, false, false, u""},
        {"count hexadecimal, as the dialog reads it", {u"--count", u"0x10"}, false, Action::Run, DivisionMode::EqualParts, 16, 0, false, false, false, u""},
        {"a fractional count", {u"--count", u"4.5"}, false, Action::Run, DivisionMode::EqualParts, 4, 0, false, false, false, u""},
        {"full-width digits", {u"--count", u"５"}, false, Action::Run, DivisionMode::EqualParts, 5, 0, false, false, false, u""},
        {"count=", {u"--count=10000", u"/tmp/x"}, false, Action::Run, DivisionMode::EqualParts, 10000, 0, false, false, false, u"/tmp/x"},
        {"pitch and every flag", {u"--pitch", u"2.5", u"--arc-length", u"--ends", u"--chains", u"d"}, false,
         Action::Run, DivisionMode::Pitch, 2, 2.5, true, true, true, u"d"},
        {"folder first", {u"d", u"--pitch=1e-3"}, false, Action::Run, DivisionMode::Pitch, 2, 1e-3, false, false, false, u"d"},
        {"a folder after --", {u"--count", u"2", u"--", u"--ends"}, false, Action::Run, DivisionMode::EqualParts, 2, 0, false, false, false, u"--ends"},
        {"Windows style", {u"/count", u"3", u"/ends", u"C:\\jww"}, true, Action::Run, DivisionMode::EqualParts, 3, 0, false, true, false, u"C:\\jww"},
        // "%~dp0" in quotes: the C runtime leaves the quote after the folder's last backslash.
        {"Windows folder of \"%~dp0\"", {u"/count", u"3", u"C:\\作図\""}, true, Action::Run, DivisionMode::EqualParts, 3, 0, false, false, false, u"C:\\作図\\"},
        {"Windows dialog on \"%~dp0\"", {u"C:\\jww\" "}, true, Action::Dialog, DivisionMode::EqualParts, 2, 0, false, false, false, u"C:\\jww\\"},
        {"Linux takes the quote as it is", {u"d\""}, false, Action::Dialog, DivisionMode::EqualParts, 2, 0, false, false, false, u"d\""},
        {"Windows style with :", {u"/pitch=5", u"/chains"}, true, Action::Run, DivisionMode::Pitch, 2, 5, false, false, true, u""},
        {"Windows also takes --", {u"--count", u"3"}, true, Action::Run, DivisionMode::EqualParts, 3, 0, false, false, false, u""},
        {"help", {u"--count", u"3", u"--help"}, false, Action::Help, DivisionMode::EqualParts, 2, 0, false, false, false, u""},
        {"help wins over a bad option after it", {u"-h", u"--bogus"}, false, Action::Help, DivisionMode::EqualParts, 2, 0, false, false, false, u""},
        {"Windows /?", {u"/?"}, true, Action::Help, DivisionMode::EqualParts, 2, 0, false, false, false, u""},
        {"version", {u"--version"}, false, Action::Version, DivisionMode::EqualParts, 2, 0, false, false, false, u""},
    };
    // SCOPED_TRACE puts the case's name on every failure inside the loop body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the platform: true reads "/name" and "/name=value" as options,
        // and "--" options are read as well.
        const Invocation i = app::ParseArguments(c.args, c.windows);
        // ASSERT stops this case when the action differs, because its options would mean nothing
        // then. The parser's error text is printed to show why.
        ASSERT_EQ(i.action, c.action) << ToUtf8(i.error);
        // Help and Version carry no options worth checking, so only Run and Dialog cases go on.
        if (c.action != Action::Run && c.action != Action::Dialog)
            continue;
        EXPECT_EQ(i.options.mode, c.mode);
        EXPECT_EQ(i.options.count, c.count);
        // Only the case named "a fractional count" expects a fraction: "4.5" gives count 4 and
        // fraction 4.5. Every other case, "--count 4" included, expects fraction 0.
        EXPECT_EQ(i.options.fraction, std::string_view(c.name) == "a fractional count" ? 4.5 : 0);
        EXPECT_EQ(i.options.pitch, c.pitch);
        EXPECT_EQ(i.options.arcLength, c.arcLength);
        EXPECT_EQ(i.options.ends, c.ends);
        EXPECT_EQ(i.options.chains, c.chains);
        // This also covers "--ends" after "--", which becomes the folder and does not set the
        // flag.
        EXPECT_EQ(i.folder, c.folder);
    }
}

// Checks the options that only the shown cases set: where a pitch starts, the maximum spacing,
// tick length and unique. The whole DivisionOptions is compared, so a field the parser set by
// mistake fails the case.
TEST(ArgumentsTest, PlacementMaximumSpacingTicksAndUnique)
{
    struct Case {
        const char* name;
        Args args;
        bool windows;
        // Designated initializers leave every field they do not name at its default. "from the
        // start" names no "from", so it expects the default placement.
        app::DivisionOptions options;
    } cases[] = {
        {"centred pitch", {u"--pitch", u"3", u"--from", u"centre"}, false,
         {.mode = DivisionMode::Pitch, .pitch = 3, .from = app::PitchFrom::Centre}},
        {"from the end, = form", {u"--from=end", u"--pitch=3"}, false,
         {.mode = DivisionMode::Pitch, .pitch = 3, .from = app::PitchFrom::End}},
        {"from the start", {u"--pitch", u"3", u"--from", u"start"}, false,
         {.mode = DivisionMode::Pitch, .pitch = 3}},
        {"maximum spacing", {u"--max-pitch", u"2.5"}, false,
         {.mode = DivisionMode::MaxSpacing, .maxSpacing = 2.5}},
        {"ticks and unique", {u"--count", u"4", u"--ticks", u"1", u"--unique", u"--ends"}, false,
         {.count = 4, .ends = true, .tick = 1, .unique = true}},
        {"Windows style", {u"/pitch", u"3", u"/from", u"centre", u"/ticks=0.5", u"/unique"}, true,
         {.mode = DivisionMode::Pitch, .pitch = 3, .from = app::PitchFrom::Centre, .tick = 0.5, .unique = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Invocation i = app::ParseArguments(c.args, c.windows);
        // A run is needed before its options mean anything; the error text shows why when it is
        // not.
        ASSERT_EQ(i.action, Action::Run) << ToUtf8(i.error);
        // This relies on DivisionOptions having an equality operator over all of its fields.
        EXPECT_EQ(i.options, c.options);
        // Options that parse must also pass the same check the dialog's values go through: a false
        // result means nothing is wrong.
        EXPECT_FALSE(app::CheckDivisionOptions(i.options));
    }
}

// Each bad line must give Action::Error and a message that contains the case's text. Only part of
// the message is matched, so wording around it may change.
TEST(ArgumentsTest, BadArgumentsSayWhatIsWrong)
{
    struct Case {
        const char* name;
        Args args;
        std::u16string message; // a part of the message
    } cases[] = {
        {"count missing", {u"--count"}, u"分割数がありません"},
        {"pitch missing", {u"d", u"--pitch"}, u"ピッチがありません"},
        {"count not a number", {u"--count", u"abc"}, u"数字として読めません: abc"},
        {"count with a blank", {u"--count", u"7 "}, u"数字として読めません"},
        {"count hexadecimal out of range", {u"--count", u"$1"}, u"2～10000"},
        {"count hexadecimal without digits", {u"--count", u"0x"}, u"数字として読めません"},
        {"count fraction below 2", {u"--count", u"1.5"}, u"2～10000"},
        {"count fraction above 10000", {u"--count", u"10000.5"}, u"2～10000"},
        {"count with an exponent", {u"--count", u"1e3"}, u"2～10000"},
        {"count not a number, NaN", {u"--count", u"nan"}, u"2～10000"},
        {"count infinite", {u"--count", u"-Infinity"}, u"2～10000"},
        {"count zero", {u"--count", u"0"}, u"2～10000"},
        {"count one", {u"--count=1"}, u"2～10000"},
        {"count negative", {u"--count", u"-4"}, u"2～10000"},
        {"count too large", {u"--count", u"10001"}, u"2～10000"},
        {"count huge", {u"--count", u"99999999999999999999"}, u"2～10000"},
        {"pitch not a number", {u"--pitch", u"abc"}, u"数値ではありません: abc"},
        {"pitch with a comma", {u"--pitch", u"2,5"}, u"数値ではありません"},
        {"pitch empty", {u"--pitch="}, u"数値ではありません"},
        {"pitch infinite", {u"--pitch", u"inf"}, u"数値ではありません"},
        {"pitch beyond a double", {u"--pitch", u"1e999"}, u"大きすぎます"},
        {"pitch below a double", {u"--pitch", u"1e-999"}, u"小さすぎます"},
        {"pitch zero", {u"--pitch", u"0"}, u"0 より大きい"},
        {"pitch negative", {u"--pitch", u"-2"}, u"0 より大きい"},
        {"count and pitch", {u"--count", u"2", u"--pitch", u"1"}, u"1 つだけ"},
        {"pitch and maximum spacing", {u"--pitch", u"2", u"--max-pitch", u"1"}, u"1 つだけ"},
        {"maximum spacing missing", {u"--max-pitch"}, u"--max-pitch の後に最大間隔がありません"},
        {"maximum spacing not a number", {u"--max-pitch", u"abc"}, u"最大間隔が数値ではありません: abc"},
        {"maximum spacing zero", {u"--max-pitch", u"0"}, u"最大間隔は 0 より大きい"},
        {"maximum spacing negative", {u"--max-pitch", u"-1"}, u"最大間隔は 0 より大きい"},
        {"maximum spacing infinite", {u"--max-pitch", u"1e999"}, u"最大間隔が大きすぎます"},
        {"tick missing", {u"--count", u"2", u"--ticks"}, u"--ticks の後に目盛りの長さがありません"},
        {"tick not a number", {u"--count", u"2", u"--ticks", u"x"}, u"目盛りの長さが数値ではありません: x"},
        {"tick zero", {u"--count", u"2", u"--ticks", u"0"}, u"目盛りの長さは 0 より大きい"},
        {"tick negative", {u"--count", u"2", u"--ticks=-1"}, u"目盛りの長さは 0 より大きい"},
        {"tick infinite", {u"--count", u"2", u"--ticks", u"inf"}, u"目盛りの長さが数値ではありません"},
        {"tick twice", {u"--count", u"2", u"--ticks", u"1", u"--ticks", u"2"}, u"1 回だけ"},
        {"from an unknown word", {u"--pitch", u"2", u"--from", u"middle"}, u"start、end、centre、nearest のどれか"},
        {"from without a word", {u"--pitch", u"2", u"--from"}, u"--from の後に"},
        {"from with a count", {u"--count", u"2", u"--from", u"centre"}, u"--from は --pitch と一緒にだけ"},
        {"from with a maximum spacing", {u"--max-pitch", u"2", u"--from", u"end"}, u"--from は --pitch と一緒にだけ"},
        {"from alone", {u"--from", u"end"}, u"--from は --pitch と一緒にだけ"},
        {"unique alone", {u"--unique"}, u"--max-pitch で分け方を指定してください"},
        {"count twice", {u"--count", u"2", u"--count", u"3"}, u"1 回だけ"},
        {"a flag alone", {u"--ends"}, u"--count か --pitch"},
        {"a flag with a value", {u"--count", u"2", u"--ends=1"}, u"値を取りません"},
        {"unknown long option", {u"--bogus"}, u"不明なオプションです: --bogus"},
        {"unknown short option", {u"-x", u"d"}, u"不明なオプションです: -x"},
        {"two folders, both named", {u"a", u"b"}, u"1 つだけ指定できます: a と b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of these are parsed as non-Windows, where a leading slash starts a path.
        const Invocation i = app::ParseArguments(c.args, false);
        EXPECT_EQ(i.action, Action::Error);
        // A substring is searched for; the full message is printed as UTF-8 when it is missing.
        EXPECT_NE(i.error.find(c.message), std::u16string::npos) << ToUtf8(i.error);
    }
    // A slash starts a path outside Windows.
    // "%~dp0" in quotes with more after it: all of it came as one argument, which is said.
    const Invocation quoted = app::ParseArguments({u"/count", u"3", u"C:\\jww\" /quiet"}, true);
    EXPECT_EQ(quoted.action, Action::Error);
    EXPECT_NE(quoted.error.find(u"フォルダー C:\\jww\\ の後ろの引数を読めません: /quiet"), std::u16string::npos)
        << ToUtf8(quoted.error);
    // Outside Windows "/count" is taken as a folder, so "3" is a second folder and the line is an
    // error.
    EXPECT_EQ(app::ParseArguments({u"/count", u"3"}, false).action, Action::Error);
    // On Windows an unknown slash option is an error; it does not fall back to being a folder.
    EXPECT_EQ(app::ParseArguments({u"/bogus"}, true).action, Action::Error);
}

// Silence is asked for wherever it stands, also on a line that is wrong otherwise (the
// message box would tell of that too), and it changes nothing else.
TEST(ArgumentsTest, QuietHoldsForTheWholeLine)
{
    // Expected action and quiet flag for each line. Quiet stays true on lines that fail for
    // another reason. "--quiet=1" is itself the error, so it does not count as asking for quiet.
    // After "--", "--quiet" is a folder name.
    struct Case {
        const char* name;
        Args args;
        bool windows;
        Action action;
        bool quiet;
    } cases[] = {
        {"a run", {u"--count", u"2"}, false, Action::Run, false},
        {"a quiet run", {u"--quiet", u"--count", u"2", u"d"}, false, Action::Run, true},
        {"Windows style", {u"/count", u"2", u"/quiet"}, true, Action::Run, true},
        {"before a bad count", {u"--quiet", u"--count", u"abc"}, false, Action::Error, true},
        {"after a bad count", {u"--count", u"1", u"--quiet"}, false, Action::Error, true},
        {"after an unknown option", {u"--bogus", u"--quiet"}, false, Action::Error, true},
        {"with a value", {u"--count", u"2", u"--quiet=1"}, false, Action::Error, false},
        {"a folder after --", {u"--count", u"2", u"--", u"--quiet"}, false, Action::Run, false},
        {"with the dialog", {u"--quiet"}, false, Action::Dialog, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Invocation i = app::ParseArguments(c.args, c.windows);
        // EXPECT, not ASSERT, so the quiet flag is still checked when the action differs.
        EXPECT_EQ(i.action, c.action) << ToUtf8(i.error);
        EXPECT_EQ(i.quiet, c.quiet);
    }
    // "--quiet" first on the line must leave the pitch, the flag and the folder as they would be
    // without it.
    const Invocation quiet = app::ParseArguments({u"--quiet", u"--pitch", u"2.5", u"--ends", u"d"}, false);
    EXPECT_EQ(quiet.options.mode, DivisionMode::Pitch);
    EXPECT_EQ(quiet.options.pitch, 2.5);
    EXPECT_TRUE(quiet.options.ends);
    EXPECT_EQ(quiet.folder, u"d");
}

// The usage text must mention every option with its placeholder and end in a newline. The version
// text is fixed.
TEST(ArgumentsTest, UsageAndVersion)
{
    const std::u16string usage = app::UsageText(false);
    // Each entry is matched as a substring of the non-Windows usage, so the placeholders "N" and
    // "L" are part of what is checked.
    for (const char16_t* option : {u"--count N", u"--pitch L", u"--arc-length", u"--ends", u"--chains",
                                   u"--quiet", u"--help", u"--version"})
        EXPECT_NE(usage.find(option), std::u16string::npos) << ToUtf8(option);
    EXPECT_EQ(usage.back(), u'\n');
    // The Windows usage shows the slash form in an example.
    EXPECT_NE(app::UsageText(true).find(u"/count 4"), std::u16string::npos);
    // u"" placed next to the macro's literal makes the whole string a char16_t literal. The
    // version text is "Vemo ", then that literal, then a newline.
    EXPECT_EQ(app::VersionText(), u"Vemo " + std::u16string(u"" VEMO_PROJECT_VERSION) + u"\n");
}

} // namespace
