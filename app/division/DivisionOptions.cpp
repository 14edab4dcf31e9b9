#include "app/division/DivisionOptions.h"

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
    while (!s.empty() && s.front() == u' ')
        s.remove_prefix(1);
    return s;
}

// Sign, digits with one ".", an optional exponent: only then does StrToD read the text
// the way it says.
bool IsDecimalNumber(std::u16string_view s)
{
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

std::u16string LengthName(LengthOption which)
{
    switch (which) {
    case LengthOption::MaxSpacing:
        return u"最大間隔";
    case LengthOption::Tick:
        return u"目盛りの長さ";
    case LengthOption::Pitch:
        break;
    }
    return u"ピッチ";
}

std::u16string NotPositiveMessage(LengthOption which)
{
    return LengthName(which) + u"は 0 より大きい数値にしてください";
}

std::u16string Quoted(std::u16string message, std::u16string_view text)
{
    return message + u": " + std::u16string(text);
}

} // namespace

DivisionOptions EqualParts(int32_t count)
{
    DivisionOptions options;
    options.count = count;
    return options;
}

std::u16string CountRangeMessage()
{
    return u"入力範囲は、" + MyFunc::IToStr(kMinCount) + u"～" + MyFunc::IToStr(kMaxCount) + u" です";
}

std::u16string LengthRangeMessage()
{
    return u"入力範囲は、0 より大きい長さです";
}

CountReading ReadCount(std::u16string_view text)
{
    const std::u16string_view s = SkipBlanks(text);
    size_t i = (!s.empty() && (s[0] == u'+' || s[0] == u'-')) ? 1 : 0;
    if (i == s.size())
        return {std::nullopt, Quoted(u"分割数が整数ではありません", text)};
    int64_t value = 0;
    if (std::all_of(s.begin() + static_cast<ptrdiff_t>(i), s.end(), IsDigit)) {
        for (; i < s.size(); ++i)
            value = std::min<int64_t>(value * 10 + (s[i] - u'0'), int64_t{1} << 40);
        if (s[0] == u'-')
            value = -value;
    } else {
        // The hexadecimal forms ("$10", "0x10") that the classic dialog's integer
        // conversion reads; anything else it cannot read is no count.
        value = MyFunc::StrToI(std::u16string(text));
        if (value == 0)
            return {std::nullopt, Quoted(u"分割数が整数ではありません", text)};
    }
    if (value < kMinCount || value > kMaxCount)
        return {std::nullopt, Quoted(CountRangeMessage(), text)};
    return {static_cast<int32_t>(value), {}};
}

LengthReading ReadLength(std::u16string_view text, LengthOption which)
{
    const std::u16string_view s = SkipBlanks(text);
    if (!IsDecimalNumber(s))
        return {std::nullopt, Quoted(LengthName(which) + u"が数値ではありません", text)};
    const double value = MyFunc::StrToD(std::u16string(s));
    if ((value == 0 && HasNonZeroDigit(s)) || std::isinf(value)) {
        // StrToD reads values beyond the double range as 0: tell which end it was.
        const bool huge = std::isinf(std::strtod(std::string(s.begin(), s.end()).c_str(), nullptr));
        return {std::nullopt, Quoted(LengthName(which) + (huge ? u"が大きすぎます" : u"が小さすぎます"), text)};
    }
    if (!(value > 0))
        return {std::nullopt, Quoted(NotPositiveMessage(which), text)};
    return {value, {}};
}

namespace {

bool IsLength(double value)
{
    return std::isfinite(value) && value > 0;
}

} // namespace

std::u16string_view PitchFromWord(PitchFrom from)
{
    switch (from) {
    case PitchFrom::End:
        return u"end";
    case PitchFrom::Centre:
        return u"centre";
    case PitchFrom::Start:
        break;
    }
    return u"start";
}

std::optional<PitchFrom> PitchFromOfWord(std::u16string_view word)
{
    for (const PitchFrom from : {PitchFrom::Start, PitchFrom::End, PitchFrom::Centre})
        if (word == PitchFromWord(from))
            return from;
    if (word == u"center") // the American spelling is as clear
        return PitchFrom::Centre;
    return std::nullopt;
}

std::u16string PlacementWithoutPitchMessage()
{
    return u"点の位置 (始点から・終点から・中央振り分け) はピッチで分けるときだけ指定できます";
}

std::optional<std::u16string> CheckDivisionOptions(const DivisionOptions& options)
{
    if (options.mode == DivisionMode::EqualParts
        && (options.count < kMinCount || options.count > kMaxCount))
        return CountRangeMessage();
    if (options.mode == DivisionMode::Pitch && !IsLength(options.pitch))
        return NotPositiveMessage(LengthOption::Pitch);
    if (options.mode == DivisionMode::MaxSpacing && !IsLength(options.maxSpacing))
        return NotPositiveMessage(LengthOption::MaxSpacing);
    if (options.mode != DivisionMode::Pitch && options.from != PitchFrom::Start)
        return PlacementWithoutPitchMessage();
    if (options.tick != 0 && !IsLength(options.tick))
        return NotPositiveMessage(LengthOption::Tick);
    return std::nullopt;
}

std::optional<std::u16string> CheckTickLength(const DivisionOptions& options, double extent)
{
    if (options.tick > 0 && extent > 0 && options.tick > kMostTickPerExtent * extent)
        return u"目盛りの長さが図面の大きさに比べて長すぎます: " + MyFunc::DToStr(options.tick);
    return std::nullopt;
}

std::u16string RefusalMessage(const DivisionRefusal& refusal)
{
    if (refusal.reason == DivisionRefusal::Reason::BadScale) {
        const char16_t group = static_cast<char16_t>(refusal.group < 10 ? u'0' + refusal.group : u'A' + refusal.group - 10);
        return u"レイヤグループ " + std::u16string(1, group) + u" の縮尺 (" + MyFunc::DToStr(refusal.scale) +
               u") では実寸のピッチを図面の長さにできません。図面の縮尺を確かめてください";
    }
    const std::u16string what = refusal.chain                        ? u"つながった線"
                                : refusal.kind == EntityKind::Line   ? u"線"
                                : refusal.kind == EntityKind::Circle ? u"円"
                                                                     : u"円弧";
    return u"ピッチが小さすぎます: 1 つの" + what + u"に分割点が 10000 を超えます。"
           u"ピッチを大きくしてください";
}

} // namespace app

namespace app {

std::u16string SkippedMessage(int64_t skipped)
{
    const std::string digits = std::to_string(skipped);
    return u"座標が不正な図形 " + std::u16string(digits.begin(), digits.end()) + u" 個は分割しません";
}

} // namespace app
