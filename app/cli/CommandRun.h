// The exchange run without the dialog: for scripts, and for a fixed command on a button.
#pragma once

#include "app/division/DivisionOptions.h"

#include <functional>
#include <string>
#include <string_view>

namespace app {

using TextSink = std::function<void(std::u16string_view text)>;

// What the run tells the host beyond the dialog's output.
enum class HostReplies {
    Written, // "he" and the message instead of a refused or empty output; "h#" after a drawn one
    None,    // the dialog's OK output, and a refused run leaves the file as it was (--quiet)
};

// Divides what the exchange file in `folder` holds and rewrites it, as OK in the dialog
// does; touches no settings file and no window. Reports one summary line on `out`, or
// one message on `err`, and returns the exit code: 0 done, 1 the exchange file could
// not be read or written, 2 the options cannot be used on it (too many points) or the
// folder does not exist. With HostReplies::None nothing is written unless the code is 0
// (or a failed save); with Written a refusal is written as the host's error ("he").
// Where the host cannot be told (the file cannot be read or written) `message` gets what
// the dialog says in that case, for a user who started the run from the CAD host and
// sees no console.
int RunWithoutDialog(const DivisionOptions& options, const std::u16string& folder, HostReplies replies,
                     const TextSink& out, const TextSink& err, const TextSink& message = {});

} // namespace app
