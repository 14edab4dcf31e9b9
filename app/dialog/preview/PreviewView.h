// Which part of the drawing the preview shows: fitted to the selection, or zoomed and panned
// by the user. Plain arithmetic between the drawing's coordinates and the picture's pixels.
#pragma once

#include "platform/gui/Picture.h"

#include <limits>

namespace app {

// A rectangle of the drawing (y up); empty until something is added.
struct DrawingExtent {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void Add(double x, double y); // infinite and NaN coordinates are left out
    bool Empty() const { return left > right; }
    bool operator==(const DrawingExtent&) const = default;
};

class PreviewView {
public:
    // Pixels kept free around the fitted drawing, for the dots at its edges.
    static constexpr double kMargin = 6.0;
    // How far the user may zoom, as multiples of the fitted scale: out to a quarter, in until
    // a pixel is a millionth of the fitted drawing.
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 1e6;
    // One click of the wheel.
    static constexpr double kZoomPerStep = 1.25;

    PreviewView() = default;
    // Fitted: the extent in width x height pixels with the margin, centred.
    PreviewView(const DrawingExtent& extent, int width, int height);

    // A new size of the picture: fitted stays fitted; a zoomed or panned view keeps its scale
    // and the drawing point at the centre, and shows more around it.
    void Resize(int width, int height);
    void Fit();
    // The drawing point under `at` stays under it.
    void ZoomAt(gui::PicturePoint at, double steps);
    // The drawing moves with the pointer by (dx, dy) pixels.
    void Pan(double dx, double dy);

    gui::PicturePoint Map(double x, double y) const;
    // The same in full precision, for cutting what lies far outside the picture.
    void Map(double x, double y, double& px, double& py) const;
    // The drawing point at a pixel of the picture.
    void Unmap(gui::PicturePoint p, double& x, double& y) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    double Scale() const { return scale_; }     // pixels per drawing unit
    double Zoom() const { return scale_ / fitScale_; } // 1 when fitted
    bool Fitted() const { return fitted_; }
    // The same part of the same drawing in the same pixels.
    bool operator==(const PreviewView&) const = default;

private:
    double FitScale() const;

    DrawingExtent extent_;
    int width_ = 1, height_ = 1;
    double fitScale_ = 1.0;
    double scale_ = 1.0;
    double centreX_ = 0.0, centreY_ = 0.0; // the drawing point at the picture's centre
    bool fitted_ = true;
};

} // namespace app
