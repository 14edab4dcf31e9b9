// What a split says it did, in the status line, on the console and in the host's notice.
#pragma once

#include "app/division/Split.h"

#include <string>

namespace app {

// "12 本に切断しました", and the lines, circles and arcs left whole when there are any:
// "12 本に切断しました（切断しなかった線・円・弧 2）".
std::u16string SplitSentence(const SplitResult& result);

} // namespace app
