// Splitting a line into tokens.
#include "exchange/reader/Tokenizer.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

using JwwGaibu::detail::Tokenize;
using JwwGaibu::detail::Tokens;

namespace {

using List = std::vector<std::u16string>;

// Copies each entry of t.t into an owned string, so a line's tokens compare against the expected
// list with one EXPECT_EQ, whatever form the tokenizer stored them in.
List Texts(const Tokens& t)
{
    return List(t.t.begin(), t.t.end());
}

TEST(Tokenizer, SplitsAndStopsSplitting)
{
    const struct {
        const char* name;
        std::u16string line;
        List tokens;
    } cases[] = {
        {"empty line", u"", {}},
        {"only spaces", u"   ", {}},
        {"only tabs", u"\t\t", {}},
        {"only a quote", u"\"", {}},
        {"blank runs make no empty tokens", u"ci\t1   2 3", {u"ci", u"1", u"2", u"3"}},
        {"leading blanks", u" \t ci 1", {u"ci", u"1"}},
        {"trailing blank leaves an empty last token", u"ci 1 2 3 ", {u"ci", u"1", u"2", u"3", u""}},
        {"trailing blanks leave one", u"ci 1\t \t", {u"ci", u"1", u""}},
        {"quote: rest of the line, quote dropped", u"ch 0 0 1 0 \"a  b \"c\" =d\t",
         {u"ch", u"0", u"0", u"1", u"0", u"a  b \"c\" =d"}},
        {"quote ends the line", u"ch 1 2 3 4 \"", {u"ch", u"1", u"2", u"3", u"4", u""}},
        {"quote inside a token joins the rest", u"cn\"$MS Gothic", {u"cn$MS Gothic"}},
        {"line starting with a quote", u"\"a b c", {u"a b c"}},
        {"equals sign kept and stops splitting", u"file=C:\\a b\\c.jww",
         {u"file=C:\\a b\\c.jww"}},
        {"equals sign mid-line", u"x y=1 2", {u"x", u"y=1 2"}},
        {"control characters vanish", u"c\x01i 1\x7F 2\r\n",
         {u"ci", u"1\x7F", u"2"}},
        {"a tab after the quote is dropped", u"\"a\tb", {u"ab"}},
        {"NUL is dropped", std::u16string(u"pt 1\0 2", 7), {u"pt", u"1", u"2"}},
        {"full-width space does not split", u"a\u3000b c", {u"a\u3000b", u"c"}},
        {"surrogate pair kept", u"ch \U0001F600x", {u"ch", u"\U0001F600x"}},
        {"lone surrogates kept", u"\xD800 \xDC00", {u"\xD800", u"\xDC00"}},
        {"half-width katakana kept", u"\uFF76\uFF80 \uFF61\uFF9F", {u"\uFF76\uFF80", u"\uFF61\uFF9F"}},
        {"case kept", u"BL Pt", {u"BL", u"Pt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tokens t = Tokenize(c.line);
        EXPECT_EQ(Texts(t), c.tokens);
        // The count from n() is checked on its own as well as through the copied list, so the two
        // must agree for every case.
        EXPECT_EQ(t.n(), static_cast<int32_t>(c.tokens.size()));
    }
}

// A reader reuses one Tokens for every line; tokens put together from pieces (around a
// dropped character) stay right beside the views of the line, and a moved Tokens keeps
// them.
TEST(Tokenizer, TokensReusedFromLineToLine)
{
    // The lines mix control characters inside tokens and after a quote, and the fourth builds
    // tokens of over 300 code units from two pieces each; the empty line checks that a reused
    // Tokens is emptied rather than keeping the previous line's tokens.
    const std::u16string lines[] = {
        u"c\x01i 1\x02x 2 \"k\x03m",
        u"ci 1 2 3",
        u"p\x01q r\x01s t\x01u v\x01w",
        std::u16string(300, u'x') + u"\x01y " + std::u16string(300, u'z') + u"\x01w",
        u"",
        u"pt 1\x01 2",
    };
    const List expected[] = {
        {u"ci", u"1x", u"2", u"km"},
        {u"ci", u"1", u"2", u"3"},
        {u"pq", u"rs", u"tu", u"vw"},
        {std::u16string(300, u'x') + u"y", std::u16string(300, u'z') + u"w"},
        {},
        {u"pt", u"1", u"2"},
    };
    Tokens tokens;
    for (size_t k = 0; k < std::size(lines); ++k) {
        SCOPED_TRACE(k);
        JwwGaibu::detail::Tokenize(lines[k], tokens);
        EXPECT_EQ(Texts(tokens), expected[k]);
    }
    JwwGaibu::detail::Tokenize(lines[0], tokens);
    const Tokens moved = std::move(tokens);
    EXPECT_EQ(Texts(moved), expected[0]);
}

// The splitting rules read one code unit at a time, as a plain reference; the tokenizer
// looks at several at once and keeps views where it can. Random lines of the characters
// that matter, long and short, must split the same.
List Reference(std::u16string_view line)
{
    // Starts with one empty token, and a blank opens a new one only when the current one holds
    // text, so "ci 1 " traces to "ci", then "1", then a final empty token.
    List t{u""};
    bool splitting = true;
    for (const char16_t c : line) {
        // Dropped wherever they stand, even after a quote; 0x7F is not below the space and stays.
        if (c < u' ' && c != u'\t')
            continue; // control characters are dropped
        // The quote itself is dropped and ends splitting, so any later quote is kept as text.
        if (splitting && c == u'"') {
            splitting = false;
        } else if (splitting && c == u'=') {
            t.back() += c;
            splitting = false;
        } else if (splitting && (c == u' ' || c == u'\t')) {
            if (t.back().empty())
                continue;
            // With kMaxTokens already stored, the next split ends the reading: the rest of the
            // line, a quote included, is lost and no empty extra token appears.
            if (t.size() == Tokens::kMaxTokens)
                break;
            t.emplace_back();
        } else if (c != u'\t') {
            t.back() += c;
        }
    }
    // A line that yields no text gives no tokens at all, not one empty token.
    if (t.size() == 1 && t[0].empty())
        t.clear();
    return t;
}

TEST(Tokenizer, SplitsAsTheRulesOneCodeUnitAtATime)
{
    // The space appears three times to make blanks common; the rest are characters with their own
    // rules plus others that must pass through unchanged.
    const char16_t alphabet[] = {u' ', u' ', u' ', u'1', u'.', u'-', u'c', u'i', u'\t', u'"', u'=', u'\x01',
                                 u'\r', u'\0', u'!', u'\u8000', u'\uFFFF', u'\u3000', u'\uFF76', u'\xD800'};
    std::mt19937 random(7);
    Tokens tokens;
    for (int n = 0; n < 100'000; ++n) {
        // Lines of 0 to 47 code units, about two thirds of them digits.
        std::u16string line(random() % 48, u' ');
        for (char16_t& c : line)
            c = random() % 3 ? u"0123456789"[random() % 10] : alphabet[random() % std::size(alphabet)];
        Tokenize(line, tokens);
        ASSERT_EQ(Texts(tokens), Reference(line)) << n;
    }
    std::u16string many; // the token limit among spaces only, and with a quote after it
    // 450 tokens of "12" run past the limit among spaces alone; the second call checks that a
    // quote after the limit is never reached.
    for (int i = 0; i < 450; ++i)
        many += u"12 ";
    Tokenize(many, tokens);
    EXPECT_EQ(Texts(tokens), Reference(many));
    many += u"\"a";
    Tokenize(many, tokens);
    EXPECT_EQ(Texts(tokens), Reference(many));
}

TEST(Tokenizer, MissingTokensReadEmpty)
{
    // Indexes that are negative or past the stored tokens read as an empty string.
    const Tokens t = Tokenize(u"pt 1");
    EXPECT_EQ(t[1], u"1");
    EXPECT_EQ(t[2], u"");
    EXPECT_EQ(t[-1], u"");
    EXPECT_EQ(t[399], u"");
}

TEST(Tokenizer, NothingIsStoredBeyondTheFourHundredthToken)
{
    std::u16string line;
    // Each step adds "t", a letter and a space, so token i is "t" followed by letter i % 26; token
    // 399 is "tj" since 399 % 26 is 9.
    for (int i = 0; i < 10000; ++i)
        line += std::u16string{u't', static_cast<char16_t>(u'a' + i % 26), u' '};
    line += u"\"tail after the limit";
    const Tokens t = Tokenize(line);
    ASSERT_EQ(t.n(), Tokens::kMaxTokens);
    EXPECT_EQ(t[0], u"ta");
    EXPECT_EQ(t[399], (std::u16string{u't', static_cast<char16_t>(u'a' + 399 % 26)}));

    // Exactly 400 tokens and a trailing blank: the empty 401st token is dropped too.
    std::u16string full;
    for (int i = 0; i < 400; ++i)
        full += u"1 ";
    EXPECT_EQ(Tokenize(full).n(), 400);
    // The trailing space is swapped for a tab, a space and a quote: the blank after the 400th "1"
    // hits the limit first, so "x" is never read and token 399 stays "1".
    full.pop_back();
    full += u"\t \"x";
    EXPECT_EQ(Tokenize(full).n(), 400);
    EXPECT_EQ(Tokenize(full)[399], u"1");
}

} // namespace
