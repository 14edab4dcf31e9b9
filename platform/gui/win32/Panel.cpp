#include "platform/gui/win32/Panel.h"

#include "platform/gui/win32/ChildClass.h"

namespace gui::win32 {
namespace {

// The panel's look lives in the window itself: the brush in the user data, the bevel flag and
// the text colour in the class's extra bytes, so nothing needs freeing.
HBRUSH BackgroundOf(HWND panel)
{
    return reinterpret_cast<HBRUSH>(GetWindowLongPtrW(panel, GWLP_USERDATA));
}

bool IsRaised(HWND panel)
{
    return GetWindowLongPtrW(panel, 0) != 0;
}

COLORREF TextColourOf(HWND panel)
{
    return static_cast<COLORREF>(GetWindowLongPtrW(panel, sizeof(LONG_PTR)));
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(panel, &area);
        if (HBRUSH background = BackgroundOf(panel))
            FillRect(reinterpret_cast<HDC>(wParam), &area, background);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(panel, &paint);
        RECT area;
        GetClientRect(panel, &area);
        // One pixel of highlight and shadow: the classic raised panel, not a thick 3D edge.
        if (IsRaised(panel))
            DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
        EndPaint(panel, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels and the corners around buttons show the panel's colour.
        if (HBRUSH background = BackgroundOf(panel)) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            LOGBRUSH brush{};
            GetObjectW(background, sizeof brush, &brush);
            SetBkColor(dc, brush.lbColor);
            SetTextColor(dc, TextColourOf(panel));
            return reinterpret_cast<LRESULT>(background);
        }
        break;
    case WM_COMMAND:
    case WM_NOTIFY:
        // The dialog handles every button, wherever it sits.
        return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcW(panel, message, wParam, lParam);
}

} // namespace

bool RegisterPanelClass(HINSTANCE instance)
{
    return RegisterChildClass(instance, kPanelClass, PanelProc, 2 * sizeof(LONG_PTR));
}

HWND CreatePanel(HWND parent, int left, int top, int width, int height, bool raised,
                 HBRUSH background, COLORREF text)
{
    // WS_EX_CONTROLPARENT: Tab, Enter, Esc and mnemonics reach the controls inside.
    HWND panel = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, left, top, width, height,
                                 parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (panel) {
        SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(background));
        SetWindowLongPtrW(panel, 0, raised ? 1 : 0);
        SetWindowLongPtrW(panel, sizeof(LONG_PTR), static_cast<LONG_PTR>(text));
    }
    return panel;
}

} // namespace gui::win32
