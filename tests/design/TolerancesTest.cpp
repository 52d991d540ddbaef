// The tolerance corners against the circuit: each corner's f0 and Q from
// the textbook forms with DCR written out here, its gain at F from the
// ladder of complex impedances, and the extremes found by comparing all
// four; and the window's 4 ohm, 20 kHz filter at +-20 % L and +-10 % C.

#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/Tolerances.h"
#include "support/FilterValues.h"

namespace korvane::design {
namespace {

using Ld = long double;
using Complex = std::complex<Ld>;
using test::kPi;
// Also stands for an open load, which these cases write as an infinite R_ohm.
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr double kL = test::kWindowL_uH;
constexpr double kC = test::kWindowC_uF;

// Gain in dB of the series r + jwL into the shunt admittance y, as 1 / (1 + Z y). L and C come in
// microunits, and f must be above zero when there is a Zobel network, whose branch divides by w.
Ld LadderGainDb(Ld L_uH, Ld C_uF, Ld r, double R, const std::optional<TZobel>& zobel, Ld f) {
    const Complex j(0, 1);
    const Ld w = 2 * kPi * f;
    Complex y = j * w * C_uF * 1e-6L;
    if (!std::isinf(R))
        y += 1.0L / static_cast<Ld>(R);
    // The Zobel's R and C are in series, so their impedances add before the sum is inverted into
    // an admittance.
    if (zobel)
        y += 1.0L / (static_cast<Ld>(zobel->R_ohm) + 1.0L / (j * w * (zobel->C_uF * 1e-6L)));
    return 20 * std::log10(std::abs(1.0L / (1.0L + (r + j * w * L_uH * 1e-6L) * y)));
}

struct ToleranceCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }
    TNetwork nominal;
    double F;
    TTolerance tolerance;
};

// Holds no state. The instantiated suite is Table/Corners, so its filter name differs from that of
// the plain Corners tests below.
class Corners : public testing::TestWithParam<ToleranceCase> {};

TEST_P(Corners, AgreeWithTheCircuit) {
    const ToleranceCase& c = GetParam();
    const TToleranceReport report = AnalyseTolerances(c.nominal, c.F, c.tolerance);
    const Ld R = c.nominal.load.R_ohm;
    const Ld r = c.nominal.filter.dcr_ohm;
    Ld f0[4], q[4], gain[4];
    for (int i = 0; i < 4; ++i) {
        const TCorner& corner = report.corners[static_cast<std::size_t>(i)];
        // The order: L low, low, high, high; C low, high, low, high.
        const Ld lFactor = 1 + (i < 2 ? -1 : 1) * c.tolerance.L_percent / 100.0L;
        // With 20 % and 10 %, i = 1 gives L x 0.8 and C x 1.1.
        const Ld cFactor = 1 + (i % 2 == 0 ? -1 : 1) * c.tolerance.C_percent / 100.0L;
        EXPECT_EQ(corner.L, i < 2 ? TLimit::Low : TLimit::High);
        EXPECT_EQ(corner.C, i % 2 == 0 ? TLimit::Low : TLimit::High);
        const Ld L = c.nominal.filter.L_uH * lFactor * 1e-6L;
        const Ld C = c.nominal.filter.C_uF * cFactor * 1e-6L;
        // Dividing by the expected value makes the tolerance relative; 1e-15 is only a few units
        // in a double's last place.
        EXPECT_NEAR(corner.filter.L_uH / (L * 1e6L), 1, 1e-15) << i;
        EXPECT_NEAR(corner.filter.C_uF / (C * 1e6L), 1, 1e-15) << i;
        // The limits of the loaded forms as R grows without bound; putting infinity into those
        // would give inf / inf, a NaN.
        if (std::isinf(R)) {
            f0[i] = 1 / (2 * kPi * std::sqrt(L * C));
            q[i] = r > 0 ? std::sqrt(L / C) / r : kInf;
        } else {
            f0[i] = std::sqrt((R + r) / (L * R * C)) / (2 * kPi);
            q[i] = std::sqrt((R + r) * L * R * C) / (L + r * R * C);
        }
        // The Zobel network enters the gain alone: the f0 and Q expected above leave it out, also
        // in the WithZobel case.
        gain[i] = LadderGainDb(L * 1e6L, C * 1e6L, r, c.nominal.load.R_ohm, c.nominal.zobel, c.F);
        EXPECT_NEAR(corner.f0_Hz / f0[i], 1, 1e-15) << i;
        // An infinite Q is compared directly, since inf / inf is NaN and no tolerance would accept
        // it.
        if (std::isinf(q[i]))
            EXPECT_EQ(corner.Q, kInf);
        else
            EXPECT_NEAR(corner.Q / q[i], 1, 1e-15) << i;
        EXPECT_NEAR(corner.gainAtF_dB, static_cast<double>(gain[i]), 1e-12) << i;
    }
    auto check = [](const TToleranceRange& range, const Ld(&values)[4], const char* what) {
        std::size_t lo = 0, hi = 0;
        for (std::size_t i = 1; i < 4; ++i) {
            // Strict comparisons let the first of equal corners win. In OnlyL, C does not vary, so
            // corners 0 and 1 tie, as do 2 and 3, and the report must name 0 or 2.
            if (values[i] < values[lo])
                lo = i;
            if (values[i] > values[hi])
                hi = i;
        }
        EXPECT_EQ(range.lowest.corner, lo) << what;
        EXPECT_EQ(range.highest.corner, hi) << what;
        EXPECT_NEAR(range.lowest.value / values[lo], 1, 1e-12) << what;
        EXPECT_NEAR(range.highest.value / values[hi], 1, 1e-12) << what;
    };
    check(report.f0_Hz, f0, "f0");
    check(report.gainAtF_dB, gain, "gain");
    // R and r are the same at each corner, so Q is infinite at all four or at none, and q[0]
    // decides for them all.
    if (!std::isinf(q[0]))
        check(report.Q, q, "Q");
}

const ToleranceCase kToleranceCases[] = {
    {"Window4Ohm", {{kL, kC, 0}, {4, 0}, std::nullopt}, 20000, {20, 10}},
    {"WithDcr", {{kL, kC, 0.3}, {4, 0}, std::nullopt}, 20000, {10, 5}},
    {"OnlyL", {{60, 0.47, 0.05}, {8, 0}, std::nullopt}, 30000, {15, 0}},
    {"WithZobel", {{kL, kC, 0.05}, {4, 0}, TZobel{4, 2.2}}, 20000, {20, 20}},
    {"BridgeDifferential", {{kL, kC, 0.1}, {4, 0}, std::nullopt}, 20000, {5, 5}},
    {"OpenLoadWithDcr", {{kL, kC, 0.05}, {kInf, 0}, std::nullopt}, 20000, {20, 10}},
};
INSTANTIATE_TEST_SUITE_P(Table, Corners, testing::ValuesIn(kToleranceCases), CaseName());

// +-20 % on L and +-10 % on C for the window's 4 ohm, 20 kHz filter.
TEST(Corners, FiguresOfTheWindowsFilter) {
    const TToleranceReport r =
        AnalyseTolerances({{kL, kC, 0}, {4, 0}, std::nullopt}, 20000, {20, 10});
    // Without DCR, f0 goes as 1 / sqrt(L C): about 19990 Hz nominal, divided by sqrt(1.2 x 1.1) or
    // by sqrt(0.8 x 0.9).
    EXPECT_NEAR(r.f0_Hz.lowest.value, 17400, 5);
    EXPECT_NEAR(r.f0_Hz.highest.value, 23560, 5);
    // Without DCR, Q is R sqrt(C / L): about 0.7096 nominal, times sqrt(0.9 / 1.2) or sqrt(1.1 /
    // 0.8).
    EXPECT_NEAR(r.Q.lowest.value, 0.6145, 0.00005);
    EXPECT_NEAR(r.Q.highest.value, 0.8321, 0.00005);
    EXPECT_NEAR(r.gainAtF_dB.lowest.value, -4.72, 0.005);
    // This is the corner of L low and C high, not that of the highest f0, which gives only about
    // -1.30 dB: its lower Q costs more than its higher f0 gains.
    EXPECT_NEAR(r.gainAtF_dB.highest.value, -1.09, 0.005);
    // Both parts high give the lowest f0; L high and C low the lowest Q.
    EXPECT_EQ(r.corners[r.f0_Hz.lowest.corner].L, TLimit::High);
    EXPECT_EQ(r.corners[r.f0_Hz.lowest.corner].C, TLimit::High);
    EXPECT_EQ(r.corners[r.Q.lowest.corner].L, TLimit::High);
    EXPECT_EQ(r.corners[r.Q.lowest.corner].C, TLimit::Low);
    EXPECT_EQ(r.corners[r.Q.highest.corner].L, TLimit::Low);
    EXPECT_EQ(r.corners[r.Q.highest.corner].C, TLimit::High);
}

} // namespace
} // namespace korvane::design

namespace korvane::design {
namespace {

// Without a filter no corner can be computed: NaN, at the first corner.
TEST(Corners, NothingToComputeWithoutAnInductor) {
    const TToleranceReport r =
        AnalyseTolerances({{0, kC, 0}, {4, 0}, std::nullopt}, 20000, {20, 10});
    for (const TToleranceRange* range : {&r.f0_Hz, &r.Q, &r.gainAtF_dB}) {
        EXPECT_TRUE(std::isnan(range->lowest.value));
        EXPECT_TRUE(std::isnan(range->highest.value));
        // Even with nothing computed the index stays within corners, so a caller can still look
        // the corner up.
        EXPECT_EQ(range->lowest.corner, 0u);
        EXPECT_EQ(range->highest.corner, 0u);
    }
}

} // namespace
} // namespace korvane::design
