#include "app/division/Split.h"

#include "app/division/EntityGeometry.h"
#include "app/division/Path.h"
#include "app/division/Placement.h"
#include "app/division/RealSize.h"


#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace app {

namespace {

// A piece shorter than this in both coordinates is not made: far above the writer's own
// tolerance (1e-10), so no piece that is made can be one the writer drops.
constexpr double kShortestPiece = 1e-9;

bool TooShort(double x1, double y1, double x2, double y2)
{
    return std::fabs(static_cast<long double>(x2) - x1) < kShortestPiece &&
           std::fabs(static_cast<long double>(y2) - y1) < kShortestPiece;
}

// Cut offsets closer than this (degrees) to an end or to each other make no arc between them.
constexpr long double kSameAngle = 1e-9L;

struct Spot {
    double x = 0, y = 0;
};

// The division's points, by the entity they fall on: a chain's points go to its members.
struct CutPoints {
    std::vector<std::vector<Spot>> line, circle, arc;
    std::vector<bool> badLine, badCircle, badArc; // a point not finite: the entity stays whole
};

CutPoints CollectCuts(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan)
{
    CutPoints cuts;
    cuts.line.resize(static_cast<size_t>(std::max(JG.EntLineN, 0)));
    cuts.circle.resize(static_cast<size_t>(std::max(JG.EntCircN, 0)));
    cuts.arc.resize(static_cast<size_t>(std::max(JG.EntArcN, 0)));
    cuts.badLine.assign(cuts.line.size(), false);
    cuts.badCircle.assign(cuts.circle.size(), false);
    cuts.badArc.assign(cuts.arc.size(), false);
    for (const DivisionUnit& unit : plan.units) {
        Path path = PathOfUnit(JG, plan, unit);
        const DivisionOptions o = InFileUnits(plan.options, unit.scale);
        Place(path, PlaceOn(path, o), [&](const Path::Spot& spot) {
            EntityKind kind = unit.kind;
            int32_t index = unit.index;
            if (unit.chain >= 0) {
                const ChainPiece& piece = plan.chains[static_cast<size_t>(unit.chain)].pieces[spot.piece];
                kind = piece.kind;
                index = piece.index;
            }
            const auto i = static_cast<size_t>(index);
            const bool finite = std::isfinite(spot.x) && std::isfinite(spot.y);
            if (kind == EntityKind::Line) {
                cuts.line[i].push_back({spot.x, spot.y});
                cuts.badLine[i] = cuts.badLine[i] || !finite;
            } else if (kind == EntityKind::Circle) {
                cuts.circle[i].push_back({spot.x, spot.y});
                cuts.badCircle[i] = cuts.badCircle[i] || !finite;
            } else {
                cuts.arc[i].push_back({spot.x, spot.y});
                cuts.badArc[i] = cuts.badArc[i] || !finite;
            }
        });
    }
    return cuts;
}

long double Degrees(long double radians)
{
    return radians * 180.0L / kHostPi;
}

// An angle in [0, 360).
long double Turned(long double degrees)
{
    long double d = std::fmod(degrees, 360.0L);
    if (d < 0)
        d += 360.0L;
    return d >= 360.0L ? 0.0L : d;
}

// The parameter (degrees) of a point of the arc's ellipse: the arc record's own angle.
long double ParameterOf(const JwwGaibu::TJwwEntArc& e, const Spot& p)
{
    const long double tilt = static_cast<long double>(e.ka) / 180.0L * kHostPi;
    const long double dx = static_cast<long double>(p.x) - e.cx, dy = static_cast<long double>(p.y) - e.cy;
    const long double c = std::cos(tilt), s = std::sin(tilt);
    const long double along = dx * c + dy * s, across = -dx * s + dy * c;
    return Degrees(std::atan2(across / (static_cast<long double>(e.cr) * e.he), along / e.cr));
}

// The cut points of an open line as the points between its pieces, in order from its
// start; a cut the writer could not put a piece before (too near the last one, or the end)
// is left out.
std::vector<Spot> LineCuts(const JwwGaibu::TJwwEntLine& e, std::vector<Spot> points)
{
    const long double dx = static_cast<long double>(e.x2) - e.x1, dy = static_cast<long double>(e.y2) - e.y1;
    const auto along = [&](const Spot& p) { return (p.x - e.x1) * dx + (p.y - e.y1) * dy; };
    std::sort(points.begin(), points.end(), [&](const Spot& a, const Spot& b) { return along(a) < along(b); });
    std::vector<Spot> kept;
    Spot last{e.x1, e.y1};
    for (const Spot& p : points) {
        if (along(p) <= 0 || TooShort(last.x, last.y, p.x, p.y) || TooShort(p.x, p.y, e.x2, e.y2))
            continue;
        kept.push_back(p);
        last = p;
    }
    return kept;
}

// Offsets (degrees from the start) of the cuts inside an open arc of that sweep, or round a
// closed curve (then from parameter 0), ascending, each once.
std::vector<long double> AngleCuts(std::vector<long double> offsets, long double sweep, bool closed)
{
    if (closed) // a point at the start, found a hair before it
        for (long double& d : offsets)
            d = d >= 360.0L - kSameAngle ? 0.0L : d;
    std::sort(offsets.begin(), offsets.end());
    std::vector<long double> kept;
    for (long double d : offsets) {
        if (!closed && (d <= kSameAngle || d >= sweep - kSameAngle))
            continue;
        if (!kept.empty() && d - kept.back() <= kSameAngle)
            continue;
        kept.push_back(d);
    }
    if (closed && kept.size() > 1 && kept.front() + 360.0L - kept.back() <= kSameAngle)
        kept.pop_back();
    return kept;
}

std::u16string Count(int64_t n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

} // namespace

std::optional<std::u16string> CheckSplit(const JwwGaibu::TJGdata& JG, const DivisionOptions& options)
{
    if (options.tick > 0)
        return u"目盛り線では切断できません。「点の代わりに目盛り線を引く」を外してください";
    if (options.ends)
        return u"端点の点では切断できません。「端点にも点を置く」を外してください";
    // The host deletes everything it wrote into the file: what the writer cannot send back
    // would be lost, so it is left out of the selection instead.
    const auto leaveOut = [](std::u16string_view what, size_t n) {
        return std::u16string(what) + u"（" + Count(static_cast<int64_t>(n)) +
               u" 個）は書き戻せないため切断できません。選択から外してください";
    };
    if (!JG.Blocks().empty())
        return leaveOut(u"ブロック", JG.Blocks().size());
    // The builders refuse exactly what the writer's commands refuse: a record a scratch
    // model does not take is one the re-emission would not send.
    JwwGaibu::TJGdata probe;
    const auto count = [&probe](const auto& view, auto&& add) {
        size_t n = 0;
        for (const auto& e : view) {
            const int32_t before = probe.EntN;
            add(e);
            n += probe.EntN == before ? 1 : 0;
        }
        probe.DataFree();
        probe.DataInit();
        return n;
    };
    const std::pair<std::u16string_view, size_t> unsendable[] = {
        {u"長さ 0 の線", count(JG.Lines(), [&](const auto& e) { probe.A_Line(e.x1, e.y1, e.x2, e.y2); })},
        {u"半径 0 の円", count(JG.Circles(), [&](const auto& e) { probe.A_Circle(e.cx, e.cy, e.cr); })},
        // (the arc builder keeps a flat ratio as 1, which the arc command refuses)
        {u"半径 0 か扁平率 0 の円弧", count(JG.Arcs(), [&](const auto& e) {
             if (std::fabs(static_cast<long double>(e.he)) > 1e-10L)
                 probe.A_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
         })},
        {u"空の文字", count(JG.Texts(), [&](const auto& e) { probe.A_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st); })},
        {u"長さ 0 の寸法", count(JG.Dims(), [&](const auto& e) {
             probe.A_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2, e.txt.st);
         })},
        {u"大きさ 0 のソリッド",
         count(JG.Solids2(), [&](const auto& e) { probe.A_Solid2(e.x1, e.y1, e.x2, e.y2); }) +
             count(JG.Solids3(), [&](const auto& e) { probe.A_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3); }) +
             count(JG.Solids4(),
                   [&](const auto& e) { probe.A_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4); }) +
             count(JG.SolidsC(), [&](const auto& e) { probe.A_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); }) +
             count(JG.SolidsE(), [&](const auto& e) { probe.A_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl); }) +
             count(JG.SolidsO(), [&](const auto& e) { probe.A_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); }) +
             count(JG.SolidsG(), [&](const auto& e) { probe.A_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri); })},
    };
    for (const auto& [what, n] : unsendable)
        if (n > 0)
            return leaveOut(what, n);
    return std::nullopt;
}

namespace {

// The pieces that replace the lines, circles and arcs, and the index of the output: the
// pieces first, then the other entities in file order.
struct Pieces {
    std::vector<JwwGaibu::TJwwEntLine> lines;
    std::vector<JwwGaibu::TJwwEntCircle> circles;
    std::vector<JwwGaibu::TJwwEntArc> arcs;
    std::vector<JwwGaibu::TJwwEntNo> index;
};

// The split worked out: its counts, or why it cannot be; the pieces too when asked for.
SplitResult Cut(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, Pieces* kept)
{
    SplitResult result;
    if (auto why = CheckSplit(JG, plan.options)) {
        result.refusal = std::move(why);
        return result;
    }
    const CutPoints cuts = CollectCuts(JG, plan);
    Pieces none;
    Pieces& out = kept ? *kept : none;
    const auto addLine = [&](const JwwGaibu::TJwwEntLine& e) {
        if (!kept)
            return;
        out.index.push_back({1, static_cast<int32_t>(out.lines.size())});
        out.lines.push_back(e);
    };
    const auto addCircle = [&](const JwwGaibu::TJwwEntCircle& e) {
        if (!kept)
            return;
        out.index.push_back({2, static_cast<int32_t>(out.circles.size())});
        out.circles.push_back(e);
    };
    const auto addArc = [&](const JwwGaibu::TJwwEntArc& e) {
        if (!kept)
            return;
        out.index.push_back({3, static_cast<int32_t>(out.arcs.size())});
        out.arcs.push_back(e);
    };
    // Pieces of an arc record (a circle's is a circular arc) between consecutive cuts.
    const auto arcPieces = [&](JwwGaibu::TJwwEntArc e, const std::vector<long double>& at, bool closed) {
        const double sa = e.sa, ea = e.ea;
        const size_t n = closed ? at.size() : at.size() + 1;
        for (size_t k = 0; k < n; ++k) {
            if (closed) {
                e.sa = static_cast<double>(Turned(at[k]));
                e.ea = static_cast<double>(Turned(at[(k + 1) % at.size()]));
            } else {
                e.sa = k == 0 ? sa : static_cast<double>(Turned(sa + at[k - 1]));
                e.ea = k + 1 == n ? ea : static_cast<double>(Turned(sa + at[k]));
            }
            addArc(e);
        }
        return static_cast<int64_t>(n);
    };
    const auto tooMany = [&](size_t pieces) {
        if (pieces <= static_cast<size_t>(kMaxPiecesPerEntity))
            return false;
        result.refusal = u"分割点が多すぎます: 1 つの図形が " + Count(static_cast<int64_t>(pieces)) +
                         u" 本に分かれます（10000 本まで）。分割数やピッチを見直してください";
        return true;
    };

    for (const JwwGaibu::TJwwEntNo& entry : JG.Index()) {
        const auto i = static_cast<size_t>(entry.no);
        if (entry.yn == 1) {
            const JwwGaibu::TJwwEntLine& e = JG.EntLine[i];
            const std::vector<Spot> at = cuts.badLine[i] ? std::vector<Spot>{} : LineCuts(e, cuts.line[i]);
            if (tooMany(at.size() + 1))
                return result;
            if (at.empty()) {
                addLine(e);
                ++result.notDivided;
                continue;
            }
            JwwGaibu::TJwwEntLine piece = e;
            for (size_t k = 0; k <= at.size(); ++k) {
                piece.x1 = k == 0 ? e.x1 : at[k - 1].x;
                piece.y1 = k == 0 ? e.y1 : at[k - 1].y;
                piece.x2 = k == at.size() ? e.x2 : at[k].x;
                piece.y2 = k == at.size() ? e.y2 : at[k].y;
                addLine(piece);
            }
            result.pieces += static_cast<int64_t>(at.size() + 1);
            ++result.cut;
        } else if (entry.yn == 2) {
            const JwwGaibu::TJwwEntCircle& e = JG.EntCirc[i];
            std::vector<long double> offsets;
            for (const Spot& p : cuts.circle[i])
                offsets.push_back(Turned(Degrees(std::atan2(static_cast<long double>(p.y) - e.cy,
                                                            static_cast<long double>(p.x) - e.cx))));
            const std::vector<long double> at = cuts.badCircle[i] ? std::vector<long double>{} : AngleCuts(offsets, 360, true);
            if (tooMany(at.size()))
                return result;
            if (at.size() < 2) { // one cut leaves it closed
                addCircle(e);
                ++result.notDivided;
                continue;
            }
            result.pieces += arcPieces({e.att, e.cx, e.cy, e.cr, 0, 360, 1, 0}, at, true);
            ++result.cut;
        } else if (entry.yn == 3) {
            const JwwGaibu::TJwwEntArc& e = JG.EntArc[i];
            const ArcSpan span = SpanOf(e);
            std::vector<long double> offsets;
            for (const Spot& p : cuts.arc[i])
                offsets.push_back(Turned(ParameterOf(e, p) - (span.whole ? 0.0L : e.sa)));
            const std::vector<long double> at =
                cuts.badArc[i] || !span.valid ? std::vector<long double>{} : AngleCuts(offsets, span.sweepDegrees, span.whole);
            if (tooMany(span.whole ? at.size() : at.size() + 1))
                return result;
            if (at.size() < (span.whole ? 2u : 1u)) {
                addArc(e);
                ++result.notDivided;
                continue;
            }
            result.pieces += arcPieces(e, at, span.whole);
            ++result.cut;
        }
    }
    for (const JwwGaibu::TJwwEntNo& entry : JG.Index())
        if (entry.yn < 1 || entry.yn > 3) {
            if (kept)
                out.index.push_back(entry);
            ++result.kept;
        }
    return result;
}

} // namespace

SplitResult CountSplit(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan)
{
    return Cut(JG, plan, nullptr);
}

SplitResult SendSplit(JwwGaibu::TJGdata& JG, const DivisionPlan& plan)
{
    JG.StopJwwGaibu();
    Pieces pieces;
    SplitResult result = Cut(JG, plan, &pieces);
    if (result.refusal)
        return result;
    // The output model: the file's settings and tables and the entities kept, the lines,
    // circles and arcs replaced by their pieces.
    JwwGaibu::TJGdata out;
    static_cast<JwwGaibu::TJGdataFields&>(out) = static_cast<const JwwGaibu::TJGdataFields&>(JG);
    out.t_Mem.clear();
    out.t_MemN = 0;
    out.EntLine = std::move(pieces.lines);
    out.EntLineN = static_cast<int32_t>(out.EntLine.size());
    out.EntCirc = std::move(pieces.circles);
    out.EntCircN = static_cast<int32_t>(out.EntCirc.size());
    out.EntArc = std::move(pieces.arcs);
    out.EntArcN = static_cast<int32_t>(out.EntArc.size());
    out.EntNo = std::move(pieces.index);
    out.EntN = static_cast<int32_t>(out.EntNo.size());

    out.S_Init();
    out.S_DeleteSelection();
    if (!out.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1)) {
        result = SplitResult{};
        result.refusal = u"Esc キーで中止しました。図面はそのままです";
        return result;
    }
    std::swap(JG.t_Mem, out.t_Mem);
    std::swap(JG.t_MemN, out.t_MemN);
    return result;
}

} // namespace app
