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

#include "design/PartCurve.h"
#include "design/WorstCase.h"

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

} // namespace
} // namespace korvane::design
