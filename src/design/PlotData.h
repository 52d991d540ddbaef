#pragma once

// The curves of a report's plot and the text in which they travel to the
// program that draws them (korvane-plot reads it on standard input), so
// that whatever draws is loaded only when a plot is asked for. No Qt.
//
// A plot is one or more panels over the same frequency range, each with its
// own curves; the single-ended filter and the bridge's modes get a panel
// each, so that curves which coincide (a bridge built from the same filter)
// are all seen.
//
// The text, one item per line, numbers as shortest round-trip doubles in the
// C locale; a frequency is finite, "inf" and "nan" are allowed for dB only:
//
//   korvane-plot 2
//   title <text>
//   range <f_min_Hz> <f_max_Hz>
//   tick <f_Hz> <label>         a labelled frequency of the axis
//   level <dB> <label>          a horizontal line (the -3 dB line)
//   mark <f_Hz> <label>         a vertical line (F, fsw)
//   panel <title>               the curves up to the next panel share a chart
//   curve <point count> <style> <label>
//   <f_Hz> <dB>                 point count lines, by strictly rising frequency
//   end
//
// Labels and titles run to the end of their line (UTF-8, no line break). A
// curve belongs to the panel above it; a style is a number from 0 to
// kMaxPlotCurves - 1 that the drawing turns into a colour and a dash, the
// same in every panel, so that one load looks the same wherever it is.
// The text is refused when it holds more than kMaxPlotCurves curves or a
// curve of more than kMaxCurvePoints points, so that what draws it has a
// bounded cost whatever it is handed.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::design {

// The most points one sampled curve holds (SampleCurve stops refining there).
inline constexpr std::size_t kMaxCurvePoints = 2000;

// SampleCurve's starting grid, evenly spaced on a log axis.
inline constexpr std::size_t kCurveGridPoints = 48;

// SampleCurve refines until the straight line between two neighbouring
// points is within this of the curve at their middle (on the log axis), so
// that the drawn line follows the response to well under a pixel.
inline constexpr double kCurveBendTolerance_dB = 0.02;

struct TPlotPoint {
    double f_Hz;
    double gain_dB;
};

struct TPlotCurve {
    std::string label;
    int style = 0; // 0 .. kMaxPlotCurves - 1
    std::vector<TPlotPoint> points;
};

struct TPlotPanel {
    std::string title;
    std::vector<TPlotCurve> curves;
};

struct TPlotLine {
    double at; // dB for a level, Hz for a tick or a mark
    std::string label;
};

struct TPlot {
    std::string title;
    double fMin_Hz = 0;
    double fMax_Hz = 0;
    std::vector<TPlotLine> ticks;
    std::vector<TPlotLine> levels;
    std::vector<TPlotLine> marks;
    std::vector<TPlotPanel> panels;
};

// A curve's value at a frequency in Hz, in dB. +infinity where the response
// is unbounded (an undamped resonance); NaN where it has no value, which
// leaves the frequency out.
using TCurveFunction = std::function<double(double f_Hz)>;

// The points of `gain` from fMin_Hz to fMax_Hz (0 < fMin < fMax, finite):
// - kCurveGridPoints evenly spaced on a log axis, both ends included;
// - every frequency of `exact_Hz` that lies in the range (the caller's f0,
//   peak, -3 dB point, F, fsw), so that those are drawn at their true value;
// - the middle of every pair of neighbours whose straight line misses the
//   curve there by more than kCurveBendTolerance_dB (or where either value
//   is infinite), again and again, down to neighbours a relative 1e-7
//   apart, so that a peak nobody named is drawn within a fraction of a
//   decibel of its height too.
// At most kMaxCurvePoints points, by rising frequency, no two alike.
std::vector<TPlotPoint> SampleCurve(const TCurveFunction& gain, double fMin_Hz, double fMax_Hz,
                                    std::span<const double> exact_Hz);

// The frequencies where a second-order response must be drawn exactly: f0,
// the -3 dB point, and the peak where there is one.
std::vector<double> KeyFrequencies(const TSecondOrder& form);

// A frequency as an engineer writes it on an axis: "200 Hz", "1 kHz",
// "19.99 kHz", "1.5 MHz" (4 significant digits at most, the separators
// given, Hz below 1 kHz, then kHz, MHz and GHz).
std::string FrequencyLabel(double f_Hz, const TFormatSettings& settings);

// The magnitude response of every load of the report, from F/100 to
// max(10 F, 2 fsw), curve by curve as ResponseCount counts them. Without a
// bridge one panel; with one, a panel for the single-ended filter, one for
// the differential mode of the filter split for a bridge (both splits share
// it) with the common mode of the split to ground, and one for a bridge in
// hand with its common mode when it has capacitors to ground. Each load
// keeps its style in every panel; a common mode, which for a split to
// ground falls exactly on the open load's curve, takes a dashed style (8,
// or the one after the loads if there are more). The analysed filter's L and C in the title ("in
// hand" for parts given), the -3 dB level (half power), marks at F and fsw, a tick at every power
// of ten. Never more than kMaxPlotCurves curves: those beyond the bound are left out (the companion
// refuses them before). Labels use the separators given.
//
// With TPlotQuantity::Phase the same panels and curves give the phase of
// each response in degrees (arg H, continuous from 0 at DC, from the same
// exact responses), without the -3 dB level and the common mode's curve.
enum class TPlotQuantity { Gain, Phase };
TPlot MakePlot(const TReport& report, const TFormatSettings& settings,
               TPlotQuantity quantity = TPlotQuantity::Gain);

std::string SerializePlot(const TPlot& plot);

// The plot back from its text; nullopt when the text does not follow the
// format above or exceeds its bounds.
std::optional<TPlot> ParsePlot(std::string_view text);

} // namespace korvane::design
