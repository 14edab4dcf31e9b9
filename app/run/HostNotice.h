// What the run without the dialog leaves for the host to show in its own place: a notice
// after what it drew, or an error instead of drawing.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/run/ExchangeRun.h"

#include <string>
#include <string_view>

namespace app {

// A selection with no entity the options divide: the host is told instead of drawing nothing.
inline constexpr std::u16string_view kNothingToDivide = u"分割できる線・円・弧がありません";

// The notice that ends a run that drew: what it did, in this one place ("24 点を作図しました",
// a split's "12 本に切断しました"), then `notes` (as a scale that was read as 1:1). Only the
// file's last notice is shown, so a run sends one.
std::u16string DoneNotice(const DivisionOptions& options, const ExchangeRunResult& result,
                          std::u16string_view notes = {});

} // namespace app
