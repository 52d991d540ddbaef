// Curves of a part's value against its DC current or voltage: the reading
// between and beyond the points against the straight lines worked out by
// hand, and the inductor's value at its own peak current against a
// bisection on I - peak(L(I)), with a closed-form peak and with the
// circuit's worst case itself.

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/FilterDesign.h"
#include "design/PartCurve.h"
#include "design/ReportFormat.h"
#include "design/WorstCase.h"
#include "support/FilterValues.h"

namespace korvane::design {
namespace {

// 10 uH at 0 A, 9.2 uH at 4 A, 7.5 uH at 8 A.
const TPartCurve kInductor{{{0, 10}, {4, 9.2}, {8, 7.5}}};

struct ValueCase {
    const char* name;
    TPartCurve curve;
    double at;
    double value;
    bool beyond;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveValue : public testing::TestWithParam<ValueCase> {};

TEST_P(CurveValue, ReadsTheStraightLineBetweenPoints) {
    const ValueCase& c = GetParam();
    const TCurveValue v = ValueAt(c.curve, c.at);
    EXPECT_NEAR(v.value, c.value, 1e-12 * c.value);
    EXPECT_EQ(v.beyond, c.beyond);
}

const ValueCase kValueCases[] = {
    {"AtZero", kInductor, 0, 10, false},
    {"AtTheMiddlePoint", kInductor, 4, 9.2, false},
    {"AtTheLastPoint", kInductor, 8, 7.5, false},
    // 10 - 0.8 / 4 per A, then 9.2 - 1.7 / 4 per A.
    {"QuarterOfTheFirstSegment", kInductor, 1, 9.8, false},
    {"ThreeQuartersOfTheSecond", kInductor, 7, 7.925, false},
    {"NegativeCurrentByItsMagnitude", kInductor, -6, 8.35, false},
    {"PastTheLastPointHeld", kInductor, 8.001, 7.5, true},
    {"FarPastHeld", kInductor, 1e6, 7.5, true},
    {"OnePointIsAConstant", TPartCurve{{{0, 1}}}, 30, 1, false},
    {"OnePointAtZero", TPartCurve{{{0, 1}}}, 0, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Table, CurveValue, testing::ValuesIn(kValueCases), CaseName());

// The lowest root of I - peak(L(I)) from 0, by bisection on the first
// bracket a fine scan finds: independent of the iteration.
double LowestAgreement(const TPartCurve& curve, const std::function<double(double)>& peak,
                       double top_A) {
    const auto g = [&](double I) { return I - peak(ValueAt(curve, I).value); };
    constexpr int kSteps = 400;
    double lo = 0;
    for (int k = 1; k <= kSteps; ++k) {
        double hi = top_A * k / kSteps;
        if (g(hi) >= 0) {
            for (int n = 0; n < 100; ++n) {
                const double mid = (lo + hi) / 2;
                (g(mid) < 0 ? lo : hi) = mid;
            }
            return (lo + hi) / 2;
        }
        lo = hi;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The peak current of a filter rises as L falls: a ripple of k / L on top
// of a sine's peak.
TEST(InductorAtPeak, AgreesWithABisectionOnAClosedFormPeak) {
    struct Case {
        double sine_A;
        double ripple_AuH;
        bool beyond;
    };
    for (const Case c : {Case{2, 5, false}, Case{5, 12, false}, Case{9, 20, true}}) {
        SCOPED_TRACE(c.sine_A);
        const auto peak = [&](double L) { return c.sine_A + c.ripple_AuH / L; };
        const TInductorAtPeak at = InductorAtPeak(kInductor, peak);
        ASSERT_TRUE(at.converged);
        const double expected = LowestAgreement(kInductor, peak, 20);
        EXPECT_NEAR(at.peak_A, expected, 1e-8 * expected);
        EXPECT_NEAR(at.L_uH, ValueAt(kInductor, expected).value, 1e-8 * at.L_uH);
        EXPECT_EQ(at.beyond, c.beyond);
        // The L it gives reproduces the current.
        EXPECT_NEAR(peak(at.L_uH), at.peak_A, 1e-8 * at.peak_A);
    }
}

TEST(InductorAtPeak, AgreesWithABisectionOnTheWorstCase) {
    // A single-ended 4 ohm output at 24 V with 400 kHz ripple; the curve
    // falls steeply enough that the ripple moves the answer.
    const TPartCurve curve{{{0, 10}, {3, 8}, {6, 4}}};
    TStageCircuit circuit{24, 0.05, TModulation::AD, false,        10,    0.68,
                          0,  0.03, TLoad{4},        std::nullopt, 400000};
    const auto peak = [&](double L) {
        circuit.L_uH = L;
        return WorstCase(circuit, {4}, TLoad{4}, 20000).inductorPeak_A.value;
    };
    const TInductorAtPeak at = InductorAtPeak(curve, peak);
    ASSERT_TRUE(at.converged);
    const double expected = LowestAgreement(curve, peak, 12);
    EXPECT_NEAR(at.peak_A, expected, 1e-6 * expected);
    EXPECT_LT(at.L_uH, 10);
    EXPECT_GT(at.L_uH, 4);
}

TEST(InductorAtPeak, ACurrentThatCannotBeComputedIsNaN) {
    const TInductorAtPeak at =
        InductorAtPeak(kInductor, [](double) { return std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_TRUE(std::isnan(at.peak_A));
    EXPECT_FALSE(at.converged);
}

// The report's inductor on its curve, single-ended and as a bridge's legs:
// the current and L agree through the circuit's worst case, f0 is the
// closed form of that L, and a curve that ends early warns.
TEST(InductorCurveReport, TheCurrentAndLAgreeAndTheFilterFollows) {
    struct Case {
        const char* name;
        bool bridge;
        TPartCurve curve;
        bool beyond;
        bool saturated;
    };
    const Case cases[] = {
        {"SingleEnded", false, TPartCurve{{{0, 10}, {3, 8}, {12, 4}}}, false, false},
        {"SingleEndedPastTheCurve", false, TPartCurve{{{0, 10}, {3, 6}}}, true, true},
        // A bridge swings the whole supply across its load: twice the current.
        {"BridgeLegs", true, TPartCurve{{{0, 10}, {3, 8}, {12, 4}}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportOptions options;
        options.loads = {4};
        options.supply_V = 24;
        options.fsw_Hz = 400000;
        options.inductorCurve = c.curve;
        if (c.bridge)
            options.bridgeInHand = TBridge{10, 0.68, 0};
        else
            options.partsInHand = TParts{10, 0.68};
        const TReport report = BuildReport(4, 20000, 10, 0.68, options);
        const TInductorCurveReport* curve = nullptr;
        if (c.bridge) {
            ASSERT_TRUE(report.bridge);
            for (const TBridgeLayoutReport& layout : report.bridge->layouts)
                if (layout.inductorCurve)
                    curve = &*layout.inductorCurve;
            EXPECT_FALSE(report.inductorCurve);
        } else if (report.inductorCurve) {
            curve = &*report.inductorCurve;
        }
        ASSERT_NE(curve, nullptr);
        ASSERT_TRUE(curve->atPeak.converged);
        const double L = curve->atPeak.L_uH;
        EXPECT_NEAR(L, ValueAt(c.curve, curve->atPeak.peak_A).value, 1e-7 * L);
        // The worst case with that L, over the report's loads and band.
        const TStageCircuit circuit{24, 0, TModulation::AD, c.bridge,     L,     0.68,
                                    0,  0, TLoad{4},        std::nullopt, 400000};
        const double peak = WorstCase(circuit, {4}, TLoad{4}, 20000).inductorPeak_A.value;
        EXPECT_NEAR(curve->atPeak.peak_A, peak, 1e-7 * peak);
        // The differential mode of a bridge has both legs' L in series.
        const double Lseries = c.bridge ? 2 * L : L;
        const double f0 = 1 / (2 * test::kPi * std::sqrt(Lseries * 1e-6 * 0.68e-6));
        EXPECT_NEAR(curve->fullPower.f0_Hz, f0, 1e-9 * f0);
        EXPECT_EQ(curve->atPeak.beyond, c.beyond);
        EXPECT_EQ(curve->saturated, c.saturated);
        EXPECT_EQ(ReportWarnings(report, {}).size(),
                  static_cast<std::size_t>(c.beyond) + static_cast<std::size_t>(c.saturated));
    }
}

// The capacitor at PVCC / 2 on its curve: single-ended the output's, in a
// bridge each to ground, with f0 the closed form of the C there.
TEST(CapacitorCurveReport, TheCapacitorAtHalfTheSupply) {
    const TPartCurve curve{{{0, 1}, {12, 0.62}, {24, 0.45}}};
    struct Case {
        const char* name;
        bool bridge;
        double supply_V;
        double C_uF; // on the curve at PVCC / 2, by hand
        bool beyond;
    };
    const Case cases[] = {
        {"SingleEndedAtAPoint", false, 24, 0.62, false},
        {"SingleEndedBetween", false, 36, 0.535, false},
        {"BridgeToGroundPast", true, 60, 0.45, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportOptions options;
        options.loads = {4};
        options.supply_V = c.supply_V;
        options.capacitorCurve = curve;
        if (c.bridge)
            options.bridgeInHand = TBridge{10, 0.47, 1};
        else
            options.partsInHand = TParts{10, 1};
        const TReport report = BuildReport(4, 20000, 10, 1, options);
        const TCapacitorCurveReport* found =
            report.capacitorCurve ? &*report.capacitorCurve : nullptr;
        if (c.bridge)
            for (const TBridgeLayoutReport& layout : report.bridge->layouts)
                if (layout.capacitorCurve)
                    found = &*layout.capacitorCurve;
        ASSERT_NE(found, nullptr);
        EXPECT_DOUBLE_EQ(found->dc_V, c.supply_V / 2);
        EXPECT_NEAR(found->C_uF.value, c.C_uF, 1e-12);
        EXPECT_EQ(found->C_uF.beyond, c.beyond);
        // Differential mode: 2 L in series, C across plus half of each to
        // ground (the two in series).
        const double L = c.bridge ? 20 : 10;
        const double C = c.bridge ? 0.47 + c.C_uF / 2 : c.C_uF;
        const double f0 = 1 / (2 * test::kPi * std::sqrt(L * 1e-6 * C * 1e-6));
        EXPECT_NEAR(found->response.f0_Hz, f0, 1e-9 * f0);
        EXPECT_EQ(ReportWarnings(report, {}).size(), static_cast<std::size_t>(c.beyond));
    }
}

} // namespace
} // namespace korvane::design
