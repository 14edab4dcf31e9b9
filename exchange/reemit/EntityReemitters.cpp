// One stored entity back into host commands: its attributes (each sent only where it
// changes), its attribute bits, then its geometry. The override arguments replace the
// entity's own values for a whole batch; -1 (group, layer: anything outside 0..15)
// keeps the entity's own.
#include "JwwGaibu.h"

#include "exchange/detail/SolidFields.h"

#include <optional>

namespace JwwGaibu {

namespace {

int32_t GroupOrLayer(int32_t override, int32_t own)
{
    return (override >= 0 && override <= 15) ? override : own;
}

int32_t OwnUnless(int32_t override, int32_t own)
{
    return override == -1 ? own : override;
}

void SendPlace(TJGdata& jg, const TJwwEntAttr& att, int32_t a1, int32_t a2)
{
    jg.S_LGrp(GroupOrLayer(a1, att.LGrp));
    jg.S_Lay(GroupOrLayer(a2, att.Lay));
}

// Line colour, line type and width of the drawn kinds (lines, circles, arcs, dimensions).
void SendPen(TJGdata& jg, const TJwwEntAttr& att, int32_t a3, int32_t a4, int32_t a5)
{
    jg.S_Col(OwnUnless(a3, att.Col), 0);
    jg.S_Ltp(OwnUnless(a4, att.Ltp), 0);
    jg.S_Wid(OwnUnless(a5, att.Wid));
}

// A solid is drawn either in a host colour or, with colour 10, in its own RGB value.
void SendSolidColour(TJGdata& jg, const TJwwEntAttr& att, int32_t rgb, int32_t a3, int32_t a8)
{
    if (a3 == -1) {
        if (att.Col == 10)
            jg.S_SCol(rgb);
        else
            jg.S_Col(att.Col, 0);
    } else if (a3 == 10) {
        jg.S_SCol(a8);
    } else {
        jg.S_Col(a3, 0);
    }
}

// What a point or a mark sends before its geometry: its place, point colour, width and
// attribute bits.
void SendPointAttributes(TJGdata& jg, const TJwwEntAttr& att, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a5)
{
    SendPlace(jg, att, a1, a2);
    jg.S_PCol(OwnUnless(a3, att.Col), 0);
    jg.S_Wid(OwnUnless(a5, att.Wid));
    jg.S_Attr(att.Attr);
}

// What a solid sends before its geometry: its place, its colour, a width only where its kind
// carries one (the two-corner "sl" and the elliptic "se"), then its attribute bits.
template <typename Solid>
void SendSolidAttributes(TJGdata& jg, const Solid& e, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a8, std::optional<int32_t> a5 = std::nullopt)
{
    SendPlace(jg, e.att, a1, a2);
    SendSolidColour(jg, e.att, e.Color, a3, a8);
    if (a5)
        jg.S_Wid(OwnUnless(*a5, e.att.Wid));
    jg.S_Attr(e.att.Attr);
}

// The geometry of a circle-family solid, as stored, through its command (S_SolidC,
// S_SolidD, S_SolidO or S_SolidG).
template <typename Solid, typename Command>
void SendArcSolidGeometry(TJGdata& jg, const Solid& e, Command command)
{
    (jg.*command)(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, detail::LastValue(e));
}

// Kind, size, colour, base point and font of a text. A colour override turns the text
// into a free-size text of its own size, since only kind 0 carries a colour.
void SendLettering(TJGdata& jg, const TJwwEntText& txt, int32_t a6, int32_t a7)
{
    if (a6 == -1)
        jg.S_Mjs(txt.cn, txt.mw, txt.mh, txt.md, txt.att.Col, 0);
    else
        jg.S_Mjs(0, txt.mw, txt.mh, txt.md, a6, 0);
    jg.S_Mbs(OwnUnless(a7, txt.cc));
    jg.S_Font(txt.fo);
}

} // namespace

void TJGdata::S_EntLine(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    const TJwwEntLine& e = EntLine[no];
    SendPlace(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Line(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntLineP(int32_t no, int32_t p, int32_t& plState, int32_t a1, int32_t a2,
                         int32_t a3, int32_t a4, int32_t a5)
{
    const TJwwEntLine& e = EntLine[no];
    SendPlace(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    if (e.CrvNo > 0 && e.CrvNo != plState) {
        S_PLineStart();
        plState = e.CrvNo;
    }
    S_Attr(e.att.Attr);
    S_Line(e.x1, e.y1, e.x2, e.y2);
    // p + 1 is where the next line of this curve sits; anything else there ends the group.
    const bool staysOpen = p + 1 <= EntN - 1 && EntNo[p + 1].yn == 1 && plState > 0 &&
                           EntLine[EntNo[p + 1].no].CrvNo == plState;
    if (staysOpen)
        return;
    if (plState > 0)
        S_PLineEnd();
    plState = 0;
}

void TJGdata::S_EntCircle(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    const TJwwEntCircle& e = EntCirc[no];
    SendPlace(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Circle(e.cx, e.cy, e.cr);
}

void TJGdata::S_EntArc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5)
{
    const TJwwEntArc& e = EntArc[no];
    SendPlace(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void TJGdata::S_EntText(int32_t no, int32_t a1, int32_t a2, int32_t a6, int32_t a7)
{
    const TJwwEntText& e = EntText[no];
    SendPlace(*this, e.att, a1, a2);
    SendLettering(*this, e, a6, a7);
    S_Attr(e.att.Attr);
    S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

void TJGdata::S_EntPnt(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5)
{
    const TJwwEntPnt& e = EntPnt[no];
    SendPointAttributes(*this, e.att, a1, a2, a3, a5);
    S_Ten(e.px, e.py);
}

void TJGdata::S_EntMark(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5)
{
    const TJwwEntMark& e = EntMark[no];
    SendPointAttributes(*this, e.att, a1, a2, a3, a5);
    S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void TJGdata::S_EntDim(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7)
{
    // Group, layer and bits are the dimension's; the pen is its line's, the lettering its text's.
    const TJwwEntDim& e = EntDim[no];
    SendPlace(*this, e.att, a1, a2);
    SendPen(*this, e.lin.att, a3, a4, a5);
    SendLettering(*this, e.txt, a6, a7);
    S_Attr(e.att.Attr);
    S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2, e.txt.st);
}

void TJGdata::S_EntSld2(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5)
{
    const TJwwEntSld2& e = EntSld2[no];
    SendSolidAttributes(*this, e, a1, a2, a3, a8, a5);
    S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntSld3(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8)
{
    const TJwwEntSld3& e = EntSld3[no];
    SendSolidAttributes(*this, e, a1, a2, a3, a8);
    S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void TJGdata::S_EntSld4(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8)
{
    const TJwwEntSld4& e = EntSld4[no];
    SendSolidAttributes(*this, e, a1, a2, a3, a8);
    S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

void TJGdata::S_EntSldC(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8)
{
    SendSolidAttributes(*this, EntSldC[no], a1, a2, a3, a8);
    SendArcSolidGeometry(*this, EntSldC[no], &TJGdata::S_SolidC);
}

void TJGdata::S_EntSldE(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8, int32_t a5)
{
    SendSolidAttributes(*this, EntSldE[no], a1, a2, a3, a8, a5);
    SendArcSolidGeometry(*this, EntSldE[no], &TJGdata::S_SolidD);
}

void TJGdata::S_EntSldO(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8)
{
    SendSolidAttributes(*this, EntSldO[no], a1, a2, a3, a8);
    SendArcSolidGeometry(*this, EntSldO[no], &TJGdata::S_SolidO);
}

void TJGdata::S_EntSldG(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8)
{
    SendSolidAttributes(*this, EntSldG[no], a1, a2, a3, a8);
    SendArcSolidGeometry(*this, EntSldG[no], &TJGdata::S_SolidG);
}

} // namespace JwwGaibu
