/*
 * Reads and writes the settings file's lines. The first three go through bounded readers for the
 * position and the box text. The "key=value" lines from the fourth on become a DialogSettings,
 * each option matched to its row of the option table. ReadDialogSettings keeps the first accepted
 * value of each key and leaves the default for anything it cannot read. DialogSettingLines writes
 * the lines back, bounding each text by the same length the reader accepts, so that a saved file
 * reads back the same.
 */
#include "app/dialog/DialogSettings.h"

#include "app/options/OptionTexts.h"
#include "app/run/MessageNumbers.h"

#include "MyFunc.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace app {

namespace {

constexpr std::u16string_view kUnfolded = u"details";
constexpr std::u16string_view kMode = u"mode";
constexpr std::u16string_view kPreviewKey = u"preview";

// The dialog's own keys are no option's.
constexpr bool OwnKeysAreFree()
{
    for (const OptionRow& row : kOptionRows)
        for (const std::u16string_view key : {kUnfolded, kMode, kPreviewKey})
            if (row.key == key || row.textKey == key)
                return false;
    return true;
}
// ReadDialogSettings tests these three keys before any option row, so an option row sharing one of
// them would never be read; this check stops that at compile time.
static_assert(OwnKeysAreFree());

// A preview larger than any screen was not made by a user.
constexpr int kLargestPreview = 16384;

// More lines than any version writes: the rest of a damaged file is not read.
constexpr size_t kMostLines = 64;
// A length or count text longer than this was not typed into a box.
constexpr size_t kLongestPitch = 64;
constexpr size_t kLongestBoxText = kLongestPitch;
// "-2147483648" and a little room for spaces.
constexpr size_t kLongestPosition = 16;

// No unbounded text is written back: one longer than any typed value is none.
std::u16string_view Kept(std::u16string_view text)
{
    return text.size() > kLongestPitch ? u"" : text;
}

// Only "1" and "0" are flags; anything else, an empty value included, gives nullopt, so the caller
// keeps its default and does not count the key as taken.
std::optional<bool> Flag(std::u16string_view value)
{
    if (value == u"1")
        return true;
    if (value == u"0")
        return false;
    return std::nullopt;
}

// "400x300": two whole numbers of pixels, each from 1 to kLargestPreview.
bool ReadSize(std::u16string_view value, int& width, int& height)
{
    const size_t x = value.find(u'x');
    if (x == std::u16string_view::npos)
        return false;
    auto number = [](std::u16string_view digits, int& n) {
        // At most five digits keeps n below 100000, so it cannot overflow before the range check;
        // "400x300" gives 400 and 300, while "400x0" and "400x99999" fail.
        if (digits.empty() || digits.size() > 5)
            return false;
        n = 0;
        for (char16_t c : digits) {
            if (c < u'0' || c > u'9')
                return false;
            n = n * 10 + (c - u'0');
        }
        return n >= 1 && n <= kLargestPreview;
    };
    // Parsed into locals, so a failed half such as "400xabc" leaves the caller's width and height
    // both as they were.
    int w = 0, h = 0;
    if (!number(value.substr(0, x), w) || !number(value.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

std::u16string Line(std::u16string_view key, std::u16string_view value)
{
    return std::u16string(key) + u"=" + std::u16string(value);
}

} // namespace

std::optional<int32_t> ReadPositionLine(std::u16string_view line)
{
    // The length cap comes first, so an overlong line gives nullopt without being converted.
    if (line.size() > kLongestPosition)
        return std::nullopt;
    return MyFunc::StrToI(std::u16string(line));
}

std::optional<std::u16string> ReadBoxTextLine(std::u16string_view line)
{
    if (line.size() > kLongestBoxText)
        return std::nullopt;
    return std::u16string(line);
}

std::u16string BoxTextLine(std::u16string_view text, std::u16string_view fallback)
{
    // A 65-character text is written as the fallback, so ReadBoxTextLine at the next start still
    // accepts the third line.
    return std::u16string(text.size() > kLongestBoxText ? fallback : text);
}

size_t DialogSettings::Mode() const
{
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptionRows[i].mode && options[i].on)
            return i;
    // With no mode row on, the answer is the mode of a default DialogSettings.
    return DialogSettings{}.Mode();
}

void DialogSettings::ChooseMode(size_t mode)
{
    // Only mode rows change. An index that is no mode row turns every mode off, and Mode then
    // answers with the default.
    for (size_t r = 0; r < kOptionCount; ++r)
        if (kOptionRows[r].mode)
            options[r].on = r == mode;
}

std::array<OptionEntry, kOptionCount> DialogSettings::DefaultOptionEntries()
{
    std::array<OptionEntry, kOptionCount> entries;
    for (size_t i = 0; i < kOptionCount; ++i) {
        // A row starts on only where its mode equals the division's default mode. Words rows start
        // from the division's default set, which DialogSettingLines compares against.
        entries[i].on = kOptionRows[i].mode == DivisionOptions{}.mode;
        if (kOptionRows[i].kind == OptionKind::Words)
            entries[i].set = DivisionOptions{}.*kOptionRows[i].field.set;
    }
    return entries;
}

DialogSettings ReadDialogSettings(std::span<const std::u16string> lines)
{
    DialogSettings settings;
    // A key enters seen only when its value was accepted. So "mode=x" with an unknown x, followed
    // by a valid "mode=..." line, still sets the mode, while a second valid line is ignored.
    std::vector<std::u16string_view> seen; // the keys taken
    const auto take = [&](std::u16string_view key, bool read) {
        if (read)
            seen.push_back(key);
    };
    // Only the first kMostLines lines are looked at.
    for (size_t i = 0; i < lines.size() && i < kMostLines; ++i) {
        const std::u16string_view line = lines[i];
        const size_t eq = line.find(u'=');
        if (eq == std::u16string_view::npos)
            continue;
        const std::u16string_view key = line.substr(0, eq);
        const std::u16string_view value = line.substr(eq + 1);
        // A line such as "=1" has an empty key and is skipped.
        if (key.empty() || std::find(seen.begin(), seen.end(), key) != seen.end())
            continue;
        if (key == kUnfolded) {
            const auto flag = Flag(value);
            settings.unfolded = flag.value_or(settings.unfolded);
            take(key, flag.has_value());
            continue;
        }
        if (key == kPreviewKey) {
            take(key, ReadSize(value, settings.previewWidth, settings.previewHeight));
            continue;
        }
        if (key == kMode) {
            const size_t at = OptionIndex(value);
            // The mode key must name a mode row; an unknown name or an option that is no mode is
            // not taken.
            if (at < kOptionCount && kOptionRows[at].mode) {
                settings.ChooseMode(at);
                take(key, true);
            }
            continue;
        }
        for (size_t r = 0; r < kOptionCount; ++r) {
            const OptionRow& row = kOptionRows[r];
            OptionEntry& entry = settings.options[r];
            if (key == row.textKey) {
                // A text longer than kLongestPitch leaves the entry's text as it was, and the key
                // stays free for a later line.
                if (value.size() <= kLongestPitch)
                    entry.text = value;
                take(key, value.size() <= kLongestPitch);
            } else if (key == row.key && row.kind == OptionKind::Words) {
                const auto set = ReadWordSet(row, value);
                entry.set = set.value_or(entry.set);
                take(key, set.has_value());
            } else if (key == row.key && row.kind == OptionKind::Word) {
                const auto word = WordIndex(row, value);
                entry.word = word.value_or(entry.word);
                take(key, word.has_value());
            } else if (key == row.key) {
                const auto flag = Flag(value);
                entry.on = flag.value_or(entry.on);
                take(key, flag.has_value());
            }
        }
    }
    return settings;
}

namespace {

// What the lines hold: the settings without the count's text (the classic third line)
// and without the preview's size (a line of its own).
DialogSettings Saved(const DialogSettings& settings)
{
    // The count's text and the preview size have lines of their own, so they are cleared before
    // the comparison with the defaults.
    DialogSettings kept = settings;
    kept.previewWidth = kept.previewHeight = 0;
    for (size_t r = 0; r < kOptionCount; ++r)
        if (kOptionRows[r].textKey.empty())
            kept.options[r].text.clear();
    return kept;
}

} // namespace

std::vector<std::u16string> DialogSettingLines(const DialogSettings& settings)
{
    auto flag = [](bool b) { return b ? u"1" : u"0"; };
    std::vector<std::u16string> lines;
    // When only the count's text or the preview size differs from the defaults, no key lines are
    // written, and the file can stay at its three classic lines.
    if (!(Saved(settings) == DialogSettings{})) {
        lines = {Line(kUnfolded, flag(settings.unfolded)), Line(kMode, kOptionRows[settings.Mode()].name)};
        for (size_t r = 0; r < kOptionCount; ++r) {
            const OptionRow& row = kOptionRows[r];
            // Classic rows are written in this block even when at their defaults, the text key
            // before the key, so the block always holds the same lines.
            if (!row.classic)
                continue;
            if (!row.textKey.empty())
                lines.push_back(Line(row.textKey, Kept(settings.options[r].text)));
            if (!row.key.empty())
                lines.push_back(Line(row.key, flag(settings.options[r].on)));
        }
    }
    for (size_t r = 0; r < kOptionCount; ++r) {
        const OptionRow& row = kOptionRows[r];
        const OptionEntry& entry = settings.options[r];
        if (row.classic)
            continue;
        // Later rows are written only when they differ from the defaults: a word other than the
        // row's first, a set unlike the division's default, or a switch turned on.
        if (row.kind == OptionKind::Word && entry.word != 0)
            lines.push_back(Line(row.key, row.words[entry.word].word));
        else if (row.kind == OptionKind::Words && entry.set != DivisionOptions{}.*row.field.set)
            lines.push_back(Line(row.key, WordSetText(row, entry.set)));
        else if (row.kind != OptionKind::Word && row.kind != OptionKind::Words && !row.key.empty() && entry.on)
            lines.push_back(Line(row.key, u"1"));
        if (!row.textKey.empty() && !entry.text.empty())
            lines.push_back(Line(row.textKey, Kept(entry.text)));
    }
    // Both sides must be positive; 0 x 0 stands for the design's size and writes no line.
    if (settings.previewWidth > 0 && settings.previewHeight > 0)
        lines.push_back(Line(kPreviewKey, DecimalText(settings.previewWidth) + u"x" + DecimalText(settings.previewHeight)));
    return lines;
}

} // namespace app
