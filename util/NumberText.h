// The number conversions of MyFunc on views and caller buffers, for the reader and the
// writer, which convert millions of numbers: no string is made for a number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace MyFunc::detail {

// The longest text DToStr writes: "-0.000" and 15 digits, or "-d." 14 digits "E-324".
inline constexpr size_t kDoubleTextMax = 24;

// Writes DToStr(d) at out, which has room for kDoubleTextMax code units; returns its end.
char16_t* FormatDouble(double d, char16_t* out);

// StrToD and StrToI of a view.
double ParseDouble(std::u16string_view s);
int32_t ParseInt(std::u16string_view s);

} // namespace MyFunc::detail
