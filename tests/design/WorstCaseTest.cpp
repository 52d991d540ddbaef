// The worst case over the band and the loads against a brute-force sweep of
// the circuit's phasors, solved here by series and parallel impedances
// rather than the exact response's polynomials; the ripple on top against
// the steady ripple at the instant's own duty; and the figures a circuit
// simulator gives for four boards.

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/FilterDesign.h"
#include "design/WorstCase.h"

namespace korvane::design {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.141592653589793238462643383279502884;

// The window's filter for 4 ohm at 20 kHz.
constexpr double kL = 44.88011684043977;
constexpr double kC = 1.4124293785310735;

// The phasors of a full-scale sine at f: the inductor's current and the
// output's voltage (across a bridge's load), by the voltage divider of the
// series branch and the shunt admittance.
struct Phasors {
    Complex inductor, output;
};

Phasors Solve(const TStageCircuit& c, const TLoad& load, double f) {
    const double w = 2 * kPi * f;
    const double legs = c.bridge ? 2 : 1;
    const Complex series(legs * (c.dcr_ohm + c.rdson_ohm), w * legs * c.L_uH * 1e-6);
    const double shuntC = c.bridge ? c.C_uF + c.Cground_uF / 2 : c.C_uF;
    Complex admittance(0, w * shuntC * 1e-6);
    if (!std::isinf(load.R_ohm))
        admittance += 1.0 / Complex(load.R_ohm, w * load.Le_uH * 1e-6);
    if (c.zobel)
        admittance += 1.0 / Complex(c.zobel->R_ohm, -1 / (w * c.zobel->C_uF * 1e-6));
    const double source = c.bridge ? c.supply_V : c.supply_V / 2;
    const Complex current = source / (series + 1.0 / admittance);
    return {current, current / admittance};
}

// The largest of figure(f) over 20 Hz..band: 20,000 log-spaced frequencies,
// then 2,000 between the neighbours of the best, twice.
template <class Figure> std::pair<double, double> BruteMax(Figure figure, double band) {
    double lo = std::log(kBandBottom_Hz), hi = std::log(band);
    double best = -1, at = 0;
    for (const int n : {20000, 2000, 2000}) {
        const double step = (hi - lo) / n;
        for (int i = 0; i <= n; ++i) {
            const double x = lo + i * step;
            const double v = figure(std::exp(x));
            if (v > best) {
                best = v;
                at = x;
            }
        }
        lo = std::max(std::log(kBandBottom_Hz), at - step);
        hi = std::min(std::log(band), at + step);
    }
    return {best, std::exp(at)};
}

struct SweepCase {
    const char* name;
    friend void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }
    TStageCircuit circuit;
    std::vector<TLoad> loads;
    double band;
};

class WorstCaseAgainstSweep : public testing::TestWithParam<SweepCase> {};

// Without the ripple each figure is a phasor's magnitude at its worst
// frequency and load, and the capacitors swing about their DC level.
TEST_P(WorstCaseAgainstSweep, EveryFigureAtItsFrequencyAndLoad) {
    const SweepCase& c = GetParam();
    const TWorstCase worst = WorstCase(c.circuit, c.loads, TLoad{4}, c.band);
    EXPECT_FALSE(worst.withRipple);
    EXPECT_EQ(worst.band_Hz, c.band);
    const double middle = c.circuit.supply_V / 2;
    struct Figure {
        const char* name;
        const TWorstFigure* reported;
        std::function<double(const Phasors&, double f)> value;
    };
    std::vector<Figure> figures{
        {"inductor peak", &worst.inductorPeak_A,
         [](const Phasors& p, double) { return std::abs(p.inductor); }},
        {"inductor RMS", &worst.inductorRms_A,
         [](const Phasors& p, double) { return std::abs(p.inductor) / std::sqrt(2.0); }},
        {"load peak", &worst.loadPeak_V,
         [](const Phasors& p, double) { return std::abs(p.output); }},
    };
    if (c.circuit.zobel) {
        ASSERT_TRUE(worst.zobelPower_W);
        const TZobel z = *c.circuit.zobel;
        figures.push_back({"Zobel power", &*worst.zobelPower_W, [z](const Phasors& p, double f) {
                               const Complex i =
                                   p.output / Complex(z.R_ohm, -1 / (2 * kPi * f * z.C_uF * 1e-6));
                               return std::norm(i) * z.R_ohm / 2;
                           }});
    }
    const std::vector<double> capacitors = CapacitorsOf(c.circuit);
    ASSERT_EQ(worst.capacitors.size(), capacitors.size());
    std::vector<TWorstFigure> lowest;
    lowest.reserve(capacitors.size()); // the figures point into it
    for (std::size_t i = 0; i < capacitors.size(); ++i) {
        const bool ground = c.circuit.bridge && (i == 1 || c.circuit.C_uF == 0);
        const double level = ground || !c.circuit.bridge ? middle : 0;
        const double share = ground ? 0.5 : 1;
        const double C = capacitors[i] * 1e-6;
        EXPECT_EQ(worst.capacitors[i].C_uF, capacitors[i]);
        figures.push_back(
            {"capacitor highest", &worst.capacitors[i].highest_V,
             [=](const Phasors& p, double) { return level + share * std::abs(p.output); }});
        lowest.push_back(worst.capacitors[i].lowest_V);
        lowest.back().value = -lowest.back().value;
        figures.push_back(
            {"capacitor lowest (negated)", &lowest.back(),
             [=](const Phasors& p, double) { return -(level - share * std::abs(p.output)); }});
        figures.push_back(
            {"capacitor RMS", &worst.capacitors[i].rms_A, [=](const Phasors& p, double f) {
                 return 2 * kPi * f * C * share * std::abs(p.output) / std::sqrt(2.0);
             }});
    }
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name);
        double best = -1, at = 0;
        TLoad where;
        for (const TLoad& load : c.loads) {
            if (std::isinf(load.R_ohm))
                continue;
            const auto [value, f] = BruteMax(
                [&](double g) { return figure.value(Solve(c.circuit, load, g), g); }, c.band);
            if (value > best) {
                best = value;
                at = f;
                where = load;
            }
        }
        EXPECT_NEAR(figure.reported->value, best, 1e-9 * std::fabs(best));
        EXPECT_NEAR(figure.reported->f_Hz, at, 2e-3 * at);
        EXPECT_EQ(figure.reported->load, where);
    }
    // An open output on its own.
    const bool open = std::any_of(c.loads.begin(), c.loads.end(),
                                  [](const TLoad& l) { return std::isinf(l.R_ohm); });
    ASSERT_EQ(worst.open.has_value(), open);
    if (open) {
        const auto [current, f] = BruteMax(
            [&](double g) { return std::abs(Solve(c.circuit, TLoad{}, g).inductor); }, c.band);
        EXPECT_NEAR(worst.open->inductorPeak_A.value, current, 1e-9 * current);
        EXPECT_NEAR(worst.open->inductorPeak_A.f_Hz, f, 2e-3 * f);
    }
}

TStageCircuit SingleEnded(double rdson, double dcr, std::optional<TZobel> zobel) {
    return {24, rdson, TModulation::AD, false, kL, kC, 0, dcr, TLoad{4}, zobel, 0};
}

TStageCircuit Bridge(double Lleg, double across, double ground, double dcr,
                     std::optional<TZobel> zobel) {
    return {24, 0.1, TModulation::BD, true, Lleg, across, ground, dcr, TLoad{4}, zobel, 0};
}

const SweepCase kSweepCases[] = {
    // The resistive loads peak at the band's bottom, the high ones near f0.
    {"SingleEndedZobelDefaultLoads",
     SingleEnded(0, 0.05, TZobel{4, 2.2}),
     {4, 2, 8, kOpenLoad},
     20000},
    {"SingleEndedNominalOnly", SingleEnded(0.1, 0.05, std::nullopt), {4}, 20000},
    {"SingleEndedLoudspeaker", SingleEnded(0.1, 0.05, TZobel{8, 1}), {TLoad{8, 68}}, 40000},
    {"BridgeAcross", Bridge(kL / 2, kC, 0, 0.02, std::nullopt), {4, 8}, 20000},
    {"BridgeToGroundWideBand", Bridge(10, 0, 0.68, 0.02, std::nullopt), {8, kOpenLoad}, 40000},
    {"BridgeBothZobel", Bridge(10, 0.47, 0.68, 0.05, TZobel{4, 2.2}), {4, TLoad{6, 40}}, 30000},
};
INSTANTIATE_TEST_SUITE_P(Table, WorstCaseAgainstSweep, testing::ValuesIn(kSweepCases), CaseName());

// With fsw, the ripple of each instant's duty rides on the sine: the peak
// over the sine's period and the RMS against the steady ripple evaluated at
// each phase itself, without the worst case's table over the modulation.
TEST(WorstCase, TheRippleOfEachInstantOnTheSine) {
    TStageCircuit circuit = SingleEnded(0, 0.05, TZobel{4, 2.2});
    circuit.fsw_Hz = 400000;
    const TWorstCase worst = WorstCase(circuit, {4}, TLoad{4}, 20000);
    ASSERT_TRUE(worst.withRipple);
    circuit.load = TLoad{4};
    const TSteadyRipple ripple(circuit);
    const double f = worst.inductorPeak_A.f_Hz;
    const Complex current = Solve(circuit, TLoad{4}, f).inductor;
    double peak = 0;
    for (int j = 0; j < 3600; ++j) {
        const double theta = 2 * kPi * j / 3600;
        const double sine = std::abs(current) * std::sin(theta + std::arg(current));
        if (sine > 0.98 * std::abs(current)) // the ripple is small beside the sine
            peak = std::max(peak, sine + ripple.At(std::sin(theta)).inductor.up);
    }
    EXPECT_NEAR(worst.inductorPeak_A.value, peak, 2e-4 * peak);
    EXPECT_GT(worst.inductorPeak_A.value, std::abs(current) * (1 + 1e-4));

    // The capacitor at PVCC/2: its sine plus the ripple above, and below,
    // its mean at each instant.
    const TCapacitorWorst& capacitor = worst.capacitors.at(0);
    for (const bool highest : {true, false}) {
        const TWorstFigure& reported = highest ? capacitor.highest_V : capacitor.lowest_V;
        const Complex voltage = Solve(circuit, TLoad{4}, reported.f_Hz).output;
        double extreme = highest ? -1e9 : 1e9;
        for (int j = 0; j < 3600; ++j) {
            const double theta = 2 * kPi * j / 3600;
            const double sine = std::abs(voltage) * std::sin(theta + std::arg(voltage));
            if (std::fabs(sine) < 0.98 * std::abs(voltage))
                continue;
            const TWave wave = ripple.At(std::sin(theta)).capacitorV.at(0);
            const double v = 12 + sine + (highest ? wave.up : wave.down);
            extreme = highest ? std::max(extreme, v) : std::min(extreme, v);
        }
        EXPECT_NEAR(reported.value, extreme, 2e-4 * std::fabs(extreme)) << highest;
    }

    const double g = worst.inductorRms_A.f_Hz;
    double squares = 0;
    constexpr int kPhases = 360;
    for (int j = 0; j < kPhases; ++j) {
        const double rms = ripple.At(std::sin(2 * kPi * (j + 0.5) / kPhases)).inductor.rms;
        squares += rms * rms / kPhases;
    }
    const double rms = std::sqrt(std::norm(Solve(circuit, TLoad{4}, g).inductor) / 2 + squares);
    EXPECT_NEAR(worst.inductorRms_A.value, rms, 1e-4 * rms);
}

// The peak over the sine's period of a sine plus the ripple's excursion,
// which the worst case takes from the steady ripple at 41 indices, linear
// between them: against a search of the phase, 14,400 steps and then golden
// sections, of the same sum at each figure's reported frequency and load.
struct RippleOnTheSineCase {
    const char* name;
    friend void PrintTo(const RippleOnTheSineCase& c, std::ostream* os) { *os << c.name; }
    TStageCircuit circuit;
    TLoad load;
};

class RippleOnTheSine : public testing::TestWithParam<RippleOnTheSineCase> {};

// The largest over theta of |X| sin(theta + arg X) + track(sin theta).
double SearchedPeak(Complex phasor, const std::vector<double>& track) {
    const auto value = [&](double theta) {
        const double m = std::sin(theta);
        const double x = std::clamp((m + 1) * 20, 0.0, 40.0);
        const auto k = static_cast<std::size_t>(std::min(x, 39.0));
        const double part = x - static_cast<double>(k);
        return std::abs(phasor) * std::sin(theta + std::arg(phasor)) + (1 - part) * track[k] +
               part * track[k + 1];
    };
    constexpr int kSteps = 14400;
    const double step = 2 * kPi / kSteps;
    double at = 0;
    for (int j = 1; j < kSteps; ++j)
        if (value(j * step) > value(at))
            at = j * step;
    double lo = at - step, hi = at + step;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    while (hi - lo > 1e-12) {
        const double x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
        if (value(x1) < value(x2))
            lo = x1;
        else
            hi = x2;
    }
    return std::max(value(at), value((lo + hi) / 2));
}

TEST_P(RippleOnTheSine, ThePeakOfTheSinePlusTheRipple) {
    const RippleOnTheSineCase& c = GetParam();
    TStageCircuit circuit = c.circuit;
    circuit.load = c.load;
    const TWorstCase worst = WorstCase(circuit, {c.load}, c.load, 20000);
    ASSERT_TRUE(worst.withRipple);
    const TSteadyRipple ripple(circuit);
    std::vector<TSwitchingPeriod> periods;
    for (int k = 0; k <= 40; ++k)
        periods.push_back(ripple.At(-1 + k / 20.0));
    const auto track = [&](auto figure) {
        std::vector<double> values;
        for (const TSwitchingPeriod& p : periods)
            values.push_back(figure(p));
        return values;
    };
    const auto check = [&](const char* name, const TWorstFigure& reported, double level,
                           Complex phasor, const std::vector<double>& excursion) {
        SCOPED_TRACE(name);
        const double searched = level + SearchedPeak(phasor, excursion);
        EXPECT_NEAR(reported.value, searched, 1e-10 * std::fabs(searched));
    };
    const auto at = [&](const TWorstFigure& figure) { return Solve(circuit, c.load, figure.f_Hz); };
    check("inductor", worst.inductorPeak_A, 0, at(worst.inductorPeak_A).inductor,
          track([](const TSwitchingPeriod& p) { return p.inductor.up; }));
    check("load", worst.loadPeak_V, 0, at(worst.loadPeak_V).output,
          track([](const TSwitchingPeriod& p) { return p.load.up; }));
    const double middle = circuit.supply_V / 2;
    for (std::size_t i = 0; i < worst.capacitors.size(); ++i) {
        const bool ground = circuit.bridge && (i == 1 || circuit.C_uF == 0);
        const double level = ground || !circuit.bridge ? middle : 0;
        const double share = ground ? 0.5 : 1;
        const TCapacitorWorst& capacitor = worst.capacitors[i];
        check("capacitor highest", capacitor.highest_V, level,
              share * at(capacitor.highest_V).output,
              track([i](const TSwitchingPeriod& p) { return p.capacitorV[i].up; }));
        // The lowest: the largest excursion below the level, negated.
        TWorstFigure lowest = capacitor.lowest_V;
        lowest.value = -lowest.value;
        check("capacitor lowest", lowest, -level, -share * at(capacitor.lowest_V).output,
              track([i](const TSwitchingPeriod& p) { return -p.capacitorV[i].down; }));
    }
}

TStageCircuit WithRipple(TStageCircuit circuit, double fsw_Hz) {
    circuit.fsw_Hz = fsw_Hz;
    return circuit;
}

// Light loads, where the ripple is largest beside the sine; a bridge of each
// modulation with capacitors to ground, which carry the common mode.
const RippleOnTheSineCase kRippleOnTheSineCases[] = {
    {"SingleEndedZobel", WithRipple(SingleEnded(0, 0.05, TZobel{4, 2.2}), 400000), TLoad{4}},
    {"SingleEndedLightLoad", WithRipple(SingleEnded(0.1, 0.05, std::nullopt), 250000), TLoad{32}},
    {"BridgeBDBoth", WithRipple(Bridge(10, 0.47, 0.68, 0.05, TZobel{4, 2.2}), 400000), TLoad{8}},
    {"BridgeADToGround",
     [] {
         TStageCircuit c = WithRipple(Bridge(10, 0, 0.68, 0.02, std::nullopt), 300000);
         c.modulation = TModulation::AD;
         return c;
     }(),
     TLoad{16}},
};
INSTANTIATE_TEST_SUITE_P(Table, RippleOnTheSine, testing::ValuesIn(kRippleOnTheSineCases),
                         CaseName());

// The four boards measured with a circuit simulator, to their printed
// digits (the capacitor's voltage with the ripple is the envelope of each
// instant's duty, which the simulator's one sine does not reach exactly).
TEST(WorstCase, BoardsAsTheSimulatorSeesThem) {
    {
        TStageCircuit c = SingleEnded(0, 0.05, TZobel{4, 2.2});
        c.fsw_Hz = 400000;
        const TWorstCase w = WorstCase(c, {4}, TLoad{4}, 20000);
        EXPECT_NEAR(w.inductorPeak_A.value, 4.45, 0.005);
        EXPECT_NEAR(w.inductorPeak_A.f_Hz, 9500, 100);
    }
    {
        TStageCircuit c = SingleEnded(0.1, 0.05, std::nullopt);
        c.fsw_Hz = 1.2e6;
        const TWorstCase w = WorstCase(c, {4}, TLoad{4}, 20000);
        EXPECT_NEAR(w.inductorPeak_A.value, 2.9965, 0.001);
    }
    {
        TStageCircuit c{24, 0, TModulation::BD, true, 10, 0, 0.68, 0.02, TLoad{4}, {}, 400000};
        const TSteadyRippleReport r = SteadyRippleReport(c);
        EXPECT_NEAR(r.inductor_App.value, 1.529, 0.0005);
        EXPECT_EQ(r.inductor_App.m, 0);
        ASSERT_EQ(r.capacitors_Vpp.size(), 1u);
        EXPECT_NEAR(r.capacitors_Vpp[0].value, 0.706, 0.0005);
    }
    {
        TStageCircuit c{24, 0, TModulation::AD, true, 10, 0, 0.68, 0.02, TLoad{8}, {}, 400000};
        const TCapacitorWorst withRipple = WorstCase(c, {8}, TLoad{8}, 20000).capacitors.at(0);
        EXPECT_NEAR(withRipple.rms_A.value, 0.808, 0.0005);
        EXPECT_NEAR(withRipple.rms_A.f_Hz, 20000, 1e-6);
        c.fsw_Hz = 0;
        const TCapacitorWorst sine = WorstCase(c, {8}, TLoad{8}, 20000).capacitors.at(0);
        EXPECT_NEAR(sine.rms_A.value, 0.762, 0.0005);
        EXPECT_NEAR(sine.highest_V.value, 24.61, 0.005);
        EXPECT_NEAR(sine.lowest_V.value, -0.61, 0.005);
        EXPECT_GT(withRipple.highest_V.value, sine.highest_V.value);
        EXPECT_LT(withRipple.lowest_V.value, -0.64);
    }
}

// The report's worst case covers the band asked for, and the loads of its
// table.
TEST(WorstCase, InTheReportOverTheBandAndTheLoads) {
    TReportOptions options;
    options.supply_V = 24;
    options.dcr_ohm = 0.05;
    options.loads = {4, 8};
    TReport report = BuildReport(4, 20000, kL, kC, options);
    ASSERT_TRUE(report.ratings && report.ratings->worstCase);
    EXPECT_EQ(report.ratings->worstCase->band_Hz, 20000);
    EXPECT_FALSE(report.ratings->steadyRipple);
    const TWorstFigure full = report.ratings->worstCase->loadPeak_V;
    EXPECT_GT(full.f_Hz, 10000);
    options.band_Hz = 10000;
    report = BuildReport(4, 20000, kL, kC, options);
    EXPECT_EQ(report.ratings->worstCase->band_Hz, 10000);
    // 8 ohm peaks near f0, above the narrower band: less within it.
    EXPECT_LT(report.ratings->worstCase->loadPeak_V.value, full.value);
    EXPECT_LE(report.ratings->worstCase->loadPeak_V.f_Hz, 10000);
    EXPECT_EQ(report.ratings->worstCase->loadPeak_V.load, TLoad{8});
}

// Without DCR, rds or Zobel network nothing bounds an open output's
// resonance: unbounded at f0 when the band holds it, the sweep's largest
// value below it otherwise.
TEST(WorstCase, AnUndampedOpenOutput) {
    const TStageCircuit circuit = SingleEnded(0, 0, std::nullopt);
    const double f0 = 1 / (2 * kPi * std::sqrt(kL * 1e-6 * kC * 1e-6));
    const TWorstCase wide = WorstCase(circuit, {4, kOpenLoad}, TLoad{4}, 40000);
    ASSERT_TRUE(wide.open);
    EXPECT_EQ(wide.open->inductorPeak_A.value, std::numeric_limits<double>::infinity());
    EXPECT_NEAR(wide.open->inductorPeak_A.f_Hz, f0, 1e-9 * f0);
    EXPECT_EQ(wide.inductorPeak_A.load, TLoad{4});
    const TWorstCase narrow = WorstCase(circuit, {4, kOpenLoad}, TLoad{4}, 10000);
    const double current = std::abs(Solve(circuit, TLoad{}, 10000).inductor);
    EXPECT_NEAR(narrow.open->inductorPeak_A.value, current, 1e-9 * current);
}

} // namespace
} // namespace korvane::design
