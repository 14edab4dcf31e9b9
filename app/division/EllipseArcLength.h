// Arc length along an ellipse and its inverse, for dividing ellipses by distance.
#pragma once

namespace app {

// The ellipse t -> (r cos t, r ratio sin t) (tilt and centre do not change lengths).
// Lengths and parameters are in extended precision, to a relative accuracy far below
// 1e-12 (see EllipseArcLength.cpp for the method).
class EllipseArcLength {
public:
    EllipseArcLength(double r, double ratio);

    // Length of the arc from parameter t0 to t1 (t1 >= t0), in the units of r.
    long double Length(long double t0, long double t1) const;

    // The parameter t >= t0 with Length(t0, t) == s (s >= 0). A search from the parameter
    // the one before found continues from its length, so that a walk along the ellipse
    // costs about two lengths a point and its rounding does not add up.
    long double ParameterAfter(long double t0, long double s) const;
    // The parameter t <= t1 with Length(t, t1) == s (s >= 0).
    long double ParameterBefore(long double t1, long double s) const;

    // Speed |dP/dt| at t.
    long double Speed(long double t) const;

private:
    // At a parameter: the length from a fixed origin, its derivative (the speed) and the
    // speed's derivative, from one sine and cosine.
    struct Value {
        long double length = 0, speed = 0, slope = 0;
    };
    Value At(long double t) const;
    long double Solve(long double from, long double s, int direction) const;

    long double r_;
    long double ratio_;
    long double minSpeed_; // bounds of Speed over the whole turn: bracket the inverse
    long double maxSpeed_;
    // speed = scale_ sqrt(1 - m_ sin^2(t - shift_)), with complement_ = 1 - m_ kept
    // exactly (no cancellation for a flat ellipse): the incomplete elliptic integral of
    // the second kind E(t - shift_ | m_) times scale_ is the length from shift_ to t.
    long double scale_;
    long double m_;
    long double complement_;
    long double shift_;
    long double quarter_; // E(m_) times scale_: the length of a quarter turn
    // The parameter the last search found, and its value (its length the one searched for).
    mutable bool found_ = false;
    mutable long double foundAt_ = 0;
    mutable Value foundValue_;
};

} // namespace app
