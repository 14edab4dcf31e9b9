#include "app/dialog/preview/Preview.h"

#include "app/division/Division.h"
#include "app/division/Split.h"
#include "app/dialog/preview/PreviewDrawing.h"
#include "app/dialog/preview/PreviewMarks.h"
#include "app/dialog/preview/PreviewPicture.h"

#include <future>
#include <memory>
#include <new>

namespace app {

namespace {

// Entities from which the drawing's picture is made on a thread of its own.
constexpr int32_t kDrawnBeside = 20'000;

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
    // A large drawing on another core while this one finds the points; a small one, and
    // any where no thread can start, here when it is asked for.
    std::future<std::shared_ptr<const gui::Picture>> making;
    const auto policy = JG.EntN >= kDrawnBeside ? std::launch::async | std::launch::deferred : std::launch::deferred;
    if (!drawing)
        making = std::async(policy, [&JG, view] {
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
        try {
            // What OK writes: points or ticks, each spot once when asked; the status counts
            // them and tells the size of their lines in the file.
            const DivisionPlan plan = PlanDivision(JG, *request.options);
            const PreviewMarks found = FindPreviewMarks(JG, plan, marks, cancelled);
            const DivisionResult& done = found.done;
            const int room = StatusRoom(request.statusWidth);
            result.status = plan.refusal ? ShortenedStatus(RefusalMessage(*plan.refusal), room)
                                         : SelectionStatus(selection, done.points, found.fileBytes, room,
                                                           done.skipped, plan.scales,
                                                           MarkCountWord(*request.options));
            // A split: the points are where it cuts; the line tells the pieces, or why not.
            if (!plan.refusal && request.options->split) {
                const SplitResult split = CountSplit(JG, plan);
                result.status = split.refusal ? *split.refusal
                                              : SelectionStatus(selection, split.pieces, 0, request.statusWidth,
                                                                done.skipped, plan.scales, kSplitCountWord);
            }
        } catch (const PreviewCancelled&) {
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
