// A picture as plain drawing primitives: made by toolkit-free code, painted by each backend.
#pragma once

#include <cstdint>
#include <vector>

namespace gui {

// Coordinates in pixels of the picture at 96 dpi: origin at the top left, y down. Backends
// multiply by their DPI scale when they paint.
struct PicturePoint {
    float x = 0.0f, y = 0.0f;
};

enum class Ink : uint8_t {
    Dark,  // what the division works on: lines, circles, arcs, ellipses
    Faint, // everything else of the drawing, for orientation
    Mark,  // what the division writes as lines (ticks), in the points' colour
};

// One open polyline: `count` vertices from `first` in Picture::vertices.
struct Stroke {
    uint32_t first = 0;
    uint32_t count = 0;
    Ink ink = Ink::Dark;
};

struct Picture {
    int width = 0, height = 0;        // the area it was made for
    std::vector<PicturePoint> vertices; // of all strokes, one after the other
    std::vector<Stroke> strokes;      // painted in this order, faint ones first
    std::vector<PicturePoint> dots;   // points, each a small filled dot of dotRadius
    // Smaller than kDotRadius where the dots crowd, so that neighbours stay apart.
    float dotRadius = 2.0f;
};

// The colours every backend paints with (0x00BBGGRR).
inline constexpr uint32_t kPaperColour = 0x00FFFFFF;
inline constexpr uint32_t kDarkInkColour = 0x00303030;
inline constexpr uint32_t kFaintInkColour = 0x00C8C8C8;
inline constexpr uint32_t kDotColour = 0x000000D0; // red
// Backends paint strokes in batches of at most this many vertices: the memory a paint
// takes does not grow with the drawing.
inline constexpr int kPictureBatch = 4096;
// In pixels of the area: 1.5 left the antialiased dots of the Qt preview hard to see
// beside the lines; Win32 rounds it to whole pixels. Crowded dots are drawn with
// kCrowdedDotRadius instead.
inline constexpr float kDotRadius = 2.0f;
inline constexpr float kCrowdedDotRadius = 1.0f;

// The inks in the order they are painted, and each one's colour.
inline constexpr Ink kInksInOrder[] = {Ink::Faint, Ink::Dark, Ink::Mark};
constexpr uint32_t InkColour(Ink ink)
{
    return ink == Ink::Dark ? kDarkInkColour : ink == Ink::Faint ? kFaintInkColour : kDotColour;
}

} // namespace gui
