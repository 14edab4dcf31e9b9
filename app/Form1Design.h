// The division dialog as the designer laid it out: every backend renders this one table.
#pragma once

#include "platform/gui/FormDesign.h"

namespace app {

// Names of the controls the logic talks to.
inline constexpr std::string_view kEdit1 = "Edit1";
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kButton2 = "Button2";

const gui::FormDesign& Form1Design();

} // namespace app
