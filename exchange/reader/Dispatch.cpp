// Which record rule reads a line: the format's keyword table, tried in order.
#include "exchange/reader/RecordReader.h"

#include <array>
#include <climits>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace JwwGaibu {

namespace detail {

namespace {

enum class Match {
    Contains, // the keyword anywhere in token 0
    Exact,    // token 0 is the keyword
    Prefix,   // token 0 begins with the keyword, its value glued on ("lc5", "cn$font")
    Any,      // no keyword: the last resort for a line of four numbers
};

struct Count {
    int32_t min;
    int32_t max;
    bool Holds(int32_t n) const { return n >= min && n <= max; }
};

constexpr Count AnyCount{1, INT_MAX};
constexpr Count AtLeast(int32_t n) { return {n, INT_MAX}; }
constexpr Count Exactly(int32_t n) { return {n, n}; }

struct RecordRule {
    std::u16string_view keyword;
    Match match;
    Count count;
    RecordReader::Rule apply;
};

using R = RecordReader;

// The order is part of the format: "lgn" before "lg", "cn$" before "cn", and a keyword
// whose count does not fit falls through to the later rows, down to the bare line.
// A token 0 that holds "file=" holds an equals sign, after which the line is not split:
// such a line has one token, and only one-token lines are searched.
constexpr RecordRule kRecordRules[] = {
    {u"file=", Match::Contains, Exactly(1), &R::FileName},
    {u"hk", Match::Exact, AtLeast(2), &R::AxisAngle},
    {u"hs", Match::Exact, AtLeast(17), &R::GroupScales},
    {u"hzs", Match::Exact, AtLeast(3), &R::SheetSize},
    {u"hcw", Match::Exact, AtLeast(11), &R::TextWidths},
    {u"hch", Match::Exact, AtLeast(11), &R::TextHeights},
    {u"hcd", Match::Exact, AtLeast(11), &R::TextSpacings},
    {u"hcc", Match::Exact, AtLeast(11), &R::TextColours},
    {u"bz", Match::Exact, AnyCount, &R::Zusun},
    {u"hn", Match::Exact, AtLeast(5), &R::Area},
    {u"hrgb", Match::Exact, AtLeast(9), &R::ColourValues},
    {u"lgn", Match::Prefix, AnyCount, &R::GroupName},
    {u"lyn", Match::Prefix, AnyCount, &R::LayerName},
    {u"lg", Match::Prefix, AnyCount, &R::Group},
    {u"ly", Match::Prefix, AnyCount, &R::Layer},
    {u"lc", Match::Prefix, AnyCount, &R::Colour},
    {u"lt", Match::Prefix, AnyCount, &R::LineType},
    {u"lw", Match::Prefix, AnyCount, &R::Width},
    {u"cn$", Match::Prefix, AnyCount, &R::Font},
    {u"cn", Match::Prefix, AnyCount, &R::TextKind},
    {u"cc", Match::Prefix, AnyCount, &R::BasePoint},
    {u"z1", Match::Exact, AnyCount, &R::AttributeBit<1>},
    {u"z2", Match::Exact, AnyCount, &R::AttributeBit<2>},
    {u"z3", Match::Exact, AnyCount, &R::AttributeBit<4>},
    {u"z4", Match::Exact, AnyCount, &R::AttributeBit<8>},
    {u"z5", Match::Exact, AnyCount, &R::AttributeBit<16>},
    {u"pn", Match::Prefix, AnyCount, &R::PointColour},
    {u"pl", Match::Exact, AnyCount, &R::PolylineStart},
    {u"msg", Match::Exact, AnyCount, &R::DimensionStart},
    {u"#", Match::Exact, AnyCount, &R::GroupEnd},
    {u"hp", Match::Prefix, AtLeast(3), &R::IndexPoint},
    {u"hhp", Match::Prefix, AnyCount, &R::NextIndexPoint},
    {u"ci", Match::Exact, Exactly(4), &R::Circle},
    {u"ci", Match::Exact, AtLeast(8), &R::Arc},
    {u"ch", Match::Exact, AtLeast(6), &R::Text<0>},
    {u"cv", Match::Exact, AtLeast(6), &R::Text<1>},
    {u"cs", Match::Exact, AtLeast(6), &R::Text<2>},
    {u"cr", Match::Exact, AtLeast(6), &R::Text<3>},
    {u"co", Match::Exact, AtLeast(6), &R::Text<4>},
    {u"cp", Match::Exact, AtLeast(6), &R::Text<5>},
    {u"ct", Match::Exact, AtLeast(6), &R::Text<6>},
    {u"ck", Match::Exact, AtLeast(6), &R::Text<7>},
    {u"cz", Match::Exact, AtLeast(6), &R::Text<8>},
    {u"c2", Match::Exact, AtLeast(6), &R::Text<9>},
    {u"pt", Match::Exact, Exactly(3), &R::Point},
    {u"pt", Match::Exact, AtLeast(6), &R::Mark},
    {u"BL", Match::Exact, AtLeast(4), &R::Block},
    {u"sl", Match::Exact, Exactly(5), &R::Solid2},
    {u"sl", Match::Exact, Exactly(7), &R::Solid3},
    {u"sl", Match::Exact, AtLeast(9), &R::Solid4},
    {u"sc", Match::Exact, AtLeast(9), &R::SolidC},
    {u"se", Match::Exact, AtLeast(9), &R::SolidE},
    {u"so", Match::Exact, AtLeast(9), &R::SolidO},
    {u"sg", Match::Exact, AtLeast(9), &R::SolidG},
    {u"", Match::Any, Exactly(4), &R::BareLine},
};

bool KeywordMatches(const RecordRule& rule, std::u16string_view t0)
{
    switch (rule.match) {
    case Match::Contains:
        return t0.find(rule.keyword) != std::u16string_view::npos;
    case Match::Exact:
        return t0 == rule.keyword;
    case Match::Prefix:
        return t0.substr(0, rule.keyword.size()) == rule.keyword;
    case Match::Any:
        return true;
    }
    return false;
}

constexpr size_t kRuleCount = std::size(kRecordRules);

// The rows that can match a token 0 by its first character, in the table's order: those
// whose keyword begins with it, and those that look anywhere or nowhere (the "file="
// search and the bare line). Only these are tried: a line is not compared with fifty
// keywords that begin with other letters. Row 128 serves every other token 0.
struct Candidates {
    std::array<uint8_t, kRuleCount> rows;
    uint8_t n = 0;
};

const std::array<Candidates, 129>& CandidatesByFirst()
{
    static_assert(kRuleCount < 256);
    static const std::array<Candidates, 129> table = [] {
        std::array<Candidates, 129> byFirst{};
        for (size_t c = 0; c < byFirst.size(); ++c) {
            for (size_t r = 0; r < kRuleCount; ++r) {
                const RecordRule& rule = kRecordRules[r];
                const bool anywhere = rule.match == Match::Contains || rule.match == Match::Any;
                if (anywhere || (c < 128 && rule.keyword[0] == char16_t(c)))
                    byFirst[c].rows[byFirst[c].n++] = uint8_t(r);
            }
        }
        return byFirst;
    }();
    return table;
}

} // namespace

void RecordReader::ParseLine(TJGdata& jg, const std::u16string& line)
{
    Tokens tokens;
    ParseLine(jg, line, tokens);
}

void RecordReader::ParseLine(TJGdata& jg, std::u16string_view line, Tokens& tokens)
{
    Tokenize(line, tokens);
    if (tokens.n() == 0)
        return;
    const std::u16string_view t0 = tokens[0];
    const Candidates& candidates = CandidatesByFirst()[!t0.empty() && t0[0] < 128 ? t0[0] : 128];
    for (uint8_t k = 0; k < candidates.n; ++k) {
        const RecordRule& rule = kRecordRules[candidates.rows[k]];
        if (rule.count.Holds(tokens.n()) && KeywordMatches(rule, t0)) {
            rule.apply(jg, tokens);
            return;
        }
    }
}

} // namespace detail

void TJGdata::ParseLine(const std::u16string& s)
{
    detail::RecordReader::ParseLine(*this, s);
}

} // namespace JwwGaibu
