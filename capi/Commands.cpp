// Every command of the C interface: the C++ operation of the same name, behind the guard.
#include "Handle.h"

namespace {

using capi::Guarded;
using capi::Text;

// Runs a command on the handle's exchange.
template <typename Body>
int Command(jwwgaibu_handle* jg, Body&& body)
{
    // The null handle is checked before Guarded runs, so it is reported as BAD_ARGUMENT rather
    // than dereferenced.
    if (jg == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    // The body's own result is ignored: a body that returns reports OK. Only an exception changes
    // the status, through Guarded.
    return Guarded([&] {
        body(jg->jg);
        return JWWGAIBU_OK;
    });
}

// The same with a text, which may not be NULL.
template <typename Body>
int TextCommand(jwwgaibu_handle* jg, const char* text, Body&& body)
{
    // The text is checked before the handle. A NULL text therefore gives BAD_ARGUMENT whether or
    // not jg is null, which is the same status either way.
    if (text == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    // The UTF-8 to UTF-16 conversion runs inside Command's lambda, so inside Guarded. A failed
    // allocation while converting becomes OUT_OF_MEMORY instead of escaping into C.
    return Command(jg, [&](JwwGaibu::TJGdata& d) { body(d, Text(text)); });
}

using D = JwwGaibu::TJGdata;
using S = const std::u16string&;

} // namespace

extern "C" {

// Each entry point that takes a text follows this shape: NULL gives BAD_ARGUMENT, and otherwise
// the converted text goes to the C++ method of the same name.
int jwwgaibu_SendMem(jwwgaibu_handle* jg, const char* line)
{
    return TextCommand(jg, line, [](D& d, S s) { d.SendMem(s); });
}
// Entry points without arguments only forward to the C++ call. Any order these calls need is kept
// by the C++ methods; nothing checks it here.
int jwwgaibu_S_Init(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_Init(); }); }
int jwwgaibu_S_Comment(jwwgaibu_handle* jg, const char* text)
{
    return TextCommand(jg, text, [](D& d, S s) { d.S_Comment(s); });
}
int jwwgaibu_S_Area(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_Area(); }); }
int jwwgaibu_StopJwwGaibu(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.StopJwwGaibu(); }); }

int jwwgaibu_S_DeleteSelection(jwwgaibu_handle* jg)
{
    return Command(jg, [](D& d) { d.S_DeleteSelection(); });
}
int jwwgaibu_S_ErrorMessage(jwwgaibu_handle* jg, const char* message)
{
    return TextCommand(jg, message, [](D& d, S s) { d.S_ErrorMessage(s); });
}
int jwwgaibu_S_Notice(jwwgaibu_handle* jg, const char* notice)
{
    return TextCommand(jg, notice, [](D& d, S s) { d.S_Notice(s); });
}

// Numeric arguments are captured by value with [=] and passed on unchanged. No range is checked at
// this layer, so the result for an out-of-range value is whatever the C++ method does with it.
int jwwgaibu_S_LGrp(jwwgaibu_handle* jg, int32_t lgrp) { return Command(jg, [=](D& d) { d.S_LGrp(lgrp); }); }
int jwwgaibu_S_Lay(jwwgaibu_handle* jg, int32_t lay) { return Command(jg, [=](D& d) { d.S_Lay(lay); }); }
int jwwgaibu_S_Col(jwwgaibu_handle* jg, int32_t col, int32_t mode)
{
    return Command(jg, [=](D& d) { d.S_Col(col, mode); });
}
int jwwgaibu_S_Ltp(jwwgaibu_handle* jg, int32_t ltp, int32_t mode)
{
    return Command(jg, [=](D& d) { d.S_Ltp(ltp, mode); });
}
int jwwgaibu_S_Wid(jwwgaibu_handle* jg, int32_t wid) { return Command(jg, [=](D& d) { d.S_Wid(wid); }); }
// The arguments keep the C++ order, so mjs, mw, mh, md, col and mode reach S_Mjs in the same
// positions.
int jwwgaibu_S_Mjs(jwwgaibu_handle* jg, int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode)
{
    return Command(jg, [=](D& d) { d.S_Mjs(mjs, mw, mh, md, col, mode); });
}
int jwwgaibu_S_Mbs(jwwgaibu_handle* jg, int32_t mbs) { return Command(jg, [=](D& d) { d.S_Mbs(mbs); }); }
int jwwgaibu_S_Font(jwwgaibu_handle* jg, const char* font)
{
    return TextCommand(jg, font, [](D& d, S s) { d.S_Font(s); });
}
int jwwgaibu_S_PCol(jwwgaibu_handle* jg, int32_t col, int32_t mode)
{
    return Command(jg, [=](D& d) { d.S_PCol(col, mode); });
}
int jwwgaibu_S_SCol(jwwgaibu_handle* jg, int32_t col) { return Command(jg, [=](D& d) { d.S_SCol(col); }); }
int jwwgaibu_S_SColRGB(jwwgaibu_handle* jg, int32_t r, int32_t g, int32_t b)
{
    return Command(jg, [=](D& d) { d.S_SColRGB(r, g, b); });
}
int jwwgaibu_S_Attr(jwwgaibu_handle* jg, int32_t att) { return Command(jg, [=](D& d) { d.S_Attr(att); }); }
int jwwgaibu_S_CurAttr(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_CurAttr(); }); }

// Coordinates are passed through as doubles, with no conversion or rounding here.
int jwwgaibu_S_Ten(jwwgaibu_handle* jg, double x, double y) { return Command(jg, [=](D& d) { d.S_Ten(x, y); }); }
int jwwgaibu_S_Mark(jwwgaibu_handle* jg, double x, double y, double bai, double ang, int32_t cod)
{
    return Command(jg, [=](D& d) { d.S_Mark(x, y, bai, ang, cod); });
}
int jwwgaibu_S_Line(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2)
{
    return Command(jg, [=](D& d) { d.S_Line(x1, y1, x2, y2); });
}
// The polyline calls are separate entry points, each forwarding one C++ call. The C caller makes
// the sequence of start, set and end calls itself.
int jwwgaibu_S_PLineStart(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_PLineStart(); }); }
int jwwgaibu_S_PLineEnd(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_PLineEnd(); }); }
int jwwgaibu_S_PLineSet(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2)
{
    return Command(jg, [=](D& d) { d.S_PLineSet(x1, y1, x2, y2); });
}
int jwwgaibu_S_PLineReset(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_PLineReset(); }); }
int jwwgaibu_S_PLine(jwwgaibu_handle* jg) { return Command(jg, [](D& d) { d.S_PLine(); }); }
int jwwgaibu_S_Circle(jwwgaibu_handle* jg, double x, double y, double r)
{
    return Command(jg, [=](D& d) { d.S_Circle(x, y, r); });
}
int jwwgaibu_S_Arc(jwwgaibu_handle* jg, double x, double y, double r, double sa, double ea, double h, double ka)
{
    return Command(jg, [=](D& d) { d.S_Arc(x, y, r, sa, ea, h, ka); });
}
// [=] copies the five numbers. s refers to the converted text, which lives only for the duration
// of this call.
int jwwgaibu_S_Text(jwwgaibu_handle* jg, int32_t no, double x1, double y1, double x2, double y2, const char* text)
{
    return TextCommand(jg, text, [=](D& d, S s) { d.S_Text(no, x1, y1, x2, y2, s); });
}
// The eight coordinates and the text go to S_Dim in the same order they arrive.
int jwwgaibu_S_Dim(jwwgaibu_handle* jg, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                   double tx2, double ty2, const char* text)
{
    return TextCommand(jg, text, [=](D& d, S s) { d.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, s); });
}
int jwwgaibu_S_Solid2(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2)
{
    return Command(jg, [=](D& d) { d.S_Solid2(x1, y1, x2, y2); });
}
int jwwgaibu_S_Solid3(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2, double x3, double y3)
{
    return Command(jg, [=](D& d) { d.S_Solid3(x1, y1, x2, y2, x3, y3); });
}
int jwwgaibu_S_Solid4(jwwgaibu_handle* jg, double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4)
{
    return Command(jg, [=](D& d) { d.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); });
}
int jwwgaibu_S_SolidC(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka, double sa,
                      double da, int32_t cod)
{
    return Command(jg, [=](D& d) { d.S_SolidC(x, y, r, h, ka, sa, da, cod); });
}
int jwwgaibu_S_SolidD(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka, double sa,
                      double da, int32_t cod)
{
    return Command(jg, [=](D& d) { d.S_SolidD(x, y, r, h, ka, sa, da, cod); });
}
int jwwgaibu_S_SolidO(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka, double sa,
                      double da, double ri)
{
    return Command(jg, [=](D& d) { d.S_SolidO(x, y, r, h, ka, sa, da, ri); });
}
int jwwgaibu_S_SolidG(jwwgaibu_handle* jg, double x, double y, double r, double h, double ka, double sa,
                      double da, double ri)
{
    return Command(jg, [=](D& d) { d.S_SolidG(x, y, r, h, ka, sa, da, ri); });
}

// Unlike the other commands, this one turns the C++ result into the status: true gives OK and
// false gives JWWGAIBU_STOPPED. That lets the caller tell a stop from success.
int jwwgaibu_S_EntAll(jwwgaibu_handle* jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                      int32_t a6, int32_t a7, int32_t a8)
{
    if (jg == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    return Guarded([&] { return jg->jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8) ? JWWGAIBU_OK : JWWGAIBU_STOPPED; });
}
// The same result mapping as jwwgaibu_S_EntAll, for S_EntAllp.
int jwwgaibu_S_EntAllp(jwwgaibu_handle* jg, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7, int32_t a8)
{
    if (jg == nullptr)
        return JWWGAIBU_BAD_ARGUMENT;
    return Guarded([&] { return jg->jg.S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8) ? JWWGAIBU_OK : JWWGAIBU_STOPPED; });
}

} // extern "C"
