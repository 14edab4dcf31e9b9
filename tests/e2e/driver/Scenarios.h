// What a user does with the dialog and what must come of it: one table, run against the
// Linux vemo and against Vemo.exe under Wine.
#pragma once

#include "DialogWindow.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemo_e2e {

// One start of the program, while it runs.
struct Session {
    const Program& program;
    std::filesystem::path folder; // the program, the exchange file, the settings file
    std::filesystem::path aside;  // the test's own files, away from the program's folder
    Process& process;
    DialogWindow& dialog;
    std::vector<std::function<void()>> atEnd; // once the program has ended
    std::string saved{}; // the exchange file once this start's save has finished
    std::vector<std::filesystem::path> leftBefore{}; // temporary files there at the start

    std::filesystem::path Exchange() const { return folder / "JWC_TEMP.TXT"; }
    std::filesystem::path Settings() const { return folder / program.SettingsName(); }
};

// An action of the user, or a look at the screen, while the dialog is open. Steps report
// failures through GoogleTest; a fatal one ends the scenario.
using Step = std::function<void(Session&)>;

struct Expected {
    int exitCode = 0;
    // The exchange file afterwards: as the host wrote it (neither set), these bytes, or what
    // the same program writes without the dialog with these arguments.
    std::optional<std::string> exchange{};
    std::vector<std::string> withoutDialog{};
    std::optional<std::string> settings{};       // the whole settings file
    std::optional<std::string> settingsContains{}; // a part of it
    // Killed while it saved (by `signal`): the exchange file is the old one or the new one
    // (as above), whole. A start that ended by itself before the kill came is a whole save;
    // some start of the scenario must end by the kill. A catchable signal leaves no
    // temporary file; SIGKILL may leave the Linux program's, which the next save removes.
    bool killed = false;
    int signal = SIGKILL;
    // A run without the dialog that fails: the message box it shows alone, with the dialog's
    // caption and this text (read on Wine; a Qt box is seen and closed). Unset: it shows
    // none and ends by itself.
    std::optional<std::string> message{};
};

struct Start {
    std::vector<Step> steps{};
    Expected expected{};
    std::vector<std::string> environment{}; // added to the program's environment
    // Arguments of a run without the dialog (no steps then: no dialog comes up).
    std::vector<std::string> args{};
};

struct Scenario {
    std::string name{}; // a GoogleTest name
    std::string host{}; // the exchange file as the host wrote it
    std::optional<std::string> settings{}; // the settings file before the first start
    std::vector<Start> starts{};
    // Set for a scenario that only one program can play; the table says why.
    std::optional<Backend> only{};
    // The program's folder on a small file system of its own, which a filler beside the
    // folder fills up to 64 KiB once the files are in (mounting it needs root).
    bool nearlyFullDisk = false;
};

const std::vector<Scenario>& Scenarios();

} // namespace vemo_e2e
