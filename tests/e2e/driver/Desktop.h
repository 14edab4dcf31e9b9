// A user at the X display: starts the program, finds its windows, types, clicks, closes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vemo_e2e {

using namespace std::chrono_literals;

// How long any one step may take before the test gives up (a hung dialog fails, it
// does not block the run).
inline constexpr std::chrono::seconds kPatience{20};

// One run of a program; killed if the test ends while it still runs.
class Process {
public:
    // environment: "NAME=value" entries added to this program's own environment.
    explicit Process(const std::filesystem::path& program,
                     const std::vector<std::string>& environment = {});
    // command: the program and its arguments.
    explicit Process(const std::vector<std::string>& command,
                     const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool Running();
    // The exit code once the program has ended by itself, nullopt after the timeout.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout = kPatience);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// A shell command's standard output, or nullopt when it failed or took too long.
std::optional<std::string> Shell(const std::string& command);

// The colours of the window's pixels at (x, y) in the window, as "r,g,b" each, from a
// screenshot of the window (ImageMagick's import).
std::vector<std::string> PixelColours(const std::string& window,
                                      const std::vector<std::pair<int, int>>& at);

// The pixels of a rectangle of the window, row by row, three bytes (r, g, b) each; empty
// when the screenshot failed.
std::vector<uint8_t> WindowPixels(const std::string& window, int left, int top, int width, int height);

// xdotool with its arguments; its standard output, or nullopt when it failed or timed out.
std::optional<std::string> Xdotool(const std::vector<std::string>& args);

// The visible top-level windows with exactly this title, oldest first: of the process pid,
// or, with pid 0, of any process whose windows have this WM_CLASS instance name.
std::vector<std::string> WindowsOf(pid_t pid, const std::string& title,
                                   const std::string& classname = {});

// Waits until there are `count` such windows; returns them (empty after the timeout).
std::vector<std::string> WaitForWindows(pid_t pid, const std::string& title, size_t count,
                                        std::chrono::milliseconds timeout = kPatience,
                                        const std::string& classname = {});

struct Geometry {
    int left = 0, top = 0, width = 0, height = 0;
};
std::optional<Geometry> WindowGeometry(const std::string& window);

// Holds one connection to the display for the rest of the test program. An X server
// without clients resets itself, and a program that connects during the reset fails to
// start; on a real desktop the session's own clients keep it from that.
bool KeepDisplayAlive();

// What a window manager sends when the user clicks the close box or presses Alt+F4:
// the WM_DELETE_WINDOW message of the ICCCM. A bare Xvfb has no manager to send it.
bool PressCloseBox(const std::string& window);

} // namespace vemo_e2e
