// Owners for the GDI objects and icons of the dialog: each frees its handle exactly once.
// (The dialog window itself ends by its own WM_CLOSE; see DialogWindow.)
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

template <class Handle, class Deleter>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using OwnedFont = Owned<HFONT, GdiObjectDeleter>;
using OwnedBrush = Owned<HBRUSH, GdiObjectDeleter>;
using OwnedPen = Owned<HPEN, GdiObjectDeleter>;
using OwnedBitmap = Owned<HBITMAP, GdiObjectDeleter>;
using OwnedIcon = Owned<HICON, IconDeleter>;

} // namespace gui::win32
