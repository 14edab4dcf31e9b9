// A division as its tests state it: options by pitch, and the points made, collected,
// compared and printed.
#pragma once

#include "app/division/Division.h"
#include "app/division/DivisionPoints.h"
#include "JwwGaibu.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Every point of the division of jg with these options, in order; the plan counts as many.
inline std::vector<Point> Points(const JwwGaibu::TJGdata& jg, const app::DivisionOptions& o)
{
    std::vector<Point> points;
    const auto refusal = app::ForEachDivisionPoint(jg, o, [&](double x, double y) { points.push_back({x, y}); });
    EXPECT_FALSE(refusal);
    EXPECT_EQ(app::PlanDivision(jg, o).points, static_cast<int64_t>(points.size()));
    return points;
}

} // namespace vemo_test
