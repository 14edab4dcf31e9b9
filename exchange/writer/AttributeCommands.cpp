// Attribute commands: each sends only when its value changes or its send flag is set.
#include "JwwGaibu.h"

#include "exchange/detail/AttributeValues.h"
#include "exchange/detail/CommandLine.h"
#include "exchange/detail/OneLine.h"

#include <tuple>

namespace JwwGaibu {

namespace {

// The host keeps each attribute until it is told another. So a command goes out only when
// its value differs from the one sent last, or when a send was asked for (the flag, which
// the writer's reset sets); it then becomes the value sent. Sent may be a std::tie of
// several members that go out in one command.
template <typename Value, typename Sent>
bool Changes(const Value& value, Sent&& sent, bool& sendAnyway)
{
    if (!sendAnyway && value == sent)
        return false;
    sent = value;
    sendAnyway = false;
    return true;
}

// Most settings go out as their keyword with the number glued on ("lc5", "lgA"). Kept out
// of line: in the common case nothing changes and nothing is spelt.
void SendNumbered(TJGdata& jg, const char16_t* keyword, std::u16string (*spell)(int32_t),
                  int32_t value)
{
    jg.SendMem(keyword + spell(value));
}

// Sends such a setting only when its value changes; true when it went out.
inline bool SendSetting(TJGdata& jg, const char16_t* keyword, int32_t value, int32_t& sent,
                        bool& sendAnyway, std::u16string (*spell)(int32_t) = MyFunc::IToStr)
{
    if (!Changes(value, sent, sendAnyway))
        return false;
    SendNumbered(jg, keyword, spell, value);
    return true;
}

} // namespace

void TJGdata::S_LGrp(int32_t lgrp)
{
    if (!detail::GroupOrLayerValue(lgrp))
        return;
    // A layer number means nothing without its group: the next layer goes out again.
    if (SendSetting(*this, u"lg", lgrp, w.LGrp, w.FlgLGrp, detail::HexNumber))
        w.FlgLay = true;
}

void TJGdata::S_Lay(int32_t lay)
{
    if (!detail::GroupOrLayerValue(lay))
        return;
    SendSetting(*this, u"ly", lay, w.Lay, w.FlgLay, detail::HexNumber);
}

void TJGdata::S_Col(int32_t col, int32_t mode)
{
    if (SendSetting(*this, u"lc", ColourOfMode(col, mode), w.Col, w.FlgCol))
        w.FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode)
{
    SendSetting(*this, u"lt", LineTypeOfMode(ltp, mode), w.Ltp, w.FlgLtp);
}

void TJGdata::S_Wid(int32_t wid)
{
    // A host that wrote no width record does not take width commands either.
    if (!WidF)
        return;
    SendSetting(*this, u"lw", detail::WidthValue(*this, wid), w.Wid, w.FlgWid);
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode)
{
    col = ColourOfMode(col, mode);
    detail::HostTextKindIfUnknown(*this, mjs, mw, mh, md, col);
    // Kinds 1..10 take their sizes from the host's table: only kind 0 sends and compares them.
    if (mjs != 0) {
        SendSetting(*this, u"cn", mjs, w.Mjs, w.FlgMjs);
        return;
    }
    // Sizes the host cannot read back are not sent, and nothing counts as sent.
    detail::CommandLine line(u"cn0");
    line << mw << mh << md << static_cast<double>(col);
    if (!line.Sendable())
        return;
    if (Changes(std::tuple{mjs, mw, mh, md, col}, std::tie(w.Mjs, w.MjsW, w.MjsH, w.MjsD, w.MjsC),
            w.FlgMjs))
        SendMem(line.str());
}

void TJGdata::S_Mbs(int32_t mbs)
{
    SendSetting(*this, u"cc", detail::BasePointValue(mbs), w.Mbs, w.FlgMbs);
}

void TJGdata::S_Font(const std::u16string& fnt)
{
    // The name is the rest of its line: a line break in it would start a new command.
    const std::u16string font = detail::OneLine(detail::FontValue(*this, fnt));
    // No font at all (none given, and the file named none): the host keeps its own.
    if (font.empty())
        return;
    // The double quote makes the host read the rest of the line, spaces included.
    if (Changes(font, w.Font, w.FlgFont))
        SendMem(u"cn\"$" + font);
}

void TJGdata::S_PCol(int32_t col, int32_t mode)
{
    SendSetting(*this, u"pn", ColourOfMode(col, mode), w.PtCol, w.FlgPCol);
}

void TJGdata::S_SCol(int32_t col)
{
    col = detail::SolidColourValue(col);
    // "lc10 rgb" also makes 10 the host's line colour: both must already be as wanted.
    const bool solidChanges = Changes(col, w.SlCol, w.FlgSCol);
    const bool lineChanges = Changes(10, w.Col, w.FlgCol);
    if (solidChanges || lineChanges)
        SendMem((detail::CommandLine(u"lc10") << col).str());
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

void TJGdata::S_CurAttr()
{
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    S_Col(CurCol, Mode::Host);
    S_Ltp(CurLtp, Mode::Host);
    S_Wid(CurWid);
}

} // namespace JwwGaibu
