// The output impedance against its closed form, written with moduli instead
// of the complex division, and the figures at the nominal load of the
// window's 4 ohm, 20 kHz filter.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "design/OutputImpedance.h"
#include "support/FilterValues.h"

namespace korvane::design {
namespace {

using Ld = long double;
using test::kPi;

constexpr double kL = test::kWindowL_uH;
constexpr double kC = test::kWindowC_uF;

TEST(OutputImpedance, ClosedForm) {
    for (const TFilter& filter : {TFilter{kL, kC, 0}, TFilter{kL, kC, 0.05}, TFilter{10, 0.68, 2},
                                  TFilter{1e-3, 1e-9, 0}, TFilter{1e9, 1e9, 1e-3}}) {
        const Ld f0 = 1e6L / (2 * kPi * std::sqrt(static_cast<Ld>(filter.L_uH) * filter.C_uF));
        for (const Ld x : {0.0L, 0.01L, 0.5L, 0.999L, 1.0L, 3.0L, 1000.0L}) {
            const Ld w = 2 * kPi * x * f0;
            const Ld L = filter.L_uH * 1e-6L;
            const Ld C = filter.C_uF * 1e-6L;
            const Ld r = filter.dcr_ohm;
            const Ld expected =
                std::sqrt(r * r + w * w * L * L) /
                std::sqrt((1 - w * w * L * C) * (1 - w * w * L * C) + (w * r * C) * (w * r * C));
            const double actual = OutputImpedance(filter, static_cast<double>(x * f0));
            if (r == 0 && x == 1) // the lossless resonance: only rounding bounds it
                EXPECT_GT(actual, 1e6 * std::sqrt(L / C));
            else if (expected == 0)
                EXPECT_EQ(actual, 0);
            else
                EXPECT_NEAR(actual / expected, 1, 1e-9) << static_cast<double>(x);
        }
    }
    EXPECT_TRUE(std::isnan(OutputImpedance({0, kC, 0}, 1000)));
    EXPECT_TRUE(std::isnan(OutputImpedance({kL, -1, 0}, 1000)));
}

TEST(OutputImpedance, FiguresOfTheWindowsFilter) {
    const TOutputResponse out = AnalyseOutput({{kL, kC, 0}, {4, 0}, std::nullopt}, 20000);
    EXPECT_NEAR(out.zOutAt1kHz_ohm, 0.2827, 0.00005);
    EXPECT_NEAR(out.zOutAtHalfF_ohm, 3.761, 0.0005);
    EXPECT_GT(out.zOutAtF_ohm, 100); // right at the LC resonance without losses
    EXPECT_NEAR(out.phaseAtF_deg, -90.04, 0.005);
    EXPECT_NEAR(out.groupDelayAtDc_s * 1e6, 11.22, 0.005);
    EXPECT_NEAR(out.groupDelayAtF_s * 1e6, 11.29, 0.005);
    // A Zobel network changes the response but not the filter's own
    // impedance.
    const TOutputResponse zobel = AnalyseOutput({{kL, kC, 0}, {4, 0}, TZobel{4, 2.2}}, 20000);
    EXPECT_EQ(zobel.zOutAt1kHz_ohm, out.zOutAt1kHz_ohm);
    EXPECT_NE(zobel.phaseAtF_deg, out.phaseAtF_deg);
}

} // namespace
} // namespace korvane::design
