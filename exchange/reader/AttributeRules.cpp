// Attribute records: the state the following entities take, the host's current settings
// (learnt from the first record of each kind), the polyline and dimension brackets and
// the index points.
#include "exchange/detail/AttributeValues.h"
#include "exchange/reader/Numbers.h"
#include "exchange/reader/RecordReader.h"

namespace JwwGaibu::detail {

namespace {

// "lg", "ly": exactly one hexadecimal digit after the keyword; anything else is group 0.
int32_t HexDigitAfter(std::u16string_view t0)
{
    std::u16string hex = u"$";
    hex += MyFunc::StrMid(std::u16string(t0), 2, 1);
    const int32_t v = MyFunc::StrToI(hex);
    return v >= 0 && v <= 15 ? v : 0;
}

// "lc", "lt", "lw", "cn", "pn": every character after the two keyword letters.
int32_t NumberAfter(std::u16string_view t0)
{
    return MyFunc::StrToI(MyFunc::StrFrom(std::u16string(t0), 2));
}

// "cn0 w h d c": the width, height, spacing and colour of the free-size text kind.
void ReadTextSizes(const Tokens& t, double& width, double& height, double& spacing,
                   int32_t& colour)
{
    width = D(t, 1);
    height = D(t, 2);
    spacing = D(t, 3);
    colour = I(t, 4);
}

// Sets the host's current setting from the first record of its kind only.
void LearnCurrent(bool& firstFlag, int32_t& current, int32_t value)
{
    if (firstFlag) {
        current = value;
        firstFlag = false;
    }
}

} // namespace

// "lg", "ly", "lc", "lt", "lw": the value the following entities take, and from the first
// record of the kind the host's current setting. Like every attribute record, it ends an
// open polyline group.
void RecordReader::TakeSetting(TJGdata& jg, bool& firstFlag, int32_t& current, int32_t& working,
                               int32_t value)
{
    LearnCurrent(firstFlag, current, value);
    working = value;
    jg.w.CrvFl = false;
}

void RecordReader::Group(TJGdata& jg, const Tokens& t)
{
    const int32_t v = HexDigitAfter(t[0]);
    TakeSetting(jg, jg.w.LearnLGrp, jg.CurLGrp, jg.w.LGrp, v);
    if (t.n() >= 2)
        jg.LGrpStat[static_cast<size_t>(v)] = I(t, 1);
}

void RecordReader::Layer(TJGdata& jg, const Tokens& t)
{
    const int32_t v = HexDigitAfter(t[0]);
    TakeSetting(jg, jg.w.LearnLay, jg.CurLay, jg.w.Lay, v);
    const int64_t slot = int64_t{jg.w.LGrp} * 16 + v;
    if (t.n() >= 2 && slot >= 0 && static_cast<size_t>(slot) < jg.LayStat.size())
        jg.LayStat[static_cast<size_t>(slot)] = I(t, 1);
}

void RecordReader::Colour(TJGdata& jg, const Tokens& t)
{
    const int32_t v = NumberAfter(t[0]);
    TakeSetting(jg, jg.w.LearnCol, jg.CurCol, jg.w.Col, v);
    // Colour 10 draws solids in an RGB value, given as the record's second token.
    if (v == 10 && t.n() >= 2)
        jg.w.SlCol = I(t, 1);
}

void RecordReader::LineType(TJGdata& jg, const Tokens& t)
{
    TakeSetting(jg, jg.w.LearnLtp, jg.CurLtp, jg.w.Ltp, NumberAfter(t[0]));
}

void RecordReader::Width(TJGdata& jg, const Tokens& t)
{
    TakeSetting(jg, jg.w.LearnWid, jg.CurWid, jg.w.Wid, NumberAfter(t[0]));
    jg.WidF = true;
}

void RecordReader::Font(TJGdata& jg, const Tokens& t)
{
    const std::u16string f = MyFunc::StrFrom(std::u16string(t[0]), 3);
    // The first non-empty font name is the host's (no flag: an empty name does not count).
    if (jg.CurFont.empty())
        jg.CurFont = f;
    jg.w.Font = f;
    jg.w.CrvFl = false;
}

void RecordReader::TextKind(TJGdata& jg, const Tokens& t)
{
    const int32_t k = NumberAfter(t[0]);
    // Kind 0 carries its own width, height, spacing and colour.
    const bool explicitSizes = k == 0 && t.n() >= 5;
    if (jg.w.LearnMjs) {
        jg.CurMjs = k;
        if (explicitSizes)
            ReadTextSizes(t, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC);
        jg.w.LearnMjs = false;
    }
    jg.w.Mjs = k;
    if (explicitSizes)
        ReadTextSizes(t, jg.w.MjsW, jg.w.MjsH, jg.w.MjsD, jg.w.MjsC);
    jg.w.CrvFl = false;
}

void RecordReader::BasePoint(TJGdata& jg, const Tokens& t)
{
    const int32_t b = MyFunc::StrToI(MyFunc::StrMid(std::u16string(t[0]), 2, 1));
    jg.w.Mbs = BasePointValue(b);
    jg.w.CrvFl = false;
}

void RecordReader::PointColour(TJGdata& jg, const Tokens& t)
{
    jg.w.PtCol = NumberAfter(t[0]);
    jg.w.CrvFl = false;
}

void RecordReader::PolylineStart(TJGdata& jg, const Tokens&)
{
    ++jg.w.CrvNo;
    jg.w.CrvFl = true;
    jg.w.DimFl = false;
}

void RecordReader::DimensionStart(TJGdata& jg, const Tokens&)
{
    jg.w.DimFl = true;
    jg.w.CrvFl = false;
}

void RecordReader::GroupEnd(TJGdata& jg, const Tokens&)
{
    jg.w.CrvFl = false;
    jg.w.DimFl = false;
}

void RecordReader::IndexPoint(TJGdata& jg, const Tokens& t)
{
    // "hp<slot>[suffix]": the suffix that comes last in the order "-", "ln", "ci", "ch"
    // decides the state, and the slot number ends at that suffix.
    static constexpr struct {
        const char16_t* suffix;
        int32_t state;
    } kSuffixes[] = {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}};

    const std::u16string t0(t[0]);
    int32_t state = 0;
    std::u16string slot = MyFunc::StrFrom(t0, 2);
    for (const auto& s : kSuffixes) {
        const int32_t p = MyFunc::StrPos(s.suffix, t0);
        if (p >= 0) {
            slot = MyFunc::StrMid(t0, 2, p - 2);
            state = s.state;
        }
    }
    const int32_t k = MyFunc::StrToI(slot);
    if (k < 1 || k > 99)
        return;
    jg.IPoints[static_cast<size_t>(k)] = TJwwIndPoint{true, D(t, 1), D(t, 2), state};
    ++jg.IPointN;
}

void RecordReader::NextIndexPoint(TJGdata& jg, const Tokens& t)
{
    // "hhp<number>[ln|ci|ch]"; "-" is no suffix here.
    const std::u16string t0(t[0]);
    int32_t e = MyFunc::StrLen(t0);
    for (const char16_t* suffix : {u"ln", u"ci", u"ch"}) {
        const int32_t p = MyFunc::StrPos(suffix, t0);
        if (p >= 3)
            e = p - 3;
    }
    jg.w.IPNo = MyFunc::StrToI(MyFunc::StrMid(t0, 3, e));
}

} // namespace JwwGaibu::detail
