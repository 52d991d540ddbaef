/*
 * Reads a part's value off its curve and finds the inductance and peak current that agree with
 * each other. ValueAt interpolates and flags a reading held past the end. InductorAtPeak calls it
 * for each new current until two in a row agree.
 */
#include "design/PartCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::design {

TCurveValue ValueAt(const TPartCurve& curve, double at) {
    const auto& points = curve.points;
    if (points.empty() || std::isnan(at))
        return {std::numeric_limits<double>::quiet_NaN(), false};
    const double x = std::fabs(at);
    if (x > points.back().at)
        return {points.back().value, points.size() > 1};
    // The first point at or past x; the points rise strictly from 0 <= x.
    const auto after = std::lower_bound(points.begin(), points.end(), x,
                                        [](const TCurvePoint& p, double v) { return p.at < v; });
    // Leaving here at the first point keeps the step back to its predecessor below within the
    // array.
    if (after->at == x || after == points.begin())
        return {after->value, false};
    const auto before = after - 1;
    // Points (0, 10) and (4, 6) read at 1 give t = 0.25 and the value 9.
    const double t = (x - before->at) / (after->at - before->at);
    return {before->value + t * (after->value - before->value), false};
}

TInductorAtPeak InductorAtPeak(const TPartCurve& curve,
                               const std::function<double(double L_uH)>& peak_A) {
    constexpr double kAbsolute_A = 1e-6;
    double current = 0;
    TCurveValue L = ValueAt(curve, current);
    for (int n = 1; n <= kCurveIterations; ++n) {
        const double next = peak_A(L.value);
        if (std::isnan(next))
            return {L.value, next, false, false, n};
        const bool settled =
            std::fabs(next - current) <= std::max(kCurveTolerance * std::fabs(next), kAbsolute_A);
        current = next;
        // Read again before returning, so that L belongs to the current returned with it.
        L = ValueAt(curve, current);
        if (settled)
            return {L.value, current, L.beyond, true, n};
    }
    return {L.value, current, L.beyond, false, kCurveIterations};
}

} // namespace korvane::design
