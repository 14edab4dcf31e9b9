// The Esc key state, polled by long walks over a drawing.
#pragma once

#include <functional>

namespace platform {

// True while Esc is held down now. On Windows the asynchronous key state; elsewhere the
// state the GUI backend reports through SetEscapeKeySource, or never held without one.
bool EscapeKeyDown();

// Replaces where the key state comes from (a GUI backend, or a test); an empty function
// restores the platform's own source.
void SetEscapeKeySource(std::function<bool()> source);

} // namespace platform
