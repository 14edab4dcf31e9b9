// Whether a Qt window can be shown at all: QApplication ends the program when it finds no
// display, and a run without the dialog must go on without one.
#pragma once

namespace gui::qt {

// A Wayland session, or an X display that accepts a connection.
bool DisplayReachable();

} // namespace gui::qt
