#pragma once

// What the parts' tolerances do to the filter at its nominal load: f0, Q and
// the gain at F at the four corners where L and C each sit at their low or
// high limit, and the lowest and highest of each with the corner that gives
// it. No Qt, no exceptions.
//
// Conventions: a tolerance of t per cent puts a part between (1 - t/100) and
// (1 + t/100) times its value; both of a bridge's inductors, and all of its
// capacitors, sit at the same limit (give the bridge's differential-mode
// filter). f0 and Q are those of the second-order form with the DCR at the
// nominal resistance (SecondOrder: f0 = sqrt((R + r) / (L R C)) / 2 pi,
// Q = sqrt((R + r) L R C) / (L + r R C)); the gain at F is that of the
// nominal load's network, a Zobel network across it included (the exact
// response). Without DCR, f0 and Q are monotonic in L and C, so the corners
// hold their extremes; with DCR the corners are what is reported, extremes
// over the whole box or not.

#include <array>
#include <cstddef>

#include "design/Circuit.h"

namespace korvane::design {

// Each in per cent, 0 or more and below 100.
struct TTolerance {
    double L_percent = 0;
    double C_percent = 0;
};

enum class TLimit { Low, High };

struct TCorner {
    TLimit L;
    TLimit C;
    TFilter filter; // L and C at their limits, the same DCR
    double f0_Hz;
    double Q;
    double gainAtF_dB;
};

// A lowest or highest value and the index of its corner in
// TToleranceReport::corners (the first such corner when two give it). NaN
// at corner 0 when no corner can be computed (an L stored as 0).
struct TExtreme {
    double value;
    std::size_t corner;
};

struct TToleranceRange {
    TExtreme lowest;
    TExtreme highest;
};

struct TToleranceReport {
    TTolerance tolerance;
    // In the order L low C low, L low C high, L high C low, L high C high.
    std::array<TCorner, 4> corners;
    TToleranceRange f0_Hz;
    TToleranceRange Q;
    TToleranceRange gainAtF_dB;
};

// `nominal`: the filter at its nominal resistance (the load's R_ohm; its
// inductance, if any, is left out of f0 and Q), with its Zobel network.
TToleranceReport AnalyseTolerances(const TNetwork& nominal, double F_Hz,
                                   const TTolerance& tolerance);

} // namespace korvane::design
