/*
 * Writes int64 counts as UTF-16 digits, either plain or grouped with commas, by widening
 * std::to_string's ASCII output.
 */
#include "app/run/MessageNumbers.h"

namespace app {

std::u16string DecimalText(int64_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::u16string GroupedText(int64_t n)
{
    const std::u16string digits = DecimalText(n);
    const size_t sign = n < 0 ? 1 : 0;
    std::u16string out = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A comma comes before each digit that has a multiple of three digits after it: -1234567
        // gives -1,234,567.
        if (i > sign && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

} // namespace app
