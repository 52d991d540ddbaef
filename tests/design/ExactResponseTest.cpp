// The exact response of a filter with a real load against the circuit solved
// here another way: the ladder of complex impedances in SI units with its
// derivative in w written out by hand, scanned on a fine logarithmic grid,
// its maxima and its -3 dB crossing bisected; and, for a plain resistor,
// the textbook closed forms of the second-order filter.

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/ExactResponse.h"
#include "support/FilterValues.h"

namespace korvane::design {
namespace {

using Ld = long double;
using Complex = std::complex<Ld>;
using test::kPi;
constexpr double kInf = std::numeric_limits<double>::infinity();

// The window's filters: 4 ohm at 20 kHz and 8 ohm at 30 kHz.
constexpr double kL4 = test::kWindowL_uH;
constexpr double kC4 = test::kWindowC_uF;
constexpr double kL8 = 59.84015578725304;
constexpr double kC8 = 0.4708097928436911;

struct LadderValue {
    Complex h;  // V_load / V_source
    Complex dh; // dh / dw
};

// The circuit as a designer draws it: r + jwL in series, then C, the load
// and the Zobel in parallel, each with its derivative in w.
LadderValue Ladder(const TNetwork& n, Ld w) {
    const Complex j(0, 1);
    const Ld L = n.filter.L_uH * 1e-6L;
    const Ld C = n.filter.C_uF * 1e-6L;
    Complex y = j * w * C;
    Complex dy = j * C;
    if (!std::isinf(n.load.R_ohm)) {
        const Ld Le = n.load.Le_uH * 1e-6L;
        Complex z = static_cast<Ld>(n.load.R_ohm) + j * w * Le;
        Complex dz = j * Le;
        if (const auto& s = n.load.thieleSmall) {
            // The motional branch R_es || L_ces || C_mes by its admittance,
            // the lossy coil R_2 || j w L_2.
            const Ld ws = 2 * kPi * s->fs_Hz;
            const Ld Res = s->Re_ohm * static_cast<Ld>(s->Qms) / s->Qes;
            const Ld Cmes = s->Qes / (ws * s->Re_ohm);
            const Ld Lces = 1 / (ws * ws * Cmes);
            const Complex ym = 1 / Res + 1.0L / (j * w * Lces) + j * w * Cmes;
            const Complex dym = j / (w * w * Lces) + j * Cmes;
            z += 1.0L / ym;
            dz -= dym / (ym * ym);
            if (s->L2_uH > 0) {
                const Ld L2 = s->L2_uH * 1e-6L;
                const Ld R2 = s->R2_ohm;
                z += R2 * j * w * L2 / (R2 + j * w * L2);
                dz += j * L2 * R2 * R2 / ((R2 + j * w * L2) * (R2 + j * w * L2));
            }
        }
        y += 1.0L / z;
        dy -= dz / (z * z);
    }
    if (n.zobel) {
        const Ld Cz = n.zobel->C_uF * 1e-6L;
        const Complex z = static_cast<Ld>(n.zobel->R_ohm) + 1.0L / (j * w * Cz);
        const Complex dz = j / (w * w * Cz);
        y += 1.0L / z;
        dy -= dz / (z * z);
    }
    const Complex zs = static_cast<Ld>(n.filter.dcr_ohm) + j * w * L;
    const Complex h = 1.0L / (1.0L + zs * y);
    return {h, -h * h * (j * L * y + zs * dy)};
}

Ld Power(const TNetwork& n, Ld f) {
    return std::norm(Ladder(n, 2 * kPi * f).h);
}

Ld PowerSlope(const TNetwork& n, Ld f) {
    const LadderValue v = Ladder(n, 2 * kPi * f);
    return 2 * (std::conj(v.h) * v.dh).real();
}

Ld DcPower(const TNetwork& n) {
    if (std::isinf(n.load.R_ohm))
        return 1;
    const Ld k = n.load.R_ohm / (static_cast<Ld>(n.load.R_ohm) + n.filter.dcr_ohm);
    return k * k;
}

template <class Function> Ld BisectLog(Function above, Ld lo, Ld hi) {
    for (int i = 0; i < 200; ++i) {
        const Ld mid = std::sqrt(lo * hi);
        (above(mid) ? lo : hi) = mid;
    }
    return std::sqrt(lo * hi);
}

struct Found {
    Ld fMinus3dB;
    std::optional<std::pair<Ld, Ld>> peak; // dB above DC, Hz
};

// 4000 points a decade over eight decades around the filter's own
// resonance; each maximum bisected on the sign of d|H|^2/dw, the last fall
// through half the DC power bisected on the power.
Found Scan(const TNetwork& n) {
    const Ld f0 = 1e6L / (2 * kPi * std::sqrt(static_cast<Ld>(n.filter.L_uH) * n.filter.C_uF));
    const Ld dc = DcPower(n);
    const int points = 32000;
    auto at = [&](int i) { return f0 * std::pow(10.0L, -4 + 8.0L * i / points); };
    Found found{0, std::nullopt};
    Ld best = dc * (1 + 1e-12L);
    int lastAbove = 0;
    for (int i = 0; i < points; ++i) {
        if (Power(n, at(i)) >= dc / 2)
            lastAbove = i;
        if (PowerSlope(n, at(i)) > 0 && PowerSlope(n, at(i + 1)) <= 0) {
            const Ld f = BisectLog([&](Ld x) { return PowerSlope(n, x) > 0; }, at(i), at(i + 1));
            if (Power(n, f) > best) {
                best = Power(n, f);
                found.peak = {10 * std::log10(best / dc), f};
            }
        }
    }
    found.fMinus3dB =
        BisectLog([&](Ld x) { return Power(n, x) >= dc / 2; }, at(lastAbove), at(lastAbove + 1));
    return found;
}

struct NetworkCase {
    const char* name;
    friend void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }
    TNetwork network;
    double F;
    bool peak;
};

class ExactNetwork : public testing::TestWithParam<NetworkCase> {};

TEST_P(ExactNetwork, AgreesWithTheLadder) {
    const NetworkCase& c = GetParam();
    const TExactResponse response(c.network);
    const Found expected = Scan(c.network);

    for (const double f : {c.F / 10, c.F, c.F * 3.7, c.F * 100}) {
        const Complex h = Ladder(c.network, 2 * kPi * f).h;
        EXPECT_NEAR(response.GainDb(f), static_cast<double>(10 * std::log10(std::norm(h))), 1e-12)
            << f;
        EXPECT_LE(std::abs(Complex(response.At(f)) - h), 1e-14L * std::abs(h)) << f;
    }
    EXPECT_NEAR(response.DcGainDb(), static_cast<double>(10 * std::log10(DcPower(c.network))),
                1e-15);
    EXPECT_LE(std::fabs(response.MinusThreeDbFrequency() / expected.fMinus3dB - 1), 1e-13)
        << response.MinusThreeDbFrequency() << " against "
        << static_cast<double>(expected.fMinus3dB);

    const std::optional<TPeak> peak = response.Peak();
    ASSERT_EQ(peak.has_value(), expected.peak.has_value());
    ASSERT_EQ(peak.has_value(), c.peak);
    if (!peak)
        return;
    EXPECT_NEAR(peak->height_dB, static_cast<double>(expected.peak->first), 1e-10);
    EXPECT_LE(std::fabs(peak->f_Hz / expected.peak->second - 1), 1e-9)
        << peak->f_Hz << " against " << static_cast<double>(expected.peak->second);
}

TNetwork Net(double L, double C, double r, double R, double Le = 0,
             std::optional<TZobel> zobel = std::nullopt) {
    return {{L, C, r}, {R, Le}, zobel};
}

TNetwork Driver(double L, double C, double r, const speaker::TThieleSmall& s,
                std::optional<TZobel> zobel = std::nullopt) {
    return {{L, C, r}, TLoad(s), zobel};
}

// A woofer (f_s 38 Hz), the same with a lossy coil, a small driver (900 Hz).
const speaker::TThieleSmall kWoofer{6.2, 450, 38, 3.1, 0.41};
const speaker::TThieleSmall kLossyWoofer{6.2, 300, 38, 3.1, 0.41, 600, 9};
const speaker::TThieleSmall kSmall{3.3, 25, 900, 1.8, 0.9};

const NetworkCase kNetworkCases[] = {
    {"SpeakerOnWindowFilter", Net(kL8, kC8, 0, 8, 68), 30000, true},
    {"SpeakerWithDcr", Net(kL8, kC8, 0.1, 8, 68), 30000, true},
    {"VeryInductiveSpeaker", Net(kL4, kC4, 0, 4, 500), 20000, true},
    // The resistor's 0.0002 dB bump is gone with half a microhenry.
    {"SlightlyInductiveSpeaker", Net(kL4, kC4, 0, 4, 0.5), 20000, false},
    {"HalfLoadSpeakerNoPeak", Net(kL4, kC4, 0.05, 2, 10), 20000, false},
    {"OpenWithZobel", Net(kL4, kC4, 0, kInf, 0, TZobel{4, 2.2}), 20000, true},
    {"NominalWithZobel", Net(kL4, kC4, 0, 4, 0, TZobel{4, 2.2}), 20000, true}, // 0.88 dB, 7 kHz
    {"SpeakerWithZobel", Net(kL8, kC8, 0.05, 8, 68, TZobel{8, 0.47}), 30000, true},
    {"SharpZobelResonance", Net(kL4, kC4, 0, kInf, 0, TZobel{0.05, 0.1}), 20000, true},
    {"LargeZobelCapacitor", Net(kL4, kC4, 0.02, kInf, 0, TZobel{10, 47}), 20000, true},
    {"BridgeAcrossTheLoad", Net(kL4, kC4, 0.1, 4, 40, TZobel{4, 2.2}), 20000, false},
    // Below -3 dB from 320 Hz, back above it from 59 to 67 kHz: the last
    // fall counts.
    {"FallsThenRisesAgain", Net(kL4, kC4, 0, 0.1, 5), 20000, true},
    // A 0.01 dB maximum at 370 Hz before the 9.6 dB one at 20 kHz.
    {"TwoMaxima", Net(kL4, kC4, 0, 8.7, 616, TZobel{17.7, 21.2}), 20000, true},
    {"ResistorThroughTheExactPath", Net(kL4, kC4, 0.1, 8), 20000, true},
    {"OpenWithDcrThroughTheExactPath", Net(kL4, kC4, 0.05, kInf), 20000, true},
    {"GigahertzScale", Net(1e-3, 1e-9, 0, 1e6, 1e-5, TZobel{1e6, 1e-9}), 1e9, true},
    {"MillihertzScale", Net(1e9, 1e9, 1e-4, 1e-3, 1e6), 1e-2, false},
    {"MillihertzScalePeaking", Net(1e9, 1e9, 1e-4, 3, 1e9), 1e-2, true},
    {"ThieleSmallWoofer", Driver(kL8, kC8, 0, kWoofer), 30000, true},
    {"ThieleSmallWooferWithDcr", Driver(kL8, kC8, 0.1, kWoofer), 30000, true},
    {"ThieleSmallLossyCoil", Driver(kL8, kC8, 0.05, kLossyWoofer), 30000, true},
    {"ThieleSmallWithZobel", Driver(kL8, kC8, 0, kWoofer, TZobel{6.2, 11.7}), 30000, true},
    {"ThieleSmallLossyWithZobel", Driver(kL4, kC4, 0, kLossyWoofer, TZobel{6.2, 23.4}), 20000,
     true},
    {"ThieleSmallSmallDriver", Driver(kL4, kC4, 0.02, kSmall), 20000, true},
};
INSTANTIATE_TEST_SUITE_P(Table, ExactNetwork, testing::ValuesIn(kNetworkCases), CaseName());

// On a plain resistor the exact path must give the closed forms.
TEST(ExactNetwork, ResistorGivesTheSecondOrderClosedForms) {
    for (const double R : {2.0, 4.0, 8.0, 100.0}) {
        const TFilter filter{kL4, kC4, 0.05};
        const TExactResponse exact({filter, {R, 0}, std::nullopt});
        const TSecondOrder form = SecondOrder(filter, R);
        EXPECT_NEAR(exact.MinusThreeDbFrequency() / MinusThreeDbFrequency(form), 1, 1e-15) << R;
        const auto closed = Peak(form);
        const auto numeric = exact.Peak();
        ASSERT_EQ(closed.has_value(), numeric.has_value()) << R;
        if (closed) {
            EXPECT_NEAR(numeric->height_dB, closed->height_dB, 1e-12) << R;
            EXPECT_NEAR(numeric->f_Hz / closed->f_Hz, 1, 1e-12) << R;
        }
    }
    EXPECT_TRUE(IsSecondOrder({{kL4, kC4, 0}, {4, 0}, std::nullopt}));
    EXPECT_FALSE(IsSecondOrder({{kL4, kC4, 0}, {4, 1}, std::nullopt}));
    EXPECT_FALSE(IsSecondOrder({{kL4, kC4, 0}, {kInf, 0}, TZobel{4, 2.2}}));
}

// The figures a designer reads for the window's filters.
TEST(ExactNetwork, FiguresOfTheWindowsFilters) {
    // 8 ohm at 30 kHz driving 8 ohm + 68 uH: +2.55 dB at F and a 9.35 dB
    // peak at 39.57 kHz, where the resistor alone gives -2.98 dB.
    const TExactResponse speaker({{kL8, kC8, 0}, {8, 68}, std::nullopt});
    EXPECT_NEAR(speaker.GainDb(30000), 2.55, 0.005);
    ASSERT_TRUE(speaker.Peak());
    EXPECT_NEAR(speaker.Peak()->height_dB, 9.35, 0.005);
    EXPECT_NEAR(speaker.Peak()->f_Hz, 39570, 5);
    EXPECT_NEAR(TExactResponse({{kL8, kC8, 0}, {8, 0}, std::nullopt}).GainDb(30000), -2.98, 0.005);
    // 4 ohm at 20 kHz: 4 ohm + 2.2 uF across an open output bounds its peak
    // at 9.29 dB, 12.88 kHz, and moves the nominal gain at F to -7.22 dB.
    const TExactResponse open({{kL4, kC4, 0}, {kInf, 0}, TZobel{4, 2.2}});
    ASSERT_TRUE(open.Peak());
    EXPECT_NEAR(open.Peak()->height_dB, 9.29, 0.005);
    EXPECT_NEAR(open.Peak()->f_Hz, 12880, 5);
    EXPECT_NEAR(TExactResponse({{kL4, kC4, 0}, {4, 0}, TZobel{4, 2.2}}).GainDb(20000), -7.22,
                0.005);
}

TEST(ExactNetwork, UndampedOpenOutputIsUnbounded) {
    const TExactResponse open({{kL4, kC4, 0}, {kInf, 0}, std::nullopt});
    const Ld f0 = 1e6L / (2 * kPi * std::sqrt(static_cast<Ld>(kL4) * kC4));
    ASSERT_TRUE(open.Peak());
    EXPECT_EQ(open.Peak()->height_dB, kInf);
    EXPECT_NEAR(open.Peak()->f_Hz / f0, 1, 1e-15);
    EXPECT_NEAR(open.MinusThreeDbFrequency() / (f0 * std::sqrt(1 + std::sqrt(2.0L))), 1, 1e-15);
}

TEST(ExactNetwork, BadPartsGiveNaN) {
    for (const TNetwork& bad :
         {Net(0, kC4, 0, 4), Net(kL4, -1, 0, 4), Net(kL4, kC4, -0.1, 4), Net(kL4, kC4, 0, 0),
          Net(kL4, kC4, 0, 4, -1), Net(kL4, kC4, 0, 4, 0, TZobel{std::nan(""), 1})}) {
        const TExactResponse response(bad);
        EXPECT_TRUE(std::isnan(response.GainDb(1000)));
        EXPECT_TRUE(std::isnan(response.MinusThreeDbFrequency()));
        EXPECT_TRUE(std::isnan(response.PhaseDeg(1000)));
        EXPECT_TRUE(std::isnan(response.GroupDelay_s(0)));
        ASSERT_TRUE(response.Peak());
        EXPECT_TRUE(std::isnan(response.Peak()->f_Hz));
    }
}

// The phase equals the ladder's angle up to whole turns, starts at 0 and
// moves continuously (no step of a turn between neighbouring frequencies),
// and ends at -90 degrees per order the denominator has above the
// numerator.
TEST(ExactNetwork, PhaseIsTheLaddersAngleUnwrapped) {
    struct Case {
        TNetwork network;
        double highFrequencyPhase;
    };
    const Case cases[] = {
        {Net(kL4, kC4, 0, 4), -180},
        {Net(kL8, kC8, 0, 8, 68), -180},                   // 1 zero, 3 poles
        {Net(kL4, kC4, 0, kInf, 0, TZobel{4, 2.2}), -180}, // 1 zero, 3 poles
        {Net(kL8, kC8, 0.05, 8, 68, TZobel{8, 0.47}), -180},
        {Net(kL4, kC4, 0, kInf, 0, TZobel{0.05, 0.1}), -180},
        {Driver(kL8, kC8, 0, kWoofer), -180},                         // 3 zeros, 5 poles
        {Driver(kL8, kC8, 0.05, kLossyWoofer), -180},                 // 4 zeros, 6 poles
        {Driver(kL4, kC4, 0, kLossyWoofer, TZobel{6.2, 23.4}), -180}, // 5 zeros, 7 poles
    };
    for (const Case& c : cases) {
        const TExactResponse response(c.network);
        EXPECT_EQ(response.PhaseDeg(0), 0);
        double previous = 0;
        double previousF = 0;
        for (int i = 0; i <= 4000; ++i) {
            const double f = 10 * std::pow(10.0, 8.0 * i / 4000);
            const double phase = response.PhaseDeg(f);
            const Ld ladder = std::arg(Ladder(c.network, 2 * kPi * f).h) * 180 / kPi;
            const Ld turns = (phase - ladder) / 360;
            EXPECT_NEAR(static_cast<double>(turns), std::round(static_cast<double>(turns)), 1e-12)
                << f;
            // A sharp resonance turns the phase quickly: look closer there.
            if (std::fabs(phase - previous) > 45) {
                double inner = previous;
                for (int k = 1; k <= 100000; ++k) {
                    const double step = response.PhaseDeg(previousF + (f - previousF) * k / 100000);
                    EXPECT_LT(std::fabs(step - inner), 45) << f;
                    inner = step;
                }
            }
            previous = phase;
            previousF = f;
        }
        EXPECT_NEAR(previous, c.highFrequencyPhase, 0.5);
    }
    // Second order: -atan2(x / Q, 1 - x^2).
    const TFilter filter{kL4, kC4, 0.05};
    const TSecondOrder form = SecondOrder(filter, 4);
    const TExactResponse response({filter, {4, 0}, std::nullopt});
    for (const double x : {0.01, 0.5, 0.999, 1.0, 1.5, 30.0}) {
        const Ld q = std::sqrt(static_cast<Ld>(form.q2));
        const Ld expected = -std::atan2(x / q, (1 - x) * (1 + x)) * 180 / kPi;
        EXPECT_NEAR(response.PhaseDeg(x * form.f0_Hz), static_cast<double>(expected), 1e-12) << x;
    }
    // The window's 4 ohm filter at 20 kHz: -90.04 degrees.
    EXPECT_NEAR(TExactResponse({{kL4, kC4, 0}, {4, 0}, std::nullopt}).PhaseDeg(20000), -90.04,
                0.005);
}

// The group delay against the closed form of the second-order filter,
// tau = (1 + x^2) / (w0 Q ((1 - x^2)^2 + x^2 / Q^2)), and against the
// ladder's phase differentiated numerically.
TEST(ExactNetwork, GroupDelay) {
    for (const double r : {0.0, 0.1}) {
        const TFilter filter{kL4, kC4, r};
        const TSecondOrder form = SecondOrder(filter, 4);
        const TExactResponse response({filter, {4, 0}, std::nullopt});
        const Ld q = std::sqrt(static_cast<Ld>(form.q2));
        const Ld w0 = 2 * kPi * form.f0_Hz;
        for (const double x : {0.0, 0.3, 1.0, 2.0, 50.0}) {
            const Ld expected =
                (1 + x * x) / (w0 * q * ((1 - x * x) * (1 - x * x) + x * x / (q * q)));
            EXPECT_NEAR(response.GroupDelay_s(x * form.f0_Hz) / expected, 1, 1e-15)
                << r << " " << x;
        }
        // At DC: (L + r R C) / (R + r).
        EXPECT_NEAR(response.GroupDelay_s(0) / ((kL4 + r * 4 * kC4) * 1e-6L / (4 + r)), 1, 1e-15);
    }
    // The window's 4 ohm filter: 11.22 us at DC, 11.29 us at 20 kHz.
    const TExactResponse window({{kL4, kC4, 0}, {4, 0}, std::nullopt});
    EXPECT_NEAR(window.GroupDelay_s(0) * 1e6, 11.22, 0.005);
    EXPECT_NEAR(window.GroupDelay_s(20000) * 1e6, 11.29, 0.005);

    for (const TNetwork& n : {Net(kL8, kC8, 0, 8, 68), Net(kL4, kC4, 0, kInf, 0, TZobel{4, 2.2}),
                              Net(kL8, kC8, 0.05, 8, 68, TZobel{8, 0.47})}) {
        const TExactResponse response(n);
        for (const double f : {100.0, 12000.0, 30000.0, 39570.0, 250000.0}) {
            const Ld w = 2 * kPi * f;
            const Ld h = w * 1e-6L;
            const Ld expected = -std::arg(Ladder(n, w + h).h / Ladder(n, w - h).h) / (2 * h);
            EXPECT_NEAR(response.GroupDelay_s(f) / expected, 1, 1e-9) << f;
        }
    }
}

} // namespace
} // namespace korvane::design
