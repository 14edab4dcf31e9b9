// Builders: append one entity with the current attributes, the way the reader does;
// degenerate geometry appends nothing, not even an index entry.
#include "JwwGaibu.h"

#include "exchange/detail/AppendEntity.h"
#include "exchange/detail/EntityFields.h"
#include "exchange/detail/EntityValues.h"
#include "exchange/detail/SolidFields.h"

namespace JwwGaibu {

// Refused geometry is checked before AppendEntity, so a refused line leaves both the entity array
// and the index untouched; the line is filled with 0 in place of a colour argument.
void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2)
{
    if (!detail::LineRefused(ax1, ay1, ax2, ay2))
        detail::FillLine(AppendEntity(1, EntLine, EntLineN), 0, ax1, ay1, ax2, ay2);
}

// Points take no refusal check and are coloured with the point colour that A_PCol stored, not with
// the line colour.
void TJGdata::A_Ten(double ax, double ay)
{
    detail::FillPoint(AppendEntity(5, EntPnt, EntPntN), w.PtCol, ax, ay);
}

// The scale and code are passed through MarkScale and MarkCode before filling, and the point
// colour is used as with A_Ten.
void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod)
{
    detail::FillMark(AppendEntity(6, EntMark, EntMarkN), w.PtCol, ax, ay, detail::MarkScale(abai),
                     aang, detail::MarkCode(acod));
}

void TJGdata::A_Circle(double ax, double ay, double ar)
{
    if (!detail::CircleRefused(ar))
        detail::FillCircle(AppendEntity(2, EntCirc, EntCircN), ax, ay, ar);
}

// Only the radius can refuse an arc; the ratio ah is passed through ArcRatioBuilt before filling.
void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka)
{
    if (!detail::ArcBuildRefused(ar))
        detail::FillArc(AppendEntity(3, EntArc, EntArcN), ax, ay, ar, asa, aea,
                        detail::ArcRatioBuilt(ah), aka);
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am)
{
    // A text kind outside 0..9 becomes kind 0 instead of refusing the text.
    if (ano < 0 || ano > 9)
        ano = 0;
    if (detail::TextRefused(ax2, ay2, am))
        return;
    // am may be the text of an element of EntText itself, which the append can move.
    const std::u16string text = am;
    FillText(AppendEntity(4, EntText, EntTextN), ano, ax1, ay1, ax2, ay2, text);
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m)
{
    if (detail::DimRefused(lx1, ly1, lx2, ly2, tx2, ty2))
        return;
    // An empty or blank dimension text is replaced by the length computed from the dimension
    // line's two ends.
    const std::u16string text =
        detail::IsBlank(m) ? detail::DimensionLengthText(lx1, ly1, lx2, ly2) : m;
    TJwwEntDim& e = AppendEntity(7, EntDim, EntDimN);
    // The line and the text each carry their own attribute block, so both are set from the
    // attributes in force before being filled.
    GetCurAttr(e.lin.att);
    detail::FillLine(e.lin, 0, lx1, ly1, lx2, ly2);
    GetCurAttr(e.txt.att);
    // The dimension text is filled with kind 2, passed where A_Text passes ano.
    FillText(e.txt, 2, tx1, ty1, tx2, ty2, text);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2)
{
    // A two-point solid is refused by the same test as a line.
    if (detail::LineRefused(ax1, ay1, ax2, ay2))
        return;
    detail::FillSolid2(AppendEntity(9, EntSld2, EntSld2N), w.SlCol, {ax1, ay1}, {ax2, ay2});
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3)
{
    if (detail::TriangleDegenerate(ax1, ay1, ax2, ay2, ax3, ay3))
        return;
    detail::FillSolid3(AppendEntity(10, EntSld3, EntSld3N), w.SlCol, {ax1, ay1}, {ax2, ay2},
                       {ax3, ay3});
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4)
{
    // FourCornersStand gets a way to append triangles through A_Solid3, so any triangle it builds
    // goes through A_Solid3's degenerate check and takes its own index entry. The four-corner
    // solid is appended only when it returns true.
    const auto triangle = [this](auto... corners) { A_Solid3(corners...); };
    if (detail::FourCornersStand(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4, triangle))
        detail::FillSolid4(AppendEntity(11, EntSld4, EntSld4N), w.SlCol, {ax1, ay1}, {ax2, ay2},
                           {ax3, ay3}, {ax4, ay4});
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod)
{
    if (!detail::CircularSolidRefused(ar, ah, acod))
        detail::FillArcSolid(AppendEntity(12, EntSldC, EntSldCN), w.SlCol, ax, ay, ar, ah, aka,
                             asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod)
{
    if (!detail::EllipticSolidRefused(ar, ah, acod))
        detail::FillArcSolid(AppendEntity(13, EntSldE, EntSldEN), w.SlCol, ax, ay, ar, ah, aka,
                             asa, ada, acod);
}

// A_SolidO and A_SolidG share the ring refusal rule and pass ari where A_SolidC and A_SolidD pass
// acod; only the entity code and array differ.
void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari)
{
    if (!detail::RingSolidRefused(ar, ah, ari))
        detail::FillArcSolid(AppendEntity(14, EntSldO, EntSldON), w.SlCol, ax, ay, ar, ah, aka,
                             asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari)
{
    if (!detail::RingSolidRefused(ar, ah, ari))
        detail::FillArcSolid(AppendEntity(15, EntSldG, EntSldGN), w.SlCol, ax, ay, ar, ah, aka,
                             asa, ada, ari);
}

} // namespace JwwGaibu
