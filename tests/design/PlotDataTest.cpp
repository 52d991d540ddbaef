// The plot's curves against the responses they draw, computed here another
// way (the circuit as complex impedances in long double, peaks found by a
// search of their own), and against the load table's peaks; the curve
// text's round trip and its bounds.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/FilterDesign.h"
#include "design/PlotData.h"

namespace korvane::design {
namespace {

using Ld = long double;
constexpr Ld kPi = 3.141592653589793238462643383279502884L;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The window's stored values for 4 ohm at 20 kHz.
constexpr double kL = 44.88011684043977;
constexpr double kC = 1.4124293785310735;

// 20 log10 |V_load / V_source| of the circuit itself: L and its DCR in
// series, C parallel to a load of R in series with Le (a speaker's voice
// coil; 0 for a resistor, R infinite for an open output).
Ld CircuitDb(Ld L_uH, Ld C_uF, Ld r, Ld R, Ld Le_uH, Ld f) {
    using Complex = std::complex<Ld>;
    const Ld w = 2 * kPi * f;
    const Complex zL(r, w * L_uH * 1e-6L);
    const Complex yC(0, w * C_uF * 1e-6L);
    const Complex one(1, 0);
    const Complex zLoad =
        std::isinf(R) ? one / yC : one / (one / Complex(R, w * Le_uH * 1e-6L) + yC);
    return 20 * std::log10(std::abs(zLoad / (zLoad + zL)));
}

// The highest value of `gain` between a and b (log frequency), by a dense
// scan and then ternary search around the best scan point.
template <class Gain> Ld TruePeak(const Gain& gain, Ld a, Ld b) {
    const int steps = 200000;
    Ld best = -1e300L;
    Ld bestU = 0;
    const Ld ua = std::log(a);
    const Ld ub = std::log(b);
    for (int i = 0; i <= steps; ++i) {
        const Ld u = ua + (ub - ua) * i / steps;
        const Ld g = gain(std::exp(u));
        if (g > best) {
            best = g;
            bestU = u;
        }
    }
    Ld lo = bestU - (ub - ua) / steps;
    Ld hi = bestU + (ub - ua) / steps;
    for (int i = 0; i < 200; ++i) {
        const Ld m1 = lo + (hi - lo) / 3;
        const Ld m2 = hi - (hi - lo) / 3;
        if (gain(std::exp(m1)) < gain(std::exp(m2)))
            lo = m1;
        else
            hi = m2;
    }
    return std::max(best, gain(std::exp((lo + hi) / 2)));
}

// The value of the drawn line at f: straight between neighbouring points on
// the log axis.
double Drawn(const std::vector<TPlotPoint>& points, double f) {
    const auto after = std::lower_bound(points.begin(), points.end(), f,
                                        [](const TPlotPoint& p, double x) { return p.f_Hz < x; });
    if (after == points.begin())
        return after->gain_dB;
    const auto before = after - 1;
    if (after == points.end())
        return before->gain_dB;
    const double t = std::log(f / before->f_Hz) / std::log(after->f_Hz / before->f_Hz);
    return before->gain_dB + t * (after->gain_dB - before->gain_dB);
}

void ExpectOrderedInRange(const std::vector<TPlotPoint>& points, double fMin, double fMax) {
    ASSERT_GE(points.size(), 2u);
    EXPECT_LE(points.size(), kMaxCurvePoints);
    EXPECT_EQ(points.front().f_Hz, fMin);
    EXPECT_EQ(points.back().f_Hz, fMax);
    for (std::size_t i = 1; i < points.size(); ++i)
        ASSERT_LT(points[i - 1].f_Hz, points[i].f_Hz) << i;
}

struct ResponseCase {
    const char* name;
    friend void PrintTo(const ResponseCase& c, std::ostream* os) { *os << c.name; }
    double L_uH, C_uF, dcr, R, Le_uH;
};

class SampledResponse : public testing::TestWithParam<ResponseCase> {};

// Sampled knowing none of its frequencies, the drawn line stays within a
// tenth of a decibel of the response everywhere, its top included: the
// refinement finds the bends and the peaks by itself.
TEST_P(SampledResponse, FollowsTheCircuitEverywhere) {
    const ResponseCase& c = GetParam();
    const auto exact = [&](Ld f) { return CircuitDb(c.L_uH, c.C_uF, c.dcr, c.R, c.Le_uH, f); };
    const double fMin = 200;
    const double fMax = 800000;
    const auto points =
        SampleCurve([&](double f) { return static_cast<double>(exact(f)); }, fMin, fMax, {});
    ExpectOrderedInRange(points, fMin, fMax);

    const Ld peak = TruePeak(exact, fMin, fMax);
    double highest = -kInf;
    for (const auto& p : points)
        highest = std::max(highest, p.gain_dB);
    EXPECT_NEAR(highest, static_cast<double>(peak), 0.1) << points.size() << " points";

    const int checks = 20000;
    double worst = 0;
    double worstAt = 0;
    for (int i = 0; i <= checks; ++i) {
        const double f = fMin * std::pow(fMax / fMin, static_cast<double>(i) / checks);
        const double miss = std::fabs(Drawn(points, f) - static_cast<double>(exact(f)));
        if (miss > worst) {
            worst = miss;
            worstAt = f;
        }
    }
    EXPECT_LE(worst, 0.1) << "at " << worstAt << " Hz, " << points.size() << " points";
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SampledResponse,
    testing::Values(ResponseCase{"Nominal", kL, kC, 0.05, 4, 0},
                    ResponseCase{"DoubleLoad", kL, kC, 0.05, 8, 0},
                    ResponseCase{"OpenDamped", kL, kC, 0.05, kInf, 0}, // Q 113, 41 dB
                    ResponseCase{"OpenSharp", kL, kC, 0.002, kInf, 0}, // Q 2800, 69 dB, 7 Hz wide
                    ResponseCase{"Speaker", 59.8, 0.471, 0, 8, 68},    // peaks above the resistor's
                    ResponseCase{"SpeakerDamped", kL, kC, 0.05, 4, 300}),
    CaseName());

TEST(SampleCurve, ExactFrequenciesAreSampledAtTheirValue) {
    const TSecondOrder form = SecondOrder({kL, kC, 0.05}, 8);
    const auto gain = [&](double f) { return GainDb(form, f); };
    const std::vector<double> exact = {
        form.f0_Hz, MinusThreeDbFrequency(form), Peak(form)->f_Hz, 20000, 400000, 100,
        1e7}; // the last two outside
    const auto points = SampleCurve(gain, 200, 800000, exact);
    ExpectOrderedInRange(points, 200, 800000);
    for (const double f : std::vector<double>(exact.begin(), exact.begin() + 5)) {
        const auto at = std::find_if(points.begin(), points.end(),
                                     [&](const TPlotPoint& p) { return p.f_Hz == f; });
        ASSERT_NE(at, points.end()) << f;
        EXPECT_EQ(at->gain_dB, gain(f)) << f;
    }
}

// An undamped resonance is drawn through +infinity at f0, approached from
// both sides as closely as the refinement goes.
TEST(SampleCurve, UnboundedPeakIsSampledAtInfinity) {
    const TSecondOrder form = SecondOrder({kL, kC, 0}, kOpenLoad);
    const auto points =
        SampleCurve([&](double f) { return GainDb(form, f); }, 200, 800000, KeyFrequencies(form));
    ExpectOrderedInRange(points, 200, 800000);
    const auto top = std::find_if(points.begin(), points.end(),
                                  [](const TPlotPoint& p) { return std::isinf(p.gain_dB); });
    ASSERT_NE(top, points.end());
    EXPECT_EQ(top->f_Hz, form.f0_Hz);
    EXPECT_GT((top - 1)->gain_dB, 100);
    EXPECT_GT((top + 1)->gain_dB, 100);
}

// A curve that never settles still ends at its bound, in order, with its
// ends; values that do not exist are left out.
TEST(SampleCurve, StaysWithinItsBound) {
    const auto points = SampleCurve(
        [](double f) {
            return f > 5000 && f < 6000 ? std::nan("") : 30 * std::sin(1e4 * std::log(f));
        },
        200, 800000, {});
    ExpectOrderedInRange(points, 200, 800000);
    EXPECT_GE(points.size(), kMaxCurvePoints - 64);
    for (const auto& p : points)
        EXPECT_FALSE(p.f_Hz > 5000 && p.f_Hz < 6000) << p.f_Hz;
    EXPECT_TRUE(SampleCurve([](double) { return 0.0; }, 0, 1, {}).empty());
    EXPECT_TRUE(SampleCurve([](double) { return 0.0; }, 10, 10, {}).empty());
}

struct PeakCase {
    const char* name;
    friend void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.name; }
    double dcr;
    bool btl;
};

class PlotPeaks : public testing::TestWithParam<PeakCase> {};

// Every curve handed to the plot reaches the peak its load table reports,
// at its frequency: the open load's narrow resonance is not flattened. A
// common mode reaches the peak of its own closed form.
TEST_P(PlotPeaks, HighestPointIsTheTablesPeak) {
    TReportOptions options;
    options.dcr_ohm = GetParam().dcr;
    options.btl = GetParam().btl;
    options.fsw_Hz = 400000;
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    const TPlot plot = MakePlot(report, {U'.', U','});
    std::vector<const std::vector<TLoadResponse>*> tables = {&report.loads};
    if (report.bridge)
        tables.push_back(&report.bridge->layouts[0].loads); // the split's differential mode
    ASSERT_EQ(plot.panels.size(), tables.size());
    const auto highest = [](const std::vector<TPlotPoint>& points) {
        return *std::max_element(
            points.begin(), points.end(),
            [](const TPlotPoint& a, const TPlotPoint& b) { return a.gain_dB < b.gain_dB; });
    };
    int peaks = 0;
    for (std::size_t panel = 0; panel < tables.size(); ++panel) {
        const auto& rows = *tables[panel];
        const auto& curves = plot.panels[panel].curves;
        ASSERT_EQ(curves.size(), rows.size() + (panel > 0 ? 1 : 0));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].peak)
                continue;
            ++peaks;
            const TPlotPoint top = highest(curves[i].points);
            const double height = rows[i].dcGain_dB + rows[i].peak->height_dB;
            if (std::isinf(height))
                EXPECT_EQ(top.gain_dB, kInf);
            else
                EXPECT_NEAR(top.gain_dB, height, 0.1) << curves[i].label;
            EXPECT_NEAR(top.f_Hz / rows[i].peak->f_Hz, 1, 1e-6);
        }
    }
    EXPECT_GE(peaks, 2);
    if (!report.bridge)
        return;
    // The split to ground's common mode: each leg's L/2 with its 2 C, Q
    // sqrt(L_leg / C_ground) / r, on the filter's own f0.
    const TPlotCurve& common = plot.panels[1].curves.back();
    EXPECT_EQ(common.kind, TCurveKind::CommonMode);
    const TPlotPoint top = highest(common.points);
    const Ld f0 = 1e6L / (2 * kPi * std::sqrt(static_cast<Ld>(kL) / 2 * (2 * static_cast<Ld>(kC))));
    if (options.dcr_ohm == 0) {
        EXPECT_EQ(top.gain_dB, kInf);
        EXPECT_NEAR(top.f_Hz / static_cast<double>(f0), 1, 1e-12);
    } else {
        const Ld q =
            std::sqrt(static_cast<Ld>(kL) / 2 / (2 * static_cast<Ld>(kC))) / options.dcr_ohm;
        // The peak: at f0 sqrt(1 - 1/(2 Q^2)), |H| = Q / sqrt(1 - 1/(4 Q^2)).
        const Ld peak = 20 * std::log10(q / std::sqrt(1 - 1 / (4 * q * q)));
        EXPECT_NEAR(top.gain_dB, static_cast<double>(peak), 0.1);
        EXPECT_NEAR(top.f_Hz / static_cast<double>(f0 * std::sqrt(1 - 1 / (2 * q * q))), 1, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, PlotPeaks,
                         testing::Values(PeakCase{"NoDcr", 0, false},
                                         PeakCase{"DampedOpenLoad", 0.05, false},
                                         PeakCase{"SharpOpenLoad", 0.001, false},
                                         PeakCase{"BridgeDamped", 0.05, true},
                                         PeakCase{"BridgeNoDcr", 0, true}),
                         CaseName());

// The bridge's curves coincide with the single-ended ones when built from
// the same filter: they get a panel of their own, each load keeping its
// style in both, and no two curves of a panel share one. A bridge in hand
// has a panel too, with its common mode when it has capacitors to ground.
TEST(Plot, EachBridgeHasItsOwnPanel) {
    TReportOptions options;
    options.btl = true;
    const TPlot plot = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    ASSERT_EQ(plot.panels.size(), 2u);
    EXPECT_EQ(plot.panels[0].title, "Single-ended");
    EXPECT_EQ(plot.panels[1].title, "Bridge, differential: L per leg 22.4 uH, C 1.41 uF across "
                                    "or 2.82 uF from each side to ground");
    ASSERT_EQ(plot.panels[0].curves.size(), 4u);
    ASSERT_EQ(plot.panels[1].curves.size(), 5u);
    EXPECT_EQ(plot.panels[1].curves[4].label, "common mode of the split to ground, same as open");
    for (const TPlotPanel& panel : plot.panels) {
        std::vector<int> styles;
        for (std::size_t i = 0; i < panel.curves.size(); ++i) {
            if (i < 4) {
                EXPECT_EQ(panel.curves[i].label, plot.panels[0].curves[i].label);
                EXPECT_EQ(panel.curves[i].style, plot.panels[0].curves[i].style);
            }
            styles.push_back(panel.curves[i].style);
        }
        std::sort(styles.begin(), styles.end());
        EXPECT_EQ(std::unique(styles.begin(), styles.end()), styles.end());
    }

    options.bridgeInHand = TBridge{10, 0, 0.68};
    options.loads = {4, 8};
    const TPlot inHand = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    ASSERT_EQ(inHand.panels.size(), 3u);
    EXPECT_EQ(inHand.panels[2].title,
              "Bridge in hand, differential: L per leg 10 uH, 0.68 uF from each side to ground");
    ASSERT_EQ(inHand.panels[2].curves.size(), 3u);
    // The vendor's board: common mode at 61.03 kHz, unbounded without DCR.
    const auto& common = inHand.panels[2].curves[2].points;
    const auto top = std::find_if(common.begin(), common.end(),
                                  [](const TPlotPoint& p) { return std::isinf(p.gain_dB); });
    ASSERT_NE(top, common.end());
    EXPECT_NEAR(top->f_Hz, 61030, 5);
    options.bridgeInHand = TBridge{10, 0.68, 0};
    EXPECT_EQ(MakePlot(BuildReport(4, 20000, kL, kC, options), {}).panels[2].curves.size(), 2u);

    options = {};
    options.partsInHand = TParts{47, 1.5};
    const TPlot single = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    ASSERT_EQ(single.panels.size(), 1u);
    EXPECT_EQ(single.title, "Magnitude response, R = 4 ohm, F = 20 kHz: L = 47 uH, C = 1.5 uF "
                            "(in hand)");
}

// The companion refuses more curves than the bound before computing; the
// plot itself never holds more whatever it is given, and draws as many as
// the count says.
TEST(Plot, NeverMoreCurvesThanTheBound) {
    const auto count = [](const TPlot& plot) {
        std::size_t curves = 0;
        for (const TPlotPanel& panel : plot.panels)
            curves += panel.curves.size();
        return curves;
    };
    TReportOptions options;
    options.btl = true;
    for (int i = 1; i <= 20; ++i)
        options.loads.push_back(i);
    EXPECT_EQ(ResponseCount(options), 41u);
    const TPlot plot = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    EXPECT_EQ(count(plot), kMaxPlotCurves);
    EXPECT_TRUE(ParsePlot(SerializePlot(plot)));

    for (const auto& loads : {std::vector<TLoad>{}, std::vector<TLoad>{4, kOpenLoad, 2}}) {
        for (const auto& inHand : {std::optional<TBridge>{}, std::optional<TBridge>{{10, 0, 0.68}},
                                   std::optional<TBridge>{{10, 1, 0}}}) {
            for (const bool btl : {false, true}) {
                options.loads = loads;
                options.btl = btl;
                options.bridgeInHand = inHand;
                EXPECT_EQ(count(MakePlot(BuildReport(4, 20000, kL, kC, options), {})),
                          ResponseCount(options))
                    << loads.size() << " loads, btl " << btl << ", in hand " << inHand.has_value();
            }
        }
    }
}

TEST(Plot, CurvesSpanTheRangeAndSurviveTheirText) {
    TReportOptions options;
    options.fsw_Hz = 400000;
    options.btl = true;
    options.dcr_ohm = 0.05;
    options.loads = {4, kOpenLoad};
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    const TPlot plot = MakePlot(report, {U'.', U','});
    EXPECT_EQ(plot.fMin_Hz, 200);
    EXPECT_EQ(plot.fMax_Hz, 800000); // 2 fsw beats 10 F
    EXPECT_EQ(plot.title, "Magnitude response, R = 4 ohm, F = 20 kHz: L = 44.9 uH, C = 1.41 uF, "
                          "DCR 0.05 ohm");
    ASSERT_EQ(plot.panels.size(), 2u);
    ASSERT_EQ(plot.panels[0].curves.size(), 2u);
    ASSERT_EQ(plot.panels[1].curves.size(), 3u);
    EXPECT_EQ(plot.panels[0].curves[0].label, "4 ohm");
    EXPECT_EQ(plot.panels[0].curves[1].label, "open");
    std::vector<std::string> ticks;
    for (const TPlotLine& tick : plot.ticks)
        ticks.push_back(tick.label);
    EXPECT_EQ(ticks, (std::vector<std::string>{"1 kHz", "10 kHz", "100 kHz"}));
    ASSERT_EQ(plot.marks.size(), 2u);
    EXPECT_EQ(plot.marks[0].label, "F 20 kHz");
    EXPECT_EQ(plot.marks[1].label, "fsw 400 kHz");
    for (const TPlotPanel& panel : plot.panels)
        for (const TPlotCurve& curve : panel.curves)
            ExpectOrderedInRange(curve.points, 200, 800000);
    EXPECT_EQ(BuildReport(4, 20000, kL, kC, {}).F_Hz * 10,
              MakePlot(BuildReport(4, 20000, kL, kC, {}), {}).fMax_Hz);

    const std::string text = SerializePlot(plot);
    const auto back = ParsePlot(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(SerializePlot(*back), text);
    EXPECT_EQ(back->panels[1].curves[1].points[7].gain_dB,
              plot.panels[1].curves[1].points[7].gain_dB);
    EXPECT_EQ(back->panels[1].title, plot.panels[1].title);
    // What is drawn from the text is what is drawn from the plot.
    EXPECT_EQ(back->marks[1].kind, TLineKind::Fsw);
    EXPECT_EQ(back->axis.low, plot.axis.low);
    EXPECT_EQ(back->axis.high, plot.axis.high);
    EXPECT_EQ(back->axis.step, plot.axis.step);

    // Cut short, with a stray word, of the old version or beyond its
    // bounds, the text is refused.
    EXPECT_FALSE(ParsePlot(text.substr(0, text.size() / 2)));
    const std::string head = "korvane-plot 4\n";
    EXPECT_FALSE(ParsePlot(head + "range 1 x\nend\n"));
    EXPECT_FALSE(ParsePlot("korvane-plot 1\nend\n"));
    EXPECT_FALSE(ParsePlot("korvane-plot 2\nend\n"));
    EXPECT_FALSE(ParsePlot("korvane-plot 3\nend\n"));
    EXPECT_TRUE(ParsePlot(head + "panel p\ncurve 1 0 13 a\n1 2\nend\n"));
    EXPECT_FALSE(ParsePlot(head + "panel p\ncurve 2 0 0 a\n1 2\nend\n"));
    EXPECT_FALSE(ParsePlot(head + "curve 1 0 0 a\n1 2\nend\n"));           // no panel
    EXPECT_FALSE(ParsePlot(head + "panel p\ncurve 1 0 14 a\n1 2\nend\n")); // no such style
    EXPECT_FALSE(ParsePlot(head + "panel p\ncurve 2001 0 0 a\nend\n"));
    std::string full = head + "panel p\n";
    for (std::size_t i = 0; i < kMaxPlotCurves; ++i)
        full += "curve 1 0 0 c\n1 inf\n";
    EXPECT_TRUE(ParsePlot(full + "end\n"));
    EXPECT_FALSE(ParsePlot(full + "curve 1 0 0 c\n1 2\nend\n"));

    // What draws the text takes its frequencies as finite, and a curve's
    // points as rising along the axis.
    struct Case {
        const char* items;
        bool accepted;
    };
    const Case cases[] = {
        {"range 100 1e6\n", true},
        {"range 100 inf\n", false},
        {"range nan 1e6\n", false},
        {"tick 1000 1 kHz\n", true},
        {"tick inf x\n", false},
        {"mark 2e4 F\n", true},
        {"mark 2e4 fsw fsw 1 MHz\n", true},
        {"mark 8e5 2fsw 2fsw 800 kHz\n", true},
        {"mark 2e4 G F 20 kHz\n", false}, // a mark is F, fsw or 2fsw
        {"mark 2e4\n", false},
        {"mark nan F\n", false},
        {"level -inf x\n", true}, // a level is in dB
        {"panel p\ncurve 2 0 0 a\n1 0\n2 nan\n", true},
        {"panel p\ncurve 2 0 0 a\n1 inf\n2 -inf\n", true},
        {"panel p\ncurve 2 0 0 a\n2 0\n1 0\n", false},
        {"panel p\ncurve 2 0 0 a\n1 0\n1 0\n", false},
        {"panel p\ncurve 2 0 0 a\n-inf 0\n1 0\n", false},
        {"panel p\ncurve 1 0 0 a\nnan 0\n", false},
        // A measured load's stretches not measured: after their curve,
        // rising and apart, the last one open above.
        {"panel p\ncurve 1 0 0 a\n1 0\ndashed 0 10\ndashed 1000 inf\n", true},
        {"dashed 0 10\n", false},
        {"panel p\ndashed 0 10\n", false},
        {"panel p\ncurve 1 0 0 a\n1 0\ndashed 10 10\n", false},
        {"panel p\ncurve 1 0 0 a\n1 0\ndashed nan 10\n", false},
        {"panel p\ncurve 1 0 0 a\n1 0\ndashed 1000 inf\ndashed 0 10\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePlot(head + c.items + "end\n").has_value(), c.accepted) << c.items;
}

// The value axis both drawings use, over every panel's finite values.
TEST(Plot, ValueAxisHoldsTheCurvesOnWholeSteps) {
    struct Case {
        const char* name;
        TPlotQuantity quantity;
        std::vector<double> values;
        TValueAxis axis;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"flat", TPlotQuantity::Gain, {0, -0.5}, {-10, 10, 10}},
        {"3 dB of room above a peak", TPlotQuantity::Gain, {7.5, -40}, {-40, 20, 10}},
        {"an unbounded value leaves the axis alone",
         TPlotQuantity::Gain,
         {inf, -30, nan},
         {-30, 10, 10}},
        {"a tall peak is held at the top limit", TPlotQuantity::Gain, {60, -30}, {-30, 50, 10}},
        {"a tall axis steps by 20 dB", TPlotQuantity::Gain, {12, -95}, {-100, 20, 20}},
        {"nothing below the bottom limit", TPlotQuantity::Gain, {0, -300, -inf}, {-120, 20, 20}},
        {"a phase on 45 degrees", TPlotQuantity::Phase, {0, -100, -170}, {-180, 0, 45}},
        {"a flat phase still has a step", TPlotQuantity::Phase, {0}, {0, 45, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPlotCurve curve;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            curve.points.push_back({100.0 * static_cast<double>(i + 1), c.values[i]});
        // Split over two panels: the axis is shared.
        std::vector<TPlotPanel> panels(2);
        panels[0].curves.push_back({"a", 0, {curve.points.front()}});
        curve.points.erase(curve.points.begin());
        panels[1].curves.push_back(curve);
        const TValueAxis axis = ValueAxis(panels, c.quantity);
        EXPECT_EQ(axis.low, c.axis.low);
        EXPECT_EQ(axis.high, c.axis.high);
        EXPECT_EQ(axis.step, c.axis.step);
    }
}

// A switching frequency far above F (as far as a double goes) keeps the
// plot's range finite and a few decades wide: it is marked at the top edge,
// its label naming it; below the bound it is marked where it is.
TEST(Plot, AFarSwitchingFrequencyIsMarkedAtTheEdge) {
    struct Case {
        double fsw_Hz;
        double fMax_Hz;
        double markAt_Hz;
        const char* label;
    };
    const Case cases[] = {
        {400000, 800000, 400000, "fsw 400 kHz"},
        {1e7, 2e7, 1e7, "fsw 10 MHz"}, // 2 fsw is the bound itself
        {1.5e7, 2e7, 1.5e7, "fsw 15 MHz"},
        {3e7, 2e7, 2e7, "fsw 30 MHz \xe2\x86\x92"},
        {1e308, 2e7, 2e7, "fsw 1.000E299 GHz \xe2\x86\x92"},
        {std::numeric_limits<double>::max(), 2e7, 2e7, "fsw 1.798E299 GHz \xe2\x86\x92"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fsw_Hz);
        TReportOptions options;
        options.fsw_Hz = c.fsw_Hz;
        options.loads = {4, kOpenLoad};
        const TPlot plot = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
        EXPECT_EQ(plot.fMax_Hz, c.fMax_Hz);
        ASSERT_EQ(plot.marks.size(), 2u);
        EXPECT_EQ(plot.marks[1].kind, TLineKind::Fsw);
        EXPECT_EQ(plot.marks[1].at, c.markAt_Hz);
        EXPECT_EQ(plot.marks[1].value, c.fsw_Hz);
        EXPECT_EQ(plot.marks[1].label, c.label);
        for (const TPlotCurve& curve : plot.panels[0].curves) {
            ExpectOrderedInRange(curve.points, 200, c.fMax_Hz);
            // The mark's place is drawn exactly.
            EXPECT_TRUE(std::any_of(curve.points.begin(), curve.points.end(),
                                    [&](const TPlotPoint& p) { return p.f_Hz == c.markAt_Hz; }));
        }
        const auto back = ParsePlot(SerializePlot(plot));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->marks[1].at, c.markAt_Hz);
    }
}

// What each label is made of, beside the label: a window writes them in its
// own language from these. The bridge in hand's panel names its own parts.
TEST(Plot, LabelsKeepTheirParts) {
    TReportOptions options;
    options.btl = true;
    options.dcr_ohm = 0.05;
    options.zobel = TZobel{8, 0.22};
    options.loads = {4, TLoad{8, 68}, kOpenLoad};
    options.bridgeInHand = TBridge{10, 0.47, 0.68};
    for (int i = 0; i < 5; ++i)
        options.loads.push_back(2 + i);
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    const TPlot plot = MakePlot(report, {U'.', U','});
    EXPECT_EQ(plot.heading.R_ohm, 4);
    EXPECT_EQ(plot.heading.F_Hz, 20000);
    EXPECT_EQ(plot.heading.L_uH, report.filter.L_uH);
    EXPECT_EQ(plot.heading.C_uF, report.filter.C_uF);
    EXPECT_FALSE(plot.heading.partsInHand);
    EXPECT_EQ(plot.heading.dcr_ohm, 0.05);
    EXPECT_EQ(plot.heading.zobelR_ohm, 8);
    EXPECT_EQ(plot.heading.zobelC_uF, 0.22);
    EXPECT_EQ(plot.axisUnit, TFrequencyUnit::kHz);
    ASSERT_EQ(plot.panels.size(), 3u);
    EXPECT_EQ(plot.panels[0].kind, TPanelKind::SingleEnded);
    EXPECT_EQ(plot.panels[1].kind, TPanelKind::BridgeSplit);
    EXPECT_EQ(plot.panels[2].kind, TPanelKind::BridgeInHand);
    EXPECT_EQ(plot.panels[2].parts.Lleg_uH, 10);
    EXPECT_EQ(plot.panels[2].parts.Cacross_uF, 0.47);
    EXPECT_EQ(plot.panels[2].parts.Cground_uF, 0.68);
    EXPECT_GT(plot.panels[1].parts.Lleg_uH, 0);
    EXPECT_GT(plot.panels[1].parts.Cacross_uF, 0);
    EXPECT_GT(plot.panels[1].parts.Cground_uF, 0);
    const TPlotCurve& speaker = plot.panels[0].curves[1];
    EXPECT_EQ(speaker.kind, TCurveKind::Load);
    EXPECT_EQ(speaker.load_ohm, 8);
    EXPECT_EQ(speaker.loadLe_uH, 68);
    EXPECT_TRUE(std::isinf(plot.panels[0].curves[2].load_ohm));
    // 8 loads per panel and a common mode in both bridges': 14 drawn of 26.
    EXPECT_EQ(plot.panels[0].curves.size(), 8u);
    EXPECT_EQ(plot.panels[1].curves.size(), 6u);
    EXPECT_TRUE(plot.panels[2].curves.empty());
    EXPECT_EQ(plot.curvesLeftOut, 12u);
    EXPECT_EQ(MakePlot(BuildReport(4, 20000, kL, kC, {}), {}).curvesLeftOut, 0u);
    // The phase has no common mode to leave out.
    EXPECT_EQ(MakePlot(report, {}, TPlotQuantity::Phase).curvesLeftOut, 10u);
}

// The looks both drawings take: every curve style its own, the marks told
// apart from each other and from the level.
TEST(Plot, LooksAreTheirOwn) {
    std::set<std::pair<std::uint32_t, TDash>> seen;
    for (int style = 0; style < static_cast<int>(kMaxPlotCurves); ++style)
        seen.insert({CurveLook(style).rgb, CurveLook(style).dash});
    EXPECT_EQ(seen.size(), kMaxPlotCurves);
    EXPECT_EQ(CurveLook(-1).rgb, CurveLook(0).rgb);
    EXPECT_EQ(CurveLook(99).rgb, CurveLook(kMaxPlotCurves - 1).rgb);
    EXPECT_NE(LineLook(TLineKind::F).rgb, LineLook(TLineKind::Fsw).rgb);
    EXPECT_NE(LineLook(TLineKind::F).rgb, LineLook(TLineKind::HalfPower).rgb);
    EXPECT_NE(LineLook(TLineKind::F).dash, LineLook(TLineKind::HalfPower).dash);
}

// Where a curve leaves the top, at its highest point, and the figures a
// text in place of the chart gives.
TEST(Plot, CurvesLeavingTheTopAndTheirFigures) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TValueAxis axis{-40, 10, 10};
    struct Case {
        const char* name;
        std::vector<TPlotPoint> points;
        std::optional<double> offAt_Hz;
        bool unbounded;
        double atF;
        double peak;
    };
    const Case cases[] = {
        {"within", {{100, 0}, {200, 5}, {300, -3}}, std::nullopt, false, 5, 5},
        {"at the top is within", {{100, 10}, {200, -3}}, std::nullopt, false, -3, 10},
        {"above", {{100, 0}, {200, 12}, {300, 25}, {400, 11}}, 300, false, 12, 25},
        {"unbounded", {{100, 0}, {200, 30}, {300, inf}, {400, nan}}, 300, true, 30, inf},
        {"no value at F", {{100, 0}, {200, nan}, {300, -20}}, std::nullopt, false, nan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlotCurve curve{"a", 0, c.points};
        const auto off = LeavesTop(curve, axis);
        ASSERT_EQ(off.has_value(), c.offAt_Hz.has_value());
        if (off) {
            EXPECT_EQ(off->f_Hz, *c.offAt_Hz);
            EXPECT_EQ(off->unbounded, c.unbounded);
        }
        const TCurveFigures figures = CurveFigures(curve, 200);
        if (std::isnan(c.atF))
            EXPECT_TRUE(std::isnan(figures.atF));
        else
            EXPECT_EQ(figures.atF, c.atF);
        ASSERT_TRUE(figures.peak);
        EXPECT_EQ(figures.peak->gain_dB, c.peak);
        for (const TPlotPoint& p : c.points) {
            const double drawn = DrawnValue(axis, p.gain_dB);
            EXPECT_TRUE(std::isnan(p.gain_dB) ? std::isnan(drawn)
                                              : drawn >= axis.low && drawn <= axis.high);
        }
    }
    EXPECT_FALSE(CurveFigures(TPlotCurve{}, 200).peak);
}

// The pass band on a scale of its own, where a peak of a decibel shows:
// from 20 Hz (F/10 for a low F) to 2 F, each curve's gain there as the
// circuit gives it, through F; none for a phase, and its text keeps it.
TEST(Plot, PassBandHasAViewOfItsOwn) {
    struct Case {
        double F;
        double L, C;
        double bandMin;
    };
    const Case cases[] = {{20000, kL, kC, 20}, {100, kL * 200, kC * 200, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F);
        TReportOptions options;
        options.dcr_ohm = 0.05;
        options.loads = {4, 8, TLoad(8, 68), kOpenLoad};
        const TPlot plot = MakePlot(BuildReport(4, c.F, c.L, c.C, options), {U'.', U','});
        EXPECT_EQ(plot.bandMin_Hz, c.bandMin);
        EXPECT_EQ(plot.bandMax_Hz, 2 * c.F);
        EXPECT_EQ(plot.bandAxis.low, -6);
        EXPECT_EQ(plot.bandAxis.high, 6);
        EXPECT_EQ(plot.bandAxis.step, 2);
        ASSERT_EQ(plot.panels[0].curves.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const TPlotCurve& curve = plot.panels[0].curves[i];
            SCOPED_TRACE(curve.label);
            ExpectOrderedInRange(curve.band, c.bandMin, 2 * c.F);
            EXPECT_TRUE(std::any_of(curve.band.begin(), curve.band.end(),
                                    [&](const TPlotPoint& p) { return p.f_Hz == c.F; }));
            const TLoad load = options.loads[i];
            for (const TPlotPoint& p : curve.band)
                EXPECT_NEAR(
                    p.gain_dB,
                    static_cast<double>(CircuitDb(c.L, c.C, 0.05, load.R_ohm, load.Le_uH, p.f_Hz)),
                    1e-6)
                    << p.f_Hz;
            // Drawn straight between its points, it follows the response.
            for (std::size_t k = 0; k + 1 < curve.band.size(); ++k) {
                const double f = std::sqrt(curve.band[k].f_Hz * curve.band[k + 1].f_Hz);
                EXPECT_NEAR(
                    Drawn(curve.band, f),
                    static_cast<double>(CircuitDb(c.L, c.C, 0.05, load.R_ohm, load.Le_uH, f)), 0.05)
                    << f;
            }
        }
        const auto back = ParsePlot(SerializePlot(plot));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->bandMin_Hz, plot.bandMin_Hz);
        EXPECT_EQ(back->bandMax_Hz, plot.bandMax_Hz);
        EXPECT_EQ(back->bandAxis.high, 6);
        EXPECT_EQ(back->panels[0].curves[1].band.size(), plot.panels[0].curves[1].band.size());
        EXPECT_EQ(back->panels[0].curves[1].band.back().gain_dB,
                  plot.panels[0].curves[1].band.back().gain_dB);
    }
    const TPlot phase = MakePlot(BuildReport(4, 20000, kL, kC, {}), {}, TPlotQuantity::Phase);
    EXPECT_EQ(phase.bandMax_Hz, 0);
    EXPECT_TRUE(phase.panels[0].curves[0].band.empty());
    const std::string head = "korvane-plot 4\npanel p\n";
    EXPECT_TRUE(ParsePlot("korvane-plot 4\nband 20 40000\nend\n"));
    EXPECT_FALSE(ParsePlot("korvane-plot 4\nband 0 40000\nend\n"));
    EXPECT_FALSE(ParsePlot("korvane-plot 4\nband 20 inf\nend\n"));
    EXPECT_TRUE(ParsePlot(head + "curve 1 2 0 a\n1 0\n1 0\n2 0\nend\n"));
    EXPECT_FALSE(ParsePlot(head + "curve 1 2 0 a\n1 0\n2 0\n1 0\nend\n")); // not rising
    EXPECT_FALSE(ParsePlot(head + "curve 1 2001 0 a\n1 0\nend\n"));
}

// Two networks with one response, told by their transfer functions: H of a
// resistive load is R / (R + r + s (L + r C R) + s^2 L C R), of an open
// output 1 / (1 + s r C + s^2 L C), so scaling L by k and C by 1/k (and R
// and r by k) keeps it; anything else changes it.
TEST(Plot, SameResponseComparesTransferFunctions) {
    struct Case {
        const char* name;
        TNetwork a;
        TNetwork b;
        bool same;
    };
    const TFilter f{kL, kC, 0.05};
    const TFilter scaled{2 * kL, kC / 2, 0.1};
    const Case cases[] = {
        {"open, scaled", {f, TLoad(), std::nullopt}, {scaled, TLoad(), std::nullopt}, true},
        {"resistor, scaled", {f, TLoad(4), std::nullopt}, {scaled, TLoad(8), std::nullopt}, true},
        {"open, DCR not scaled",
         {f, TLoad(), std::nullopt},
         {{2 * kL, kC / 2, 0.05}, TLoad(), std::nullopt},
         false},
        {"another resistor", {f, TLoad(4), std::nullopt}, {f, TLoad(8), std::nullopt}, false},
        {"open and a resistor", {f, TLoad(), std::nullopt}, {f, TLoad(1e9), std::nullopt}, false},
        {"a Zobel across", {f, TLoad(), std::nullopt}, {f, TLoad(), TZobel{8, 0.47}}, false},
        // Its motional branch (f_s 50 Hz) makes it another load than its
        // voice coil alone.
        {"Thiele-Small and its voice coil",
         {f, TLoad(speaker::TThieleSmall{8, 68, 50, 3, 0.4, 0, 0}), std::nullopt},
         {f, TLoad(8, 68), std::nullopt},
         false},
        {"a loudspeaker, scaled",
         {f, TLoad(8, 68), std::nullopt},
         {scaled, TLoad(16, 136), std::nullopt},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameResponse(c.a, c.b), c.same);
        EXPECT_EQ(SameResponse(c.b, c.a), c.same);
    }
}

// A curve drawn over another of the same response says so in its label,
// and a common mode names its bridge: a split to ground's falls on its open
// load, a bridge in hand's only without a capacitor across, and a Zobel
// across the bridge takes the open load off it.
TEST(Plot, CoincidingCurvesSaySo) {
    struct Case {
        const char* name;
        std::vector<TLoad> loads;
        std::optional<TBridge> inHand;
        std::optional<TZobel> zobel;
        std::size_t panel;
        std::string label; // the common mode's
        int sameAs;
    };
    const Case cases[] = {
        {"split",
         {},
         std::nullopt,
         std::nullopt,
         1,
         "common mode of the split to ground, same as open",
         3},
        {"split, no open load",
         {4, 8},
         std::nullopt,
         std::nullopt,
         1,
         "common mode of the split to ground",
         -1},
        {"split, Zobel",
         {},
         std::nullopt,
         TZobel{8, 0.47},
         1,
         "common mode of the split to ground",
         -1},
        {"in hand, to ground",
         {4, kOpenLoad},
         TBridge{10, 0, 0.68},
         std::nullopt,
         2,
         "common mode of the bridge in hand, same as open",
         1},
        {"in hand, across too",
         {4, kOpenLoad},
         TBridge{10, 0.47, 0.68},
         std::nullopt,
         2,
         "common mode of the bridge in hand",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportOptions options;
        options.btl = true;
        options.loads = c.loads;
        options.bridgeInHand = c.inHand;
        options.zobel = c.zobel;
        const TPlot plot = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
        ASSERT_GT(plot.panels.size(), c.panel);
        const TPlotCurve& common = plot.panels[c.panel].curves.back();
        EXPECT_EQ(common.kind, TCurveKind::CommonMode);
        EXPECT_EQ(common.label, c.label);
        EXPECT_EQ(common.sameAs, c.sameAs);
        // No load curve is the same as another, and none in the single-ended
        // panel, which has no common mode.
        for (const TPlotPanel& panel : plot.panels)
            for (std::size_t i = 0; i + 1 < panel.curves.size(); ++i)
                EXPECT_EQ(panel.curves[i].sameAs, -1) << panel.title << " " << i;
    }
}

// A BD bridge's differential ripple is at 2 fsw, where the report's
// differential attenuation applies: marked there, with the room above it
// that fsw has; AD's is at fsw itself.
TEST(Plot, BdMarksTheDifferentialRipple) {
    for (const TModulation modulation : {TModulation::AD, TModulation::BD}) {
        SCOPED_TRACE(static_cast<int>(modulation));
        TReportOptions options;
        options.btl = true;
        options.modulation = modulation;
        options.fsw_Hz = 400000;
        const TPlot plot = MakePlot(BuildReport(4, 20000, kL, kC, options), {U'.', U','});
        const bool bd = modulation == TModulation::BD;
        ASSERT_EQ(plot.marks.size(), bd ? 3u : 2u);
        EXPECT_EQ(plot.fMax_Hz, bd ? 1.6e6 : 8e5);
        if (!bd)
            continue;
        EXPECT_EQ(plot.marks[2].kind, TLineKind::TwiceFsw);
        EXPECT_EQ(plot.marks[2].at, 8e5);
        EXPECT_EQ(plot.marks[2].label, "2fsw 800 kHz");
        const auto back = ParsePlot(SerializePlot(plot));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->marks.size(), 3u);
        EXPECT_EQ(back->marks[2].kind, TLineKind::TwiceFsw);
        EXPECT_NE(LineLook(TLineKind::TwiceFsw).dash, LineLook(TLineKind::Fsw).dash);
    }
}

// Below the axis a curve ends where its drawn line crosses the bottom (on
// the log axis: 10^-100/-140 dB at 1e5/1e6 Hz cross -120 dB at sqrt(10)
// 1e5 Hz) instead of running along the edge; above it is held at the top.
TEST(Plot, CurvesEndAtTheBottom) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TValueAxis axis{-120, 10, 20};
    const double crossing = std::sqrt(10.0) * 1e5;
    struct Case {
        const char* name;
        std::vector<TPlotPoint> points;
        std::optional<double> leaves;
        std::vector<TPlotPoint> drawn;
    };
    const Case cases[] = {
        {"within", {{1e3, 0}, {1e4, -40}}, std::nullopt, {{1e3, 0}, {1e4, -40}}},
        {"through the bottom",
         {{1e4, -60}, {1e5, -100}, {1e6, -140}, {1e7, -180}},
         crossing,
         {{1e4, -60}, {1e5, -100}, {crossing, -120}}},
        {"at the bottom is within",
         {{1e5, -100}, {1e6, -120}},
         std::nullopt,
         {{1e5, -100}, {1e6, -120}}},
        {"a value missing below",
         {{1e5, -100}, {1e6, -140}, {2e6, nan}},
         crossing,
         {{1e5, -100}, {crossing, -120}}},
        {"held at the top, back from below",
         {{1e3, 30}, {1e4, 0}, {1e5, -140}, {1e6, -100}},
         1e4 * std::pow(10.0, 6.0 / 7), // 120 of the 140 dB down
         {{1e3, 10},
          {1e4, 0},
          {1e4 * std::pow(10.0, 6.0 / 7), -120},
          {crossing, -120},
          {1e6, -100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPlotCurve curve{"a", 0, c.points};
        const auto leaves = LeavesBottom(curve, axis);
        ASSERT_EQ(leaves.has_value(), c.leaves.has_value());
        if (leaves) {
            EXPECT_NEAR(*leaves, *c.leaves, 1e-9 * *c.leaves);
        }
        const std::vector<TPlotPoint> drawn = DrawnCurve(curve, axis);
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].f_Hz, c.drawn[i].f_Hz, 1e-9 * c.drawn[i].f_Hz) << i;
            EXPECT_EQ(drawn[i].gain_dB, c.drawn[i].gain_dB) << i;
        }
    }
}

// An F so high that the stored L is 0: no curve has a point, and the plot
// says why instead of listing curves it does not draw; its text keeps the
// note. A plot with curves has none.
TEST(Plot, NothingToDrawSaysWhy) {
    const TPlot empty = MakePlot(BuildReport(4, 1e160, 0, 2.8e-156, {}), {U'.', U','});
    EXPECT_EQ(empty.nothingDrawn, TNothingDrawn::NoInductance);
    EXPECT_EQ(empty.note, "Nothing to draw: the filter's L is 0 uH.");
    ASSERT_EQ(empty.panels.size(), 1u);
    EXPECT_TRUE(empty.panels[0].curves.empty());
    const auto back = ParsePlot(SerializePlot(empty));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->note, empty.note);
    EXPECT_NE(back->nothingDrawn, TNothingDrawn::No);

    const TPlot full = MakePlot(BuildReport(4, 20000, kL, kC, {}), {U'.', U','});
    EXPECT_EQ(full.nothingDrawn, TNothingDrawn::No);
    EXPECT_EQ(SerializePlot(full).find("\nnote "), std::string::npos);
    EXPECT_EQ(ParsePlot(SerializePlot(full))->nothingDrawn, TNothingDrawn::No);
}

struct LabelCase {
    const char* name;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
    double f;
    char32_t decimal;
    const char* text;
};

class FrequencyLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(FrequencyLabels, AsAnEngineerWritesThem) {
    EXPECT_EQ(FrequencyLabel(GetParam().f, {GetParam().decimal, U' '}), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Units, FrequencyLabels,
                         testing::Values(LabelCase{"Hertz", 200, U'.', "200 Hz"},
                                         LabelCase{"Tenth", 0.1, U'.', "0.1 Hz"},
                                         LabelCase{"OneKilohertz", 1000, U'.', "1 kHz"},
                                         LabelCase{"JustBelow", 999.9, U'.', "999.9 Hz"},
                                         LabelCase{"FourDigits", 19990, U'.', "19.99 kHz"},
                                         LabelCase{"Comma", 19990, U',', "19,99 kHz"},
                                         LabelCase{"Rounded", 123456, U'.', "123.5 kHz"},
                                         LabelCase{"Megahertz", 1.5e6, U'.', "1.5 MHz"},
                                         LabelCase{"Gigahertz", 2e9, U'.', "2 GHz"}),
                         CaseName());

} // namespace
} // namespace korvane::design
