// What OK would do with the dialog's choices, computed without sending anything: the
// picture of the drawing with the points, and the status line.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/dialog/preview/PreviewView.h"
#include "app/dialog/preview/StatusText.h"

#include "JwwGaibu.h"
#include "platform/gui/Picture.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace app {

struct PreviewRequest {
    // nullopt: the count box holds no valid count or pitch; the status then says why.
    std::optional<DivisionOptions> options;
    std::u16string invalidText;
    int width = 0, height = 0; // of the picture, at 96 dpi
    int statusWidth = 0;       // of the status line, at 96 dpi; 0: no limit
    // What the user zoomed and panned to, made for width x height; none: the drawing fitted.
    std::optional<PreviewView> view;
};

struct PreviewResult {
    gui::Picture picture;
    std::u16string status;
};

SelectionCounts CountSelection(const JwwGaibu::TJGdata& JG);

class PreviewDrawing;

// cancelled is asked now and then; when it says yes the work stops and nullopt comes back.
// With `drawings`, the drawing's picture made for an earlier request through the same view
// is used again, and one made now is kept there (the model must be the one it was made of);
// a picture not kept is drawn on a thread of its own while the points are found.
std::optional<PreviewResult> ComputePreview(const JwwGaibu::TJGdata& JG,
                                            const PreviewRequest& request,
                                            const std::function<bool()>& cancelled,
                                            PreviewDrawing* drawings = nullptr);

// What the preview shows when its work failed (out of memory, a thread that could not
// start, anything else): no picture, and the status line says why. nullopt only when not
// even that can be made; never throws.
std::optional<PreviewResult> FailedPreview(const std::exception_ptr& failure) noexcept;

// An upper bound of the work ComputePreview does, in points: small requests are answered
// at once, large ones off the dialog's thread.
int64_t PreviewWork(const JwwGaibu::TJGdata& JG, const PreviewRequest& request);

} // namespace app
