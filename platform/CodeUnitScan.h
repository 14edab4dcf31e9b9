// Finding the first code unit of a kind in UTF-16 text: eight at a time with SSE2 (every
// x86-64), one at a time elsewhere. The file decoder looks for line breaks with it and the
// reader for the ends of tokens: the loops that see every code unit of a file.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

// The first place from `from` on whose code unit is at most `atMost` or equal to `a` or
// `b` (pass 0 for none: 0 is at most anything), or text.size().
inline size_t FindCodeUnit(std::u16string_view text, size_t from, char16_t atMost, char16_t a = 0, char16_t b = 0)
{
    size_t i = from;
#ifdef __SSE2__
    if (text.size() >= 8 && i < text.size()) {
        const __m128i limit = _mm_set1_epi16(static_cast<short>(atMost));
        const __m128i first = _mm_set1_epi16(static_cast<short>(a));
        const __m128i second = _mm_set1_epi16(static_cast<short>(b));
        const __m128i zero = _mm_setzero_si128();
        // Two bits of the mask per code unit, the first code unit's lowest.
        auto stops = [&](size_t at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
            const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, limit), zero); // v <= atMost
            const __m128i equal = _mm_or_si128(_mm_cmpeq_epi16(v, first), _mm_cmpeq_epi16(v, second));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(low, equal)));
        };
        for (; text.size() - i >= 8; i += 8)
            if (const unsigned mask = stops(i))
                return i + static_cast<size_t>(std::countr_zero(mask)) / 2;
        if (i == text.size())
            return i;
        // The last eight code units, less those already looked at.
        const size_t last = text.size() - 8;
        const unsigned mask = stops(last) & (~0u << (2 * (i - last)));
        return mask ? last + static_cast<size_t>(std::countr_zero(mask)) / 2 : text.size();
    }
#endif
    for (; i < text.size(); ++i)
        if (const char16_t c = text[i]; c <= atMost || c == a || c == b)
            return i;
    return i;
}

} // namespace platform
