// vemo-render: a picture of an exchange file as the dialog's preview draws it, before a
// run or with the points a run would write, as a PNG file (for the user guide and tests).
//
//   vemo-render IN.TXT OUT.png [--count N | --pitch L [--from start|end|centre] | --max-pitch L]
//               [--arc-length] [--ends] [--chains] [--ticks LEN] [--unique] [--size WxH]
//   vemo-render IN.TXT OUT.png --points RUN.TXT [--size WxH]
//
// Without --count or --pitch only the drawing is drawn. --points draws the points a real
// run wrote: the "pt x y" commands of RUN.TXT, the exchange file after the run on IN.TXT. Exit codes: 0 written, 1 the
// exchange file could not be read or the picture not written, 2 bad arguments.
#include "app/division/DivisionOptions.h"
#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "MyFunc.h"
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

constexpr const char* kUsage =
    "usage: vemo-render IN.TXT OUT.png [--count N | --pitch L [--from W] | --max-pitch L]\n"
    "                   [--arc-length] [--ends] [--chains] [--ticks LEN] [--unique] [--size WxH]\n"
    "       vemo-render IN.TXT OUT.png --points RUN.TXT [--size WxH]\n"
    "Draws the exchange file IN.TXT as Vemo's preview does; with --count or --pitch also\n"
    "the points that a run with these options writes, with --points the points (pt x y)\n"
    "that a run wrote into RUN.TXT. Default size 800x600.\n";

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

// Says why on standard error; the usage follows.
std::nullopt_t Refuse(const std::u16string& why)
{
    std::fprintf(stderr, "vemo-render: %s\n", QString::fromStdU16String(why).toStdString().c_str());
    return std::nullopt;
}

std::optional<Arguments> Parse(int argc, char** argv)
{
    Arguments a;
    std::vector<std::string_view> positional;
    app::DivisionOptions options;
    bool divide = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc)
                return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--max-pitch" || arg == "--ticks") {
            const auto v = value();
            if (!v || (arg == "--max-pitch" && divide))
                return std::nullopt;
            const bool spacing = arg == "--max-pitch";
            const app::LengthReading l =
                app::ReadLength(Utf16(*v), spacing ? app::LengthOption::MaxSpacing : app::LengthOption::Tick);
            if (!l.length)
                return Refuse(l.error);
            if (spacing) {
                divide = true;
                options.mode = app::DivisionMode::MaxSpacing;
                options.maxSpacing = *l.length;
            } else {
                options.tick = *l.length;
            }
        } else if (arg == "--from") {
            const auto v = value();
            const auto from = v ? app::PitchFromOfWord(Utf16(*v)) : std::nullopt;
            if (!from)
                return std::nullopt;
            options.from = *from;
        } else if (arg == "--unique") {
            options.unique = true;
        } else if (arg == "--count" || arg == "--pitch") {
            const auto v = value();
            if (!v || divide)
                return std::nullopt;
            divide = true;
            if (arg == "--count") {
                const app::CountReading n = app::ReadCount(Utf16(*v));
                if (!n.count)
                    return Refuse(n.error);
                options.mode = app::DivisionMode::EqualParts;
                options.count = *n.count;
            } else {
                const app::LengthReading l = app::ReadLength(Utf16(*v), app::LengthOption::Pitch);
                if (!l.length)
                    return Refuse(l.error);
                options.mode = app::DivisionMode::Pitch;
                options.pitch = *l.length;
            }
        } else if (arg == "--points") {
            const auto v = value();
            if (!v || v->empty() || !a.points.empty())
                return std::nullopt;
            a.points = *v;
        } else if (arg == "--arc-length") {
            options.arcLength = true;
        } else if (arg == "--ends") {
            options.ends = true;
        } else if (arg == "--chains") {
            options.chains = true;
        } else if (arg == "--size") {
            const auto v = value();
            if (!v || std::sscanf(std::string(*v).c_str(), "%dx%d", &a.width, &a.height) != 2
                || a.width < 16 || a.height < 16 || a.width > 8000 || a.height > 8000)
                return std::nullopt;
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || (divide && !a.points.empty()))
        return std::nullopt;
    a.in = positional[0];
    a.out = positional[1];
    if (divide) {
        if (const auto why = app::CheckDivisionOptions(options))
            return Refuse(*why);
        a.options = options;
    }
    return a;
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
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const auto args = Parse(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    JwwGaibu::TJGdata jg;
    if (!std::filesystem::is_regular_file(args->in) || !jg.OpenTempFile(Utf16(args->in))) {
        std::fprintf(stderr, "vemo-render: cannot read %s\n", args->in.c_str());
        return 1;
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
