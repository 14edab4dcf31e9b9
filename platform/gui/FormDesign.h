// A dialog's design as plain data: each GUI backend renders it, the logic never sees it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace gui {

enum class ControlKind {
    Panel,
    Label,
    Edit,
    Button,
    CheckBox,    // space toggles it; the logic hears OnChange
    RadioButton, // one of the radio buttons that share a parent; OnChange when it is chosen
    Picture,     // paints the gui::Picture the logic gives it
};

enum class ButtonRole {
    None,
    Default, // Enter presses it (unless another button has the focus)
    Cancel,  // Esc presses it
};

enum class Dock { None, Top, Bottom, Fill };

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0; // pixels at 96 dpi, relative to the parent
};

// The edges of its parent a control keeps its distance to when the parent grows (the
// unfolded dialog resized by the user): left and right both, and it grows in width; right
// alone, and it moves; likewise top and bottom.
struct Anchors {
    bool left = true, top = true, right = false, bottom = false;
};

// How much larger than its design the unfolded dialog's client area is, in pixels at 96 dpi.
struct Growth {
    int width = 0, height = 0;
    bool operator==(const Growth&) const = default;
};

struct ControlDesign {
    std::string_view name;      // designer name, e.g. "Button1"; events carry it
    ControlKind kind = ControlKind::Panel;
    std::string_view parent;    // empty: the form itself
    Bounds bounds;
    std::u16string_view caption; // "&" marks the mnemonic letter
    ButtonRole role = ButtonRole::None;
    int tabOrder = 0;           // among the siblings
    Dock dock = Dock::None;
    bool raised = false;        // panels: raised bevel
    bool inputMethodOff = false; // edit boxes: keys go in as plain half-width characters
    // Buttons, check boxes and radio buttons: pressed by the mnemonic or the mouse, the
    // control hands the keyboard focus on to this one (an edit box with its text selected),
    // so that the user types on where the value goes. Tab, Space and the arrow keys leave
    // the focus where they put it. Empty: the control keeps the focus.
    std::string_view handsFocusTo = {};
    Anchors anchors = {};
};

struct FormDesign {
    std::u16string_view caption;
    int clientWidth = 0, clientHeight = 0;
    uint32_t background = 0;     // 0x00BBGGRR, form and panels
    // 0x00BBGGRR, the texts drawn on that background (labels, radio and check boxes): fixed
    // like it, not the system's text colour, which a colour scheme may make as light as it.
    uint32_t text = 0;
    std::u16string_view fontName;
    int fontHeightPx = 0;        // character height in pixels
    bool minimizeBox = true;
    bool maximizeBox = false;
    std::span<const ControlDesign> controls; // creation order: parents before children
    // A panel that is hidden until the logic unfolds it (Window::ShowDetails): it sits below
    // the client area above, which then grows to unfoldedClientHeight. Docking is laid out
    // in the folded client area only.
    std::string_view details;
    int unfoldedClientHeight = 0;
    // Unfolded, the user may make the dialog larger than the design (never smaller); the
    // controls follow their anchors. Folded, it keeps the design's size.
    bool resizableUnfolded = false;
    // The controls Tab visits, in order, across panels; empty: depth first through each
    // parent's tab orders.
    std::span<const std::string_view> focusOrder;
};

} // namespace gui
