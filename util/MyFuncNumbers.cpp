// The number texts of the exchange format: what the host writes is read by StrToI and
// StrToD, what we write comes from IToStr and DToStr. Locale-independent on purpose: the
// host reads "." whatever the user's region.
#include "MyFunc.h"
#include "NumberText.h"
#include "Pow10.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace MyFunc {
namespace detail {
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
inline size_t SkipSpacesAndSign(std::u16string_view s, bool& negative)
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

// The powers of ten that long double holds exactly (5^27 < 2^64), as Pow10 gives them.
constexpr int32_t kExactPowers = 28;
constexpr long double kPow10[kExactPowers] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                              1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                              1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                              1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// magnitude x 10^k in extended precision, with one rounding.
long double Scaled(long double magnitude, int32_t k)
{
    return k >= 0 ? magnitude * Pow10(k) : magnitude / Pow10(-k);
}

// Four UTF-16 code units read at once (little-endian lanes of 16 bits, the first in the
// low lane): whether all four are the digits 0-9, and their value as a decimal number.
bool FourDigits(uint64_t v)
{
    constexpr uint64_t kHigh = 0xFFF0FFF0FFF0FFF0u, kZeros = 0x0030003000300030u;
    return (v & kHigh) == kZeros && ((v + 0x0006000600060006u) & kHigh) == kZeros;
}

uint32_t FourDigitsValue(uint64_t v)
{
    v -= 0x0030003000300030u;
    v = (v * 10 + (v >> 16)) & 0x0000FFFF0000FFFFu; // 10 d0 + d1 and 10 d2 + d3
    return uint32_t((v * (1 + (uint64_t(100) << 32))) >> 32);
}

// Appends the decimal digits from p on to value (wrapping past 2^64: the caller counts
// the digits), four at a time where it can; returns where the digits end.
[[gnu::always_inline]] inline const char16_t* ReadDigits(const char16_t* p, const char16_t* end, uint64_t& value)
{
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 4) {
            uint64_t v = 0;
            std::memcpy(&v, p, sizeof v);
            if (!FourDigits(v))
                break;
            value = value * 10000 + FourDigitsValue(v);
            p += 4;
        }
    }
    for (unsigned digit = 0; p < end && (digit = unsigned(*p) - u'0') <= 9; ++p)
        value = value * 10 + digit;
    return p;
}

// The exponent after "e" or "E" at s[i] (i is left after it); false when no digit follows.
bool ReadExponent(std::u16string_view s, size_t& i, int64_t& exponent)
{
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negativeExponent = s[i++] == u'-';
    if (i >= s.size() || !IsDigit(s[i]))
        return false;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        if (exponent < 1'000'000'000) // far beyond any representable power; no overflow
            exponent = exponent * 10 + (s[i] - u'0');
    if (negativeExponent)
        exponent = -exponent;
    return true;
}

// mantissa x 10^power in extended precision with one rounding, then to double; 0 beyond
// the range of double (no usable number, read like any unreadable text).
double Scale(long double mantissa, int64_t power, bool negative)
{
    // One scaling by a power of ten: multiply for a positive power, divide for a negative.
    const int64_t magnitude = std::min<int64_t>(std::llabs(power), 1'000'000'000);
    const long double scale = magnitude < kExactPowers ? kPow10[magnitude] : Pow10(int32_t(magnitude));
    long double value = power >= 0 ? mantissa * scale : mantissa / scale;
    if (negative)
        value = -value;
    const double result = static_cast<double>(value);
    if (!std::isfinite(mantissa) || !std::isfinite(result))
        return 0;
    return result;
}

// The two-digit pairs "00".."99", for writing digits two at a time.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// Writes the `count` decimal digits of v (leading zeros included, at most 9) ending at end.
void WriteDigits32(uint32_t v, char16_t* end, int32_t count)
{
    for (; count >= 2; count -= 2) {
        const auto pair = size_t(v % 100) * 2;
        v /= 100;
        *--end = char16_t(kPairs[pair + 1]);
        *--end = char16_t(kPairs[pair]);
    }
    if (count)
        *--end = char16_t(u'0' + v % 10);
}

// Writes the `count` decimal digits of v (leading zeros included) ending at end: eight at
// a time in 32 bits, whose divisions by constants are cheaper than the 64-bit ones.
void WriteDigits(uint64_t v, char16_t* end, int32_t count)
{
    for (; count > 8; count -= 8, end -= 8) {
        WriteDigits32(uint32_t(v % 100'000'000), end, 8);
        v /= 100'000'000;
    }
    WriteDigits32(uint32_t(v), end, count);
}

char16_t* Copy(const char16_t* text, char16_t* out)
{
    while (*text)
        *out++ = *text++;
    return out;
}

// The digits after a hexadecimal prefix; "-" negates the value in two's complement.
int32_t ParseHex(std::u16string_view digits, bool negative)
{
    if (digits.empty())
        return 0;
    uint32_t value = 0;
    for (const char16_t c : digits) {
        const int digit = HexValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            return 0;
        value = value * 16 + uint32_t(digit);
    }
    return int32_t(negative ? 0u - value : value);
}

} // namespace

int32_t ParseInt(std::u16string_view s)
{
    // The usual text first, in one pass: an optional minus and one to ten digits (four
    // at a time) within the range. Anything else (blanks, a plus, hexadecimal, more
    // digits, a stray character, a value out of range) is read by the whole rule below.
    {
        const char16_t* p = s.data();
        const char16_t* const end = p + s.size();
        const bool minus = p != end && *p == u'-';
        p += minus;
        if (end - p >= 1 && end - p <= 10) {
            uint64_t value = 0;
            if (ReadDigits(p, end, value) == end && value <= uint64_t(std::numeric_limits<int32_t>::max()) + minus)
                return int32_t(minus ? 0u - uint32_t(value) : uint32_t(value));
        }
    }

    bool negative = false;
    const size_t i = SkipSpacesAndSign(s, negative);
    if (i >= s.size())
        return 0;

    // "$", "x", "X", "0x" or "0X": hexadecimal, up to 32 significant bits.
    if (const char16_t c = s[i]; c == u'$' || c == u'x' || c == u'X')
        return ParseHex(s.substr(i + 1), negative);
    if (s[i] == u'0' && i + 1 < s.size() && (s[i + 1] == u'x' || s[i + 1] == u'X'))
        return ParseHex(s.substr(i + 2), negative);

    // Only digits may follow; a value beyond 2^31 (whatever the sign) reads as 0.
    const char16_t* begin = s.data() + i;
    const char16_t* const end = s.data() + s.size();
    uint64_t value = 0;
    if (ReadDigits(begin, end, value) != end)
        return 0;
    if (end - begin > 10) { // more digits than 2^31 has: only leading zeros can save it
        while (begin < end && *begin == u'0')
            ++begin;
        if (end - begin > 10)
            return 0;
    }
    if (value > uint64_t(1) << 31)
        return 0;
    const int64_t signedValue = negative ? -int64_t(value) : int64_t(value);
    if (signedValue > std::numeric_limits<int32_t>::max())
        return 0;
    return int32_t(signedValue);
}

double ParseDouble(std::u16string_view s)
{
    bool negative = false;
    size_t i = SkipSpacesAndSign(s, negative);
    if (i >= s.size())
        return 0;

    // All digits, before and after the point, as one number in extended precision:
    // mantissa x 10 + digit. Below 2^64 every step is exact, so the first 19 digits are
    // gathered in an integer; further digits go on in extended precision, each step
    // rounded. Texts of at most 19 digits (all that DToStr writes) are read in one pass.
    {
        const char16_t* const begin = s.data() + i;
        const char16_t* const end = s.data() + s.size();
        uint64_t integer = 0;
        const char16_t* p = ReadDigits(begin, end, integer);
        int64_t digits = p - begin;
        int64_t fractionDigits = 0;
        if (p < end && *p == u'.') {
            const char16_t* const fraction = p + 1;
            p = ReadDigits(fraction, end, integer);
            fractionDigits = p - fraction;
            digits += fractionDigits;
        }
        if (digits <= 19) {
            i = size_t(p - s.data());
            int64_t exponent = 0;
            if (i < s.size() && (s[i] == u'e' || s[i] == u'E') && !ReadExponent(s, i, exponent))
                return 0;
            if (i != s.size())
                return 0;
            if (integer == 0)
                return negative ? -0.0 : 0.0;
            const int64_t power = exponent - fractionDigits;
            if (power <= -kExactPowers || power >= kExactPowers)
                return Scale(static_cast<long double>(integer), power, negative);
            // The same steps as Scale's, inline: the result is always a finite double
            // here, and rounding is symmetric, so the sign can come last.
            const auto mantissa = static_cast<long double>(integer);
            const auto value =
                static_cast<double>(power >= 0 ? mantissa * kPow10[power] : mantissa / kPow10[-power]);
            return negative ? -value : value;
        }
    }

    uint64_t integer = 0;
    int32_t taken = 0; // digits in `integer`
    long double mantissa = 0;
    bool exact = true;
    int64_t fractionDigits = 0;
    bool fraction = false;
    for (; i < s.size(); ++i) {
        const unsigned digit = unsigned(s[i]) - u'0';
        if (digit > 9) {
            if (s[i] != u'.' || fraction)
                break;
            fraction = true;
            continue;
        }
        if (taken < 19) {
            integer = integer * 10 + digit;
            ++taken;
        } else {
            if (exact) {
                mantissa = static_cast<long double>(integer);
                exact = false;
            }
            mantissa = mantissa * 10 + digit;
        }
        fractionDigits += fraction;
    }
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E') && !ReadExponent(s, i, exponent))
        return 0;
    if (i != s.size())
        return 0;

    if (exact)
        mantissa = static_cast<long double>(integer);
    if (mantissa == 0)
        return negative ? -0.0 : 0.0;
    return Scale(mantissa, exponent - fractionDigits, negative);
}

char16_t* FormatDouble(double d, char16_t* out)
{
    const auto bits = std::bit_cast<uint64_t>(d);
    const bool negative = bits >> 63;
    const auto biased = int32_t((bits >> 52) & 0x7FF);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0x7FF)
        return Copy(fraction ? u"NAN" : negative ? u"-INF" : u"INF", out);
    if (biased == 0 && fraction == 0) {
        *out++ = u'0'; // also -0
        return out;
    }

    // Scale the magnitude to an integer of 18 digits in extended precision. k is first
    // estimated from the binary exponent (floor(e2 log10 2), e2 the exponent of the
    // leading bit, also for subnormals), then corrected on the unrounded product.
    const int32_t e2 = biased ? biased - 1023 : int32_t(std::bit_width(fraction)) - 1075;
    int32_t k = 17 - int32_t((int64_t(e2) * 1292913986) >> 32); // log10 2 x 2^32
    const long double magnitude = std::fabs(static_cast<long double>(d));
    long double product = Scaled(magnitude, k);
    while (product >= 1e18L)
        product = Scaled(magnitude, --k);
    while (product < 1e17L)
        product = Scaled(magnitude, ++k);
    // Round to nearest (ties to even) as the FPU does; 10^18 itself can come out of it.
    // llrint rounds and converts in one step, without the two switches of the FPU's
    // rounding mode that a cast to an integer costs; below 10^18 it fits.
    const auto integer = static_cast<uint64_t>(std::llrint(product));
    const bool nineteen = integer >= 1'000'000'000'000'000'000u;
    int32_t e = (nineteen ? 19 : 18) - k; // magnitude = 0.d1d2... x 10^e

    // 15 significant digits, rounded up when the 16th is 5 or more (halves away from zero).
    const uint64_t divisor = nineteen ? 10000 : 1000;
    uint64_t digits = integer / divisor;
    if (integer % divisor >= divisor / 2 && ++digits == 1'000'000'000'000'000u) {
        digits = 100'000'000'000'000u;
        ++e;
    }
    int32_t count = 15;
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    char16_t text[15];
    WriteDigits(digits, text + count, count);

    if (negative)
        *out++ = u'-';
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            const int32_t whole = std::min(e, count);
            out = std::copy(text, text + whole, out);
            if (e > count) {
                out = std::fill_n(out, e - count, u'0');
            } else if (e < count) {
                *out++ = u'.';
                out = std::copy(text + e, text + count, out);
            }
        } else {
            *out++ = u'0';
            *out++ = u'.';
            out = std::fill_n(out, -e, u'0');
            out = std::copy(text, text + count, out);
        }
    } else {
        *out++ = text[0];
        if (count > 1) {
            *out++ = u'.';
            out = std::copy(text + 1, text + count, out);
        }
        *out++ = u'E';
        int32_t x = e - 1;
        if (x < 0) {
            *out++ = u'-';
            x = -x;
        }
        const int32_t width = x >= 100 ? 3 : x >= 10 ? 2 : 1;
        WriteDigits(uint64_t(x), out + width, width);
        out += width;
    }
    return out;
}

} // namespace detail

int32_t StrToI(const std::u16string& s) { return detail::ParseInt(s); }

std::u16string IToStr(int32_t n)
{
    char buffer[12]; // "-2147483648"
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), n).ptr; // locale-free
    return std::u16string(std::begin(buffer), end);
}

double StrToD(const std::u16string& s) { return detail::ParseDouble(s); }

std::u16string DToStr(double d)
{
    char16_t buffer[detail::kDoubleTextMax];
    return std::u16string(buffer, detail::FormatDouble(d, buffer));
}

int32_t RGBCol(int32_t r, int32_t g, int32_t b)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition; the bits are the signed result.
    return int32_t(uint32_t(r) + uint32_t(g) * 256u + uint32_t(b) * 65536u);
}

} // namespace MyFunc
