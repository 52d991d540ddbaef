/*
 * Moves a filter's L and C to their tolerance limits, works out f0, Q and the gain at one
 * frequency for the four pairings, and picks out the extremes. AnalyseTolerances fills the corner
 * table first; RangeOf then scans it once per figure and refers back to it by index.
 */
#include "design/Tolerances.h"

#include <cmath>

#include "design/ExactResponse.h"
#include "design/FilterDesign.h"

namespace korvane::design {

namespace {

using Ld = long double;

// Ten per cent makes the factor 0.9 at Low and 1.1 at High, so 22 becomes 19.8 or 24.2.
double AtLimit(double value, double percent, TLimit limit) {
    const Ld factor = 1 + (limit == TLimit::High ? 1 : -1) * static_cast<Ld>(percent) / 100;
    return static_cast<double>(value * factor);
}

// NaN never wins: a corner that cannot be computed is not an extreme, and
// when none can, the extremes are NaN at the first corner.
template <typename Value> TToleranceRange RangeOf(const std::array<TCorner, 4>& corners, Value of) {
    TToleranceRange range{{of(corners[0]), 0}, {of(corners[0]), 0}};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double value = of(corners[i]);
        if (std::isnan(value))
            continue;
        // The strict comparison keeps the earlier corner on a tie: 5, 3, 3, 7 give a lowest of 3
        // at corner 1.
        if (value < range.lowest.value || std::isnan(range.lowest.value))
            range.lowest = {value, i};
        if (value > range.highest.value || std::isnan(range.highest.value))
            range.highest = {value, i};
    }
    return range;
}

} // namespace

TToleranceReport AnalyseTolerances(const TNetwork& nominal, double F_Hz,
                                   const TTolerance& tolerance) {
    TToleranceReport report{};
    report.tolerance = tolerance;
    std::size_t i = 0;
    // The nesting fixes the index that TExtreme::corner refers to: L high with C low lands at 2.
    for (const TLimit l : {TLimit::Low, TLimit::High}) {
        for (const TLimit c : {TLimit::Low, TLimit::High}) {
            // A fresh copy each time, so that the load, the DCR and the Zobel network stay
            // nominal.
            TNetwork corner = nominal;
            corner.filter.L_uH = AtLimit(nominal.filter.L_uH, tolerance.L_percent, l);
            corner.filter.C_uF = AtLimit(nominal.filter.C_uF, tolerance.C_percent, c);
            const TSecondOrder form = SecondOrder(corner.filter, nominal.load.R_ohm);
            report.corners[i++] = {l,
                                   c,
                                   corner.filter,
                                   form.f0_Hz,
                                   static_cast<double>(std::sqrt(static_cast<Ld>(form.q2))),
                                   TExactResponse(corner).GainDb(F_Hz)};
        }
    }
    report.f0_Hz = RangeOf(report.corners, [](const TCorner& c) { return c.f0_Hz; });
    report.Q = RangeOf(report.corners, [](const TCorner& c) { return c.Q; });
    report.gainAtF_dB = RangeOf(report.corners, [](const TCorner& c) { return c.gainAtF_dB; });
    return report;
}

} // namespace korvane::design
