#include "platform/detail/Os.h"

#include <windows.h>

// The asynchronous state: held now, whichever window has the focus.
bool platform::detail::SystemEscapeKeyDown() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }
