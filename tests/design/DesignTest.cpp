// The design library against values computed here another way: the circuit
// evaluated as complex impedances, the textbook closed forms of the lossless
// filter, exact products in binary128 for the series picks.

#include <algorithm>
#include <clocale>
#include <cmath>
#include <complex>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/FilterDesign.h"
#include "design/ReportFormat.h"

namespace korvane::design {
namespace {

using Ld = long double;
constexpr Ld kPi = 3.141592653589793238462643383279502884L;
constexpr double kInf = std::numeric_limits<double>::infinity();

// |V_load / V_source| of the circuit itself: L and its DCR in series, C
// parallel to the load.
Ld CircuitGain(Ld L_uH, Ld C_uF, Ld r, Ld R, Ld f) {
    using Complex = std::complex<Ld>;
    const Ld w = 2 * kPi * f;
    const Complex zL(r, w * L_uH * 1e-6L);
    const Complex yC(0, w * C_uF * 1e-6L);
    const Complex one(1, 0);
    const Complex zLoad = std::isinf(R) ? one / yC : one / (1 / R + yC);
    return std::abs(zLoad / (zLoad + zL));
}

Ld Db(Ld ratio) {
    return 20 * std::log10(ratio);
}

void ExpectRelative(double actual, Ld expected, Ld tolerance, const char* what) {
    if (std::isinf(expected)) {
        EXPECT_EQ(actual, expected) << what;
        return;
    }
    EXPECT_LE(std::fabs((actual - expected) / expected), tolerance)
        << what << ": " << actual << " against " << static_cast<double>(expected);
}

struct LoadCase {
    const char* name;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
    double L_uH, C_uF, dcr, R, F;
    bool peak;
};

class LoadResponse : public testing::TestWithParam<LoadCase> {};

// Every quantity of a load row, each checked against the circuit.
TEST_P(LoadResponse, AgreesWithTheCircuit) {
    const LoadCase& c = GetParam();
    const TLoadResponse row = AnalyseLoad({c.L_uH, c.C_uF, c.dcr}, c.R, c.F);
    const Ld dc = std::isinf(c.R) ? 1.0L : static_cast<Ld>(c.R) / (c.R + c.dcr);

    ExpectRelative(row.gainAtF_dB, Db(CircuitGain(c.L_uH, c.C_uF, c.dcr, c.R, c.F)), 1e-12,
                   "gain at F");
    EXPECT_NEAR(row.dcGain_dB, static_cast<double>(Db(dc)), 1e-15);

    // Half the power of DC at the -3 dB frequency.
    const Ld g3 = CircuitGain(c.L_uH, c.C_uF, c.dcr, c.R, row.fMinus3dB_Hz) / dc;
    EXPECT_NEAR(static_cast<double>(g3 * g3), 0.5, 1e-12) << "at " << row.fMinus3dB_Hz;

    // f0 from the undamped resonance of the load's L C, and Q from the
    // circuit's own definition, the gain at f0 relative to DC for a
    // lossless filter.
    const Ld L = c.L_uH * 1e-6L;
    const Ld C = c.C_uF * 1e-6L;
    const Ld R = c.R;
    const Ld r = c.dcr;
    const Ld w0 = std::isinf(c.R) ? 1 / std::sqrt(L * C) : std::sqrt((R + r) / (L * R * C));
    ExpectRelative(row.f0_Hz, w0 / (2 * kPi), 1e-15, "f0");
    if (c.dcr == 0)
        ExpectRelative(row.Q, std::isinf(c.R) ? kInf : R * std::sqrt(C / L), 1e-15, "Q");
    else
        ExpectRelative(row.Q, CircuitGain(c.L_uH, c.C_uF, c.dcr, c.R, row.f0_Hz) / dc, 1e-12, "Q");

    ASSERT_EQ(row.peak.has_value(), c.peak);
    if (!c.peak)
        return;
    if (std::isinf(row.Q)) {
        EXPECT_EQ(row.peak->height_dB, kInf);
        EXPECT_EQ(row.peak->f_Hz, row.f0_Hz);
        return;
    }
    // The peak is the maximum: its height is the circuit's, and a step to
    // either side is lower.
    const Ld top = CircuitGain(c.L_uH, c.C_uF, c.dcr, c.R, row.peak->f_Hz);
    // (The circuit's gain carries an error near 1e-18 dB, which is what
    // limits a peak only just above flat.)
    EXPECT_NEAR(row.peak->height_dB, static_cast<double>(Db(top / dc)),
                std::max(1e-10 * row.peak->height_dB, 1e-17));
    for (const Ld step : {0.99L, 1.01L})
        EXPECT_LE(CircuitGain(c.L_uH, c.C_uF, c.dcr, c.R, row.peak->f_Hz * step), top);
    // The lossless closed forms, with Q^2 = R^2 C / L straight from the parts.
    if (c.dcr == 0) {
        const Ld q2 = R * R * c.C_uF / c.L_uH;
        EXPECT_NEAR(row.peak->height_dB,
                    static_cast<double>(Db(std::sqrt(q2 / (1 - 1 / (4 * q2))))),
                    std::max(1e-12 * row.peak->height_dB, 1e-17));
        ExpectRelative(row.peak->f_Hz, row.f0_Hz * std::sqrt(1 - 1 / (2 * q2)), 1e-12,
                       "peak frequency closed form");
    }
}

// The window's values for 4 ohm and 20 kHz.
constexpr double kL = 44.88011684043977;
constexpr double kC = 1.4124293785310735;

const LoadCase kLoadCases[] = {
    {"Nominal", kL, kC, 0, 4, 20000, true}, // the window's Q is 0.7096: a tiny peak
    {"HalfLoad", kL, kC, 0, 2, 20000, false},
    {"DoubleLoad", kL, kC, 0, 8, 20000, true},
    {"DoubleLoadWithDcr", kL, kC, 0.1, 8, 20000, true},
    {"HalfLoadWithDcr", kL, kC, 0.1, 2, 20000, false},
    // R^2 C / L = 1/2 exactly: Q is exactly 1/sqrt2, flat, and -3 dB at f0.
    {"QExactlyButterworth", 32, 1, 0, 4, 1000, false},
    {"QJustAboveButterworth", 32, 1.000001, 0, 4, 1000, true},
    {"HighQ", 10, 100, 0, 100, 500, true},
    {"HugeLoadAndFrequency", 1e-3, 1e-9, 0, 1e6, 1e9, true},
    {"TinyLoadAndFrequency", 1e9, 1e9, 0, 1e-3, 1e-2, false},
    {"ResonanceExactlyAtF", 1e6 / (4 * 3.14159265358979323846 * 3.14159265358979323846), 1, 0.5, 8,
     1000, false},
    {"OpenWithDcr", kL, kC, 0.05, kInf, 20000, true},
    {"OpenWithHeavyDcr", kL, kC, 50, kInf, 20000, false},
};
INSTANTIATE_TEST_SUITE_P(Table, LoadResponse, testing::ValuesIn(kLoadCases), CaseName());

TEST(LoadResponse, ExactButterworthIsFlatWithMinus3dBAtF0) {
    const TLoadResponse row = AnalyseLoad({32, 1, 0}, 4, 1000);
    EXPECT_EQ(row.Q, std::sqrt(0.5));
    EXPECT_EQ(row.fMinus3dB_Hz, row.f0_Hz);
}

// Just above flat the peak is a few 1e-12 dB, the difference of two numbers
// near 3 dB if written naively. Here its excess over 1 is formed in binary128
// from the parts, and only the final logarithm is long double.
TEST(LoadResponse, PeakJustAboveFlatKeepsItsDigits) {
    const double R = 4, L = 32, C = 1.000001;
    const __float128 q2 = static_cast<__float128>(R) * R * C / L;
    const __float128 u = (2 * q2 - 1) / (2 * q2);
    const Ld expected = -10 * std::log1p(-static_cast<Ld>(u * u)) / std::log(10.0L);
    const auto peak = AnalyseLoad({L, C, 0}, R, 1000).peak;
    ASSERT_TRUE(peak);
    ExpectRelative(peak->height_dB, expected, 1e-9, "peak height");
}

// A Q of a billion: at the peak u = 1 - 1/(2 Q^2) is 1 to the last bit of
// a long double, so the height must come from Q itself.
TEST(LoadResponse, HugeQKeepsItsPeakFinite) {
    const double r = 1e-9;
    const TLoadResponse row = AnalyseLoad({kL, kC, r}, kOpenLoad, 20000);
    const Ld q2 = static_cast<Ld>(kL) / kC / (static_cast<Ld>(r) * r);
    ASSERT_TRUE(row.peak);
    ExpectRelative(row.peak->height_dB, 10 * std::log10(q2) - 10 * std::log10(1 - 1 / (4 * q2)),
                   1e-15, "peak height");
    ExpectRelative(row.peak->f_Hz, row.f0_Hz, 1e-15, "peak frequency");
}

TEST(LoadResponse, OpenLoadWithoutDcrIsUnboundedButHasAMinus3dBPoint) {
    const TLoadResponse row = AnalyseLoad({kL, kC, 0}, kOpenLoad, 20000);
    EXPECT_EQ(row.Q, kInf);
    ASSERT_TRUE(row.peak);
    EXPECT_EQ(row.peak->height_dB, kInf);
    EXPECT_EQ(row.peak->f_Hz, row.f0_Hz);
    ExpectRelative(row.fMinus3dB_Hz, row.f0_Hz * std::sqrt(1 + std::sqrt(2.0L)), 1e-15, "-3 dB");
    ExpectRelative(row.gainAtF_dB, Db(CircuitGain(kL, kC, 0, kInf, 20000)), 1e-12, "gain at F");
    // Exactly at the resonance the gain has no bound.
    EXPECT_EQ(GainDb(SecondOrder({kL, kC, 0}, kOpenLoad), row.f0_Hz * 1.0), kInf);
}

TEST(Butterworth, ExactValuesGiveQOfOneOverSqrt2AtF) {
    for (const auto& [R, F] :
         {std::pair{4.0, 20000.0}, {8.0, 400000.0}, {1e-3, 1e-2}, {1e6, 1e9}}) {
        const TButterworth bw = Butterworth(R, F);
        const Ld w = 2 * kPi * F;
        ExpectRelative(bw.C_uF, 1e6L / (std::sqrt(2.0L) * w * R), 1e-15, "C");
        ExpectRelative(bw.L_uH, 1e6L * std::sqrt(2.0L) * R / w, 1e-15, "L");
        ExpectRelative(LosslessQ(R, bw.L_uH, bw.C_uF), 1 / std::sqrt(2.0L), 1e-15, "Q");
        ExpectRelative(NaturalFrequency(bw.L_uH, bw.C_uF), F, 1e-15, "f0");
        EXPECT_FALSE(AnalyseLoad({bw.L_uH, bw.C_uF, 0}, R, F).peak);
    }
}

TEST(Bridge, SplitHalvesTheInductanceAndGivesBothCapacitorLayouts) {
    const TButterworth se = Butterworth(4, 20000);
    const TBridge across = SplitForBridge(se.L_uH, se.C_uF, TBridgeLayout::Across);
    const TBridge ground = SplitForBridge(se.L_uH, se.C_uF, TBridgeLayout::ToGround);
    EXPECT_EQ(across.Lleg_uH, se.L_uH / 2);
    EXPECT_EQ(across.Cacross_uF, se.C_uF);
    EXPECT_EQ(across.Cground_uF, 0);
    EXPECT_EQ(ground.Lleg_uH, se.L_uH / 2);
    EXPECT_EQ(ground.Cacross_uF, 0);
    EXPECT_EQ(ground.Cground_uF, se.C_uF * 2);
    // What a designer reads: 22.5 uH per leg, 1.41 uF across or 2.81 uF to
    // ground.
    EXPECT_NEAR(across.Lleg_uH, 22.5, 0.05);
    EXPECT_NEAR(across.Cacross_uF, 1.41, 0.005);
    EXPECT_NEAR(ground.Cground_uF, 2.81, 0.005);

    // Across the bridge: the legs in series, and the two capacitors to
    // ground in series. Both layouts give F and 1/sqrt2.
    for (const TBridge& bridge : {across, ground}) {
        const TFilter differential = DifferentialMode(bridge, 0.1);
        EXPECT_EQ(differential.L_uH, 2 * bridge.Lleg_uH);
        EXPECT_EQ(differential.dcr_ohm, 0.2);
        ExpectRelative(NaturalFrequency(differential.L_uH, differential.C_uF), 20000, 1e-15,
                       "bridge f0");
        ExpectRelative(LosslessQ(4, differential.L_uH, differential.C_uF), 1 / std::sqrt(2.0L),
                       1e-15, "bridge Q");
    }
    // The single-ended values in both legs: about 14 kHz and Q 0.5.
    const TFilter wrong = DifferentialMode({45, 1.41, 0}, 0);
    EXPECT_NEAR(NaturalFrequency(wrong.L_uH, wrong.C_uF), 14128, 1);
    EXPECT_NEAR(LosslessQ(4, wrong.L_uH, wrong.C_uF), 0.5, 0.001);
}

// The peak a designer is shown: a maximum lower than the threshold reads
// flat. For a wanted height h the lossless Q has a closed form: with
// g = 10^(h/10), Q^2 / (1 - 1/(4 Q^2)) = g gives Q^2 = (g + sqrt(g^2 - g)) / 2.
Ld QForPeak(Ld height_dB) {
    const Ld g = std::pow(10.0L, height_dB / 10);
    return std::sqrt((g + std::sqrt(g * g - g)) / 2);
}

struct ThresholdCase {
    const char* name;
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }
    double L_uH, C_uF, R;
    bool maximum; // a maximum above DC exists
    bool peaked;  // and the report calls it a peak
};

class PeakThreshold : public testing::TestWithParam<ThresholdCase> {};

TEST_P(PeakThreshold, FollowsTheDocumentedHeight) {
    const ThresholdCase& c = GetParam();
    const TLoadResponse row = AnalyseLoad({c.L_uH, c.C_uF, 0}, c.R, 20000);
    EXPECT_EQ(row.peak.has_value(), c.maximum);
    EXPECT_EQ(IsPeaked(row.peak), c.peaked);
    if (c.maximum && !std::isinf(row.Q)) {
        // The exact height stays, whatever the report calls it.
        const Ld q2 = static_cast<Ld>(row.Q) * row.Q;
        EXPECT_NEAR(row.peak->height_dB,
                    static_cast<double>(10 * std::log10(q2 / (1 - 1 / (4 * q2)))),
                    1e-12 * row.peak->height_dB);
    }
}

// L for a Q at R = 4 and C = 1: Q = R sqrt(C / L).
double LForQ(Ld Q) {
    return static_cast<double>(16 / (Q * Q));
}

const ThresholdCase kThresholdCases[] = {
    {"WindowQ0p7096", kL, kC, 4, true, false},
    {"JustBelowThreshold", LForQ(QForPeak(0.01L * (1 - 1e-6L))), 1, 4, true, false},
    {"JustAboveThreshold", LForQ(QForPeak(0.01L * (1 + 1e-6L))), 1, 4, true, true},
    {"TenthOfADecibel", LForQ(QForPeak(0.1L)), 1, 4, true, true},
    {"Butterworth", 32, 1, 4, false, false},
    {"OpenUndamped", kL, kC, kInf, true, true},
};
INSTANTIATE_TEST_SUITE_P(Table, PeakThreshold, testing::ValuesIn(kThresholdCases), CaseName());

// Q = 0.7096 reads flat in the text and false in the JSON, which keeps the
// exact height; a real bump at 8 ohm reads as before.
TEST(PeakThreshold, TheNominalRowReadsFlat) {
    TReportOptions options;
    options.loads = {4, 8};
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    const std::string text = FormatReportText(report, {"1.41", "45"}, {U'.', U','});
    EXPECT_NE(text.find("  4           0.710   19,990           -2.98      20,060       flat"
                        "             -\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("0.00 "), std::string::npos) << text;
    EXPECT_NE(text.find("3.62        17,330\n"), std::string::npos) << text;
    const std::string json = FormatReportJson(report, {"1.41", "45"});
    EXPECT_NE(json.find("\"peak\": false,\n      \"peak_dB\": " +
                        RoundTripText(report.loads[0].peak->height_dB)),
              std::string::npos)
        << json;
}

// An L stored as 0 (after the square of W overflowed) describes no filter:
// every figure from it cannot be computed, where it once read as an
// unbounded peak.
TEST(NotComputable, AZeroPartGivesNaNEverywhere) {
    for (const TFilter& filter : {TFilter{0, kC, 0}, TFilter{kL, 0, 0.1}, TFilter{kL, kInf, 0}}) {
        for (const double load : {4.0, kOpenLoad}) {
            const TLoadResponse row = AnalyseLoad(filter, load, 20000);
            EXPECT_TRUE(std::isnan(row.f0_Hz));
            EXPECT_TRUE(std::isnan(row.Q));
            EXPECT_TRUE(std::isnan(row.gainAtF_dB));
            EXPECT_TRUE(std::isnan(row.fMinus3dB_Hz));
            ASSERT_TRUE(row.peak);
            EXPECT_TRUE(std::isnan(row.peak->height_dB));
            EXPECT_FALSE(IsPeaked(row.peak));
        }
    }
    EXPECT_TRUE(std::isnan(NaturalFrequency(0, 1)));
    EXPECT_TRUE(std::isnan(LosslessQ(4, 0, 1)));
    TReportOptions options;
    options.loads = {4, kOpenLoad};
    const std::string json = FormatReportJson(BuildReport(4, 1e160, 0, 2.8e-156, options), {});
    EXPECT_NE(json.find("\"load_ohm\": \"open\",\n      \"Q\": \"n/a\""), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"peak\": \"n/a\",\n      \"peak_dB\": \"n/a\""), std::string::npos);
    EXPECT_EQ(json.find("null,"), json.find("\"parts_in_hand\": null,") + 17) << json;
}

// A bridge as built, against the closed forms of its two modes:
// differential 2 L_leg and C_across + C_ground / 2 across the load with
// 2 r; common mode f_cm = 1 / (2 pi sqrt(L_leg C_ground)),
// Q_cm = sqrt(L_leg / C_ground) / r, no current in the load or C_across.
struct BridgeCase {
    const char* name;
    friend void PrintTo(const BridgeCase& c, std::ostream* os) { *os << c.name; }
    TBridge parts;
    double dcr;
    TModulation modulation;
};

class BridgeModes : public testing::TestWithParam<BridgeCase> {};

// |1 / (1 + (r + jwL) jwC)|, the leg driving its capacitor to ground alone,
// in dB.
Ld LegGainDb(Ld L_uH, Ld C_uF, Ld r, Ld f) {
    const Ld w = 2 * kPi * f;
    const std::complex<Ld> z = std::complex<Ld>(1, 0) + std::complex<Ld>(r, w * L_uH * 1e-6L) *
                                                            std::complex<Ld>(0, w * C_uF * 1e-6L);
    return -Db(std::abs(z));
}

TEST_P(BridgeModes, AgreeWithTheClosedForms) {
    const BridgeCase& c = GetParam();
    TReportOptions options;
    options.bridgeInHand = c.parts;
    options.dcr_ohm = c.dcr;
    options.fsw_Hz = 400000;
    options.modulation = c.modulation;
    options.loads = {4, 8, kOpenLoad};
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    ASSERT_TRUE(report.bridge);
    ASSERT_EQ(report.bridge->layouts.size(), 3u);
    const TBridgeLayoutReport& given = report.bridge->layouts[2];
    EXPECT_EQ(given.layout, TBridgeLayout::Given);

    const Ld leg = c.parts.Lleg_uH;
    const Ld across = c.parts.Cacross_uF;
    const Ld ground = c.parts.Cground_uF;
    const Ld L = 2 * leg;
    const Ld C = across + ground / 2;
    ExpectRelative(given.f0_Hz, 1e6L / (2 * kPi * std::sqrt(L * C)), 1e-15, "differential f0");
    ExpectRelative(given.Q, 4 * std::sqrt(C / L), 1e-15, "differential Q");
    for (const TLoadResponse& row : given.loads)
        ExpectRelative(row.gainAtF_dB,
                       Db(CircuitGain(static_cast<double>(L), static_cast<double>(C), 2 * c.dcr,
                                      row.load_ohm, 20000)),
                       1e-12, "differential gain at F");
    const double ripple = c.modulation == TModulation::BD ? 800000 : 400000;
    EXPECT_EQ(report.bridge->differentialRipple_Hz, ripple);
    ExpectRelative(
        *given.differentialAttenuation_dB,
        -Db(CircuitGain(static_cast<double>(L), static_cast<double>(C), 2 * c.dcr, 4, ripple)),
        1e-12, "differential attenuation");
    // A half bridge's ripple is at fsw whatever the modulation.
    ExpectRelative(*report.attenuationAtFsw_dB, -Db(CircuitGain(kL, kC, c.dcr, 4, 400000)), 1e-12,
                   "single-ended attenuation");

    const TCommonModeReport& common = given.commonMode;
    if (ground == 0) {
        // A capacitor across the load alone: nothing filters the common mode.
        EXPECT_FALSE(common.f0_Hz);
        EXPECT_FALSE(common.Q);
        EXPECT_EQ(common.attenuationAtFsw_dB, 0.0);
        EXPECT_FALSE(common.atDifferentialF0);
        return;
    }
    ASSERT_TRUE(common.f0_Hz && common.Q && common.attenuationAtFsw_dB);
    ExpectRelative(*common.f0_Hz, 1e6L / (2 * kPi * std::sqrt(leg * ground)), 1e-15, "f_cm");
    ExpectRelative(*common.Q, c.dcr == 0 ? kInf : std::sqrt(leg / ground) / c.dcr, 1e-15, "Q_cm");
    ExpectRelative(*common.attenuationAtFsw_dB, -LegGainDb(leg, ground, c.dcr, 400000), 1e-12,
                   "common-mode attenuation at fsw");
    EXPECT_EQ(common.atDifferentialF0, across == 0);
    if (across == 0)
        ExpectRelative(*common.f0_Hz, given.f0_Hz, 1e-15, "f_cm against the differential f0");
}

const BridgeCase kBridgeCases[] = {
    {"VendorBoardToGround", {10, 0, 0.68}, 0, TModulation::AD},
    {"VendorBoardBd", {10, 0, 0.68}, 0.02, TModulation::BD},
    {"AcrossOnly", {22, 1.5, 0}, 0.05, TModulation::AD},
    {"AcrossOnlyBd", {22, 1.5, 0}, 0, TModulation::BD},
    {"Both", {15, 0.47, 1}, 0.03, TModulation::BD},
    {"BothLossless", {33, 2.2, 0.1}, 0, TModulation::AD},
};
INSTANTIATE_TEST_SUITE_P(Table, BridgeModes, testing::ValuesIn(kBridgeCases), CaseName());

// The vendor's figures for 10 uH per leg and 0.68 uF from each side to
// ground.
TEST(BridgeModes, VendorBoard) {
    TReportOptions options;
    options.bridgeInHand = TBridge{10, 0, 0.68};
    options.loads = {4, 8};
    const TBridgeLayoutReport board = BuildReport(4, 20000, kL, kC, options).bridge->layouts[2];
    EXPECT_NEAR(board.loads[0].Q, 0.5215, 0.00005);
    EXPECT_NEAR(board.loads[0].fMinus3dB_Hz, 41690, 5);
    EXPECT_FALSE(board.loads[0].peak);
    EXPECT_NEAR(board.loads[1].Q, 1.043, 0.0005);
    ASSERT_TRUE(IsPeaked(board.loads[1].peak));
    EXPECT_NEAR(board.loads[1].peak->height_dB, 1.50, 0.005);
    EXPECT_NEAR(board.loads[1].peak->f_Hz, 44870, 5);
    EXPECT_NEAR(*board.commonMode.f0_Hz, 61030, 5);
}

// The bridge is the analysed filter split: L / 2 per leg and C across or
// 2 C to ground; with the capacitors to ground the common mode resonates at
// the filter's own f0. BD moves the differential ripple to 2 fsw: at 4 ohm,
// 20 kHz and fsw 400 kHz, 64.09 dB against 52.05 dB at fsw.
TEST(BridgeModes, TheSplitOfTheAnalysedFilter) {
    for (const bool inHand : {false, true}) {
        TReportOptions options;
        options.btl = true;
        options.fsw_Hz = 400000;
        options.modulation = TModulation::BD;
        if (inHand)
            options.partsInHand = TParts{47, 1.5};
        const TReport report = BuildReport(4, 20000, kL, kC, options);
        const double L = inHand ? 47 : kL;
        const double C = inHand ? 1.5 : kC;
        EXPECT_EQ(report.filter.L_uH, L);
        ASSERT_EQ(report.bridge->layouts.size(), 2u);
        const TBridgeLayoutReport& across = report.bridge->layouts[0];
        const TBridgeLayoutReport& ground = report.bridge->layouts[1];
        EXPECT_EQ(across.parts.Lleg_uH, L / 2);
        EXPECT_EQ(across.parts.Cacross_uF, C);
        EXPECT_EQ(across.parts.Cground_uF, 0);
        EXPECT_EQ(ground.parts.Cacross_uF, 0);
        EXPECT_EQ(ground.parts.Cground_uF, 2 * C);
        for (const TBridgeLayoutReport* layout : {&across, &ground}) {
            ExpectRelative(layout->f0_Hz, NaturalFrequency(L, C), 1e-15, "split f0");
            ExpectRelative(*layout->differentialAttenuation_dB,
                           -Db(CircuitGain(L, C, 0, 4, 800000)), 1e-12, "BD differential");
        }
        EXPECT_FALSE(across.commonMode.f0_Hz);
        ExpectRelative(*ground.commonMode.f0_Hz, NaturalFrequency(L, C), 1e-15, "f_cm");
        EXPECT_TRUE(ground.commonMode.atDifferentialF0);
        // The Butterworth split beside it, for reference.
        const TButterworth bw = Butterworth(4, 20000);
        EXPECT_EQ(across.butterworth->Lleg_uH, bw.L_uH / 2);
        EXPECT_EQ(ground.butterworth->Cground_uF, 2 * bw.C_uF);
        if (!inHand) {
            EXPECT_NEAR(*across.differentialAttenuation_dB, 64.09, 0.005);
            EXPECT_NEAR(*report.attenuationAtFsw_dB, 52.05, 0.005);
        }
    }
}

// The bridge's standard parts: the nearest per-leg inductor and capacitor,
// with the f0 and Q of the differential mode they make.
TEST(BridgeModes, StandardParts) {
    TReportOptions options;
    options.btl = true;
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    const TSeriesChoice& across = *report.bridge->layouts[0].standard;
    const TSeriesChoice& ground = *report.bridge->layouts[1].standard;
    EXPECT_EQ(across.nearest.L_uH, 22);
    EXPECT_EQ(across.nearest.C_uF, 1.5);
    EXPECT_EQ(ground.nearest.C_uF, 2.7);
    ExpectRelative(across.nearest.f0_Hz, 1e6L / (2 * kPi * std::sqrt(44 * 1.5L)), 1e-15, "f0");
    ExpectRelative(ground.nearest.f0_Hz, 1e6L / (2 * kPi * std::sqrt(44 * 1.35L)), 1e-15, "f0");
    ExpectRelative(ground.nearest.Q, 4 * std::sqrt(1.35L / 44), 1e-15, "Q");
    EXPECT_FALSE(report.bridge->layouts.size() > 2);
}

TEST(Modulation, NamesAndTheDifferentialRipple) {
    EXPECT_EQ(ModulationByName("AD"), TModulation::AD);
    EXPECT_EQ(ModulationByName("bd"), TModulation::BD);
    for (const char* bad : {"", "A", "Ad", "CD", "BD "})
        EXPECT_FALSE(ModulationByName(bad)) << bad;
    EXPECT_EQ(DifferentialRippleFrequency(TModulation::AD, 400000), 400000);
    EXPECT_EQ(DifferentialRippleFrequency(TModulation::BD, 400000), 800000);
}

TEST(Report, TheCurvesAPlotWouldDraw) {
    TReportOptions options;
    EXPECT_EQ(ResponseCount(options), 4u);
    options.btl = true;
    EXPECT_EQ(ResponseCount(options), 9u); // with the split's common mode
    options.bridgeInHand = TBridge{10, 0, 0.68};
    EXPECT_EQ(ResponseCount(options), kMaxPlotCurves);
    options.btl = false; // the bridge in hand asks for the bridge itself
    EXPECT_EQ(ResponseCount(options), 14u);
    options.bridgeInHand = TBridge{10, 0.68, 0}; // no common mode of its own
    EXPECT_EQ(ResponseCount(options), 13u);
    options.bridgeInHand = TBridge{10, 0, 0.68};
    options.loads = {4, 8, 16, kOpenLoad, 2};
    EXPECT_EQ(ResponseCount(options), 17u);
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    std::size_t rows = report.loads.size();
    for (const TBridgeLayoutReport& layout : report.bridge->layouts)
        rows += layout.layout == TBridgeLayout::ToGround ? 0 : layout.loads.size();
    EXPECT_EQ(rows, 15u);
    std::size_t commonModes = 0;
    for (const TBridgeLayoutReport& layout : report.bridge->layouts)
        commonModes += layout.commonMode.f0_Hz ? 1 : 0;
    EXPECT_EQ(rows + commonModes, 17u);
}

TEST(Report, FswNotAboveF) {
    for (const auto& [fsw, below] : {std::pair{10000.0, true}, {20000.0, true}, {20001.0, false}}) {
        TReportOptions options;
        options.fsw_Hz = fsw;
        const TReport report = BuildReport(4, 20000, kL, kC, options);
        EXPECT_EQ(report.fswNotAboveF, below) << fsw;
        EXPECT_EQ(ReportWarnings(report, {U'.', U','}).size(), below ? 1u : 0u);
        // Computed as before.
        ExpectRelative(*report.attenuationAtFsw_dB, -Db(CircuitGain(kL, kC, 0, 4, fsw)), 1e-12,
                       "attenuation");
    }
    EXPECT_EQ(ReportWarnings(BuildReport(4, 20000, kL, kC, {}), {}).size(), 0u);
}

// The parts in hand are analysed where the stored values were, beside the
// window's texts and the Butterworth values.
TEST(Report, PartsInHand) {
    TReportOptions options;
    options.partsInHand = TParts{47, 1.5};
    options.dcr_ohm = 0.05;
    options.fsw_Hz = 400000;
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    EXPECT_EQ(report.L_uH, kL);
    ASSERT_TRUE(report.partsInHand);
    const TButterworth bw = Butterworth(4, 20000);
    ExpectRelative(report.partsInHand->Ldeviation_percent,
                   (47 - static_cast<Ld>(bw.L_uH)) / bw.L_uH * 100, 1e-13, "L in hand");
    ExpectRelative(report.partsInHand->Cdeviation_percent,
                   (1.5 - static_cast<Ld>(bw.C_uF)) / bw.C_uF * 100, 1e-13, "C in hand");
    ExpectRelative(report.f0_Hz, 1e6L / (2 * kPi * std::sqrt(47 * 1.5L)), 1e-15, "f0");
    ExpectRelative(report.loads[0].gainAtF_dB, Db(CircuitGain(47, 1.5, 0.05, 4, 20000)), 1e-12,
                   "gain at F");
    ExpectRelative(*report.attenuationAtFsw_dB, -Db(CircuitGain(47, 1.5, 0.05, 4, 400000)), 1e-12,
                   "attenuation");
    EXPECT_EQ(report.parts.nearest.L_uH, 47);
    EXPECT_EQ(report.parts.nearest.C_uF, 1.5);
}

// Text and JSON never depend on the C library's locale: a German
// LC_NUMERIC, whose decimal mark is a comma, changes nothing.
TEST(Locale, ReportsIgnoreTheCLibrarysLocale) {
    TReportOptions options;
    options.btl = true;
    options.dcr_ohm = 0.05;
    options.fsw_Hz = 400000;
    options.partsInHand = TParts{4.7e-7, 2.2};
    const auto reports = [&] {
        const TReport report = BuildReport(4, 20000, kL, kC, options);
        const TReport tiny = BuildReport(1e-6, 1e12, 1e-7, 1.2e-5, options);
        return FormatReportText(report, {"1.41", "45"}, {U'.', U','}) +
               FormatReportJson(report, {"1.41", "45"}) + FormatReportText(tiny, {}, {U'.', U','}) +
               FormatReportJson(tiny, {}) + SignificantText(1.2345e-9, 3, {U'.', U','}) +
               RoundTripText(0.1);
    };
    const std::string inC = reports();
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (german == nullptr && std::setlocale(LC_NUMERIC, name) != nullptr)
            german = name;
    ASSERT_NE(german, nullptr) << "no German locale (scripts/setup.sh generates de_DE.UTF-8)";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const std::string inGerman = reports();
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(inGerman, inC);
    EXPECT_NE(inC.find("1.23E-9"), std::string::npos);
}

// Whether x^2 < a b, exactly: the square of a double fits binary128.
bool BelowGeometricMiddle(double x, double a, double b) {
    const __float128 x2 = static_cast<__float128>(x) * x;
    const __float128 ab = static_cast<__float128>(a) * b;
    return x2 < ab;
}

struct SeriesCase {
    const char* name;
    friend void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }
    TSeries series;
    double value;
    double expected;
};

class NearestSeries : public testing::TestWithParam<SeriesCase> {};

TEST_P(NearestSeries, PicksOnALogScale) {
    const SeriesCase& c = GetParam();
    EXPECT_EQ(NearestInSeries(c.value, SeriesMantissas(c.series)).value, c.expected);
}

const SeriesCase kSeriesCases[] = {
    {"WindowL", TSeries::E12, 44.88011684043977, 47},
    {"WindowC", TSeries::E12, 1.4124293785310735, 1.5},
    {"SmallC", TSeries::E12, 0.0176, 0.018},
    {"ExactValueKept", TSeries::E24, 4.7, 4.7},
    {"ExactDecade", TSeries::E6, 1000, 1000},
    // 12.5 is the linear middle of 10 and 15; on a log scale it is nearer 15.
    {"LinearMiddleGoesUp", TSeries::E6, 12.5, 15},
    {"JustBelowLogMiddle", TSeries::E6, 12.24, 10},
    {"UpIntoNextDecade", TSeries::E12, 9.5, 10},
    {"StaysBelowDecade", TSeries::E12, 9.0, 8.2},
    {"E24Fine", TSeries::E24, 5.3, 5.1},
    {"Tiny", TSeries::E12, 3.3e-300, 3.3e-300},
    {"Huge", TSeries::E12, 5.2e300, 5.6e300},
    {"Nano", TSeries::E6, 0.00058, 0.00068},
};
INSTANTIATE_TEST_SUITE_P(Table, NearestSeries, testing::ValuesIn(kSeriesCases), CaseName());

// Every pair of neighbours of every series over three decades: the two
// doubles next to the geometric middle fall on either side of it.
TEST(NearestSeries, DoublesBesideTheGeometricMiddle) {
    for (const TSeries series : {TSeries::E6, TSeries::E12, TSeries::E24}) {
        const auto mantissas = SeriesMantissas(series);
        const long size = static_cast<long>(mantissas.size());
        for (long i = -size; i < 2 * size; ++i) {
            const double a = SeriesValue(mantissas, i).value;
            const double b = SeriesValue(mantissas, i + 1).value;
            double middle = static_cast<double>(std::sqrt(static_cast<Ld>(a) * b));
            if (!BelowGeometricMiddle(middle, a, b))
                middle = std::nextafter(middle, 0.0);
            ASSERT_TRUE(BelowGeometricMiddle(middle, a, b));
            const double above = std::nextafter(middle, kInf);
            ASSERT_FALSE(BelowGeometricMiddle(above, a, b)) << a << " " << b;
            EXPECT_EQ(NearestInSeries(middle, mantissas).value, a) << a << " " << b;
            EXPECT_EQ(NearestInSeries(above, mantissas).value, b) << a << " " << b;
        }
    }
}

// A series whose neighbours multiply to perfect squares: 1, 4, 10, 40 ...
// The middles 2 and 20 lie exactly between and go up.
TEST(NearestSeries, ExactMiddleGoesUp) {
    const int mantissas[] = {10, 40};
    EXPECT_EQ(NearestInSeries(2, mantissas).value, 4);
    EXPECT_EQ(NearestInSeries(20, mantissas).value, 40);
    EXPECT_EQ(NearestInSeries(0.2, mantissas).value, 0.4);
    EXPECT_EQ(NearestInSeries(std::nextafter(20.0, 0.0), mantissas).value, 10);
    EXPECT_EQ(NearestInSeries(std::nextafter(2.0, 0.0), mantissas).value, 1);
}

// An L stored as zero (its formula's square overflowed) has no part.
TEST(NearestSeries, NothingForZeroOrUnbounded) {
    for (const double value : {0.0, -0.0, -4.7, kInf})
        EXPECT_TRUE(std::isnan(NearestInSeries(value, SeriesMantissas(TSeries::E12)).value));
    const TSeriesChoice choice = ChooseParts(TSeries::E12, 0, 2.8e-156, 4, 1e160);
    EXPECT_TRUE(std::isnan(choice.nearest.L_uH));
    EXPECT_EQ(choice.nearest.C_uF, 2.7e-156);
    EXPECT_FALSE(choice.bestNeighbour);
}

TEST(SeriesByName, KnowsThreeSeries) {
    EXPECT_EQ(SeriesByName("E6"), TSeries::E6);
    EXPECT_EQ(SeriesByName("e12"), TSeries::E12);
    EXPECT_EQ(SeriesByName("E24"), TSeries::E24);
    for (const char* bad : {"", "E", "E48", "E 12", "12", "E12 "})
        EXPECT_FALSE(SeriesByName(bad)) << bad;
}

// The nine neighbour pairs searched here plainly, in long double.
struct PairCase {
    const char* name;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
    TSeries series;
    double R, F;
};

class Parts : public testing::TestWithParam<PairCase> {};

TEST_P(Parts, NearestAndBestNeighbour) {
    const PairCase& c = GetParam();
    const Ld w = 2 * kPi * 6.28L / (2 * kPi) * c.F; // the window's W = 6.28 F
    const double C = static_cast<double>(1 / (8.85e-06L * c.F * c.R));
    const double L = static_cast<double>(1e12L / (w * w * C));
    const TSeriesChoice choice = ChooseParts(c.series, L, C, c.R, c.F);

    const auto mantissas = SeriesMantissas(c.series);
    std::vector<double> values;
    for (long i = -60 * 24; i < 60 * 24; ++i)
        values.push_back(SeriesValue(mantissas, i).value);
    auto nearestIndex = [&](double x) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (std::fabs(std::log(values[i] / x)) < std::fabs(std::log(values[best] / x)))
                best = i;
        return best;
    };
    const std::size_t il = nearestIndex(L);
    const std::size_t ic = nearestIndex(C);
    EXPECT_EQ(choice.nearest.L_uH, values[il]);
    EXPECT_EQ(choice.nearest.C_uF, values[ic]);
    ExpectRelative(choice.nearest.f0_Hz,
                   1 / (2 * kPi * std::sqrt(values[il] * 1e-6L * values[ic] * 1e-6L)), 1e-15, "f0");
    ExpectRelative(choice.nearest.Q, c.R * std::sqrt(static_cast<Ld>(values[ic]) / values[il]),
                   1e-15, "Q");

    std::optional<std::pair<double, double>> best;
    Ld bestOff = 1e300L;
    Ld bestF = 1e300L;
    for (const std::size_t l : {il - 1, il, il + 1}) {
        for (const std::size_t k : {ic - 1, ic, ic + 1}) {
            const Ld f0 = 1 / (2 * kPi * std::sqrt(values[l] * 1e-6L * values[k] * 1e-6L));
            const Ld q = c.R * std::sqrt(static_cast<Ld>(values[k]) / values[l]);
            const Ld off = std::fabs(q - 1 / std::sqrt(2.0L));
            const Ld offF = std::fabs(f0 / c.F - 1);
            // The same Q to 1e-9 is a tie, which the nearer f0 breaks.
            const bool tie = std::fabs(off - bestOff) <= 1e-9L * q;
            if (offF <= 0.1L && ((!tie && off < bestOff) || (tie && offF < bestF))) {
                bestOff = off;
                bestF = offF;
                best = {values[l], values[k]};
            }
        }
    }
    ASSERT_EQ(choice.bestNeighbour.has_value(), best.has_value());
    if (best) {
        EXPECT_EQ(choice.bestNeighbour->L_uH, best->first);
        EXPECT_EQ(choice.bestNeighbour->C_uF, best->second);
    }
}

const PairCase kPairCases[] = {
    {"Initial", TSeries::E12, 4, 20000},
    {"E6At8Ohm", TSeries::E6, 8, 30000},
    {"E24At2Ohm", TSeries::E24, 2, 80000},
    {"E6At3Ohm", TSeries::E6, 3, 25000},
    {"E12At16Ohm", TSeries::E12, 16, 400000},
    {"E6At6Ohm", TSeries::E6, 6, 47000},
    {"E24Tiny", TSeries::E24, 0.01, 10},
    {"E12Huge", TSeries::E12, 1e5, 1e8},
    // 240 uH with 12 nF and 220 uH with 11 nF: the same Q, f0 decides.
    {"E24SameQTwice", TSeries::E24, 1e5, 1e8},
};
INSTANTIATE_TEST_SUITE_P(Table, Parts, testing::ValuesIn(kPairCases), CaseName());

TEST(Report, DefaultLoadsAndTheSwitchingFrequency) {
    TReportOptions options;
    options.fsw_Hz = 400000;
    options.btl = true;
    const TReport report = BuildReport(4, 20000, kL, kC, options);
    ASSERT_EQ(report.loads.size(), 4u);
    EXPECT_EQ(report.loads[0].load_ohm, 4);
    EXPECT_EQ(report.loads[1].load_ohm, 2);
    EXPECT_EQ(report.loads[2].load_ohm, 8);
    EXPECT_EQ(report.loads[3].load_ohm, kOpenLoad);
    ExpectRelative(*report.attenuationAtFsw_dB, -Db(CircuitGain(kL, kC, 0, 4, 400000)), 1e-12,
                   "attenuation");
    ASSERT_TRUE(report.bridge);
    ASSERT_EQ(report.bridge->layouts.size(), 2u);
    for (const TBridgeLayoutReport& layout : report.bridge->layouts)
        ExpectRelative(*layout.differentialAttenuation_dB, -Db(CircuitGain(kL, kC, 0, 4, 400000)),
                       1e-12, "BTL attenuation");
    const TButterworth bw = Butterworth(4, 20000);
    ExpectRelative(report.Ldeviation_percent, (kL - static_cast<Ld>(bw.L_uH)) / bw.L_uH * 100,
                   1e-13, "L deviation");
    ExpectRelative(report.Cdeviation_percent, (kC - static_cast<Ld>(bw.C_uF)) / bw.C_uF * 100,
                   1e-13, "C deviation");
}

TEST(Report, FourOhmDesignPeaksAtEightOhm) {
    // A 4 ohm design driving 8 ohm: Q about 1.41 and a peak of about 3.6 dB.
    const TLoadResponse row = AnalyseLoad({kL, kC, 0}, 8, 20000);
    EXPECT_NEAR(row.Q, 1.419, 0.001);
    ASSERT_TRUE(row.peak);
    EXPECT_NEAR(row.peak->height_dB, 3.6, 0.05);
    EXPECT_LT(row.peak->f_Hz, row.f0_Hz);
}

struct TextCase {
    const char* name;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
    double value;
    int digits;
    const char* dotComma;
    const char* commaBlank;
};

class Significant : public testing::TestWithParam<TextCase> {};

TEST_P(Significant, WritesWithTheSeparators) {
    const TextCase& c = GetParam();
    EXPECT_EQ(SignificantText(c.value, c.digits, {U'.', U','}), c.dotComma);
    EXPECT_EQ(SignificantText(c.value, c.digits, {U',', U' '}), c.commaBlank);
}

const TextCase kTextCases[] = {
    {"WindowL", 44.88011684043977, 3, "44.9", "44,9"},
    {"TrailingZeroKept", 45.016, 3, "45.0", "45,0"},
    {"SmallC", 0.017614, 3, "0.0176", "0,0176"},
    {"RoundsToNextDecade", 9.996, 3, "10.0", "10,0"},
    {"IntegerRoundedToDigits", 19998.3, 3, "20,000", "20 000"},
    {"FourDigitFrequency", 12345.6, 4, "12,350", "12 350"},
    {"FourDigitsRoundUp", 19998.3, 4, "20,000", "20 000"},
    {"Negative", -0.30123, 3, "-0.301", "-0,301"},
    {"Zero", 0, 3, "0", "0"},
    {"Tiny", 1.2345e-9, 3, "1.23E-9", "1,23E-9"},
    {"Huge", 2.5e17, 3, "2.50E17", "2,50E17"},
    {"Unbounded", kInf, 3, "unbounded", "unbounded"},
};
INSTANTIATE_TEST_SUITE_P(Table, Significant, testing::ValuesIn(kTextCases), CaseName());

TEST(Json, NumbersRoundTripAndNonFiniteIsNull) {
    EXPECT_EQ(JsonNumber(44.88011684043977), "44.88011684043977");
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    EXPECT_EQ(JsonNumber(1e300), "1e+300");
    EXPECT_EQ(JsonNumber(kInf), "\"unbounded\"");
    EXPECT_EQ(JsonNumber(-kInf), "\"-unbounded\"");
    EXPECT_EQ(JsonNumber(std::nan("")), "\"n/a\"");
    EXPECT_EQ(JsonString("a\"b\\c\n\xC2\xA0"), "\"a\\\"b\\\\c\\u000a\xC2\xA0\"");
}

// --zobel auto: the network of the first loudspeaker among the loads, its
// nearest E12 parts worked out by hand, analysed in every row as the same
// network given by its values would be.
TEST(Report, TheZobelNetworkChosenForTheFirstLoudspeaker) {
    const speaker::TThieleSmall woofer{6.2, 450, 38, 3.1, 0.41};
    TReportOptions chosen;
    chosen.loads = {8, TLoad(woofer), TLoad{8, 68}};
    chosen.zobelAuto = true;
    const TReport report = BuildReport(8, 30000, 59.84, 0.4708, chosen);
    ASSERT_TRUE(report.zobelChoice);
    EXPECT_EQ(report.zobelChoice->load, chosen.loads[1]);
    ASSERT_TRUE(report.zobel);
    EXPECT_EQ(report.zobel->R_ohm, 6.2);
    EXPECT_NEAR(report.zobel->C_uF, 450 / (6.2 * 6.2), 1e-14);
    // 6.2 lies above sqrt(5.6 * 6.8), 11.7 above sqrt(10 * 12).
    EXPECT_EQ(report.zobelChoice->standardR_ohm, 6.8);
    EXPECT_EQ(report.zobelChoice->standardC_uF, 12);
    EXPECT_FALSE(report.zobelChoice->approximate);

    TReportOptions given = chosen;
    given.zobelAuto = false;
    given.zobel = TZobel{6.2, 450 / (6.2 * 6.2)};
    const TReport same = BuildReport(8, 30000, 59.84, 0.4708, given);
    EXPECT_FALSE(same.zobelChoice);
    ASSERT_EQ(same.loads.size(), report.loads.size());
    for (std::size_t i = 0; i < report.loads.size(); ++i)
        EXPECT_NEAR(report.loads[i].gainAtF_dB, same.loads[i].gainAtF_dB, 1e-9) << i;
    EXPECT_NEAR(report.output.phaseAtF_deg, same.output.phaseAtF_deg, 1e-9);

    // A bare voice coil first: flattened to R_e, nothing left at F.
    chosen.loads = {TLoad{8, 68}, TLoad(woofer)};
    const TReport coil = BuildReport(8, 30000, 59.84, 0.4708, chosen);
    ASSERT_TRUE(coil.zobelChoice);
    EXPECT_EQ(coil.zobelChoice->load, chosen.loads[0]);
    EXPECT_NEAR(coil.zobelChoice->deviationAtF_percent, 0, 1e-12);
    // Without a loudspeaker there is nothing to choose for.
    chosen.loads = {8, kOpenLoad};
    EXPECT_FALSE(BuildReport(8, 30000, 59.84, 0.4708, chosen).zobelChoice);
}

} // namespace
} // namespace korvane::design
