/*
 * Turns a design report into a plot of gain or phase against frequency, and writes and reads that
 * plot as lines of text. MakePlot settles the frequency range and the marks first, because
 * SampleCurve puts a point on each marked frequency, then fills the panels, and takes the value
 * axis from the finished curves at the end. ValueAxis gives the axis by which DrawnCurve,
 * LeavesTop and LeavesBottom later cut a curve to the visible area. SerializePlot and ParsePlot
 * share one line format and must change together.
 */
#include "design/PlotData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "design/ExactResponse.h"
#include "design/NumberWords.h"

namespace korvane::design {

namespace {

// ParsePlot compares the whole first line with this, so a text with another number is refused at
// once. A change to the line format needs a new number, or older texts would be misread.
constexpr std::string_view kHeader = "korvane-plot 4";

// Neighbours closer than this (relative) are not split any further.
constexpr double kFinestStep = 1e-7;

// Takes no format settings, unlike the labels: ParsePlot reads the result with from_chars, which
// knows only a decimal point and no grouping.
std::string Number(double value) {
    return RoundTripText(value);
}

// Reads lines and the words at their start.
class Reader {
public:
    // Keeps a view and no copy: the text must outlive the reader and the lines and words taken
    // from it.
    explicit Reader(std::string_view text) : text_(text) {}

    // Gives the next line without its newline, or false once nothing is left. A last line without
    // a newline still counts, while a newline at the very end adds no empty line after it.
    bool Line(std::string_view& line) {
        if (text_.empty())
            return false;
        const std::size_t end = text_.find('\n');
        line = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        return true;
    }

    // Takes the word before the next blank (or the end) off `line`.
    static std::string_view Word(std::string_view& line) {
        // "F 20 kHz" gives "F" and leaves "20 kHz", so a label may hold blanks as long as it comes
        // last on its line. Two blanks in a row give an empty word, which the number readers
        // refuse.
        const std::size_t end = line.find(' ');
        const std::string_view word = line.substr(0, end);
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
        return word;
    }

    // The number must fill the whole word: "12x" and an empty word fail. from_chars also accepts
    // "inf" and "nan", so a caller that needs a finite value has to check for it.
    static bool ToNumber(std::string_view word, double& value) {
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        return result.ec == std::errc() && result.ptr == word.data() + word.size();
    }

    // An unsigned from_chars takes no minus sign and reports a number too large for the type, so
    // neither turns into a wrapped count.
    static bool ToCount(std::string_view word, std::size_t& value) {
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        return result.ec == std::errc() && result.ptr == word.data() + word.size();
    }

private:
    std::string_view text_;
};

// One evaluated frequency in Hz with its value, in dB or, for a phase plot, in degrees.
struct Sample {
    double f;
    double g;
};

// True when the straight line from `a` to `b` on the log axis misses the
// curve at their middle `m` by more than the tolerance, or the values there
// are not finite (a pole is approached as closely as allowed).
bool Bends(const Sample& a, const Sample& m, const Sample& b) {
    if (!std::isfinite(a.g) || !std::isfinite(m.g) || !std::isfinite(b.g))
        return true;
    // The middle lies halfway on the log axis, so the straight line's value there is the plain
    // mean of the ends. With ends at 0 and -2 and a middle at -0.4, the line misses by 0.6. The
    // same tolerance applies to degrees when a phase is sampled.
    return std::fabs(m.g - (a.g + b.g) / 2) > kCurveBendTolerance_dB;
}

// Indexed by a curve's style. CurveLook uses these colours again, dashed, for styles past the end
// of the table.
constexpr std::uint32_t kCurveColours[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                                           0xE69F00, 0x56B4E9, 0x000000, 0xF0E442};
constexpr double kCurveWidth = 2;

// The words of the marks' kinds in the text.
constexpr std::string_view kMarkF = "F";
// These words must hold no blank, since ParsePlot cuts the kind off the label at the first one.
constexpr std::string_view kMarkFsw = "fsw";
constexpr std::string_view kMarkTwiceFsw = "2fsw";

// A kind other than the two switching ones is written as F, so only marks may be passed here, not
// ticks or levels.
std::string_view MarkWord(TLineKind kind) {
    return kind == TLineKind::Fsw ? kMarkFsw : kind == TLineKind::TwiceFsw ? kMarkTwiceFsw : kMarkF;
}

// Polynomials in s, lowest power first.
using Poly = std::vector<long double>;

// Multiplies by convolution: {1, 2} times {3, 4} gives {3, 10, 8}. Neither factor may be empty, or
// the product's size comes out wrong.
Poly Times(const Poly& a, const Poly& b) {
    Poly product(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

// Takes a by value as the working copy and pads it with zeros to the longer length, so the two may
// differ in degree.
Poly Plus(Poly a, const Poly& b) {
    a.resize(std::max(a.size(), b.size()), 0.0L);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[i] += b[i];
    return a;
}

// N and D of H = N / D in s, SI units, as ExactResponse.h multiplies them
// out: N = Z_load (1 + s R_z C_z), D = N + (r + s L) Y N.
std::pair<Poly, Poly> Transfer(const TNetwork& network) {
    const long double L = network.filter.L_uH * 1e-6L;
    const long double C = network.filter.C_uF * 1e-6L;
    // An open load has an infinite impedance, which no coefficient can hold. Its factor in N
    // becomes 1 and its admittance drops out of Y.
    const bool loaded = std::isfinite(network.load.R_ohm);
    const Poly load = loaded ? Poly{network.load.R_ohm, network.load.Le_uH * 1e-6L} : Poly{1};
    const long double Cz = network.zobel ? network.zobel->C_uF * 1e-6L : 0;
    const Poly zobel = network.zobel ? Poly{1, network.zobel->R_ohm * Cz} : Poly{1};
    const Poly N = Times(load, zobel);
    // Multiplying Y by N clears the denominators, so nothing is divided: the capacitor's s C keeps
    // the whole of N, the load's 1 / Z_load leaves the Zobel factor, and the Zobel branch's s C_z
    // / (1 + s R_z C_z) leaves s C_z times the load.
    Poly YN = Times({0, C}, N);
    if (loaded)
        YN = Plus(YN, zobel);
    if (network.zobel)
        YN = Plus(YN, Times({0, Cz}, load));
    // For an open load without a Zobel network this gives N = {1} and D = {1, r C, L C}, the plain
    // second-order low-pass.
    return {N, Plus(N, Times({network.filter.dcr_ohm, L}, YN))};
}

// Where the line from a to b crosses `level`, on the log axis.
TPlotPoint Crossing(const TPlotPoint& a, const TPlotPoint& b, double level) {
    // The two gains must differ. From 100 Hz at 0 dB to 10000 Hz at -40 dB, the level -20 has t =
    // 0.5 and lies at 1000 Hz, the geometric middle.
    const double t = (level - a.gain_dB) / (b.gain_dB - a.gain_dB);
    return {a.f_Hz * std::pow(b.f_Hz / a.f_Hz, t), level};
}

} // namespace

TValueAxis ValueAxis(const std::vector<TPlotPanel>& panels, TPlotQuantity quantity) {
    // Both ends start at 0, so the 0 line is within the data's range even without curves. Infinite
    // values at a pole or a zero are left out below, as they would leave no usable scale.
    double low = 0;
    double high = 0;
    for (const TPlotPanel& panel : panels) {
        for (const TPlotCurve& curve : panel.curves) {
            for (const TPlotPoint& p : curve.points) {
                if (std::isfinite(p.gain_dB)) {
                    low = std::min(low, p.gain_dB);
                    high = std::max(high, p.gain_dB);
                }
            }
        }
    }
    TValueAxis axis;
    if (quantity == TPlotQuantity::Phase) {
        axis.step = kPhaseStep_deg;
        axis.low = std::floor(low / axis.step) * axis.step;
        // A phase that stays at 0 would give an axis of no height, so the top is kept at least one
        // step above the bottom.
        axis.high = std::max(std::ceil(high / axis.step) * axis.step, axis.low + axis.step);
        return axis;
    }
    // The limits keep a deep stop band or a sharp peak from squeezing the rest of the curve flat.
    // The 3 dB of headroom comes after the top limit and so is not cut off by it.
    low = std::max(low, kGainBottomLimit_dB);
    high = std::min(high, kGainTopLimit_dB) + 3;
    axis.step = high - low > 100 ? 2 * kGainStep_dB : kGainStep_dB;
    // Rounding outward comes last, which puts both ends on multiples of the step just chosen. It
    // may carry an end a little past its limit.
    axis.low = std::floor(low / axis.step) * axis.step;
    axis.high = std::ceil(high / axis.step) * axis.step;
    return axis;
}

// An infinite value lands on the edge of its side. NaN stays NaN, so that a missing value is not
// taken for one at the edge.
double DrawnValue(const TValueAxis& axis, double value) {
    return std::isnan(value) ? value : std::clamp(value, axis.low, axis.high);
}

std::optional<TOffTop> LeavesTop(const TPlotCurve& curve, const TValueAxis& axis) {
    std::optional<TOffTop> off;
    double highest = axis.high;
    for (const TPlotPoint& p : curve.points) {
        if (p.gain_dB > highest) {
            highest = p.gain_dB;
            off = TOffTop{p.f_Hz, std::isinf(p.gain_dB)};
        }
    }
    return off;
}

// Gives the first downward crossing of the bottom, interpolated between two points, even if the
// curve comes back up later. A curve that starts below the bottom has no crossing until it has
// risen to it and fallen again.
std::optional<double> LeavesBottom(const TPlotCurve& curve, const TValueAxis& axis) {
    const TPlotPoint* previous = nullptr;
    for (const TPlotPoint& p : curve.points) {
        if (std::isnan(p.gain_dB))
            continue;
        if (p.gain_dB < axis.low && previous && previous->gain_dB >= axis.low)
            return Crossing(*previous, p, axis.low).f_Hz;
        // Moves on only for points with a value, so a crossing is looked for across a gap of NaN
        // points too.
        previous = &p;
    }
    return std::nullopt;
}

// Cuts away what lies under the bottom edge and flattens what lies over the top onto it. With the
// bottom at -60, the points 1000 Hz at -50 and 4000 Hz at -70 become 1000 Hz at -50 and 2000 Hz at
// -60.
std::vector<TPlotPoint> DrawnCurve(const TPlotCurve& curve, const TValueAxis& axis) {
    std::vector<TPlotPoint> drawn;
    drawn.reserve(curve.points.size());
    const TPlotPoint* previous = nullptr;
    for (const TPlotPoint& p : curve.points) {
        if (std::isnan(p.gain_dB))
            continue;
        const bool below = p.gain_dB < axis.low;
        // A change of side in either direction adds a point exactly on the edge. It goes in before
        // the current point, which keeps the frequencies in rising order.
        if (previous && below != (previous->gain_dB < axis.low))
            drawn.push_back(Crossing(*previous, p, axis.low));
        if (!below)
            drawn.push_back({p.f_Hz, DrawnValue(axis, p.gain_dB)});
        previous = &p;
    }
    return drawn;
}

bool SameResponse(const TNetwork& a, const TNetwork& b) {
    // A Thiele-Small load's motional branch is not in Transfer: such a
    // curve is never said to be another's.
    if (a.load.thieleSmall || b.load.thieleSmall)
        return false;
    const auto [Na, Da] = Transfer(a);
    const auto [Nb, Db] = Transfer(b);
    // N_a / D_a = N_b / D_b is tested as N_a D_b = N_b D_a. A factor common to one network's N and
    // D then makes no difference, and nothing has to be divided.
    const Poly left = Times(Na, Db);
    const Poly right = Times(Nb, Da);
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Each coefficient is compared relative to its own size, because in SI units the powers of
        // s differ by many orders of magnitude. Two zeros agree. The negated comparison makes a
        // NaN count as a difference.
        if (!(std::fabs(left[i] - right[i]) <=
              1e-9L * std::max(std::fabs(left[i]), std::fabs(right[i]))))
            return false;
    }
    return true;
}

TCurveFigures CurveFigures(const TPlotCurve& curve, double f_Hz) {
    TCurveFigures figures{std::numeric_limits<double>::quiet_NaN(), std::nullopt};
    for (const TPlotPoint& p : curve.points) {
        // Exact equality is enough for a frequency that was handed to SampleCurve as an exact one,
        // such as F, since it is kept there unrounded. For a frequency without its own point atF
        // stays NaN.
        if (p.f_Hz == f_Hz)
            figures.atF = p.gain_dB;
        // The strict comparison keeps the first of equal maxima. An infinite gain counts as a
        // peak, and a curve without values has none.
        if (!std::isnan(p.gain_dB) && (!figures.peak || p.gain_dB > figures.peak->gain_dB))
            figures.peak = p;
    }
    return figures;
}

TLineLook CurveLook(int style) {
    // A style outside the range is held at its nearest end, so a negative one looks like style 0.
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(style, 0)), kMaxPlotCurves - 1);
    const std::size_t colours = std::size(kCurveColours);
    // The shift by 2 gives a dashed curve another colour than the solid one eight styles earlier:
    // style 8 takes colour 6, style 9 colour 7, and style 10 starts again at colour 0.
    if (index >= colours)
        return {kCurveColours[(index - 2) % colours], kCurveWidth, TDash::Dashed};
    return {kCurveColours[index], kCurveWidth, TDash::Solid};
}

TLineLook LineLook(TLineKind kind) {
    switch (kind) {
    case TLineKind::HalfPower:
        return {0x808080, 1.2, TDash::Dashed};
    case TLineKind::F:
        return {0x404040, 1.2, TDash::Dotted};
    case TLineKind::Fsw:
        return {0x990000, 1.2, TDash::Dotted};
    case TLineKind::TwiceFsw:
        return {0x990000, 1.2, TDash::Dashed};
    case TLineKind::Tick:
        break;
    }
    // Ticks end up here. The switch has no default, so a compiler can point out a kind added later
    // and not handled.
    return {kPlotTextRgb, 1, TDash::Solid};
}

std::vector<TPlotPoint> SampleCurve(const TCurveFunction& gain, double fMin_Hz, double fMax_Hz,
                                    std::span<const double> exact_Hz) {
    // The first two comparisons are negated so that a NaN limit is refused too. The logarithms
    // below need positive, finite ends.
    if (!(fMin_Hz > 0) || !(fMax_Hz > fMin_Hz) || !std::isfinite(fMax_Hz))
        return {};
    std::vector<double> frequencies;
    frequencies.reserve(kCurveGridPoints + exact_Hz.size());
    const double uMin = std::log(fMin_Hz);
    const double uSpan = std::log(fMax_Hz) - uMin;
    // Both ends go in as given rather than through log and exp, whose rounding could move them off
    // the axis limits or off a mark pinned to the edge.
    frequencies.push_back(fMin_Hz);
    for (std::size_t i = 1; i + 1 < kCurveGridPoints; ++i)
        frequencies.push_back(
            std::exp(uMin + uSpan * static_cast<double>(i) / (kCurveGridPoints - 1)));
    frequencies.push_back(fMax_Hz);
    // NaN and infinite frequencies fail the range test, so callers may pass key frequencies
    // without checking them.
    for (const double f : exact_Hz) {
        if (f >= fMin_Hz && f <= fMax_Hz && frequencies.size() < kMaxCurvePoints)
            frequencies.push_back(f);
    }
    std::sort(frequencies.begin(), frequencies.end());
    // A mark may coincide with a grid point or with another mark. Only exact duplicates go, which
    // leaves the frequencies strictly rising, as ParsePlot demands of a curve's points.
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

    std::vector<Sample> samples;
    samples.reserve(frequencies.size());
    for (const double f : frequencies) {
        const double g = gain(f);
        // Frequencies without a value are dropped, so the samples on both sides of such a gap
        // become neighbours.
        if (!std::isnan(g))
            samples.push_back({f, g});
    }

    // Split every bent stretch at once, pass by pass, so that a limited
    // budget is spread over the whole curve rather than spent on one end.
    std::vector<Sample> next;
    for (bool split = true; split && samples.size() < kMaxCurvePoints;) {
        split = false;
        next.clear();
        next.reserve(2 * samples.size());
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            const Sample& a = samples[i];
            const Sample& b = samples[i + 1];
            next.push_back(a);
            // After a is added, next holds i + 1 old samples, and the rest are middles new in this
            // pass. With i = 4 and 7 entries, 2 are new, and the total to compare with the limit
            // is samples.size() + 2. A stretch that may not be split still keeps its start point.
            if (samples.size() + (next.size() - i - 1) >= kMaxCurvePoints ||
                b.f / a.f - 1 <= kFinestStep)
                continue;
            const double f = a.f * std::sqrt(b.f / a.f); // the product may overflow
            const Sample middle{f, gain(f)};
            // A middle that fits the straight line is thrown away. Its stretch is tried again if
            // another pass follows, so the gain function may be called repeatedly at the same
            // frequency.
            if (!std::isnan(middle.g) && Bends(a, middle, b)) {
                next.push_back(middle);
                split = true;
            }
        }
        // The loop adds only the start of each stretch, so the last sample has to be added by
        // itself.
        if (!samples.empty())
            next.push_back(samples.back());
        samples.swap(next);
    }

    std::vector<TPlotPoint> points;
    points.reserve(samples.size());
    for (const Sample& s : samples)
        points.push_back({s.f, s.g});
    return points;
}

// The frequencies where a second-order curve needs an exact point. Their order does not matter, as
// SampleCurve sorts them and leaves out those outside its range.
std::vector<double> KeyFrequencies(const TSecondOrder& form) {
    std::vector<double> key{form.f0_Hz, MinusThreeDbFrequency(form)};
    if (const auto peak = Peak(form))
        key.push_back(peak->f_Hz);
    return key;
}

TScaledFrequency ScaleFrequency(double f_Hz) {
    // Goes from the largest unit down and takes the first that the frequency reaches: 20000 Hz
    // becomes 20 kHz, and 1e6 Hz becomes 1 MHz rather than 1000 kHz. Anything smaller, and NaN,
    // stays in Hz.
    for (const TFrequencyUnit unit :
         {TFrequencyUnit::GHz, TFrequencyUnit::MHz, TFrequencyUnit::kHz}) {
        if (f_Hz >= UnitHz(unit))
            return {f_Hz / UnitHz(unit), unit};
    }
    return {f_Hz, TFrequencyUnit::Hz};
}

double UnitHz(TFrequencyUnit unit) {
    switch (unit) {
    case TFrequencyUnit::kHz:
        return 1e3;
    case TFrequencyUnit::MHz:
        return 1e6;
    case TFrequencyUnit::GHz:
        return 1e9;
    case TFrequencyUnit::Hz:
        break;
    }
    return 1;
}

std::string FrequencyLabel(double f_Hz, const TFormatSettings& settings) {
    // Indexed by the enumerator's value, so the order here must follow that of TFrequencyUnit.
    static constexpr const char* kUnits[] = {" Hz", " kHz", " MHz", " GHz"};
    const TScaledFrequency scaled = ScaleFrequency(f_Hz);
    return CompactText(scaled.value, 4, settings) + kUnits[static_cast<int>(scaled.unit)];
}

// Builds the plot in an order its helpers rely on: the range first, then the marks, then the
// panels. The local functions below capture plot, marked and room by reference, so each sees what
// the steps before it have left there.
TPlot MakePlot(const TReport& report, const TFormatSettings& settings, TPlotQuantity quantity) {
    TPlot plot;
    plot.quantity = quantity;
    plot.axisUnit = ScaleFrequency(report.F_Hz).unit;
    const bool phase = quantity == TPlotQuantity::Phase;
    const auto hz = [&](double f) { return FrequencyLabel(f, settings); };
    const auto load = [&](double r) {
        return std::isinf(r) ? std::string("open") : CompactText(r, 6, settings) + " ohm";
    };
    // Computed values to three digits, as the report's text; parts in hand
    // as they were typed.
    const auto part = [&](double v) { return SignificantText(v, 3, settings); };
    const auto given = [&](double v) { return CompactText(v, 6, settings); };
    const auto filterPart = [&](double v) { return report.partsInHand ? given(v) : part(v); };
    plot.title = std::string(phase ? "Phase response" : "Magnitude response") +
                 ", R = " + load(report.R_ohm) + ", F = " + hz(report.F_Hz) +
                 ": L = " + filterPart(report.filter.L_uH) +
                 " uH, C = " + filterPart(report.filter.C_uF) + " uF" +
                 (report.partsInHand ? " (in hand)" : "");
    // Filled by position, so the order must match the struct's fields. The two zeros at the end
    // are the Zobel values, and stay 0 without a Zobel network.
    plot.heading = {report.R_ohm,
                    report.F_Hz,
                    report.filter.L_uH,
                    report.filter.C_uF,
                    report.partsInHand.has_value(),
                    report.dcr_ohm,
                    0,
                    0};
    if (report.zobel) {
        plot.heading.zobelR_ohm = report.zobel->R_ohm;
        plot.heading.zobelC_uF = report.zobel->C_uF;
    }
    if (report.dcr_ohm > 0)
        plot.title += ", DCR " + load(report.dcr_ohm);
    if (report.zobel)
        plot.title += ", Zobel " + load(report.zobel->R_ohm) + " + " +
                      CompactText(report.zobel->C_uF, 6, settings) + " uF";
    // A loudspeaker's curve: "8 ohm + 68 uH", and its f_s for a Thiele-Small one.
    const auto rowLoad = [&](const TLoadResponse& row) {
        // A load measured from a file is named by that file alone, whatever resistance and
        // inductance the row also carries.
        if (row.measured)
            return "file " + row.measured->file;
        std::string text = row.loadLe_uH > 0 ? load(row.load_ohm) + " + " +
                                                   CompactText(row.loadLe_uH, 6, settings) + " uH"
                                             : load(row.load_ohm);
        if (row.thieleSmall)
            text += ", fs " + CompactText(row.thieleSmall->fs_Hz, 6, settings) + " Hz";
        return text;
    };
    plot.fMin_Hz = report.F_Hz / 100;
    // A Thiele-Small load's bump where the filter meets its motional branch
    // lies near f_s, often far below F: the axis starts below it.
    for (const TLoadResponse& row : report.loads)
        if (row.thieleSmall)
            plot.fMin_Hz = std::min(plot.fMin_Hz, row.thieleSmall->fs_Hz / 2);
    // A BD bridge's ripple at 2 fsw gets the room fsw has.
    double highestMark = report.fsw_Hz ? *report.fsw_Hz : 0.0;
    if (report.bridge && report.bridge->differentialRipple_Hz)
        highestMark = std::max(highestMark, *report.bridge->differentialRipple_Hz);
    // The top is ten times F or twice the highest mark, whichever is more, up to a fixed multiple
    // of F. With F at 20 kHz and fsw at 400 kHz it is 800 kHz, unless that multiple is lower.
    plot.fMax_Hz =
        std::min(std::max(10 * report.F_Hz, 2 * highestMark), kMaxPlotTopPerF * report.F_Hz);
    // The loop needs these checks: a start of 0 would give a logarithm of minus infinity, and an
    // infinite end would never be reached. A range from 200 Hz to 800 kHz gets ticks at 1, 10 and
    // 100 kHz.
    if (std::isfinite(plot.fMin_Hz) && std::isfinite(plot.fMax_Hz) && plot.fMin_Hz > 0) {
        for (double decade = std::ceil(std::log10(plot.fMin_Hz));
             decade <= std::log10(plot.fMax_Hz); ++decade) {
            const double f = std::pow(10.0, decade);
            plot.ticks.push_back({f, hz(f), TLineKind::Tick, f});
        }
    }
    // Half the power is -3.01 dB, which the label rounds. A phase plot has no such level, as its
    // axis is in degrees.
    if (!phase)
        plot.levels.push_back(
            {-10 * std::log10(2.0), "-3 dB", TLineKind::HalfPower, -10 * std::log10(2.0)});
    plot.marks.push_back({report.F_Hz, "F " + hz(report.F_Hz), TLineKind::F, report.F_Hz});
    std::vector<double> marked{report.F_Hz};
    // The pass band's view, for a gain whose range is finite.
    const double bandMin = std::min(kPassBandLow_Hz, report.F_Hz / 10);
    const double bandMax = kPassBandTopPerF * report.F_Hz;
    // Without a usable range, and in a phase plot, the band's limits stay unset. The band function
    // below then gives curves no band points.
    if (!phase && bandMin > 0 && std::isfinite(bandMax) && bandMax > bandMin) {
        plot.bandMin_Hz = bandMin;
        plot.bandMax_Hz = bandMax;
        plot.bandAxis = {-kPassBandScale_dB, kPassBandScale_dB, kPassBandStep_dB};
    }
    const auto band = [&](const TCurveFunction& gain, const std::vector<double>& exact) {
        return plot.bandMax_Hz > 0 ? SampleCurve(gain, plot.bandMin_Hz, plot.bandMax_Hz, exact)
                                   : std::vector<TPlotPoint>{};
    };
    // Beyond the top: at the edge, the arrow saying that it lies further.
    const auto mark = [&](double f, std::string name, TLineKind kind) {
        // A mark past the top is pinned to the edge but keeps its true frequency as its value and
        // in its label. With the top at 1 MHz, an fsw of 2 MHz stands at 1 MHz and reads "fsw 2
        // MHz" with an arrow.
        if (f > plot.fMax_Hz)
            plot.marks.push_back({plot.fMax_Hz, name + " " + hz(f) + " \xe2\x86\x92", kind, f});
        else
            plot.marks.push_back({f, name + " " + hz(f), kind, f});
        // Takes the drawn position and not the true frequency, so that each curve gets a point
        // where the mark's line stands.
        marked.push_back(plot.marks.back().at);
    };
    if (report.fsw_Hz) {
        mark(*report.fsw_Hz, "fsw", TLineKind::Fsw);
        // A BD bridge's differential ripple is at 2 fsw: where its
        // differential attenuation applies.
        if (report.bridge && report.bridge->differentialRipple_Hz &&
            *report.bridge->differentialRipple_Hz != *report.fsw_Hz)
            mark(*report.bridge->differentialRipple_Hz, "2fsw", TLineKind::TwiceFsw);
    }

    // Each load keeps its style in every panel.
    std::size_t room = kMaxPlotCurves;
    const auto curve = [&](std::string label, int style, const TFilter& filter) -> TPlotCurve {
        // Callers must have checked that room is above 0: the count is unsigned and would wrap. It
        // is shared by the panels, which keeps a plot within the number of curves ParsePlot
        // accepts.
        --room;
        const TSecondOrder form = SecondOrder(filter, kOpenLoad);
        std::vector<double> exact = KeyFrequencies(form);
        exact.insert(exact.end(), marked.begin(), marked.end());
        const TCurveFunction gain = [&form](double f) { return GainDb(form, f); };
        TPlotCurve drawn{std::move(label),
                         style,
                         SampleCurve(gain, plot.fMin_Hz, plot.fMax_Hz, exact),
                         TCurveKind::CommonMode,
                         0,
                         0,
                         {},
                         TNetwork{filter, {kOpenLoad, 0}, std::nullopt}};
        drawn.band = band(gain, exact);
        return drawn;
    };
    // A load's curve: the exact response of the network its row was analysed
    // with (a loudspeaker, a Zobel network), through the row's own f0, -3 dB
    // point and peak.
    const auto rowCurve = [&](const TNetwork& network, const TLoadResponse& row,
                              int style) -> TPlotCurve {
        --room;
        const TExactResponse response(network);
        std::vector<double> exact{row.fMinus3dB_Hz};
        // Only a row with a second-order form adds its f0 here.
        if (row.secondOrder)
            exact.push_back(row.f0_Hz);
        if (row.peak && std::isfinite(row.peak->f_Hz))
            exact.push_back(row.peak->f_Hz);
        exact.insert(exact.end(), marked.begin(), marked.end());
        std::vector<TPlotCurve::TDashed> dashed;
        if (row.measured) {
            const impedancefile::TImpedanceCurve& file = row.measured->curve;
            dashed = {{file.Held().from_Hz, file.Held().to_Hz},
                      {file.Modelled().from_Hz, file.Modelled().to_Hz}};
            // The inner ends of the two dashed stretches become sample points, so the change
            // between dashed and solid falls on a point of the curve.
            exact.push_back(file.Held().to_Hz);
            exact.push_back(file.Modelled().from_Hz);
        }
        TPlotCurve drawn{
            rowLoad(row),
            style,
            SampleCurve([&response, phase](
                            double f) { return phase ? response.PhaseDeg(f) : response.GainDb(f); },
                        plot.fMin_Hz, plot.fMax_Hz, exact),
            TCurveKind::Load,
            row.load_ohm,
            row.loadLe_uH,
            std::move(dashed),
            network};
        // Asks for the gain even when the curve itself is a phase. That does no harm, because a
        // phase plot has no band and this comes back empty.
        drawn.band = band([&response](double f) { return response.GainDb(f); }, exact);
        return drawn;
    };
    // A curve with the response of an earlier one of its panel says so.
    const auto add = [&](TPlotPanel& panel, TPlotCurve drawn) {
        for (std::size_t i = 0; i < panel.curves.size(); ++i) {
            const TPlotCurve& earlier = panel.curves[i];
            // Only curves that both carry a network are compared. The search runs from the start
            // and ends at the first match, so a third equal curve refers to the first one and not
            // to the second.
            if (earlier.network && drawn.network &&
                SameResponse(*earlier.network, *drawn.network)) {
                drawn.sameAs = static_cast<int>(i);
                drawn.label += ", same as " + earlier.label;
                break;
            }
        }
        panel.curves.push_back(std::move(drawn));
    };
    const auto addPanel = [&](std::string title, TPanelKind kind, const TBridge& parts,
                              const TFilter& filter, const std::vector<TLoadResponse>& rows,
                              const std::optional<TFilter>& commonMode,
                              const std::string& commonModeLabel) {
        TPlotPanel panel{std::move(title), {}, kind, parts};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (room > 0) {
                // The row's index is its style, so a load looks the same in two panels only if
                // their rows list the loads in the same order.
                add(panel, rowCurve(RowNetwork(filter, rows[i], report.zobel), rows[i],
                                    static_cast<int>(i)));
            } else {
                ++plot.curvesLeftOut;
            }
        }
        // The common mode is not drawn in a phase plot, so there it does not count as left out
        // either.
        if (commonMode && room == 0 && !phase)
            ++plot.curvesLeftOut;
        // The common mode of a split to ground falls on the open load's
        // differential curve: it takes a dashed style (from 8 on), drawn
        // over the curve it shares.
        if (commonMode && room > 0 && !phase)
            add(panel, curve(commonModeLabel,
                             static_cast<int>(std::max<std::size_t>(8, rows.size())), *commonMode));
        plot.panels.push_back(std::move(panel));
    };
    // Nothing to draw: say why, in the plot and to whoever asked for it.
    const auto finish = [&] {
        // The axis depends on the points of all the panels, so finish may run only after the last
        // one is added.
        plot.axis = ValueAxis(plot.panels, quantity);
        bool anyValue = false;
        for (const TPlotPanel& panel : plot.panels)
            for (const TPlotCurve& c : panel.curves)
                for (const TPlotPoint& p : c.points)
                    anyValue = anyValue || !std::isnan(p.gain_dB);
        // Curves left out for lack of room mean that there was something to draw, so no note is
        // written then.
        if (anyValue || plot.curvesLeftOut > 0)
            return;
        // Curves without a point would still be listed in a legend.
        for (TPlotPanel& panel : plot.panels)
            panel.curves.clear();
        plot.bandMin_Hz = plot.bandMax_Hz = 0;
        // The negated comparison catches a NaN as well as zero and below. L is tested before C, so
        // a filter lacking both is reported for its L.
        if (!(report.filter.L_uH > 0)) {
            plot.nothingDrawn = TNothingDrawn::NoInductance;
            plot.note =
                "Nothing to draw: the filter's L is " + filterPart(report.filter.L_uH) + " uH.";
        } else if (!(report.filter.C_uF > 0)) {
            plot.nothingDrawn = TNothingDrawn::NoCapacitance;
            plot.note =
                "Nothing to draw: the filter's C is " + filterPart(report.filter.C_uF) + " uF.";
        } else {
            plot.nothingDrawn = TNothingDrawn::NoValue;
            plot.note = "Nothing to draw: no curve has a value in the range.";
        }
    };
    if (!report.bridge) {
        addPanel("", TPanelKind::Single, {}, report.filter, report.loads, std::nullopt, "");
        finish();
        return plot;
    }
    // Panels take their curves from the shared room in the order they are added, so with many
    // loads the later ones lose curves first.
    addPanel("Single-ended", TPanelKind::SingleEnded, {}, report.filter, report.loads, std::nullopt,
             "");
    // The two splits of the filter have the same differential mode: one
    // panel, with the common mode of the split to ground.
    const TBridgeLayoutReport* across = nullptr;
    const TBridgeLayoutReport* toGround = nullptr;
    for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
        if (layout.layout == TBridgeLayout::Across)
            across = &layout;
        else if (layout.layout == TBridgeLayout::ToGround)
            toGround = &layout;
    }
    // The combined panel names parts of both layouts, so it appears only when both are there. Its
    // curves use the rows of the split across, which stand for either.
    if (across && toGround) {
        addPanel("Bridge, differential: L per leg " + part(across->parts.Lleg_uH) + " uH, C " +
                     part(across->parts.Cacross_uF) + " uF across or " +
                     part(toGround->parts.Cground_uF) + " uF from each side to ground",
                 TPanelKind::BridgeSplit,
                 {across->parts.Lleg_uH, across->parts.Cacross_uF, toGround->parts.Cground_uF},
                 DifferentialMode(across->parts, report.dcr_ohm), across->loads,
                 CommonMode(toGround->parts, report.dcr_ohm), "common mode of the split to ground");
    }
    for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
        if (layout.layout != TBridgeLayout::Given)
            continue;
        std::string title =
            "Bridge in hand, differential: L per leg " + given(layout.parts.Lleg_uH) + " uH";
        // A bridge in hand may have either kind of capacitor or both, and the title names just
        // those above 0.
        if (layout.parts.Cacross_uF > 0)
            title += ", C " + given(layout.parts.Cacross_uF) + " uF across";
        if (layout.parts.Cground_uF > 0)
            title += ", " + given(layout.parts.Cground_uF) + " uF from each side to ground";
        addPanel(title, TPanelKind::BridgeInHand,
                 {layout.parts.Lleg_uH, layout.parts.Cacross_uF, layout.parts.Cground_uF},
                 DifferentialMode(layout.parts, report.dcr_ohm), layout.loads,
                 CommonMode(layout.parts, report.dcr_ohm), "common mode of the bridge in hand");
    }
    // Both ways out of this function call finish, without which the plot would have no value axis
    // and no note.
    finish();
    return plot;
}

// Writes one item per line, with its free text last. Titles, labels and notes go out unescaped, so
// they must hold no newline. The heading, the quantity, the networks and a mark's true frequency
// beyond the edge are not written as fields, so a plot read back lacks them.
std::string SerializePlot(const TPlot& plot) {
    std::string out;
    out += kHeader;
    out += "\ntitle " + plot.title + "\nrange " + Number(plot.fMin_Hz) + " " +
           Number(plot.fMax_Hz) + "\n";
    if (plot.bandMax_Hz > 0)
        out += "band " + Number(plot.bandMin_Hz) + " " + Number(plot.bandMax_Hz) + "\n";
    if (!plot.note.empty())
        out += "note " + plot.note + "\n";
    for (const TPlotLine& tick : plot.ticks)
        out += "tick " + Number(tick.at) + " " + tick.label + "\n";
    for (const TPlotLine& level : plot.levels)
        out += "level " + Number(level.at) + " " + level.label + "\n";
    for (const TPlotLine& mark : plot.marks)
        out += "mark " + Number(mark.at) + " " + std::string(MarkWord(mark.kind)) + " " +
               mark.label + "\n";
    for (const TPlotPanel& panel : plot.panels) {
        out += "panel " + panel.title + "\n";
        for (const TPlotCurve& curve : panel.curves) {
            // The two counts come first because the point lines that follow have no keyword:
            // ParsePlot reads just that many, first the curve's points and then its band's.
            out += "curve " + std::to_string(curve.points.size()) + " " +
                   std::to_string(curve.band.size()) + " " + std::to_string(curve.style) + " " +
                   curve.label + "\n";
            for (const auto* points : {&curve.points, &curve.band})
                for (const TPlotPoint& p : *points)
                    out += Number(p.f_Hz) + " " + Number(p.gain_dB) + "\n";
            for (const TPlotCurve::TDashed& d : curve.dashed)
                out += "dashed " + Number(d.from_Hz) + " " + Number(d.to_Hz) + "\n";
        }
    }
    // Closes the text, so that ParsePlot can tell a whole one from one that was cut off.
    out += "end\n";
    return out;
}

// Reads the text in one pass and gives nothing at the first line it cannot accept, never a partly
// filled plot. Items may come in any order, except that a curve needs a panel before it and a
// dashed stretch needs a curve.
std::optional<TPlot> ParsePlot(std::string_view text) {
    Reader reader(text);
    std::string_view line;
    if (!reader.Line(line) || line != kHeader)
        return std::nullopt;
    TPlot plot;
    std::size_t curves = 0;
    while (reader.Line(line)) {
        const std::string_view keyword = Reader::Word(line);
        // The only successful way out, and text after this line is not looked at. The axis is
        // worked out anew from the points, as a gain's, since the text does not say which quantity
        // it holds.
        if (keyword == "end") {
            plot.axis = ValueAxis(plot.panels, TPlotQuantity::Gain);
            return plot;
        }
        if (keyword == "title") {
            plot.title = line;
        } else if (keyword == "band") {
            // The order of these tests matters: Word takes the first number off the line, and what
            // is left must be the second number and nothing more.
            if (!Reader::ToNumber(Reader::Word(line), plot.bandMin_Hz) ||
                !Reader::ToNumber(line, plot.bandMax_Hz) || !(plot.bandMin_Hz > 0) ||
                !(plot.bandMax_Hz > plot.bandMin_Hz) || !std::isfinite(plot.bandMax_Hz))
                return std::nullopt;
            plot.bandAxis = {-kPassBandScale_dB, kPassBandScale_dB, kPassBandStep_dB};
        } else if (keyword == "note") {
            // Its reason is not in the text: only that there is one.
            plot.note = line;
            plot.nothingDrawn = TNothingDrawn::NoValue;
        } else if (keyword == "range") {
            if (!Reader::ToNumber(Reader::Word(line), plot.fMin_Hz) ||
                !Reader::ToNumber(line, plot.fMax_Hz) || !std::isfinite(plot.fMin_Hz) ||
                !std::isfinite(plot.fMax_Hz))
                return std::nullopt;
        } else if (keyword == "tick" || keyword == "level" || keyword == "mark") {
            TPlotLine item;
            // A level is in dB; ticks and marks are frequencies.
            if (!Reader::ToNumber(Reader::Word(line), item.at) ||
                (keyword != "level" && !std::isfinite(item.at)))
                return std::nullopt;
            // The text holds only the drawn position, so a mark pinned to the edge gets the edge
            // as its value. Its label still gives the true frequency.
            item.value = item.at;
            item.kind = keyword == "level" ? TLineKind::HalfPower : TLineKind::Tick;
            if (keyword == "mark") {
                const std::string_view kind = Reader::Word(line);
                if (kind != kMarkF && kind != kMarkFsw && kind != kMarkTwiceFsw)
                    return std::nullopt;
                item.kind = kind == kMarkF     ? TLineKind::F
                            : kind == kMarkFsw ? TLineKind::Fsw
                                               : TLineKind::TwiceFsw;
            }
            item.label = line;
            (keyword == "tick"    ? plot.ticks
             : keyword == "level" ? plot.levels
                                  : plot.marks)
                .push_back(std::move(item));
        } else if (keyword == "panel") {
            plot.panels.push_back({std::string(line), {}, TPanelKind::Single, {}});
        } else if (keyword == "curve") {
            std::size_t count = 0;
            std::size_t bandCount = 0;
            std::size_t style = 0;
            // The counts are checked against the limit before the resizes below, so a text cannot
            // ask for more memory than the largest curve needs. A style out of range is refused
            // here rather than held at the end as in CurveLook.
            if (plot.panels.empty() || ++curves > kMaxPlotCurves ||
                !Reader::ToCount(Reader::Word(line), count) || count > kMaxCurvePoints ||
                !Reader::ToCount(Reader::Word(line), bandCount) || bandCount > kMaxCurvePoints ||
                !Reader::ToCount(Reader::Word(line), style) || style >= kMaxPlotCurves)
                return std::nullopt;
            TPlotCurve curve{std::string(line), static_cast<int>(style), {}};
            curve.points.resize(count);
            curve.band.resize(bandCount);
            for (auto* points : {&curve.points, &curve.band}) {
                // Starts below any finite frequency, so the first point passes. It is set again
                // for the band, whose points begin a rising order of their own.
                double previous_Hz = -std::numeric_limits<double>::infinity();
                for (TPlotPoint& p : *points) {
                    // Only the frequency has to be finite. An infinite gain is accepted, as a
                    // curve may have one at a pole.
                    if (!reader.Line(line) || !Reader::ToNumber(Reader::Word(line), p.f_Hz) ||
                        !Reader::ToNumber(line, p.gain_dB) || !std::isfinite(p.f_Hz) ||
                        !(p.f_Hz > previous_Hz))
                        return std::nullopt;
                    previous_Hz = p.f_Hz;
                }
            }
            plot.panels.back().curves.push_back(std::move(curve));
        } else if (keyword == "dashed") {
            // Belongs to the curve read last. Its upper end may be infinite, for a stretch with no
            // end, but its lower end may not.
            TPlotCurve::TDashed d{};
            if (plot.panels.empty() || plot.panels.back().curves.empty() ||
                !Reader::ToNumber(Reader::Word(line), d.from_Hz) ||
                !Reader::ToNumber(line, d.to_Hz) || !std::isfinite(d.from_Hz) ||
                !(d.to_Hz > d.from_Hz))
                return std::nullopt;
            auto& dashed = plot.panels.back().curves.back().dashed;
            // Rising and apart, and as many as a curve's points at most.
            if (dashed.size() >= kMaxCurvePoints ||
                (!dashed.empty() && !(d.from_Hz >= dashed.back().to_Hz)))
                return std::nullopt;
            dashed.push_back(d);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt; // no "end": the text was cut short
}

} // namespace korvane::design
