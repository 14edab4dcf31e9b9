/*
 * Fits a drawing's extent into a picture of width by height pixels and maps points both ways
 * through a scale and a centre, with the drawing's y axis up and the picture's down. Resize keeps
 * a fitted view fitted, while ZoomAt and Pan leave the fit, so later resizes keep the chosen
 * centre and scale.
 */
#include "app/dialog/preview/PreviewView.h"

#include <algorithm>
#include <cmath>

namespace app {

void DrawingExtent::Add(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return; // a damaged record must not shrink the rest of the drawing to nothing
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
}

PreviewView::PreviewView(const DrawingExtent& extent, int width, int height) : extent_(extent)
{
    Resize(width, height);
    Fit();
}

double PreviewView::FitScale() const
{
    if (extent_.Empty())
        return 1.0;
    const double w = extent_.right - extent_.left;
    const double h = extent_.top - extent_.bottom;
    // A margin wider than half the picture leaves one pixel of room, never zero or less.
    const double roomX = std::max(width_ - 2.0 * kMargin, 1.0);
    const double roomY = std::max(height_ - 2.0 * kMargin, 1.0);
    // With 280 by 280 pixels of room, an extent 200 wide and 100 high gives 1.4 and 2.8, and the
    // smaller, 1.4, fits both.
    const double scale = std::min(w > 0.0 ? roomX / w : std::numeric_limits<double>::infinity(),
                                  h > 0.0 ? roomY / h : std::numeric_limits<double>::infinity());
    // A single point, or an extent too large for a double: any scale shows it in the middle.
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

void PreviewView::Resize(int width, int height)
{
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    fitScale_ = FitScale();
    if (fitted_)
        Fit();
}

void PreviewView::Fit()
{
    fitted_ = true;
    fitScale_ = FitScale();
    scale_ = fitScale_;
    if (extent_.Empty()) {
        centreX_ = centreY_ = 0.0;
        return;
    }
    centreX_ = extent_.left + (extent_.right - extent_.left) / 2.0;
    centreY_ = extent_.bottom + (extent_.top - extent_.bottom) / 2.0;
}

void PreviewView::ZoomAt(gui::PicturePoint at, double steps)
{
    if (!std::isfinite(steps) || steps == 0.0)
        return;
    double x = 0.0, y = 0.0;
    Unmap(at, x, y);
    // The zoom is clamped before it multiplies fitScale_, so its bounds are relative to the fitted
    // scale.
    const double zoom = std::clamp(Zoom() * std::pow(kZoomPerStep, steps), kMinZoom, kMaxZoom);
    scale_ = fitScale_ * zoom;
    // The centre that puts (x, y) back under the pointer.
    centreX_ = x - (at.x - width_ / 2.0) / scale_;
    // y adds where x subtracts because the picture's y grows downwards.
    centreY_ = y + (at.y - height_ / 2.0) / scale_;
    fitted_ = false;
}

void PreviewView::Pan(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0.0 && dy == 0.0))
        return;
    // Dividing by the scale turns a drag in pixels into drawing units, and the centre moves
    // against the drag so the drawing follows the pointer.
    centreX_ -= dx / scale_;
    centreY_ += dy / scale_;
    fitted_ = false;
}

gui::PicturePoint PreviewView::Map(double x, double y) const
{
    return {static_cast<float>(width_ / 2.0 + (x - centreX_) * scale_),
            static_cast<float>(height_ / 2.0 - (y - centreY_) * scale_)};
}

void PreviewView::Map(double x, double y, double& px, double& py) const
{
    px = width_ / 2.0 + (x - centreX_) * scale_;
    py = height_ / 2.0 - (y - centreY_) * scale_;
}

void PreviewView::Unmap(gui::PicturePoint p, double& x, double& y) const
{
    x = centreX_ + (p.x - width_ / 2.0) / scale_;
    y = centreY_ - (p.y - height_ / 2.0) / scale_;
}

} // namespace app
