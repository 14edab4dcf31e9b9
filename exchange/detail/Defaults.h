#pragma once

#include <string>

namespace JwwGaibu::detail {

// "<ＭＳ ゴシック>": the host's default font, nine code units with an ASCII space.
inline const std::u16string kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

} // namespace JwwGaibu::detail
