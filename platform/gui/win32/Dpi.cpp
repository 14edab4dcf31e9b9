/*
 * Scales the 96-dpi design to a window's DPI and answers DPI questions, using user32's per-DPI
 * functions where this Windows exports them and system-wide ones otherwise. Each optional function
 * is looked up once, into a function-local static, on its first call, and a null pointer selects
 * the fallback.
 */
#include "platform/gui/win32/Dpi.h"

namespace gui::win32 {
namespace {

// Functions of newer Windows versions, looked up at run time so that Vemo.exe still starts
// on Windows 7 and 8, where the system DPI is all there is.
template <class Function>
Function User32(const char* name)
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    // GetProcAddress gives null when this Windows lacks the export, which callers treat as "use
    // the older function".
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SetDialogDpiChangeBehaviorFn = BOOL(WINAPI*)(HWND, int, int);

constexpr int kDisableAllDialogScaling = 0x0001 | 0x0002 | 0x0004; // DDC_DISABLE_ALL

} // namespace

int Scale(int designPixels, int dpi)
{
    // MulDiv rounds to the nearest pixel: 7 design pixels at 120 dpi is 8.75, so 9.
    return MulDiv(designPixels, dpi, kDesignDpi);
}

RECT Scale(const Bounds& design, int dpi)
{
    // At 120 dpi, left 8 and width 4 give edges 10 and 15, and a neighbour starting at 12 also
    // starts at 15.
    return {Scale(design.left, dpi), Scale(design.top, dpi), Scale(design.left + design.width, dpi),
            Scale(design.top + design.height, dpi)};
}

int DpiOf(HWND window)
{
    static const auto getDpiForWindow = User32<GetDpiForWindowFn>("GetDpiForWindow");
    if (getDpiForWindow)
        if (UINT dpi = getDpiForWindow(window))
            return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    // A failed or zero answer falls back to 96.
    return dpi > 0 ? dpi : kDesignDpi;
}

int SystemMetric(int index, int dpi)
{
    static const auto forDpi = User32<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi");
    // The fallback ignores dpi and answers for the system DPI.
    return forDpi ? forDpi(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

RECT OuterRect(HWND window, int clientWidth, int clientHeight, int dpi)
{
    static const auto forDpi = User32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    RECT outer{0, 0, clientWidth, clientHeight};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    // Without the per-DPI function, or when it fails, the frame is measured at the system DPI;
    // FALSE means the window has no menu.
    if (!forDpi || !forDpi(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    return outer;
}

void LeaveDpiChangesToUs(HWND dialog)
{
    static const auto setBehavior = User32<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior");
    // The same flags go in as mask and value, so all of them are set.
    if (setBehavior)
        setBehavior(dialog, kDisableAllDialogScaling, kDisableAllDialogScaling);
}

} // namespace gui::win32
