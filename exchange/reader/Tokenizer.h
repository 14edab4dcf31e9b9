// Splits one line of the exchange file into its keyword and values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace JwwGaibu::detail {

// The tokens of one line: t[0] is the keyword (or the first number of a bare line).
// A line holds at most kMaxTokens tokens; further tokens are dropped.
struct Tokens {
    static constexpr int32_t kMaxTokens = 400;

    std::vector<std::u16string> t; // t.size() is the token count n
    std::vector<std::u16string> spare; // strings of an earlier line, kept for their room

    int32_t n() const { return static_cast<int32_t>(t.size()); }
    // Token k, or the empty string for a token the line does not have.
    const std::u16string& operator[](int32_t k) const
    {
        return k >= 0 && k < n() ? t[static_cast<size_t>(k)] : kNone;
    }

private:
    static inline const std::u16string kNone; // constant-initialised: no guard per call
};

// Blanks (space, tab) separate tokens until the first double quote (dropped) or equals
// sign (kept) of the line; from there the rest of the line belongs to the current token.
// Control characters are dropped; every other character, surrogate pairs and half-width
// katakana included, is kept. Runs of blanks make no empty tokens, but blanks at the end
// of the line leave one empty last token. An empty result (n == 0) means "ignore the line".
Tokens Tokenize(std::u16string_view line);
// The same into `tokens`, whose strings (those of the line before) are reused: a reader
// going through a whole file allocates almost nothing per line.
void Tokenize(std::u16string_view line, Tokens& tokens);

} // namespace JwwGaibu::detail
