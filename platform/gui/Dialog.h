// The seam between a dialog's logic and the GUI toolkit.
#pragma once

#include "platform/gui/FormDesign.h"
#include "platform/gui/Picture.h"

#include <string>
#include <string_view>

namespace gui {

struct ScreenPoint {
    int left = 0, top = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// What the user does to a picture with the mouse and the keyboard. Points and distances
// are in pixels of the picture at 96 dpi, as its primitives are.
struct PictureInput {
    enum class Kind {
        Zoom, // the wheel over the picture: at, steps (> 0 away from the user: closer)
        Pan,  // a drag: by dx, dy
        Fit,  // a double click on it, or Ctrl+0 anywhere in the dialog
    };
    Kind kind = Kind::Fit;
    PicturePoint at{};
    float steps = 0.0f; // wheels that click give whole steps, smooth ones parts of one
    float dx = 0.0f, dy = 0.0f;
};

// The open dialog window, as the logic sees it.
class Window {
public:
    virtual ~Window() = default;
    virtual ScreenPoint Position() const = 0;          // outer window's top-left on the screen
    // Moves the outer window's top-left there, or onto the nearest monitor's work area when
    // the window would not be mostly visible (FitOnWorkArea); Position() tells where.
    virtual void Move(ScreenPoint position) = 0;
    virtual std::u16string Text(std::string_view control) const = 0;
    virtual void SetText(std::string_view control, const std::u16string& text) = 0;
    virtual void ShowMessage(const std::u16string& text) = 0; // modal, one OK button
    virtual void Close() = 0;                          // ends the dialog; OnClose follows

    // Check boxes and radio buttons.
    virtual bool Checked(std::string_view control) const = 0;
    virtual void SetChecked(std::string_view control, bool checked) = 0; // no OnChange follows
    // Greys a control out (and, for a panel, what is in it) or makes it usable again; a
    // greyed-out control keeps its value. No OnChange follows.
    virtual void SetEnabled(std::string_view control, bool enabled) { (void)control, (void)enabled; }
    // Gives the edit box the focus with its whole text selected, so typing replaces it.
    virtual void SelectText(std::string_view control) = 0;
    // Unfolds or folds the design's details panel; the window grows or shrinks below.
    virtual void ShowDetails(bool shown) = 0;
    // The unfolded client area's size beyond the design's, where the design lets the user
    // resize it (FormDesign::resizableUnfolded): set now if unfolded, used whenever it
    // unfolds. The window keeps itself within its monitor's work area.
    virtual void SetGrowth(Growth growth) = 0;
    virtual Growth CurrentGrowth() const = 0;
    virtual void SetPicture(std::string_view control, Picture picture) = 0;
    // The one call that may come from another thread: OnWake follows soon on the
    // dialog's own thread (never after OnClose).
    virtual void Wake() = 0;
};

// What the logic does when the toolkit reports something.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    virtual void OnShow(Window& window) = 0;  // once, before the window becomes visible
    virtual void OnClick(Window& window, std::string_view control) = 0; // a button (also by Enter, Esc, mnemonic)
    virtual void OnClose(Window& window) = 0; // once, however the window closes (close box, Alt+F4, Close())
    // The program's exit code once the window has closed: non-zero when the run failed.
    virtual int ExitCode() const { return 0; }
    // The user changed an edit box's text or a check box, or chose a radio button; not
    // for changes the logic makes itself.
    virtual void OnChange(Window& window, std::string_view control) { (void)window, (void)control; }
    virtual void OnWake(Window& window) { (void)window; } // after Window::Wake
    // The user resized the unfolded dialog (CurrentGrowth tells how large it is now).
    virtual void OnResize(Window& window) { (void)window; }
    virtual void OnPicture(Window& window, std::string_view control, const PictureInput& input)
    {
        (void)window, (void)control, (void)input;
    }
};

// Whether a dialog can be shown at all: false on Linux without a display to show it on
// (the toolkit would end the program); always true on Windows.
bool CanShowDialog();

// Creates the window from the design, shows it and runs the message loop until it has
// closed. Implemented once per backend (win32/, qt/). Returns the program's exit code
// (the toolkit's failure, else events.ExitCode()).
int RunDialog(const FormDesign& design, std::u16string_view applicationTitle, DialogEvents& events);

// A message box of its own, for a program that shows no dialog: the title, the text and one
// OK button, until the user closes it. False, without a word, when there is no display to
// show it on (a Linux session without one).
bool ShowMessageAlone(std::u16string_view title, std::u16string_view text);

} // namespace gui
