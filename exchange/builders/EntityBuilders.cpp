// Builders: append one entity with the current attributes, the way the reader does;
// degenerate geometry appends nothing, not even an index entry. The index entry comes
// first: it takes the count before the append, which is the new record's position.
#include "JwwGaibu.h"

#include "exchange/detail/Growth.h"
#include "exchange/detail/Tolerance.h"

namespace JwwGaibu {

namespace {

bool KnownCircularCode(int32_t cod)
{
    return cod == 100 || cod == 5 || cod == 0 || cod == -1;
}

} // namespace

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2)
{
    if (detail::Coincide(ax1, ay1, ax2, ay2))
        return;
    AddEntNo(1, EntLineN);
    TJwwEntLine& e = detail::AppendByBlocks(EntLine, EntLineN);
    GetCurAttr(e.att);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay)
{
    AddEntNo(5, EntPntN);
    TJwwEntPnt& e = detail::AppendByBlocks(EntPnt, EntPntN);
    GetCurAttr(e.att);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod)
{
    if (acod < -7 || acod > 11)
        acod = -3;
    if (detail::Vanishes(abai))
        abai = 1.0;
    AddEntNo(6, EntMarkN);
    TJwwEntMark& e = detail::AppendByBlocks(EntMark, EntMarkN);
    GetCurAttr(e.att);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
}

void TJGdata::A_Circle(double ax, double ay, double ar)
{
    if (detail::RadiusZero(ar))
        return;
    AddEntNo(2, EntCircN);
    TJwwEntCircle& e = detail::AppendByBlocks(EntCirc, EntCircN);
    GetCurAttr(e.att);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka)
{
    if (detail::RadiusZero(ar))
        return;
    // An arc without flatness is taken as circular.
    if (detail::Vanishes(ah))
        ah = 1.0;
    AddEntNo(3, EntArcN);
    TJwwEntArc& e = detail::AppendByBlocks(EntArc, EntArcN);
    GetCurAttr(e.att);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
}

namespace {

// Text kinds 1..10 take size and colour from the host's table; others the explicit ones.
void Letter(TJwwEntText& t, int32_t mjs, double w, double h, double d, int32_t c,
            const std::array<TJwwMojisyu, 11>& table)
{
    t.cn = mjs;
    if (mjs >= 1 && mjs <= 10) {
        t.mw = table[mjs].mw;
        t.mh = table[mjs].mh;
        t.md = table[mjs].md;
        t.att.Col = table[mjs].mc;
    } else {
        t.mw = w;
        t.mh = h;
        t.md = d;
        t.att.Col = c;
    }
}

} // namespace

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am)
{
    if (ano < 0 || ano > 9)
        ano = 0;
    if ((detail::Vanishes(ax2) && detail::Vanishes(ay2)) || detail::IsBlank(am))
        return;
    AddEntNo(4, EntTextN);
    TJwwEntText& e = detail::AppendByBlocks(EntText, EntTextN);
    GetCurAttr(e.att);
    e.no = ano;
    e.cc = w_Mbs;
    Letter(e, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, Mojisyu);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.fo = w_Font;
    e.st = am;
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m)
{
    if (detail::Coincide(lx1, ly1, lx2, ly2) || (detail::Vanishes(tx2) && detail::Vanishes(ty2)))
        return;
    const std::u16string text =
        detail::IsBlank(m) ? detail::DimensionLengthText(lx1, ly1, lx2, ly2) : m;
    AddEntNo(7, EntDimN);
    TJwwEntDim& e = detail::AppendByBlocks(EntDim, EntDimN);
    GetCurAttr(e.att);
    GetCurAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    GetCurAttr(e.txt.att);
    e.txt.no = 2;
    e.txt.cc = w_Mbs;
    Letter(e.txt, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, Mojisyu);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.fo = w_Font;
    e.txt.st = text;
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2)
{
    if (detail::Coincide(ax1, ay1, ax2, ay2))
        return;
    AddEntNo(9, EntSld2N);
    TJwwEntSld2& e = detail::AppendByBlocks(EntSld2, EntSld2N);
    GetCurAttr(e.att);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3)
{
    if (detail::Coincide(ax1, ay1, ax2, ay2) || detail::Coincide(ax2, ay2, ax3, ay3) ||
        detail::Coincide(ax3, ay3, ax1, ay1))
        return;
    AddEntNo(10, EntSld3N);
    TJwwEntSld3& e = detail::AppendByBlocks(EntSld3, EntSld3N);
    GetCurAttr(e.att);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4)
{
    // The same reduction as the command: a doubled corner leaves a triangle, a doubled
    // diagonal nothing.
    if (detail::Coincide(ax1, ay1, ax2, ay2)) {
        A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
        return;
    }
    if (detail::Coincide(ax1, ay1, ax3, ay3))
        return;
    if (detail::Coincide(ax1, ay1, ax4, ay4)) {
        A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
        return;
    }
    if (detail::Coincide(ax2, ay2, ax3, ay3)) {
        A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
        return;
    }
    if (detail::Coincide(ax2, ay2, ax4, ay4))
        return;
    if (detail::Coincide(ax3, ay3, ax4, ay4)) {
        A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
        return;
    }
    AddEntNo(11, EntSld4N);
    TJwwEntSld4& e = detail::AppendByBlocks(EntSld4, EntSld4N);
    GetCurAttr(e.att);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    e.x4 = ax4;
    e.y4 = ay4;
}

namespace {

void FillCircular(TJwwEntSldC& e, int32_t rgb, double ax, double ay, double ar, double ah,
                  double aka, double asa, double ada, int32_t acod)
{
    e.Color = rgb;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
    e.fl = acod;
}

void FillRing(TJwwEntSldD& e, int32_t rgb, double ax, double ay, double ar, double ah,
              double aka, double asa, double ada, double ari)
{
    e.Color = rgb;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
    e.ri = ari;
}

} // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod)
{
    if (detail::RadiusZero(ar) || detail::Vanishes(ah) || !KnownCircularCode(acod))
        return;
    AddEntNo(12, EntSldCN);
    TJwwEntSldC& e = detail::AppendByBlocks(EntSldC, EntSldCN);
    GetCurAttr(e.att);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod)
{
    if (detail::RadiusZero(ar) || detail::Vanishes(ah) || (acod != 100 && acod != 0))
        return;
    AddEntNo(13, EntSldEN);
    TJwwEntSldC& e = detail::AppendByBlocks(EntSldE, EntSldEN);
    GetCurAttr(e.att);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari)
{
    if (detail::RingDegenerate(ar, ari) || detail::Vanishes(ah))
        return;
    AddEntNo(14, EntSldON);
    TJwwEntSldD& e = detail::AppendByBlocks(EntSldO, EntSldON);
    GetCurAttr(e.att);
    FillRing(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari)
{
    if (detail::RingDegenerate(ar, ari) || detail::Vanishes(ah))
        return;
    AddEntNo(15, EntSldGN);
    TJwwEntSldD& e = detail::AppendByBlocks(EntSldG, EntSldGN);
    GetCurAttr(e.att);
    FillRing(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

} // namespace JwwGaibu
