// The number conversions as they were first written: plain and slow, with one string per
// step. The fast conversions of MyFunc must give exactly their results, for every value;
// the differential tests compare the two over millions of values.
#pragma once

#include "util/Pow10.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace reference {

// Only the ASCII digits; full-width digits and other scripts' digits are not digits here.
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Gives 0–15 for either letter case, or -1 for any other unit.
inline int HexValue(char16_t c)
{
    if (IsDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Skips U+0020 only (not tabs) and at most one sign, and always sets negative. Example: "  -5"
// returns 3 with negative true.
inline size_t SkipSpacesAndSign(const std::u16string& s, bool& negative)
{
    size_t i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    return i;
}

inline int32_t StrToI(const std::u16string& s)
{
    bool negative = false;
    size_t i = SkipSpacesAndSign(s, negative);
    // Empty text, or only spaces and a sign, reads as 0.
    if (i >= s.size())
        return 0;
    // Holds the index of the first hexadecimal digit. A prefix always takes at least one unit, so
    // this index is never 0, and 0 can mean decimal.
    size_t hex = 0;
    if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')
        hex = i + 1;
    else if (s[i] == u'0' && i + 1 < s.size() && (s[i + 1] == u'x' || s[i + 1] == u'X'))
        hex = i + 2;
    if (hex) {
        if (hex >= s.size())
            return 0;
        uint32_t value = 0;
        for (size_t j = hex; j < s.size(); ++j) {
            const int digit = HexValue(s[j]);
            // The check comes before the shift: above 0x0FFFFFFF, multiplying by 16 would drop
            // bits, so at most eight significant digits pass. Leading zeros keep value at 0, so
            // any number of them is accepted. Example: "$FFFFFFFF" gives 0xFFFFFFFF, which is -1.
            if (digit < 0 || value > 0x0FFFFFFFu)
                return 0;
            value = value * 16 + uint32_t(digit);
        }
        // Negation wraps in unsigned arithmetic, so "-$1" gives 0xFFFFFFFF, which is -1.
        return int32_t(negative ? 0u - value : value);
    }
    int64_t value = 0;
    for (size_t j = i; j < s.size(); ++j) {
        if (!IsDigit(s[j]))
            return 0;
        value = value * 10 + (s[j] - u'0');
        // Checking on every digit keeps int64 from overflowing and still lets 2147483648 through
        // for the minus sign; leading zeros are free.
        if (value > int64_t(1) << 31)
            return 0;
    }
    if (negative)
        value = -value;
    // Positive 2147483648 is rejected here, while -2147483648 passes.
    if (value > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(value);
}

inline double StrToD(const std::u16string& s)
{
    bool negative = false;
    size_t i = SkipSpacesAndSign(s, negative);
    if (i >= s.size())
        return 0;
    // The digits before and after the point form one mantissa; fractionDigits counts those after
    // it. Example: "-.5" gives mantissa 5 and fractionDigits 1.
    long double mantissa = 0;
    int64_t fractionDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        mantissa = mantissa * 10 + (s[i] - u'0');
    if (i < s.size() && s[i] == u'.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fractionDigits)
            mantissa = mantissa * 10 + (s[i] - u'0');
    }
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            negativeExponent = s[i++] == u'-';
        // An exponent mark without a digit after it, as in "1e" or "2.5E+", makes the whole text
        // 0.
        if (i >= s.size() || !IsDigit(s[i]))
            return 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s[i] - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over, as in "4.5x" or "6 7", makes the text 0.
    if (i != s.size())
        return 0;
    // A zero mantissa keeps the sign whatever the exponent, so "-0e5" gives -0.0.
    if (mantissa == 0)
        return negative ? -0.0 : 0.0;
    // Example: "1.25E2" gives mantissa 125, fractionDigits 2 and exponent 2, so power is 0 and the
    // result is 125.
    const int64_t power = exponent - fractionDigits;
    const long double scale = MyFunc::detail::Pow10(int32_t(std::min<int64_t>(std::llabs(power), 1'000'000'000)));
    long double value = power >= 0 ? mantissa * scale : mantissa / scale;
    if (negative)
        value = -value;
    const double result = static_cast<double>(value);
    // Too many digits can overflow the mantissa, and a large power can overflow the result; either
    // way the text reads as 0.
    if (!std::isfinite(mantissa) || !std::isfinite(result))
        return 0;
    return result;
}

inline std::u16string IToStr(int32_t n)
{
    const std::string s = std::to_string(n);
    // The ASCII characters of to_string widen one unit each.
    return std::u16string(s.begin(), s.end());
}

inline std::u16string DToStr(double d)
{
    // NaN of either sign gives "NAN".
    if (std::isnan(d))
        return u"NAN";
    if (std::isinf(d))
        return d > 0 ? u"INF" : u"-INF";
    // Zero of either sign gives "0".
    if (d == 0)
        return u"0";
    const long double magnitude = std::fabs(static_cast<long double>(d));
    int exp2 = 0;
    std::frexp(d, &exp2);
    // frexp gives d = f x 2^exp2 with f in [0.5, 1), so the leading bit has exponent exp2 - 1.
    // Multiplying by log10 2 estimates the decimal exponent, and k aims the scaled product at
    // 10^17.
    int32_t k = 17 - int32_t(std::floor((exp2 - 1) * 0.30102999566398119521L));
    auto scaled = [magnitude](int32_t k) {
        return k >= 0 ? magnitude * MyFunc::detail::Pow10(k) : magnitude / MyFunc::detail::Pow10(-k);
    };
    long double product = scaled(k);
    // These loops fix the estimate so that the product lies in [1e17, 1e18): 18 integer digits.
    while (product >= 1e18L)
        product = scaled(--k);
    while (product < 1e17L)
        product = scaled(++k);
    // Rounding can reach 10^18, which has 19 digits; e below uses the length actually written, so
    // both cases work.
    const uint64_t integer = static_cast<uint64_t>(std::nearbyint(product));

    char16_t buffer[20];
    char16_t* first = std::end(buffer);
    for (uint64_t v = integer; v; v /= 10)
        *--first = char16_t(u'0' + v % 10);
    const std::u16string_view all(first, size_t(std::end(buffer) - first));
    // magnitude = 0.d1d2... x 10^e. Example: 1234.5 scales with k = 14 to 123450000000000000,
    // which has 18 digits, so e = 4.
    int32_t e = int32_t(all.size()) - k;

    std::u16string digits(all.substr(0, 15));
    // all[15] is the 16th digit. A carry through nines turns all 15 digits into "1" and raises e:
    // 0.9999999999999996 gives "1".
    if (all[15] >= u'5') {
        size_t pos = digits.size();
        while (pos > 0 && digits[pos - 1] == u'9')
            digits[--pos] = u'0';
        if (pos == 0) {
            digits = u"1";
            ++e;
        } else {
            ++digits[pos - 1];
        }
    }
    // Trailing zeros go, but at least one digit stays.
    while (digits.size() > 1 && digits.back() == u'0')
        digits.pop_back();

    const std::u16string point = u".";
    const int32_t count = int32_t(digits.size());
    std::u16string text = d < 0 ? u"-" : u"";
    // Plain notation covers e from -3 to 15. Example: 1e-5 has e = -4, so it takes the exponent
    // form "1E-5".
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            // The first e digits form the whole part, padded with zeros when e exceeds the digit
            // count: 1e14 has digits "1" and e = 15, giving 1 and 14 zeros.
            text += digits.substr(0, size_t(std::min(e, count)));
            if (e > count)
                text.append(size_t(e - count), u'0');
            else if (e < count)
                text += point + digits.substr(size_t(e));
        } else {
            // Example: 0.00125 has digits "125" and e = -2, giving "0.00125".
            text += u"0" + point;
            text.append(size_t(-e), u'0');
            text += digits;
        }
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += point + digits.substr(1);
        text += u"E";
        // The exponent has no plus sign and no padding: 1.5e20 has digits "15" and e = 21, giving
        // "1.5E20".
        text += IToStr(e - 1);
    }
    return text;
}

} // namespace reference
