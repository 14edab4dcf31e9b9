// The program's arguments: the dialog (optionally on a folder), a run without the dialog,
// or the usage and version texts.
#pragma once

#include "app/division/DivisionOptions.h"
#include "app/run/Version.h"

#include <string>
#include <vector>

namespace app {

struct Invocation {
    enum class Action {
        Dialog,  // no division option: the dialog, on `folder` when one is given
        Run,     // --count or --pitch: the exchange run without the dialog
        Help,    // usage on standard output, exit 0
        Version, // version on standard output, exit 0
        Error,   // `error` and the usage on standard error, exit 2
    };
    Action action = Action::Dialog;
    DivisionOptions options;
    std::u16string folder; // empty: the program's own folder
    std::u16string error;  // Japanese, for the user
    // --quiet: a failed run (or bad arguments) is told on the console and by the exit code
    // only, without the message box that a user who started it from the CAD host needs.
    bool quiet = false;
};

// args: the arguments after the program's name. windowsStyle: also "/count 4", "/?" (the
// Windows program; elsewhere a leading slash starts a path).
Invocation ParseArguments(const std::vector<std::u16string>& args, bool windowsStyle);

// The usage text (several lines, each ending with "\n"); the version line is VersionText.
std::u16string UsageText(bool windowsStyle);

} // namespace app
