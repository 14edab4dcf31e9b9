/*
 * Writes each division mark to the sink, as a line command for its tick when it has one and as a
 * point otherwise; when unique, a sieve first drops repeated spots.
 */
#include "app/division/Marks.h"

#include <cmath>

namespace app {

bool Mark::Finite() const
{
    const auto finite = [](double a, double b) { return std::isfinite(a) && std::isfinite(b); };
    return finite(x, y) && (!tick || (finite(tick->x1, tick->y1) && finite(tick->x2, tick->y2)));
}

MarkWriter::MarkWriter(bool unique, const MarkSink& sink)
    : sink_(sink), sieve_(unique ? std::make_unique<SpotSieve>() : nullptr)
{
}

void MarkWriter::Write(const Mark& mark)
{
    // A spot the sieve does not admit is neither written nor counted in Written.
    if (sieve_ && !sieve_->Admit(mark.x, mark.y))
        return;
    ++written_;
    if (mark.tick)
        sink_.line(mark.tick->x1, mark.tick->y1, mark.tick->x2, mark.tick->y2);
    else
        sink_.point(mark.x, mark.y);
}

} // namespace app
