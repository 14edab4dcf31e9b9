// The program under test, as the driver needs to know it: the Linux vemo (Qt) or Vemo.exe
// under Wine. Everything else about the dialog comes from its one form design.
#pragma once

#include "Desktop.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vemo_e2e {

enum class Backend { Qt, Wine };

struct Program {
    Backend backend = Backend::Qt;
    std::filesystem::path built{};   // the program as the build made it
    std::filesystem::path wineRun{}; // Wine: scripts/wine-run
    std::filesystem::path holdFile{}, messageText{}; // Wine: helper programs (see tests/e2e/wine)

    // Its file name once copied beside the exchange file, and its settings file there.
    std::string FileName() const { return backend == Backend::Qt ? "vemo" : "Vemo.exe"; }
    std::string SettingsName() const { return backend == Backend::Qt ? "vemo.dat" : "Vemo.dat"; }
    const char* Name() const { return backend == Backend::Qt ? "Qt" : "Wine"; }

    // Starts the copy in `folder` with these arguments (no folder: the dialog on its own).
    std::unique_ptr<Process> Start(const std::filesystem::path& folder,
                                   const std::vector<std::string>& args = {},
                                   const std::vector<std::string>& environment = {}) const;
    // A Windows helper program run to its end; its standard output, nullopt when it failed.
    std::optional<std::string> RunHelper(const std::vector<std::string>& command) const;
    // Wine: the text of the open message box with this title as the user reads it (its
    // lines joined), through vemo_message_text; empty when none came up within seconds.
    std::string MessageText(const std::string& title) const;

    // The dialog's windows (the dialog, a message over it) of the started process. Qt's
    // windows carry its pid; a Wine window's _NET_WM_PID is whatever Wine's process is, so
    // there they are told by title and WM_CLASS.
    std::vector<std::string> Windows(const Process& process, const std::string& title) const;
    std::vector<std::string> WaitForWindows(const Process& process, const std::string& title,
                                            size_t count,
                                            std::chrono::milliseconds timeout = kPatience) const;
    // The first start of a wineserver can take many seconds.
    std::chrono::seconds StartPatience() const
    {
        return backend == Backend::Qt ? kPatience : std::chrono::seconds(120);
    }
    // The frame around the client area: none on Qt's windows without a window manager;
    // Wine draws a dialog's fixed frame (3 pixels at 96 dpi) and the caption itself.
    int FrameBorder() const { return backend == Backend::Qt ? 0 : 3; }
    // The sizing frame of the unfolded dialog, which the user may resize: 4 pixels on Wine.
    int SizingBorder() const { return backend == Backend::Qt ? 0 : 4; }
    // Wine's caption above the client area at 96 dpi, whichever frame is around it.
    int CaptionHeight() const { return backend == Backend::Qt ? 0 : 20; }
    bool DrawsCaption() const { return backend == Backend::Wine; }
    // The dark edge of a raised panel ("r,g,b"): the Qt backend draws the classic grey, the
    // Win32 one the system's button shadow, which Wine's default scheme makes this grey.
    std::string BevelShadow() const { return backend == Backend::Qt ? "160,160,160" : "166,166,166"; }
    // A bare Xvfb has no window manager: Qt's windows take the keyboard only when the test
    // gives it to them. Wine draws and focuses its unmanaged windows itself.
    bool FocusedByTest() const { return backend == Backend::Qt; }
};

// A path as a Windows program under Wine takes it (Wine serves the Unix root as drive Z:).
std::string WinePath(const std::filesystem::path& path);

// The program given on the command line: --qt <vemo> or
// --wine <Vemo.exe> <scripts/wine-run> <vemo_hold_file.exe> <vemo_message_text.exe>.
std::optional<Program> ProgramFromArguments(int argc, char** argv);

} // namespace vemo_e2e
