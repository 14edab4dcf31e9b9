// Attribute commands: each sends only when its value changes or its send flag is set.
#include "JwwGaibu.h"

#include "exchange/detail/AttributeValues.h"
#include "exchange/detail/CommandLine.h"
#include "exchange/detail/OneLine.h"

namespace JwwGaibu {

void TJGdata::S_LGrp(int32_t lgrp)
{
    CheckArmed();
    if (!w_FlgLGrp && lgrp == w_LGrp)
        return;
    SendMem(u"lg" + detail::HexNumber(lgrp));
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    // A layer number means nothing without its group: the next layer goes out again.
    w_FlgLay = true;
}

void TJGdata::S_Lay(int32_t lay)
{
    CheckArmed();
    if (!w_FlgLay && lay == w_Lay)
        return;
    SendMem(u"ly" + detail::HexNumber(lay));
    w_Lay = lay;
    w_FlgLay = false;
}

void TJGdata::S_Col(int32_t col, int32_t mode)
{
    CheckArmed();
    if (mode == 1)
        col = ConvCol(col);
    if (!w_FlgCol && col == w_Col)
        return;
    SendMem(u"lc" + MyFunc::IToStr(col));
    w_Col = col;
    w_FlgCol = false;
    w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode)
{
    CheckArmed();
    if (mode == 1)
        ltp = ConvLtp(ltp);
    if (!w_FlgLtp && ltp == w_Ltp)
        return;
    SendMem(u"lt" + MyFunc::IToStr(ltp));
    w_Ltp = ltp;
    w_FlgLtp = false;
}

void TJGdata::S_Wid(int32_t wid)
{
    CheckArmed();
    // A host that wrote no width record does not take width commands either.
    if (!WidF)
        return;
    wid = detail::WidthValue(*this, wid);
    if (!w_FlgWid && wid == w_Wid)
        return;
    SendMem(u"lw" + MyFunc::IToStr(wid));
    w_Wid = wid;
    w_FlgWid = false;
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode)
{
    CheckArmed();
    if (mode == 1)
        col = ConvCol(col);
    detail::HostTextKindIfUnknown(*this, mjs, mw, mh, md, col);
    // Kinds 1..10 take their sizes from the host's table: only kind 0 compares them.
    const bool sizesDiffer =
        mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
    if (!w_FlgMjs && mjs == w_Mjs && !sizesDiffer)
        return;
    if (mjs == 0) {
        SendMem((detail::CommandLine(u"cn0") << mw << mh << md << static_cast<double>(col)).str());
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    } else {
        SendMem(u"cn" + MyFunc::IToStr(mjs));
    }
    w_Mjs = mjs;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs)
{
    CheckArmed();
    mbs = detail::BasePointValue(mbs);
    if (!w_FlgMbs && mbs == w_Mbs)
        return;
    SendMem(u"cc" + MyFunc::IToStr(mbs));
    w_Mbs = mbs;
    w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt)
{
    CheckArmed();
    // The name is the rest of its line: a line break in it would start a new command.
    const std::u16string font = detail::OneLine(detail::FontValue(*this, fnt));
    if (!w_FlgFont && font == w_Font)
        return;
    // The double quote makes the host read the rest of the line, spaces included.
    SendMem(u"cn\"$" + font);
    w_Font = font;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int32_t col, int32_t mode)
{
    CheckArmed();
    if (mode == 1)
        col = ConvCol(col);
    if (!w_FlgPCol && col == w_PtCol)
        return;
    SendMem(u"pn" + MyFunc::IToStr(col));
    w_PtCol = col;
    w_FlgPCol = false;
}

void TJGdata::S_SCol(int32_t col)
{
    CheckArmed();
    col = detail::SolidColourValue(col);
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol)
        return;
    // "lc10 rgb" also makes 10 the host's line colour.
    SendMem((detail::CommandLine(u"lc10") << col).str());
    w_SlCol = col;
    w_FlgSCol = false;
    w_Col = 10;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b)
{
    S_SCol(detail::SolidColourValue(r, g, b));
}

void TJGdata::S_Attr(int32_t att)
{
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5)
{
    if (at1)
        SendMem(u"z1");
    if (at2)
        SendMem(u"z2");
    if (at3)
        SendMem(u"z3");
    // "z5" includes what "z4" says; the host takes one of them.
    if (at4 && !at5)
        SendMem(u"z4");
    if (at5)
        SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5)
{
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

} // namespace JwwGaibu
