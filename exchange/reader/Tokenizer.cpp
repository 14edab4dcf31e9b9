#include "exchange/reader/Tokenizer.h"

namespace JwwGaibu::detail {

namespace {

bool IsControl(char16_t c)
{
    return c < 0x20;
}

// Kept as it is while splitting: not a blank, quote, equals sign or control character.
bool IsPlain(char16_t c)
{
    return !IsControl(c) && c != u' ' && c != u'"' && c != u'=';
}

// The end of the run of code units from i on that `keep` accepts.
template <typename Keep>
size_t RunEnd(std::u16string_view line, size_t i, Keep keep)
{
    while (i < line.size() && keep(line[i]))
        ++i;
    return i;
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
    // The strings of the line before are reused where they are; only those beyond this
    // line's count go to the spares (at the end), and only those beyond the line before's
    // come from there.
    std::vector<std::u16string>& t = tokens.t;
    size_t used = 0;
    auto next = [&] {
        if (used < t.size()) {
            t[used].clear();
        } else if (tokens.spare.empty()) {
            t.emplace_back();
        } else {
            t.push_back(std::move(tokens.spare.back()));
            tokens.spare.pop_back();
        }
        ++used;
    };
    auto finish = [&] {
        while (t.size() > used) {
            t.back().clear();
            tokens.spare.push_back(std::move(t.back()));
            t.pop_back();
        }
    };
    if (line.empty()) {
        finish();
        return;
    }
    next();
    // Runs of kept code units go into the token at once; the code units between them
    // decide what happens next.
    size_t i = 0;
    bool splitting = true;
    while (splitting) {
        const size_t end = RunEnd(line, i, IsPlain);
        t[used - 1].append(line.substr(i, end - i));
        if (end == line.size())
            break;
        const char16_t c = line[end];
        i = end + 1;
        if (c == u'"') {
            splitting = false; // dropped
        } else if (c == u'=') {
            t[used - 1].push_back(c);
            splitting = false;
        } else if (c == u' ' || c == u'\t') {
            if (t[used - 1].empty())
                continue;
            // Past the last place of the token list everything is dropped, so a line of
            // any length stores at most kMaxTokens tokens.
            if (used == Tokens::kMaxTokens)
                break;
            next();
        } // other control characters are dropped
    }
    // The rest of the line belongs to the current token: printable ASCII, half-width
    // katakana and every full-width character (user text must survive whole), a
    // surrogate pair as its two code units; only control characters are dropped.
    while (!splitting && i < line.size()) {
        const size_t end = RunEnd(line, i, [](char16_t c) { return !IsControl(c); });
        t[used - 1].append(line.substr(i, end - i));
        i = end + 1;
    }
    if (used == 1 && t[0].empty())
        used = 0;
    finish();
}

} // namespace JwwGaibu::detail
