// The division dialog of a started program on the screen, driven the way its user drives
// it. Caption and control places come from the one form design (app::Form1Design()).
#pragma once

#include "Program.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemo_e2e {

// The dialog's caption, which its message boxes carry too (UTF-8).
std::string DialogTitle();

struct Point {
    int x = 0, y = 0;
};

// The centre of a control of the design, in the dialog's client area.
Point ControlCentre(std::string_view name);

// Stands in a key list for the user's look at the unfolded details: keys pressed while the
// window is still growing lose their Alt under Xvfb, which no user could do.
inline const std::string kUnfolded = "(unfolded)";

class DialogWindow {
public:
    // Waits for the dialog of the started program; nullopt, with the reason in *why, when
    // none appeared.
    static std::optional<DialogWindow> Open(const Program& program, Process& process,
                                            std::string* why);

    const std::string& Window() const { return window_; }
    // The Unix process that shows the dialog (its window's _NET_WM_PID): vemo itself, or
    // the Wine process that runs Vemo.exe. 0 when the window does not say.
    pid_t ProcessId() const { return processId_; }
    // The window as X has it, frame included (Wine draws its own on unmanaged windows).
    std::optional<Geometry> Frame() const { return WindowGeometry(window_); }
    // Where the client area starts inside the window: Qt's window is its client area; Wine's
    // has a fixed frame of equal width around it and its caption on top.
    Point ClientOffset() const;
    // The client area's size now (the unfolded dialog may have been resized).
    std::optional<Point> ClientSize() const;

    // Key strokes (xdotool key names) one at a time; kUnfolded waits for the details.
    bool Keys(const std::vector<std::string>& keys) const;
    bool Type(const std::string& text) const;
    bool Click(std::string_view control) const;
    // What the user does with the mouse: the close box in the caption (Wine draws it; on a
    // bare Xvfb Qt's window gets what a window manager would send for it), and moving the
    // window by its caption (Wine) or as a window manager would (Qt).
    bool CloseBox() const;
    bool MoveTo(int left, int top) const;
    bool WaitUntilUnfolded() const;
    // Drags the window's bottom right corner by (dx, dy) (Wine), or resizes it as a window
    // manager would (Qt); true once the window has the new size.
    bool ResizeBy(int dx, int dy) const;
    // The mouse on a control of the design, at (dx, dy) from its centre: the wheel, a drag
    // by (byX, byY), a double click.
    bool Wheel(std::string_view control, Point offset, int clicks) const;
    bool Drag(std::string_view control, Point offset, Point by) const;
    bool DoubleClick(std::string_view control, Point offset) const;
    // Where the mouse is put for those, on the screen.
    std::optional<Point> ScreenPoint(std::string_view control, Point offset) const;
    // The centre of the red dots inside a control of the design (not resized), on the
    // screen; nullopt when there is none.
    std::optional<std::pair<double, double>> DotCentre(std::string_view control) const;

    // The windows with the dialog's title other than the dialog: message boxes over it.
    std::vector<std::string> WaitForMessage(std::chrono::milliseconds patience = kPatience) const;
    // Enter on the message box, whose OK has the focus.
    bool CloseMessage(const std::string& box) const;
    // The same, true once only the dialog is left.
    bool DismissMessage(const std::string& box) const;

private:
    DialogWindow(const Program& program, Process& process, std::string window, int caption, pid_t processId)
        : program_(&program), process_(&process), window_(std::move(window)), caption_(caption),
          processId_(processId)
    {
    }
    bool Focus(const std::string& window) const;
    std::optional<Point> OnScreen(Point client) const;

    const Program* program_;
    Process* process_;
    std::string window_;
    int caption_; // Wine's caption height, as measured at the start
    pid_t processId_;
};

} // namespace vemo_e2e
