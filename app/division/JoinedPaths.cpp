/*
 * Groups the file's lines into paths for division: lines sharing a curve number become runs of
 * pieces joined end to end, and chains built from the remaining entities follow. CurveRuns walks
 * each curve's lines in file order, extending the current run while the next line's start or end
 * meets the run's last end at the same group scale, and closing the run otherwise. JoinedPaths
 * keeps only runs of two or more lines, marks their lines so BuildChains passes over them, and
 * returns the curve runs before the chains.
 */
#include "app/division/JoinedPaths.h"

#include "app/division/EntityGeometry.h"
#include "app/division/RealSize.h"

#include "MyFunc.h"

#include <map>

namespace app {

namespace {

// Each coordinate is compared on its own, so the ends meet within a square box rather than within
// a distance.
bool Meet(double x1, double y1, double x2, double y2)
{
    return MyFunc::IsSame(x1, x2) && MyFunc::IsSame(y1, y2);
}

} // namespace

std::vector<Chain> CurveRuns(const JwwGaibu::TJGdata& JG)
{
    // The members of each curve in array order, which is the file's.
    std::map<int32_t, std::vector<int32_t>> curves;
    // A curve number of 0 or below means no curve; the map orders curves by number, so runs come
    // out in that order.
    for (int32_t i = 0; i < JG.EntLineN; ++i)
        if (const int32_t curve = JG.EntLine[static_cast<size_t>(i)].CrvNo; curve > 0)
            curves[curve].push_back(i);

    std::vector<Chain> runs;
    for (const auto& [curve, members] : curves) {
        Chain run;
        double endX = 0, endY = 0, scale = 1;
        // A run is closed only with more than two pieces whose last end meets the first piece's
        // start; the run is reset after the move so the next one starts empty.
        const auto close = [&] {
            if (run.pieces.empty())
                return;
            const auto& first = JG.EntLine[static_cast<size_t>(run.pieces.front().index)];
            const double startX = run.pieces.front().reversed ? first.x2 : first.x1;
            const double startY = run.pieces.front().reversed ? first.y2 : first.y1;
            run.closed = run.pieces.size() > 2 && Meet(endX, endY, startX, startY);
            runs.push_back(std::move(run));
            run = Chain();
        };
        for (const int32_t i : members) {
            const auto& l = JG.EntLine[static_cast<size_t>(i)];
            if (!IsDivisible(l)) {
                close();
                continue;
            }
            const double lineScale = GroupScale(JG, l.att.LGrp);
            bool forwards = true;
            // A line whose group scale differs from the run's starts a new run even when its end
            // meets.
            if (!run.pieces.empty() && lineScale == scale) {
                if (Meet(endX, endY, l.x1, l.y1)) {
                    forwards = true;
                } else if (Meet(endX, endY, l.x2, l.y2)) {
                    forwards = false; // drawn the other way round: run backwards
                } else {
                    close();
                }
            } else {
                close();
            }
            if (run.pieces.empty()) {
                run.first = {EntityKind::Line, i, false};
                scale = lineScale;
                // A run's first line always runs forwards, so the run's end starts at its x2, y2.
                forwards = true;
            }
            run.pieces.push_back({EntityKind::Line, i, !forwards});
            endX = forwards ? l.x2 : l.x1;
            endY = forwards ? l.y2 : l.y1;
        }
        close();
    }
    return runs;
}

std::vector<Chain> JoinedPaths(const JwwGaibu::TJGdata& JG, const DivisionOptions& options)
{
    std::vector<Chain> paths;
    std::vector<bool> inCurve(static_cast<size_t>(std::max(JG.EntLineN, 0)));
    if (options.curves && Divides(options, EntityKind::Line))
        for (Chain& run : CurveRuns(JG)) {
            // A single-line run is dropped here and its line stays unmarked.
            if (run.pieces.size() < 2)
                continue; // a line on its own, free to join a chain
            for (const ChainPiece& p : run.pieces)
                inCurve[static_cast<size_t>(p.index)] = true;
            paths.push_back(std::move(run));
        }
    if (options.chains)
        for (Chain& chain : BuildChains(JG, [&](EntityKind kind, int32_t index) {
                 // Lines taken by a curve run are left out of every chain; other kinds pass
                 // whenever the options divide them.
                 return Divides(options, kind) && (kind != EntityKind::Line || !inCurve[static_cast<size_t>(index)]);
             }))
            paths.push_back(std::move(chain));
    return paths;
}

} // namespace app
