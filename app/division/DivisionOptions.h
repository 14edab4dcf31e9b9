// What the division step does beyond dividing every entity into equal parts.
#pragma once

#include "app/division/FormatConstants.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr int32_t kMinCount = 2;
inline constexpr int32_t kMaxCount = 10000;
// The most points a pitch may put on one entity (or one chain), end points not counted.
inline constexpr int64_t kMaxPointsPerEntity = 10000;
// Two points this close in both coordinates are the same spot (as the ends of a chain).
inline constexpr double kSameSpot = kEndsMeet;
// A tick longer than this many times the drawing's extent is a mistake, not a mark.
inline constexpr double kMostTickPerExtent = 1e6;

enum class DivisionMode {
    EqualParts, // count equal parts per entity
    Pitch,      // a point every `pitch` along each entity, placed by `from`
    MaxSpacing, // equal parts per entity, as few as keep them no longer than `maxSpacing`
};

// Where a pitch's points lie on an open entity (closed ones always start at their start).
// Start and end are the ends the user sees (PitchStart.h: a line's left end, an arc's
// start angle); the placement itself takes Start and End in the path's own direction.
enum class PitchFrom {
    Start,  // at pitch, 2 pitch, ... from the start
    End,    // the same measured from the end, written from start to end
    Centre, // the start's points shifted so that both remainders are equal
    Nearest, // from the end nearest the picked base point (PitchStart.h)
};

// The kinds of entity the division takes, as a set (any combination but none).
enum KindSet : uint32_t {
    kLines = 1u << 0,
    kCircles = 1u << 1,
    kArcs = 1u << 2, // circular and elliptical arcs and whole ellipses (the arcs' array)
    kAllKinds = kLines | kCircles | kArcs,
};

// What each option is called, typed, saved and shown as is the option table's
// (app/options/OptionTable.h); here is what the division does with it.
// The defaults are the tool's classic behaviour: equal parts in the parameter, no end
// points, every entity on its own.
struct DivisionOptions {
    DivisionMode mode = DivisionMode::EqualParts;
    int32_t count = 2;   // EqualParts: kMinCount..kMaxCount
    // EqualParts: a count that is no whole number, between kMinCount and kMaxCount (count is
    // its whole part), or 0. Parts of length / fraction from the start, the rest at the end;
    // round a closed path from its start at that spacing. Measured along the length.
    double fraction = 0;
    double pitch = 0.0;  // Pitch: finite, > 0
    bool arcLength = false; // ellipses divided in equal arc length instead of parameter
    // Count: an ellipse on its own divided in equal angles seen from its centre, ends kept
    // (before arcLength, which it overrides: two ways of one division cannot both hold).
    bool equalAngle = false;
    bool ends = false;      // open entities also get their start and end points
    bool chains = false;    // lines and arcs meeting end to start are divided as one path
    PitchFrom from = PitchFrom::Start; // Pitch only
    double maxSpacing = 0.0; // MaxSpacing: finite, > 0
    double tick = 0.0;       // > 0: a line of this length across the curve instead of a point
    bool unique = false;     // a point (or tick) within kSameSpot of one already written is skipped
    bool split = false;      // the selection replaced: each line, circle and arc cut at its points (Split.h)
    bool curves = false;     // the lines of one host curve (曲線), connected, are divided as one path
    uint32_t kinds = kAllKinds; // KindSet: the kinds divided; the others are left as they are
    // What is divided instead of each entity: the gap between two entities, filled with the
    // lines, circles or arcs between them (Between.h); the segment between the two clicked
    // points (TwoPoints.h). The mode says how, as on an entity.
    bool between = false;
    bool twoPoints = false;

    bool operator==(const DivisionOptions&) const = default;
};

// The options with the count and nothing else: what SendDivisionPoints(JG, count) does.
DivisionOptions EqualParts(int32_t count);

// Whether the options divide entities of that kind (a line, a circle or an arc).
constexpr bool Divides(const DivisionOptions& options, EntityKind kind)
{
    const uint32_t bit = kind == EntityKind::Line ? kLines : kind == EntityKind::Circle ? kCircles : kArcs;
    return (options.kinds & bit) != 0;
}

// What the marks are called when they are counted: " 点" for points, " 本の目盛り線" for ticks.
inline std::u16string_view MarkCountWord(const DivisionOptions& options)
{
    if (options.between)
        return u" 個の図形"; // the lines, circles or arcs between the two
    return options.tick > 0 ? u" 本の目盛り線" : u" 点";
}

// Why a tick of that length is no mark on a drawing whose larger side is `extent`;
// nullopt when it is one (or when there are no ticks).
std::optional<std::u16string> CheckTickLength(const DivisionOptions& options, double extent);

// An entity (or chain) that cannot be divided with the options: nothing may be written then.
struct DivisionRefusal {
    enum class Reason {
        TooManyPoints, // the pitch would put more than kMaxPointsPerEntity points on it
        BadScale,      // its layer group's scale cannot convert a real-size pitch
        Selection,     // what is selected or clicked is not what the options divide: `message`
        NoBasePoint,   // a pitch from the nearest end, and the file has no picked point
    };
    EntityKind kind = EntityKind::Line;
    int32_t index = 0;  // its index in that kind's array (a chain: of its first entity)
    int64_t points = 0; // TooManyPoints: how many it would get (saturated at a large value)
    bool chain = false; // a chain of several lines and arcs, starting with that entity
    Reason reason = Reason::TooManyPoints;
    int32_t group = 0;  // BadScale: the layer group and its scale
    double scale = 0;
    std::u16string message = {}; // Selection: what to select or click instead
};

// The refusal as the user reads it (Japanese).
std::u16string RefusalMessage(const DivisionRefusal& refusal);

} // namespace app
