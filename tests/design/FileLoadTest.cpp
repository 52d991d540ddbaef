// A measured impedance as one of the report's loads: a file written from a
// Thiele-Small loudspeaker at 10 points per octave gives the row the model
// itself gives, within the error the interpolation's header states for it,
// carried to each figure through the response's sensitivity to Z; and the
// row's network (what the plots and the ratings evaluate) is the file's.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "design/ExactResponse.h"
#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "impedancefile/ImpedanceFile.h"
#include "speaker/ThieleSmall.h"
#include "support/CaseName.h"

namespace korvane::design {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kDbPerNeper = 8.6858896380650365;
constexpr double kFirst_Hz = 10;
constexpr int kPoints = 141; // 10 Hz to 10 * 2^14 = 163,840 Hz
const speaker::TThieleSmall kWoofer{6.2, 300, 38, 3.1, 0.41, 600, 9};

std::string Text(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

double PointHz(int k) {
    return kFirst_Hz * std::exp2(k / 10.0);
}

Complex ModelZ(double f_Hz) {
    return Complex(speaker::Impedance(kWoofer, f_Hz));
}

TLoad WooferFile() {
    std::string text = "* the woofer's model, 10 points per octave\r\n";
    for (int k = 0; k < kPoints; ++k) {
        const Complex z = ModelZ(PointHz(k));
        text += Text(PointHz(k)) + "\t" + Text(std::abs(z)) + " " + Text(std::arg(z) * 180 / kPi) +
                "\r\n";
    }
    auto read = impedancefile::ParseImpedance(text);
    EXPECT_TRUE(read.curve);
    return TLoad(std::make_shared<const TMeasuredLoad>(TMeasuredLoad{"woofer.zma", *read.curve}));
}

// The header's bound on the error of ln Z between the two points around f:
// h^2 / 8 times the largest |d^2 ln Z / dx^2| there (x = ln f), the second
// derivative taken from the model by differences on a fine grid.
double LnZBound(double f_Hz) {
    const double h = std::log(2.0) / 10;
    const double k = std::floor(std::log2(f_Hz / kFirst_Hz) * 10);
    double largest = 0;
    for (int i = -1; i <= 41; ++i) {
        const double x = std::log(PointHz(static_cast<int>(k))) + h * i / 40;
        const double d = h / 400;
        const Complex second =
            (std::log(ModelZ(std::exp(x + d))) - 2.0 * std::log(ModelZ(std::exp(x))) +
             std::log(ModelZ(std::exp(x - d)))) /
            (d * d);
        largest = std::max(largest, std::abs(second));
    }
    return h * h / 8 * largest;
}

// How far the gain in dB can move at f when ln Z moves by LnZBound:
// d ln H / d ln Z = (r + j w L) H / Z, for H = 1 / (1 + (r + j w L) Y).
double GainBoundDb(const TNetwork& model, double f_Hz) {
    const TExactResponse response(model);
    const Complex series(model.filter.dcr_ohm, 2 * kPi * f_Hz * model.filter.L_uH * 1e-6);
    const double sensitivity = std::abs(series * response.At(f_Hz) / ModelZ(f_Hz));
    // The margin covers the terms of second order and the bound's sampling.
    return 1.2 * kDbPerNeper * sensitivity * LnZBound(f_Hz) + 1e-6;
}

struct FileCase {
    const char* name;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
    double F_Hz;
    std::optional<TZobel> zobel;
};

class MeasuredRow : public testing::TestWithParam<FileCase> {};

TEST_P(MeasuredRow, RowIsTheModelsWithinTheInterpolationError) {
    const FileCase& c = GetParam();
    const TButterworth parts = Butterworth(8, c.F_Hz);
    const TFilter filter{parts.L_uH, parts.C_uF, 0};
    const TNetwork model{filter, TLoad(kWoofer), c.zobel};
    const TLoadResponse want = AnalyseNetwork(model, c.F_Hz);
    const TLoadResponse got = AnalyseNetwork({filter, WooferFile(), c.zobel}, c.F_Hz);
    ASSERT_TRUE(got.measured);
    EXPECT_FALSE(got.secondOrder);

    EXPECT_NEAR(got.gainAtF_dB, want.gainAtF_dB, GainBoundDb(model, c.F_Hz));

    // The -3 dB point moves by the gain's error over the gain's slope.
    const TExactResponse exact(model);
    const double f3 = want.fMinus3dB_Hz;
    const double slope = (exact.GainDb(f3 * 1.0001) - exact.GainDb(f3 / 1.0001)) / (f3 * 2e-4);
    EXPECT_NEAR(got.fMinus3dB_Hz, f3, 1.2 * GainBoundDb(model, f3) / std::abs(slope) + f3 * 1e-6);

    // A peak's height by the gain's error there; its frequency within the
    // width where the top of the parabola lies within twice that error.
    ASSERT_EQ(got.peak.has_value(), want.peak.has_value());
    if (want.peak) {
        const double fp = want.peak->f_Hz;
        const double bound = GainBoundDb(model, fp);
        EXPECT_NEAR(got.peak->height_dB, want.peak->height_dB, bound + 1e-5);
        const double d = fp * 1e-3;
        const double curvature =
            (exact.GainDb(fp + d) - 2 * exact.GainDb(fp) + exact.GainDb(fp - d)) / (d * d);
        EXPECT_NEAR(got.peak->f_Hz, fp, std::sqrt(4 * bound / std::abs(curvature)) + fp * 1e-6);
    }

    // With a DCR the DC divider is the held lowest point's, |Z / (Z + r)|.
    const TLoadResponse lossy =
        AnalyseNetwork({{filter.L_uH, filter.C_uF, 0.1}, WooferFile(), c.zobel}, c.F_Hz);
    const Complex lowest = ModelZ(kFirst_Hz);
    EXPECT_NEAR(lossy.dcGain_dB, 20 * std::log10(std::abs(lowest / (lowest + 0.1))), 1e-12);

    // The row's network is the file's: the plots' and the ratings' response
    // at any frequency, the motional branch near f_s included.
    const TExactResponse row(RowNetwork(filter, got, c.zobel));
    for (const double f : {20.0, 38.0, 300.0, 5000.0, c.F_Hz, 60000.0})
        EXPECT_NEAR(row.GainDb(f), exact.GainDb(f), GainBoundDb(model, f)) << f;
}

// The plot draws the stretches the file does not measure dashed: from DC to
// its first point, and from its last one up; the curve passes through both
// ends, and the text handed to the plot helper keeps them.
TEST(MeasuredPlot, DashesWhatTheFileDoesNotMeasure) {
    TReportOptions options;
    options.loads = {8, WooferFile()};
    const TButterworth parts = Butterworth(8, 20000);
    const TReport report = BuildReport(8, 20000, parts.L_uH, parts.C_uF, options);
    const TPlot plot = MakePlot(report, {U'.', U','});
    ASSERT_EQ(plot.panels.size(), 1u);
    ASSERT_EQ(plot.panels[0].curves.size(), 2u);
    EXPECT_TRUE(plot.panels[0].curves[0].dashed.empty());
    const TPlotCurve& file = plot.panels[0].curves[1];
    EXPECT_EQ(file.label, "file woofer.zma");
    const double last = PointHz(kPoints - 1);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(file.dashed, (std::vector<TPlotCurve::TDashed>{{0, kFirst_Hz}, {last, inf}}));
    for (const double f : {kFirst_Hz, last}) {
        if (f >= plot.fMin_Hz && f <= plot.fMax_Hz) {
            EXPECT_TRUE(std::any_of(file.points.begin(), file.points.end(),
                                    [f](const TPlotPoint& p) { return p.f_Hz == f; }))
                << f;
        }
    }
    const auto back = ParsePlot(SerializePlot(plot));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->panels[0].curves[1].dashed, file.dashed);
}

// F where the woofer's coil meets the filter: its peak, its -3 dB point and
// F all lie within the file's points. With a Zobel network the load is near
// R_e up there.
INSTANTIATE_TEST_SUITE_P(Woofer, MeasuredRow,
                         testing::Values(FileCase{"Bare", 20000, std::nullopt},
                                         FileCase{"Zobel", 25000, TZobel{6.2, 7.8}}),
                         CaseName());

} // namespace
} // namespace korvane::design
