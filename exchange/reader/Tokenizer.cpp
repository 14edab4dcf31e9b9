#include "exchange/reader/Tokenizer.h"

#include <bit>
#include <cstring>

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

// Four code units read at once, the first in the low lane of 16 bits; `lanes` repeats a
// code unit in every lane. The tests below say whether any lane holds a code unit below
// the given one, or equal to it: exactly, since a borrow between lanes only ever comes
// from a lane that holds one.
constexpr uint64_t kLanes = 0x0001000100010001u, kHighs = 0x8000800080008000u;

uint64_t AnyBelow(uint64_t v, char16_t c) { return (v - kLanes * c) & ~v & kHighs; }
uint64_t AnyEqual(uint64_t v, char16_t c) { return AnyBelow(v ^ (kLanes * c), 1); }

// The end of the run of code units from i on that `keep` accepts; `anyStop` says whether
// any of four code units read at once is one that `keep` refuses, so that a run of
// numbers or text is looked at four code units at a time.
template <typename Keep, typename AnyStop>
size_t RunEnd(std::u16string_view line, size_t i, Keep keep, AnyStop anyStop)
{
    if constexpr (std::endian::native == std::endian::little) {
        for (; line.size() - i >= 4; i += 4) {
            uint64_t v = 0;
            std::memcpy(&v, line.data() + i, sizeof v);
            if (anyStop(v))
                break;
        }
    }
    while (i < line.size() && keep(line[i]))
        ++i;
    return i;
}

size_t PlainRunEnd(std::u16string_view line, size_t i)
{
    return RunEnd(line, i, IsPlain,
                  [](uint64_t v) { return (AnyBelow(v, u' ' + 1) | AnyEqual(v, u'"') | AnyEqual(v, u'=')) != 0; });
}

size_t UncontrolledRunEnd(std::u16string_view line, size_t i)
{
    return RunEnd(line, i, [](char16_t c) { return !IsControl(c); },
                  [](uint64_t v) { return AnyBelow(v, 0x20) != 0; });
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
        const size_t end = PlainRunEnd(line, i);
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
        const size_t end = UncontrolledRunEnd(line, i);
        t[used - 1].append(line.substr(i, end - i));
        i = end + 1;
    }
    if (used == 1 && t[0].empty())
        used = 0;
    finish();
}

} // namespace JwwGaibu::detail
