#include "app/dialog/preview/Preview.h"

#include "app/division/Division.h"
#include "app/division/Split.h"
#include "app/dialog/preview/PreviewDrawing.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "MyFunc.h"

#include <future>
#include <memory>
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
                                            const std::function<bool()>& cancelled,
                                            PreviewDrawing* drawings)
{
    PreviewDrawing once;
    PreviewDrawing& kept = drawings ? *drawings : once;
    const PreviewView view = kept.ViewFor(JG, request);
    std::shared_ptr<const gui::Picture> drawing = kept.Kept(view);
    // The drawing on another core while this one finds the points; where no thread can
    // start, it is drawn here when it is asked for.
    std::future<std::shared_ptr<const gui::Picture>> making;
    if (!drawing)
        making = std::async(std::launch::async | std::launch::deferred, [&JG, view] {
            return std::make_shared<const gui::Picture>(PreviewPicture(JG, view).Take());
        });
    // Waited for whatever happens to the points: the future must not outlive the model, and
    // a drawing made for a request typing has overtaken still serves the next one.
    const auto drawn = [&] {
        if (making.valid()) {
            drawing = making.get();
            kept.Keep(view, drawing);
        }
        return drawing;
    };
    PreviewPicture marks(view);
    PreviewResult result;
    const SelectionCounts selection = CountSelection(JG);
    if (!request.options) {
        result.status = selection.lines + selection.circles + selection.arcs == 0
                            ? SelectionStatus(selection, 0)
                            : ShortenedStatus(request.invalidText, StatusRoom(request.statusWidth));
    } else {
        int64_t points = 0, seen = 0, measured = 0, measuredBytes = 0;
        // What OK writes: points or ticks, each spot once when asked; the status counts
        // them and the size of their lines in the file, from a sample of them: only the
        // sampled ones are formatted.
        const auto sampled = [&] {
            const bool is = seen < kPointsMeasuredFirst || seen % kPointsMeasuredEvery == 0;
            ++seen;
            if (is)
                ++measured;
            return is;
        };
        // (Asked whether the work is still wanted every so many marks written.)
        const auto oneMore = [&] {
            if (++points % kPointsPerCheck == 0 && cancelled())
                throw Cancelled{};
        };
        const MarkSink sink{
            [&](double x, double y) {
                if (sampled())
                    measuredBytes += PointLineBytes(x, y);
                marks.AddPoint(x, y);
                oneMore();
            },
            [&](double x1, double y1, double x2, double y2) {
                // "x1 y1 x2 y2": the point's line without "pt", twice the numbers.
                if (sampled())
                    measuredBytes += PointLineBytes(x1, y1) + PointLineBytes(x2, y2) - 6;
                marks.AddTick(x1, y1, x2, y2);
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
            drawn();
            return std::nullopt;
        } catch (...) {
            if (making.valid())
                making.wait();
            throw;
        }
    }
    result.picture = marks.Over(*drawn());
    if (cancelled())
        return std::nullopt;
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
