// The one reading of what a user types for a count or a length, and the messages that go
// with it: the dialog, the command line and the renderer all use these.
#include "app/options/OptionTexts.h"

#include "app/options/OptionTable.h"

#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using JwwGaibu::ToUtf8;

// A reading that gave `want`, or none with `message` in its error.
template <typename Value>
void ExpectReading(const std::optional<Value>& got, const std::u16string& error, Value want,
                   const std::u16string& message)
{
    if (want != Value{}) {
        EXPECT_EQ(got, want);
        EXPECT_EQ(error, u"");
    } else {
        EXPECT_FALSE(got);
        EXPECT_NE(error.find(message), std::u16string::npos) << ToUtf8(error);
    }
}

TEST(OptionTextsTest, CountsAreDecimalIntegersInRange)
{
    struct Case {
        std::u16string text;
        int32_t count;          // 0: refused
        std::u16string message; // a part of the refusal
    } cases[] = {
        {u"2", 2, u""},
        {u"10000", 10000, u""},
        {u"  7", 7, u""}, // leading blanks, as the classic dialog read them
        {u"+7", 7, u""},
        {u"007", 7, u""},
        {u"1", 0, u"入力範囲は、2～10000 です: 1"},
        {u"10001", 0, u"2～10000"},
        {u"-5", 0, u"2～10000"},
        {u"99999999999999999999", 0, u"2～10000"},
        {u"$10", 16, u""}, // hexadecimal, as the classic dialog read it
        {u"0x10", 16, u""},
        {u"x10", 16, u""},
        {u"$1", 0, u"入力範囲は、2～10000 です: $1"},
        {u"$FFFFFFFF", 0, u"2～10000"}, // -1
        {u"$G", 0, u"分割数が数字として読めません: $G"},
        {u"7 ", 0, u"数字として読めません"},
        {u"", 0, u"数字として読めません"},
        {u"-", 0, u"数字として読めません"},
        {u"4,5", 0, u"数字として読めません"},
        {u"７", 7, u""}, // full-width digits, as an input method types them
        {u"　＋１２", 12, u""},
        {u"5.0", 5, u""}, // a whole number: the classic count
        {u"2.", 2, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        const app::CountReading r = app::ReadCount(c.text);
        ExpectReading(r.count, r.error, c.count, c.message);
    }
}

TEST(OptionTextsTest, FractionalCountsInRange)
{
    struct Case {
        std::u16string text;
        double fraction;        // 0: refused
        std::u16string message; // a part of the refusal
    } cases[] = {
        {u"4.5", 4.5, u""},
        {u" 2.5", 2.5, u""},
        {u"４．５", 4.5, u""},
        {u"9999.75", 9999.75, u""},
        {u"2.0000001", 2.0000001, u""},
        {u"1.5", 0, u"入力範囲は、2～10000 です: 1.5"},
        {u"-4.5", 0, u"2～10000"},
        {u"10000.5", 0, u"2～10000"},
        {u"1e3", 0, u"2～10000 です: 1e3"},
        {u"4.5e0", 0, u"2～10000"},
        {u"NaN", 0, u"2～10000"},
        {u"inf", 0, u"2～10000"},
        {u"-infinity", 0, u"2～10000"},
        {u"4.5.1", 0, u"数字として読めません"},
        {u".", 0, u"数字として読めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        const app::CountReading r = app::ReadCount(c.text);
        EXPECT_EQ(r.fraction, c.fraction);
        EXPECT_EQ(r.noNumber, c.message.find(u"数字として") != std::u16string::npos);
        ExpectReading(r.count, r.error, c.fraction != 0 ? static_cast<int32_t>(c.fraction) : 0, c.message);
    }
    // The dialog's box: a text that is no number is not called out of range.
    EXPECT_EQ(app::BoxMessage(app::OptionNamed(u"count"), u"abc"), u"数字として読めません");
    EXPECT_EQ(app::BoxMessage(app::OptionNamed(u"count"), u"1.5"), app::CountRangeMessage());
    EXPECT_EQ(app::BoxMessage(app::OptionNamed(u"pitch"), u"abc"), app::LengthRangeMessage());
}

TEST(OptionTextsTest, LengthsAreFinitePositiveNumbers)
{
    struct Case {
        std::u16string text;
        double length;          // 0: refused
        std::u16string message; // a part of the refusal
    } cases[] = {
        {u"2.5", 2.5, u""},
        {u" 2.5", 2.5, u""},
        {u"+.5", 0.5, u""},
        {u"5.", 5, u""},
        {u"1e-3", 1e-3, u""},
        {u"1e-300", 1e-300, u""},
        {u"abc", 0, u"ピッチが数値ではありません: abc"},
        {u"2,5", 0, u"数値ではありません"},
        {u"", 0, u"数値ではありません"},
        {u".", 0, u"数値ではありません"},
        {u"inf", 0, u"数値ではありません"},
        {u"nan", 0, u"数値ではありません"},
        {u"2.5 ", 0, u"数値ではありません"},
        {u"1e999", 0, u"ピッチが大きすぎます: 1e999"},
        {u"1e-999", 0, u"ピッチが小さすぎます"},
        {u"0", 0, u"ピッチは 0 より大きい数値にしてください: 0"},
        {u"-0.0", 0, u"0 より大きい"},
        {u"-2", 0, u"0 より大きい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        const app::LengthReading r = app::ReadLength(c.text, app::OptionNamed(u"pitch"));
        ExpectReading(r.length, r.error, c.length, c.message);
    }
}

// The range the dialog names is the range the validator holds.
TEST(OptionTextsTest, TheDialogsMessagesNameTheLimits)
{
    EXPECT_EQ(app::CountRangeMessage(), u"入力範囲は、2～10000 です");
    EXPECT_EQ(app::LengthRangeMessage(), u"入力範囲は、0 より大きい長さです");
    app::DivisionOptions tooFew;
    tooFew.count = app::kMinCount - 1;
    EXPECT_EQ(app::CheckDivisionOptions(tooFew), app::CountRangeMessage());
    app::DivisionOptions badPitch;
    badPitch.mode = app::DivisionMode::Pitch;
    badPitch.pitch = std::numeric_limits<double>::infinity();
    EXPECT_EQ(app::CheckDivisionOptions(badPitch), u"ピッチは 0 より大きい数値にしてください");
}

// A set of words: any of them in any order, each once or more, and nothing else.
TEST(OptionTextsTest, ASetOfWordsTakesAnyOfItsWordsButNone)
{
    const app::OptionRow& kinds = app::OptionNamed(u"kinds");
    const struct {
        std::u16string_view text;
        std::optional<uint32_t> set;
    } cases[] = {
        {u"lines", app::kLines},
        {u"arcs,lines", app::kLines | app::kArcs},
        {u"circles,circles", app::kCircles},
        {u"lines,circles,arcs", app::kAllKinds},
        {u"", std::nullopt},
        {u"lines,", std::nullopt},
        {u",arcs", std::nullopt},
        {u"lines,,arcs", std::nullopt},
        {u"Lines", std::nullopt},
        {u"lines arcs", std::nullopt},
        {u"points", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(std::u16string(c.text)));
        EXPECT_EQ(app::ReadWordSet(kinds, c.text), c.set);
        if (c.set) {
            EXPECT_EQ(app::ReadWordSet(kinds, app::WordSetText(kinds, *c.set)), c.set);
        }
    }
    EXPECT_EQ(app::WordSetText(kinds, app::kArcs | app::kLines), u"lines,arcs"); // in the row's order
    app::DivisionOptions none;
    none.kinds = 0;
    EXPECT_EQ(app::CheckDivisionOptions(none), u"図形の種類を 1 つ以上選んでください");
}

} // namespace
