#pragma once

// The response of the output filter driving a measured impedance (a
// loudspeaker's file, impedancefile::TImpedanceCurve), with or without a
// Zobel network across it: the circuit of ExactResponse.h with Z(f) of the
// curve in place of a load made of parts. Such a Z is no ratio of
// polynomials, so the figures are found numerically on the curve as it is
// interpolated and extended. No Qt; what cannot be computed is NaN.
//
//   H(f) = 1 / (1 + (r + j w L) Y),   Y = j w C + 1 / Z(f) + j w C_z / (1 + j w R_z C_z)
//
// Conventions as in ExactResponse.h: gains in dB are 20 log10 |H|, the DC
// divider |Z(0) / (Z(0) + r)| included (Z(0) the lowest point's value, held;
// the Zobel network is open at DC); the peak is the highest maximum of |H|
// more than a relative 1e-12 in power above its DC value, its height counted
// from the DC gain; the -3 dB frequency is the last one where the gain falls
// through the DC gain less 10 log10 2 dB.
//
// How they are found: |H| on a grid even in ln f, 2000 points per decade
// within a decade of the LC resonance f_r = 1 / (2 pi sqrt(L C)) and 200
// beyond, from 1e-4 f_r (or a tenth of the lowest point, if lower) to 1e4
// f_r, every point of the curve added (the interpolated curve bends there).
// The peak is the grid's highest value, refined by a golden-section search
// between its neighbours to a relative 1e-9 in frequency; the -3 dB point
// is the highest grid interval that the level crosses, bisected in ln f to
// a relative 1e-12. A maximum narrower than the grid (a Q above some 400
// near f_r) can be missed. The phase is arg H in (-180, 180] degrees, the
// principal value, which for a passive load stays continuous (Im of
// (r + j w L) Y is positive where 1 + (r + j w L) Y turns negative).
//
// Units as in FilterDesign.h: uH, uF, ohm, Hz, dB, degrees.

#include <complex>
#include <memory>
#include <optional>
#include <vector>

#include "design/Circuit.h"
#include "impedancefile/ImpedanceFile.h"

namespace korvane::design {

class TMeasuredResponse {
public:
    // L and C positive and finite, the DCR and the Zobel's R and C zero or
    // more and finite, a curve; otherwise every result is NaN.
    TMeasuredResponse(const TFilter& filter,
                      std::shared_ptr<const impedancefile::TImpedanceCurve> load,
                      const std::optional<TZobel>& zobel);

    std::complex<double> At(double f_Hz) const;
    double GainDb(double f_Hz) const;
    double DcGainDb() const;
    double PhaseDeg(double f_Hz) const;

    double MinusThreeDbFrequency() const;
    // Nullopt when flat.
    std::optional<TPeak> Peak() const;

private:
    double Power(double f_Hz) const; // |H|^2
    std::vector<double> Grid() const;

    bool valid_ = false;
    TFilter filter_;
    std::shared_ptr<const impedancefile::TImpedanceCurve> load_;
    std::optional<TZobel> zobel_;
};

} // namespace korvane::design
