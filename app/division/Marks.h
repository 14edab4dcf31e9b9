// What the division writes at each of its points: a point command, or the tick across the
// curve there (a line command), each spot once when the options ask for it.
#pragma once

#include "app/division/SpotSieve.h"
#include "app/division/Ticks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace app {

// Where the written marks go: the points, and the ticks' lines (needed only with ticks).
// The division between two entities also writes circles and arcs (angles in degrees, the
// ratio and tilt as the file's arcs have them); without these the arcs come as short lines.
struct MarkSink {
    std::function<void(double x, double y)> point;
    std::function<void(double x1, double y1, double x2, double y2)> line;
    std::function<void(double x, double y, double r)> circle = {};
    std::function<void(double x, double y, double r, double sa, double ea, double h, double ka)> arc = {};
};

// A division point as it is written: the point, or its tick when there are ticks.
struct Mark {
    double x = 0, y = 0;
    std::optional<Tick> tick;

    // Every number it would write is finite: the host cannot place any other.
    bool Finite() const;
};

// Writes marks to the sink, skipping a spot already written when `unique`, and tells how
// many it wrote.
class MarkWriter {
public:
    MarkWriter(bool unique, const MarkSink& sink);
    void Write(const Mark& mark);
    int64_t Written() const { return written_; }

private:
    const MarkSink& sink_;
    std::unique_ptr<SpotSieve> sieve_;
    int64_t written_ = 0;
};

} // namespace app
