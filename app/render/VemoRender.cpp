// vemo-render: a picture of an exchange file as the dialog's preview draws it, before a
// run or with the points a run would write, as a PNG file (for the user guide and tests).
//
//   vemo-render IN.TXT OUT.png [--count N | --pitch L [--from start|end|centre] | --max-pitch L]
//               [--arc-length] [--ends] [--chains] [--ticks LEN] [--unique] [--size WxH]
//   vemo-render IN.TXT OUT.png --points RUN.TXT [--size WxH]
//
// The division options are vemo's, read by the same reader: a line vemo refuses is refused
// here with the same message and exit code. Without --count or --pitch only the drawing is
// drawn. --points draws the points a real run wrote: the "pt x y" commands of RUN.TXT, the
// exchange file after the run on IN.TXT. Exit codes: 0 written, 1 the exchange file could
// not be read or the picture not written, 2 bad arguments.
#include "app/division/DivisionOptions.h"
#include "app/dialog/preview/Preview.h"
#include "app/division/Division.h"
#include "app/options/CommandLine.h"
#include "app/options/OptionTexts.h"
#include "app/run/Version.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "platform/gui/qt/QtPicture.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Arguments {
    std::string in, out;
    std::optional<app::DivisionOptions> options; // none: the drawing alone
    std::string points;                          // a run's exchange file, or empty
    int width = 800, height = 600;
};

std::u16string Utf16(std::string_view s)
{
    return std::filesystem::path(std::string(s)).u16string();
}

std::string Utf8(const std::u16string& s)
{
    return QString::fromStdU16String(s).toStdString();
}

std::u16string Usage()
{
    return u"usage: vemo-render IN.TXT OUT.png [" + app::ModeSynopsis(true) + u"]\n"
           u"                   " + app::OtherOptionsSynopsis() + u" [--size WxH]\n"
           u"       vemo-render IN.TXT OUT.png --points RUN.TXT [--size WxH]\n"
           u"Draws the exchange file IN.TXT as Vemo's preview does; with --count or --pitch also\n"
           u"the points that a run with these options writes, with --points the points (pt x y)\n"
           u"that a run wrote into RUN.TXT. Default size 800x600. The options as vemo reads them:\n"
           u"\n" + app::OptionHelpLines(app::HelpColumn());
}

// The arguments, or why not (Japanese, as vemo says it), or a text asked for.
struct Reading {
    std::optional<Arguments> arguments;
    std::u16string error;
    app::CommandLine::Asked asked = app::CommandLine::Asked::Options;
};

Reading Read(int argc, char** argv)
{
    Reading r;
    Arguments a;
    std::vector<std::string> files;
    constexpr app::OwnArguments::Option own[] = {
        {u"points", u"点を読む交換ファイル"},
        {u"size", u"絵の大きさ (幅x高さ)"},
    };
    app::OwnArguments mine;
    mine.options = own;
    mine.operand = [&](const std::u16string& arg) -> std::optional<std::u16string> {
        if (files.size() == 2)
            return u"ファイルは入力と出力の 2 つだけ指定できます: " + arg;
        files.push_back(Utf8(arg));
        return std::nullopt;
    };
    mine.option = [&](std::u16string_view name, const std::u16string& value) -> std::optional<std::u16string> {
        if (name == u"points") {
            if (value.empty() || !a.points.empty())
                return u"--points は 1 回だけ、ファイルの名前とともに指定できます";
            a.points = Utf8(value);
            return std::nullopt;
        }
        const std::string size = Utf8(value);
        char end = 0;
        if (std::sscanf(size.c_str(), "%dx%d%c", &a.width, &a.height, &end) != 2 || a.width < 16 || a.height < 16
            || a.width > 8000 || a.height > 8000)
            return u"--size には 16x16 から 8000x8000 までの大きさを指定してください: " + value;
        return std::nullopt;
    };
    std::vector<std::u16string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(std::filesystem::path(argv[i]).u16string());
    const app::CommandLine line = app::ReadCommandLine(args, false, mine);
    r.asked = line.asked;
    if (line.error) {
        r.error = *line.error;
        return r;
    }
    if (line.asked != app::CommandLine::Asked::Options)
        return r;
    if (files.size() != 2) {
        r.error = u"入力の交換ファイルと出力の PNG ファイルを指定してください";
        return r;
    }
    if (line.divide && !a.points.empty()) {
        r.error = u"--points と分け方は一緒に指定できません";
        return r;
    }
    a.in = files[0];
    a.out = files[1];
    if (line.divide)
        a.options = line.options;
    r.arguments = a;
    return r;
}

// The points of a run's exchange file: its "pt x y" commands, in the file's order.
std::optional<std::vector<std::pair<double, double>>> RunPoints(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::pair<double, double>> points;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("pt "))
            continue;
        std::istringstream numbers(line.substr(3));
        numbers.imbue(std::locale::classic());
        double x = 0.0, y = 0.0;
        if (numbers >> x >> y)
            points.emplace_back(x, y);
    }
    return points;
}

} // namespace

int main(int argc, char** argv)
{
    const Reading read = Read(argc, argv);
    if (read.asked == app::CommandLine::Asked::Help) {
        std::fputs(Utf8(Usage()).c_str(), stdout);
        return 0;
    }
    if (read.asked == app::CommandLine::Asked::Version) {
        std::fputs(Utf8(app::VersionText()).c_str(), stdout);
        return 0;
    }
    if (!read.arguments) {
        std::fprintf(stderr, "vemo-render: %s\n\n%s", Utf8(read.error).c_str(), Utf8(Usage()).c_str());
        return 2;
    }
    const Arguments* args = &*read.arguments;
    JwwGaibu::TJGdata jg;
    if (!std::filesystem::is_regular_file(args->in) || !jg.OpenTempFile(Utf16(args->in))) {
        std::fprintf(stderr, "vemo-render: cannot read %s\n", args->in.c_str());
        return 1;
    }

    // What vemo refuses to divide on this drawing (the selection, the scales) is refused here
    // too, with its message and exit code.
    if (args->options) {
        if (const auto refusal = app::PlanDivision(jg, *args->options).refusal) {
            std::fprintf(stderr, "vemo-render: %s\n", Utf8(app::RefusalMessage(*refusal)).c_str());
            return 2;
        }
    }
    app::PreviewRequest request;
    request.width = args->width;
    request.height = args->height;
    request.options = args->options;
    auto result = app::ComputePreview(jg, request, [] { return false; });
    if (!args->options)
        result->picture.dots.clear(); // the drawing before a run
    else
        std::printf("%s\n", QString::fromStdU16String(result->status).toStdString().c_str());
    if (!args->points.empty()) {
        const auto points = RunPoints(args->points);
        if (!points) {
            std::fprintf(stderr, "vemo-render: cannot read %s\n", args->points.c_str());
            return 1;
        }
        app::PreviewPicture picture(jg, args->width, args->height);
        for (const auto& [x, y] : *points)
            picture.AddPoint(x, y);
        result->picture = picture.Take();
        std::printf("%zu points from %s\n", points->size(), args->points.c_str());
    }

    QImage image(args->width, args->height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        gui::qt::PaintPicture(painter, result->picture, QRectF(0, 0, args->width, args->height));
    }
    if (!image.save(QString::fromStdString(args->out), "PNG")) {
        std::fprintf(stderr, "vemo-render: cannot write %s\n", args->out.c_str());
        return 1;
    }
    return 0;
}
