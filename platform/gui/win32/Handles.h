// Owners for the Win32 handles of the dialog: each frees its handle exactly once.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace gui::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct IconDeleter {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
struct WindowDeleter {
    void operator()(HWND window) const noexcept
    {
        // The window may already be gone when the user closed it; destroying it twice is harmless
        // only if we ask first.
        if (IsWindow(window))
            DestroyWindow(window);
    }
};

template <class Handle, class Deleter>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using OwnedFont = Owned<HFONT, GdiObjectDeleter>;
using OwnedBrush = Owned<HBRUSH, GdiObjectDeleter>;
using OwnedIcon = Owned<HICON, IconDeleter>;
using OwnedWindow = Owned<HWND, WindowDeleter>;

} // namespace gui::win32
