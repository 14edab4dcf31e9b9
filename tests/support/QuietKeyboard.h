// Test programs see the Esc key only where a test holds it (see QuietKeyboard.cpp).
#pragma once

namespace vemo_test {

// Esc is never held from now on, whatever the display's keyboard does.
void QuietEscapeKey();

} // namespace vemo_test
