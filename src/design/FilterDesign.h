#pragma once

// The filter behind Korvane's two numbers, as a designer checks it: the
// textbook second-order RLC low-pass with a source of zero impedance, the
// inductance L in series (with its resistance DCR in series with it, when
// given) and the capacitance C across the load resistance R.
//
// Units: L in uH, C in uF, resistances in ohm, frequencies in Hz, gains in dB
// (20 log10 of a voltage ratio). No Qt, no state, no exceptions: what cannot
// be computed comes out as a non-finite value, and the contract of each
// function says which: +infinity for a value without bound (the Q of a
// filter without losses), NaN for a value that cannot be computed. An L or C
// that is not a positive finite number (an L stored as 0 once the square of
// the angular frequency overflowed) describes no filter: everything computed
// from it is NaN.
//
// The transfer function, with r the DCR and all values in SI units:
//
//            V_load          R                       K
//   H(s) = -------- = --------------------- = -------------------------
//            V_src     R + (r + sL)(1 + sRC)   (s/w0)^2 + s/(w0 Q) + 1
//
//   K    = R / (R + r)                      (DC gain)
//   w0^2 = (R + r) / (L R C)                (natural frequency f0 = w0 / 2pi)
//   Q    = sqrt((R + r) L R C) / (L + r R C)
//
// so with DCR the response is still exactly second order, and the closed
// forms below hold for every load. With x = f / f0 and q2 = Q^2:
//
//   |H/K|^2 = 1 / ((1 - x^2)^2 + x^2 / q2)
//   -3 dB:  x^2 = (b + sqrt(b^2 + 4)) / 2,  b = 2 - 1/q2   (one root, always)
//   peak:   where q2 > 1/2: x^2 = 1 - 1/(2 q2),
//           height |H/K| = Q / sqrt(1 - 1/(4 q2))
//
// An open load (R = +infinity) is the limit: K = 1, w0^2 = 1/(LC),
// Q = sqrt(L/C) / r, and without DCR Q is unbounded (+infinity), the peak
// unbounded at f0 and the -3 dB point at f0 sqrt(1 + sqrt 2).
//
// Every function computes in long double and rounds its result to double
// once.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "design/Circuit.h"
#include "design/OutputImpedance.h"
#include "design/PartCurve.h"
#include "design/Ratings.h"
#include "design/Tolerances.h"

namespace korvane::design {

// The second-order form of a filter driving one load.
struct TSecondOrder {
    double K = 1;     // DC gain, R / (R + r), 0 < K <= 1
    double f0_Hz = 0; // natural frequency
    double q2 = 0;    // Q squared; +infinity for an undamped filter
};

// The normalised form of `filter` driving `load_ohm` (> 0, or kOpenLoad).
// Positive finite L and C give a positive f0; other L or C give NaN in every
// field.
TSecondOrder SecondOrder(const TFilter& filter, double load_ohm);

// 1 / (2 pi sqrt(L C)), in Hz; NaN unless L and C are positive and finite.
double NaturalFrequency(double L_uH, double C_uF);

// R sqrt(C / L): the Q of the lossless filter at load R; NaN unless L and C
// are positive and finite.
double LosslessQ(double R_ohm, double L_uH, double C_uF);

// 20 log10 |H(j 2 pi f)|: the gain from the source to the load, DC divider
// included. +infinity at the resonance of an undamped filter.
double GainDb(const TSecondOrder& form, double f_Hz);

// The frequency where the gain is 10 log10(2) dB (half the power) below the
// DC gain. Finite for every filter with finite f0, undamped ones included.
double MinusThreeDbFrequency(const TSecondOrder& form);

// The response has a maximum above its DC level exactly when Q > 1/sqrt 2.
// A Q within a relative 1e-12 of 1/sqrt 2 (2 Q^2 <= 1 + 1e-12) counts as
// flat: the peak it would give is below 1e-23 dB, and a design computed for
// 1/sqrt 2 must not show one from its last rounding. Nullopt when flat or
// damped harder; both fields NaN when the form cannot be computed.
std::optional<TPeak> Peak(const TSecondOrder& form);

// The height from which the report calls a response peaked. The window's
// own values give Q = 0.7096, just above 1/sqrt 2, whose maximum is
// 0.0002 dB high at a tenth of f0: no bump anyone can measure, and a table
// rounded to 0.01 dB would show it as "0.00". Below this height the report
// reads flat; the exact height stays in TPeak.
inline constexpr double kPeakThreshold_dB = 0.01;

// Whether the report calls `peak` a peak: at least kPeakThreshold_dB high
// (an unbounded one included). False without a peak, and for a peak that
// cannot be computed.
bool IsPeaked(const std::optional<TPeak>& peak);

// One row of a load table: the filter with one load, evaluated at F.
struct TLoadResponse {
    double load_ohm; // kOpenLoad for an open output
    double f0_Hz;
    double Q;            // +infinity when undamped
    double dcGain_dB;    // 20 log10 K: 0, or below with DCR
    double gainAtF_dB;   // GainDb at F
    double fMinus3dB_Hz; // MinusThreeDbFrequency
    std::optional<TPeak> peak;
    double loadLe_uH = 0; // the load's inductance: a loudspeaker
    // The whole loudspeaker, for a Thiele-Small load (R_e = load_ohm,
    // L_e = loadLe_uH).
    std::optional<speaker::TThieleSmall> thieleSmall;
    // The measured impedance, for a load read from a file (R_e = load_ohm,
    // L_e = loadLe_uH: its coil model's).
    std::shared_ptr<const TMeasuredLoad> measured;
    // False where the response has no single f0 or Q (a loudspeaker, or a
    // Zobel network across the load): f0_Hz and Q are NaN and stand for
    // nothing (AnalyseNetwork).
    bool secondOrder = true;
};
TLoadResponse AnalyseLoad(const TFilter& filter, double load_ohm, double F_Hz);

// The exact second-order Butterworth values for load R at cut-off F:
// C = 1 / (2 pi sqrt2 F R), L = sqrt2 R / (2 pi F).
struct TButterworth {
    double L_uH;
    double C_uF;
};
TButterworth Butterworth(double R_ohm, double F_Hz);

// A bridge-tied load R driven by two legs, each with its own inductor L_leg
// (and its DCR r), as built: a capacitor across the load, C_across, and one
// from each output to ground, C_ground. A capacitor that is not fitted is 0;
// a bridge has at least one of them. The circuit has two modes:
//
// - differential, what the load sees: the two inductors in series
//   (2 L_leg, DCR 2 r) and C_across + C_ground / 2 across the load (the two
//   capacitors to ground are in series across it); the single-ended circuit
//   above with these values;
// - common mode, both outputs moving together: no current flows through the
//   load or C_across, so each leg is L_leg with r driving its own C_ground
//   alone, the single-ended circuit with an open load:
//   f_cm = 1 / (2 pi sqrt(L_leg C_ground)), Q_cm = sqrt(L_leg / C_ground) / r,
//   unbounded without DCR. Without capacitors to ground nothing filters it.
//
// Without a capacitor across, f_cm is the differential f0 exactly: the
// common mode resonates at the filter's own cut-off.
struct TBridge {
    double Lleg_uH = 0;
    double Cacross_uF = 0;
    double Cground_uF = 0;
};

// Across and ToGround: the two ways a single-ended filter (L, C) is split
// over a bridge with the same differential response, L / 2 per leg and C
// across the load or 2 C from each output to ground. Given: a bridge as
// built, whatever its capacitors.
enum class TBridgeLayout { Across, ToGround, Given };
// The split of (L, C) for Across or ToGround (Given counts as Across).
TBridge SplitForBridge(double L_uH, double C_uF, TBridgeLayout layout);

// The single-ended filter of the differential mode: {2 L_leg, C_across +
// C_ground / 2, 2 dcr}.
TFilter DifferentialMode(const TBridge& bridge, double dcr_ohm);
// The single-ended filter of one leg in the common mode, {L_leg, C_ground,
// dcr}, to be analysed with an open load; nullopt without capacitors to
// ground.
std::optional<TFilter> CommonMode(const TBridge& bridge, double dcr_ohm);

// "AD" or "BD" (upper or lower case); nullopt otherwise.
std::optional<TModulation> ModulationByName(std::string_view name);
std::string_view ModulationName(TModulation modulation);
// The frequency of the differential ripple: fsw (AD) or 2 fsw (BD).
double DifferentialRippleFrequency(TModulation modulation, double fsw_Hz);

// Standard values: the E series of preferred numbers, each a list of
// mantissas 10..99 repeated in every decade.
enum class TSeries { E6, E12, E24 };
// "E6", "E12" or "E24" (upper or lower case "e"); nullopt otherwise.
std::optional<TSeries> SeriesByName(std::string_view name);
std::string_view SeriesName(TSeries series);
std::span<const int> SeriesMantissas(TSeries series);

// A value of a series counted by its index: index n is mantissa
// n mod size, times 10^(floor(n / size) - 1), so index 0 is 1.0 and index
// `size` is 10. `value` is the double nearest to that decimal number.
struct TSeriesValue {
    long index;
    double value;
};
TSeriesValue SeriesValue(std::span<const int> mantissas, long index);

// The series value nearest to `value` (finite, > 0) on a log scale: of the
// two series values a <= value < b around it, a when value^2 < a b and b
// otherwise, so a value on the geometric middle goes up. The comparison is
// in long double, where the squares of two doubles compare exactly unless
// they are within one part in 2^63. For the E series no double lies exactly
// on a middle, since no product of two neighbours is a perfect square; the
// rule matters for other series and for the doubles next to the middle.
// A value that is not finite and above zero has no nearest: NaN, index 0.
TSeriesValue NearestInSeries(double value, std::span<const int> mantissas);

// A pair of standard parts and what it gives at the nominal load, without
// losses: f0 = NaturalFrequency, Q = LosslessQ.
struct TPartPair {
    double L_uH;
    double C_uF;
    double f0_Hz;
    double Q;
};
struct TSeriesChoice {
    TSeries series;
    TPartPair nearest; // the nearest series values of L and C
    // Of the nine pairs with each value of `nearest` moved by -1, 0 or +1
    // steps in the series: those with |f0 - F| <= 0.1 F, and of them the one
    // with Q closest to 1/sqrt2. Pairs whose distances from 1/sqrt2 differ
    // by at most 1e-9 Q count as equally close (pairs with the same ratio
    // C / L, such as 240 and 12 against 220 and 11, have the same Q but for
    // rounding); of those the one with f0 closest to F wins, then the first
    // in the order L step, C step from -1 to +1. Nullopt when none is
    // within 10 %.
    std::optional<TPartPair> bestNeighbour;
};
TSeriesChoice ChooseParts(TSeries series, double L_uH, double C_uF, double R_ohm, double F_Hz);

// The same choice for a bridge built one of the two ways of SplitForBridge
// (one capacitor fitted): L is the inductor of each leg, C the capacitor
// fitted, and f0 and Q those of the differential mode at load R, without
// losses.
TSeriesChoice ChooseBridgeParts(TSeries series, const TBridge& bridge, double R_ohm, double F_Hz);

// A single-ended filter's L (uH) and C (uF) without losses.
struct TParts {
    double L_uH = 0;
    double C_uF = 0;
};

// What the companion's report asks for beyond R and F.
struct TReportOptions {
    std::vector<TLoad> loads; // empty: R, R/2, 2R and open
    double dcr_ohm = 0;       // per inductor
    bool btl = false;
    TSeries series = TSeries::E12;
    std::optional<double> fsw_Hz;
    TModulation modulation = TModulation::AD;
    // The parts in hand, analysed in place of the stored L and C.
    std::optional<TParts> partsInHand;
    // A bridge as built (it asks for the bridge's section as btl does).
    std::optional<TBridge> bridgeInHand;
    // A Zobel network across the load (across a bridge): part of every load
    // response, of the attenuation at fsw and of the nominal load's phase
    // and delay.
    std::optional<TZobel> zobel;
    // The Zobel network chosen for the first loudspeaker among the loads
    // (ChooseZobel), in place of `zobel`.
    bool zobelAuto = false;
    // The power stage's supply PVCC, which asks for the ratings, and the
    // on-resistance of each switch.
    std::optional<double> supply_V;
    double rdson_ohm = 0;
    // The top of the band the worst case covers; F when not given.
    std::optional<double> band_Hz;
    // The parts' tolerances, which ask for the corners.
    std::optional<TTolerance> tolerance;
    // The inductor in hand's L against its DC current (the bridge's legs'
    // with bridgeInHand), which asks for L at its worst-case peak current.
    std::optional<TPartCurve> inductorCurve;
    // The capacitor in hand's C against its DC voltage: the output's, or
    // the bridge in hand's to ground; it asks for C at PVCC / 2.
    std::optional<TPartCurve> capacitorCurve;
};

// A loudspeaker: a voice coil with its inductance, or a Thiele-Small load.
bool IsLoudspeaker(const TLoad& load);

// The Zobel network chosen for a loudspeaker (speaker::SuggestZobel: R_e
// and L_e / R_e^2, with L_e + L_2 for a lossy coil), its nearest standard
// parts, and how far the loudspeaker with it across is from R_e at F:
// (|Z || Z_zobel| - R_e) / R_e * 100. Zero for a bare voice coil but for
// rounding; a Thiele-Small load keeps its motional branch, a lossy coil is
// compensated approximately.
struct TZobelChoice {
    TLoad load;
    TZobel zobel;
    double standardR_ohm;
    double standardC_uF;
    bool approximate;
    double deviationAtF_percent;
};
// For the first loudspeaker among `loads`; nullopt when there is none.
std::optional<TZobelChoice> ChooseZobel(const std::vector<TLoad>& loads, TSeries series,
                                        double F_Hz);

// The responses a report with these options holds: one per load for the
// single-ended filter, and with a bridge as many again for its differential
// mode (the two ways of splitting the filter share it) and the common mode
// of the split to ground, and for a bridge in hand one per load and its
// common mode when it has capacitors to ground. A plot draws one curve for
// each.
std::size_t ResponseCount(const TReportOptions& options);

// The most curves a plot draws: more cannot be told apart, and each costs
// the drawing time and memory of hundreds of points. Fourteen is the
// default loads of the single-ended filter, the bridge and a bridge in
// hand, with the common mode of both bridges.
inline constexpr std::size_t kMaxPlotCurves = 14;

// The common mode of a bridge: its one leg with an open load.
struct TCommonModeReport {
    std::optional<double> f0_Hz; // nullopt without capacitors to ground
    std::optional<double> Q;     // with the DCR; +infinity without it
    // With fsw: -GainDb of the common mode at fsw, 0 without capacitors to
    // ground.
    std::optional<double> attenuationAtFsw_dB;
    // No capacitor across: f_cm is the differential f0, which lies at F
    // only for a split of the Butterworth values (not for parts in hand).
    bool atDifferentialF0 = false;
};

// The inductor in hand at its own worst-case peak current (InductorAtPeak
// with the ratings' worst case over the same loads and band), and the
// filter at full power with that L: f0, Q and the gain at F at the nominal
// load as the load table has them, the inductor's ripple as the ratings
// have it. Saturated: L there is below kSaturatedFraction of L at 0 A.
struct TInductorCurveReport {
    TInductorAtPeak atPeak;
    double L0_uH;       // the curve's first point
    double lastPoint_A; // the curve's last point
    bool saturated;
    TLoadResponse fullPower;
    std::optional<double> ripple_App; // with fsw
};

// The capacitor that sits at a DC voltage, PVCC / 2 (the output's of a
// single-ended filter, each to ground of a bridge; one across a bridge's
// load sits at 0 V and keeps its value), read on its curve; the filter's
// f0, Q and gain at F at the nominal load with it, as the load table has
// them.
struct TCapacitorCurveReport {
    double dc_V;
    double C0_uF; // the curve's first point
    TCurveValue C_uF;
    double lastPoint_V;
    TLoadResponse response;
};

// One bridge as built, in both modes.
struct TBridgeLayoutReport {
    TBridgeLayout layout;
    TBridge parts;
    // The split layouts only: the same split of the Butterworth values for R
    // and F, and the standard parts (ChooseBridgeParts).
    std::optional<TBridge> butterworth;
    std::optional<TSeriesChoice> standard;
    double f0_Hz; // differential mode at the nominal load, lossless
    double Q;
    std::vector<TLoadResponse> loads; // differential mode, DCR 2 r
    // With fsw: -GainDb of the differential mode at the nominal load at
    // TBridgeReport::differentialRipple_Hz.
    std::optional<double> differentialAttenuation_dB;
    TCommonModeReport commonMode;
    // The differential mode at the nominal load; the two splits share it.
    TOutputResponse output;
    std::optional<TToleranceReport> tolerances; // with a tolerance
    // This layout's inductors and capacitors, with a supply.
    std::optional<TRatings> ratings;
    // The bridge in hand's leg inductors on their curve, with the ratings.
    std::optional<TInductorCurveReport> inductorCurve;
    std::optional<TCapacitorCurveReport> capacitorCurve;
};

struct TBridgeReport {
    TModulation modulation;
    std::optional<double> differentialRipple_Hz; // with fsw: fsw (AD) or 2 fsw (BD)
    // The analysed filter split with its C across the load, then with 2 C
    // to ground, then the bridge in hand if one was given.
    std::vector<TBridgeLayoutReport> layouts;
};

// The parts in hand against the Butterworth values.
struct TPartsInHandReport {
    TParts parts;
    double Ldeviation_percent; // (in hand - Butterworth) / Butterworth * 100
    double Cdeviation_percent;
};

// The whole report for the stored values of one Calculate run: R, F
// positive and finite (the caller refuses others); L and C as stored.
struct TReport {
    double R_ohm;
    double F_Hz;
    double dcr_ohm;
    double L_uH; // as stored by Calculate
    double C_uF;
    TButterworth butterworth;
    double Ldeviation_percent; // (stored - Butterworth) / Butterworth * 100
    double Cdeviation_percent;
    std::optional<TPartsInHandReport> partsInHand;
    // What the report analyses: the parts in hand, else the stored L and C;
    // with the DCR.
    TFilter filter;
    double f0_Hz; // lossless, of `filter` at R
    double Q;
    std::vector<TLoadResponse> loads; // `filter` at each load
    std::optional<TBridgeReport> bridge;
    TSeriesChoice parts; // nearest to `filter`
    std::optional<double> fsw_Hz;
    // -GainDb at fsw, nominal load, with DCR (and the Zobel network).
    std::optional<double> attenuationAtFsw_dB;
    // fsw at or below F: the filter does not attenuate the ripple it is for.
    bool fswNotAboveF = false;
    std::optional<TZobel> zobel;             // across the load, in every response
    std::optional<TZobelChoice> zobelChoice; // --zobel auto: how `zobel` was chosen
    std::optional<double> supply_V;
    double rdson_ohm = 0;
    TOutputResponse output;                     // `filter` at R
    std::optional<TToleranceReport> tolerances; // `filter` at R
    std::optional<TRatings> ratings;            // `filter` single-ended
    // The single-ended inductor in hand on its curve, with the ratings.
    std::optional<TInductorCurveReport> inductorCurve;
    std::optional<TCapacitorCurveReport> capacitorCurve;
};
TReport BuildReport(double R_ohm, double F_Hz, double L_uH, double C_uF,
                    const TReportOptions& options);

// The loads a report shows: `options.loads`, or R, R/2, 2R and open.
std::vector<TLoad> ReportLoads(double R_ohm, const TReportOptions& options);

} // namespace korvane::design
