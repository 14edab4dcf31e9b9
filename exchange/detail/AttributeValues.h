// The attribute values the commands and the builders' setters accept: both bring their
// arguments into range by the same rules before comparing or storing them.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>
#include <string>

namespace JwwGaibu::detail {

// Groups and layers are 0..15: the host has sixteen of each, and "lg10" would read as
// group 1. Anything else is refused, so the group or layer in force stays.
inline bool GroupOrLayerValue(int32_t value)
{
    return value >= 0 && value <= 15;
}

// -1 is the host's width; anything else outside 0..30000 is 0.
inline int32_t WidthValue(const TJGdata& jg, int32_t wid)
{
    if (wid == -1)
        wid = jg.CurWid;
    return (wid < 0 || wid > 30000) ? 0 : wid;
}

// A text kind outside 0..10 is the host's kind; when that is the explicit kind 0, the
// host's sizes and colour come with it.
inline void HostTextKindIfUnknown(const TJGdata& jg, int32_t& mjs, double& mw, double& mh,
                                  double& md, int32_t& col)
{
    if (mjs >= 0 && mjs <= 10)
        return;
    mjs = jg.CurMjs;
    if (jg.CurMjs == 0) {
        mw = jg.CurMjsW;
        mh = jg.CurMjsH;
        md = jg.CurMjsD;
        col = jg.CurMjsC;
    }
}

// Base points 0..8; anything else is 0.
inline int32_t BasePointValue(int32_t mbs)
{
    return (mbs < 0 || mbs > 8) ? 0 : mbs;
}

// An empty name or "<>" is the host's font.
inline std::u16string FontValue(const TJGdata& jg, const std::u16string& fnt)
{
    return (fnt.empty() || fnt == u"<>") ? jg.CurFont : fnt;
}

// A solid colour is a packed 24-bit RGB value; anything else is 0.
inline int32_t SolidColourValue(int32_t col)
{
    return (col < 0 || col > 16777215) ? 0 : col;
}

// r + g * 256 + b * 65536, each component outside 0..255 taken as 0.
inline int32_t SolidColourValue(int32_t r, int32_t g, int32_t b)
{
    auto component = [](int32_t v) { return (v < 0 || v > 255) ? 0 : v; };
    return MyFunc::RGBCol(component(r), component(g), component(b));
}

} // namespace JwwGaibu::detail
