// Powers of ten in extended precision. Literals and powl are not good enough: powl is
// not correctly rounded and differs between the C libraries of our two builds, and the
// number texts of the exchange format must come out the same in both.
#include "Pow10.h"

#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace MyFunc::detail {
namespace {

constexpr int32_t kMaxExp = 4932; // 10^4933 exceeds the range of long double

// 5^n rounded to 64 significant bits; returns the significand and the power of two
// that scales it back: 5^n ~= significand * 2^shift.
long double RoundedPow5(int32_t n)
{
    // Exact 5^n as little-endian 32-bit words, built by multiplying by 5^13 < 2^32.
    std::vector<uint32_t> words{1};
    auto multiply = [&words](uint32_t factor) {
        uint64_t carry = 0;
        for (auto& w : words) {
            uint64_t v = uint64_t(w) * factor + carry;
            w = uint32_t(v);
            carry = v >> 32;
        }
        if (carry)
            words.push_back(uint32_t(carry));
    };
    for (int32_t left = n; left > 0; left -= 13) {
        uint32_t factor = 1;
        for (int32_t i = 0; i < (left < 13 ? left : 13); ++i)
            factor *= 5;
        multiply(factor);
    }

    // Top 64 bits, the next bit, and whether anything below it is set.
    const int topBits = std::bit_width(words.back());
    const int64_t bits = int64_t(words.size() - 1) * 32 + topBits;
    auto bit = [&words](int64_t i) { return (words[size_t(i / 32)] >> (i % 32)) & 1u; };
    if (bits <= 64) {
        uint64_t v = 0;
        for (size_t i = words.size(); i-- > 0;)
            v = (v << 32) | words[i];
        return static_cast<long double>(v); // exact
    }
    const int64_t low = bits - 64; // index of the lowest bit kept
    uint64_t top = 0;
    for (int64_t i = bits - 1; i >= low; --i)
        top = (top << 1) | bit(i);
    const bool half = bit(low - 1);
    bool sticky = false;
    for (int64_t i = 0; i < low - 1 && !sticky; ++i)
        sticky = bit(i);
    bool carry = false;
    if (half && (sticky || (top & 1u))) {
        ++top;
        carry = top == 0; // 2^64: the significand becomes 1000...0 one bit higher
    }
    const long double significand = carry ? 18446744073709551616.0L : static_cast<long double>(top);
    return std::ldexp(significand, int(low));
}

// Every power that a double can need when it is scaled to 18 digits, computed once.
constexpr int32_t kCached = 400;

const std::array<long double, kCached>& Cache()
{
    static const std::array<long double, kCached> table = [] {
        std::array<long double, kCached> t{};
        for (int32_t n = 0; n < kCached; ++n)
            t[size_t(n)] = std::ldexp(RoundedPow5(n), int(n));
        return t;
    }();
    return table;
}

} // namespace

long double Pow10(int32_t n)
{
    if (n < kCached)
        return Cache()[size_t(n)];
    if (n > kMaxExp)
        return HUGE_VALL;
    return std::ldexp(RoundedPow5(n), int(n));
}

} // namespace MyFunc::detail
