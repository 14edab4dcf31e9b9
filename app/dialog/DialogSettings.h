// The settings file's lines after the first three (left, top, last count): whether the
// details are unfolded and the division options chosen there.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace app {

struct DialogOptions {
    bool unfolded = false;
    bool pitchMode = false; // the count box holds a pitch
    std::u16string pitch = {}; // the last pitch as typed; the count has its own line
    bool arcLength = false;
    bool ends = false;
    bool chains = false;

    bool operator==(const DialogOptions&) const = default;
};

// Reads "key=value" lines (the lines from the fourth on). A line that is not one of ours,
// or holds a value we do not know, leaves that setting at its default; so does a file from
// an older version without these lines. A key given twice counts the first time.
DialogOptions ReadDialogOptions(std::span<const std::u16string> lines);

// The lines that ReadDialogOptions reads back; none when everything is at its default, so
// that a settings file stays exactly the three classic lines until an option is used.
std::vector<std::u16string> DialogOptionLines(const DialogOptions& options);

} // namespace app
