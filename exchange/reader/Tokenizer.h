// Splits one line of the exchange file into its keyword and values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace JwwGaibu::detail {

// The tokens of one line: t[0] is the keyword (or the first number of a bare line).
// A line holds at most kMaxTokens tokens; further tokens are dropped. A token is a view of
// the line where it is a piece of it, which is the rule: only a token that loses a
// character inside it (a quote, a control character) is put together in `joined`. So the
// tokens are valid while the line is, and move with the Tokens but are not copied.
struct Tokens {
    static constexpr int32_t kMaxTokens = 400;

    std::vector<std::u16string_view> t; // t.size() is the token count n
    std::vector<char16_t> joined; // the tokens put together; room for the whole line

    Tokens() = default;
    Tokens(Tokens&&) = default;
    Tokens& operator=(Tokens&&) = default;
    Tokens(const Tokens&) = delete;
    Tokens& operator=(const Tokens&) = delete;

    int32_t n() const { return static_cast<int32_t>(t.size()); }
    // Token k, or the empty string for a token the line does not have.
    std::u16string_view operator[](int32_t k) const
    {
        return k >= 0 && k < n() ? t[static_cast<size_t>(k)] : std::u16string_view();
    }
};

// Blanks (space, tab) separate tokens until the first double quote (dropped) or equals
// sign (kept) of the line; from there the rest of the line belongs to the current token.
// Control characters are dropped; every other character, surrogate pairs and half-width
// katakana included, is kept. Runs of blanks make no empty tokens, but blanks at the end
// of the line leave one empty last token. An empty result (n == 0) means "ignore the line".
// The tokens view `line`, which must outlive them.
Tokens Tokenize(std::u16string_view line);
// The same into `tokens`, whose room (that of the lines before) is reused: a reader going
// through a whole file allocates nothing per line.
void Tokenize(std::u16string_view line, Tokens& tokens);

} // namespace JwwGaibu::detail
