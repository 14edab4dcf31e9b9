#include "app/dialog/DialogSettings.h"

#include "MyFunc.h"

#include <optional>
#include <string_view>

namespace app {

namespace {

constexpr std::u16string_view kUnfolded = u"details";
constexpr std::u16string_view kMode = u"mode";
constexpr std::u16string_view kPitch = u"pitch";
constexpr std::u16string_view kArcLength = u"arc-length";
constexpr std::u16string_view kEnds = u"ends";
constexpr std::u16string_view kChains = u"chains";
constexpr std::u16string_view kFrom = u"from";
constexpr std::u16string_view kMaxSpacing = u"max-pitch";
constexpr std::u16string_view kTicks = u"ticks";
constexpr std::u16string_view kTick = u"tick";
constexpr std::u16string_view kUnique = u"unique";
constexpr std::u16string_view kPreview = u"preview";

// A preview larger than any screen was not made by a user.
constexpr int kLargestPreview = 16384;

// More lines than any version writes: the rest of a damaged file is not read.
constexpr size_t kMostLines = 64;
// A length or count text longer than this was not typed into a box.
constexpr size_t kLongestPitch = 64;
constexpr size_t kLongestBoxText = kLongestPitch;
// "-2147483648" and a little room for spaces.
constexpr size_t kLongestPosition = 16;

std::u16string_view ModeWord(DivisionMode mode)
{
    switch (mode) {
    case DivisionMode::Pitch:
        return u"pitch";
    case DivisionMode::MaxSpacing:
        return u"max-pitch";
    case DivisionMode::EqualParts:
        break;
    }
    return u"count";
}

// No unbounded text is written back: one longer than any typed value is none.
std::u16string_view Kept(std::u16string_view text)
{
    return text.size() > kLongestPitch ? u"" : text;
}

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
    int w = 0, h = 0;
    if (!number(value.substr(0, x), w) || !number(value.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

std::u16string Number(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::u16string Line(std::u16string_view key, std::u16string_view value)
{
    return std::u16string(key) + u"=" + std::u16string(value);
}

} // namespace

std::optional<int32_t> ReadPositionLine(std::u16string_view line)
{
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
    return std::u16string(text.size() > kLongestBoxText ? fallback : text);
}

DialogOptions ReadDialogOptions(std::span<const std::u16string> lines)
{
    DialogOptions options;
    bool seenUnfolded = false, seenMode = false, seenPitch = false;
    bool seenArcLength = false, seenEnds = false, seenChains = false, seenPreview = false;
    bool seenFrom = false, seenMaxSpacing = false, seenTicks = false, seenTick = false, seenUnique = false;
    auto text = [](std::u16string_view value, bool& seen, std::u16string& target) {
        if (seen || value.size() > kLongestPitch)
            return;
        target = value;
        seen = true;
    };
    auto flag = [](std::u16string_view value, bool& seen, bool& target) {
        if (seen)
            return;
        if (auto v = Flag(value)) {
            target = *v;
            seen = true;
        }
    };
    for (size_t i = 0; i < lines.size() && i < kMostLines; ++i) {
        const std::u16string_view line = lines[i];
        const size_t eq = line.find(u'=');
        if (eq == std::u16string_view::npos)
            continue;
        const std::u16string_view key = line.substr(0, eq);
        const std::u16string_view value = line.substr(eq + 1);
        if (key == kUnfolded)
            flag(value, seenUnfolded, options.unfolded);
        else if (key == kArcLength)
            flag(value, seenArcLength, options.arcLength);
        else if (key == kEnds)
            flag(value, seenEnds, options.ends);
        else if (key == kChains)
            flag(value, seenChains, options.chains);
        else if (key == kTicks)
            flag(value, seenTicks, options.ticks);
        else if (key == kUnique)
            flag(value, seenUnique, options.unique);
        else if (key == kMode && !seenMode) {
            for (const DivisionMode mode : {DivisionMode::EqualParts, DivisionMode::Pitch, DivisionMode::MaxSpacing})
                if (value == ModeWord(mode)) {
                    options.mode = mode;
                    seenMode = true;
                }
        } else if (key == kFrom && !seenFrom) {
            if (const auto from = PitchFromOfWord(value)) {
                options.from = *from;
                seenFrom = true;
            }
        } else if (key == kPreview && !seenPreview) {
            seenPreview = ReadSize(value, options.previewWidth, options.previewHeight);
        } else if (key == kPitch)
            text(value, seenPitch, options.pitch);
        else if (key == kMaxSpacing)
            text(value, seenMaxSpacing, options.maxSpacing);
        else if (key == kTick)
            text(value, seenTick, options.tick);
    }
    return options;
}

std::vector<std::u16string> DialogOptionLines(const DialogOptions& options)
{
    DialogOptions classic = options;
    classic.previewWidth = classic.previewHeight = 0;
    std::vector<std::u16string> lines;
    if (!(classic == DialogOptions{})) {
        auto flag = [](bool b) { return b ? u"1" : u"0"; };
        lines = {Line(kUnfolded, flag(options.unfolded)),
                 Line(kMode, ModeWord(options.mode)),
                 Line(kPitch, Kept(options.pitch)),
                 Line(kArcLength, flag(options.arcLength)),
                 Line(kEnds, flag(options.ends)),
                 Line(kChains, flag(options.chains))};
    }
    if (options.from != PitchFrom::Start)
        lines.push_back(Line(kFrom, PitchFromWord(options.from)));
    if (!options.maxSpacing.empty())
        lines.push_back(Line(kMaxSpacing, Kept(options.maxSpacing)));
    if (options.ticks)
        lines.push_back(Line(kTicks, u"1"));
    if (!options.tick.empty())
        lines.push_back(Line(kTick, Kept(options.tick)));
    if (options.unique)
        lines.push_back(Line(kUnique, u"1"));
    if (options.previewWidth > 0 && options.previewHeight > 0)
        lines.push_back(Line(kPreview, Number(options.previewWidth) + u"x" + Number(options.previewHeight)));
    return lines;
}

} // namespace app
