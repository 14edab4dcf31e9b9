#include "app/dialog/preview/Preview.h"

#include "app/division/DivisionPoints.h"
#include "app/dialog/preview/PreviewPicture.h"

namespace app {

namespace {

struct Cancelled {};

// How many points between two questions whether the work is still wanted.
constexpr int64_t kPointsPerCheck = 4096;

} // namespace

SelectionCounts CountSelection(const JwwGaibu::TJGdata& JG)
{
    return {JG.EntLineN, JG.EntCircN, JG.EntArcN};
}

std::optional<PreviewResult> ComputePreview(const JwwGaibu::TJGdata& JG,
                                            const PreviewRequest& request,
                                            const std::function<bool()>& cancelled)
{
    PreviewPicture picture(JG, request.width, request.height);
    if (cancelled())
        return std::nullopt;
    PreviewResult result;
    const SelectionCounts selection = CountSelection(JG);
    if (!request.options) {
        result.status = selection.lines + selection.circles + selection.arcs == 0
                            ? SelectionStatus(selection, 0)
                            : request.invalidText;
    } else {
        int64_t points = 0;
        try {
            const auto refusal = ForEachDivisionPoint(JG, *request.options, [&](double x, double y) {
                picture.AddPoint(x, y);
                if (++points % kPointsPerCheck == 0 && cancelled())
                    throw Cancelled{};
            });
            result.status = refusal ? RefusalMessage(*refusal) : SelectionStatus(selection, points);
        } catch (const Cancelled&) {
            return std::nullopt;
        }
    }
    result.picture = picture.Take();
    return result;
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
