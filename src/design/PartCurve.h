#pragma once

// A part whose value moves with its DC operating point: an inductor whose
// inductance falls as its current rises (its core saturates), a ceramic
// capacitor whose capacitance falls as its DC voltage rises. The curve is
// what the part's maker publishes, a few points of value against current or
// voltage. No Qt, no exceptions.
//
// Conventions:
// - The curve is piecewise linear between its points, which rise strictly
//   in current or voltage from 0; a curve of one point is a constant, and
//   is never past its end.
// - A current or a voltage below 0 reads the curve at its magnitude: a
//   core saturates alike in both directions, and so does a ceramic's
//   dielectric.
// - Beyond the last point the curve holds its last value, and says so: what
//   the part does there is unknown, and the report warns.
//
// Units: the operating point in A or V, the value in uH or uF.

#include <cstddef>
#include <functional>
#include <vector>

namespace korvane::design {

struct TCurvePoint {
    double at;    // A or V, 0 or more
    double value; // uH or uF, above 0
    friend bool operator==(const TCurvePoint&, const TCurvePoint&) = default;
};

// The most points a curve may have: a maker's curve has tens, and a
// thousand already reads as a mistake.
inline constexpr std::size_t kMaxPartCurvePoints = 1000;

struct TPartCurve {
    std::vector<TCurvePoint> points; // at least one, the first at 0

    friend bool operator==(const TPartCurve&, const TPartCurve&) = default;
};

struct TCurveValue {
    double value;
    bool beyond; // past the last point: the last value held
};

// The value at `at` (its magnitude), as the conventions above say.
TCurveValue ValueAt(const TPartCurve& curve, double at);

// An inductor's value at its own peak current. The worst-case peak current
// depends on L, and L on that current: the answer is where they agree,
// I = peak(L(I)).
//
// The iteration: I_0 = 0, I_{n+1} = peak(L(I_n)), until two currents agree
// to a relative kCurveTolerance (or an absolute one below 1 uA), at most
// kCurveIterations times. When the peak current grows as L falls, which is
// how a filter's current goes, the currents rise monotonically from 0 and
// stop at the lowest current where the two agree: the one the part reaches
// as the signal grows from silence. The current's error is then about the
// last step over one less the loop's gain (d peak / d I), a few times the
// tolerance for a curve that falls steeply. A current that cannot be computed (NaN)
// ends it with NaN.
inline constexpr double kCurveTolerance = 1e-9;

// The fraction of its L at 0 A below which an inductor counts as saturated:
// the common rating convention puts the saturation current where L has
// fallen by 30 %.
inline constexpr double kSaturatedFraction = 0.7;
inline constexpr int kCurveIterations = 200;

struct TInductorAtPeak {
    double L_uH;    // L(peak_A)
    double peak_A;  // the worst-case peak current with that L
    bool beyond;    // the peak is past the curve's last point
    bool converged; // false: the last iterate after kCurveIterations
    int iterations;
};

TInductorAtPeak InductorAtPeak(const TPartCurve& curve,
                               const std::function<double(double L_uH)>& peak_A);

} // namespace korvane::design
