// The program's version: the project's, which the exchange library carries as well.
#pragma once

#include "JwwGaibuVersion.h"

#include <string_view>

namespace app {

inline constexpr std::u16string_view kVersion = u"" JWWGAIBU_VERSION_STRING;

} // namespace app
