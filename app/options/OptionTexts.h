// The options' texts: what a user types read by one rule per kind, every message about an
// option, the one validator, and the usage lines; for the dialog, the command line of
// both programs and the settings file, all from the rows of the option table.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/options/OptionTable.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Why options cannot be used, in Japanese for the user; nullopt when they can.
std::optional<std::u16string> CheckDivisionOptions(const DivisionOptions& options);

// Whether the row's value in `options` differs from the option's absence (a mode: it is
// the mode chosen).
bool OptionGiven(const OptionRow& row, const DivisionOptions& options);

// A count as typed. A whole one is read as the classic dialog's integer conversion reads
// it: leading blanks, one sign, decimal digits or a hexadecimal form ("$10", "0x10" are 16).
// Else digits with one "." ("4.5"): a fractional count. Full-width digits, point and signs
// read as their ASCII forms. An exponent ("1e3"), NaN and infinity are out of range.
struct CountReading {
    std::optional<int32_t> count; // within kMinCount..kMaxCount (a fraction: its whole part)
    double fraction = 0;          // a count that is no whole number, or 0
    std::u16string error;         // otherwise why, followed by the text
    bool noNumber = false;        // the error is that the text is no number at all
};
CountReading ReadCount(std::u16string_view text);

// A length as typed (leading blanks, sign, digits with one ".", an exponent), read as the
// exchange format reads its numbers; finite and greater than 0. The messages call it by
// the row's title.
struct LengthReading {
    std::optional<double> length;
    std::u16string error; // otherwise why, followed by the text
};
LengthReading ReadLength(std::u16string_view text, const OptionRow& row);

// A word option's word ("centre", or an alias of it): its place in the row's words.
std::optional<size_t> WordIndex(const OptionRow& row, std::u16string_view word);

// A set of words as it is typed and saved, "lines,arcs" (in the row's order), and read
// back: nullopt for a word that is not the row's, or for none.
std::u16string WordSetText(const OptionRow& row, uint32_t set);
std::optional<uint32_t> ReadWordSet(const OptionRow& row, std::u16string_view text);

// Reads `text` as the row's value (not a flag's) into `options`; a mode option also chooses
// its mode. Nullopt when it was read, otherwise why not, followed by the text.
std::optional<std::u16string> ReadOptionValue(const OptionRow& row, std::u16string_view text,
                                              DivisionOptions& options);

// What the dialog says of a box, whatever was wrong with its text: the classic message for
// the count ("入力範囲は、2～10000 です") and its like for a length.
std::u16string CountRangeMessage();
std::u16string LengthRangeMessage();
std::u16string RangeMessage(const OptionRow& row);
// What the dialog says of a box whose text the row cannot take: the range message, but
// for a count that is no number "数字として読めません".
std::u16string BoxMessage(const OptionRow& row, std::u16string_view text);

// The command line's refusals that name options.
std::u16string MissingValueMessage(std::u16string_view name, std::u16string_view title);
std::u16string MissingValueMessage(const OptionRow& row);
std::u16string TakesNoValueMessage(std::u16string_view name, std::u16string_view arg);
std::u16string GivenTwiceMessage(const OptionRow& row);
std::u16string ModeGivenTwiceMessage();
std::u16string OnlyWithMessage(const OptionRow& row);
// A set of words that holds none of them: "図形の種類を 1 つ以上選んでください".
std::u16string NoWordsMessage(const OptionRow& row);
std::u16string NoModeMessage();
std::u16string UnknownOptionMessage(std::u16string_view arg);

// The usage: "--count N" (a word option: "--from start|end|centre" when `words`), the
// modes as alternatives ("--count N | --pitch L [--from start|end|centre] | --max-pitch L")
// and the other options, each in brackets.
std::u16string OptionSynopsis(const OptionRow& row, bool words);
std::u16string ModeSynopsis(bool words);
std::u16string OtherOptionsSynopsis();
// "  --count N      各図形を N 等分します (2～10000)\n": the left part padded to `column`, the
// help after it, its further lines under it.
std::u16string HelpLine(std::u16string_view left, std::u16string_view help, size_t column);
// The lines of every option, in the table's order.
std::u16string OptionHelpLines(size_t column);
// The column that the longest of the options' left parts (and `longer`) leaves for the help.
size_t HelpColumn(size_t longer = 0);

} // namespace app
