#include "app/dialog/preview/PreviewMarks.h"

#include "MyFunc.h"

#include <algorithm>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace app {

namespace {

// How many points between two questions whether the work is still wanted.
constexpr int64_t kPointsPerCheck = 4096;

// The size of the exchange file is told from the lines of some points, written as the
// file has them ("pt x y" and a line break): the first ones and every 64th after them.
constexpr int64_t kPointsMeasuredFirst = 1024;
constexpr int64_t kPointsMeasuredEvery = 64;

bool Measured(int64_t index)
{
    return index < kPointsMeasuredFirst || index % kPointsMeasuredEvery == 0;
}

int64_t PointLineBytes(double x, double y)
{
    return static_cast<int64_t>(3 + MyFunc::DToStr(x).size() + 1 + MyFunc::DToStr(y).size() + 2);
}

// From this many planned points on, plain points are found on several threads: below,
// starting them costs more than it saves.
constexpr int64_t kSharedFrom = 200'000;
constexpr unsigned kMostThreads = 8;

struct Sample {
    int64_t measured = 0, bytes = 0;
    int64_t Estimate(int64_t points) const
    {
        return measured == 0 ? 0
                             : static_cast<int64_t>(static_cast<double>(bytes) / static_cast<double>(measured)
                                                    * static_cast<double>(points));
    }
};

PreviewMarks FindInOrder(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, PreviewPicture& picture,
                         const std::function<bool()>& cancelled)
{
    int64_t points = 0, seen = 0;
    Sample sample;
    const auto measure = [&](auto bytes) {
        if (Measured(seen++)) {
            sample.bytes += bytes();
            ++sample.measured;
        }
    };
    const auto oneMore = [&] {
        if (++points % kPointsPerCheck == 0 && cancelled())
            throw PreviewCancelled{};
    };
    const MarkSink sink{
        [&](double x, double y) {
            measure([&] { return PointLineBytes(x, y); });
            picture.AddPoint(x, y);
            oneMore();
        },
        [&](double x1, double y1, double x2, double y2) {
            // "x1 y1 x2 y2": the point's line without "pt", twice the numbers.
            measure([&] { return PointLineBytes(x1, y1) + PointLineBytes(x2, y2) - 6; });
            picture.AddTick(x1, y1, x2, y2);
            oneMore();
        }};
    PreviewMarks found;
    found.done = CarryOutDivision(JG, plan, sink);
    found.fileBytes = sample.Estimate(found.done.points);
    return found;
}

// What one thread found of a run of units: of the points on each pixel only the first,
// which is the one the picture keeps when the runs are added in order.
struct Share {
    DivisionResult done;
    Sample sample;
    std::vector<std::pair<double, double>> firsts;
};

Share FindShare(const JwwGaibu::TJGdata& JG, DivisionPlan plan, int64_t firstIndex, const PreviewView& view,
                const std::function<bool()>& cancelled)
{
    Share share;
    const int width = view.Width(), height = view.Height();
    std::vector<bool> taken(static_cast<size_t>(width) * static_cast<size_t>(height), false);
    int64_t index = firstIndex, points = 0;
    const MarkSink sink{[&](double x, double y) {
                            if (Measured(index++)) {
                                share.sample.bytes += PointLineBytes(x, y);
                                ++share.sample.measured;
                            }
                            const gui::PicturePoint p = view.Map(x, y);
                            if (p.x >= 0.0f && p.y >= 0.0f && p.x < width && p.y < height) {
                                const size_t cell = static_cast<size_t>(p.y) * static_cast<size_t>(width)
                                                    + static_cast<size_t>(p.x);
                                if (!taken[cell]) {
                                    taken[cell] = true;
                                    share.firsts.emplace_back(x, y);
                                }
                            }
                            if (++points % kPointsPerCheck == 0 && cancelled())
                                throw PreviewCancelled{};
                        },
                        nullptr};
    share.done = CarryOutDivision(JG, plan, sink);
    return share;
}

PreviewMarks FindShared(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, PreviewPicture& picture,
                        const std::function<bool()>& cancelled, unsigned threads)
{
    // Runs of units of about the same number of points, each with the index its first
    // point has among all (as planned: a unit left out for a value that is not finite
    // shifts the sample a little, not the count).
    std::vector<std::future<Share>> shares;
    const int64_t perShare = (plan.points + threads - 1) / threads;
    size_t from = 0;
    int64_t firstIndex = 0;
    std::exception_ptr failure;
    try {
        while (from < plan.units.size()) {
            size_t to = from;
            int64_t points = 0;
            while (to < plan.units.size() && (points < perShare || to == from))
                points += plan.units[to++].points;
            DivisionPlan part;
            part.options = plan.options;
            part.chains = plan.chains;
            part.units.assign(plan.units.begin() + static_cast<std::ptrdiff_t>(from),
                              plan.units.begin() + static_cast<std::ptrdiff_t>(to));
            part.points = points;
            shares.push_back(std::async(std::launch::async | std::launch::deferred,
                                        [&JG, part = std::move(part), firstIndex, view = picture.View(),
                                         &cancelled]() mutable {
                                            return FindShare(JG, std::move(part), firstIndex, view, cancelled);
                                        }));
            from = to;
            firstIndex += points;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Every share is waited for before anything leaves: they read the model.
    PreviewMarks found;
    found.done.skipped = plan.skipped;
    Sample sample;
    for (auto& s : shares) {
        try {
            Share share = s.get();
            if (failure)
                continue;
            for (const auto& [x, y] : share.firsts)
                picture.AddPoint(x, y);
            found.done.points += share.done.points;
            found.done.skipped += share.done.skipped;
            sample.measured += share.sample.measured;
            sample.bytes += share.sample.bytes;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    found.fileBytes = sample.Estimate(found.done.points);
    return found;
}

} // namespace

PreviewMarks FindPreviewMarks(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan, PreviewPicture& picture,
                              const std::function<bool()>& cancelled, unsigned threads)
{
    if (threads == 0)
        threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
    const DivisionOptions& o = plan.options;
    // Only points land in the picture in an order of their own; ticks, the lines and arcs
    // between two entities, and a sieve of spots need every mark in the division's order.
    if (plan.refusal || o.unique || o.tick > 0 || o.between || o.twoPoints || o.split || plan.points < kSharedFrom
        || threads < 2)
        return FindInOrder(JG, plan, picture, cancelled);
    return FindShared(JG, plan, picture, cancelled, threads);
}

} // namespace app
