// Powers of ten in extended precision, shared by the number conversions of MyFunc.
#pragma once

#include <cstdint>

namespace MyFunc::detail {

// 10^n rounded once to the nearest long double (ties to even); infinity beyond the range
// of long double. n >= 0. Exact up to 10^27, whose odd part 5^27 still fits 64 bits.
long double Pow10(int32_t n);

} // namespace MyFunc::detail
