#pragma once

// The exact response of the output filter driving a real load: a resistor,
// an open output or a loudspeaker, with or without a Zobel network across
// it. Such a load has no single f0 or Q; its gain, phase and group delay
// come from the exact transfer function, and its peak and -3 dB point are
// found numerically, to the last bits of a long double. No Qt, no
// exceptions: what cannot be computed comes out as NaN.
//
// The circuit, with a source of zero impedance:
//
//   source --- r --- L ---+---------+-------------+
//                         |         |             |
//                         C       load          Zobel
//                         |    R_e + s L_e    R_z + 1/(s C_z)
//                         |   (or Thiele-Small)
//   ground ---------------+---------+-------------+
//
// (r the DCR). With the admittance Y across the output,
//
//   H(s) = 1 / (1 + (r + s L) Y),   Y = s C + 1/(R_e + s L_e) + s C_z / (1 + s R_z C_z),
//
// leaving out the load's term for an open output and the network's without
// a Zobel. Multiplied out, H = N / D with N = (R_e + s L_e)(1 + s R_z C_z)
// (1 for the factors that are absent) and D = N + (r + s L) Y N: a
// numerator of degree 0 to 2 and a denominator of degree 2 to 4, every
// coefficient a sum of positive products.
//
// A loudspeaker in its Thiele-Small form (speaker/ThieleSmall.h) is a
// rational impedance Z = A / B in place of R_e + s L_e: then N = A (1 + s R_z
// C_z) and Y N = s C N + B (1 + s R_z C_z) + s C_z A, the same construction
// with the load's factor A and B for 1 in the load's admittance. N reaches
// degree 5 and D degree 7; the sign changes below have no limit on the
// degree. Both are kept in the dimensionless
// variable p = s / w_r, w_r = 1 / sqrt(L C), with impedances in units of
// sqrt(L / C), so that their coefficients stay near 1 whatever the scale of
// the design.
//
// With u = (w / w_r)^2 the squared gain is G(u) = |N(jw)|^2 / |D(jw)|^2, a
// ratio of two polynomials in u. Conventions:
// - gains in dB are 10 log10 G, from the source to the load (the DC divider
//   R_e / (R_e + r) included);
// - the peak is the highest maximum of G above its DC value, its height
//   counted from the DC gain; a maximum less than a relative 1e-12 above DC
//   (4.3e-12 dB) counts as flat. The maxima are where dG/du changes sign
//   from + to -, that is the sign changes of N2' D2 - N2 D2' (N2 = |N|^2,
//   D2 = |D|^2 as polynomials in u, ' = d/du);
// - the -3 dB frequency is the last frequency where the gain falls through
//   the DC gain less 10 log10 2 dB: the largest u where
//   2 |D(0)|^2 N2(u) - |N(0)|^2 D2(u) changes sign, which it does from + to -
//   since the response falls at high frequencies;
// - the phase is arg H in degrees, continuous from 0 at DC: arg N is the sum
//   of its factors' angles, and each factor and D are Hurwitz polynomials
//   (their roots are the zeros of passive impedances and the natural
//   frequencies of a damped passive circuit), whose angle rises
//   monotonically from 0 towards 90 degrees times the degree (Mikhailov's
//   criterion). The angle passes a quarter turn at each positive root in u
//   of the polynomial's even or odd part (they interlace, Hermite-Biehler),
//   so after k of them it lies in [k, k + 1) quarter turns: that count
//   fixes the whole turns atan2 leaves open, whatever the degree (a
//   Thiele-Small load takes D to degree 7). For degree 4 or less this reads
//   arg D in [0, 360), and a first-order factor in [0, 90) from atan2 alone;
// - the group delay is -d(arg H)/dw in seconds, Re(D'/D - N'/N) at s = jw
//   (' = d/ds), which at DC is d1/d0 - n1/n0.
// The polynomials are evaluated from their even and odd parts in u, where
// they cancel only as the circuit itself does; the sign changes are
// bracketed on the expanded polynomials and then settled on these accurate
// values (see PositiveSignChanges).
//
// A measured load (TLoad::measured) has no polynomials: for it every figure
// is TMeasuredResponse's (MeasuredResponse.h), found numerically on the
// interpolated curve, with its conventions (the phase the principal value),
// and the group delay a central difference of that phase over a relative
// 1e-4 in frequency. So whatever takes a network's response through this
// class (a row's curve, a rating at a frequency) takes a file's too.
//
// Units as in FilterDesign.h: uH, uF, ohm, Hz, dB; the group delay in
// seconds, the phase in degrees.

#include <complex>
#include <memory>
#include <optional>
#include <vector>

#include "design/FilterDesign.h"
#include "design/MeasuredResponse.h"
#include "design/Polynomial.h"

namespace korvane::design {

// Whether the second-order closed forms of FilterDesign.h describe the
// network exactly: a plain resistor or an open output, and no Zobel.
bool IsSecondOrder(const TNetwork& network);

// One row of a load table for any network, evaluated at F: AnalyseLoad's
// closed forms where they hold; otherwise TExactResponse's figures, with
// secondOrder false and f0 and Q NaN.
TLoadResponse AnalyseNetwork(const TNetwork& network, double F_Hz);

// The network a report's row was analysed with: `filter` the one whose load
// table holds the row (TReport::filter, or the DifferentialMode of a bridge
// layout), `zobel` the report's. TExactResponse of it gives the row's gain,
// phase and group delay at any frequency, which is what a plot draws; the
// frequencies where the curve must pass exactly are the row's peak (when
// finite), its -3 dB point and F.
TNetwork RowNetwork(const TFilter& filter, const TLoadResponse& row,
                    const std::optional<TZobel>& zobel);

// The angle of a Hurwitz polynomial X at s = jw, continuous from 0 at DC
// (see the phase's convention above). Its input is the normalised w.
class THurwitzAngle {
public:
    THurwitzAngle() = default;
    explicit THurwitzAngle(const TPolynomial& x);
    long double At(long double w) const;

private:
    TPolynomial even_, odd_;
    std::vector<long double> turns_; // the quarter turns, in u, ascending
    bool firstOrder_ = true;
};

class TExactResponse {
public:
    // L and C must be positive and finite, the load's R positive (or
    // kOpenLoad) and its L_e, the DCR and the Zobel's R and C zero or more
    // and finite, a Thiele-Small load's parameters as ThieleSmall.h has
    // them; otherwise every result is NaN.
    explicit TExactResponse(const TNetwork& network);

    // H(j 2 pi f); f >= 0.
    std::complex<double> At(double f_Hz) const;
    // 10 log10 |H|^2; +infinity at the resonance of an undamped filter (an
    // open output with neither DCR nor Zobel). For a second-order network
    // (IsSecondOrder) the closed form of FilterDesign.h, so that a curve
    // drawn from it passes through the load table's values to the last bit,
    // its unbounded resonance at f0 included.
    double GainDb(double f_Hz) const;
    double DcGainDb() const;
    double PhaseDeg(double f_Hz) const;
    double GroupDelay_s(double f_Hz) const;

    double MinusThreeDbFrequency() const;
    // Nullopt when flat; the undamped filter's peak is unbounded at f0.
    std::optional<TPeak> Peak() const;

private:
    long double Normalised(double f_Hz) const;
    long double SquaredGain(long double u) const;

    bool valid_ = false;
    bool undamped_ = false;
    std::optional<TSecondOrder> secondOrder_;
    long double omega_ = 0;             // w_r in rad/s
    TPolynomial loadFactor_;            // R_e + L_e p, or 1; a Thiele-Small load's A
    TPolynomial loadDenominator_{1.0L}; // a Thiele-Small load's B, else 1
    TPolynomial zobelFactor_;           // 1 + R_z C_z p, or 1
    TPolynomial numerator_;
    TPolynomial denominator_;
    // Even and odd parts in u: X(jw) = even(u) + j w odd(u).
    TPolynomial numeratorEven_, numeratorOdd_, denominatorEven_, denominatorOdd_;
    THurwitzAngle loadAngle_, denominatorAngle_;
    // A measured load's response, which every figure comes from instead.
    std::shared_ptr<const TMeasuredResponse> measured_;
};

} // namespace korvane::design
