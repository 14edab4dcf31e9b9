// What the dialog's tests write and expect, in one place for all of them.
#pragma once

#include <string>

namespace vemo_test {

// The byte-order mark the settings file starts with.
inline const std::string kUtf8Bom = "\xEF\xBB\xBF";
// The dialog's message for a count outside its range.
inline const std::u16string kCountRangeMessage = u"入力範囲は、2～10000 です";

} // namespace vemo_test
