// An external command for the CAD host, built on the JwwGaibu library: it labels every
// selected line with its length and every selected arc (circular or elliptical) with its
// arc length. Each label is a text that starts at the middle of its entity and runs along
// it, in the host's current group, layer, text kind and font; the lengths are in the
// drawing's own units, with two decimals.
//   length-labels [folder]   (default: the folder of the program)
#include <jwwgaibu/JwwGaibu.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Where a label goes: its start point and the direction it runs in.
struct Placement {
    double x, y;   // start point
    double dx, dy; // unit vector along the text
};

// A direction of unit length that reads from left to right (never pointing left or down).
Placement Along(double x, double y, double dx, double dy)
{
    const double length = std::sqrt(dx * dx + dy * dy);
    const double sign = (dx < 0 || (dx == 0 && dy < 0)) ? -1 : 1;
    return {x, y, sign * dx / length, sign * dy / length};
}

// The arc runs from sa to ea in increasing angle: its sweep in (0, 360] degrees.
double Sweep(const JwwGaibu::TJwwEntArc& arc)
{
    const double sweep = std::fmod(arc.ea - arc.sa, 360.0);
    return sweep <= 0 ? sweep + 360 : sweep;
}

// The point of the arc at angle t (degrees) and its tangent there. In the ellipse's own
// axes the point is (cr cos t, cr he sin t); the axes are tilted by ka degrees. RotPoint
// computes in extended precision, the same in the Linux and the Windows build.
Placement ArcAt(const JwwGaibu::TJwwEntArc& arc, double t)
{
    double c = 0, s = 0;
    MyFunc::RotPoint(1, 0, 0, 0, t, c, s); // (cos t, sin t)
    double px = 0, py = 0, tx = 0, ty = 0;
    MyFunc::RotPoint(arc.cr * c, arc.cr * arc.he * s, 0, 0, arc.ka, px, py);
    MyFunc::RotPoint(-arc.cr * s, arc.cr * arc.he * c, 0, 0, arc.ka, tx, ty);
    return Along(arc.cx + px, arc.cy + py, tx, ty);
}

// Length of the arc: Simpson's rule over the angle (exact up to rounding on a circle).
double ArcLength(const JwwGaibu::TJwwEntArc& arc)
{
    const int steps = 1000; // even
    const double step = Sweep(arc) / steps;
    const auto speed = [&](int i) { // length per degree at angle sa + i * step
        double c = 0, s = 0;
        MyFunc::RotPoint(1, 0, 0, 0, arc.sa + i * step, c, s);
        return arc.cr * std::sqrt(s * s + arc.he * arc.he * c * c) * 0.0174532925199433;
    };
    double sum = speed(0) + speed(steps);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * speed(i);
    return std::fabs(sum * step / 3);
}

} // namespace

int main(int argc, char** argv)
{
    std::u16string file = JwwGaibu::ExchangeFilePath();
    try {
        const std::vector<std::u16string> args = JwwGaibu::Arguments(argc, argv);
        if (!args.empty()) {
            if (!std::filesystem::is_directory(std::filesystem::path(args[0]))) {
                JwwGaibu::WriteErrorLine(u"length-labels: no folder " + args[0]);
                return 2;
            }
            file = (std::filesystem::path(args[0]) / u"JWC_TEMP.TXT").u16string();
        }
    } catch (const JwwGaibu::TArgumentError& e) {
        JwwGaibu::WriteErrorLine(u"length-labels: argument " + e.Shown() + u" is not UTF-8");
        return 2;
    }
    JwwGaibu::TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        JwwGaibu::WriteErrorLine(u"length-labels: " + file + u": " +
                                 JwwGaibu::FileErrorText(jg.FileError(), JwwGaibu::TLanguage::English));
        return 1;
    }
    // Coordinates go back as they were read: paper millimetres when the file held "bz"
    // (the batch file's #bz), which the first line then says again.
    if (jg.Zusun)
        jg.SendMem(u"bz");
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    // The host's current text kind (with its sizes and colour when it is the free kind 0)
    // and font.
    jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
    jg.S_Font(u"");

    for (const JwwGaibu::TJwwEntLine& line : jg.Lines()) {
        const Placement at = Along((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2,
                                   line.x2 - line.x1, line.y2 - line.y1);
        const double length = MyFunc::GetLength(line.x1, line.y1, line.x2, line.y2);
        std::u16string label = u"L=";
        label += JwwGaibu::FixedText(length, 2);
        jg.S_Text(JwwGaibu::Keyword::Ch, at.x, at.y, at.dx, at.dy, label);
    }
    for (const JwwGaibu::TJwwEntArc& arc : jg.Arcs()) {
        const Placement at = ArcAt(arc, arc.sa + Sweep(arc) / 2);
        const double length = ArcLength(arc);
        std::u16string label = u"\u5F27\u9577="; // 弧長, the arc length
        label += JwwGaibu::FixedText(length, 2);
        jg.S_Text(JwwGaibu::Keyword::Ch, at.x, at.y, at.dx, at.dy, label);
    }

    std::vector<int32_t> lost;
    const bool saved = jg.SaveTempFile(file, lost);
    for (const int32_t i : lost)
        JwwGaibu::WriteErrorLine(u"length-labels: characters lost in " + jg.Commands()[static_cast<size_t>(i)]);
    JwwGaibu::WriteLine(MyFunc::IToStr(static_cast<int32_t>(jg.Lines().size())) + u" lines, " +
                        MyFunc::IToStr(static_cast<int32_t>(jg.Arcs().size())) + u" arcs labelled" +
                        (saved ? u"" : u" (not saved)"));
    return saved ? 0 : 1;
}
