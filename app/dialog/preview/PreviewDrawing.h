// The drawing's picture kept between previews of one selection: a keystroke changes only
// the points, so the lines, circles, arcs and outlines of the drawing are drawn again only
// when the view or the size of the picture changes.
#pragma once

#include "app/dialog/preview/PreviewView.h"

#include "JwwGaibu.h"
#include "platform/gui/Picture.h"

#include <memory>
#include <optional>

namespace app {

struct PreviewRequest;

class PreviewDrawing {
public:
    // The view a request asks for: its own, or the whole drawing fitted into its size (the
    // extent of the drawing found once).
    PreviewView ViewFor(const JwwGaibu::TJGdata& model, const PreviewRequest& request);
    // The drawing's picture through view when one was kept for it; null otherwise.
    std::shared_ptr<const gui::Picture> Kept(const PreviewView& view) const;
    void Keep(const PreviewView& view, std::shared_ptr<const gui::Picture> drawing);

private:
    std::optional<DrawingExtent> extent_;
    PreviewView view_;
    std::shared_ptr<const gui::Picture> drawing_;
};

} // namespace app
