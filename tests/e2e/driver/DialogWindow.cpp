/*
 * Finds the program's dialog window, works out where each control of the form design lies on
 * screen, and drives the dialog through xdotool with keys, typing, clicks, drags, the wheel and
 * resizes. Open must come first: it waits for the window, tells a folded dialog from an unfolded
 * one by its frame size, and records the caption height. Every later screen point is computed
 * afresh from the window's current frame plus ClientOffset, so moves and resizes between steps are
 * followed. Message boxes are found as further windows with the dialog's own title.
 */
#include "DialogWindow.h"

#include "app/dialog/Form1Design.h"
#include "platform/gui/Layout.h"

#include "Utf8.h"

#include <cstdlib>
#include <thread>

namespace vemo_e2e {

using vemo_test::Utf8;

// Every window search here matches on this title, message boxes included.
std::string DialogTitle()
{
    return Utf8(app::Form1Design().caption);
}

// PlaceControls gives each control's bounds relative to its parent, so the parents' origins are
// added on the way up. Example: a control at left 10, width 20, inside a parent at left 100, gives
// x = 10 + 10 + 100 = 120. An unknown name gives {-1, -1}.
Point ControlCentre(std::string_view name)
{
    const gui::FormDesign& design = app::Form1Design();
    const std::vector<gui::Bounds> placed = gui::PlaceControls(design);
    // First control with this name; a parent name that names no control ends the walk up.
    auto index = [&](std::string_view n) -> std::optional<size_t> {
        for (size_t i = 0; i < design.controls.size(); ++i)
            if (design.controls[i].name == n)
                return i;
        return std::nullopt;
    };
    const auto control = index(name);
    if (!control)
        return {-1, -1};
    Point centre{placed[*control].left + placed[*control].width / 2,
                 placed[*control].top + placed[*control].height / 2};
    // Up through the parents to the client area.
    for (auto parent = index(design.controls[*control].parent); parent;
         parent = index(design.controls[*parent].parent)) {
        centre.x += placed[*parent].left;
        centre.y += placed[*parent].top;
    }
    return centre;
}

// Returns nullopt with the reason in *why, which must then point somewhere.
std::optional<DialogWindow> DialogWindow::Open(const Program& program, Process& process,
                                               std::string* why)
{
    const auto windows =
        program.WaitForWindows(process, DialogTitle(), 1, program.StartPatience());
    if (windows.empty()) {
        if (process.Running())
            *why = "the program runs but shows no dialog";
        else
            *why = "the program ended with " + std::to_string(process.WaitForExit().value_or(-1)) +
                   " before its dialog appeared";
        return std::nullopt;
    }
    const auto frame = WindowGeometry(windows.front());
    if (!frame) {
        *why = "no geometry of the dialog's window";
        return std::nullopt;
    }
    // The frame's width is the program's; the caption above the client area takes the rest.
    // A dialog that comes up unfolded has the sizing frame and may be larger than its design.
    const gui::FormDesign& design = app::Form1Design();
    const int border = program.FrameBorder(), sizing = program.SizingBorder();
    const int unfoldedHeight = design.unfoldedClientHeight;
    // Folded: the frame is exactly the client width plus the fixed border on each side, e.g. 300 +
    // 2 × 3 = 306. When the program draws its own caption the height must exceed client plus
    // borders; otherwise it must equal it. Unfolded only needs to be at least the unfolded design
    // size plus sizing borders and caption.
    const bool folded = frame->width == design.clientWidth + 2 * border
                        && (program.DrawsCaption() ? frame->height > design.clientHeight + 2 * border
                                                   : frame->height == design.clientHeight + 2 * border);
    const bool unfolded = frame->width >= design.clientWidth + 2 * sizing
                          && frame->height >= unfoldedHeight + 2 * sizing + program.CaptionHeight();
    if (!folded && !unfolded) {
        *why = "a window of " + std::to_string(frame->width) + " x " + std::to_string(frame->height) +
               " for a client area of " + std::to_string(design.clientWidth) + " x " +
               std::to_string(design.clientHeight);
        return std::nullopt;
    }
    // Folded, the caption is what the height leaves over: 250 − 2 × 3 − 220 = 24; unfolded, the
    // program's fixed caption height is used.
    const int caption = folded ? frame->height - 2 * border - design.clientHeight : program.CaptionHeight();
    // Without a readable pid the dialog keeps 0.
    const auto pid = Xdotool({"getwindowpid", windows.front()});
    DialogWindow dialog(program, process, windows.front(), caption,
                        pid ? static_cast<pid_t>(std::atol(pid->c_str())) : 0);
    if (program.FocusedByTest())
        dialog.Focus(dialog.window_);
    return dialog;
}

// With no frame, or a frame exactly the fixed-border width, the fixed border is used; any other
// width means the sizing frame. The y offset adds the caption above the client area.
Point DialogWindow::ClientOffset() const
{
    // Wine's frame: fixed while folded, a sizing one while unfolded.
    const auto frame = Frame();
    const int fixed = program_->FrameBorder();
    const int border = !frame || frame->width == app::Form1Design().clientWidth + 2 * fixed
                           ? fixed
                           : program_->SizingBorder();
    return {border, border + caption_};
}

std::optional<Point> DialogWindow::ClientSize() const
{
    const auto frame = Frame();
    if (!frame)
        return std::nullopt;
    const Point offset = ClientOffset();
    // The height loses the top offset (border and caption) and one bottom border, which equals
    // offset.x.
    return Point{frame->width - 2 * offset.x, frame->height - offset.y - offset.x};
}

// Succeeds only once the frame reports exactly the requested size, checked every 20 ms for up to
// about two seconds.
bool DialogWindow::ResizeBy(int dx, int dy) const
{
    const auto frame = Frame();
    if (!frame)
        return false;
    const int width = frame->width + dx, height = frame->height + dy;
    if (program_->backend == Backend::Qt) {
        if (!Xdotool({"windowsize", window_, std::to_string(width), std::to_string(height)}))
            return false;
    } else {
        // The bottom right corner of Wine's sizing frame, dragged.
        const int x = frame->left + frame->width - 2, y = frame->top + frame->height - 2;
        using namespace std::chrono_literals;
        // The pauses sit inside the && chain as comma expressions, so a failed xdotool call stops
        // the rest of the drag; the midpoint makes two motions between press and release.
        const bool dragged =
            Xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"}) &&
            (std::this_thread::sleep_for(200ms), true) &&
            Xdotool({"mousemove", std::to_string(x + dx / 2), std::to_string(y + dy / 2)}) &&
            (std::this_thread::sleep_for(100ms), true) &&
            Xdotool({"mousemove", std::to_string(x + dx), std::to_string(y + dy)}) &&
            (std::this_thread::sleep_for(200ms), true) && Xdotool({"mouseup", "1"});
        if (!dragged)
            return false;
    }
    for (int i = 0; i < 100; ++i) {
        const auto now = Frame();
        if (now && now->width == width && now->height == height)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::optional<Point> DialogWindow::ScreenPoint(std::string_view control, Point offset) const
{
    const Point centre = ControlCentre(control);
    return OnScreen({centre.x + offset.x, centre.y + offset.y});
}

// Zero clicks only moves the pointer and returns true.
bool DialogWindow::Wheel(std::string_view control, Point offset, int clicks) const
{
    const auto at = ScreenPoint(control, offset);
    if (!at || !Xdotool({"mousemove", std::to_string(at->x), std::to_string(at->y)}))
        return false;
    // Button 4 turns the wheel away from the user, 5 towards.
    const std::string button = clicks > 0 ? "4" : "5";
    for (int i = 0; i < std::abs(clicks); ++i)
        if (!Xdotool({"click", button}))
            return false;
    return true;
}

// offset is from the control's centre; by is how far the pointer travels with button 1 held, in
// two halves.
bool DialogWindow::Drag(std::string_view control, Point offset, Point by) const
{
    const auto at = ScreenPoint(control, offset);
    using namespace std::chrono_literals;
    return at && Xdotool({"mousemove", std::to_string(at->x), std::to_string(at->y), "mousedown", "1"}) &&
           (std::this_thread::sleep_for(100ms), true) &&
           Xdotool({"mousemove", std::to_string(at->x + by.x / 2), std::to_string(at->y + by.y / 2)}) &&
           (std::this_thread::sleep_for(100ms), true) &&
           Xdotool({"mousemove", std::to_string(at->x + by.x), std::to_string(at->y + by.y)}) &&
           (std::this_thread::sleep_for(100ms), true) && Xdotool({"mouseup", "1"});
}

bool DialogWindow::DoubleClick(std::string_view control, Point offset) const
{
    const auto at = ScreenPoint(control, offset);
    // Two clicks 60 ms apart at the control's centre plus offset.
    return at && Xdotool({"mousemove", std::to_string(at->x), std::to_string(at->y), "click", "--repeat",
                          "2", "--delay", "60", "1"});
}

// Averages the position of reddish pixels (red above 150, green and blue below 110) inside the
// control's design rectangle, centred on its placed centre, and returns it in screen coordinates
// with fractions.
std::optional<std::pair<double, double>> DialogWindow::DotCentre(std::string_view control) const
{
    const gui::FormDesign& design = app::Form1Design();
    const Point centre = ControlCentre(control);
    for (const gui::ControlDesign& c : design.controls) {
        if (c.name != control)
            continue;
        const Point offset = ClientOffset();
        const int left = offset.x + centre.x - c.bounds.width / 2, top = offset.y + centre.y - c.bounds.height / 2;
        const auto pixels = WindowPixels(window_, left, top, c.bounds.width, c.bounds.height);
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < c.bounds.height; ++y)
            for (int x = 0; x < c.bounds.width; ++x) {
                const size_t i = 3 * (static_cast<size_t>(y) * c.bounds.width + x);
                // A failed screenshot gives no pixels, so nothing is counted and the result is
                // nullopt.
                if (i + 2 < pixels.size() && pixels[i] > 150 && pixels[i + 1] < 110 && pixels[i + 2] < 110) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        const auto frame = Frame();
        if (n == 0 || !frame)
            return std::nullopt;
        // Example: reddish pixels at x 4 and 6 in a rectangle whose left is frame.left + left give
        // frame.left + left + 5.
        return std::pair{frame->left + left + sx / n, frame->top + top + sy / n};
    }
    return std::nullopt;
}

bool DialogWindow::Focus(const std::string& window) const
{
    // When the test does not manage the focus there is nothing to do and it counts as success.
    return !program_->FocusedByTest() || Xdotool({"windowfocus", "--sync", window}).has_value();
}

bool DialogWindow::Keys(const std::vector<std::string>& keys) const
{
    if (!Focus(window_))
        return false;
    for (const std::string& key : keys) {
        // kUnfolded is a marker in the key list, not a key: it waits for the dialog to grow before
        // later keys are sent.
        if (key == kUnfolded) {
            if (!WaitUntilUnfolded())
                return false;
            continue;
        }
        // One at a time: a dialog that grows or opens a message must see each key in turn.
        if (!Xdotool({"key", key}))
            return false;
    }
    return true;
}

bool DialogWindow::Type(const std::string& text) const
{
    return Focus(window_) && Xdotool({"type", "--delay", "50", text}).has_value();
}

// Client coordinates become screen coordinates by the frame's origin plus the current client
// offset.
std::optional<Point> DialogWindow::OnScreen(Point client) const
{
    const auto frame = Frame();
    if (!frame)
        return std::nullopt;
    const Point offset = ClientOffset();
    return Point{frame->left + offset.x + client.x, frame->top + offset.y + client.y};
}

bool DialogWindow::Click(std::string_view control) const
{
    const auto at = OnScreen(ControlCentre(control));
    // No --sync: it waits forever when the pointer already stands there; the X server
    // delivers the motion before the click anyway.
    return at && Xdotool({"mousemove", std::to_string(at->x), std::to_string(at->y), "click", "1"});
}

bool DialogWindow::CloseBox() const
{
    if (program_->backend == Backend::Qt)
        return PressCloseBox(window_);
    // The square close box at the right end of the caption, which lies between the frame
    // and the client area.
    const auto frame = Frame();
    if (!frame)
        return false;
    // The caption's height is the top offset minus the border; the close box is taken as a square
    // of that side at the caption's right end. Example: frame left 100, width 400, border 4,
    // caption 24 give x = 100 + 400 − 4 − 12 = 484.
    const int border = ClientOffset().x;
    const int caption = ClientOffset().y - border;
    return Xdotool({"mousemove", std::to_string(frame->left + frame->width - border - caption / 2),
                    std::to_string(frame->top + border + caption / 2), "click", "1"})
        .has_value();
}

bool DialogWindow::MoveTo(int left, int top) const
{
    if (program_->backend == Backend::Qt)
        return Xdotool({"windowmove", "--sync", window_, std::to_string(left), std::to_string(top)})
            .has_value();
    // Wine keeps the place of its own unmanaged windows: an X move goes unnoticed, a drag of
    // the caption moves the window.
    const auto frame = Frame();
    if (!frame)
        return false;
    const Point offset = ClientOffset();
    // 40 pixels into the caption and halfway down it, since (border + caption + border) / 2 =
    // border + caption / 2.
    const int grabX = offset.x + 40, grabY = (offset.y + offset.x) / 2;
    using namespace std::chrono_literals;
    const bool dragged =
        Xdotool({"mousemove", std::to_string(frame->left + grabX), std::to_string(frame->top + grabY),
                 "mousedown", "1"}) &&
        (std::this_thread::sleep_for(200ms), true) &&
        Xdotool({"mousemove", std::to_string(left + grabX), std::to_string(top + grabY)}) &&
        (std::this_thread::sleep_for(200ms), true) && Xdotool({"mouseup", "1"});
    if (!dragged)
        return false;
    // Up to 100 looks, 20 ms apart.
    for (int i = 0; i < 100; ++i) { // until Wine has moved it
        const auto now = Frame();
        if (now && now->left == left && now->top == top)
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The offset is read once; the folded frame height is client height plus top offset plus bottom
// border. Up to 200 frame reads follow with no pause between them, and any taller frame counts as
// unfolded.
bool DialogWindow::WaitUntilUnfolded() const
{
    const Point offset = ClientOffset();
    const int folded = app::Form1Design().clientHeight + offset.y + offset.x;
    for (int i = 0; i < 200; ++i) {
        const auto size = Frame();
        if (size && size->height > folded)
            return true;
    }
    return false;
}

// At least one look is taken even with zero patience; the result is empty when the deadline passed
// or the program ended with no second window.
std::vector<std::string> DialogWindow::WaitForMessage(std::chrono::milliseconds patience) const
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto windows = program_->Windows(*process_, DialogTitle());
        std::vector<std::string> others;
        for (const std::string& w : windows)
            if (w != window_)
                others.push_back(w);
        // Any window with the dialog's title other than the dialog itself is taken as a message
        // box.
        if (!others.empty() || std::chrono::steady_clock::now() > deadline || !process_->Running())
            return others;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool DialogWindow::CloseMessage(const std::string& box) const
{
    return Focus(box) && Xdotool({"key", "Return"}).has_value();
}

// True only when, after Return, the dialog is the one window left with the title.
bool DialogWindow::DismissMessage(const std::string& box) const
{
    if (!CloseMessage(box))
        return false;
    const auto left = program_->WaitForWindows(*process_, DialogTitle(), 1);
    return left == std::vector<std::string>{window_};
}

} // namespace vemo_e2e
