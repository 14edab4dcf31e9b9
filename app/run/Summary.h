// The sentence that tells what a run divides and writes, as the dialog's status line and
// the run without the dialog both say it: "線 3・円 2・弧 4 → 30 点".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The selection by what the division does with it.
struct SelectionCounts {
    int64_t lines = 0;
    int64_t circles = 0;
    int64_t arcs = 0; // circular and elliptical arcs and whole ellipses
};

// How the kinds come before the arrow.
enum class KindsShown {
    Each,         // "線 3・弧 4": those there are, each with its number
    EachEvenNone, // "線 3・円 0・弧 4"
    Together,     // "線・弧 7": their names, then their sum
    None,         // the sentence starts with the arrow
};

// The kinds, "→", the marks counted (`markWord`: " 点", " 本の目盛り線"), `verb` right after
// the count ("を書き込みました" once written; empty while it is a plan), then `notes`.
std::u16string SummarySentence(const SelectionCounts& selection, KindsShown kinds, int64_t marks,
                               std::u16string_view markWord, std::u16string_view verb,
                               std::span<const std::u16string> notes = {});

// "（座標が不正な図形 3 個は分割しません）": the entities skipped for a value that is not finite;
// empty when there are none.
std::u16string SkippedNote(int64_t skipped);

} // namespace app
