#include "app/dialog/preview/Preview.h"

#include "app/division/Division.h"
#include "app/division/Split.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "MyFunc.h"

#include <new>

namespace app {

namespace {

struct Cancelled {};

// How many points between two questions whether the work is still wanted.
constexpr int64_t kPointsPerCheck = 4096;

// The size of the exchange file is told from the lines of some points, written as the
// file has them ("pt x y" and a line break): the first ones and every 64th after them.
constexpr int64_t kPointsMeasuredFirst = 1024;
constexpr int64_t kPointsMeasuredEvery = 64;

int64_t PointLineBytes(double x, double y)
{
    return static_cast<int64_t>(3 + MyFunc::DToStr(x).size() + 1 + MyFunc::DToStr(y).size() + 2);
}

} // namespace

SelectionCounts CountSelection(const JwwGaibu::TJGdata& JG)
{
    return {JG.EntLineN, JG.EntCircN, JG.EntArcN};
}

std::optional<PreviewResult> ComputePreview(const JwwGaibu::TJGdata& JG,
                                            const PreviewRequest& request,
                                            const std::function<bool()>& cancelled)
{
    PreviewPicture picture = request.view ? PreviewPicture(JG, *request.view)
                                          : PreviewPicture(JG, request.width, request.height);
    if (cancelled())
        return std::nullopt;
    PreviewResult result;
    const SelectionCounts selection = CountSelection(JG);
    if (!request.options) {
        result.status = selection.lines + selection.circles + selection.arcs == 0
                            ? SelectionStatus(selection, 0)
                            : ShortenedStatus(request.invalidText, StatusRoom(request.statusWidth));
    } else {
        int64_t points = 0, seen = 0, measured = 0, measuredBytes = 0;
        // What OK writes: points or ticks, each spot once when asked; the status counts
        // them and the size of their lines in the file (a sample of them).
        const auto measure = [&](int64_t bytes) {
            if (seen < kPointsMeasuredFirst || seen % kPointsMeasuredEvery == 0) {
                measuredBytes += bytes;
                ++measured;
            }
            ++seen;
        };
        // (Asked whether the work is still wanted every so many marks written.)
        const auto oneMore = [&] {
            if (++points % kPointsPerCheck == 0 && cancelled())
                throw Cancelled{};
        };
        const MarkSink sink{
            [&](double x, double y) {
                measure(PointLineBytes(x, y));
                picture.AddPoint(x, y);
                oneMore();
            },
            [&](double x1, double y1, double x2, double y2) {
                // "x1 y1 x2 y2": the point's line without "pt", twice the numbers.
                measure(PointLineBytes(x1, y1) + PointLineBytes(x2, y2) - 6);
                picture.AddTick(x1, y1, x2, y2);
                oneMore();
            }};
        try {
            const DivisionPlan plan = PlanDivision(JG, *request.options);
            const DivisionResult done = CarryOutDivision(JG, plan, sink);
            const int64_t fileBytes =
                measured == 0 ? 0
                              : static_cast<int64_t>(static_cast<double>(measuredBytes) / measured
                                                     * static_cast<double>(done.points));
            const int room = StatusRoom(request.statusWidth);
            result.status = plan.refusal ? ShortenedStatus(RefusalMessage(*plan.refusal), room)
                                         : SelectionStatus(selection, done.points, fileBytes, room,
                                                           done.skipped, plan.scales,
                                                           MarkCountWord(*request.options));
            // A split: the points are where it cuts; the line tells the pieces, or why not.
            if (!plan.refusal && request.options->split) {
                const SplitResult split = CountSplit(JG, plan);
                result.status = split.refusal ? *split.refusal
                                              : SelectionStatus(selection, split.pieces, 0, request.statusWidth,
                                                                done.skipped, plan.scales, kSplitCountWord);
            }
        } catch (const Cancelled&) {
            return std::nullopt;
        }
    }
    result.picture = picture.Take();
    return result;
}

std::optional<PreviewResult> FailedPreview(const std::exception_ptr& failure) noexcept
{
    bool outOfMemory = false;
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (...) {
    }
    try {
        PreviewResult result;
        result.status = outOfMemory ? u"メモリが足りないため、プレビューを表示できません" : u"プレビューを表示できません";
        return result;
    } catch (...) {
        return std::nullopt;
    }
}

int64_t PreviewWork(const JwwGaibu::TJGdata& JG, const PreviewRequest& request)
{
    const SelectionCounts s = CountSelection(JG);
    const int64_t entities = s.lines + s.circles + s.arcs;
    // A pitch may put up to the limit on every entity before it is refused.
    int64_t perEntity = kMaxPointsPerEntity + 2;
    if (request.options && request.options->mode == DivisionMode::EqualParts)
        perEntity = request.options->count + 2;
    return entities * perEntity + static_cast<int64_t>(JG.EntN) * 64; // the drawing itself
}

} // namespace app
