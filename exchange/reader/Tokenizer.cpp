#include "exchange/reader/Tokenizer.h"

#include "platform/CodeUnitScan.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace JwwGaibu::detail {

Tokens Tokenize(std::u16string_view line)
{
    Tokens tokens;
    Tokenize(line, tokens);
    return tokens;
}

namespace {

// The token being read: a piece of the line until a character inside it is dropped, then
// a copy in `joined` that goes on there.
class TokenBuilder {
public:
    TokenBuilder(std::u16string_view line, Tokens& tokens) : line_(line), tokens_(tokens) {}

    bool empty() const { return length_ == 0 && !joined_; }

    // The line's code units [from, to) come next in the token.
    void Add(size_t from, size_t to)
    {
        if (from == to)
            return;
        std::vector<char16_t>& joined = tokens_.joined;
        if (joined_) {
            joined.insert(joined.end(), line_.begin() + from, line_.begin() + to);
        } else if (length_ == 0) {
            begin_ = from;
            length_ = to - from;
        } else if (begin_ + length_ == from) {
            length_ += to - from;
        } else {
            // Room for every token of the line at once: the views of the tokens before
            // point into it and must not move. No code unit is copied twice.
            if (joined.capacity() < line_.size())
                joined.reserve(line_.size());
            joinedFrom_ = joined.size();
            joined.insert(joined.end(), line_.begin() + begin_, line_.begin() + begin_ + length_);
            joined.insert(joined.end(), line_.begin() + from, line_.begin() + to);
            joined_ = true;
        }
    }

    // The token is complete; the next one begins empty.
    void Finish()
    {
        const std::vector<char16_t>& joined = tokens_.joined;
        tokens_.t.push_back(joined_ ? std::u16string_view(joined.data() + joinedFrom_, joined.size() - joinedFrom_)
                                    : line_.substr(begin_, length_));
        length_ = 0;
        joined_ = false;
    }

private:
    std::u16string_view line_;
    Tokens& tokens_;
    size_t begin_ = 0;
    size_t length_ = 0;
    bool joined_ = false;
    size_t joinedFrom_ = 0;
};

// Of eight code units (or fewer at the end of a short line), bit k for the k-th: the
// spaces, and the other code units that the splitting rules treat in a way of their own
// (tab, control characters, quote, equals sign).
struct Marks {
    unsigned spaces;
    unsigned others;
};

Marks MarksOf(std::u16string_view line, size_t at)
{
    const size_t n = std::min<size_t>(8, line.size() - at);
#ifdef __SSE2__
    if (line.size() >= 8) {
        // A short last piece is read as the last eight code units, the first of them
        // (those looked at already) shifted out.
        const size_t from = n == 8 ? at : line.size() - 8;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + from));
        const __m128i space = _mm_cmpeq_epi16(v, _mm_set1_epi16(u' '));
        const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(u' ')), _mm_setzero_si128());
        const __m128i marked = _mm_or_si128(low, _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(u'"')),
                                                              _mm_cmpeq_epi16(v, _mm_set1_epi16(u'='))));
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(space, marked)));
        const unsigned shift = static_cast<unsigned>(8 - n);
        return {(bits & 0xFFu) >> shift, ((bits >> 8) & ~bits) >> shift};
    }
#endif
    Marks m{0, 0};
    for (size_t k = 0; k < n; ++k) {
        const char16_t c = line[at + k];
        if (c == u' ')
            m.spaces |= 1u << k;
        else if (c < u' ' || c == u'"' || c == u'=')
            m.others |= 1u << k;
    }
    return m;
}

// The usual line of numbers and keywords, in which only spaces separate tokens: every
// token a view of the line, found eight code units at a time. False, with nothing
// decided, for a line with anything else that the rules treat on its own.
bool TokenizeSpaced(std::u16string_view line, Tokens& tokens)
{
    std::vector<std::u16string_view>& t = tokens.t;
    bool inToken = false;
    size_t start = 0;
    for (size_t at = 0; at < line.size(); at += 8) {
        const Marks m = MarksOf(line, at);
        if (m.others) {
            t.clear();
            return false;
        }
        const size_t n = std::min<size_t>(8, line.size() - at);
        const unsigned all = (1u << n) - 1;
        const unsigned kept = ~m.spaces & all;
        // Where a token begins or ends: a code unit kept or not unlike the one before.
        for (unsigned change = (kept ^ (kept << 1 | unsigned(inToken))) & all; change; change &= change - 1) {
            const size_t k = at + static_cast<size_t>(std::countr_zero(change));
            if (!inToken) {
                start = k;
                inToken = true;
                continue;
            }
            t.push_back(line.substr(start, k - start));
            inToken = false;
            // The token list is full: everything after it is dropped.
            if (t.size() == Tokens::kMaxTokens)
                return true;
        }
    }
    if (inToken)
        t.push_back(line.substr(start));
    else if (!t.empty())
        t.push_back(line.substr(line.size())); // blanks at the end leave an empty token
    return true;
}

} // namespace

void Tokenize(std::u16string_view line, Tokens& tokens)
{
    tokens.t.clear();
    tokens.joined.clear();
    if (line.empty() || TokenizeSpaced(line, tokens))
        return;
    TokenBuilder token(line, tokens);
    // Runs of kept code units (not a blank, quote, equals sign or control character) go
    // into the token at once; the code units between them decide what happens next.
    size_t i = 0;
    bool splitting = true;
    while (splitting) {
        const size_t end = platform::FindCodeUnit(line, i, u' ', u'"', u'=');
        token.Add(i, end);
        if (end == line.size())
            break;
        const char16_t c = line[end];
        i = end + 1;
        if (c == u'"') {
            splitting = false; // dropped
        } else if (c == u'=') {
            token.Add(end, end + 1);
            splitting = false;
        } else if (c == u' ' || c == u'\t') {
            if (token.empty())
                continue;
            // Past the last place of the token list everything is dropped, so a line of
            // any length stores at most kMaxTokens tokens.
            if (tokens.n() + 1 == Tokens::kMaxTokens)
                break;
            token.Finish();
        } // other control characters are dropped
    }
    // The rest of the line belongs to the current token: printable ASCII, half-width
    // katakana and every full-width character (user text must survive whole), a
    // surrogate pair as its two code units; only control characters are dropped.
    while (!splitting && i < line.size()) {
        const size_t end = platform::FindCodeUnit(line, i, u'\x1F');
        token.Add(i, end);
        i = end + 1;
    }
    token.Finish();
    if (tokens.n() == 1 && tokens.t[0].empty())
        tokens.t.clear();
}

} // namespace JwwGaibu::detail
