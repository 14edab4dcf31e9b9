// The program's version: the project's, which the exchange library carries as well.
#pragma once

#include "JwwGaibuVersion.h"

#include <string>
#include <string_view>

namespace app {

inline constexpr std::u16string_view kVersion = u"" JWWGAIBU_VERSION_STRING;

// The version line both programs print for --version.
inline std::u16string VersionText()
{
    return u"Vemo " + std::u16string(kVersion) + u"\n";
}

} // namespace app
