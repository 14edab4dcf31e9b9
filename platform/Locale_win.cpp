// The decimal symbol of the user's regional settings (Control Panel, "Decimal symbol").
#include "platform/detail/Os.h"

#include <windows.h>

namespace platform::detail {

std::u16string SystemDecimalSymbol()
{
    wchar_t buffer[8] = {}; // the setting holds at most three characters
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8);
    if (n <= 1)
        return u".";
    return std::u16string(buffer, buffer + n - 1);
}

} // namespace platform::detail
