// Entity commands: points and marks, lines, polylines, circles, arcs, texts, dimensions and
// solids.
// Degenerate geometry is dropped without a line, and so is a command with a number the
// host cannot read back (CommandLine::Sendable); nothing here is change-suppressed.
#include "JwwGaibu.h"

#include "exchange/detail/CommandLine.h"
#include "exchange/detail/EntityValues.h"
#include "exchange/detail/Growth.h"
#include "exchange/detail/OneLine.h"
#include "exchange/detail/Tolerance.h"

namespace JwwGaibu {

namespace {

using detail::CommandLine;

// The text keyword of a text kind; unknown kinds draw as a plain text.
const char16_t* TextKeyword(int32_t no)
{
    static constexpr const char16_t* kKeywords[10] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                      u"cp", u"ct", u"ck", u"cz", u"c2"};
    return (no >= 0 && no <= 9) ? kKeywords[no] : kKeywords[0];
}

// Sends the line when every number of it can be sent.
void Send(TJGdata& jg, const CommandLine& line)
{
    if (line.Sendable())
        jg.SendMem(line.str());
}

// A placement line ends with " \"": the host takes the following line as the text.
CommandLine PlacementLine(const char16_t* keyword, double x1, double y1, double x2, double y2)
{
    return CommandLine(keyword) << x1 << y1 << x2 << y2;
}

std::u16string PlacementText(const CommandLine& line)
{
    return line.str() + u" \"";
}

// The one line of the circle family of solids: the keyword ("sc", "se", "so", "sg"),
// centre, radius, flatness, tilt, the two angles, then the closing code (an integer) or
// the inner radius (a real).
template <typename Last>
CommandLine ArcSolidLine(const char16_t* keyword, double x, double y, double r, double h,
                            double ka, double sa, double da, Last last)
{
    return CommandLine(keyword) << x << y << r << h << ka << sa << da << last;
}

} // namespace

void TJGdata::S_Ten(double x, double y)
{
    // The division step sends millions of these: the new line goes straight into the
    // buffer, without SendMem's copy (it cannot be a line of the buffer itself).
    CommandLine line(u"pt");
    line << x << y;
    if (line.Sendable())
        detail::AppendByBlocks(t_Mem, t_MemN) = line.str();
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod)
{
    Send(*this, CommandLine(u"pt") << x << y << detail::MarkScale(bai) << ang
                                << detail::MarkCode(cod));
}

void TJGdata::S_Line(double x1, double y1, double x2, double y2)
{
    if (detail::LineRefused(x1, y1, x2, y2))
        return;
    Send(*this, CommandLine(u"") << x1 << y1 << x2 << y2);
}

void TJGdata::S_PLineStart()
{
    SendMem(u"pl");
}

void TJGdata::S_PLineEnd()
{
    SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2)
{
    ++t_PLineN;
    t_PLine.push_back(TJwwPLine{px1, py1, px2, py2});
}

void TJGdata::S_PLineReset()
{
    t_PLineN = 0;
    t_PLine = {};
}

void TJGdata::S_PLine()
{
    if (t_PLineN <= 0)
        return;
    if (t_PLineN == 1) {
        S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
        return;
    }
    S_PLineStart();
    for (int32_t i = 0; i < t_PLineN; ++i)
        S_Line(t_PLine[i].x1, t_PLine[i].y1, t_PLine[i].x2, t_PLine[i].y2);
    S_PLineEnd();
}

void TJGdata::S_Circle(double x, double y, double r)
{
    if (detail::CircleRefused(r))
        return;
    Send(*this, CommandLine(u"ci") << x << y << r);
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka)
{
    if (detail::ArcRefused(r, h))
        return;
    Send(*this, CommandLine(u"ci") << x << y << r << sa << ea << h << ka);
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     const std::u16string& m)
{
    if (detail::TextRefused(x2, y2, m))
        return;
    const CommandLine placement = PlacementLine(TextKeyword(no), x1, y1, x2, y2);
    if (!placement.Sendable())
        return;
    SendMem(PlacementText(placement));
    SendMem(detail::OneLine(m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m)
{
    if (detail::DimRefused(lx1, ly1, lx2, ly2, tx2, ty2))
        return;
    const std::u16string text = detail::IsBlank(m)
                                    ? detail::DimensionLengthText(lx1, ly1, lx2, ly2)
                                    : detail::OneLine(m);
    const CommandLine line = CommandLine(u"") << lx1 << ly1 << lx2 << ly2;
    const CommandLine placement = PlacementLine(u"cs", tx1, ty1, tx2, ty2);
    if (!line.Sendable() || !placement.Sendable())
        return;
    SendMem(u"msg");
    SendMem(line.str());
    SendMem(PlacementText(placement));
    SendMem(text);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2)
{
    if (detail::LineRefused(x1, y1, x2, y2))
        return;
    Send(*this, CommandLine(u"sl") << x1 << y1 << x2 << y2);
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (detail::TriangleDegenerate(x1, y1, x2, y2, x3, y3))
        return;
    Send(*this, CommandLine(u"sl") << x1 << y1 << x2 << y2 << x3 << y3);
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4)
{
    const auto triangle = [this](auto... corners) { S_Solid3(corners...); };
    if (detail::FourCornersStand(x1, y1, x2, y2, x3, y3, x4, y4, triangle))
        Send(*this, CommandLine(u"sl") << x1 << y1 << x2 << y2 << x3 << y3 << x4 << y4);
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod)
{
    if (!detail::CircularSolidRefused(r, h, cod))
        Send(*this, ArcSolidLine(u"sc", x, y, r, h, ka, sa, da, cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod)
{
    if (!detail::EllipticSolidRefused(r, h, cod))
        Send(*this, ArcSolidLine(u"se", x, y, r, h, ka, sa, da, cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri)
{
    if (!detail::RingSolidRefused(r, h, ri))
        Send(*this, ArcSolidLine(u"so", x, y, r, h, ka, sa, da, ri));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri)
{
    if (!detail::RingSolidRefused(r, h, ri))
        Send(*this, ArcSolidLine(u"sg", x, y, r, h, ka, sa, da, ri));
}

} // namespace JwwGaibu
