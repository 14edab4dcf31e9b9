// Any bytes as the host's exchange file, divided with options the input picks (every
// option that sends marks: the mode, count and fractional count, pitch and largest
// spacing, ticks, one mark per spot, where a pitch starts, arc length, equal angles,
// chains, end points, the gap between two entities, two clicked points; the split sends
// entities of its own, not marks), saved as the exchange run saves, and the
// file written read back by the library as the host reads commands: every number in it
// is a finite double, and every point and tick sent reads back as the value sent, to the
// format's 15 digits.
#include "DivisionExercise.h"
#include "JwwGaibu.h"

#include "app/division/Between.h"
#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Ticks.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two files per fuzzing process (parallel jobs must not read each other's): the input and
// what the save wrote. In memory where there is a tmpfs for them.
struct Scratch {
    fs::path folder = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path input = folder / ("vemo-fuzz-round-trip-" + std::to_string(getpid()) + ".txt");
    fs::path output = folder / ("vemo-fuzz-round-trip-" + std::to_string(getpid()) + "-out.txt");

    ~Scratch()
    {
        std::error_code ec;
        fs::remove(input, ec);
        fs::remove(output, ec);
    }

    void Write(const uint8_t* data, size_t size) const
    {
        const int fd = open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size) || close(fd) != 0)
            std::abort(); // the fuzzer's own fault, not the library's
    }
};

const Scratch& Files()
{
    static const Scratch scratch;
    return scratch;
}

// The options, from bits of the input's hash: values that divide the usual drawing, and
// ones at the edges of what the run accepts (a tick whose ends overflow, a pitch or a
// spacing too fine for a huge entity).
app::DivisionOptions PickOptions(uint64_t bits)
{
    const auto take = [&bits](uint64_t n) {
        const auto v = bits % n;
        bits /= n;
        return v;
    };
    static constexpr std::array<double, 6> kLengths = {0.75, 1e-3, 37.5, 1e300, 1e-300, 5e307};
    static constexpr std::array<double, 6> kTicks = {0.5, 1, 1e300, 1e307, 1e-310, 1e-3};
    app::DivisionOptions o;
    o.mode = static_cast<app::DivisionMode>(take(3));
    o.count = std::array<int32_t, 4>{app::kMinCount, 3, 7, 64}[take(4)];
    o.pitch = kLengths[take(kLengths.size())];
    o.maxSpacing = kLengths[take(kLengths.size())];
    o.from = static_cast<app::PitchFrom>(take(4));
    o.tick = take(2) ? kTicks[take(kTicks.size())] : 0.0;
    o.unique = take(2);
    o.arcLength = take(2);
    o.chains = take(2);
    o.ends = take(2);
    o.equalAngle = take(2);
    if (o.mode == app::DivisionMode::EqualParts && take(4) == 0) {
        o.fraction = std::array<double, 3>{2.5, 3.75, 7.125}[take(3)];
        o.count = static_cast<int32_t>(o.fraction);
    }
    const auto what = take(8); // mostly the selection's entities
    o.between = what == 0;
    o.twoPoints = what == 1;
    return o;
}

// FNV-1a (64 bits) of the input's bytes: every option comes up as the fuzzer goes on.
uint64_t Hash(const uint8_t* data, size_t size)
{
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// Whether the writer can write the number: finite, and within the double range once
// rounded to its 15 digits.
bool Writable(double v)
{
    if (!std::isfinite(v))
        return false;
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", v);
    return std::isfinite(std::strtod(text, nullptr));
}

// What one mark sent: its numbers, and whether the writer took it (a line was added).
struct Sent {
    bool tick = false;
    std::array<double, 4> values{};
    bool written = false;
};

// A number of the file read back is the one sent to 15 significant digits: half a unit
// of the 15th digit off (the writer rounds from 18 digits: a thousandth of a unit more),
// and the reader's rounding to the nearest double, at most.
void ExpectSame(double sent, double back)
{
    if (!std::isfinite(back) || std::fabs(back) > std::numeric_limits<double>::max())
        std::abort();
    const double off = std::fabs(back - sent);
    const double unit = sent == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(sent))) - 14);
    const double ulp = std::fabs(std::nextafter(sent, 0.0) - sent) + std::numeric_limits<double>::denorm_min();
    if (!(off <= 0.501 * unit + 2 * ulp)) {
        std::fprintf(stderr, "sent %.17g, read back %.17g\n", sent, back);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Files().Write(data, size);
    JwwGaibu::TJGdata jg;
    if (!jg.OpenTempFile(Files().input.u16string()) || jg.EntN > vemo_test::kFuzzEntities)
        return 0;
    const app::DivisionOptions options = PickOptions(Hash(data, size));
    // As the exchange run: a tick no mark on this drawing, a refused entity or a plan
    // beyond the per-input bound writes nothing.
    if (app::CheckTickLength(options, app::DrawingSize(jg)) || app::CheckBetweenOptions(options))
        return 0;
    const app::DivisionPlan plan = app::PlanDivision(jg, options);
    if (plan.refusal || plan.points > vemo_test::kFuzzPoints)
        return 0;

    jg.S_Init();
    jg.SendMem(u"bz");
    std::vector<Sent> sent;
    const app::MarkSink sink{[&](double x, double y) {
                                 const int32_t before = jg.t_MemN;
                                 jg.S_Ten(x, y);
                                 sent.push_back({false, {x, y, 0, 0}, jg.t_MemN > before});
                             },
                             [&](double x1, double y1, double x2, double y2) {
                                 const int32_t before = jg.t_MemN;
                                 jg.S_Line(x1, y1, x2, y2);
                                 sent.push_back({true, {x1, y1, x2, y2}, jg.t_MemN > before});
                             }};
    app::CarryOutDivision(jg, plan, sink);
    vemo_test::AbortOnNonFiniteCommand(jg);
    if (!jg.SaveTempFile(Files().output.u16string()))
        std::abort(); // a tmpfs of the fuzzer's own: nothing may fail
    jg.StopJwwGaibu();

    JwwGaibu::TJGdata back;
    if (!back.OpenCommandFile(Files().output.u16string()))
        std::abort();
    const auto points = back.Points();
    const auto lines = back.Lines();
    size_t p = 0, l = 0;
    for (const Sent& s : sent) {
        if (!s.written) {
            // A point is left out only for a number the format cannot hold (a tick also
            // when its ends coincide).
            if (!s.tick && Writable(s.values[0]) && Writable(s.values[1]))
                std::abort();
            continue;
        }
        if (s.tick) {
            if (l >= lines.size())
                std::abort(); // a tick written and not read back
            const JwwGaibu::TJwwEntLine& line = lines[l++];
            ExpectSame(s.values[0], line.x1);
            ExpectSame(s.values[1], line.y1);
            ExpectSame(s.values[2], line.x2);
            ExpectSame(s.values[3], line.y2);
        } else {
            if (p >= points.size())
                std::abort(); // a point written and not read back
            ExpectSame(s.values[0], points[p].px);
            ExpectSame(s.values[1], points[p++].py);
        }
    }
    // Nothing read back that was not sent.
    if (p != points.size() || l != lines.size())
        std::abort();
    return 0;
}
