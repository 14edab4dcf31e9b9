// Entity records: one record appended to its kind's array and one index entry per line,
// carrying the attribute state in force.
#include "exchange/detail/AppendEntity.h"
#include "exchange/detail/EntityFields.h"
#include "exchange/detail/SolidFields.h"
#include "exchange/detail/Tolerance.h"
#include "exchange/reader/Numbers.h"
#include "exchange/reader/RecordReader.h"

#include <cmath>

namespace JwwGaibu::detail {

namespace {

Corner CornerAt(const Tokens& t, int32_t k)
{
    return {D(t, k), D(t, k + 1)};
}

bool SameCorner(const Corner& a, const Corner& b)
{
    return SameSolidCorner(a.x, a.y, b.x, b.y);
}

} // namespace

// Attribute bits and index-point numbers apply to one entity; every entity but the bare
// line also closes an open polyline group or dimension.
void RecordReader::EndEntity(TJGdata& jg)
{
    jg.w.Attr = 0;
    jg.w.IPNo = 0;
    jg.w.CrvFl = false;
    jg.w.DimFl = false;
}

void RecordReader::BareLine(TJGdata& jg, const Tokens& t)
{
    if (jg.w.DimFl) {
        // The dimension line waits for the "cs" record that completes the dimension.
        jg.GetCurAttr(jg.EntSunLine.att);
        FillLine(jg.EntSunLine, 0, D(t, 0), D(t, 1), D(t, 2), D(t, 3));
    } else {
        FillLine(jg.AppendEntity(1, jg.EntLine, jg.EntLineN), jg.w.CrvFl ? jg.w.CrvNo : 0, D(t, 0),
                 D(t, 1), D(t, 2), D(t, 3));
    }
    // Polyline and dimension brackets survive the bare line.
    jg.w.Attr = 0;
    jg.w.IPNo = 0;
}

void RecordReader::Circle(TJGdata& jg, const Tokens& t)
{
    FillCircle(jg.AppendEntity(2, jg.EntCirc, jg.EntCircN), D(t, 1), D(t, 2), D(t, 3));
    EndEntity(jg);
}

void RecordReader::Arc(TJGdata& jg, const Tokens& t)
{
    FillArc(jg.AppendEntity(3, jg.EntArc, jg.EntArcN), D(t, 1), D(t, 2), D(t, 3), D(t, 4), D(t, 5),
            D(t, 6), D(t, 7));
    EndEntity(jg);
}

// A text record's placement and string are its tokens 1..5.
void RecordReader::ReadText(TJGdata& jg, TJwwEntText& text, int32_t code, const Tokens& t)
{
    jg.FillText(text, code, D(t, 1), D(t, 2), D(t, 3), D(t, 4), t[5]);
}

void RecordReader::StoreText(TJGdata& jg, const Tokens& t, int32_t code)
{
    if (code == 2 && jg.w.DimFl) {
        StoreDimension(jg, t);
        return;
    }
    ReadText(jg, jg.AppendEntity(4, jg.EntText, jg.EntTextN), code, t);
    EndEntity(jg);
}

void RecordReader::StoreDimension(TJGdata& jg, const Tokens& t)
{
    TJwwEntDim& dim = jg.AppendEntity(7, jg.EntDim, jg.EntDimN);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    jg.GetCurAttr(dim.txt.att);
    ReadText(jg, dim.txt, 2, t);
    EndEntity(jg);
}

void RecordReader::Point(TJGdata& jg, const Tokens& t)
{
    FillPoint(jg.AppendEntity(5, jg.EntPnt, jg.EntPntN), jg.w.PtCol, D(t, 1), D(t, 2));
    EndEntity(jg);
}

void RecordReader::Mark(TJGdata& jg, const Tokens& t)
{
    // Scale and code as the host wrote them: the builder's replacements are not applied.
    FillMark(jg.AppendEntity(6, jg.EntMark, jg.EntMarkN), jg.w.PtCol, D(t, 1), D(t, 2), D(t, 3),
             D(t, 4), I(t, 5));
    EndEntity(jg);
}

void RecordReader::Block(TJGdata& jg, const Tokens& t)
{
    TJwwEntBlk& b = jg.AppendEntity(8, jg.EntBlk, jg.EntBlkN);
    b.px = D(t, 1);
    b.py = D(t, 2);
    b.nam = t[3];
    EndEntity(jg);
}

void RecordReader::Solid2(TJGdata& jg, const Tokens& t)
{
    FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), jg.w.SlCol, CornerAt(t, 1),
               CornerAt(t, 3));
    EndEntity(jg);
}

void RecordReader::Solid3(TJGdata& jg, const Tokens& t)
{
    const Corner p1 = CornerAt(t, 1), p2 = CornerAt(t, 3), p3 = CornerAt(t, 5);
    const int32_t colour = jg.w.SlCol;
    if (SameCorner(p1, p2))
        FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), colour, p1, p3);
    else if (SameCorner(p2, p3))
        FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), colour, p1, p2);
    else
        FillSolid3(jg.AppendEntity(10, jg.EntSld3, jg.EntSld3N), colour, p1, p2, p3);
    EndEntity(jg);
}

void RecordReader::Solid4(TJGdata& jg, const Tokens& t)
{
    const Corner p1 = CornerAt(t, 1), p2 = CornerAt(t, 3), p3 = CornerAt(t, 5), p4 = CornerAt(t, 7);
    const int32_t colour = jg.w.SlCol;
    // The first case that holds decides; one solid per record, of the reduced kind.
    if (SameCorner(p1, p2) && SameCorner(p1, p3)) {
        FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), colour, p1, p4);
    } else if (SameCorner(p2, p3) && SameCorner(p2, p4)) {
        FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), colour, p1, p2);
    } else if (SameCorner(p1, p2) && SameCorner(p3, p4)) {
        FillSolid2(jg.AppendEntity(9, jg.EntSld2, jg.EntSld2N), colour, p1, p3);
    } else if (SameCorner(p4, p1) || SameCorner(p4, p2) || SameCorner(p4, p3)) {
        FillSolid3(jg.AppendEntity(10, jg.EntSld3, jg.EntSld3N), colour, p1, p2, p3);
    } else if (SameCorner(p3, p1) || SameCorner(p3, p2)) {
        FillSolid3(jg.AppendEntity(10, jg.EntSld3, jg.EntSld3N), colour, p1, p2, p4);
    } else if (SameCorner(p2, p1)) {
        FillSolid3(jg.AppendEntity(10, jg.EntSld3, jg.EntSld3N), colour, p1, p3, p4);
    } else {
        FillSolid4(jg.AppendEntity(11, jg.EntSld4, jg.EntSld4N), colour, p1, p2, p3, p4);
    }
    EndEntity(jg);
}

namespace {

// "sc", "se", "so", "sg": tokens 1..7 alike, the eighth the closing code (an integer) or
// the inner radius (a real).
template <typename Solid>
void ReadArcSolid(Solid& s, int32_t colour, const Tokens& t)
{
    LastValueOf<Solid> last{};
    if constexpr (std::is_integral_v<LastValueOf<Solid>>)
        last = I(t, 8);
    else
        last = D(t, 8);
    FillArcSolid(s, colour, D(t, 1), D(t, 2), D(t, 3), D(t, 4), D(t, 5), D(t, 6), D(t, 7), last);
}

} // namespace

void RecordReader::SolidC(TJGdata& jg, const Tokens& t)
{
    ReadArcSolid(jg.AppendEntity(12, jg.EntSldC, jg.EntSldCN), jg.w.SlCol, t);
    EndEntity(jg);
}

void RecordReader::SolidE(TJGdata& jg, const Tokens& t)
{
    ReadArcSolid(jg.AppendEntity(13, jg.EntSldE, jg.EntSldEN), jg.w.SlCol, t);
    EndEntity(jg);
}

void RecordReader::SolidO(TJGdata& jg, const Tokens& t)
{
    ReadArcSolid(jg.AppendEntity(14, jg.EntSldO, jg.EntSldON), jg.w.SlCol, t);
    EndEntity(jg);
}

void RecordReader::SolidG(TJGdata& jg, const Tokens& t)
{
    ReadArcSolid(jg.AppendEntity(15, jg.EntSldG, jg.EntSldGN), jg.w.SlCol, t);
    EndEntity(jg);
}

} // namespace JwwGaibu::detail
