#include "exchange/reader/Tokenizer.h"

namespace JwwGaibu::detail {

const std::u16string& Tokens::operator[](int32_t k) const
{
    static const std::u16string kNone;
    return k >= 0 && k < n() ? t[static_cast<size_t>(k)] : kNone;
}

namespace {

bool IsControl(char16_t c)
{
    return c < 0x20;
}

} // namespace

Tokens Tokenize(std::u16string_view line)
{
    Tokens tokens;
    Tokenize(line, tokens);
    return tokens;
}

void Tokenize(std::u16string_view line, Tokens& tokens)
{
    for (auto& token : tokens.t) {
        token.clear();
        tokens.spare.push_back(std::move(token));
    }
    tokens.t.clear();
    auto next = [&tokens] {
        if (tokens.spare.empty()) {
            tokens.t.emplace_back();
        } else {
            tokens.t.push_back(std::move(tokens.spare.back()));
            tokens.spare.pop_back();
        }
    };
    if (line.empty())
        return;
    next();
    bool splitting = true;
    // Past the last place of the token list everything is dropped, so a line of any
    // length stores at most kMaxTokens tokens.
    bool overflow = false;

    for (size_t i = 0; i < line.size() && !overflow; ++i) {
        const char16_t c = line[i];
        std::u16string& token = tokens.t.back();
        if (c == u'"' && splitting) {
            splitting = false;
        } else if (c == u'=' && splitting) {
            token.push_back(c);
            splitting = false;
        } else if ((c == u' ' || c == u'\t') && splitting) {
            if (token.empty())
                continue;
            if (tokens.n() == Tokens::kMaxTokens)
                overflow = true;
            else
                next();
        } else if (!IsControl(c)) {
            // Printable ASCII, half-width katakana and every full-width character: user
            // text must survive whole, whatever the splitting state. A surrogate pair
            // simply arrives as its two code units.
            token.push_back(c);
        }
    }
    if (tokens.n() == 1 && tokens.t[0].empty())
        tokens.t.clear();
}

} // namespace JwwGaibu::detail
