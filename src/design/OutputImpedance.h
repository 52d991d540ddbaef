#pragma once

// What the speaker sees looking back into the filter, and what the filter
// does to the signal's timing at the nominal load. No Qt, no exceptions:
// what cannot be computed is NaN.
//
// Conventions:
// - the output impedance is the filter's own, with the source shorted:
//   Z_out = (r + jwL) || 1/(jwC) = (r + jwL) / (1 + (r + jwL) jwC), and
//   |Z_out| = sqrt(r^2 + (wL)^2) / sqrt((1 - w^2 LC)^2 + (w r C)^2); a
//   Zobel network across the load is not part of it;
// - the phase is arg H in degrees, continuous from 0 at DC, and the group
//   delay -d(arg H)/dw in seconds, both of the nominal load's exact
//   response (TExactResponse), a Zobel network included. For the
//   second-order filter at resistance R the group delay at DC is
//   1 / (w0 Q) = (L + r R C) / (R + r).
//
// Units: L in uH, C in uF, ohm, Hz, degrees, seconds.

#include "design/Circuit.h"

namespace korvane::design {

// |Z_out| at f, in ohm.
double OutputImpedance(const TFilter& filter, double f_Hz);

// The figures at the nominal load.
struct TOutputResponse {
    double zOutAt1kHz_ohm;
    double zOutAtHalfF_ohm;
    double zOutAtF_ohm;
    double phaseAtF_deg;
    double groupDelayAtDc_s;
    double groupDelayAtF_s;
};

TOutputResponse AnalyseOutput(const TNetwork& nominal, double F_Hz);

} // namespace korvane::design
