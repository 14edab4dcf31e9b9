// A division as its tests state it: options by pitch, and the points made, collected,
// compared and printed.
#pragma once

#include "app/division/Division.h"

#include "DivisionExercise.h"
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace vemo_test {

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Point& p)
{
    return os << "(" << p.x << ", " << p.y << ")";
}

inline app::DivisionOptions Pitch(double pitch)
{
    app::DivisionOptions o;
    o.mode = app::DivisionMode::Pitch;
    o.pitch = pitch;
    return o;
}

// Every point of the division of jg with these options, in order (options without ticks).
inline std::vector<Point> Points(const JwwGaibu::TJGdata& jg, const app::DivisionOptions& o)
{
    std::vector<Point> points;
    const app::DivisionPlan plan = app::PlanDivision(jg, o);
    EXPECT_FALSE(plan.refusal);
    app::CarryOutDivision(jg, plan, {[&](double x, double y) { points.push_back({x, y}); }, nullptr});
    return points;
}

// The division sent as commands, as the exchange run sends it; the refusal, if any.
inline std::optional<app::DivisionRefusal> Send(JwwGaibu::TJGdata& jg, const app::DivisionOptions& o)
{
    const app::DivisionPlan plan = app::PlanDivision(jg, o);
    app::CarryOutDivision(jg, plan, CommandSink(jg));
    return plan.refusal;
}

} // namespace vemo_test
