// Every row of the option table on the command line, by its kind: read with a good value,
// refused with the kind's message for each bad form, and what it sets is what the one
// validator accepts. A new row is tested here without a line of its own.
#include "app/cli/Arguments.h"
#include "app/options/OptionTable.h"
#include "app/options/OptionTexts.h"

#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using JwwGaibu::ToUtf8;
using app::Invocation;
using app::OptionKind;
using app::OptionRow;
using Args = std::vector<std::u16string>;
using Action = Invocation::Action;

// The long spelling of the row's name, which the joined-form check below uses to find the row's
// own argument in the list Given builds.
std::u16string Dashed(const OptionRow& row)
{
    return u"--" + std::u16string(row.name);
}

// A value the row takes, and what it then holds.
std::u16string GoodValue(const OptionRow& row)
{
    switch (row.kind) {
    case OptionKind::Count:
        return u"7";
    case OptionKind::Length:
        return u"2.5";
    case OptionKind::Word:
        // A single word takes the row's last word.
        return std::u16string(row.words.back().word);
    case OptionKind::Words: // not the default set
        return std::u16string(row.words.back().word) + u"," + std::u16string(row.words.front().word);
    case OptionKind::Flag:
        break;
    }
    // Only Flag reaches here, and Given never appends a value for a Flag.
    return {};
}

// The row given alone with its value, and what it needs beside it: a mode, its partner.
Args Given(const OptionRow& row, bool windows = false)
{
    // The Windows form uses "/" for every argument, the partner or the count included.
    const std::u16string dash = windows ? u"/" : u"--";
    Args args{dash + std::u16string(row.name)};
    if (row.kind != OptionKind::Flag)
        args.push_back(GoodValue(row));
    // A row tied to another option gets that partner first with the value 3; a row that is neither
    // a mode nor tied gets "--count 4" first, so the parse has a mode; for such a Flag row the
    // list is "--count", "4", "--name".
    if (!row.onlyWith.empty())
        args.insert(args.begin(), {dash + std::u16string(row.onlyWith), u"3"});
    else if (!row.mode)
        args.insert(args.begin(), {dash + u"count", u"4"});
    // The row's own name and value are always last, which the bad-form test relies on when it cuts
    // the tail off.
    return args;
}

TEST(OptionTableTest, EveryOptionIsReadWithItsValue)
{
    for (const OptionRow& row : app::kOptionRows) {
        // The windows flag is passed to ParseArguments as well as used to spell the arguments.
        for (const bool windows : {false, true}) {
            SCOPED_TRACE(ToUtf8(std::u16string(row.name)) + (windows ? " /" : " --"));
            const Invocation i = app::ParseArguments(Given(row, windows), windows);
            ASSERT_EQ(i.action, Action::Run) << ToUtf8(i.error);
            EXPECT_TRUE(app::OptionGiven(row, i.options));
            // What the parse set must pass the validator with no message.
            EXPECT_EQ(app::CheckDivisionOptions(i.options), std::nullopt);
            // The "/" spelling must set exactly the options the "--" spelling sets.
            EXPECT_EQ(i.options, app::ParseArguments(Given(row), false).options);
        }
        if (row.kind == OptionKind::Flag)
            continue;
        // "--name=value" is "--name value".
        Args joined = Given(row);
        // The value follows the name at at + 1, since Given pushes it right after the name.
        const auto at = std::find(joined.begin(), joined.end(), Dashed(row));
        *at += u"=" + *(at + 1);
        // For example "--name", "2.5" becomes the single argument "--name=2.5".
        joined.erase(at + 1);
        EXPECT_EQ(app::ParseArguments(joined, false).options, app::ParseArguments(Given(row), false).options);
    }
    // The defaults are no option given.
    for (const OptionRow& row : app::kOptionRows)
        EXPECT_EQ(app::OptionGiven(row, {}), row.mode == app::DivisionOptions{}.mode) << ToUtf8(std::u16string(row.name));
}

TEST(OptionTableTest, EveryBadFormIsRefusedWithItsKindsMessage)
{
    for (const OptionRow& row : app::kOptionRows) {
        SCOPED_TRACE(ToUtf8(std::u16string(row.name)));
        struct Case {
            const char* name;
            Args args;
            std::u16string message;
        };
        std::vector<Case> cases;
        const Args given = Given(row);
        Args twice = given;
        // Appends the row's last one or two arguments again: the flag alone, or its name and
        // value.
        twice.insert(twice.end(), given.end() - (row.kind == OptionKind::Flag ? 1 : 2), given.end());
        if (row.kind == OptionKind::Flag) {
            Args valued = given;
            // The expected message names the row and the whole "--name=1" argument.
            valued.back() += u"=1";
            cases.push_back({"a value", valued, app::TakesNoValueMessage(row.name, valued.back())});
        } else {
            // Dropping the value leaves the name as the last argument.
            cases.push_back({"no value", Args(given.begin(), given.end() - 1), app::MissingValueMessage(row)});
            Args bad = given;
            bad.back() = u"x";
            app::DivisionOptions unread;
            // The expected text is whatever ReadOptionValue itself reports for "x", or "read" if
            // it accepts it, so a row that reads "x" fails here; unread only absorbs what it sets.
            cases.push_back({"a bad value", bad, app::ReadOptionValue(row, u"x", unread).value_or(u"read")});
            // A mode given twice gets the mode message, not the row's own.
            cases.push_back({"twice", twice, row.mode ? app::ModeGivenTwiceMessage() : app::GivenTwiceMessage(row)});
        }
        if (!row.mode) {
            // Without a mode, or without the mode it belongs to.
            const Args alone(given.end() - (row.kind == OptionKind::Flag ? 1 : 2), given.end());
            cases.push_back({"alone", alone, row.onlyWith.empty() ? app::NoModeMessage() : app::OnlyWithMessage(row)});
            if (!row.onlyWith.empty()) {
                Args other = alone;
                // The first mode in the table that is not the partner; a single such case is
                // built.
                for (const OptionRow& mode : app::kOptionRows)
                    if (mode.mode && mode.name != row.onlyWith) {
                        other.insert(other.begin(), {u"--" + std::u16string(mode.name), GoodValue(mode)});
                        break;
                    }
                cases.push_back({"with another mode", other, app::OnlyWithMessage(row)});
            }
        } else {
            // One case for each other mode, each refused as a second mode.
            for (const OptionRow& other : app::kOptionRows)
                if (other.mode && &other != &row) {
                    Args both = given;
                    both.insert(both.end(), {u"--" + std::u16string(other.name), GoodValue(other)});
                    cases.push_back({"with another mode", both, app::ModeGivenTwiceMessage()});
                }
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Invocation i = app::ParseArguments(c.args, false);
            // Every case must end in an error with exactly its expected message.
            EXPECT_EQ(i.action, Action::Error);
            EXPECT_EQ(i.error, c.message);
        }
    }
}

// Each option's line in the usage, in the table's order, and the modes as alternatives.
TEST(OptionTableTest, TheUsageNamesEveryOptionInTheTablesOrder)
{
    const std::u16string usage = app::UsageText(false);
    size_t last = 0;
    for (const OptionRow& row : app::kOptionRows) {
        // Each synopsis must begin a line indented by two spaces and be followed by a space, so
        // the first row can never be found at position 0.
        const size_t at = usage.find(u"\n  " + app::OptionSynopsis(row, false) + u" ");
        ASSERT_NE(at, std::u16string::npos) << ToUtf8(std::u16string(row.name));
        // Strictly after the previous row's line: the table's order.
        EXPECT_GT(at, last);
        last = at;
        // Only the help's first line is searched for, starting from the row's own line.
        EXPECT_NE(usage.find(std::u16string(row.help.substr(0, row.help.find(u'\n'))), at), std::u16string::npos);
    }
    // The modes are separated by " | ", with --from inside the --pitch alternative.
    EXPECT_EQ(app::ModeSynopsis(true), u"--count N | --pitch L [--from start|end|centre|nearest] | --max-pitch L");
    EXPECT_EQ(app::OtherOptionsSynopsis(),
              u"[--arc-length] [--equal-angle] [--ends] [--chains] [--curves] [--ticks LEN] [--unique] [--split] "
              u"[--between] [--two-points] [--kinds lines,circles,arcs]");
}

} // namespace
