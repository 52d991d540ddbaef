#pragma once

// A load's measured impedance (a loudspeaker's, as an analyser writes it),
// read from a text file, and its value at any frequency from DC up, far
// above the measurement (the filter needs Z up to the switching frequency).
// No Qt; nothing throws but std::bad_alloc.
//
// The file: one point per line, "frequency magnitude phase" in hertz, ohms
// and degrees, separated by spaces or tabs; further columns are ignored.
// Blank lines, and lines whose first character other than a blank is '*',
// '#' or ';', are comments. Lines end in LF or CR LF. Numbers are read by
// std::from_chars: a dot as the decimal separator whatever the locale, an
// exponent allowed, a leading '+' too; anything else where a number belongs
// is an error. Refused, with the line (counted from 1) where it is found:
// - a line with fewer than three fields;
// - one of the three that is not a number, or a number that is not finite;
// - a frequency at or below zero, or not above the previous point's;
// - a magnitude at or below zero, a phase outside -90 .. 90 degrees (a
//   passive load's resistance is never negative);
// - a line longer than kMaxLineBytes bytes, its line end not counted, and a
//   file of more than kMaxLines lines: refused as soon as the reading gets
//   there, so neither is ever held whole; a regular file larger than such
//   lines can be is refused by its size before a byte is read;
// and for the file as a whole (line 0): fewer than two points, and what the
// system says when the file cannot be opened or read.
//
// Z(f), for f >= 0:
// - at a point's frequency: that point, exactly;
// - between two points f1 < f < f2: ln|Z| and the phase linear in ln f,
//   that is the complex ln Z = ln|Z| + j phase linear in x = ln f. Its error
//   in ln Z (the magnitude's relative error, and the phase's in radians) is
//   at most h^2 / 8 times the largest |d^2 ln Z / dx^2| between the points,
//   h = ln(f2 / f1): the remainder of linear interpolation;
// - below the first point, down to DC: the first point's complex impedance,
//   held (a load's DC gain through a resistance r is then
//   |Z_low / (Z_low + r)|);
// - above the last point: the coil model
//       Z = Re + j w Le + (R2 || j w L2) = Re + j w Le + j w L2 / (1 + j w tau),
//   tau = L2 / R2: the voice coil's resistance and inductance, and the
//   lossy inductance of the eddy currents in the pole piece. A fit need not
//   pass through the last point: the step there is its residual.
//
// The coil model's fit. Within one octave Re cannot be told from R2, so Re
// is not fitted: it is given, or taken from the curve's low end as the
// lowest resistance |Z| cos(phase) of the points above the resonance (the
// point of highest |Z|; all points when that is the last one). No part of a
// passive load has a negative resistance, so this is at or above the true
// Re, and close to it where the loudspeaker's motional part has faded.
// Le, L2 and R2 are fitted to the points of the top octave (from f_last / 2
// to f_last; the last two points when it holds fewer) by least squares on
// the complex Z - Re:
//       minimise  sum_k |Z_k - Re - j w_k Le - j w_k L2 / (1 + j w_k tau)|^2.
// For one tau the sum is quadratic in Le and L2: solved in closed form with
// Le >= 0 and L2 >= 0 (on the boundary when the free minimum lies beyond
// it). tau is sought on a logarithmic grid, w tau from 1e-3 to 1e3 at the
// octave's geometric middle, and refined by a golden-section search around
// the grid's best. Where L2 comes out 0 the branch is absent (R2 is then
// reported as 0 and plays no part).
//
// Units: Hz, ohms, degrees, microhenries.

#include <complex>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::impedancefile {

inline constexpr std::size_t kMaxLines = 100000;
inline constexpr std::size_t kMaxLineBytes = 1000;

struct TImpedancePoint {
    double f_Hz;
    double magnitude_ohm;
    double phase_deg;
    friend bool operator==(const TImpedancePoint&, const TImpedancePoint&) = default;
};

// Z = Re + j w Le + (R2 || j w L2), as fitted above.
struct TCoil {
    double Re_ohm;
    double Le_uH;
    double R2_ohm;
    double L2_uH;
};

// A stretch of frequencies, from_Hz to to_Hz (to_Hz may be infinite).
struct TFrequencyRange {
    double from_Hz;
    double to_Hz;
};

class TImpedanceCurve {
public:
    // `points` as the file gives them: at least two, frequencies rising
    // above 0, magnitudes above 0, phases within -90 .. 90, all finite.
    // `Re_ohm`, when given, is positive and finite (else the curve's).
    TImpedanceCurve(std::vector<TImpedancePoint> points, std::optional<double> Re_ohm);

    std::span<const TImpedancePoint> Points() const { return points_; }
    const TCoil& Coil() const { return coil_; }
    bool ReGiven() const { return reGiven_; }
    // Where Z is not measured: held from DC to the first point, the coil
    // model from the last point up.
    TFrequencyRange Held() const;
    TFrequencyRange Modelled() const;

    // Z(f) as described above: magnitude and phase (f_Hz is f), and the
    // complex value. NaN for an f that is negative or NaN.
    TImpedancePoint Polar(double f_Hz) const;
    std::complex<double> At(double f_Hz) const;

private:
    std::vector<TImpedancePoint> points_;
    TCoil coil_{};
    bool reGiven_ = false;
};

// What is wrong with a file: the line (0 for the file as a whole) and the
// problem in words, e.g. "the phase '95' is outside -90 to 90 degrees".
struct TImpedanceError {
    std::size_t line;
    std::string problem;
    friend bool operator==(const TImpedanceError&, const TImpedanceError&) = default;
};

struct TReadImpedance {
    std::optional<TImpedanceCurve> curve;
    std::optional<TImpedanceError> error;
};

// The file's text read as above, with its bounds.
TReadImpedance ParseImpedance(std::string_view text, std::optional<double> Re_ohm = std::nullopt);

// The file at `path`, read line by line through a bounded buffer: a
// regular file, or a pipe, FIFO or device, opened without waiting for a
// writer (a FIFO nobody writes to reads as empty).
TReadImpedance ReadImpedanceFile(const std::string& path,
                                 std::optional<double> Re_ohm = std::nullopt);

// "'PATH' line N: PROBLEM", or "'PATH': PROBLEM" for line 0.
std::string ErrorText(const std::string& path, const TImpedanceError& error);

} // namespace korvane::impedancefile
