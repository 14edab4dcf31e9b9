// The settings file's lines after the first three (left, top, last count): whether the
// details are unfolded and the division options chosen there.
#pragma once

#include "app/division/DivisionOptions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace app {

// The settings file is ours and small: only this much of it is read, so that a damaged or
// foreign file of megabytes cannot delay the dialog.
inline constexpr size_t kSettingsFileLimit = 64 * 1024;

// The first lines: a position as a number (nullopt for a line longer than any number, which
// leaves the default), the count box's last text (nullopt for a line longer than any text
// worth keeping), and what is written back for the box's text: a text beyond that length is
// no count, and the default takes its place rather than a line the next start would refuse.
std::optional<int32_t> ReadPositionLine(std::u16string_view line);
std::optional<std::u16string> ReadBoxTextLine(std::u16string_view line);
std::u16string BoxTextLine(std::u16string_view text, std::u16string_view fallback);

struct DialogOptions {
    bool unfolded = false;
    DivisionMode mode = DivisionMode::EqualParts; // what the count box holds
    std::u16string pitch = {}; // the last pitch as typed; the count has its own line
    bool arcLength = false;
    bool ends = false;
    bool chains = false;
    // The preview's size (frame included, pixels at 96 dpi) once the user has made the
    // unfolded dialog larger; 0 x 0: the design's size.
    int previewWidth = 0, previewHeight = 0;
    // Written only when used, so that older settings files stay as they were.
    PitchFrom from = PitchFrom::Start;
    std::u16string maxSpacing = {}; // the last maximum spacing as typed
    bool ticks = false;
    std::u16string tick = {}; // the tick length as typed
    bool unique = false;

    bool operator==(const DialogOptions&) const = default;
};

// Reads "key=value" lines (the lines from the fourth on). A line that is not one of ours,
// or holds a value we do not know, leaves that setting at its default; so does a file from
// an older version without these lines. A key given twice counts the first time.
DialogOptions ReadDialogOptions(std::span<const std::u16string> lines);

// The lines that ReadDialogOptions reads back; none when everything is at its default, so
// that a settings file stays exactly the three classic lines until an option is used. The
// preview's size has a line of its own ("preview=400x300") only once it was changed.
std::vector<std::u16string> DialogOptionLines(const DialogOptions& options);

} // namespace app
