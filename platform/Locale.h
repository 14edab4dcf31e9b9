// The user's regional decimal symbol, a process-wide setting used by DToStr.
#pragma once

#include <string>

namespace platform {

std::u16string DecimalSymbol();             // read from the system on first use
void SetDecimalSymbol(std::u16string symbol); // tests, and the GUI on a settings change
void ReloadDecimalSymbol();                 // read the system's setting again

} // namespace platform
