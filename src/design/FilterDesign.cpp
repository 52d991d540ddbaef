/*
 * Derives filter parts and the figures of a complete report from a load resistance, a frequency
 * and a set of options. SecondOrder reduces a filter and a resistor to K, f0 and Q^2, and the
 * gain, -3 dB and peak functions work from that form alone. Standard values are addressed by an
 * integer index that runs across decades, which lets the pair search step to neighbours.
 * BuildReport ties these together: it settles the Zobel network and the filter first, because the
 * later analyses read them, starts the bridge layouts, rates the single-ended output, then
 * collects the layouts.
 */
#include "design/FilterDesign.h"

#include "design/ExactResponse.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <future>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace korvane::design {

namespace {

using Ld = long double;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;
constexpr Ld kSqrt2 = 1.414213562373095048801688724209698079L;
constexpr Ld kLn10 = 2.302585092994045684017999235960555783L;
constexpr Ld kMega = 1e6L;
constexpr Ld kInf = std::numeric_limits<Ld>::infinity();
// 2 Q^2 must exceed 1 by more than this for a peak (see Peak).
constexpr Ld kFlatMargin = 1e-12L;
// Two pairs whose Q differ by less than this, relatively, are as good.
constexpr Ld kSameQ = 1e-9L;

Ld Log10Of1Plus(Ld x) {
    return std::log1p(x) / kLn10;
}

constexpr std::array kE6 = {10, 15, 22, 33, 47, 68};
constexpr std::array kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                             33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

long FloorDiv(long a, long b) {
    // C++ division truncates towards zero, so a negative inexact quotient is lowered by one: -1 /
    // 6 gives 0 and becomes -1, and index -1 falls in the decade below.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A part value that describes a filter.
bool IsPart(double value) {
    return value > 0 && !std::isinf(value);
}

} // namespace

TSecondOrder SecondOrder(const TFilter& filter, double load_ohm) {
    // In uH, uF and ohm, L and r R C are both in uH and Q is free of units;
    // only f0 carries the 10^6 of (uH uF)^-1/2.
    const Ld L = filter.L_uH;
    const Ld C = filter.C_uF;
    const Ld r = filter.dcr_ohm;
    TSecondOrder form;
    // NaN in all three fields travels on through the gain, -3 dB and peak functions, so bad parts
    // show up in the results and are not taken for a flat filter.
    if (!IsPart(filter.L_uH) || !IsPart(filter.C_uF))
        return {kNaN, kNaN, kNaN};
    // With R infinite the general formulas below would give infinity over infinity, so their
    // limits are written out.
    if (std::isinf(load_ohm)) {
        form.K = 1;
        form.f0_Hz = static_cast<double>(kMega / (2 * kPi * std::sqrt(L * C)));
        // Q = sqrt(L / C) / r, unbounded without losses.
        form.q2 =
            r > 0 ? static_cast<double>(L / C / (r * r)) : std::numeric_limits<double>::infinity();
        return form;
    }
    const Ld R = load_ohm;
    // Q is sqrt((R + r) L R C) / (L + r R C), returned squared since the formulas that use it need
    // Q^2. For 16 uH, 1 uF, 4 ohm and no DCR, q2 is 4 * 16 * 4 / 16^2 = 1 and f0 is 1e6 / (2 pi 4)
    // = 39.8 kHz.
    const Ld damping = L + r * R * C;
    form.K = static_cast<double>(R / (R + r));
    form.f0_Hz = static_cast<double>(kMega * std::sqrt((R + r) / (L * R * C)) / (2 * kPi));
    form.q2 = static_cast<double>((R + r) * L * R * C / (damping * damping));
    return form;
}

double NaturalFrequency(double L_uH, double C_uF) {
    if (!IsPart(L_uH) || !IsPart(C_uF))
        return kNaN;
    return static_cast<double>(kMega / (2 * kPi * std::sqrt(static_cast<Ld>(L_uH) * C_uF)));
}

double LosslessQ(double R_ohm, double L_uH, double C_uF) {
    if (!IsPart(L_uH) || !IsPart(C_uF))
        return kNaN;
    return static_cast<double>(R_ohm * std::sqrt(static_cast<Ld>(C_uF) / L_uH));
}

double GainDb(const TSecondOrder& form, double f_Hz) {
    const Ld x = static_cast<Ld>(f_Hz) / form.f0_Hz;
    const Ld x2 = x * x;
    const Ld a = 1 / static_cast<Ld>(form.q2);
    // Same as 1 - x^2, but factored so that its digits survive close to resonance. At x = 2 with
    // q2 = 0.5, d is 9 + 8 = 17, or -12.3 dB against DC.
    const Ld notch = (1 - x) * (1 + x);
    const Ld d = notch * notch + x2 * a;
    if (d == 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(20 * std::log10(static_cast<Ld>(form.K)) - 10 * std::log10(d));
}

double MinusThreeDbFrequency(const TSecondOrder& form) {
    // The positive root of u^2 - b u - 1 = 0; the other root is -1/u, so the
    // form without cancellation is picked by the sign of b.
    const Ld b = 2 - 1 / static_cast<Ld>(form.q2);
    const Ld s = std::sqrt(b * b + 4);
    // Adding b and s for a strongly negative b would subtract nearly equal numbers. A Butterworth
    // has q2 = 0.5, so b = 0, s = 2 and u = 1: its -3 dB point is f0. With q2 = 1, b is 1 and u
    // 1.618, or 1.272 f0.
    const Ld u = b >= 0 ? (b + s) / 2 : 2 / (s - b);
    return static_cast<double>(form.f0_Hz * std::sqrt(u));
}

std::optional<TPeak> Peak(const TSecondOrder& form) {
    const Ld q2 = form.q2;
    // Returned as a NaN peak, because an empty result would read as a flat response.
    if (std::isnan(q2))
        return TPeak{kNaN, kNaN};
    if (std::isinf(q2))
        return TPeak{std::numeric_limits<double>::infinity(), form.f0_Hz};
    const Ld excess = 2 * q2 - 1;
    if (!(excess > kFlatMargin))
        return std::nullopt;
    // u = x^2 at the peak = 1 - 1/(2 q2), and |H/K|^2 there is
    // 1/(1 - u^2) = q2 / (1 - 1/(4 q2)). The first form keeps its digits
    // for a Q just above 1/sqrt2, the second for a large Q, where u is 1 to
    // the last bit.
    const Ld u = excess / (2 * q2);
    // With q2 = 1, u is 0.5 and u^2 0.25, so the first form applies: -10 log10(0.75) = 1.25 dB, at
    // 0.707 f0.
    const Ld height = u * u < 0.5L ? -10 * std::log1p(-u * u) / kLn10
                                   : 10 * std::log10(q2) - 10 * Log10Of1Plus(-1 / (4 * q2));
    return TPeak{static_cast<double>(height), static_cast<double>(form.f0_Hz * std::sqrt(u))};
}

bool IsPeaked(const std::optional<TPeak>& peak) {
    return peak && peak->height_dB >= kPeakThreshold_dB;
}

TLoadResponse AnalyseLoad(const TFilter& filter, double load_ohm, double F_Hz) {
    const TSecondOrder form = SecondOrder(filter, load_ohm);
    TLoadResponse row;
    row.load_ohm = load_ohm;
    row.f0_Hz = form.f0_Hz;
    row.Q = static_cast<double>(std::sqrt(static_cast<Ld>(form.q2)));
    row.dcGain_dB =
        std::isinf(load_ohm) || filter.dcr_ohm == 0 // no divider, and no "-0"
            ? 0.0
            : static_cast<double>(-20 * Log10Of1Plus(static_cast<Ld>(filter.dcr_ohm) / load_ohm));
    row.gainAtF_dB = GainDb(form, F_Hz);
    row.fMinus3dB_Hz = MinusThreeDbFrequency(form);
    row.peak = Peak(form);
    return row;
}

TButterworth Butterworth(double R_ohm, double F_Hz) {
    const Ld w = 2 * kPi * F_Hz;
    // From L / C = 2 R^2 and L C = 1 / w^2. For 8 ohm and 40 kHz that is 45.0 uH and 0.352 uF;
    // doubling R doubles L and halves C.
    return {static_cast<double>(kMega * kSqrt2 * R_ohm / w),
            static_cast<double>(kMega / (kSqrt2 * R_ohm * w))};
}

TBridge SplitForBridge(double L_uH, double C_uF, TBridgeLayout layout) {
    // Across the bridge the two capacitors to ground are in series: 2 C each
    // gives the C of the single-ended filter.
    TBridge bridge{L_uH / 2, 0, 0};
    // 20 uH and 1 uF become 10 uH per leg with 2 uF to ground on each side, or 1 uF across. The
    // capacitor not used stays 0, and that zero is how CommonMode and ChooseBridgeParts later tell
    // the layouts apart.
    if (layout == TBridgeLayout::ToGround)
        bridge.Cground_uF = 2 * C_uF;
    else
        bridge.Cacross_uF = C_uF;
    return bridge;
}

// The inverse of SplitForBridge: the load current passes through both legs, so inductance and DCR
// count twice, and the two capacitors to ground act in series as half of one. Legs of 10 uH with 2
// uF to ground give back 20 uH and 1 uF.
TFilter DifferentialMode(const TBridge& bridge, double dcr_ohm) {
    return {2 * bridge.Lleg_uH,
            static_cast<double>(bridge.Cacross_uF + static_cast<Ld>(bridge.Cground_uF) / 2),
            2 * dcr_ohm};
}

// In common mode the two outputs move together, so a capacitor across the bridge carries no
// current and each leg is left with its own inductor and capacitor to ground. Without the latter
// there is no filter to describe, hence the empty result.
std::optional<TFilter> CommonMode(const TBridge& bridge, double dcr_ohm) {
    if (!(bridge.Cground_uF > 0))
        return std::nullopt;
    return TFilter{bridge.Lleg_uH, bridge.Cground_uF, dcr_ohm};
}

std::optional<TModulation> ModulationByName(std::string_view name) {
    if (name == "AD" || name == "ad")
        return TModulation::AD;
    if (name == "BD" || name == "bd")
        return TModulation::BD;
    return std::nullopt;
}

std::string_view ModulationName(TModulation modulation) {
    return modulation == TModulation::BD ? "BD" : "AD";
}

double DifferentialRippleFrequency(TModulation modulation, double fsw_Hz) {
    return modulation == TModulation::BD ? 2 * fsw_Hz : fsw_Hz;
}

std::optional<TSeries> SeriesByName(std::string_view name) {
    if (name == "E6" || name == "e6")
        return TSeries::E6;
    if (name == "E12" || name == "e12")
        return TSeries::E12;
    if (name == "E24" || name == "e24")
        return TSeries::E24;
    return std::nullopt;
}

std::string_view SeriesName(TSeries series) {
    switch (series) {
    case TSeries::E6:
        return "E6";
    case TSeries::E12:
        return "E12";
    case TSeries::E24:
        break;
    }
    return "E24";
}

std::span<const int> SeriesMantissas(TSeries series) {
    switch (series) {
    case TSeries::E6:
        return kE6;
    case TSeries::E12:
        return kE12;
    case TSeries::E24:
        break;
    }
    return kE24;
}

// Index 0 is 1.0 and each decade adds the size of the series, in both directions. In E6, index 7
// is decade 1 with mantissa 15, read from "15e0" as 15; index -1 is decade -1 with mantissa 68,
// read from "68e-2" as 0.68.
TSeriesValue SeriesValue(std::span<const int> mantissas, long index) {
    const long size = static_cast<long>(mantissas.size());
    const long decade = FloorDiv(index, size);
    const int mantissa = mantissas[static_cast<std::size_t>(index - decade * size)];
    // Read back from its decimal text: the nearest double, as if typed. The
    // C locale's text, whatever the process's locale says.
    const std::string text = std::to_string(mantissa) + 'e' + std::to_string(decade - 1);
    double value = kNaN;
    // A text outside the range of a double leaves value untouched, so the result is then NaN.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return {index, value};
}

TSeriesValue NearestInSeries(double value, std::span<const int> mantissas) {
    if (!(value > 0) || std::isinf(value)) // e.g. an L that underflowed to zero
        return {0, std::numeric_limits<double>::quiet_NaN()};
    const long size = static_cast<long>(mantissas.size());
    // A first guess from the logarithm, then corrected against the series
    // values themselves, so that the decade is exact.
    long lower = static_cast<long>(std::floor(std::log10(value))) * size;
    // These three loops bring lower to the last series value that is not above the given one, so
    // the next index lies above it. Whole decades are settled first, then single steps within one
    // decade.
    while (SeriesValue(mantissas, lower).value > value)
        lower -= size;
    while (SeriesValue(mantissas, lower + size).value <= value)
        lower += size;
    while (SeriesValue(mantissas, lower + 1).value <= value)
        ++lower;
    const TSeriesValue a = SeriesValue(mantissas, lower);
    if (a.value == value)
        return a;
    const TSeriesValue b = SeriesValue(mantissas, lower + 1);
    const Ld v = value;
    // Nearness is by ratio: the border between two neighbours is their geometric mean. In E6, 12.3
    // lies between 10 and 15, and 151.29 is not below 150, so 15 wins although 10 is closer by
    // difference.
    return v * v < static_cast<Ld>(a.value) * b.value ? a : b;
}

namespace {

// The nearest pair and the best of its nine neighbours; `pairOf(l, c)`
// gives a pair's f0 and Q.
template <typename PairOf>
TSeriesChoice ChoosePairs(TSeries series, double L_uH, double C_uF, double F_Hz, PairOf pairOf) {
    const std::span<const int> mantissas = SeriesMantissas(series);
    const TSeriesValue l = NearestInSeries(L_uH, mantissas);
    const TSeriesValue c = NearestInSeries(C_uF, mantissas);
    // The nearest pair is reported whatever its f0; bestNeighbour stays empty if none of the nine
    // comes within 10 percent of F.
    TSeriesChoice choice{series, pairOf(l.value, c.value), std::nullopt};
    Ld bestQ = kInf;
    Ld bestF = kInf;
    for (long dl = -1; dl <= 1; ++dl) {
        for (long dc = -1; dc <= 1; ++dc) {
            const TPartPair candidate = pairOf(SeriesValue(mantissas, l.index + dl).value,
                                               SeriesValue(mantissas, c.index + dc).value);
            const Ld offF = std::fabs(static_cast<Ld>(candidate.f0_Hz) - F_Hz);
            // For F = 40 kHz this admits 36 to 44 kHz. Written as a negation so that a NaN f0 is
            // refused too.
            if (!(offF <= static_cast<Ld>(0.1L * F_Hz)))
                continue;
            // Pairs with the same C / L give the same Q up to rounding:
            // Q within 1e-9 counts as equal, and then f0 nearer F wins.
            const Ld offQ = std::fabs(static_cast<Ld>(candidate.Q) - kSqrt2 / 2);
            const Ld sameQ = kSameQ * candidate.Q;
            // The first admitted pair wins against the infinite start. After that a pair needs a
            // clearly smaller Q error, or an equal one and an f0 nearer F; without the tolerance,
            // rounding would decide between pairs of equal C / L.
            if (offQ < bestQ - sameQ || (std::fabs(offQ - bestQ) <= sameQ && offF < bestF)) {
                bestQ = offQ;
                bestF = offF;
                choice.bestNeighbour = candidate;
            }
        }
    }
    return choice;
}

} // namespace

TSeriesChoice ChooseParts(TSeries series, double L_uH, double C_uF, double R_ohm, double F_Hz) {
    return ChoosePairs(series, L_uH, C_uF, F_Hz, [&](double l, double c) {
        return TPartPair{l, c, NaturalFrequency(l, c), LosslessQ(R_ohm, l, c)};
    });
}

TSeriesChoice ChooseBridgeParts(TSeries series, const TBridge& bridge, double R_ohm, double F_Hz) {
    // Expects one kind of capacitor, as SplitForBridge makes; if both were set, the one to ground
    // would be ignored.
    const bool across = bridge.Cacross_uF > 0;
    return ChoosePairs(series, bridge.Lleg_uH, across ? bridge.Cacross_uF : bridge.Cground_uF, F_Hz,
                       [&](double l, double c) {
                           // The candidates are real parts, a leg's inductor and one capacitor,
                           // but f0 and Q are judged on the differential filter they form. The DCR
                           // passed is 0 because neither figure uses it.
                           const TFilter differential =
                               DifferentialMode(across ? TBridge{l, c, 0} : TBridge{l, 0, c}, 0);
                           return TPartPair{l, c,
                                            NaturalFrequency(differential.L_uH, differential.C_uF),
                                            LosslessQ(R_ohm, differential.L_uH, differential.C_uF)};
                       });
}

std::vector<TLoad> ReportLoads(double R_ohm, const TReportOptions& options) {
    if (!options.loads.empty())
        return options.loads;
    // The nominal load, half, double and open: for 8 ohm that is 8, 4, 16 and open. ResponseCount
    // repeats the length of this list as a literal 4, so the two have to change together.
    return {R_ohm, R_ohm / 2, R_ohm * 2, kOpenLoad};
}

bool IsLoudspeaker(const TLoad& load) {
    return load.Le_uH > 0 || load.thieleSmall.has_value() || load.measured != nullptr;
}

std::optional<TZobelChoice> ChooseZobel(const std::vector<TLoad>& loads, TSeries series,
                                        double F_Hz) {
    const auto found = std::find_if(loads.begin(), loads.end(), IsLoudspeaker);
    if (found == loads.end())
        return std::nullopt;
    const speaker::TThieleSmall coil =
        found->thieleSmall.value_or(speaker::TThieleSmall{found->R_ohm, found->Le_uH});
    const speaker::TZobelSuggestion suggestion =
        speaker::SuggestZobel(coil.Re_ohm, coil.Le_uH, coil.L2_uH);
    const std::span<const int> mantissas = SeriesMantissas(series);
    // Evaluated with the exact suggested values, not the standard ones returned beside them. The
    // last field below is its deviation from R_e in percent: 4.2 ohm on an R_e of 4 gives 5.
    const Ld compensated =
        std::abs(speaker::CompensatedImpedance(coil, suggestion.R_ohm, suggestion.C_uF, F_Hz));
    return TZobelChoice{*found,
                        {suggestion.R_ohm, suggestion.C_uF},
                        NearestInSeries(suggestion.R_ohm, mantissas).value,
                        NearestInSeries(suggestion.C_uF, mantissas).value,
                        suggestion.approximate,
                        static_cast<double>((compensated - coil.Re_ohm) / coil.Re_ohm * 100)};
}

std::size_t ResponseCount(const TReportOptions& options) {
    const std::size_t loads = options.loads.empty() ? 4 : options.loads.size();
    if (!options.btl && !options.bridgeInHand)
        return loads;
    // The test above has to match the one in BuildReport that starts the bridge. With 4 loads a
    // bridge makes 2 * 4 + 1 = 9, and a given bridge with capacitors to ground adds 4 + 1 for 14.
    std::size_t count = 2 * loads + 1;
    if (options.bridgeInHand)
        count += loads + (options.bridgeInHand->Cground_uF > 0 ? 1 : 0);
    return count;
}

namespace {

Ld DeviationPercent(double value, double reference) {
    return (static_cast<Ld>(value) - reference) / reference * 100;
}

// The nominal load's gain at f, with the Zobel network across it.
double NominalGainDb(const TFilter& filter, double R_ohm, const TReportOptions& options,
                     double f_Hz) {
    if (!options.zobel)
        return GainDb(SecondOrder(filter, R_ohm), f_Hz);
    return TExactResponse({filter, R_ohm, options.zobel}).GainDb(f_Hz);
}

// One row per load, with the Zobel network.
std::vector<TLoadResponse> AnalyseLoads(const TFilter& filter, const std::vector<TLoad>& loads,
                                        const TReportOptions& options, double F_Hz) {
    std::vector<TLoadResponse> rows;
    for (const TLoad& load : loads)
        rows.push_back(AnalyseNetwork({filter, load, options.zobel}, F_Hz));
    return rows;
}

// The figures at the nominal load beyond its row.
void AnalyseNominal(const TFilter& filter, double R_ohm, double F_Hz, const TReportOptions& options,
                    TOutputResponse& output, std::optional<TToleranceReport>& tolerances) {
    const TNetwork nominal{filter, R_ohm, options.zobel};
    output = AnalyseOutput(nominal, F_Hz);
    if (options.tolerance)
        tolerances = AnalyseTolerances(nominal, F_Hz, *options.tolerance);
}

// The inductor of `circuit` on its curve: the worst case as the ratings
// take it, over the same loads and band, with L where it agrees with its
// own peak current.
TInductorCurveReport AnalyseInductorCurve(const TPartCurve& curve, TStageCircuit circuit,
                                          const std::vector<TLoad>& loads, double R_ohm,
                                          double F_Hz, const TReportOptions& options) {
    const double band_Hz = options.band_Hz.value_or(F_Hz);
    TInductorCurveReport report{};
    // InductorAtPeak needs a peak current for a trial L, so the lambda reruns the worst case with
    // that L. circuit was passed by value, which keeps these writes from the caller's copy.
    report.atPeak = InductorAtPeak(curve, [&](double L_uH) {
        circuit.L_uH = L_uH;
        return WorstCase(circuit, loads, circuit.load, band_Hz).inductorPeak_A.value;
    });
    // From here on L comes from the report: circuit.L_uH holds whatever value was tried last.
    const double L = report.atPeak.L_uH;
    report.L0_uH = curve.points.front().value;
    report.lastPoint_A = curve.points.back().at;
    report.saturated = L < kSaturatedFraction * report.L0_uH;
    const TPowerStage stage{circuit.supply_V, circuit.rdson_ohm, circuit.modulation};
    TFilter filter{L, circuit.C_uF, circuit.dcr_ohm};
    TRatings ratings;
    if (circuit.bridge) {
        // circuit.L_uH is the inductor of one leg in a bridge, so the differential filter has to
        // be formed before the response at full power is computed.
        const TBridge parts{L, circuit.C_uF, circuit.Cground_uF};
        filter = DifferentialMode(parts, circuit.dcr_ohm);
        ratings =
            RateBridge(stage, parts, circuit.dcr_ohm, R_ohm, F_Hz, options.fsw_Hz, options.zobel);
    } else {
        ratings = RateSingleEnded(stage, filter, R_ohm, F_Hz, options.fsw_Hz, options.zobel);
    }
    report.fullPower = AnalyseNetwork({filter, TLoad{R_ohm}, options.zobel}, F_Hz);
    if (ratings.ripple)
        report.ripple_App = ratings.ripple->inductor_App;
    return report;
}

TCapacitorCurveReport AnalyseCapacitorCurve(const TPartCurve& curve, const TFilter& filter,
                                            const std::optional<TBridge>& bridge, double R_ohm,
                                            double F_Hz, const TReportOptions& options) {
    TCapacitorCurveReport report{};
    // supply_V is read without a test, so callers must have one; both calls sit inside such a
    // check. The curve is read at half of it: 24 V gives 12 V.
    report.dc_V = *options.supply_V / 2;
    report.C0_uF = curve.points.front().value;
    report.C_uF = ValueAt(curve, report.dc_V);
    report.lastPoint_V = curve.points.back().at;
    TFilter changed = filter;
    if (bridge)
        changed = DifferentialMode({bridge->Lleg_uH, bridge->Cacross_uF, report.C_uF.value},
                                   filter.dcr_ohm);
    else
        changed.C_uF = report.C_uF.value;
    report.response = AnalyseNetwork({changed, TLoad{R_ohm}, options.zobel}, F_Hz);
    return report;
}

TBridgeLayoutReport AnalyseBridge(TBridgeLayout layout, const TBridge& parts, double R_ohm,
                                  double F_Hz, const std::vector<TLoad>& loads,
                                  const TReportOptions& options,
                                  const std::optional<double>& differentialRipple_Hz) {
    TBridgeLayoutReport report{};
    report.layout = layout;
    report.parts = parts;
    const TFilter differential = DifferentialMode(parts, options.dcr_ohm);
    report.f0_Hz = NaturalFrequency(differential.L_uH, differential.C_uF);
    report.Q = LosslessQ(R_ohm, differential.L_uH, differential.C_uF);
    report.loads = AnalyseLoads(differential, loads, options, F_Hz);
    if (differentialRipple_Hz)
        report.differentialAttenuation_dB =
            -NominalGainDb(differential, R_ohm, options, *differentialRipple_Hz);
    AnalyseNominal(differential, R_ohm, F_Hz, options, report.output, report.tolerances);
    if (options.supply_V) {
        report.ratings =
            RateBridge({*options.supply_V, options.rdson_ohm, options.modulation}, parts,
                       options.dcr_ohm, R_ohm, F_Hz, options.fsw_Hz, options.zobel);
        // A switching frequency of 0 stands for none given. Parts here are per leg, and the fourth
        // field marks the circuit as a bridge.
        const TStageCircuit circuit{
            *options.supply_V, options.rdson_ohm, options.modulation,        true,
            parts.Lleg_uH,     parts.Cacross_uF,  parts.Cground_uF,          options.dcr_ohm,
            TLoad{R_ohm},      options.zobel,     options.fsw_Hz.value_or(0)};
        AddCircuitRatings(*report.ratings, circuit, loads, options.band_Hz.value_or(F_Hz));
        if (layout == TBridgeLayout::Given && options.inductorCurve)
            report.inductorCurve =
                AnalyseInductorCurve(*options.inductorCurve, circuit, loads, R_ohm, F_Hz, options);
        if (layout == TBridgeLayout::Given && options.capacitorCurve && parts.Cground_uF > 0)
            report.capacitorCurve = AnalyseCapacitorCurve(*options.capacitorCurve, differential,
                                                          parts, R_ohm, F_Hz, options);
    }

    if (const auto common = CommonMode(parts, options.dcr_ohm)) {
        // The load hangs between the legs and sees no common-mode voltage, so each leg is treated
        // as an open output. Only f0 and Q are taken from the row, and F does not enter them.
        const TLoadResponse leg = AnalyseLoad(*common, kOpenLoad, F_Hz);
        report.commonMode.f0_Hz = leg.f0_Hz;
        report.commonMode.Q = leg.Q;
        if (options.fsw_Hz)
            report.commonMode.attenuationAtFsw_dB =
                -GainDb(SecondOrder(*common, kOpenLoad), *options.fsw_Hz);
        // With capacitors to ground alone the two resonances coincide: a leg has Lleg * Cground
        // and the differential filter 2 Lleg * Cground / 2, the same product.
        report.commonMode.atDifferentialF0 = !(parts.Cacross_uF > 0);
    } else if (options.fsw_Hz) {
        report.commonMode.attenuationAtFsw_dB = 0.0; // nothing filters it
    }
    return report;
}

} // namespace

namespace {

// f on a thread of its own when `parallel` (and a thread can be had),
// otherwise on this one when its result is asked for.
template <class Function>
std::future<std::invoke_result_t<Function>> Launch(bool parallel, Function f) {
    if (parallel) {
        try {
            // async throws when no thread can be started. f is passed by copy, so it is intact for
            // the deferred launch below, which runs it inside get().
            return std::async(std::launch::async, f);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, f);
}

} // namespace

TReport BuildReport(double R_ohm, double F_Hz, double L_uH, double C_uF,
                    const TReportOptions& given) {
    TReport report{};
    // A copy, since an automatic choice may replace its Zobel network. The choice looks at the
    // given loads alone: the default list has no loudspeaker, and without one a given network
    // stays.
    TReportOptions options = given;
    if (given.zobelAuto) {
        report.zobelChoice = ChooseZobel(given.loads, given.series, F_Hz);
        if (report.zobelChoice)
            options.zobel = report.zobelChoice->zobel;
    }
    report.R_ohm = R_ohm;
    report.F_Hz = F_Hz;
    report.dcr_ohm = options.dcr_ohm;
    report.L_uH = L_uH;
    report.C_uF = C_uF;
    report.butterworth = Butterworth(R_ohm, F_Hz);
    report.Ldeviation_percent =
        static_cast<double>(DeviationPercent(L_uH, report.butterworth.L_uH));
    report.Cdeviation_percent =
        static_cast<double>(DeviationPercent(C_uF, report.butterworth.C_uF));
    report.filter = {L_uH, C_uF, options.dcr_ohm};
    if (const auto& inHand = options.partsInHand) {
        report.partsInHand = TPartsInHandReport{
            *inHand, static_cast<double>(DeviationPercent(inHand->L_uH, report.butterworth.L_uH)),
            static_cast<double>(DeviationPercent(inHand->C_uF, report.butterworth.C_uF))};
        // From here on the analysis follows the parts in hand, while report.L_uH and report.C_uF
        // keep the pair passed in.
        report.filter = {inHand->L_uH, inHand->C_uF, options.dcr_ohm};
    }
    const TFilter& filter = report.filter;
    report.f0_Hz = NaturalFrequency(filter.L_uH, filter.C_uF);
    report.Q = LosslessQ(R_ohm, filter.L_uH, filter.C_uF);

    const std::vector<TLoad> loads = ReportLoads(R_ohm, options);
    report.loads = AnalyseLoads(filter, loads, options, F_Hz);
    report.zobel = options.zobel;
    AnalyseNominal(filter, R_ohm, F_Hz, options, report.output, report.tolerances);
    report.supply_V = options.supply_V;
    report.rdson_ohm = options.rdson_ohm;

    // A circuit's worst case and steady ripple take milliseconds: with a
    // supply each bridge layout is analysed on a thread of its own while
    // this one rates the single-ended output. The figures do not depend on
    // it.
    struct TBridgeLayouts {
        TBridgeReport bridge;
        std::vector<std::future<TBridgeLayoutReport>> layouts;
    };
    // Declared after options and loads, which the threads read by reference. If something below
    // throws, the futures are destroyed first, and destroying one from a launched thread waits for
    // it, so the references stay good.
    std::optional<TBridgeLayouts> bridgeLayouts;
    if (options.btl || options.bridgeInHand) {
        bridgeLayouts.emplace();
        TBridgeReport& bridge = bridgeLayouts->bridge;
        bridge.modulation = options.modulation;
        if (options.fsw_Hz)
            bridge.differentialRipple_Hz =
                DifferentialRippleFrequency(options.modulation, *options.fsw_Hz);
        std::vector<std::pair<TBridgeLayout, TBridge>> layouts;
        for (const TBridgeLayout layout : {TBridgeLayout::Across, TBridgeLayout::ToGround})
            layouts.emplace_back(layout, SplitForBridge(filter.L_uH, filter.C_uF, layout));
        if (options.bridgeInHand)
            layouts.emplace_back(TBridgeLayout::Given, *options.bridgeInHand);
        // Layout and parts are copied into the lambda because the list they come from ends with
        // this block, before the futures are collected. loads and options are shared, so nothing
        // may change them until then.
        for (const auto& [layout, parts] : layouts)
            bridgeLayouts->layouts.push_back(
                Launch(options.supply_V.has_value(),
                       [&, layout = layout, parts = parts, ripple = bridge.differentialRipple_Hz] {
                           return AnalyseBridge(layout, parts, R_ohm, F_Hz, loads, options, ripple);
                       }));
    }

    if (options.supply_V) {
        report.ratings = RateSingleEnded({*options.supply_V, options.rdson_ohm, options.modulation},
                                         filter, R_ohm, F_Hz, options.fsw_Hz, options.zobel);
        const TStageCircuit circuit{*options.supply_V,
                                    options.rdson_ohm,
                                    options.modulation,
                                    false,
                                    filter.L_uH,
                                    filter.C_uF,
                                    0,
                                    filter.dcr_ohm,
                                    TLoad{R_ohm},
                                    options.zobel,
                                    options.fsw_Hz.value_or(0)};
        AddCircuitRatings(*report.ratings, circuit, loads, options.band_Hz.value_or(F_Hz));
        // The curve is the single-ended inductor's unless it is the bridge's.
        if (options.inductorCurve && options.partsInHand && !options.bridgeInHand)
            report.inductorCurve =
                AnalyseInductorCurve(*options.inductorCurve, circuit, loads, R_ohm, F_Hz, options);
        // With both kinds of parts in hand, the curve goes to the bridge only if that has
        // capacitors to ground; a bridge with none leaves it to the single-ended filter.
        if (options.capacitorCurve && options.partsInHand &&
            !(options.bridgeInHand && options.bridgeInHand->Cground_uF > 0))
            report.capacitorCurve = AnalyseCapacitorCurve(*options.capacitorCurve, filter,
                                                          std::nullopt, R_ohm, F_Hz, options);
    }

    if (bridgeLayouts) {
        TBridgeReport bridge = std::move(bridgeLayouts->bridge);
        // get waits for the layout, or runs it now if it was deferred, and passes on an exception
        // thrown there. Taking them in launch order keeps the list as across, to ground, given.
        for (auto& layout : bridgeLayouts->layouts)
            bridge.layouts.push_back(layout.get());
        for (TBridgeLayoutReport& split : bridge.layouts) {
            if (split.layout == TBridgeLayout::Given)
                continue;
            split.butterworth =
                SplitForBridge(report.butterworth.L_uH, report.butterworth.C_uF, split.layout);
            split.standard = ChooseBridgeParts(options.series, split.parts, R_ohm, F_Hz);
        }
        report.bridge = std::move(bridge);
    }

    report.parts = ChooseParts(options.series, filter.L_uH, filter.C_uF, R_ohm, F_Hz);
    report.fsw_Hz = options.fsw_Hz;
    if (options.fsw_Hz) {
        report.attenuationAtFsw_dB = -NominalGainDb(filter, R_ohm, options, *options.fsw_Hz);
        // True for a switching frequency equal to F as well, and for a NaN one.
        report.fswNotAboveF = !(*options.fsw_Hz > F_Hz);
    }
    return report;
}

} // namespace korvane::design
