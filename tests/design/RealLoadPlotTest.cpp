// The plot's curves for loudspeakers and a Zobel network: every point on the
// ladder of complex impedances of its own circuit, the bridge's across the
// bridge, the top of each curve on its row's peak, and labels that say which
// load each curve is.

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/FilterDesign.h"
#include "design/PlotData.h"

namespace korvane::design {
namespace {

using Ld = long double;
using Complex = std::complex<Ld>;
constexpr Ld kPi = 3.141592653589793238462643383279502884L;

Ld LadderGainDb(Ld L_uH, Ld C_uF, Ld r, const TLoad& load, const std::optional<TZobel>& zobel,
                Ld f) {
    const Complex j(0, 1);
    const Ld w = 2 * kPi * f;
    Complex y = j * w * C_uF * 1e-6L;
    if (!std::isinf(load.R_ohm)) {
        Complex z = static_cast<Ld>(load.R_ohm) + j * w * (load.Le_uH * 1e-6L);
        if (const auto& s = load.thieleSmall) {
            // Small's motional branch R_es || L_ces || C_mes, and R_2 || j w L_2.
            const Ld ws = 2 * kPi * s->fs_Hz;
            const Ld Cmes = s->Qes / (ws * s->Re_ohm);
            z += 1.0L / (s->Qes / (s->Re_ohm * static_cast<Ld>(s->Qms)) +
                         1.0L / (j * w / (ws * ws * Cmes)) + j * w * Cmes);
            const Complex l2 = j * w * (s->L2_uH * 1e-6L);
            z += static_cast<Ld>(s->R2_ohm) * l2 / (static_cast<Ld>(s->R2_ohm) + l2);
        }
        y += 1.0L / z;
    }
    if (zobel)
        y += 1.0L / (static_cast<Ld>(zobel->R_ohm) + 1.0L / (j * w * (zobel->C_uF * 1e-6L)));
    return 20 * std::log10(std::abs(1.0L / (1.0L + (r + j * w * L_uH * 1e-6L) * y)));
}

TEST(RealLoadPlot, CurvesFollowTheirCircuits) {
    TReportOptions options;
    options.loads = {8, TLoad{8, 68}, kOpenLoad,
                     TLoad(speaker::TThieleSmall{6.2, 300, 38, 3.1, 0.41, 600, 9})};
    options.zobel = TZobel{8, 0.47};
    options.dcr_ohm = 0.05;
    options.bridgeInHand = TBridge{10, 0.22, 0.68};
    const double L = 59.84015578725304, C = 0.4708097928436911;
    const TReport report = BuildReport(8, 30000, L, C, options);
    const TPlot plot = MakePlot(report, {U'.', U','});

    EXPECT_NE(plot.title.find(", Zobel 8 ohm + 0.47 uF"), std::string::npos) << plot.title;
    // The filter, the split bridge, the bridge in hand: a panel each.
    ASSERT_EQ(plot.panels.size(), 3u);
    const std::vector<TLoadResponse>* rows[] = {&report.loads, &report.bridge->layouts[0].loads,
                                                &report.bridge->layouts[2].loads};
    const char* labels[] = {"8 ohm", "8 ohm + 68 uH", "open", "6.2 ohm + 300 uH, fs 38 Hz"};
    // A Thiele-Small load's curve reaches down past its f_s.
    EXPECT_LE(plot.fMin_Hz, 19);
    struct Filter {
        Ld L, C, r;
    };
    const Filter filters[] = {{L, C, 0.05L}, {L, C, 0.1L}, {20, 0.22L + 0.34L, 0.1L}};
    const char* prefixes[] = {"", "BTL ", "BTL in hand "};
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t i = 0; i < 4; ++i) {
            ASSERT_GE(plot.panels[k].curves.size(), 4u);
            const TPlotCurve& curve = plot.panels[k].curves[i];
            EXPECT_EQ(curve.label, labels[i]);
            double top = -1e300;
            for (const TPlotPoint& p : curve.points) {
                const Ld expected = LadderGainDb(filters[k].L, filters[k].C, filters[k].r,
                                                 options.loads[i], options.zobel, p.f_Hz);
                EXPECT_NEAR(p.gain_dB, static_cast<double>(expected), 1e-9)
                    << prefixes[k] << curve.label << " at " << p.f_Hz;
                top = std::max(top, p.gain_dB);
            }
            const TLoadResponse& row = (*rows[k])[i];
            if (row.peak) {
                EXPECT_NEAR(top, row.dcGain_dB + row.peak->height_dB, 1e-9)
                    << prefixes[k] << curve.label;
            }
        }
    }
}

} // namespace
} // namespace korvane::design
