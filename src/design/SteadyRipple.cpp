#include "design/SteadyRipple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "design/ExactResponse.h"

namespace korvane::design {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One switch node: `sign` times a pulse of PVCC with duty D centred on
// t = 0, plus a constant.
struct TLeg {
    double sign;
    double D;
};

// The complex amplitudes c_k, k = 1.., of a unit pulse of duty D centred on
// 0, x(t) = D + sum 2 Re(c_k e^{j k w t}): sin(k pi D) / (k pi), the sines
// by their recurrence.
class TPulseHarmonics {
public:
    explicit TPulseHarmonics(double D)
        : twiceCos_(2 * std::cos(kPi * D)), current_(std::sin(kPi * D)) {}
    // c_k for k = 1, 2... in turn.
    double Next(int k) {
        const double value = current_ / (k * kPi);
        const double next = twiceCos_ * current_ - previous_;
        previous_ = current_;
        current_ = next;
        return value;
    }

private:
    double twiceCos_;
    double current_;
    double previous_ = 0; // sin(0)
};

// The integral over one period of a unit pulse less its mean, at t in
// [-T/2, T/2] (in periods), without a mean of its own: an odd, piecewise
// linear waveform.
double PulseIntegral(double D, double t) {
    const double a = std::fabs(t);
    const double value = a <= D / 2 ? (1 - D) * a : (1 - D) * D / 2 - D * (a - D / 2);
    return t < 0 ? -value : value;
}

// e^{2 pi j n / kTimePoints}, n = 0..kTimePoints - 1.
const std::array<Complex, kTimePoints>& Roots() {
    static const std::array<Complex, kTimePoints> roots = [] {
        std::array<Complex, kTimePoints> values;
        for (int n = 0; n < kTimePoints; ++n)
            values[static_cast<std::size_t>(n)] =
                std::polar(1.0, 2 * kPi * n / static_cast<double>(kTimePoints));
        return values;
    }();
    return roots;
}

void Extend(TWave& wave, double value) {
    wave.up = std::max(wave.up, value);
    wave.down = std::min(wave.down, value);
}

} // namespace

std::vector<double> CapacitorsOf(const TStageCircuit& circuit) {
    std::vector<double> capacitors;
    if (circuit.C_uF > 0)
        capacitors.push_back(circuit.C_uF);
    if (circuit.bridge && circuit.Cground_uF > 0)
        capacitors.push_back(circuit.Cground_uF);
    return capacitors;
}

TSteadyRipple::TSteadyRipple(const TStageCircuit& circuit) : circuit_(circuit) {
    const double r = circuit.dcr_ohm + circuit.rdson_ohm;
    const TFilter differential =
        circuit.bridge ? TFilter{2 * circuit.L_uH, circuit.C_uF + circuit.Cground_uF / 2, 2 * r}
                       : TFilter{circuit.L_uH, circuit.C_uF, r};
    const TExactResponse dmode({differential, circuit.load, circuit.zobel});
    const bool common = circuit.bridge && circuit.Cground_uF > 0;
    const TExactResponse cmode({TFilter{circuit.L_uH, common ? circuit.Cground_uF : 1.0, r},
                                TLoad{kOpenLoad}, std::nullopt});
    valid_ = circuit.fsw_Hz > 0 && std::isfinite(circuit.fsw_Hz) &&
             std::isfinite(std::abs(dmode.At(0))) && circuit.supply_V > 0;
    if (!valid_)
        return;
    Ld_H_ = differential.L_uH * 1e-6;
    Lc_H_ = common ? circuit.L_uH * 1e-6 : 0;
    harmonics_.resize(kHarmonics);
    for (int k = 1; k <= kHarmonics; ++k) {
        THarmonic& h = harmonics_[static_cast<std::size_t>(k - 1)];
        const double f = k * circuit.fsw_Hz;
        h.w = 2 * kPi * f;
        const auto rest = [&](Complex H, double resistance, double henry) {
            // (1 - H) / (r + j w L) - 1 / (j w L), without the cancellation.
            const Complex jwL(0, h.w * henry);
            return -(resistance + jwL * H) / ((resistance + jwL) * jwL);
        };
        h.Hd = dmode.At(f);
        h.Yd = rest(h.Hd, differential.dcr_ohm, Ld_H_);
        if (common) {
            h.Hc = cmode.At(f);
            h.Yc = rest(h.Hc, r, Lc_H_);
        } else {
            // Nothing filters the common mode: the outputs follow the switch
            // nodes and no current flows.
            h.Hc = 1;
            h.Yc = 0;
        }
        if (circuit.zobel) {
            const Complex jwC(0, h.w * circuit.zobel->C_uF * 1e-6);
            h.zobel = jwC / (1.0 + jwC * circuit.zobel->R_ohm);
        }
    }
}

TSwitchingPeriod TurnedOver(TSwitchingPeriod period) {
    const auto turn = [](TWave& wave) {
        const double up = wave.up;
        wave.up = -wave.down;
        wave.down = -up;
    };
    turn(period.inductor);
    turn(period.load);
    for (auto* waves : {&period.capacitorV, &period.capacitorI})
        for (TWave& wave : *waves)
            turn(wave);
    return period;
}

TSwitchingPeriod TSteadyRipple::At(double m) const {
    const std::vector<double> capacitors = CapacitorsOf(circuit_);
    TSwitchingPeriod period;
    period.capacitorV.resize(capacitors.size());
    period.capacitorI.resize(capacitors.size());
    if (!valid_) {
        const TWave none{kNaN, kNaN, kNaN};
        period.inductor = period.load = none;
        std::fill(period.capacitorV.begin(), period.capacitorV.end(), none);
        std::fill(period.capacitorI.begin(), period.capacitorI.end(), none);
        period.commonModeRms_V = period.zobelPower_W = kNaN;
        return period;
    }
    const double V = circuit_.supply_V;
    const TLeg a{1, (1 + m) / 2};
    const bool bd = circuit_.modulation == TModulation::BD;
    const TLeg b = !circuit_.bridge ? TLeg{0, 0} : bd ? TLeg{1, (1 - m) / 2} : TLeg{-1, a.D};
    const bool bridge = circuit_.bridge;
    const bool groundCap = bridge && circuit_.Cground_uF > 0;

    // Each harmonic's mode voltages and what they drive.
    std::array<Complex, kHarmonics> inductorTerms, loadTerms, groundTerms{};
    double inductorSquares = 0, loadSquares = 0, commonSquares = 0, zobelSquares = 0;
    std::array<double, 2> capacitorSquares{};
    TPulseHarmonics pulseA(a.D), pulseB(b.D);
    for (std::size_t i = 0; i < harmonics_.size(); ++i) {
        const THarmonic& h = harmonics_[i];
        const int k = static_cast<int>(i) + 1;
        const double va = V * a.sign * pulseA.Next(k);
        const double vb = V * b.sign * pulseB.Next(k); // 0 single-ended
        const double vd = bridge ? va - vb : va;
        const double vc = bridge ? (va + vb) / 2 : 0.0;
        const Complex inductorRest = h.Yd * vd + h.Yc * vc;
        const Complex jw(0, h.w);
        // 1 / (j w L) = -j / (w L).
        const Complex inductor = inductorRest + Complex(0, -vd / (h.w * Ld_H_)) +
                                 (Lc_H_ > 0 ? Complex(0, -vc / (h.w * Lc_H_)) : 0.0);
        const Complex load = h.Hd * vd;
        const Complex common = h.Hc * vc;
        inductorTerms[i] = inductorRest;
        loadTerms[i] = load;
        inductorSquares += 2 * std::norm(inductor);
        loadSquares += 2 * std::norm(load);
        commonSquares += 2 * std::norm(common);
        zobelSquares += 2 * std::norm(h.zobel * load);
        std::size_t c = 0;
        if (circuit_.C_uF > 0)
            capacitorSquares[c++] += 2 * std::norm(jw * (circuit_.C_uF * 1e-6) * load);
        if (groundCap) {
            groundTerms[i] = common + load / 2.0;
            capacitorSquares[c++] +=
                2 * std::norm(jw * (circuit_.Cground_uF * 1e-6) * groundTerms[i]);
        }
    }
    period.inductor.rms = std::sqrt(inductorSquares);
    period.load.rms = std::sqrt(loadSquares);
    for (std::size_t c = 0; c < capacitors.size(); ++c)
        period.capacitorI[c].rms = std::sqrt(capacitorSquares[c]);
    period.zobelPower_W = circuit_.zobel ? circuit_.zobel->R_ohm * zobelSquares : 0.0;
    if (!bridge) {
        period.commonModeRms_V = 0;
    } else if (groundCap) {
        period.commonModeRms_V = std::sqrt(commonSquares);
    } else if (bd) {
        // Unfiltered, the common mode is the switch nodes' own: 0, PVCC / 2
        // and PVCC, its RMS exact from the pulses' overlap.
        const double mean = V * (a.D + b.D) / 2;
        const double square = V * V * (a.D + b.D + 2 * std::min(a.D, b.D)) / 4;
        period.commonModeRms_V = std::sqrt(std::max(0.0, square - mean * mean));
    } else {
        period.commonModeRms_V = 0; // AD's outputs are complements
    }

    // The waveforms, at every switching instant and on a grid, in the
    // period's order from -T/2. On the grid, harmonic k's phase depends on
    // k only modulo kTimePoints: the harmonics are folded first, and each
    // grid point is a sum of kTimePoints terms instead of kHarmonics.
    const std::array<Complex, kTimePoints>& roots = Roots();
    const auto fold = [](const std::array<Complex, kHarmonics>& terms) {
        std::array<Complex, kTimePoints> folded{};
        for (std::size_t i = 0; i < kHarmonics; ++i)
            folded[(i + 1) % kTimePoints] += terms[i];
        return folded;
    };
    const std::array<Complex, kTimePoints> inductorFolded = fold(inductorTerms),
                                           loadFolded = fold(loadTerms),
                                           groundFolded = fold(groundTerms);
    // Each sampled instant: its time, and its place on the grid (-1: off it).
    std::array<std::pair<double, int>, kTimePoints + 4> samples{};
    std::size_t count = 0;
    for (int j = 0; j < kTimePoints; ++j)
        samples[count++] = {-0.5 + static_cast<double>(j) / kTimePoints, j};
    for (const double D : {a.D, b.D})
        for (const double t : {D / 2, -D / 2})
            samples[count++] = {t >= 0.5 ? t - 1 : t, -1};
    // Equal times keep the grid's sample, which sorts first.
    std::sort(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
              [](const auto& x, const auto& y) {
                  return x.first < y.first || (x.first == y.first && x.second > y.second);
              });
    count = static_cast<std::size_t>(
        std::unique(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count),
                    [](const auto& x, const auto& y) { return x.first == y.first; }) -
        samples.begin());
    std::vector<double> times(count), inductorWave(count), loadWave(count), groundWave(count);
    const double T = 1 / circuit_.fsw_Hz;
    for (std::size_t n = 0; n < count; ++n) {
        const auto [t, j] = samples[n];
        times[n] = t;
        // Only the real parts count: Re(X e^{j theta}).
        const auto re = [](Complex x, Complex phase) {
            return x.real() * phase.real() - x.imag() * phase.imag();
        };
        double inductor = 0, load = 0, ground = 0;
        if (j >= 0) {
            // t = (j - kTimePoints / 2) / kTimePoints periods: harmonic r's
            // phase is root r q.
            const int q = (j + kTimePoints / 2) % kTimePoints;
            int power = 0;
            for (std::size_t r = 0; r < kTimePoints; ++r) {
                const Complex root = roots[static_cast<std::size_t>(power)];
                inductor += re(inductorFolded[r], root);
                load += re(loadFolded[r], root);
                ground += re(groundFolded[r], root);
                power = (power + q) % kTimePoints;
            }
        } else {
            const Complex step = std::polar(1.0, 2 * kPi * t);
            Complex phase = 1;
            for (std::size_t i = 0; i < kHarmonics; ++i) {
                phase = Complex(phase.real() * step.real() - phase.imag() * step.imag(),
                                phase.real() * step.imag() + phase.imag() * step.real());
                inductor += re(inductorTerms[i], phase);
                load += re(loadTerms[i], phase);
                ground += re(groundTerms[i], phase);
            }
        }
        const double closed = V * a.sign * PulseIntegral(a.D, t) * T;
        const double closedB = bridge ? V * b.sign * PulseIntegral(b.D, t) * T : 0.0;
        double current = 2 * inductor + (closed - closedB) / Ld_H_;
        if (Lc_H_ > 0)
            current += (closed + closedB) / 2 / Lc_H_;
        inductorWave[n] = current;
        loadWave[n] = 2 * load;
        groundWave[n] = 2 * ground;
    }
    // The inductor's current has its corners at the switching instants, all
    // sampled; a capacitor's voltage is smooth, its extremes between the
    // samples read off the parabola through the three around each.
    for (const double v : inductorWave)
        Extend(period.inductor, v);
    const auto smooth = [&](const std::vector<double>& v, TWave& wave) {
        const std::size_t n = v.size();
        for (const double sign : {1.0, -1.0}) {
            std::size_t i = 0;
            for (std::size_t j = 1; j < n; ++j)
                if (sign * v[j] > sign * v[i])
                    i = j;
            const std::size_t l = (i + n - 1) % n, r = (i + 1) % n;
            const double ul = times[l] - times[i] - (l > i ? 1 : 0);
            const double ur = times[r] - times[i] + (r < i ? 1 : 0);
            const double sl = (v[l] - v[i]) / ul, sr = (v[r] - v[i]) / ur;
            const double curvature = (sr - sl) / (ur - ul);
            const double slope = sl - curvature * ul;
            double extreme = v[i];
            if (sign * curvature < 0) {
                const double u = -slope / (2 * curvature);
                if (u > ul && u < ur)
                    extreme = v[i] - slope * slope / (4 * curvature);
            }
            Extend(wave, extreme);
        }
    };
    smooth(loadWave, period.load);
    std::size_t c = 0;
    if (circuit_.C_uF > 0)
        smooth(loadWave, period.capacitorV[c++]);
    if (groundCap)
        smooth(groundWave, period.capacitorV[c++]);
    return period;
}

namespace {

constexpr int kSteps = 20;

// The periods asked for, each computed once: the figures' searches mostly
// start from the same index of the grid and go the same way.
class TPeriods {
public:
    explicit TPeriods(const TSteadyRipple& ripple) : ripple_(ripple) {}
    const TSwitchingPeriod& At(double m) {
        auto known = periods_.find(m);
        if (known == periods_.end())
            known = periods_.emplace(m, ripple_.At(m)).first;
        return known->second;
    }

private:
    const TSteadyRipple& ripple_;
    std::map<double, TSwitchingPeriod> periods_;
};

// The largest of `figure` over m in [0, 1]: the best of the periods at
// m = 0, 1/kSteps... 1, refined by golden sections between its neighbours.
template <class Figure>
TWorstOverModulation WorstOverModulation(TPeriods& periods,
                                         const std::vector<TSwitchingPeriod>& grid, Figure figure) {
    int at = 0;
    for (int i = 1; i <= kSteps; ++i)
        if (figure(grid[static_cast<std::size_t>(i)]) > figure(grid[static_cast<std::size_t>(at)]))
            at = i;
    TWorstOverModulation worst{figure(grid[static_cast<std::size_t>(at)]),
                               static_cast<double>(at) / kSteps};
    double lo = std::max(0, at - 1) / static_cast<double>(kSteps);
    double hi = std::min(kSteps, at + 1) / static_cast<double>(kSteps);
    constexpr double kGolden = 0.6180339887498949;
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = figure(periods.At(x1)), f2 = figure(periods.At(x2));
    for (int i = 0; i < 12; ++i) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = figure(periods.At(x2));
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = figure(periods.At(x1));
        }
    }
    for (const auto& [value, m] : {std::pair{f1, x1}, std::pair{f2, x2}})
        if (value > worst.value)
            worst = {value, m};
    return worst;
}

} // namespace

TSteadyRippleReport SteadyRippleReport(const TStageCircuit& circuit) {
    const TSteadyRipple ripple(circuit);
    TPeriods periods(ripple);
    std::vector<TSwitchingPeriod> grid;
    for (int i = 0; i <= kSteps; ++i)
        grid.push_back(ripple.At(static_cast<double>(i) / kSteps));
    TSteadyRippleReport report;
    report.inductor_App = WorstOverModulation(
        periods, grid, [](const TSwitchingPeriod& p) { return p.inductor.PeakToPeak(); });
    const std::size_t count = CapacitorsOf(circuit).size();
    for (std::size_t c = 0; c < count; ++c)
        report.capacitors_Vpp.push_back(
            WorstOverModulation(periods, grid, [c](const TSwitchingPeriod& p) {
                return p.capacitorV[c].PeakToPeak();
            }));
    report.residual_Vrms =
        WorstOverModulation(periods, grid, [](const TSwitchingPeriod& p) { return p.load.rms; });
    if (circuit.bridge)
        report.commonMode_Vrms = WorstOverModulation(
            periods, grid, [](const TSwitchingPeriod& p) { return p.commonModeRms_V; });
    return report;
}

double DbV(double volts_rms) {
    return 20 * std::log10(volts_rms);
}

} // namespace korvane::design
