// A measured impedance as the filter's load: where the file describes a load
// the closed forms know (a resistor, a voice coil) the figures agree with
// them; a loudspeaker's peak and -3 dB point are where a brute-force sweep
// of the same curve puts them, to 1e-6 in frequency and 1e-5 dB.

#include <charconv>
#include <cmath>
#include <complex>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "design/ExactResponse.h"
#include "design/MeasuredResponse.h"
#include "impedancefile/ImpedanceFile.h"
#include "support/CaseName.h"

namespace korvane::design {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kL = 59.84015578725304, kC = 0.4708097928436911; // 8 ohm, 30 kHz

std::string Text(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// The curve of a load model at 10 points per octave from 10 Hz to 20480 Hz.
template <class Model> std::shared_ptr<const impedancefile::TImpedanceCurve> CurveOf(Model z) {
    std::string text;
    for (int k = 0; k <= 110; ++k) {
        const double f = 10 * std::exp2(k / 10.0);
        text +=
            Text(f) + " " + Text(std::abs(z(f))) + " " + Text(std::arg(z(f)) * 180 / kPi) + "\n";
    }
    auto read = impedancefile::ParseImpedance(text);
    EXPECT_TRUE(read.curve);
    return std::make_shared<const impedancefile::TImpedanceCurve>(std::move(*read.curve));
}

struct KnownCase {
    const char* name;
    friend void PrintTo(const KnownCase& c, std::ostream* os) { *os << c.name; }
    TLoad load;
    double dcr;
    std::optional<TZobel> zobel;
    double tolerance_dB; // the interpolation's share
};

class KnownLoad : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownLoad, AgreesWithTheExactResponse) {
    const KnownCase& c = GetParam();
    const auto curve =
        CurveOf([&](double f) { return Complex(c.load.R_ohm, 2 * kPi * f * c.load.Le_uH * 1e-6); });
    const TFilter filter{kL, kC, c.dcr};
    const TMeasuredResponse measured(filter, curve, c.zobel);
    const TExactResponse exact(TNetwork{filter, c.load, c.zobel});
    for (const double f : {0.0, 5.0, 1000.0, 30000.0, 4e5, 3e6})
        EXPECT_NEAR(measured.GainDb(f), exact.GainDb(f), c.tolerance_dB) << f;
    // Held from the lowest point, 10 Hz, where a coil's Z is all but R_e.
    EXPECT_NEAR(measured.DcGainDb(), exact.DcGainDb(), c.tolerance_dB);
    EXPECT_NEAR(measured.MinusThreeDbFrequency() / exact.MinusThreeDbFrequency(), 1, 1e-6);
    const auto peak = measured.Peak(), exactPeak = exact.Peak();
    ASSERT_EQ(peak.has_value(), exactPeak.has_value());
    if (peak) {
        EXPECT_NEAR(peak->f_Hz / exactPeak->f_Hz, 1, 1e-6);
        EXPECT_NEAR(peak->height_dB, exactPeak->height_dB, c.tolerance_dB + 1e-5);
    }
    EXPECT_NEAR(std::remainder(measured.PhaseDeg(30000) - exact.PhaseDeg(30000), 360), 0, 1e-3);
}

// A resistor's curve is exact everywhere (flat, and a coil of Le = 0 above
// it); a voice coil's is exact above the file (its coil), and between its
// points ln Z is off by 1e-5 at most, a few 1e-5 dB of gain. Loads of twice
// the filter's R, so that each has a peak of some 3 dB to be found.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownLoad,
    testing::Values(KnownCase{"Resistor", 16, 0, std::nullopt, 1e-9},
                    KnownCase{"ResistorDcrZobel", 16, 0.05, TZobel{8, 0.47}, 1e-9},
                    KnownCase{"VoiceCoil", TLoad{16, 68}, 0.05, std::nullopt, 1e-4},
                    KnownCase{"VoiceCoilZobel", TLoad{16, 68}, 0, TZobel{16, 0.27}, 1e-4}),
    CaseName());

Complex ThieleSmall(double f) {
    constexpr double Re = 6, Le = 0.5e-3, fs = 40, Qms = 4, Qes = 0.5;
    const double Res = Re * Qms / Qes;
    const double Cmes = Qes / (2 * kPi * fs * Re);
    const double Lces = 1 / ((2 * kPi * fs) * (2 * kPi * fs) * Cmes);
    const Complex jw(0, 2 * kPi * f);
    return Re + jw * Le + 1.0 / (1 / Res + 1.0 / (jw * Lces) + jw * Cmes);
}

TEST(MeasuredLoudspeaker, PeakAndHalfPowerAreWhereASweepFindsThem) {
    const auto curve = CurveOf(ThieleSmall);
    // A small inductor that peaks against the coil's rising Z.
    const TFilter filter{22, 2.2, 0.02};
    const TMeasuredResponse response(filter, curve, std::nullopt);
    const Complex z0 = curve->Points().front().magnitude_ohm *
                       std::polar(1.0, curve->Points().front().phase_deg * kPi / 180);
    EXPECT_NEAR(response.DcGainDb(), 20 * std::log10(std::abs(z0 / (z0 + 0.02))), 1e-12);

    const auto peak = response.Peak();
    ASSERT_TRUE(peak);
    // The sweep: every 1e-4 over the whole axis, then every 1e-8 around its best.
    double best = -1e300, bestF = 0;
    for (double f = 1; f < 1e8; f *= 1.0001)
        if (const double g = response.GainDb(f); g > best)
            best = g, bestF = f;
    for (double f = bestF * 0.9998; f < bestF * 1.0002; f *= 1.00000001)
        if (const double g = response.GainDb(f); g > best)
            best = g, bestF = f;
    EXPECT_NEAR(peak->f_Hz / bestF, 1, 1e-6);
    EXPECT_NEAR(peak->height_dB, best - response.DcGainDb(), 1e-5);

    const double level = response.DcGainDb() - 10 * std::log10(2.0);
    const double f3 = response.MinusThreeDbFrequency();
    EXPECT_GT(response.GainDb(f3 * (1 - 1e-6)), level);
    EXPECT_LT(response.GainDb(f3 * (1 + 1e-6)), level);
    for (double f = f3 * 1.0001; f < 1e8; f *= 1.0001)
        ASSERT_LT(response.GainDb(f), level) << f;
}

TEST(MeasuredLoad, NothingWithoutACurveOrParts) {
    const auto curve = CurveOf([](double) { return Complex(8, 0); });
    for (const TMeasuredResponse& r : {TMeasuredResponse({kL, kC, 0}, nullptr, std::nullopt),
                                       TMeasuredResponse({0, kC, 0}, curve, std::nullopt),
                                       TMeasuredResponse({kL, kC, -1}, curve, std::nullopt)}) {
        EXPECT_TRUE(std::isnan(r.GainDb(1000)));
        EXPECT_TRUE(std::isnan(r.MinusThreeDbFrequency()));
        EXPECT_TRUE(std::isnan(r.Peak()->f_Hz));
    }
}

} // namespace
} // namespace korvane::design
