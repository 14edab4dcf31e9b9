// Whole runs, side by side with a plain program doing the same work, as the user meets them:
//
//   ok    the dialog's OK: load the exchange file, the host's attributes, 10000 parts of
//         every line, circle and arc, save. Baseline: a plain program that reads the same
//         records, computes the same points with the same formulas in long double and
//         formats them with to_chars into one buffer written in one go.
//   whole the run without the dialog, --count 4, on a host's drawing (header, scales, "bz",
//         13 % texts in Japanese, 8 % elliptical arcs). Baseline: a plain program that
//         reads the file in one go, computes the same points in double and formats them
//         with to_chars into one buffer written in one go. At least five pairs; the ratio
//         is the median of the pairs' ratios.
//   load  OpenTempFile of two large CP932 drawings: a numeric one (coordinates, a text in
//         eight records) and a mixed one written as the host writes a drawing (header,
//         attributes, 13 % texts in Japanese). Baseline: std::getline of every line into a
//         std::vector<std::string>.
//
// Runs alternate between Vemo and its baseline; the medians and their ratios are printed.
// On Linux every run is a child process of its own, so that its peak memory (the kernel's
// ru_maxrss for that process) belongs to that run alone, and its time is the CPU time it
// used; the Windows build runs in-process and reports the CPU time of the process only.
//
//   run_bench ok [points in millions...]     default 3
//   run_bench whole [entities in millions...] default 1
//         --program PATH (Linux): the real program run as the user runs it, instead of
//         the run without the dialog in a process of the benchmark's own
//   run_bench load [entities in millions...] default 1.5
//   options: --repetitions N (default 3)
//   run_bench write numeric|mixed|host [entities in millions] FILE   the load's drawing, to profile
//   run_bench open FILE                                         one OpenTempFile, to profile
#include "app/cli/CommandRun.h"
#include "app/dialog/Unit1.h"
#include "app/dialog/Form1Design.h"
#include "app/division/FormatConstants.h"

#include "JwwGaibu.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct Measure {
    double seconds = 0;
    double peakBytes = 0; // 0: not measured
};

// ---------------------------------------------------------------------------------------
// Running one measured piece of work, alone in a process where there is fork().

Measure Run(const std::function<void()>& prepare, const std::function<void()>& work)
{
#ifdef _WIN32
    // CPU time (user and kernel) of this process, as on Linux: on a shared machine the
    // wall clock would count the other processes too.
    auto cpu = [] {
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
            std::abort();
        auto seconds = [](const FILETIME& t) {
            return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; // 100 ns units
        };
        return seconds(kernel) + seconds(user);
    };
    prepare();
    const double before = cpu();
    work();
    return {cpu() - before, 0};
#else
    std::fflush(nullptr);
    int channel[2];
    if (pipe(channel) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // CPU time (user and system) of the work: on a shared machine the wall clock
        // would count the other processes too.
        auto cpu = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
            return std::pair{seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) * 1024};
        };
        prepare();
        const double before = cpu().first;
        work();
        const auto [after, peak] = cpu(); // ru_maxrss: kilobytes on Linux
        Measure m{after - before, peak};
        if (write(channel[1], &m, sizeof m) != ssize_t(sizeof m))
            _exit(1);
        _exit(0);
    }
    close(channel[1]);
    Measure m;
    const bool got = read(channel[0], &m, sizeof m) == ssize_t(sizeof m);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run_bench: a measured run failed\n");
        std::exit(1);
    }
    return m;
#endif
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Pair {
    Measure vemo, baseline;
    double pairRatio = 0; // the median of the pairs' time ratios
};

// Alternates Vemo's run and the baseline's, `repetitions` times each (the two in turn
// first); medians of both, and of the ratio within each pair: a pair's two runs see the
// same machine, so a busy moment moves both.
Pair Compare(int repetitions, const std::function<Measure()>& vemo, const std::function<Measure()>& baseline)
{
    std::vector<double> vt, vp, bt, bp, ratios;
    for (int i = 0; i < repetitions; ++i) {
        Measure b, v;
        if (i % 2 == 0) {
            b = baseline();
            v = vemo();
        } else {
            v = vemo();
            b = baseline();
        }
        vt.push_back(v.seconds);
        vp.push_back(v.peakBytes);
        bt.push_back(b.seconds);
        bp.push_back(b.peakBytes);
        ratios.push_back(v.seconds / b.seconds);
    }
    return {{Median(vt), Median(vp)}, {Median(bt), Median(bp)}, Median(ratios)};
}

void CopyFile(const fs::path& from, const fs::path& to)
{
    // Removed first: mingw's copy_file refuses to overwrite an existing file.
    fs::remove(to);
    fs::copy_file(from, to);
}

std::string Fixed(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string Mb(double bytes) { return std::to_string(int64_t(std::llround(bytes / 1e6))) + " MB"; }

// ---------------------------------------------------------------------------------------
// The OK run.

constexpr int32_t kCount = 10000;

// `each` lines, circles and arcs (elliptical and tilted): 3 x 10000 - 2 points for every
// triple at 10000 parts, after the attribute records a host writes.
std::string OkDrawing(int64_t each)
{
    std::string s = "lg2\r\nly5\r\nlc3\r\nlt1\r\nlw1\r\n";
    char buffer[400];
    for (int64_t i = 0; i < each; ++i) {
        const double d = double(i) * 1.5;
        std::snprintf(buffer, sizeof buffer,
                      "%.17g 0.25 %.17g 37.5\r\nci %.17g %.17g %.17g\r\nci %.17g %.17g 40 15 300 0.6 30\r\n",
                      d, d + 100.125, d, -d, 12.5 + double(i), d, d);
        s += buffer;
    }
    return s;
}

// A window that is never drawn: the dialog's logic as the user's OK drives it.
class HeadlessWindow final : public gui::Window {
public:
    gui::ScreenPoint Position() const override { return position_; }
    void Move(gui::ScreenPoint position) override { position_ = position; }
    std::u16string Text(std::string_view control) const override { return control == app::kEdit1 ? count_ : u""; }
    void SetText(std::string_view control, const std::u16string& text) override
    {
        if (control == app::kEdit1)
            count_ = text;
    }
    void ShowMessage(const std::u16string&) override { std::abort(); } // no message on a valid count
    // Folded and never touched: the details play no part in this run.
    bool Checked(std::string_view) const override { return false; }
    void SetChecked(std::string_view, bool) override {}
    void SelectText(std::string_view) override {}
    void ShowDetails(bool) override {}
    void SetGrowth(gui::Growth) override {}
    gui::Growth CurrentGrowth() const override { return {}; }
    void SetPicture(std::string_view, gui::Picture) override {}
    // A large OK runs on a worker, which wakes the dialog's loop for its progress.
    void Wake() override
    {
        {
            std::lock_guard lock(mutex_);
            woken_ = true;
        }
        wake_.notify_one();
    }
    void Close() override
    {
        if (!closed_) {
            closed_ = true;
            events_->OnClose(*this);
        }
    }
    void Drive(gui::DialogEvents& events, const std::u16string& count)
    {
        events_ = &events;
        events.OnShow(*this);
        count_ = count;
        events.OnClick(*this, app::kButton1);
        // The dialog's loop, until OK has closed the window.
        while (!closed_) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return woken_; });
            woken_ = false;
            lock.unlock();
            events.OnWake(*this);
        }
    }

private:
    gui::DialogEvents* events_ = nullptr;
    gui::ScreenPoint position_;
    std::u16string count_;
    bool closed_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
};

void VemoOk(const fs::path& dir)
{
    app::TForm1 form((dir / "Vemo.exe").u16string());
    HeadlessWindow window;
    window.Drive(form, u"10000");
}

// The plain program: the same records, points and formulas, to_chars into one buffer.
namespace plain {

struct Line {
    double x1, y1, x2, y2;
};
struct Circle {
    double cx, cy, cr;
};
struct Arc {
    double cx, cy, cr, sa, ea, he, ka;
};

std::vector<double> Numbers(const std::string& line, size_t from)
{
    std::vector<double> v;
    const char* p = line.data() + from;
    const char* end = line.data() + line.size();
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        double d = 0;
        const auto r = std::from_chars(p, end, d);
        if (r.ec != std::errc())
            break;
        v.push_back(d);
        p = r.ptr;
    }
    return v;
}

void Point(std::string& out, double x, double y)
{
    char buffer[64] = "pt ";
    char* p = std::to_chars(buffer + 3, std::end(buffer), x, std::chars_format::general, 15).ptr;
    *p++ = ' ';
    p = std::to_chars(p, std::end(buffer), y, std::chars_format::general, 15).ptr;
    *p++ = '\r';
    *p++ = '\n';
    out.append(buffer, p);
}

void Run(const fs::path& in, const fs::path& outPath)
{
    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Arc> arcs;
    std::string attributes = "bz\r\n";
    {
        std::ifstream file(in, std::ios::binary);
        std::string line;
        while (std::getline(file, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.starts_with("ci ")) {
                const auto v = Numbers(line, 3);
                if (v.size() == 3)
                    circles.push_back({v[0], v[1], v[2]});
                else if (v.size() == 7)
                    arcs.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
            } else if (line.starts_with("l")) {
                attributes += line + "\r\n";
            } else if (const auto v = Numbers(line, 0); v.size() == 4) {
                lines.push_back({v[0], v[1], v[2], v[3]});
            }
        }
    }
    const int32_t n = kCount;
    std::string out = attributes;
    for (const Line& l : lines) {
        const long double dx = static_cast<long double>(l.x2) - l.x1;
        const long double dy = static_cast<long double>(l.y2) - l.y1;
        const double len = static_cast<double>(std::sqrt(dx * dx + dy * dy));
        const double step = static_cast<long double>(len) / n;
        const double dir = static_cast<double>(std::atan2(dy, dx));
        const long double c = std::cos(static_cast<long double>(dir));
        const long double s = std::sin(static_cast<long double>(dir));
        double x = l.x1, y = l.y1;
        for (int32_t i = 1; i < n; ++i) {
            x = c * step + x;
            y = s * step + y;
            Point(out, x, y);
        }
    }
    for (const Circle& e : circles) {
        double a = 0.0;
        for (int32_t i = 0; i < n; ++i) {
            const long double la = a;
            Point(out, double(std::cos(la) * e.cr + e.cx), double(std::sin(la) * e.cr + e.cy));
            a = app::kFullTurn / n + a;
        }
    }
    for (const Arc& e : arcs) {
        double a = static_cast<long double>(e.sa) / 180.0L * app::kHostPi;
        const double sweep = static_cast<long double>(e.ea) - e.sa;
        const double step = static_cast<long double>(sweep) / n / 180.0L * app::kHostPi;
        const long double minor = static_cast<long double>(e.cr) * e.he;
        const long double t = e.ka * MyFunc::kHostRadiansPerDegree;
        const long double kc = std::cos(t), ks = std::sin(t);
        for (int32_t i = 0; i < n - 1; ++i) {
            a = static_cast<long double>(a) + step;
            const long double la = a;
            const double px = static_cast<double>(std::cos(la) * e.cr);
            const double py = static_cast<double>(std::sin(la) * minor);
            const double rx = static_cast<double>(kc * px - ks * py);
            const double ry = static_cast<double>(ks * px + kc * py);
            Point(out, double(static_cast<long double>(e.cx) + rx), double(static_cast<long double>(e.cy) + ry));
        }
    }
    std::FILE* f = std::fopen(outPath.string().c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
        std::abort();
}

} // namespace plain

// One row of a table: the count, the size of the file the peak is set against, both
// runs' times and peaks; then the ratios scripts/bench reads.
void PrintRow(int64_t count, int sizeWidth, double size, const Pair& r, const char* timeRatio,
              const char* peakRatio)
{
    std::printf("%10lld %*s %10.3f %10.3f %8.2f %12s %12s %10s\n", static_cast<long long>(count),
                sizeWidth, Mb(size).c_str(), r.vemo.seconds, r.baseline.seconds,
                r.vemo.seconds / r.baseline.seconds,
                r.vemo.peakBytes ? Mb(r.vemo.peakBytes).c_str() : "-",
                r.baseline.peakBytes ? Mb(r.baseline.peakBytes).c_str() : "-",
                r.vemo.peakBytes ? Fixed(r.vemo.peakBytes / size).c_str() : "-");
    std::printf("ratio %s %.2f\n", timeRatio, r.vemo.seconds / r.baseline.seconds);
    if (r.vemo.peakBytes)
        std::printf("ratio %s %.2f\n", peakRatio, r.vemo.peakBytes / size);
    std::fflush(stdout);
}

int Ok(const std::vector<double>& millions, int repetitions, const fs::path& dir)
{
    std::printf("Whole OK run (load, attributes, 10000 parts of every entity, save)\n");
    std::printf("%10s %12s %10s %10s %8s %12s %12s %10s\n", "points", "written", "Vemo s", "plain s", "time x",
                "Vemo peak", "plain peak", "peak/out");
    for (const double m : millions) {
        const int64_t each = std::max<int64_t>(1, std::llround(m * 1e6 / (3 * kCount - 2)));
        const fs::path drawing = dir / "drawing.txt";
        std::ofstream(drawing, std::ios::binary | std::ios::trunc) << OkDrawing(each);
        const fs::path exchange = dir / "JWC_TEMP.TXT";
        const fs::path plainOut = dir / "plain-out.txt";
        const Pair r = Compare(
            repetitions,
            [&] { return Run([&] { CopyFile(drawing, exchange); }, [&] { VemoOk(dir); }); },
            [&] { return Run([] {}, [&] { plain::Run(drawing, plainOut); }); });
        PrintRow(each * (3 * kCount - 2), 12, double(fs::file_size(exchange)), r, "ok-time",
                 "ok-peak-per-byte-written");
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// The whole run on a host's drawing: the run without the dialog, --count 4.

std::string MixedDrawing(int64_t entities, bool ellipses);

constexpr int32_t kWholeCount = 4;

// The real program, when one is named (Linux): its start and end count too, as the
// user meets them (the libraries it loads, what it frees before it exits).
std::string wholeProgram;

#ifndef _WIN32
Measure RunProgram(const fs::path& dir)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const std::string folder = dir.string();
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet < 0 || dup2(quiet, 1) < 0)
            _exit(126); // the summary line must not mix with the table
        execl(wholeProgram.c_str(), wholeProgram.c_str(), "--count", std::to_string(kWholeCount).c_str(),
              "--quiet", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run_bench: %s failed\n", wholeProgram.c_str());
        std::exit(1);
    }
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) * 1024};
}
#endif

void VemoWhole(const fs::path& dir)
{
    const auto quiet = [](std::u16string_view) {};
    if (app::RunWithoutDialog(app::EqualParts(kWholeCount), dir.u16string(), app::HostReplies::None, quiet, quiet) != 0)
        std::abort();
}

namespace plain {

// The plain program of the whole run: one read of the whole file, the lines, circles and
// arcs (circular and elliptical) its records hold, the points of four equal parts in
// double by the same formulas, to_chars into one buffer, one write.
void Whole(const fs::path& in, const fs::path& outPath)
{
    std::string text;
    {
        std::FILE* f = std::fopen(in.string().c_str(), "rb");
        if (!f)
            std::abort();
        std::fseek(f, 0, SEEK_END);
        text.resize(size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(text.data(), 1, text.size(), f) != text.size())
            std::abort();
        std::fclose(f);
    }
    const int32_t n = kWholeCount;
    const double pi = std::numbers::pi;
    std::string out = "bz\r\n";
    out.reserve(text.size());
    double v[8];
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const char* p = text.data() + at;
        const char* stop = text.data() + end;
        at = end + 1;
        const bool circle = stop - p > 3 && p[0] == 'c' && p[1] == 'i' && p[2] == ' ';
        if (circle)
            p += 3;
        else if (p < stop && (p[0] < '0' || p[0] > '9') && p[0] != '-')
            continue; // the header, attributes, texts and points: no parts
        int k = 0;
        while (k < 8) {
            while (p < stop && *p == ' ')
                ++p;
            const auto r = std::from_chars(p, stop, v[k]);
            if (r.ec != std::errc())
                break;
            p = r.ptr;
            ++k;
        }
        if (!circle && k == 4) {
            for (int32_t i = 1; i < n; ++i) {
                const double t = double(i) / n;
                Point(out, v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
            }
        } else if (circle && k == 3) {
            for (int32_t i = 0; i < n; ++i) {
                const double a = 2 * pi * i / n;
                Point(out, std::cos(a) * v[2] + v[0], std::sin(a) * v[2] + v[1]);
            }
        } else if (circle && k == 7) {
            const double sa = v[3] / 180 * pi, step = (v[4] - v[3]) / n / 180 * pi;
            const double minor = v[2] * v[5], tilt = v[6] / 180 * pi;
            const double kc = std::cos(tilt), ks = std::sin(tilt);
            for (int32_t i = 1; i < n; ++i) {
                const double a = sa + step * i;
                const double px = std::cos(a) * v[2], py = std::sin(a) * minor;
                Point(out, v[0] + kc * px - ks * py, v[1] + ks * px + kc * py);
            }
        }
    }
    std::FILE* f = std::fopen(outPath.string().c_str(), "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0)
        std::abort();
}

} // namespace plain

int Whole(const std::vector<double>& millions, int repetitions, const fs::path& dir)
{
    std::printf(wholeProgram.empty() ? "In-process: " : "The program as run: ");
    std::printf("Whole run without the dialog (--count 4) of a host's drawing: header, scales, \"bz\",\n"
                "13 %% Japanese texts, 8 %% elliptical arcs; time x: the median of the pairs' ratios\n");
    std::printf("%10s %12s %10s %10s %8s %12s %12s %10s\n", "entities", "written", "Vemo s", "plain s", "time x",
                "Vemo peak", "plain peak", "peak/out");
    for (const double m : millions) {
        const int64_t entities = std::llround(m * 1e6);
        const fs::path drawing = dir / "host.txt";
        std::ofstream(drawing, std::ios::binary | std::ios::trunc) << MixedDrawing(entities, true);
        const fs::path exchange = dir / "JWC_TEMP.TXT";
        const fs::path plainOut = dir / "plain-out.txt";
        Pair r = Compare(
            repetitions,
            [&] {
#ifndef _WIN32
                if (!wholeProgram.empty()) {
                    CopyFile(drawing, exchange);
                    return RunProgram(dir);
                }
#endif
                return Run([&] { CopyFile(drawing, exchange); }, [&] { VemoWhole(dir); });
            },
            [&] { return Run([] {}, [&] { plain::Whole(drawing, plainOut); }); });
        // The table's "time x" and the ratio are the pairs' median.
        r.baseline.seconds = r.vemo.seconds / r.pairRatio;
        PrintRow(entities, 12, double(fs::file_size(exchange)), r, "whole-time", "whole-peak-per-byte-written");
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Loading a large CP932 drawing.

// A host's drawing of `entities` records: lines, circles, arcs, points and texts with
// Japanese words (CP932), with attribute changes among them.
std::string LoadDrawing(int64_t entities)
{
    std::string s = "file=C:\\\x90\x7d\x96\xca\\bench.jww\r\nhk 0\r\nhzs 841 594\r\nhn 0 0 841 594\r\n";
    s.reserve(size_t(entities) * 64);
    char buffer[200];
    for (int64_t i = 0; i < entities; ++i) {
        // Coordinates with the digits a host writes for computed positions.
        const double x = double(i % 841) + double(i % 9973) / 9973;
        const double y = double(i % 594) + double(i % 997) / 997;
        switch (i % 8) {
        case 0: std::snprintf(buffer, sizeof buffer, "ly%X\r\nlc%d\r\n%.12g %.12g %.12g %.12g\r\n", int(i % 16), int(1 + i % 9), x, y, y, x); break;
        case 1: std::snprintf(buffer, sizeof buffer, "ci %.12g %.12g 12.5 0 270 0.75 15\r\n", x, y); break;
        case 2: std::snprintf(buffer, sizeof buffer, "ci %.12g %.12g 25\r\n", x, y); break;
        case 3: std::snprintf(buffer, sizeof buffer, "ch %.12g %.12g 1 0 \"\x90\x7d\x96\xca\x94\xd4\x8d\x86 %lld\r\n", x, y, static_cast<long long>(i)); break;
        case 4: std::snprintf(buffer, sizeof buffer, "pt %.12g %.12g\r\n", x, y); break;
        default: std::snprintf(buffer, sizeof buffer, "%.12g %.12g %.12g %.12g\r\n", x, y, y + 10.5, x - 3.25); break;
        }
        s += buffer;
    }
    return s;
}

// A drawing as the host writes it for a command: "hq", the header records (file name, axis
// angle, group scales, sheet, text kinds, area, group and layer names), "bz", a "#" line,
// then the entities with the attribute records among them. Of every 15 records after the
// header, 8 are lines, 2 texts in Japanese (13 %), 2 arcs, 2 circles and 1 point;
// attribute changes come every few entities as a host writes them (layer, colour, line
// type and width, text kind and base point). The Japanese is CP932, as the host writes it.
// With `ellipses`, 8 % of the records are elliptical arcs (flattened and tilted): the
// whole run's drawing.
std::string MixedDrawing(int64_t entities, bool ellipses)
{
    auto ansi = [](std::u16string_view text) { return platform::EncodeAnsi(text); };
    const std::string texts[] = {
        ansi(u"洋室（６帖）"), ansi(u"ＬＤＫ 18.5帖"), ansi(u"外壁：窯業系サイディング t=16"),
        ansi(u"ＦＬ+500"), ansi(u"玄関"), ansi(u"寝室２"), ansi(u"W.I.C"), ansi(u"浴室 1616"),
        ansi(u"床：フローリング張り ｔ15"), ansi(u"押入"), ansi(u"PS"), ansi(u"通り芯 X1〜X5"),
    };
    std::string s = "hq\r\n" + ansi(u"file=C:\\jww\\設計\\集合住宅\\１階平面図.jww") +
                    "\r\nhk 0\r\nhs 100 100 50 50 100 100 20 100 100 100 100 100 100 100 100 1\r\n"
                    "hzs 841 594\r\nhcw 2 2.5 3 3.5 4 5 6 7 8 10\r\nhch 2 2.5 3 3.5 4 5 6 7 8 10\r\n"
                    "hcd 0 0 0 0 0 0 0 0 0 0\r\nhcc 1 1 2 2 3 3 4 4 5 5\r\nhn 12.5 8.25 828.5 585.75\r\n";
    const std::u16string names[] = {u"通り芯", u"壁", u"建具", u"寸法", u"文字"};
    for (int layer = 0; layer < 5; ++layer)
        s += "ly" + std::to_string(layer) + "\r\n" + ansi(u"lyn\"" + names[layer]) + "\r\n";
    s += "lg0\r\n" + ansi(u"lgn\"平面図") + "\r\nbz\r\n#\r\n";
    s.reserve(size_t(entities) * 48);
    char buffer[300];
    for (int64_t i = 0; i < entities; ++i) {
        // Coordinates with the digits a host writes for computed positions, and round ones.
        const double x = double(i % 841) + double(i % 9973) / 9973;
        const double y = double(i % 594) + double(i % 997) / 997;
        const double r = 5 + double(i % 41);
        if (i % 60 == 0)
            s += "ly" + std::to_string(i / 60 % 5) + "\r\n";
        if (i % 7 == 0)
            s += "lc" + std::to_string(1 + i / 7 % 9) + "\r\n";
        if (i % 30 == 0)
            s += "lt" + std::to_string(1 + i / 30 % 4) + "\r\nlw" + std::to_string(i / 30 % 3) + "\r\n";
        switch (i % 15) {
        case 0:
        case 7:
            if (i % 4 == 0)
                s += "cn" + std::to_string(1 + i % 5) + "\r\ncc" + std::to_string(i % 9) + "\r\n";
            std::snprintf(buffer, sizeof buffer, "ch %.12g %.12g %g 0 \"%s\r\n", x, y, 3.5 + double(i % 4),
                          texts[size_t(i / 7 % 12)].c_str());
            break;
        case 5:
        case 12:
            if (ellipses && (i % 15 == 12 || i % 75 == 5))
                std::snprintf(buffer, sizeof buffer, "ci %.12g %.12g %g %g %g 0.6 %g\r\n", x, y, r, double(i % 360),
                              double(90 + i % 180), double(i % 90));
            else
                std::snprintf(buffer, sizeof buffer, "ci %.12g %.12g %g %g %g 1 0\r\n", x, y, r, double(i % 360), double(90 + i % 180));
            break;
        case 6: std::snprintf(buffer, sizeof buffer, "ci %.12g %.12g %g\r\n", x, y, r); break;
        case 14: std::snprintf(buffer, sizeof buffer, "ci %g %g %g\r\n", double(i % 841), double(i % 594), 0.5); break;
        case 13: std::snprintf(buffer, sizeof buffer, "pt %.12g %.12g\r\n", x, y); break;
        case 1:
        case 2: std::snprintf(buffer, sizeof buffer, "%g %g %g %g\r\n", double(i % 841), double(i % 594), double(i % 841) + 910, double(i % 594)); break;
        default: std::snprintf(buffer, sizeof buffer, "%.15g %.15g %.15g %.15g\r\n", x, y, y + 10.5, x - 3.25); break;
        }
        s += buffer;
    }
    return s;
}

int Load(const std::vector<double>& millions, int repetitions, const fs::path& dir)
{
    std::printf("OpenTempFile of a CP932 drawing\n");
    std::printf("%-8s %10s %10s %10s %10s %8s %12s %12s %10s\n", "drawing", "entities", "file", "Vemo s", "getline s",
                "time x", "Vemo peak", "getline pk", "peak/file");
    const struct {
        const char* name;
        std::string (*make)(int64_t);
        const char* timeRatio;
        const char* peakRatio;
    } drawings[] = {
        {"numeric", LoadDrawing, "load-time", "load-peak-per-file-byte"},
        {"mixed", [](int64_t n) { return MixedDrawing(n, false); }, "mixed-load-time", "mixed-load-peak-per-file-byte"},
    };
    for (const auto& d : drawings) {
        for (const double m : millions) {
            const int64_t entities = std::llround(m * 1e6);
            const fs::path drawing = dir / "load.txt";
            std::ofstream(drawing, std::ios::binary | std::ios::trunc) << d.make(entities);
            const double size = double(fs::file_size(drawing));
            const Pair r = Compare(
                repetitions,
                [&] {
                    return Run([] {}, [&] {
                        JwwGaibu::TJGdata jg;
                        if (!jg.OpenTempFile(drawing.u16string()) || jg.EntN < entities)
                            std::abort();
                    });
                },
                [&] {
                    return Run([] {}, [&] {
                        std::ifstream file(drawing, std::ios::binary);
                        std::vector<std::string> lines;
                        for (std::string line; std::getline(file, line);)
                            lines.push_back(std::move(line));
                        if (lines.empty())
                            std::abort();
                    });
                });
            std::printf("%-8s ", d.name);
            PrintRow(entities, 10, size, r, d.timeRatio, d.peakRatio);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_bench ok|whole|load [millions...] [--repetitions N]\n"
                             "       run_bench write numeric|mixed|host MILLIONS FILE\n"
                             "       run_bench open FILE\n");
        return 2;
    }
    const std::string figure = argv[1];
    // For profiling the load by hand (callgrind, perf): the drawings, and one load alone.
    if (figure == "write" && argc == 5) {
        const int64_t entities = std::llround(std::atof(argv[3]) * 1e6);
        std::ofstream(argv[4], std::ios::binary | std::ios::trunc)
            << (std::strcmp(argv[2], "host") == 0    ? MixedDrawing(entities, true)
                : std::strcmp(argv[2], "mixed") == 0 ? MixedDrawing(entities, false)
                                                     : LoadDrawing(entities));
        return 0;
    }
    if (figure == "open" && argc == 3) {
        JwwGaibu::TJGdata jg;
        return jg.OpenTempFile(fs::path(argv[2]).u16string()) ? 0 : 1;
    }
    std::vector<double> millions;
    int repetitions = 3;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            wholeProgram = argv[++i];
        else
            millions.push_back(std::atof(argv[i]));
    }
    // A folder of its own: the OK run writes the settings file beside the "program".
    const fs::path dir = fs::temp_directory_path() / ("vemo-run-bench-" + std::to_string(
#ifdef _WIN32
        std::chrono::steady_clock::now().time_since_epoch().count() // rand() is the same in every run
#else
        getpid()
#endif
    ));
    fs::create_directories(dir);
    int rc = 2;
    if (figure == "ok")
        rc = Ok(millions.empty() ? std::vector<double>{3} : millions, repetitions, dir);
    else if (figure == "whole")
        rc = Whole(millions.empty() ? std::vector<double>{1} : millions, std::max(repetitions, 5), dir);
    else if (figure == "load")
        rc = Load(millions.empty() ? std::vector<double>{1.5} : millions, repetitions, dir);
    else
        std::fprintf(stderr, "run_bench: unknown figure %s\n", figure.c_str());
    fs::remove_all(dir);
    return rc;
}
