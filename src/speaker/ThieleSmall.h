#pragma once

// A loudspeaker as the filter sees it: the electrical impedance of a
// moving-coil driver in its Thiele-Small form, and the Zobel network that
// cancels the rise of its voice coil. No Qt, no exceptions.
//
// The model (Small, "Closed-Box Loudspeaker Systems, Part I", JAES 20(10),
// 1972; the motional branch as the electrical equivalent of the moving
// mass, suspension and mechanical losses):
//
//   Z(s)      = R_e + Z_coil(s) + Z_motion(s)
//   Z_motion  = R_es || L_ces || C_mes          (all three in parallel)
//   R_es      = R_e Q_ms / Q_es
//   C_mes     = Q_es / (2 pi f_s R_e)
//   L_ces     = 1 / ((2 pi f_s)^2 C_mes)
//   Z_coil    = s L_e                           (a lossless voice coil)
//             = s L_e + (R_2 || s L_2)          (the lossy voice coil, with L2, R2)
//
// At f_s the motional branch's L and C cancel and it is purely resistive:
// Z(f_s) - Z_coil(f_s) = R_e + R_es. Far above f_s it vanishes and the
// lossless coil leaves Z -> R_e + s L_e. The lossy coil is the usual
// two-inductor approximation of eddy-current losses in the pole piece: L_2
// counts fully below the corner R_2 / (2 pi L_2) and fades above it.
//
// Units: inductances in uH, resistances in ohm, frequencies in Hz.

#include <complex>
#include <vector>

namespace korvane::speaker {

struct TThieleSmall {
    double Re_ohm = 0; // the voice coil's DC resistance, > 0
    double Le_uH = 0;  // its inductance, > 0
    double fs_Hz = 0;  // the resonance in free air, > 0; 0 for a bare voice coil
    double Qms = 0;    // the mechanical Q, > 0
    double Qes = 0;    // the electrical Q, > 0
    double L2_uH = 0;  // the lossy coil's L_2 and R_2: both > 0, or both 0
    double R2_ohm = 0;
    friend constexpr bool operator==(const TThieleSmall&, const TThieleSmall&) = default;

    bool HasLossyCoil() const { return L2_uH > 0; }
};

// Z(j 2 pi f) from the formulas above, each branch on its own; without the
// motional branch when fs_Hz is 0.
std::complex<long double> Impedance(const TThieleSmall& speaker, long double f_Hz);
// Z_coil alone.
std::complex<long double> CoilImpedance(const TThieleSmall& speaker, long double f_Hz);

// Z as a ratio of two polynomials, Z / z0 = A(p) / B(p), in the normalised
// variable p = s / omega (omega in rad/s, z0 in ohm), coefficients lowest
// power first. With k = omega / (2 pi f_s), a = R_e / z0, b = L_e omega / z0,
// g = R_2 / z0, h = L_2 omega / z0:
//
//   M(p) = 1 + (k / Q_ms) p + k^2 p^2        (Z_motion = (a k / Q_es) p / M)
//   G(p) = g + h p                           (R_2 || s L_2 = g h p / G)
//   A    = (a + b p) M G + (a k / Q_es) p G + g h p M,   B = M G
//
// and without the lossy coil G = 1 and its term left out: A has degree 3
// (4 with it), B degree 2 (3). Both have positive coefficients and their
// roots in the left half-plane (Z is the impedance of a passive network
// whose every branch has a resistance), which the phase of a response
// built from them relies on.
struct TRationalImpedance {
    std::vector<long double> numerator;
    std::vector<long double> denominator;
};
TRationalImpedance NormalisedImpedance(const TThieleSmall& speaker, long double z0_ohm,
                                       long double omega);

// The series R C across a voice coil R_e + s L that makes the pair a pure
// resistance R_e at every frequency: R_z = R_e, C_z = L / R_e^2 (the two
// branches are duals of each other about R_e). For the lossy coil L is
// L_e + L_2, its inductance below the corner of R_2 and L_2, and the
// compensation is approximate (the coil is no longer an R L pair); the
// motional branch is left as it is, so near f_s the impedance still rises.
struct TZobelSuggestion {
    double R_ohm;
    double C_uF;
    bool approximate; // the lossy coil
};
TZobelSuggestion SuggestZobel(double Re_ohm, double Le_uH, double L2_uH = 0);

// The loudspeaker with the Zobel network (R_z + 1 / (s C_z)) across it:
// Z || Z_zobel at f.
std::complex<long double> CompensatedImpedance(const TThieleSmall& speaker, double zobelR_ohm,
                                               double zobelC_uF, long double f_Hz);

} // namespace korvane::speaker
