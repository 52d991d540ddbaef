/*
 * Computes the filter's output impedance from its parts in long double, and gathers it with the
 * phase and group delay of the exact response at the nominal load. The two halves share no state.
 */
#include "design/OutputImpedance.h"

#include <cmath>
#include <complex>
#include <limits>

#include "design/ExactResponse.h"

namespace korvane::design {

namespace {

using Ld = long double;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;

bool IsPart(double value) {
    return value > 0 && std::isfinite(value);
}

} // namespace

double OutputImpedance(const TFilter& filter, double f_Hz) {
    // A zero DCR is accepted; the negated test also turns away NaN.
    if (!IsPart(filter.L_uH) || !IsPart(filter.C_uF) || !(filter.dcr_ohm >= 0))
        return std::numeric_limits<double>::quiet_NaN();
    const Ld w = 2 * kPi * f_Hz;
    const std::complex<Ld> series(filter.dcr_ohm, w * (filter.L_uH * 1e-6L));
    const std::complex<Ld> shunt(0, w * (filter.C_uF * 1e-6L));
    // At DC the shunt admittance is zero, so the result is simply the DCR, with no division by
    // zero.
    return static_cast<double>(std::abs(series / (1.0L + series * shunt)));
}

TOutputResponse AnalyseOutput(const TNetwork& nominal, double F_Hz) {
    const TExactResponse response(nominal);
    return {OutputImpedance(nominal.filter, 1000),
            OutputImpedance(nominal.filter, F_Hz / 2),
            OutputImpedance(nominal.filter, F_Hz),
            response.PhaseDeg(F_Hz),
            response.GroupDelay_s(0),
            response.GroupDelay_s(F_Hz)};
}

} // namespace korvane::design
