// The number texts of the exchange format: what the host writes is read by StrToI and
// StrToD, what we write comes from IToStr and DToStr. Locale-independent on purpose.
#include "MyFunc.h"
#include "Pow10.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace MyFunc {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexValue(char16_t c)
{
    if (IsDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Leading spaces (U+0020 only) and one optional sign; returns the index after them.
size_t SkipSpacesAndSign(const std::u16string& s, bool& negative)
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

} // namespace

int32_t StrToI(const std::u16string& s)
{
    bool negative = false;
    size_t i = SkipSpacesAndSign(s, negative);
    if (i >= s.size())
        return 0;

    // "$", "x", "X", "0x" or "0X": hexadecimal, up to 32 significant bits.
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
            if (digit < 0 || value > 0x0FFFFFFFu)
                return 0;
            value = value * 16 + uint32_t(digit);
        }
        // The bits are the signed value; "-" negates it in two's complement.
        return int32_t(negative ? 0u - value : value);
    }

    int64_t value = 0;
    for (size_t j = i; j < s.size(); ++j) {
        if (!IsDigit(s[j]))
            return 0;
        value = value * 10 + (s[j] - u'0');
        if (value > int64_t(1) << 31) // beyond -2^31 whatever the sign
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(value);
}

std::u16string IToStr(int32_t n)
{
    char buffer[12]; // "-2147483648"
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), n).ptr; // locale-free
    return std::u16string(std::begin(buffer), end);
}

double StrToD(const std::u16string& s)
{
    bool negative = false;
    size_t i = SkipSpacesAndSign(s, negative);
    if (i >= s.size())
        return 0;

    // All digits, before and after the point, as one number in extended precision.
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
        if (i >= s.size() || !IsDigit(s[i]))
            return 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 1'000'000'000) // far beyond any representable power; no overflow
                exponent = exponent * 10 + (s[i] - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != s.size())
        return 0;

    if (mantissa == 0)
        return negative ? -0.0 : 0.0;
    // One scaling by a power of ten: multiply for a positive power, divide for a negative.
    const int64_t power = exponent - fractionDigits;
    const long double scale = detail::Pow10(int32_t(std::min<int64_t>(std::llabs(power), 1'000'000'000)));
    long double value = power >= 0 ? mantissa * scale : mantissa / scale;
    if (negative)
        value = -value;
    const double result = static_cast<double>(value);
    // Beyond the range of double: no usable number, read like any unreadable text.
    if (!std::isfinite(mantissa) || !std::isfinite(result))
        return 0;
    return result;
}

std::u16string DToStr(double d)
{
    if (std::isnan(d))
        return u"NAN";
    if (std::isinf(d))
        return d > 0 ? u"INF" : u"-INF";
    if (d == 0)
        return u"0";

    // Scale the magnitude to an integer of 18 digits in extended precision. k is first
    // estimated from the binary exponent, then corrected on the unrounded product.
    const long double magnitude = std::fabs(static_cast<long double>(d));
    int exp2 = 0;
    std::frexp(d, &exp2);
    int32_t k = 17 - int32_t(std::floor((exp2 - 1) * 0.30102999566398119521L));
    auto scaled = [magnitude](int32_t k) {
        return k >= 0 ? magnitude * detail::Pow10(k) : magnitude / detail::Pow10(-k);
    };
    long double product = scaled(k);
    while (product >= 1e18L)
        product = scaled(--k);
    while (product < 1e17L)
        product = scaled(++k);
    // Round to nearest (ties to even) as the FPU does; 10^18 itself can come out of it.
    const uint64_t integer = static_cast<uint64_t>(std::nearbyint(product));

    char16_t buffer[20];
    char16_t* first = std::end(buffer);
    for (uint64_t v = integer; v; v /= 10)
        *--first = char16_t(u'0' + v % 10);
    const std::u16string_view all(first, size_t(std::end(buffer) - first));
    int32_t e = int32_t(all.size()) - k; // magnitude = 0.d1d2... x 10^e

    // 15 significant digits, rounded up when the 16th is 5 or more (halves away from zero).
    std::u16string digits(all.substr(0, 15));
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
    while (digits.size() > 1 && digits.back() == u'0')
        digits.pop_back();

    const std::u16string point = u"."; // the host reads no other decimal symbol
    const int32_t count = int32_t(digits.size());
    std::u16string text = d < 0 ? u"-" : u"";
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            text += digits.substr(0, size_t(std::min(e, count)));
            if (e > count)
                text.append(size_t(e - count), u'0');
            else if (e < count)
                text += point + digits.substr(size_t(e));
        } else {
            text += u"0" + point;
            text.append(size_t(-e), u'0');
            text += digits;
        }
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += point + digits.substr(1);
        text += u"E";
        text += IToStr(e - 1);
    }
    return text;
}

int32_t RGBCol(int32_t r, int32_t g, int32_t b)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition; the bits are the signed result.
    return int32_t(uint32_t(r) + uint32_t(g) * 256u + uint32_t(b) * 65536u);
}

} // namespace MyFunc
