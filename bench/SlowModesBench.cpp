// The division's modes that measure along the curves (a pitch, a largest spacing) and the
// one that writes each spot once, against a plain program computing the same points on
// the same host-like drawing: lines, circles, circular arcs and 8 % elliptical arcs, in
// the millimetres of an A1 sheet at 1:100.
//
// Vemo: the plan and the marks sent as point commands into the command buffer, as the
// run without the dialog does. Baseline: the same points in double (the ellipse's arc
// length by adaptive Gauss-Legendre and Newton's method, the spots by a flat hash of
// cells), formatted with to_chars into one buffer. Each benchmark iteration is one pair,
// the two in alternating order, each timed by the CPU time it used; the ratio printed is
// the median of the pairs' ratios.
//
//   slow_modes_bench [--entities=N,N...] [Google Benchmark options]   (10000,100000)
// prints "ratio <figure> <value> (target <= t) ok|OVER" per mode and size.
#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------------------
// The drawing.

struct Drawing {
    JwwGaibu::TJGdata jg;
    size_t ellipses = 0;
};

// `entities` of a drawing as the host holds it: 62 % lines, 12 % circles, 18 % circular
// and 8 % elliptical arcs (tilted, part of a turn), sizes of walls, doors and fittings.
void Fill(Drawing& d, int32_t entities)
{
    uint64_t state = 0x9e3779b97f4a7c15ULL;
    const auto uniform = [&state](double lo, double hi) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(state >> 11) * 0x1p-53;
    };
    // Coordinates as the host writes them: to the 1/1000 mm.
    const auto mm = [](double v) { return std::round(v * 1000) / 1000; };
    JwwGaibu::TJGdata& jg = d.jg;
    for (int32_t i = 0; i < entities; ++i) {
        const double x = mm(uniform(0, 84100)), y = mm(uniform(0, 59400));
        const double kind = uniform(0, 100);
        if (kind < 62) {
            const double a = uniform(0, 2 * kPi), length = uniform(100, 6000);
            jg.EntLine.push_back({{}, 0, x, y, mm(x + length * std::cos(a)), mm(y + length * std::sin(a))});
        } else if (kind < 74) {
            jg.EntCirc.push_back({{}, x, y, mm(uniform(50, 2000))});
        } else {
            const bool ellipse = kind >= 92;
            const double sa = std::round(uniform(0, 360)), sweep = std::round(uniform(30, 300));
            const double ea = std::fmod(sa + sweep, 360);
            jg.EntArc.push_back({{}, x, y, mm(uniform(100, 3000)), sa, ea,
                                 ellipse ? std::round(uniform(0.2, 0.9) * 1000) / 1000 : 1,
                                 ellipse ? std::round(uniform(0, 180)) : 0});
            d.ellipses += ellipse;
        }
    }
    jg.EntLineN = static_cast<int32_t>(jg.EntLine.size());
    jg.EntCircN = static_cast<int32_t>(jg.EntCirc.size());
    jg.EntArcN = static_cast<int32_t>(jg.EntArc.size());
}

// ---------------------------------------------------------------------------------------
// The plain program.

enum class Mode { Pitch, MaxSpacing, Unique };
constexpr double kPitch = 455, kMaxSpacing = 1000;
constexpr int32_t kUniqueCount = 4;
constexpr double kSame = 1e-10;

// Gauss-Legendre, 10 nodes on [-1, 1] (positive half; the rule is symmetric).
constexpr std::array<double, 5> kX{0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                   0.8650633666889845, 0.9739065285171717};
constexpr std::array<double, 5> kW{0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                   0.1494513491505806, 0.0666713443086881};

struct Ellipse {
    double a, b; // semi-axes

    double Speed(double t) const
    {
        const double s = std::sin(t), c = std::cos(t);
        return std::sqrt(a * a * s * s + b * b * c * c);
    }
    double Rule(double t0, double t1) const
    {
        const double m = (t0 + t1) / 2, h = (t1 - t0) / 2;
        double sum = 0;
        for (size_t i = 0; i < kX.size(); ++i)
            sum += kW[i] * (Speed(m - h * kX[i]) + Speed(m + h * kX[i]));
        return sum * h;
    }
    double Adaptive(double t0, double t1, double whole, double tolerance, int depth) const
    {
        const double m = (t0 + t1) / 2, left = Rule(t0, m), right = Rule(m, t1);
        if (depth > 30 || std::fabs(left + right - whole) <= tolerance)
            return left + right;
        return Adaptive(t0, m, left, tolerance / 2, depth + 1) + Adaptive(m, t1, right, tolerance / 2, depth + 1);
    }
    double Length(double t0, double t1) const
    {
        return t1 > t0 ? Adaptive(t0, t1, Rule(t0, t1), 1e-13 * a, 0) : 0;
    }
    // The parameter after t0 at arc length s from it: Newton's method.
    double After(double t0, double s) const
    {
        double t = t0 + s / Speed(t0);
        for (int i = 0; i < 50; ++i) {
            const double step = (Length(t0, t) - s) / Speed(t);
            t -= step;
            if (std::fabs(step) <= 1e-14 * (1 + std::fabs(t)))
                break;
        }
        return t;
    }
};

// Each spot once: cells of kSame in an open-addressing table, the spots of a cell in a list.
class Spots {
public:
    bool Admit(double x, double y)
    {
        const int64_t cx = static_cast<int64_t>(std::floor(x / kSame));
        const int64_t cy = static_cast<int64_t>(std::floor(y / kSame));
        for (int64_t i = cx - 1; i <= cx + 1; ++i)
            for (int64_t j = cy - 1; j <= cy + 1; ++j)
                for (int64_t p = head(i, j, false); p >= 0; p = points_[static_cast<size_t>(p)].next)
                    if (std::fabs(points_[static_cast<size_t>(p)].x - x) <= kSame &&
                        std::fabs(points_[static_cast<size_t>(p)].y - y) <= kSame)
                        return false;
        int64_t& h = head(cx, cy, true);
        points_.push_back({x, y, h});
        h = static_cast<int64_t>(points_.size() - 1);
        if (2 * ++used_ > slots_.size())
            Grow();
        return true;
    }

private:
    struct Slot {
        int64_t cx = 0, cy = 0, first = -1;
        bool used = false;
    };
    struct Point {
        double x, y;
        int64_t next;
    };
    static uint64_t Hash(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(cx) * 0x9e3779b97f4a7c15ULL) ^ (static_cast<uint64_t>(cy) * 0xc2b2ae3d27d4eb4fULL);
    }
    int64_t& head(int64_t cx, int64_t cy, bool insert)
    {
        static int64_t none = -1;
        const size_t mask = slots_.size() - 1;
        for (size_t k = Hash(cx, cy) & mask;; k = (k + 1) & mask) {
            Slot& s = slots_[k];
            if (s.used && s.cx == cx && s.cy == cy)
                return s.first;
            if (!s.used) {
                if (!insert)
                    return none = -1;
                s = {cx, cy, -1, true};
                return s.first;
            }
        }
    }
    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.used)
                head(s.cx, s.cy, true) = s.first;
    }
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::vector<Point> points_;
    size_t used_ = 0;
};

class Plain {
public:
    explicit Plain(Mode mode) : mode_(mode) {}

    size_t Run(const JwwGaibu::TJGdata& jg)
    {
        out_.clear();
        points_ = 0;
        spots_ = Spots();
        for (const auto& l : jg.EntLine) {
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length = std::hypot(dx, dy);
            Along(length, false, [&](double s) { Emit(l.x1 + dx * s / length, l.y1 + dy * s / length); });
        }
        for (const auto& c : jg.EntCirc)
            Along(2 * kPi * c.cr, true, [&](double s) {
                Emit(c.cx + c.cr * std::cos(s / c.cr), c.cy + c.cr * std::sin(s / c.cr));
            });
        for (const auto& e : jg.EntArc) {
            const double t0 = e.sa * kPi / 180;
            double sweep = std::fmod(e.ea - e.sa, 360.0);
            sweep = (sweep <= 0 ? sweep + 360 : sweep) * kPi / 180;
            const double k = e.ka * kPi / 180, ck = std::cos(k), sk = std::sin(k);
            const auto at = [&](double t) {
                const double px = e.cr * std::cos(t), py = e.cr * e.he * std::sin(t);
                Emit(e.cx + px * ck - py * sk, e.cy + px * sk + py * ck);
            };
            if (e.he == 1) {
                Along(e.cr * sweep, false, [&](double s) { at(t0 + s / e.cr); });
                continue;
            }
            const Ellipse el{e.cr, e.cr * e.he};
            if (mode_ == Mode::Pitch) { // each point continues from the one before
                const double length = el.Length(t0, t0 + sweep);
                double t = t0;
                for (double s = kPitch; s < length - 1e-9; s += kPitch)
                    at(t = el.After(t, kPitch));
            } else {
                const double length = mode_ == Mode::MaxSpacing ? el.Length(t0, t0 + sweep) : 0;
                const int parts = Parts(length);
                for (int i = 1; i < parts; ++i)
                    at(t0 + sweep * i / parts);
            }
        }
        return points_;
    }

private:
    int Parts(double length) const
    {
        return mode_ == Mode::MaxSpacing ? std::max(1, static_cast<int>(std::ceil(length / kMaxSpacing - 1e-9)))
                                         : kUniqueCount;
    }
    // The distances of the points along a line, a circle or a circular arc.
    template <typename F> void Along(double length, bool closed, F point)
    {
        if (mode_ == Mode::Pitch) {
            for (double s = closed ? 0 : kPitch; s < length - 1e-9; s += kPitch)
                point(s);
            return;
        }
        const int parts = Parts(length);
        for (int i = closed ? 0 : 1; i < parts; ++i)
            point(length * i / parts);
    }
    void Emit(double x, double y)
    {
        if (mode_ == Mode::Unique && !spots_.Admit(x, y))
            return;
        ++points_;
        char line[64] = "ten ";
        char* p = std::to_chars(line + 4, line + sizeof line, x).ptr;
        *p++ = ' ';
        p = std::to_chars(p, line + sizeof line, y).ptr;
        *p++ = '\n';
        out_.append(line, p);
    }
    Mode mode_;
    std::string out_;
    size_t points_ = 0;
    Spots spots_;
};

// ---------------------------------------------------------------------------------------
// The pairs.

app::DivisionOptions OptionsOf(Mode mode)
{
    app::DivisionOptions o = app::EqualParts(kUniqueCount);
    if (mode == Mode::Pitch)
        o.mode = app::DivisionMode::Pitch, o.pitch = kPitch;
    else if (mode == Mode::MaxSpacing)
        o.mode = app::DivisionMode::MaxSpacing, o.maxSpacing = kMaxSpacing;
    else
        o.unique = true;
    return o;
}

// The pairs' ratios of each figure, in the order first run.
std::vector<std::pair<std::string, std::vector<double>>>& Figures()
{
    static std::vector<std::pair<std::string, std::vector<double>>> figures;
    return figures;
}

std::vector<double>& RatiosOf(const std::string& figure)
{
    auto& all = Figures();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& f) { return f.first == figure; });
    return it != all.end() ? it->second : all.emplace_back(figure, std::vector<double>{}).second;
}

// The CPU time of the work (user and system): on a shared machine the wall clock would
// count the other processes too.
double Seconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

void BM_Pair(benchmark::State& state, Mode mode, const char* figure)
{
    const auto entities = static_cast<int32_t>(state.range(0));
    Drawing d;
    Fill(d, entities);
    Plain plain(mode);
    const app::DivisionOptions options = OptionsOf(mode);
    const app::MarkSink sink{[&d](double x, double y) { d.jg.S_Ten(x, y); }, nullptr};
    int64_t vemoPoints = 0;
    size_t plainPoints = 0;
    const auto vemo = [&] {
        d.jg.S_Init();
        const app::DivisionPlan plan = app::PlanDivision(d.jg, options);
        vemoPoints = app::CarryOutDivision(d.jg, plan, sink).points;
    };
    const auto baseline = [&] { plainPoints = plain.Run(d.jg); };
    vemo(), baseline(); // warm: the first allocations are no one's figure
    std::vector<double>& ratios = RatiosOf(std::string(figure) + "-" + std::to_string(entities));
    bool vemoFirst = true;
    for (auto _ : state) {
        double v = 0, b = 0;
        if (vemoFirst)
            v = Seconds(vemo), b = Seconds(baseline);
        else
            b = Seconds(baseline), v = Seconds(vemo);
        vemoFirst = !vemoFirst;
        state.SetIterationTime(v);
        ratios.push_back(v / b);
    }
    state.counters["points"] = static_cast<double>(vemoPoints);
    state.counters["baseline_points"] = static_cast<double>(plainPoints);
}

void Register(Mode mode, const char* figure, const std::vector<int64_t>& sizes)
{
    auto* b = benchmark::RegisterBenchmark(figure, [mode, figure](benchmark::State& s) { BM_Pair(s, mode, figure); });
    for (const int64_t n : sizes)
        b->Arg(n);
    b->Iterations(7)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int64_t> sizes{10000, 100000};
    const std::string entities = "--entities=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(entities, 0) != 0)
            continue;
        sizes.clear();
        for (size_t at = entities.size(); at < arg.size();) {
            const size_t comma = std::min(arg.find(',', at), arg.size());
            sizes.push_back(std::stoll(arg.substr(at, comma - at)));
            at = comma + 1;
        }
        std::copy(argv + i + 1, argv + argc, argv + i);
        argv[--argc] = nullptr;
        --i;
    }
    Register(Mode::Pitch, "pitch-455", sizes);
    Register(Mode::MaxSpacing, "max-spacing-1000", sizes);
    Register(Mode::Unique, "unique", sizes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    constexpr double kTarget = 2;
    for (auto& [name, ratios] : Figures()) {
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
        std::printf("ratio %s %.2f (target <= %.2f) %s\n", name.c_str(), median, kTarget,
                    median <= kTarget ? "ok" : "OVER");
    }
    return 0;
}
