// The settings file's lines after the first three (left, top, last count): whether the
// details are unfolded and the division options chosen there, each by its row of the option
// table.
#pragma once

#include "app/options/OptionTable.h"

#include <array>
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

// One option of the details as its controls hold it: its row of the option table.
struct OptionEntry {
    bool on = false;     // its check box ticked; a mode: the mode chosen
    std::u16string text; // as typed into its box (a mode: the top box's text in that mode)
    size_t word = 0;     // a word option: the chosen word's place in the row
    uint32_t set = 0;    // a set of words: the chosen words' bits (their values)
    bool operator==(const OptionEntry&) const = default;
};

// The details as the user left them, kept in the settings file.
struct DialogSettings {
    bool unfolded = false;
    std::array<OptionEntry, kOptionCount> options = DefaultOptionEntries(); // in the table's order
    // The preview's size (frame included, pixels at 96 dpi) once the user has made the
    // unfolded dialog larger; 0 x 0: the design's size.
    int previewWidth = 0, previewHeight = 0;

    OptionEntry& operator[](std::u16string_view name) { return options[OptionIndex(name)]; }
    const OptionEntry& operator[](std::u16string_view name) const { return options[OptionIndex(name)]; }
    // The mode option chosen: its index in the table.
    size_t Mode() const;
    void ChooseMode(size_t mode);
    bool operator==(const DialogSettings&) const = default;

    // Every option off, and the division's default mode chosen.
    static std::array<OptionEntry, kOptionCount> DefaultOptionEntries();
};

// Reads "key=value" lines (the lines from the fourth on). A line that is not one of ours,
// or holds a value we do not know, leaves that setting at its default; so does a file from
// an older version without these lines. A key given twice counts the first time.
DialogSettings ReadDialogSettings(std::span<const std::u16string> lines);

// The lines that ReadDialogSettings reads back; none when everything is at its default, so
// that a settings file stays exactly the three classic lines until an option is used. The
// classic options always come together (with "details" and "mode"), a later one only when
// used; the preview's size has a line of its own ("preview=400x300") only once it was
// changed.
std::vector<std::u16string> DialogSettingLines(const DialogSettings& settings);

} // namespace app
