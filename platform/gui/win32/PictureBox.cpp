#include "platform/gui/win32/PictureBox.h"

#include "platform/gui/win32/ChildClass.h"
#include "platform/gui/win32/Handles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gui::win32 {
namespace {

const Picture* PictureOf(HWND box)
{
    return reinterpret_cast<const Picture*>(GetWindowLongPtrW(box, GWLP_USERDATA));
}

void Paint(HDC dc, const RECT& area, const Picture& picture)
{
    OwnedBrush paper(CreateSolidBrush(kPaperColour));
    FillRect(dc, &area, paper.get());
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    const double sx = picture.width > 0 ? static_cast<double>(w) / picture.width : 1.0;
    const double sy = picture.height > 0 ? static_cast<double>(h) / picture.height : 1.0;
    auto at = [&](const PicturePoint& p) {
        return POINT{area.left + static_cast<LONG>(std::lround(p.x * sx)),
                     area.top + static_cast<LONG>(std::lround(p.y * sy))};
    };
    // One buffer of a bounded size: a stroke longer than it is drawn in pieces that share
    // their end vertex, and the paint takes no more memory for a larger drawing.
    POINT points[kPictureBatch];
    for (Ink ink : kInksInOrder) {
        OwnedPen pen(CreatePen(PS_SOLID, ink == Ink::Mark ? 2 : 1, InkColour(ink)));
        HGDIOBJ old = SelectObject(dc, pen.get());
        for (const Stroke& s : picture.strokes) {
            if (s.ink != ink || s.count < 2)
                continue;
            for (uint32_t from = 0; from + 1 < s.count; from += kPictureBatch - 1) {
                const uint32_t n = std::min<uint32_t>(kPictureBatch, s.count - from);
                for (uint32_t i = 0; i < n; ++i)
                    points[i] = at(picture.vertices[s.first + from + i]);
                Polyline(dc, points, static_cast<int>(n));
            }
        }
        SelectObject(dc, old);
    }
    OwnedBrush dot(CreateSolidBrush(kDotColour));
    OwnedPen dotPen(CreatePen(PS_SOLID, 1, kDotColour));
    HGDIOBJ oldBrush = SelectObject(dc, dot.get());
    HGDIOBJ oldPen = SelectObject(dc, dotPen.get());
    const int r = std::max(1, static_cast<int>(std::lround(picture.dotRadius * (sx + sy) / 2.0)));
    for (const PicturePoint& p : picture.dots) {
        const POINT c = at(p);
        Ellipse(dc, c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

LRESULT PictureBoxMessage(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // all of it is painted below, at once: no flicker while typing
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, &paint);
        RECT area;
        GetClientRect(box, &area);
        // Drawn off screen first, then copied in one step.
        HDC memory = CreateCompatibleDC(dc);
        OwnedBitmap bitmap(CreateCompatibleBitmap(dc, area.right, area.bottom));
        HGDIOBJ old = SelectObject(memory, bitmap.get());
        RECT inner = area;
        InflateRect(&inner, -1, -1);
        if (const Picture* picture = PictureOf(box))
            Paint(memory, inner, *picture);
        DrawEdge(memory, &area, BDR_SUNKENOUTER, BF_RECT);
        BitBlt(dc, 0, 0, area.right, area.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
        EndPaint(box, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

// No exception may reach the system's C code that called us: a picture that could not be
// painted (out of memory) is left to the system's default, which validates the window.
LRESULT CALLBACK PictureBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return PictureBoxMessage(box, message, wParam, lParam);
    } catch (...) {
        return DefWindowProcW(box, message, wParam, lParam);
    }
}

} // namespace

bool RegisterPictureBoxClass(HINSTANCE instance)
{
    // Double clicks: one fits the picture again (the dialog handles the mouse on it).
    return RegisterChildClass(instance, kPictureBoxClass, PictureBoxProc, 0, CS_DBLCLKS);
}

HWND CreatePictureBox(HWND parent, int left, int top, int width, int height,
                      const Picture* picture)
{
    HWND box = CreateWindowExW(0, kPictureBoxClass, L"", WS_CHILD | WS_VISIBLE, left, top, width,
                               height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (box)
        SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture));
    return box;
}

} // namespace gui::win32
