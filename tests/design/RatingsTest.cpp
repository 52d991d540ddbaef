// The ratings against the switching waveforms themselves: each output's
// voltage over one switching period, pulse-width modulated against a
// triangle carrier, its ripple current integrated piece by piece and the
// worst case taken over the modulation; the RMS current summed over a
// sampled audio period; the Zobel's power from the complex current; and
// the figures of the window's 4 ohm, 20 kHz filter.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/FilterDesign.h"
#include "design/Ratings.h"
#include "design/SteadyRipple.h"

namespace korvane::design {
namespace {

using Ld = long double;
constexpr Ld kPi = 3.141592653589793238462643383279502884L;

// The window's filter for 4 ohm at 20 kHz.
constexpr double kL = 44.88011684043977;
constexpr double kC = 1.4124293785310735;

// A voltage over one period, as steps: each (end time, volts) holds from
// the previous end.
struct Step {
    Ld end;
    Ld volts;
};

// The peak-to-peak of the current that `steps` drive through `henry`, and
// of the voltage that current puts on `farad` alone: both integrals of
// piecewise-constant, then piecewise-linear functions, exact at the steps.
struct Ripple {
    Ld current;
    Ld capacitorVoltage;
};

Ripple Integrate(const std::vector<Step>& steps, Ld period, Ld henry, Ld farad) {
    Ld mean = 0;
    Ld start = 0;
    for (const Step& s : steps) {
        mean += s.volts * (s.end - start);
        start = s.end;
    }
    mean /= period;
    // The current: linear on each step. Its mean over the period is removed
    // before the capacitor integrates it; the capacitor's voltage is then
    // quadratic on each step, sampled finely.
    std::vector<std::pair<Ld, Ld>> corners{{0, 0}}; // (time, current)
    start = 0;
    for (const Step& s : steps) {
        corners.push_back(
            {s.end, corners.back().second + (s.volts - mean) * (s.end - start) / henry});
        start = s.end;
    }
    Ld lo = 0, hi = 0, average = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        lo = std::min(lo, corners[i].second);
        hi = std::max(hi, corners[i].second);
        average += (corners[i].second + corners[i - 1].second) / 2 *
                   (corners[i].first - corners[i - 1].first);
    }
    average /= period;
    Ld charge = 0, vlo = 0, vhi = 0;
    const int fine = 2000;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Ld t0 = corners[i - 1].first, t1 = corners[i].first;
        const Ld i0 = corners[i - 1].second - average, i1 = corners[i].second - average;
        for (int k = 1; k <= fine; ++k) {
            const Ld a = static_cast<Ld>(k - 1) / fine, b = static_cast<Ld>(k) / fine;
            charge += (i0 + (i1 - i0) * (a + b) / 2) * (b - a) * (t1 - t0);
            vlo = std::min(vlo, charge / farad);
            vhi = std::max(vhi, charge / farad);
        }
    }
    return {hi - lo, vhi - vlo};
}

// A leg high for duty d, centred in the period as a triangle carrier gives.
struct Leg {
    Ld rise, fall;
};
Leg Centred(Ld d, Ld period) {
    return {period * (1 - d) / 2, period * (1 + d) / 2};
}

// The steps of f(a, b) for two legs' voltages a, b in {0, supply}.
template <class Combine>
std::vector<Step> Combined(Leg a, Leg b, Ld period, Ld supply, Combine combine) {
    std::vector<Ld> edges{a.rise, a.fall, b.rise, b.fall, period};
    std::sort(edges.begin(), edges.end());
    std::vector<Step> steps;
    Ld start = 0;
    for (const Ld end : edges) {
        if (end <= start)
            continue;
        const Ld t = (start + end) / 2;
        const Ld va = t > a.rise && t < a.fall ? supply : 0;
        const Ld vb = t > b.rise && t < b.fall ? supply : 0;
        steps.push_back({end, combine(va, vb)});
        start = end;
    }
    return steps;
}

enum class Waveform { HalfBridge, AD, BDDifferential, BDCommonMode };

// The worst ripple over the modulation: duty 0..1 of the half bridge, or
// the modulation index -1..1 of a bridge (AD: leg b the complement of a;
// BD: legs at (1 + m) / 2 and (1 - m) / 2). `henry` is one inductor.
Ripple WorstRipple(Waveform waveform, Ld supply, Ld henry, Ld fsw, Ld farad) {
    const Ld period = 1 / fsw;
    Ripple worst{0, 0};
    for (int i = 0; i <= 400; ++i) {
        const Ld m = -1 + static_cast<Ld>(i) / 200; // exact at -1, -0.5, 0, 0.5, 1
        const Ld d = (1 + m) / 2;
        Ripple r{};
        switch (waveform) {
        case Waveform::HalfBridge: {
            const Leg a = Centred(d, period);
            r = Integrate(Combined(a, a, period, supply, [](Ld va, Ld) { return va; }), period,
                          henry, farad);
            break;
        }
        case Waveform::AD: {
            const Leg a = Centred(d, period);
            const Leg b = Centred(1 - d, period);
            // Leg b high exactly where a is low: the complement, as steps.
            const auto steps = Combined(a, b, period, supply, [&](Ld va, Ld) {
                return va > 0 ? supply : -supply; // b = supply - a
            });
            r = Integrate(steps, period, 2 * henry, farad); // both inductors in series
            break;
        }
        case Waveform::BDDifferential:
            r = Integrate(Combined(Centred(d, period), Centred(1 - d, period), period, supply,
                                   [](Ld va, Ld vb) { return va - vb; }),
                          period, 2 * henry, farad);
            break;
        case Waveform::BDCommonMode:
            r = Integrate(Combined(Centred(d, period), Centred(1 - d, period), period, supply,
                                   [](Ld va, Ld vb) { return (va + vb) / 2; }),
                          period, henry, farad);
            break;
        }
        worst.current = std::max(worst.current, r.current);
        worst.capacitorVoltage = std::max(worst.capacitorVoltage, r.capacitorVoltage);
    }
    return worst;
}

void ExpectRelative(double actual, Ld expected, Ld tolerance, const char* what) {
    EXPECT_LE(std::fabs(actual / expected - 1), tolerance)
        << what << ": " << actual << " against " << static_cast<double>(expected);
}

struct RippleCase {
    const char* name;
    friend void PrintTo(const RippleCase& c, std::ostream* os) { *os << c.name; }
    bool bridge;
    TModulation modulation;
    TBridge parts; // single-ended: Lleg_uH is L, Cacross_uF is C
    double supply, fsw;
};

class RippleAgainstWaveforms : public testing::TestWithParam<RippleCase> {};

TEST_P(RippleAgainstWaveforms, WorstCaseOverTheModulation) {
    const RippleCase& c = GetParam();
    const TPowerStage stage{c.supply, 0, c.modulation};
    const Ld henry = c.parts.Lleg_uH * 1e-6L;
    const TRatings ratings = c.bridge
                                 ? RateBridge(stage, c.parts, 0, 4, 20000, c.fsw, std::nullopt)
                                 : RateSingleEnded(stage, {c.parts.Lleg_uH, c.parts.Cacross_uF, 0},
                                                   4, 20000, c.fsw, std::nullopt);
    ASSERT_TRUE(ratings.ripple);
    const TRipple& ripple = *ratings.ripple;

    Ld differential = 0;
    Ld differentialAt = c.fsw;
    std::optional<Ld> common;
    if (!c.bridge) {
        differential = WorstRipple(Waveform::HalfBridge, c.supply, henry, c.fsw, 1).current;
    } else if (c.modulation == TModulation::AD) {
        differential = WorstRipple(Waveform::AD, c.supply, henry, c.fsw, 1).current;
    } else {
        differential = WorstRipple(Waveform::BDDifferential, c.supply, henry, c.fsw, 1).current;
        differentialAt = 2 * static_cast<Ld>(c.fsw);
        if (c.parts.Cground_uF > 0)
            common = WorstRipple(Waveform::BDCommonMode, c.supply, henry, c.fsw, 1).current;
    }
    ExpectRelative(ripple.differential_App, differential, 1e-12, "differential ripple");
    EXPECT_EQ(ripple.differentialAt_Hz, static_cast<double>(differentialAt));
    ASSERT_EQ(ripple.commonMode_App.has_value(), common.has_value());
    if (common)
        ExpectRelative(*ripple.commonMode_App, *common, 1e-12, "common-mode ripple");
    const Ld inductor = std::max(differential, common.value_or(0));
    ExpectRelative(ripple.inductor_App, inductor, 1e-12, "inductor ripple");
    ExpectRelative(*ratings.saturationCurrent_A, ratings.peakCurrent_A + inductor / 2, 1e-15,
                   "saturation current");

    // Each capacitor's ripple voltage: the inductor's whole ripple into it
    // at fsw. Exact for the capacitor that carries the worst ripple alone
    // at fsw, an upper bound for the others.
    for (const TCapacitorRating& cap : ratings.capacitors) {
        ASSERT_TRUE(cap.rippleVoltage_Vpp);
        const Ld farad = cap.C_uF * 1e-6L;
        Ld actual = 0;
        bool exact = true;
        if (!c.bridge) {
            actual =
                WorstRipple(Waveform::HalfBridge, c.supply, henry, c.fsw, farad).capacitorVoltage;
        } else if (c.modulation == TModulation::AD) {
            // The differential ripple into the capacitors across the load.
            const Ld across = c.parts.Cacross_uF + c.parts.Cground_uF / 2.0L;
            const Ld v =
                WorstRipple(Waveform::AD, c.supply, henry, c.fsw, across * 1e-6L).capacitorVoltage;
            actual = cap.place == TCapacitorPlace::ToGround ? v / 2 : v;
            exact = c.parts.Cground_uF == 0 || c.parts.Cacross_uF == 0;
        } else if (cap.place == TCapacitorPlace::ToGround) {
            actual =
                WorstRipple(Waveform::BDCommonMode, c.supply, henry, c.fsw, farad).capacitorVoltage;
        } else {
            const Ld across = c.parts.Cacross_uF + c.parts.Cground_uF / 2.0L;
            actual = WorstRipple(Waveform::BDDifferential, c.supply, henry, c.fsw, across * 1e-6L)
                         .capacitorVoltage;
            exact = false;
        }
        if (exact)
            ExpectRelative(*cap.rippleVoltage_Vpp, actual, 1e-6, "capacitor ripple");
        else
            EXPECT_GT(*cap.rippleVoltage_Vpp, actual * (1 + 1e-6L)) << "capacitor ripple bound";
    }
}

const RippleCase kRippleCases[] = {
    {"HalfBridge", false, TModulation::AD, {kL, kC, 0}, 24, 400000},
    {"HalfBridgeIgnoresBD", false, TModulation::BD, {kL, kC, 0}, 24, 400000},
    {"BridgeADAcross", true, TModulation::AD, {kL / 2, kC, 0}, 24, 400000},
    {"BridgeADToGround", true, TModulation::AD, {kL / 2, 0, 2 * kC}, 36, 300000},
    {"BridgeBDAcrossHasNoCommonMode", true, TModulation::BD, {kL / 2, kC, 0}, 24, 400000},
    {"BridgeBDToGround", true, TModulation::BD, {kL / 2, 0, 2 * kC}, 24, 400000},
    {"BridgeBDBoth", true, TModulation::BD, {10, 0.47, 0.68}, 50, 600000},
    {"VendorBoardBD", true, TModulation::BD, {10, 0, 0.68}, 24, 384000},
};
INSTANTIATE_TEST_SUITE_P(Table, RippleAgainstWaveforms, testing::ValuesIn(kRippleCases),
                         CaseName());

// The window's filter for 4 ohm at 20 kHz as a bridge with its C across
// the load, 24 V, 400 kHz, AD.
TEST(Ratings, FiguresOfTheWindowsBridge) {
    const TRatings r =
        RateBridge({24, 0, TModulation::AD}, {kL / 2, kC, 0}, 0, 4, 20000, 400000, std::nullopt);
    EXPECT_NEAR(r.peakCurrent_A, 6, 1e-15);
    EXPECT_NEAR(r.fullScalePower_W, 72, 1e-13);
    EXPECT_NEAR(r.ripple->inductor_App, 0.6684, 0.00005);
    EXPECT_NEAR(*r.saturationCurrent_A, 6.334, 0.0005);
    EXPECT_NEAR(*r.rmsCurrent_A, 4.247, 0.0005);
    ASSERT_EQ(r.capacitors.size(), 1u);
    EXPECT_EQ(r.capacitors[0].place, TCapacitorPlace::AcrossLoad);
    EXPECT_TRUE(r.capacitors[0].bipolar);
    EXPECT_EQ(r.capacitors[0].peakVoltage_V, 24);
    EXPECT_NEAR(r.capacitors[0].rmsCurrentAtF_A, 3.012, 0.0005);
    EXPECT_NEAR(*r.capacitors[0].rippleVoltage_Vpp, 0.148, 0.0005);

    const TRatings se =
        RateSingleEnded({24, 0, TModulation::AD}, {kL, kC, 0}, 4, 20000, 400000, std::nullopt);
    EXPECT_NEAR(se.peakCurrent_A, 3, 1e-15);
    EXPECT_NEAR(se.ripple->inductor_App, 0.3342, 0.00005);
    EXPECT_FALSE(se.capacitors[0].bipolar);
    EXPECT_EQ(se.capacitors[0].place, TCapacitorPlace::Output);
}

// Full scale through the divider of the switches and the DCR, against the
// sampled currents: the inductor's RMS over one audio period of the sine
// with the triangle ripple at 20 F on it, each capacitor's from C dv/dt of
// its sampled voltage, and the DCR's loss from the same samples.
struct StageCase {
    const char* name;
    friend void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }
    bool bridge;
    double supply, rds, dcr, R, F;
    TBridge parts;
    double expectedPeak;
};

class FullScale : public testing::TestWithParam<StageCase> {};

TEST_P(FullScale, AgreesWithSampledWaveforms) {
    const StageCase& c = GetParam();
    const double fsw = 20 * c.F;
    const TPowerStage stage{c.supply, c.rds, TModulation::AD};
    const TRatings r = c.bridge
                           ? RateBridge(stage, c.parts, c.dcr, c.R, c.F, fsw, std::nullopt)
                           : RateSingleEnded(stage, {c.parts.Lleg_uH, c.parts.Cacross_uF, c.dcr},
                                             c.R, c.F, fsw, std::nullopt);
    ExpectRelative(r.peakCurrent_A, c.expectedPeak, 1e-15, "peak current");
    ExpectRelative(r.fullScaleVoltage_V, c.expectedPeak * c.R, 1e-15, "full-scale voltage");
    ExpectRelative(r.fullScalePower_W, c.expectedPeak * c.expectedPeak * c.R / 2, 1e-15, "power");

    const int samples = 400000;
    const Ld dI = r.ripple->inductor_App;
    Ld sumSquares = 0;
    for (int k = 0; k < samples; ++k) {
        const Ld t = (k + 0.5L) / samples; // in audio periods
        const Ld phase = std::fmod(20 * t, 1.0L);
        const Ld triangle = dI * (phase < 0.5L ? 2 * phase - 0.5L : 1.5L - 2 * phase);
        const Ld i = c.expectedPeak * std::sin(2 * kPi * t) + triangle;
        sumSquares += i * i;
    }
    const Ld rms = std::sqrt(sumSquares / samples);
    ExpectRelative(*r.rmsCurrent_A, rms, 1e-9, "RMS current");
    if (c.dcr > 0) {
        ExpectRelative(*r.dcrLoss_W, rms * rms * c.dcr, 1e-9, "DCR loss");
    } else {
        EXPECT_EQ(*r.dcrLoss_W, 0);
    }

    for (const TCapacitorRating& cap : r.capacitors) {
        EXPECT_EQ(cap.peakVoltage_V, c.supply);
        const Ld amplitude =
            c.expectedPeak * c.R / (cap.place == TCapacitorPlace::ToGround ? 2.0L : 1.0L);
        Ld squares = 0;
        const Ld dt = 1.0L / (samples * static_cast<Ld>(c.F));
        for (int k = 0; k < samples; ++k) {
            const Ld t = k * dt;
            const Ld dv = amplitude * (std::sin(2 * kPi * c.F * (t + dt / 2)) -
                                       std::sin(2 * kPi * c.F * (t - dt / 2)));
            const Ld i = cap.C_uF * 1e-6L * dv / dt;
            squares += i * i;
        }
        ExpectRelative(cap.rmsCurrentAtF_A, std::sqrt(squares / samples), 1e-9, "capacitor RMS");
    }
}

const StageCase kStageCases[] = {
    {"SingleEnded", false, 24, 0, 0, 4, 20000, {kL, kC, 0}, 3},
    {"SingleEndedWithLosses", false, 30, 0.1, 0.05, 8, 30000, {60, 0.47, 0}, 15 / 8.15},
    {"Bridge", true, 24, 0, 0, 4, 20000, {kL / 2, kC, 0}, 6},
    {"BridgeWithLossesBothCapacitors", true, 48, 0.08, 0.03, 6, 25000, {20, 0.47, 1}, 48 / 6.22},
    {"BridgeToGround", true, 12, 0.2, 0, 3.3, 15000, {15, 0, 2.2}, 12 / 3.7},
};
INSTANTIATE_TEST_SUITE_P(Table, FullScale, testing::ValuesIn(kStageCases), CaseName());

TEST(Ratings, CapacitorsOfABridgeInOrderAndNothingWithoutFsw) {
    const TRatings r = RateBridge({24, 0, TModulation::BD}, {10, 0.47, 0.68}, 0.02, 4, 20000,
                                  std::nullopt, std::nullopt);
    EXPECT_FALSE(r.ripple);
    EXPECT_FALSE(r.saturationCurrent_A);
    EXPECT_FALSE(r.rmsCurrent_A);
    EXPECT_FALSE(r.dcrLoss_W);
    EXPECT_FALSE(r.zobelPower_W);
    ASSERT_EQ(r.capacitors.size(), 2u);
    EXPECT_EQ(r.capacitors[0].place, TCapacitorPlace::AcrossLoad);
    EXPECT_TRUE(r.capacitors[0].bipolar);
    EXPECT_EQ(r.capacitors[1].place, TCapacitorPlace::ToGround);
    EXPECT_FALSE(r.capacitors[1].bipolar);
    for (const TCapacitorRating& cap : r.capacitors)
        EXPECT_FALSE(cap.rippleVoltage_Vpp);
}

// The Zobel's resistor: half of Re(V conj(I)) with I = V / Z from complex
// arithmetic, at the full-scale voltage; 9.90 W for 4 ohm + 2.2 uF on the
// window's single-ended 4 ohm filter at 24 V and 20 kHz.
TEST(Ratings, ZobelPower) {
    struct Case {
        bool bridge;
        double supply, R, F;
        TZobel zobel;
    };
    for (const Case& c : {Case{false, 24, 4, 20000, {4, 2.2}}, Case{true, 24, 4, 20000, {4, 2.2}},
                          Case{false, 50, 8, 30000, {10, 0.1}}, Case{true, 36, 2, 1000, {1, 47}}}) {
        const TPowerStage stage{c.supply, 0.05, TModulation::AD};
        const TRatings r =
            c.bridge ? RateBridge(stage, {kL / 2, kC, 0}, 0.02, c.R, c.F, std::nullopt, c.zobel)
                     : RateSingleEnded(stage, {kL, kC, 0.02}, c.R, c.F, std::nullopt, c.zobel);
        const std::complex<Ld> v = r.fullScaleVoltage_V;
        const std::complex<Ld> z(c.zobel.R_ohm, -1 / (2 * kPi * c.F * c.zobel.C_uF * 1e-6L));
        const std::complex<Ld> i = v / z;
        ASSERT_TRUE(r.zobelPower_W);
        ExpectRelative(*r.zobelPower_W, (v * std::conj(i)).real() / 2, 1e-15, "Zobel power");
    }
    const TRatings figure = RateSingleEnded({24, 0, TModulation::AD}, {kL, kC, 0}, 4, 20000,
                                            std::nullopt, TZobel{4, 2.2});
    EXPECT_NEAR(*figure.zobelPower_W, 9.90, 0.005);
}

namespace korvane::design {
namespace {

// An L stored as 0 (its formula overflowed) describes no inductor: no
// ripple, nor anything that needs one; what needs only the load stays.
TEST(Ratings, NoInductorNoRipple) {
    const TRatings se =
        RateSingleEnded({24, 0, TModulation::AD}, {0, kC, 0.1}, 4, 20000, 400000, std::nullopt);
    EXPECT_NEAR(se.peakCurrent_A, 12 / 4.1, 1e-15);
    ASSERT_TRUE(se.ripple);
    EXPECT_TRUE(std::isnan(se.ripple->inductor_App));
    EXPECT_TRUE(std::isnan(*se.saturationCurrent_A));
    EXPECT_TRUE(std::isnan(*se.rmsCurrent_A));
    EXPECT_TRUE(std::isnan(*se.capacitors[0].rippleVoltage_Vpp));
    EXPECT_FALSE(std::isnan(se.capacitors[0].rmsCurrentAtF_A));
    const TRatings bd =
        RateBridge({24, 0, TModulation::BD}, {0, kC, 2 * kC}, 0, 4, 20000, 400000, std::nullopt);
    EXPECT_TRUE(std::isnan(bd.ripple->inductor_App));
    EXPECT_TRUE(std::isnan(*bd.ripple->commonMode_App));
}

} // namespace
} // namespace korvane::design

// The ripple of the whole circuit in its periodic steady state against a
// transient simulation at the same fixed duty, written here from the
// circuit's own equations: each inductor, each capacitor to ground or
// across, the load (R_e with L_e), the Zobel network, integrated by RK4 with
// the switching instants on the steps. The circuit is linear, so one period
// maps a state x to M x + c; M and c come from integrating one period from
// zero and from each unit state, the steady state solves (I - M) x = c, and
// one more period from there gives the waveforms.
namespace transient {

struct Circuit {
    bool bridge;
    TModulation modulation;
    double L_uH, C_uF, Cground_uF, r_ohm; // r: DCR + rds, each leg
    double Re_ohm, Le_uH;                 // the load
    double Rz_ohm, Cz_uF;                 // 0: no Zobel
    double supply, fsw;
};

// The state: [iA, iB, vA, vB, iLe, vCz] (single-ended: iA, vA). With no
// capacitor to ground, vB is unused, vA is the voltage across the load and
// iB = -iA.
using State = std::array<Ld, 6>;

State Slope(const Circuit& c, const State& x, Ld swA, Ld swB) {
    const Ld L = c.L_uH * 1e-6L, Cg = c.Cground_uF * 1e-6L, Ca = c.C_uF * 1e-6L;
    const bool ground = c.bridge && c.Cground_uF > 0;
    const Ld vd = c.bridge && ground ? x[2] - x[3] : x[2];
    const Ld iLoad = c.Le_uH > 0 ? x[4] : vd / c.Re_ohm;
    const Ld iZ = c.Rz_ohm > 0 || c.Cz_uF > 0 ? (vd - x[5]) / c.Rz_ohm : 0;
    State dx{};
    if (c.Le_uH > 0)
        dx[4] = (vd - c.Re_ohm * x[4]) / (c.Le_uH * 1e-6L);
    if (c.Cz_uF > 0)
        dx[5] = iZ / (c.Cz_uF * 1e-6L);
    if (!c.bridge) {
        dx[0] = (swA - x[2] - c.r_ohm * x[0]) / L;
        dx[2] = (x[0] - iLoad - iZ) / Ca;
    } else if (!ground) {
        // The two inductors in series around the load.
        dx[0] = (swA - swB - x[2] - 2 * c.r_ohm * x[0]) / (2 * L); // iB = -iA
        dx[2] = (x[0] - iLoad - iZ) / Ca;
    } else {
        dx[0] = (swA - x[2] - c.r_ohm * x[0]) / L;
        dx[1] = (swB - x[3] - c.r_ohm * x[1]) / L;
        // Node A takes iA, node B iB; the capacitor across couples them.
        const Ld a = x[0] - iLoad - iZ, b = x[1] + iLoad + iZ;
        const Ld det = (Cg + Ca) * (Cg + Ca) - Ca * Ca;
        dx[2] = ((Cg + Ca) * a + Ca * b) / det;
        dx[3] = (Ca * a + (Cg + Ca) * b) / det;
    }
    return dx;
}

State Add(const State& x, const State& dx, Ld h) {
    State y;
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = x[i] + h * dx[i];
    return y;
}

// The switch nodes over one period from t = -T/2: pulses of PVCC centred
// on 0.
struct Segment {
    Ld length, swA, swB;
};

std::vector<Segment> Segments(const Circuit& c, double m) {
    const Ld T = 1 / static_cast<Ld>(c.fsw);
    const Ld dA = (1 + static_cast<Ld>(m)) / 2;
    const bool complement = c.bridge && c.modulation == TModulation::AD;
    const Ld dB = c.bridge && !complement ? (1 - static_cast<Ld>(m)) / 2 : dA;
    std::vector<Ld> edges{-T / 2, -dA * T / 2, dA * T / 2, -dB * T / 2, dB * T / 2, T / 2};
    std::sort(edges.begin(), edges.end());
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        if (edges[i] <= edges[i - 1])
            continue;
        const Ld t = (edges[i] + edges[i - 1]) / 2;
        const bool a = std::fabs(t) < dA * T / 2;
        const bool b = std::fabs(t) < dB * T / 2;
        const Ld swB = !c.bridge ? 0 : complement ? (a ? 0 : c.supply) : (b ? c.supply : 0);
        segments.push_back({edges[i] - edges[i - 1], a ? c.supply : 0, swB});
    }
    return segments;
}

// One period from x, calling `sample(x)` at every step.
template <class Sample>
State Period(const Circuit& c, const std::vector<Segment>& segments, State x, Sample sample) {
    constexpr int kSteps = 4000; // per period
    for (const Segment& s : segments) {
        const int n = std::max(4, static_cast<int>(kSteps * s.length * c.fsw));
        const Ld h = s.length / n;
        for (int k = 0; k < n; ++k) {
            const State k1 = Slope(c, x, s.swA, s.swB);
            const State k2 = Slope(c, Add(x, k1, h / 2), s.swA, s.swB);
            const State k3 = Slope(c, Add(x, k2, h / 2), s.swA, s.swB);
            const State k4 = Slope(c, Add(x, k3, h), s.swA, s.swB);
            for (std::size_t i = 0; i < x.size(); ++i)
                x[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
            sample(x, h);
        }
    }
    return x;
}

struct Wave {
    Ld lo = 1e300L, hi = -1e300L, sum = 0, squares = 0, time = 0;
    void Add(Ld v, Ld h) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v * h;
        squares += v * v * h;
        time += h;
    }
    Ld Mean() const { return sum / time; }
    Ld Rms() const { return std::sqrt(std::max(Ld(0), squares / time - Mean() * Mean())); }
};

struct Waves {
    Wave inductor, load, common, across, ground, capacitorCurrent[2];
};

Waves SteadyState(const Circuit& c, double m) {
    const auto segments = Segments(c, m);
    const auto none = [](const State&, Ld) {};
    // The affine map of one period: x -> M x + offset.
    const State offset = Period(c, segments, State{}, none);
    constexpr std::size_t n = 6;
    Ld A[n][n + 1];
    for (std::size_t j = 0; j < n; ++j) {
        State unit{};
        unit[j] = 1;
        const State y = Period(c, segments, unit, none);
        for (std::size_t i = 0; i < n; ++i)
            A[i][j] = (i == j ? 1 : 0) - (y[i] - offset[i]);
    }
    for (std::size_t i = 0; i < n; ++i)
        A[i][n] = offset[i];
    // States the circuit does not have map to themselves: pin them at 0.
    for (std::size_t i = 0; i < n; ++i)
        if (std::fabs(A[i][i]) < 1e-12L && A[i][n] == 0) {
            for (std::size_t j = 0; j <= n; ++j)
                A[i][j] = 0;
            A[i][i] = 1;
        }
    for (std::size_t col = 0; col < n; ++col) { // Gauss-Jordan with pivoting
        std::size_t pivot = col;
        for (std::size_t i = col + 1; i < n; ++i)
            if (std::fabs(A[i][col]) > std::fabs(A[pivot][col]))
                pivot = i;
        std::swap(A[col], A[pivot]);
        for (std::size_t i = 0; i < n; ++i)
            if (i != col) {
                const Ld f = A[i][col] / A[col][col];
                for (std::size_t j = col; j <= n; ++j)
                    A[i][j] -= f * A[col][j];
            }
    }
    State x{};
    for (std::size_t i = 0; i < n; ++i)
        x[i] = A[i][n] / A[i][i];

    Waves w;
    const bool ground = c.bridge && c.Cground_uF > 0;
    Ld previous[2] = {ground ? x[2] - x[3] : x[2], ground ? x[2] : 0};
    Period(c, segments, x, [&](const State& s, Ld h) {
        w.inductor.Add(s[0], h);
        const Ld vd = ground ? s[2] - s[3] : s[2];
        w.load.Add(vd, h);
        if (ground) {
            w.common.Add((s[2] + s[3]) / 2, h);
            w.ground.Add(s[2], h);
        }
        if (c.C_uF > 0)
            w.across.Add(vd, h);
        // The capacitors' currents, C dv/dt, by differences.
        const Ld volts[2] = {vd, ground ? s[2] : 0};
        for (int i = 0; i < 2; ++i) {
            w.capacitorCurrent[i].Add((volts[i] - previous[i]) / h, h);
            previous[i] = volts[i];
        }
    });
    return w;
}

} // namespace transient

struct SteadyCase {
    const char* name;
    friend void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }
    transient::Circuit circuit;
    std::vector<double> m;
};

class SteadyRippleAgainstTransient : public testing::TestWithParam<SteadyCase> {};

// The circuit the steady ripple takes for a transient one: its resistance
// shared between rds and the DCR.
TStageCircuit StageOf(const transient::Circuit& c) {
    TStageCircuit circuit{c.supply,     c.r_ohm / 2, c.modulation,
                          c.bridge,     c.L_uH,      c.C_uF,
                          c.Cground_uF, c.r_ohm / 2, TLoad{c.Re_ohm, c.Le_uH},
                          std::nullopt, c.fsw};
    if (c.Cz_uF > 0)
        circuit.zobel = TZobel{c.Rz_ohm, c.Cz_uF};
    return circuit;
}

TEST_P(SteadyRippleAgainstTransient, EveryWaveAtFixedDuty) {
    const transient::Circuit& c = GetParam().circuit;
    const TStageCircuit circuit = StageOf(c);
    const TSteadyRipple ripple(circuit);
    constexpr Ld kTolerance = 5e-4L; // within a quarter of what a rating needs
    for (const double m : GetParam().m) {
        SCOPED_TRACE(testing::Message() << "m = " << m);
        const transient::Waves w = transient::SteadyState(c, m);
        const TSwitchingPeriod p = ripple.At(m);
        const auto near = [&](double actual, Ld expected, Ld scale, const char* what) {
            // What is 0 in the circuit comes out of the integration as
            // rounding: a floor of a microvolt or microampere.
            EXPECT_LE(std::fabs(actual - expected), kTolerance * scale + 1e-6L)
                << what << ": " << actual << " against " << static_cast<double>(expected);
        };
        const Ld swing = w.inductor.hi - w.inductor.lo;
        near(p.inductor.PeakToPeak(), swing, swing, "inductor ripple");
        near(p.inductor.up, w.inductor.hi - w.inductor.Mean(), swing, "inductor above its mean");
        near(p.inductor.rms, w.inductor.Rms(), w.inductor.Rms(), "inductor RMS");
        near(p.load.rms, w.load.Rms(), w.load.Rms(), "residual at the load");
        std::size_t i = 0;
        if (c.C_uF > 0) {
            const Ld v = w.across.hi - w.across.lo;
            near(p.capacitorV[i].PeakToPeak(), v, v, "ripple across");
            const Ld current = c.C_uF * 1e-6L * w.capacitorCurrent[0].Rms();
            near(p.capacitorI[i].rms, current, current, "current across");
            ++i;
        }
        if (c.bridge && c.Cground_uF > 0) {
            const Ld v = w.ground.hi - w.ground.lo;
            near(p.capacitorV[i].PeakToPeak(), v, v, "ripple to ground");
            near(p.capacitorI[i].rms, c.Cground_uF * 1e-6L * w.capacitorCurrent[1].Rms(),
                 c.Cground_uF * 1e-6L * w.capacitorCurrent[1].Rms(), "current to ground");
            near(p.commonModeRms_V, w.common.Rms(), w.common.Rms(), "common-mode residual");
        }
    }
}

const SteadyCase kSteadyCases[] = {
    {"HalfBridge",
     {false, TModulation::AD, kL, kC, 0, 0.15, 4, 0, 0, 0, 24, 400000},
     {0, 0.5, 0.9}},
    // A lossy stage, whose current decays within a switching period.
    {"HalfBridgeLossy", {false, TModulation::AD, 10, 2.2, 0, 2, 4, 0, 0, 0, 24, 400000}, {0.3}},
    {"HalfBridgeLoudspeakerZobel",
     {false, TModulation::AD, kL, kC, 0, 0.05, 8, 68, 4, 2.2, 24, 300000},
     {0, -0.6}},
    {"BridgeADToGround",
     {true, TModulation::AD, 10, 0, 0.68, 0.02, 8, 0, 0, 0, 24, 400000},
     {0, 0.6}},
    {"VendorBoardBD",
     {true, TModulation::BD, 10, 0, 0.68, 0.02, 4, 0, 0, 0, 24, 400000},
     {0, 0.5, -0.3}},
    {"BridgeBDBothZobel",
     {true, TModulation::BD, 10, 0.47, 0.68, 0.04, 4, 0, 4, 2.2, 30, 500000},
     {0.25}},
    {"BridgeBDAcross", {true, TModulation::BD, kL / 2, kC, 0, 0.05, 4, 0, 0, 0, 24, 400000}, {0.5}},
};
INSTANTIATE_TEST_SUITE_P(Table, SteadyRippleAgainstTransient, testing::ValuesIn(kSteadyCases),
                         CaseName());

// The period at -m against the one at m turned over, both computed, in
// every output stage: a BD bridge's too, whose capacitors to ground carry a
// common mode that stays while the outputs trade duties.
TEST_P(SteadyRippleAgainstTransient, TurnedOverAtMinusM) {
    const transient::Circuit& c = GetParam().circuit;
    const TStageCircuit circuit = StageOf(c);
    const TSteadyRipple ripple(circuit);
    // The largest difference, relative to its wave's swing and at least a
    // microvolt or microampere (at full modulation there is no ripple).
    double furthest = 0;
    for (const double m : {0.3, 0.75, 1.0}) {
        const TSwitchingPeriod computed = ripple.At(-m);
        const TSwitchingPeriod turned = TurnedOver(ripple.At(m));
        const auto compare = [&](const TWave& a, const TWave& b) {
            const double swing = std::max(b.PeakToPeak(), 1e-6);
            for (const double d : {a.up - b.up, a.down - b.down, a.rms - b.rms})
                furthest = std::max(furthest, std::fabs(d) / swing);
        };
        compare(computed.inductor, turned.inductor);
        compare(computed.load, turned.load);
        for (std::size_t i = 0; i < turned.capacitorV.size(); ++i) {
            compare(computed.capacitorV[i], turned.capacitorV[i]);
            compare(computed.capacitorI[i], turned.capacitorI[i]);
        }
        EXPECT_NEAR(computed.commonModeRms_V, turned.commonModeRms_V,
                    1e-9 * std::max(1.0, turned.commonModeRms_V));
        EXPECT_NEAR(computed.zobelPower_W, turned.zobelPower_W,
                    1e-9 * std::max(1e-9, turned.zobelPower_W));
    }
    EXPECT_LT(furthest, 1e-9);
}

} // namespace
} // namespace korvane::design
