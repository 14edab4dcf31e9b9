// The preview: the drawing fitted into a rectangle and the division points on it, as plain
// drawing primitives that each dialog backend paints and the picture tool rasterises.
#pragma once

#include "app/dialog/preview/PreviewView.h"

#include "JwwGaibu.h"
#include "platform/gui/Picture.h"

#include <cstdint>
#include <vector>

namespace app {

class PreviewPicture {
public:
    // Draws every entity of the model into width x height pixels: the whole drawing fitted
    // with a margin, the drawing's y axis up, lines, circles and arcs (circular or
    // elliptical) dark, every other kind faint.
    PreviewPicture(const JwwGaibu::TJGdata& model, int width, int height);
    // The same through a view the user zoomed and panned: what lies outside the picture is
    // cut off, so that no primitive reaches far beyond it however close the view.
    PreviewPicture(const JwwGaibu::TJGdata& model, const PreviewView& view);
    // Nothing of the drawing: only the points and ticks added later, through the view. The
    // drawing's picture is made once and laid under these with Over.
    explicit PreviewPicture(const PreviewView& view);

    // The rectangle every entity of the model lies in, as the fit sees it.
    static DrawingExtent Extent(const JwwGaibu::TJGdata& model);

    // A division point in the drawing's coordinates. Points that fall on the same pixel
    // are kept once, so a million points cost no more to paint than the area holds.
    void AddPoint(double x, double y);

    // A tick across the curve, from (x1, y1) to (x2, y2) in the drawing's coordinates,
    // drawn in the points' colour.
    void AddTick(double x1, double y1, double x2, double y2);

    const gui::Picture& Picture() const { return picture_; }
    // The drawing's picture with this one's strokes (the ticks) and dots on top, as if they
    // had been added to it.
    gui::Picture Over(const gui::Picture& drawing) const;
    const PreviewView& View() const { return view_; }
    gui::Picture Take() { return std::move(picture_); }

    // Where a point of the drawing lands in the picture.
    gui::PicturePoint Map(double x, double y) const;

private:
    gui::Picture picture_;
    PreviewView view_;
    std::vector<bool> dotTaken_;   // one per pixel
    size_t crowdedDots_ = 0;       // dots that had another close by when they came
};

} // namespace app
