// The selection replaced instead of added to: every line, circle and arc cut at its
// division points into the pieces between them, everything else selected written back as
// it came. The host deletes what it wrote into the exchange file ("hd") and draws the
// output, so nothing may be written unless all of it can be written back exactly.
#pragma once

#include "app/division/Division.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What the pieces are called when they are counted: "線 3 → 12 本に切断".
inline constexpr std::u16string_view kSplitCountWord = u" 本に切断";

// The most pieces one entity may be cut into.
inline constexpr int64_t kMaxPiecesPerEntity = 10000;

// Why the selection cannot be replaced with these options (nullopt: it can): ticks or end
// points are no cut points; a block insert, or anything else the library's writer would
// not send (a line of no length, a circle of no radius, a blank text, ...), would be lost.
// The message says what to leave out of the selection.
std::optional<std::u16string> CheckSplit(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

struct SplitResult {
    std::optional<std::u16string> refusal; // nothing was sent: why
    int64_t pieces = 0;     // lines and arcs sent for the entities that were cut
    int64_t cut = 0;        // lines, circles and arcs cut
    int64_t notDivided = 0; // lines, circles and arcs sent back whole (no cut point lay inside)
    int64_t kept = 0;       // the other entities sent back
};

// The same without sending anything: what the split would give (for the status line).
SplitResult CountSplit(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan);

// On JG as FormShow leaves it and a plan of its options (not refused): "hd", then ("bz"
// when the file held it) the pieces of every line, circle and arc with its own
// attributes, then every other entity (S_EntAll's re-emission), replacing JG's buffer.
// A refusal (CheckSplit, a piece count over kMaxPiecesPerEntity, Esc held during the
// re-emission) leaves the buffer empty.
SplitResult SendSplit(JwwGaibu::TJGdata& JG, const DivisionPlan& plan);

} // namespace app
