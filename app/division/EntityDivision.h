// Division points of one line, circle or arc on its own, in every mode.
#pragma once

#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>

namespace app {

using PointSink = std::function<void(double x, double y)>;

// How many points Divide* below gives the entity (pitch: saturated, see PitchCount);
// `pitchPoints` receives the part that the pitch limit applies to (end points excluded).
int64_t CountPoints(const JwwGaibu::TJwwEntLine& l, const DivisionOptions& o, int64_t& pitchPoints);
int64_t CountPoints(const JwwGaibu::TJwwEntCircle& c, const DivisionOptions& o, int64_t& pitchPoints);
int64_t CountPoints(const JwwGaibu::TJwwEntArc& a, const DivisionOptions& o, int64_t& pitchPoints);

// The points in their order along the entity. With the default options exactly the
// classic equal parts, rounded where the host's own tool rounds them.
void Divide(const JwwGaibu::TJwwEntLine& l, const DivisionOptions& o, const PointSink& point);
void Divide(const JwwGaibu::TJwwEntCircle& c, const DivisionOptions& o, const PointSink& point);
void Divide(const JwwGaibu::TJwwEntArc& a, const DivisionOptions& o, const PointSink& point);

} // namespace app
