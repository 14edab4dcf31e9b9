#include "app/dialog/Form1Design.h"
#include "app/dialog/Form1Caption.h"

#include <array>

namespace app {

namespace {

using gui::ButtonRole;
using gui::ControlDesign;
using gui::ControlKind;
using gui::Dock;

constexpr int kDetailsHeight = 374;

// Laid out at 96 dpi; backends scale it to the screen. Parents come before their children.
constexpr std::array<ControlDesign, 25> kControls{{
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
    // The one addition to the classic dialog: the toggle in the free space beside the box.
    // The toggle and the mode hand the focus back to the box: "Alt+D 5 Enter" divides by 5.
    {.name = "Button3", .kind = ControlKind::Button, .parent = "Panel1", .bounds = {146, 8, 86, 24},
     .caption = kDetailsFolded, .tabOrder = 1, .handsFocusTo = "Edit1"},
    // The details, below the classic panels while unfolded.
    {.name = "Panel3", .kind = ControlKind::Panel, .parent = "", .bounds = {0, 83, 238, kDetailsHeight},
     .caption = u"", .tabOrder = 2, .raised = true,
     .anchors = {.right = true, .bottom = true}},
    // Each group of choices in a panel of its own, side by side: the mode, and beside the
    // pitch where its points lie. A toolkit that groups by parent then keeps them apart.
    {.name = "Panel5", .kind = ControlKind::Panel, .parent = "Panel3", .bounds = {4, 4, 104, 64},
     .caption = u"", .tabOrder = 0},
    {.name = "RadioButton1", .kind = ControlKind::RadioButton, .parent = "Panel5",
     .bounds = {4, 2, 98, 20}, .caption = u"分割数 (&C)", .tabOrder = 0,
     .handsFocusTo = "Edit1"},
    {.name = "RadioButton2", .kind = ControlKind::RadioButton, .parent = "Panel5",
     .bounds = {4, 22, 98, 20}, .caption = u"ピッチ (&P)", .tabOrder = 1,
     .handsFocusTo = "Edit1"},
    {.name = "RadioButton3", .kind = ControlKind::RadioButton, .parent = "Panel5",
     .bounds = {4, 42, 98, 20}, .caption = u"最大間隔 (&M)", .tabOrder = 2,
     .handsFocusTo = "Edit1"},
    {.name = "Panel4", .kind = ControlKind::Panel, .parent = "Panel3", .bounds = {110, 4, 126, 64},
     .caption = u"", .tabOrder = 1},
    {.name = "RadioButton4", .kind = ControlKind::RadioButton, .parent = "Panel4",
     .bounds = {4, 2, 120, 20}, .caption = u"始点から (&S)", .tabOrder = 0, .handsFocusTo = "Edit1"},
    {.name = "RadioButton5", .kind = ControlKind::RadioButton, .parent = "Panel4",
     .bounds = {4, 22, 120, 20}, .caption = u"終点から (&F)", .tabOrder = 1, .handsFocusTo = "Edit1"},
    {.name = "RadioButton6", .kind = ControlKind::RadioButton, .parent = "Panel4",
     .bounds = {4, 42, 120, 20}, .caption = u"中央振り分け (&R)", .tabOrder = 2,
     .handsFocusTo = "Edit1"},
    {.name = "CheckBox1", .kind = ControlKind::CheckBox, .parent = "Panel3",
     .bounds = {8, 72, 226, 20}, .caption = u"楕円は弧長で等分 (&E)", .tabOrder = 4},
    {.name = "CheckBox2", .kind = ControlKind::CheckBox, .parent = "Panel3",
     .bounds = {8, 92, 226, 20}, .caption = u"端点にも点を置く (&T)", .tabOrder = 5},
    {.name = "CheckBox3", .kind = ControlKind::CheckBox, .parent = "Panel3",
     .bounds = {8, 112, 226, 20}, .caption = u"つながった線を一本として扱う (&J)", .tabOrder = 6},
    // Ticks replace the points: a mark that prints, and one per spot.
    {.name = "CheckBox4", .kind = ControlKind::CheckBox, .parent = "Panel3",
     .bounds = {8, 132, 226, 20}, .caption = u"点の代わりに目盛り線を引く (&K)", .tabOrder = 7,
     .handsFocusTo = "Edit2"},
    {.name = "Label3", .kind = ControlKind::Label, .parent = "Panel3", .bounds = {26, 157, 104, 16},
     .caption = u"目盛り線の長さ"},
    {.name = "Edit2", .kind = ControlKind::Edit, .parent = "Panel3", .bounds = {132, 153, 73, 24},
     .caption = u"", .tabOrder = 8, .inputMethodOff = true},
    {.name = "CheckBox5", .kind = ControlKind::CheckBox, .parent = "Panel3",
     .bounds = {8, 180, 226, 20}, .caption = u"同じ位置には 1 つだけ (&U)", .tabOrder = 9},
    {.name = "PaintBox1", .kind = ControlKind::Picture, .parent = "Panel3",
     .bounds = {6, 204, 226, 144}, .caption = u"", .tabOrder = 10,
     .anchors = {.right = true, .bottom = true}},
    {.name = "Label2", .kind = ControlKind::Label, .parent = "Panel3", .bounds = {8, 354, 224, 16},
     .caption = u"", .anchors = {.top = false, .right = true, .bottom = true}},
}};

// Tab keeps the classic order (box, OK, Cancel); the toggle and the details come after.
constexpr std::array<std::string_view, 17> kFocusOrder{
    "Edit1",        "Button1",      "Button2",      "Button3",      "RadioButton1",
    "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6",
    "CheckBox1",    "CheckBox2",    "CheckBox3",    "CheckBox4",    "Edit2",
    "CheckBox5"};

constexpr gui::FormDesign kForm1{
    .caption = u"" VEMO_FORM1_CAPTION, // shared with the version resource
    .clientWidth = 238,
    .clientHeight = 83,
    .background = 0x00C0DCC0, // money green, RGB(192, 220, 192)
    .text = 0x00000000,       // black on it, in every colour scheme
    .fontName = u"Tahoma",
    .fontHeightPx = 13,
    .minimizeBox = true,
    .maximizeBox = false,
    .controls = kControls,
    .details = "Panel3",
    .unfoldedClientHeight = 83 + kDetailsHeight,
    // Unfolded, the dialog grows at the user's wish, and the preview and the status line
    // with it.
    .resizableUnfolded = true,
    .focusOrder = kFocusOrder,
};

} // namespace

const gui::FormDesign& Form1Design()
{
    return kForm1;
}

} // namespace app
