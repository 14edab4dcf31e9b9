/*
 * Reads typed option text into DivisionOptions, checks a whole DivisionOptions, and builds the
 * Japanese messages and usage lines, all driven by the rows of kOptionRows. ReadOptionValue picks
 * a reader by the row's kind (ReadCount, ReadLength, WordIndex or ReadWordSet) and writes the
 * result through the row's member pointers. CheckDivisionOptions then checks each row's value by
 * its kind, checks partners through OptionGiven, and ends with CheckBetweenOptions. For the usage,
 * OptionSynopsis renders one row, ModeSynopsis puts each mode option beside its partners, and
 * HelpColumn and OptionHelpLines align the help texts. Nothing is shared between calls except the
 * constant table.
 */
#include "app/options/OptionTexts.h"

#include "app/division/Between.h"

#include "MyFunc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

std::u16string_view SkipBlanks(std::u16string_view s)
{
    // Only the ASCII space is skipped. ReadCount first turns the full-width blank into a space
    // through AsciiForms, but ReadLength does not, so a length typed after a full-width blank
    // fails.
    while (!s.empty() && s.front() == u' ')
        s.remove_prefix(1);
    return s;
}

// Sign, digits with one ".", an optional exponent: only then does StrToD read the text
// the way it says.
bool IsDecimalNumber(std::u16string_view s)
{
    // Traces: "-.5" is accepted (sign, point, one digit); "." has no digit; "1e" has no exponent
    // digit; "1.2.3" stops at the second point, short of the end.
    size_t i = (!s.empty() && (s[0] == u'+' || s[0] == u'-')) ? 1 : 0;
    bool digits = false;
    while (i < s.size() && IsDigit(s[i]))
        ++i, digits = true;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, digits = true;
    }
    if (!digits)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        const size_t start = i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == s.size();
}

// Digits after an exponent are not looked at, so "0e5" has none and "1e-400" has one. ReadLength
// uses this to tell a real zero from an out-of-range value that was read as 0.
bool HasNonZeroDigit(std::u16string_view s)
{
    for (const char16_t c : s) {
        if (c == u'e' || c == u'E')
            break;
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

bool IsLength(double value)
{
    return std::isfinite(value) && value > 0;
}

std::u16string NotPositiveMessage(const OptionRow& row)
{
    return std::u16string(row.title) + u"は 0 より大きい数値にしてください";
}

std::u16string Quoted(std::u16string message, std::u16string_view text)
{
    return message + u": " + std::u16string(text);
}

std::u16string Dashed(std::u16string_view name)
{
    return u"--" + std::u16string(name);
}

// Every word of the row, in its order: "lines、circles、arcs".
std::u16string WordList(const OptionRow& row)
{
    std::u16string list;
    for (const OptionWord& word : row.words)
        list += (list.empty() ? u"" : u"、") + std::u16string(word.word);
    return list;
}

// What a word option's value is: "start、end、centre のどれか".
std::u16string WordsTitle(const OptionRow& row)
{
    return WordList(row) + u" のどれか";
}

std::u16string ValueTitle(const OptionRow& row)
{
    return row.kind == OptionKind::Word ? WordsTitle(row) : std::u16string(row.title);
}

// The bits of all the row's words.
uint32_t AllWords(const OptionRow& row)
{
    uint32_t all = 0;
    for (const OptionWord& word : row.words)
        all |= static_cast<uint32_t>(word.value);
    return all;
}

// The mode options' names joined: "--count と --pitch と --max-pitch".
std::u16string ModeNames(std::u16string_view joint)
{
    std::u16string names;
    for (const OptionRow& row : kOptionRows)
        if (row.mode)
            names += (names.empty() ? u"" : std::u16string(joint)) + Dashed(row.name);
    return names;
}

// Full-width digits, point, signs and blank (as an input method types them) as ASCII.
std::u16string AsciiForms(std::u16string_view s)
{
    // Works character by character, so the length is kept. "４．５" becomes "4.5", and both the
    // full-width hyphen-minus and the minus sign become "-".
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'０' && c <= u'９')
            c = static_cast<char16_t>(u'0' + (c - u'０'));
        else if (c == u'．')
            c = u'.';
        else if (c == u'＋')
            c = u'+';
        else if (c == u'－' || c == u'−')
            c = u'-';
        else if (c == u'\u3000')
            c = u' ';
    }
    return out;
}

// "nan", "inf", "infinity" in any case, signed or not: numbers a reader might take, no count.
bool IsNotFinite(std::u16string_view s)
{
    // One sign is stripped and only ASCII letters are lowered, so "-Inf" matches but "nan(1)" does
    // not.
    if (!s.empty() && (s[0] == u'+' || s[0] == u'-'))
        s.remove_prefix(1);
    std::u16string lower(s);
    for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return lower == u"nan" || lower == u"inf" || lower == u"infinity";
}

} // namespace

bool OptionGiven(const OptionRow& row, const DivisionOptions& options)
{
    // A mode option counts as given when its mode is the chosen one, whatever its value. The
    // table's check makes every Count row a mode option, so with this table the Count case below
    // is not reached.
    if (row.mode)
        return options.mode == *row.mode;
    switch (row.kind) {
    case OptionKind::Flag:
        return options.*row.field.flag;
    case OptionKind::Count:
        return options.*row.field.count != DivisionOptions{}.*row.field.count;
    case OptionKind::Length:
        // A length of 0 is how an optional length such as the tick length stays unset.
        return options.*row.field.length != 0;
    case OptionKind::Words:
        return options.*row.field.set != DivisionOptions{}.*row.field.set;
    case OptionKind::Word:
        break;
    }
    // A word option is given when its value is not the first word's, which is the default. So
    // "--from start" looks the same as no --from at all.
    return row.field.word(options) != row.words.front().value;
}

std::optional<std::u16string> CheckDivisionOptions(const DivisionOptions& options)
{
    // Each value by its kind (a mode's only in its mode, another length once given), then
    // the options that belong to a mode.
    for (const OptionRow& row : kOptionRows) {
        // Only the chosen mode's own value is checked, so a stale pitch from another mode does not
        // block a count.
        if (row.mode && options.mode != *row.mode)
            continue;
        if (row.kind == OptionKind::Count
            && (options.*row.field.count < kMinCount || options.*row.field.count > kMaxCount))
            return CountRangeMessage();
        // A fraction of 0 means a whole count. Otherwise it must lie strictly inside the range and
        // have the count as its floor: count 4 with fraction 4.5 passes, count 5 with 4.5 fails.
        if (row.kind == OptionKind::Count && row.field.fraction && options.*row.field.fraction != 0) {
            const double f = options.*row.field.fraction;
            if (!(f > kMinCount && f < kMaxCount) || std::floor(f) != options.*row.field.count)
                return CountRangeMessage();
        }
        // A mode's length must always be positive and finite. Other lengths are checked only when
        // nonzero, because 0 means they were not given.
        if (row.kind == OptionKind::Length && (row.mode || options.*row.field.length != 0)
            && !IsLength(options.*row.field.length))
            return NotPositiveMessage(row);
        // At least one of the row's words must be set, and no bit that belongs to none of them.
        if (row.kind == OptionKind::Words
            && ((options.*row.field.set & AllWords(row)) == 0 || (options.*row.field.set & ~AllWords(row)) != 0))
            return NoWordsMessage(row);
    }
    // A partner given without its mode is refused: "--from end" without --pitch yields the
    // OnlyWith message.
    for (const OptionRow& row : kOptionRows)
        if (!row.onlyWith.empty() && OptionGiven(row, options) && !OptionGiven(OptionNamed(row.onlyWith), options))
            return OnlyWithMessage(row);
    return CheckBetweenOptions(options);
}

std::u16string CountRangeMessage()
{
    return u"入力範囲は、" + MyFunc::IToStr(kMinCount) + u"～" + MyFunc::IToStr(kMaxCount) + u" です";
}

std::u16string LengthRangeMessage()
{
    return u"入力範囲は、0 より大きい長さです";
}

std::u16string RangeMessage(const OptionRow& row)
{
    return row.kind == OptionKind::Count ? CountRangeMessage() : LengthRangeMessage();
}

std::u16string BoxMessage(const OptionRow& row, std::u16string_view text)
{
    // Only a count can say "no number"; any other failed box gets its kind's range message.
    if (row.kind == OptionKind::Count && ReadCount(text).noNumber)
        return u"数字として読めません";
    return RangeMessage(row);
}

CountReading ReadCount(std::u16string_view typed)
{
    // The messages quote `typed` as the user wrote it, not the ASCII form.
    const std::u16string text = AsciiForms(typed);
    const std::u16string_view s = SkipBlanks(text);
    const auto noNumber = [&] {
        CountReading r;
        r.error = Quoted(u"分割数が数字として読めません", typed);
        r.noNumber = true;
        return r;
    };
    const auto outOfRange = [&] { return CountReading{std::nullopt, 0, Quoted(CountRangeMessage(), typed)}; };
    size_t i = (!s.empty() && (s[0] == u'+' || s[0] == u'-')) ? 1 : 0;
    // Empty text or a lone sign is no number.
    if (i == s.size())
        return noNumber();
    int64_t value = 0;
    // Accumulation stops at 2^40, so a long string of digits cannot overflow int64 and simply
    // lands out of range below.
    if (std::all_of(s.begin() + static_cast<ptrdiff_t>(i), s.end(), IsDigit)) {
        for (; i < s.size(); ++i)
            value = std::min<int64_t>(value * 10 + (s[i] - u'0'), int64_t{1} << 40);
        if (s[0] == u'-')
            value = -value;
    } else if (IsDecimalNumber(s)) {
        // A fraction; an exponent is refused as out of range, whatever it gives.
        if (s.find_first_of(u"eE") != std::u16string_view::npos)
            return outOfRange();
        const double fraction = MyFunc::StrToD(std::u16string(s));
        // Written as a negated test so that NaN also fails.
        if (!(fraction >= kMinCount && fraction <= kMaxCount))
            return outOfRange();
        const double whole = std::floor(fraction);
        // Trace: "４．５" reads 4.5, whose floor 4 differs, giving count 4 with fraction 4.5; "5.0"
        // has floor 5 and goes on as the whole count 5.
        if (whole != fraction) // "5.0" is the whole count 5, "4.5" a fraction
            return {static_cast<int32_t>(whole), fraction, {}};
        value = static_cast<int64_t>(whole);
    } else if (IsNotFinite(s)) {
        return outOfRange();
    } else {
        // The hexadecimal forms ("$10", "0x10") that the classic dialog's integer
        // conversion reads; anything else it cannot read is no count.
        value = MyFunc::StrToI(text);
        if (value == 0)
            return noNumber();
    }
    // Whole digits, whole decimals and hexadecimal forms all meet this range check.
    if (value < kMinCount || value > kMaxCount)
        return outOfRange();
    return {static_cast<int32_t>(value), 0, {}};
}

LengthReading ReadLength(std::u16string_view text, const OptionRow& row)
{
    const std::u16string name(row.title);
    const std::u16string_view s = SkipBlanks(text);
    // Full-width digits are not converted here, so "１" is refused as no number.
    if (!IsDecimalNumber(s))
        return {std::nullopt, Quoted(name + u"が数値ではありません", text)};
    const double value = MyFunc::StrToD(std::u16string(s));
    // A zero read from text with a nonzero digit, or an infinite value, is out of range. strtod,
    // given the same ASCII characters, tells which end: "1e400" is too large, "1e-400" too small.
    if ((value == 0 && HasNonZeroDigit(s)) || std::isinf(value)) {
        // StrToD reads values beyond the double range as 0: tell which end it was.
        const bool huge = std::isinf(std::strtod(std::string(s.begin(), s.end()).c_str(), nullptr));
        return {std::nullopt, Quoted(name + (huge ? u"が大きすぎます" : u"が小さすぎます"), text)};
    }
    // Catches 0 and negatives: "-3" gets the "greater than 0" message.
    if (!(value > 0))
        return {std::nullopt, Quoted(NotPositiveMessage(row), text)};
    return {value, {}};
}

std::optional<size_t> WordIndex(const OptionRow& row, std::u16string_view word)
{
    // An empty alias is skipped so that an empty word does not match a word that has no alias.
    for (size_t i = 0; i < row.words.size(); ++i)
        if (word == row.words[i].word || (!row.words[i].alias.empty() && word == row.words[i].alias))
            return i;
    return std::nullopt;
}

std::u16string WordSetText(const OptionRow& row, uint32_t set)
{
    std::u16string text;
    // Bits that belong to none of the row's words are dropped from the text.
    for (const OptionWord& word : row.words)
        if ((set & static_cast<uint32_t>(word.value)) != 0)
            text += (text.empty() ? u"" : u",") + std::u16string(word.word);
    return text;
}

std::optional<uint32_t> ReadWordSet(const OptionRow& row, std::u16string_view text)
{
    uint32_t set = 0;
    // The `<=` reads the piece after the last comma. Empty text, "lines,,arcs" and a trailing
    // comma each give an empty piece, which WordIndex refuses. A repeated word is accepted and
    // simply sets its bit again. Trace for "lines,arcs": pieces "lines" (0 to 5) and "arcs" (6 to
    // 10), then `from` is 11 and the loop ends.
    for (size_t from = 0; from <= text.size();) {
        const size_t comma = std::min(text.find(u',', from), text.size());
        const std::optional<size_t> word = WordIndex(row, text.substr(from, comma - from));
        if (!word)
            return std::nullopt;
        set |= static_cast<uint32_t>(row.words[*word].value);
        from = comma + 1;
    }
    return set;
}

std::u16string NoWordsMessage(const OptionRow& row)
{
    return std::u16string(row.title) + u"を 1 つ以上選んでください";
}

std::optional<std::u16string> ReadOptionValue(const OptionRow& row, std::u16string_view text,
                                              DivisionOptions& options)
{
    switch (row.kind) {
    case OptionKind::Count: {
        const CountReading n = ReadCount(text);
        // A fractional count for a row without a fraction member gets "not a whole number". A
        // failed reading passes on its own message. Every failing path returns before anything is
        // written, so `options` keeps its values.
        if (!n.count || (n.fraction != 0 && !row.field.fraction))
            return n.count ? Quoted(u"分割数が整数ではありません", text) : n.error;
        options.*row.field.count = *n.count;
        if (row.field.fraction)
            options.*row.field.fraction = n.fraction;
        break;
    }
    case OptionKind::Length: {
        const LengthReading l = ReadLength(text, row);
        if (!l.length)
            return l.error;
        options.*row.field.length = *l.length;
        break;
    }
    case OptionKind::Word: {
        const std::optional<size_t> word = WordIndex(row, text);
        if (!word)
            return Quoted(Dashed(row.name) + u" には " + WordsTitle(row) + u"を指定してください", text);
        row.field.setWord(options, row.words[*word].value);
        break;
    }
    case OptionKind::Words: {
        const std::optional<uint32_t> set = ReadWordSet(row, text);
        if (!set)
            return Quoted(Dashed(row.name) + u" には " + WordList(row) + u" を , で区切って指定してください", text);
        options.*row.field.set = *set;
        break;
    }
    // A flag's text is not read; being named turns it on.
    case OptionKind::Flag:
        options.*row.field.flag = true;
        break;
    }
    // The mode is chosen only after its value was stored.
    if (row.mode)
        options.mode = *row.mode;
    return std::nullopt;
}

std::u16string MissingValueMessage(std::u16string_view name, std::u16string_view title)
{
    return Dashed(name) + u" の後に" + std::u16string(title) + u"がありません";
}

std::u16string MissingValueMessage(const OptionRow& row)
{
    // A word option's missing value is named by its words, any other by its title.
    return MissingValueMessage(row.name, ValueTitle(row));
}

std::u16string TakesNoValueMessage(std::u16string_view name, std::u16string_view arg)
{
    return Quoted(u"オプション " + Dashed(name) + u" は値を取りません", arg);
}

std::u16string GivenTwiceMessage(const OptionRow& row)
{
    return Dashed(row.name) + u" は 1 回だけ指定できます";
}

std::u16string ModeGivenTwiceMessage()
{
    // Names every mode option, in the table's order, joined by "と".
    return ModeNames(u" と ") + u" は 1 つだけ、1 回だけ指定できます";
}

std::u16string OnlyWithMessage(const OptionRow& row)
{
    return Dashed(row.name) + u" は " + Dashed(row.onlyWith) + u" と一緒にだけ指定できます";
}

std::u16string NoModeMessage()
{
    return ModeNames(u" か ") + u" で分け方を指定してください";
}

std::u16string UnknownOptionMessage(std::u16string_view arg)
{
    return Quoted(u"不明なオプションです", arg);
}

std::u16string OptionSynopsis(const OptionRow& row, bool words)
{
    std::u16string text = Dashed(row.name);
    if (row.kind == OptionKind::Word && words) {
        text += u' ';
        for (const OptionWord& word : row.words)
            text += (&word == row.words.data() ? u"" : u"|") + std::u16string(word.word);
    } else if (row.kind == OptionKind::Words && words) {
        // With words, a set shows all its words: "--kinds lines,circles,arcs".
        text += u" " + WordSetText(row, AllWords(row));
    } else if (row.kind != OptionKind::Flag) {
        text += u" " + std::u16string(row.placeholder);
    }
    return text;
}

std::u16string ModeSynopsis(bool words)
{
    std::u16string text;
    for (const OptionRow& mode : kOptionRows) {
        if (!mode.mode)
            continue;
        // Each mode's partners follow it in brackets before the next alternative: "--pitch L
        // [--from W] | --max-pitch L".
        text += (text.empty() ? u"" : u" | ") + OptionSynopsis(mode, words);
        for (const OptionRow& row : kOptionRows)
            if (row.onlyWith == mode.name)
                text += u" [" + OptionSynopsis(row, words) + u"]";
    }
    return text;
}

std::u16string OtherOptionsSynopsis()
{
    std::u16string text;
    for (const OptionRow& row : kOptionRows)
        if (!row.mode && row.onlyWith.empty())
            text += (text.empty() ? u"[" : u" [") + OptionSynopsis(row, true) + u"]";
    return text;
}

std::u16string HelpLine(std::u16string_view left, std::u16string_view help, size_t column)
{
    std::u16string line = u"  " + std::u16string(left);
    // The width is at least the left part plus one, so a left part longer than `column` still
    // leaves one space. With "--count N" (9 characters) and column 13, the help starts after 15
    // characters.
    line.resize(2 + std::max(column, left.size() + 1), u' ');
    for (size_t from = 0;;) {
        // Each "\n"-separated piece goes on its own line under the first; with no further "\n",
        // find gives npos and substr takes the rest.
        const size_t end = help.find(u'\n', from);
        line += help.substr(from, end - from);
        line += u'\n';
        if (end == std::u16string_view::npos)
            return line;
        line += std::u16string(2 + std::max(column, left.size() + 1), u' ');
        from = end + 1;
    }
}

size_t HelpColumn(size_t longer)
{
    size_t longest = longer;
    for (const OptionRow& row : kOptionRows)
        longest = std::max(longest, OptionSynopsis(row, false).size());
    // Two spaces beyond the longest left part, measured without the word lists, as OptionHelpLines
    // draws them.
    return longest + 2;
}

std::u16string OptionHelpLines(size_t column)
{
    std::u16string lines;
    for (const OptionRow& row : kOptionRows) {
        std::u16string help(row.help);
        // Only a count's help gets its range appended, in the same "min～max" form as
        // CountRangeMessage.
        if (row.kind == OptionKind::Count) // the range is the kind's rule
            help += u" (" + MyFunc::IToStr(kMinCount) + u"～" + MyFunc::IToStr(kMaxCount) + u")";
        lines += HelpLine(OptionSynopsis(row, false), help, column);
    }
    return lines;
}

} // namespace app
