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
// What the drawing needs beyond the points is decided here too, so that
// korvane-plot and the designer's charts show the same: the value axis
// (ValueAxis), each curve's colour and dash (CurveLook), the colour and dash
// of the level and the marks (LineLook), where a curve leaves the top of the
// axis (LeavesTop) and how a value beyond the axis is held at its edge
// (DrawnValue), and where it leaves the bottom, beyond which it is not
// drawn (LeavesBottom, DrawnCurve). Besides the finished English labels the plot keeps what each
// label is made of (kinds and numbers), so that a window can write them in
// its own language.
//
// The text, one item per line, numbers as shortest round-trip doubles in the
// C locale; a frequency is finite, "inf" and "nan" are allowed for dB only:
//
//   korvane-plot 4
//   title <text>
//   range <f_min_Hz> <f_max_Hz>
//   band <f_min_Hz> <f_max_Hz>  the pass band's view, when there is one
//   note <text>                 only when nothing is drawn: why
//   tick <f_Hz> <label>         a labelled frequency of the axis
//   level <dB> <label>          a horizontal line (the -3 dB line)
//   mark <f_Hz> <kind> <label>  a vertical line: kind F, fsw or 2fsw (a BD
//                               bridge's differential ripple), at the edge
//                               of the range for one beyond it
//   panel <title>               the curves up to the next panel share a chart
//   curve <point count> <band point count> <style> <label>
//   <f_Hz> <dB>                 point count lines, by strictly rising frequency,
//                               then the band point count lines of the pass band
//   dashed <from_Hz> <to_Hz>    a stretch of the curve above drawn dashed (a
//                               measured load's parts not measured; to_Hz
//                               may be inf); none, one or more, rising
//   end
//
// Labels and titles run to the end of their line (UTF-8, no line break). A
// curve belongs to the panel above it; a style is a number from 0 to
// kMaxPlotCurves - 1 that CurveLook turns into a colour and a dash, the
// same in every panel, so that one load looks the same wherever it is.
// The text is refused when it holds more than kMaxPlotCurves curves or a
// curve of more than kMaxCurvePoints points, so that what draws it has a
// bounded cost whatever it is handed. The value axis is not in the text:
// ParsePlot sets it from the curves as MakePlot does for the gain.

#include <cstddef>
#include <cstdint>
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

// The plot's top is at most this many times F: a switching frequency far
// above F (1e308 Hz is a valid number) would otherwise take the axis to
// infinity, or to a span that no chart can lay out; such an fsw is marked at
// the top edge instead.
inline constexpr double kMaxPlotTopPerF = 1000;

// The value axis's limits for a gain: an undamped resonance would flatten
// the rest above the top, nothing below the bottom is of interest.
inline constexpr double kGainTopLimit_dB = 40;
inline constexpr double kGainBottomLimit_dB = -120;
inline constexpr double kGainStep_dB = 10;
inline constexpr double kPhaseStep_deg = 45;

// The pass band's own view: a 20 dB grid hides a peak of 1 dB, so the gain
// is drawn again from kPassBandLow_Hz (F/10 for an F below 200 Hz) to
// kPassBandTopPerF F on a scale of +-kPassBandScale_dB, kPassBandStep_dB a
// step.
inline constexpr double kPassBandLow_Hz = 20;
inline constexpr double kPassBandTopPerF = 2;
inline constexpr double kPassBandScale_dB = 6;
inline constexpr double kPassBandStep_dB = 2;

enum class TPlotQuantity { Gain, Phase };
enum class TFrequencyUnit { Hz, kHz, MHz, GHz };

struct TPlotPoint {
    double f_Hz;
    double gain_dB;
};

// What a curve's label names: a load (its resistance, infinite when open,
// and a loudspeaker's inductance, 0 for a resistor) or the common mode of
// the bridge whose panel it is in (the split to ground, the bridge in hand).
enum class TCurveKind { Load, CommonMode };

struct TPlotCurve {
    // "8 ohm + 68 uH", "open", "common mode of the split to ground, same as
    // open"
    std::string label;
    int style = 0; // 0 .. kMaxPlotCurves - 1
    std::vector<TPlotPoint> points;
    TCurveKind kind = TCurveKind::Load;
    double load_ohm = 0;
    double loadLe_uH = 0;
    // Stretches drawn dashed, by rising frequency and apart: where a
    // measured load's curve rests on no point of its file (held below the
    // first, the coil model above the last). Both ends are points of the
    // curve where they fall within the plot's range.
    struct TDashed {
        double from_Hz;
        double to_Hz; // may be +infinity
        friend bool operator==(const TDashed&, const TDashed&) = default;
    };
    std::vector<TDashed> dashed = {};
    // The network whose exact response (TExactResponse) the points come
    // from, bit for bit, so that the curve can be evaluated at other
    // frequencies too (the CSV); none for a curve read back from the text.
    std::optional<TNetwork> network = std::nullopt;
    // The earlier curve of the same panel whose response this one's is
    // exactly (SameResponse of their networks), or -1. Drawn over it, the
    // two would look like one: the label says ", same as " and its label.
    int sameAs = -1;
    // The gain over the pass band's view (TPlot::band), sampled as `points`
    // are; empty for a phase and without a view.
    std::vector<TPlotPoint> band = {};
};

// What a panel's title names. Single: the only panel, untitled. A bridge's
// panel gives its own parts: the filter split for a bridge (the leg, C
// across and C to ground of its two splits) or the bridge in hand (0 for a
// capacitor not given).
enum class TPanelKind { Single, SingleEnded, BridgeSplit, BridgeInHand };

struct TPlotPanel {
    std::string title;
    std::vector<TPlotCurve> curves;
    TPanelKind kind = TPanelKind::Single;
    TBridge parts;
};

// Tick: a frequency of the axis; HalfPower: the -3 dB level; F, Fsw and
// TwiceFsw (a BD bridge's differential ripple, where its differential
// attenuation applies): the marks.
enum class TLineKind { Tick, HalfPower, F, Fsw, TwiceFsw };

struct TPlotLine {
    double at; // dB for a level, Hz for a tick or a mark: where it is drawn
    std::string label;
    TLineKind kind = TLineKind::Tick;
    // What the label names: a mark's frequency, beyond `at` for an fsw past
    // the top of the range (the mark is drawn at the edge); `at` otherwise.
    double value = 0;
};

// The value axis: grid lines and labels at low, low + step, ... high.
struct TValueAxis {
    double low = 0;
    double high = 0;
    double step = 0;
};

// What the plot's title is made of: the report's R and F, the analysed
// filter's L and C (as typed when in hand), DCR and the Zobel network
// (0 when not there).
struct TPlotHeading {
    double R_ohm = 0;
    double F_Hz = 0;
    double L_uH = 0;
    double C_uF = 0;
    bool partsInHand = false;
    double dcr_ohm = 0;
    double zobelR_ohm = 0;
    double zobelC_uF = 0;
};

// Why a plot has nothing to draw: the analysed filter's L or C is not above
// zero (an F so high that the stored value rounds to 0), or no curve has a
// value in the range.
enum class TNothingDrawn { No, NoInductance, NoCapacitance, NoValue };

struct TPlot {
    std::string title;
    // Not No: the curves are empty or absent, and `note` says why in
    // English ("Nothing to draw: the stored L is 0 uH.").
    TNothingDrawn nothingDrawn = TNothingDrawn::No;
    std::string note;
    double fMin_Hz = 0;
    double fMax_Hz = 0;
    std::vector<TPlotLine> ticks;
    std::vector<TPlotLine> levels;
    std::vector<TPlotLine> marks;
    std::vector<TPlotPanel> panels;
    TPlotQuantity quantity = TPlotQuantity::Gain;
    TValueAxis axis;
    // The pass band's view: its range (both 0 without one) and its fixed
    // scale, -kPassBandScale_dB .. kPassBandScale_dB.
    double bandMin_Hz = 0;
    double bandMax_Hz = 0;
    TValueAxis bandAxis;
    TPlotHeading heading;
    // The curves beyond kMaxPlotCurves that MakePlot left out.
    std::size_t curvesLeftOut = 0;
    // The unit of an axis labelled by numbers alone: that of F.
    TFrequencyUnit axisUnit = TFrequencyUnit::kHz;
};

// The value axis of a plot's curves, over all its panels so that they line
// up: for a gain from the lowest to the highest finite gain (0 dB always
// in), 3 dB of room above, within kGainBottomLimit_dB .. kGainTopLimit_dB,
// on whole steps of 10 dB (20 dB beyond a span of 100 dB); for a phase whole
// steps of 45 degrees around the finite phases, one step at least.
TValueAxis ValueAxis(const std::vector<TPlotPanel>& panels, TPlotQuantity quantity);

// A curve's value as drawn: held at the axis's edge beyond it, so that a
// resonance leaves the plot at its top and stays within it. NaN stays NaN.
double DrawnValue(const TValueAxis& axis, double value);

// Where a curve rises above the axis: at its highest point there, and
// whether that value is unbounded (an undamped resonance). The drawing puts
// a triangle of the curve's colour on the top edge there and, for an
// unbounded value, writes kUnboundedLabel (or its translation) beside it.
struct TOffTop {
    double f_Hz;
    bool unbounded;
};
std::optional<TOffTop> LeavesTop(const TPlotCurve& curve, const TValueAxis& axis);
inline constexpr const char* kUnboundedLabel = "unbounded";

// Where a curve first falls through the bottom of the axis: the frequency
// where its drawn line (straight between points on the log axis) crosses
// it; nullopt when it never goes below. The drawing puts a triangle of the
// curve's colour under the bottom edge there, pointing down.
std::optional<double> LeavesBottom(const TPlotCurve& curve, const TValueAxis& axis);

// A curve's points as drawn: NaN values left out, values above the axis
// held at its top (DrawnValue); below the bottom the curve ends at the
// crossing (LeavesBottom) rather than run along the edge as if that were
// its response, and starts again at the crossing where it comes back up (a
// low-pass network has no zero of transmission, so it does not; were one
// to, the line would join the two crossings along the edge).
std::vector<TPlotPoint> DrawnCurve(const TPlotCurve& curve, const TValueAxis& axis);

// Whether two networks have the same response: their transfer functions
// N / D (ExactResponse.h, in s) are equal, N1 D2 = N2 D1 coefficient by
// coefficient within a relative 1e-9. A split to ground's common mode
// (L_leg, C_ground, r, open) has that of its differential open load
// (2 L_leg, C_ground / 2, 2 r, open), though no part is the same. A
// Thiele-Small load is never the same as anything (its motional branch is
// left out of the comparison).
bool SameResponse(const TNetwork& a, const TNetwork& b);

// The key figures of a curve, for a text in place of the chart: its value
// at `f_Hz` (a frequency it was sampled at exactly, such as F; NaN when it
// was not) and its highest point (NaN values left out; none for a curve
// without points).
struct TCurveFigures {
    double atF;
    std::optional<TPlotPoint> peak;
};
TCurveFigures CurveFigures(const TPlotCurve& curve, double f_Hz);

// How a line is drawn: 0xRRGGBB, a width in pixels and a dash.
enum class TDash { Solid, Dashed, Dotted };
struct TLineLook {
    std::uint32_t rgb;
    double width;
    TDash dash;
};

// A curve style's look: the first eight solid, in colours told apart by
// most readers, the colour-blind included; the next ones dashed, black
// first (a common mode is drawn so, over the curve it may share). Every
// style of 0 .. kMaxPlotCurves - 1 has a colour and dash of its own; a
// style out of range is taken as the nearest.
TLineLook CurveLook(int style);

// The look of the level (grey, dashed) and of the marks (F dark grey and fsw
// dark red, dotted; 2 fsw dark red, dashed), the same in every drawing. A
// tick has none to draw.
TLineLook LineLook(TLineKind kind);
inline constexpr std::uint32_t kPlotTextRgb = 0x303030;

// The grid: a line at each decade and at each step of the value axis, a
// lighter one at 2..9 of each decade; the axes in the texts' colour.
inline constexpr TLineLook kMajorGridLook{0xd0d0d0, 1, TDash::Solid};
inline constexpr TLineLook kMinorGridLook{0xececec, 1, TDash::Solid};
inline constexpr TLineLook kAxisLook{kPlotTextRgb, 1, TDash::Solid};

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

// The unit FrequencyLabel writes a frequency in, and the number in it.
struct TScaledFrequency {
    double value;
    TFrequencyUnit unit;
};
TScaledFrequency ScaleFrequency(double f_Hz);
double UnitHz(TFrequencyUnit unit);

// A frequency as an engineer writes it on an axis: "200 Hz", "1 kHz",
// "19.99 kHz", "1.5 MHz" (4 significant digits at most, the separators
// given, Hz below 1 kHz, then kHz, MHz and GHz).
std::string FrequencyLabel(double f_Hz, const TFormatSettings& settings);

// The magnitude response of every load of the report, from F/100 to
// max(10 F, 2 fsw, and 4 fsw for a BD bridge) but at most kMaxPlotTopPerF F, curve by curve as
// ResponseCount counts them. Without a bridge one panel; with one, a panel for the single-ended
// filter, one for the differential mode of the filter split for a bridge (both splits share it)
// with the common mode of the split to ground, and one for a bridge in hand with its common mode
// when it has capacitors to ground. Each load keeps its style in every panel; a common mode,
// labelled by its bridge ("common mode of the split to ground", "... of the bridge in hand"), takes
// a dashed style (8, or the one after the loads if there are more). A curve whose network has the
// response of an earlier one in its panel (SameResponse: the split to ground's common mode and the
// open load) says so in its label (sameAs). The analysed filter's L and C in the title ("in hand"
// for parts given), the -3 dB level (half power), marks at F and fsw, and at 2 fsw for a BD bridge
// ("2fsw 800 kHz"), a tick at every power of ten, the value axis of the curves (ValueAxis), for
// the gain the pass band's view (bandMin_Hz, bandMax_Hz, bandAxis, each curve's band). A mark
// beyond the range is drawn at its top edge, its label naming it with an arrow ("fsw 30 MHz ->",
// the arrow U+2192). When no curve has a value (the filter's L or C not above zero), nothingDrawn
// and the note say why. Never more than kMaxPlotCurves curves: those beyond the bound are left out
// and counted in curvesLeftOut (the companion refuses them before). Labels use the separators
// given; the parts of each label are kept beside it.
//
// With TPlotQuantity::Phase the same panels and curves give the phase of
// each response in degrees (arg H, continuous from 0 at DC, from the same
// exact responses), without the -3 dB level and the common mode's curve.
TPlot MakePlot(const TReport& report, const TFormatSettings& settings,
               TPlotQuantity quantity = TPlotQuantity::Gain);

std::string SerializePlot(const TPlot& plot);

// The plot back from its text, its value axis that of the gain; the
// parts of the labels are not in the text, only the marks' kinds; nullopt
// when the text does not follow the
// format above or exceeds its bounds.
std::optional<TPlot> ParsePlot(std::string_view text);

} // namespace korvane::design
