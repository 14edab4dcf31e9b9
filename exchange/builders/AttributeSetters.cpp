// The builders' current attributes. Setters only store: nothing is sent and no send flag
// changes, so a later command compares against what a setter stored.
#include "JwwGaibu.h"

#include "exchange/detail/AttributeValues.h"

namespace JwwGaibu {

void TJGdata::A_LGrp(int32_t lgrp)
{
    if (detail::GroupOrLayerValue(lgrp))
        w.LGrp = lgrp;
}

void TJGdata::A_Lay(int32_t lay)
{
    if (detail::GroupOrLayerValue(lay))
        w.Lay = lay;
}

void TJGdata::A_Col(int32_t col, int32_t mode)
{
    col = ColourOfMode(col, mode);
    w.Col = col;
    aCol = ColToRGB(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode)
{
    w.Ltp = LineTypeOfMode(ltp, mode);
}

void TJGdata::A_Wid(int32_t wid)
{
    w.Wid = detail::WidthValue(*this, wid);
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode)
{
    col = ColourOfMode(col, mode);
    detail::HostTextKindIfUnknown(*this, mjs, mw, mh, md, col);
    w.Mjs = mjs;
    w.MjsW = mw;
    w.MjsH = mh;
    w.MjsD = md;
    w.MjsC = col;
    aCol = ColToRGB(col);
}

void TJGdata::A_Mbs(int32_t mbs)
{
    w.Mbs = detail::BasePointValue(mbs);
}

void TJGdata::A_Font(const std::u16string& fnt)
{
    w.Font = detail::FontValue(*this, fnt);
}

void TJGdata::A_PCol(int32_t col, int32_t mode)
{
    col = ColourOfMode(col, mode);
    w.PtCol = col;
    aCol = ColToRGB(col);
}

void TJGdata::A_SCol(int32_t col)
{
    w.SlCol = detail::SolidColourValue(col);
    aSCol = w.SlCol;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b)
{
    w.SlCol = detail::SolidColourValue(r, g, b);
    aSCol = w.SlCol;
}

void TJGdata::A_Attr(int32_t att)
{
    // "z5" includes "z4": a stored 8 would otherwise be sent beside 16 and dropped there.
    int32_t bits = att & (1 | 2 | 4 | 16);
    if ((att & 8) != 0 && (att & 16) == 0)
        bits |= 8;
    w.Attr = bits;
}

} // namespace JwwGaibu
