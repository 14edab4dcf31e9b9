// The division dialog as the designer laid it out: every backend renders this one table.
#pragma once

#include "platform/gui/FormDesign.h"

namespace app {

// Names of the controls the logic talks to.
inline constexpr std::string_view kEdit1 = "Edit1";
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kButton2 = "Button2";
inline constexpr std::string_view kLabel1 = "Label1";
// The details: toggle, mode, options, preview and status line.
inline constexpr std::string_view kDetailsToggle = "Button3";
inline constexpr std::string_view kCountMode = "RadioButton1";
inline constexpr std::string_view kPitchMode = "RadioButton2";
inline constexpr std::string_view kArcLength = "CheckBox1";
inline constexpr std::string_view kEnds = "CheckBox2";
inline constexpr std::string_view kChains = "CheckBox3";
inline constexpr std::string_view kMaxSpacingMode = "RadioButton3";
// Where a pitch's points lie: their own group, under the pitch.
inline constexpr std::string_view kFromStart = "RadioButton4";
inline constexpr std::string_view kFromEnd = "RadioButton5";
inline constexpr std::string_view kFromCentre = "RadioButton6";
inline constexpr std::string_view kTicks = "CheckBox4";
inline constexpr std::string_view kTickLength = "Edit2";
inline constexpr std::string_view kUnique = "CheckBox5";
inline constexpr std::string_view kPreview = "PaintBox1";
inline constexpr std::string_view kStatus = "Label2";

// Triangles every Japanese font has (JIS X 0208): the smaller ▸ and ▾ are missing from
// common CJK fonts and showed as empty boxes.
inline constexpr std::u16string_view kDetailsFolded = u"詳細 (&D) ▼";
inline constexpr std::u16string_view kDetailsUnfolded = u"詳細 (&D) ▲";
inline constexpr std::u16string_view kCountCaption = u"分割数";
inline constexpr std::u16string_view kPitchCaption = u"ピッチ";
inline constexpr std::u16string_view kMaxSpacingCaption = u"最大間隔";

const gui::FormDesign& Form1Design();

} // namespace app
