/*
 * Tells whether a window could be shown: a set WAYLAND_DISPLAY is taken on trust, while an X
 * display must accept a connection.
 */
#include "platform/gui/qt/Display.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace gui::qt {

bool DisplayReachable()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland != nullptr && *wayland != '\0')
        return true;
    const char* x = std::getenv("DISPLAY");
    if (x == nullptr || *x == '\0')
        return false;
    // Opens the display DISPLAY names, only as a test, and closes it at once.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace gui::qt
