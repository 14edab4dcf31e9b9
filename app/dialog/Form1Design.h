// The division dialog as the designer laid it out, its options' controls laid out from the
// option table: every backend renders this one design.
#pragma once

#include "app/options/OptionTable.h"

#include "platform/gui/FormDesign.h"

namespace app {

// Names of the controls the logic talks to.
inline constexpr std::string_view kEdit1 = "Edit1"; // the top box: the count, or a mode's value
inline constexpr std::string_view kButton1 = "Button1";
inline constexpr std::string_view kButton2 = "Button2";
inline constexpr std::string_view kLabel1 = "Label1";
// The details: toggle, the options' controls (the option table's), preview and status line.
inline constexpr std::string_view kDetailsToggle = "Button3";
inline constexpr std::string_view kPreview = "PaintBox1";
inline constexpr std::string_view kStatus = "Label2";

// The options' controls by name, as the tests and the end-to-end driver press them.
inline constexpr std::string_view kCountMode = OptionNamed(u"count").control;
inline constexpr std::string_view kPitchMode = OptionNamed(u"pitch").control;
inline constexpr std::string_view kMaxSpacingMode = OptionNamed(u"max-pitch").control;
inline constexpr std::string_view kFromStart = OptionNamed(u"from").words[0].control;
inline constexpr std::string_view kFromEnd = OptionNamed(u"from").words[1].control;
inline constexpr std::string_view kFromCentre = OptionNamed(u"from").words[2].control;
inline constexpr std::string_view kArcLength = OptionNamed(u"arc-length").control;
inline constexpr std::string_view kEnds = OptionNamed(u"ends").control;
inline constexpr std::string_view kChains = OptionNamed(u"chains").control;
inline constexpr std::string_view kTicks = OptionNamed(u"ticks").control;
inline constexpr std::string_view kTickLength = OptionNamed(u"ticks").box;
inline constexpr std::string_view kUnique = OptionNamed(u"unique").control;

// Triangles every Japanese font has (JIS X 0208): the smaller ▸ and ▾ are missing from
// common CJK fonts and showed as empty boxes.
inline constexpr std::u16string_view kDetailsFolded = u"詳細 (&D) ▼";
inline constexpr std::u16string_view kDetailsUnfolded = u"詳細 (&D) ▲";

const gui::FormDesign& Form1Design();

} // namespace app
