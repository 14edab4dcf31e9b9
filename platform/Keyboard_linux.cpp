#include "platform/detail/Os.h"

// Without a GUI backend there is no keyboard to ask: the key is never held.
bool platform::detail::SystemEscapeKeyDown() { return false; }
