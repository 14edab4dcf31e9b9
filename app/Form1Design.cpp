/*
 * The division dialog's layout as constant data: two docked, raised panels, the lower one holding
 * the OK and cancel buttons and the upper one the count label and edit box, handed out by
 * reference.
 */
#include "app/Form1Design.h"

#include <array>

namespace app {

namespace {

using gui::ButtonRole;
using gui::ControlDesign;
using gui::ControlKind;
using gui::Dock;

// Laid out at 96 dpi and never scaled. Parents come before their children.
constexpr std::array<ControlDesign, 6> kControls{{
    {.name = "Panel2", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 42, 238, 41},
     .caption = u"", .tabOrder = 1, .dock = Dock::Bottom, .raised = true},
    {.name = "Button1", .kind = ControlKind::Button, .parent = "Panel2", .bounds = {4, 4, 85, 35},
     .caption = u"ＯＫ (&Y)", .role = ButtonRole::Default, .tabOrder = 0},
    {.name = "Button2", .kind = ControlKind::Button, .parent = "Panel2", .bounds = {100, 4, 130, 35},
     .caption = u"キャンセル (&N)", .role = ButtonRole::Cancel, .tabOrder = 1},
    {.name = "Panel1", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 0, 238, 42},
     .caption = u"", .tabOrder = 0, .dock = Dock::Fill, .raised = true},
    {.name = "Label1", .kind = ControlKind::Label, .parent = "Panel1", .bounds = {4, 11, 45, 16},
     .caption = u"分割数"},
    {.name = "Edit1", .kind = ControlKind::Edit, .parent = "Panel1", .bounds = {64, 8, 73, 24},
     .caption = u"", .tabOrder = 0, .inputMethodOff = true},
}};

// The client height, 83, is the two panels stacked: the fill panel's 42 above the bottom panel's
// 41, both as wide as the client area, 238.
constexpr gui::FormDesign kForm1{
    .caption = u"Vemo - 分割点",
    .clientWidth = 238,
    .clientHeight = 83,
    .background = 0x00C0DCC0, // money green, RGB(192, 220, 192)
    .fontName = u"Tahoma",
    .fontHeightPx = 13,
    .minimizeBox = true,
    .maximizeBox = false,
    .controls = kControls,
};

} // namespace

// A reference to constant data, valid for as long as the program runs.
const gui::FormDesign& Form1Design()
{
    return kForm1;
}

} // namespace app
