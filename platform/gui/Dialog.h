// The seam between a dialog's logic and the GUI toolkit.
#pragma once

#include "platform/gui/FormDesign.h"

#include <string>
#include <string_view>

namespace gui {

struct ScreenPoint {
    int left = 0, top = 0;
};

// The open dialog window, as the logic sees it.
class Window {
public:
    virtual ~Window() = default;
    virtual ScreenPoint Position() const = 0;          // outer window's top-left on the screen
    virtual void Move(ScreenPoint position) = 0;
    virtual std::u16string Text(std::string_view control) const = 0;
    virtual void SetText(std::string_view control, const std::u16string& text) = 0;
    virtual void ShowMessage(const std::u16string& text) = 0; // modal, one OK button
    virtual void Close() = 0;                          // ends the dialog; OnClose follows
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
};

// Creates the window from the design, shows it and runs the message loop until it has
// closed. Implemented once per backend (win32/, qt/). Returns the program's exit code
// (the toolkit's failure, else events.ExitCode()).
int RunDialog(const FormDesign& design, std::u16string_view applicationTitle, DialogEvents& events);

} // namespace gui
