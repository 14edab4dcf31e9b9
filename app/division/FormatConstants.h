// The exchange format's constants as the division uses them, written once: the angle
// units, the tolerances, and the kinds of entity that it divides.
#pragma once

#include "HostPi.h"
#include "JwwGaibu.h"

#include <cstdint>
#include <numbers>

namespace app {

// Stored angles (arcs' degrees) convert with the host's 15-digit pi.
using MyFunc::kHostPi;
// Circles turn by the exact full turn (the classic division's own): it differs from two
// host pis in the 15th digit, and both are part of the points the host receives.
inline constexpr long double kFullTurn = 2 * std::numbers::pi_v<long double>;
inline constexpr long double kQuarterTurn = kFullTurn / 4;

// An arc whose sweep is within this many degrees of 360 is the whole ellipse.
inline constexpr long double kWholeEllipseDegrees = 1e-14L;
// Ends meet when they lie within this in both coordinates (MyFunc::IsSame's tolerance).
inline constexpr double kEndsMeet = 1e-10;
// A pitch's point within this fraction of the pitch from the end counts as the end.
inline constexpr long double kPitchEndTolerance = 1e-9L;

// The kinds of entity, by their codes in the entity index: the library's named values
// (the division reads Line, Circle and Arc).
using EntityKind = JwwGaibu::EntityKind::TEntityKind;

} // namespace app
