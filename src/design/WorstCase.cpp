#include "design/WorstCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "design/ExactResponse.h"

namespace korvane::design {

namespace {

using Complex = std::complex<double>;

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kGolden = 0.6180339887498949;
constexpr int kModulationSteps = 40; // 41 indices from -1 to 1
constexpr int kPerDecade = 32;

bool IsOpen(const TLoad& load) {
    return std::isinf(load.R_ohm);
}

// The largest of f over [lo, hi], from its value at a best point `at` of a
// grid whose neighbours are lo and hi, by golden sections.
template <class Function>
double GoldenMax(const Function& f, double lo, double hi, double atValue, double& at,
                 double tolerance) {
    double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    double f1 = f(x1), f2 = f(x2);
    while (hi - lo > tolerance * std::max(1.0, std::fabs(hi))) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kGolden * (hi - lo);
            f2 = f(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kGolden * (hi - lo);
            f1 = f(x1);
        }
    }
    double best = atValue;
    if (f1 > best) {
        best = f1;
        at = x1;
    }
    if (f2 > best) {
        best = f2;
        at = x2;
    }
    return best;
}

// The indices of the modulation grid, m_k = -1 + 2 k / kModulationSteps,
// with sqrt(1 - m_k^2) and m_k / sqrt(1 - m_k^2): the cosine that goes with
// a sine of m_k, and that cosine's slope against the sine, negated.
struct TModulationNodes {
    std::array<double, kModulationSteps + 1> sine, cosine, slope;
};
const TModulationNodes& ModulationNodes() {
    static const TModulationNodes nodes = [] {
        TModulationNodes n;
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k <= kModulationSteps; ++k) {
            const double m = -1 + 2.0 * static_cast<double>(k) / kModulationSteps;
            n.sine[k] = m;
            n.cosine[k] = std::sqrt(std::max(0.0, 1 - m * m));
            n.slope[k] = k == 0 ? -kInfinity : k == kModulationSteps ? kInfinity : m / n.cosine[k];
        }
        return n;
    }();
    return nodes;
}

// One figure of the ripple against the modulation index: its value at the
// indices of the grid, linear between them.
class TTrack {
public:
    explicit TTrack(std::array<double, kModulationSteps + 1> values) : values_(values) {
        const TModulationNodes& nodes = ModulationNodes();
        for (std::size_t k = 0; k < kModulationSteps; ++k)
            slopes_[k] = (values_[k + 1] - values_[k]) / (nodes.sine[k + 1] - nodes.sine[k]);
    }
    double At(double m) const {
        const double x =
            std::clamp((m + 1) / 2 * kModulationSteps, 0.0, static_cast<double>(kModulationSteps));
        const auto i = std::min(static_cast<int>(x), kModulationSteps - 1);
        const double t = x - i;
        const double u = values_[static_cast<std::size_t>(i)];
        const double v = values_[static_cast<std::size_t>(i) + 1];
        return u + t * (v - u);
    }

    // The largest over theta of a sin(theta) + b cos(theta) plus the track
    // at m = sin(theta), exactly. For a sine s the cosine does best at
    // |b| sqrt(1 - s^2), so this is the largest over s in [-1, 1] of
    // h(s) = a s + |b| sqrt(1 - s^2) + track(s). Between two indices the
    // track is linear, v_k + beta (s - m_k), and h is concave there: it
    // peaks at an index, or where its slope a + beta - |b| s / sqrt(1 - s^2)
    // falls through zero inside the piece, at the sine's own peak
    // hypot(a + beta, |b|) + v_k - beta m_k.
    double LargestWithSine(double a, double b) const {
        const TModulationNodes& nodes = ModulationNodes();
        const double cosine = std::fabs(b);
        double best = -std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k <= kModulationSteps; ++k)
            best = std::max(best, a * nodes.sine[k] + cosine * nodes.cosine[k] + values_[k]);
        if (!(cosine > 0))
            return best; // h is linear on each piece: at an index
        for (std::size_t k = 0; k < kModulationSteps; ++k) {
            const double p = a + slopes_[k];
            if (p - cosine * nodes.slope[k] > 0 && p - cosine * nodes.slope[k + 1] < 0)
                best =
                    std::max(best, std::hypot(p, cosine) + values_[k] - slopes_[k] * nodes.sine[k]);
        }
        return best;
    }

private:
    std::array<double, kModulationSteps + 1> values_;
    std::array<double, kModulationSteps> slopes_{};
};

// The ripple of one load at every modulation index of the grid: the
// excursions above and below the mean that the peaks take, and the mean
// squares over the sine's period that the RMS figures take.
class TRippleTable {
public:
    TRippleTable(const TStageCircuit& circuit, bool withRipple) {
        if (!withRipple)
            return;
        const TSteadyRipple ripple(circuit);
        // The negative half is the positive one turned over, at half the
        // cost.
        std::vector<TSwitchingPeriod> periods(kModulationSteps + 1);
        for (int i = kModulationSteps; i >= 0; --i) {
            const auto at = static_cast<std::size_t>(i);
            periods[at] = 2 * i < kModulationSteps ? TurnedOver(periods[kModulationSteps - at])
                                                   : ripple.At(-1 + 2.0 * i / kModulationSteps);
        }
        const auto track = [&](auto value) {
            std::array<double, kModulationSteps + 1> values;
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = value(periods[i]);
            return TTrack(values);
        };
        inductorUp_ = track([](const TSwitchingPeriod& p) { return p.inductor.up; });
        loadUp_ = track([](const TSwitchingPeriod& p) { return p.load.up; });
        const std::size_t count = periods.front().capacitorV.size();
        for (std::size_t c = 0; c < count; ++c) {
            capacitorUp_.push_back(
                track([c](const TSwitchingPeriod& p) { return p.capacitorV[c].up; }));
            capacitorDown_.push_back(
                track([c](const TSwitchingPeriod& p) { return -p.capacitorV[c].down; }));
        }
        // The squares are what a period's mean square adds up: those are
        // interpolated, not the RMS values.
        inductorMeanSquare_ = OverTheSine(
            track([](const TSwitchingPeriod& p) { return p.inductor.rms * p.inductor.rms; }));
        for (std::size_t c = 0; c < count; ++c)
            capacitorMeanSquares_.push_back(OverTheSine(track([c](const TSwitchingPeriod& p) {
                return p.capacitorI[c].rms * p.capacitorI[c].rms;
            })));
        zobelMean_ = OverTheSine(track([](const TSwitchingPeriod& p) { return p.zobelPower_W; }));
    }

    // The excursions; none without the ripple.
    const TTrack* InductorUp() const { return inductorUp_ ? &*inductorUp_ : nullptr; }
    const TTrack* LoadUp() const { return loadUp_ ? &*loadUp_ : nullptr; }
    const TTrack* CapacitorUp(std::size_t c) const {
        return c < capacitorUp_.size() ? &capacitorUp_[c] : nullptr;
    }
    const TTrack* CapacitorDown(std::size_t c) const {
        return c < capacitorDown_.size() ? &capacitorDown_[c] : nullptr;
    }
    // The mean squares over the sine's period; 0 without the ripple.
    double InductorMeanSquare() const { return inductorMeanSquare_; }
    double CapacitorMeanSquare(std::size_t c) const {
        return c < capacitorMeanSquares_.size() ? capacitorMeanSquares_[c] : 0.0;
    }
    double ZobelMean() const { return zobelMean_; }

private:
    // The mean of a track over the sine's period (m = sin theta).
    static double OverTheSine(const TTrack& track) {
        double sum = 0;
        constexpr int kSamples = 256;
        for (int j = 0; j < kSamples; ++j)
            sum += track.At(std::sin(2 * kPi * (j + 0.5) / kSamples));
        return sum / kSamples;
    }

    std::optional<TTrack> inductorUp_, loadUp_;
    std::vector<TTrack> capacitorUp_, capacitorDown_;
    double inductorMeanSquare_ = 0, zobelMean_ = 0;
    std::vector<double> capacitorMeanSquares_;
};

// The largest over the sine's phase of |X| sin(theta + phi) plus the
// ripple's excursion at m = sin theta (none: the sine alone).
double OverThePeriod(Complex phasor, const TTrack* excursion) {
    const double amplitude = std::abs(phasor);
    if (excursion == nullptr)
        return amplitude;
    const double best = excursion->LargestWithSine(phasor.real(), phasor.imag());
    return std::isfinite(best) ? best : amplitude;
}

// The figures of the worst case, one load and one frequency, each to be
// made as large as it gets (a lowest voltage by its negative).
enum TFigure : std::size_t { kInductorPeak, kInductorRms, kLoadPeak, kZobel, kFirstCapacitor };
constexpr std::size_t kAll = static_cast<std::size_t>(-1);

class TLoadCase {
public:
    TLoadCase(const TStageCircuit& circuit, const TLoad& load, bool withRipple)
        : circuit_(circuit), load_(load) {
        circuit_.load = load;
        const double r = circuit.dcr_ohm + circuit.rdson_ohm;
        const TFilter filter =
            circuit.bridge ? TFilter{2 * circuit.L_uH, circuit.C_uF + circuit.Cground_uF / 2, 2 * r}
                           : TFilter{circuit.L_uH, circuit.C_uF, r};
        resistance_ = filter.dcr_ohm;
        henry_ = filter.L_uH * 1e-6;
        response_ = std::make_unique<TExactResponse>(TNetwork{filter, load, circuit.zobel});
        amplitude_ = circuit.bridge ? circuit.supply_V : circuit.supply_V / 2;
        table_ = std::make_unique<TRippleTable>(circuit_, withRipple);
        capacitors_ = CapacitorsOf(circuit);
    }

    const TLoad& Load() const { return load_; }
    std::size_t Count() const { return kFirstCapacitor + 3 * capacitors_.size(); }

    // Every figure at f, or only figure `only` (the others NaN).
    std::vector<double> Figures(double f_Hz, std::size_t only = kAll) const {
        const double w = 2 * kPi * f_Hz;
        const Complex H = response_->At(f_Hz);
        const Complex out = amplitude_ * H;
        const Complex inductor = amplitude_ * (1.0 - H) / Complex(resistance_, w * henry_);
        std::vector<double> figures(Count(), kNaN);
        const auto wanted = [only](std::size_t figure) { return only == kAll || only == figure; };
        if (wanted(kInductorPeak))
            figures[kInductorPeak] = OverThePeriod(inductor, table_->InductorUp());
        if (wanted(kInductorRms))
            figures[kInductorRms] =
                std::sqrt(std::norm(inductor) / 2 + table_->InductorMeanSquare());
        if (wanted(kLoadPeak))
            figures[kLoadPeak] = OverThePeriod(out, table_->LoadUp());
        if (const auto& z = circuit_.zobel) {
            const Complex jwC(0, w * z->C_uF * 1e-6);
            const Complex current = out * jwC / (1.0 + jwC * z->R_ohm);
            figures[kZobel] = std::norm(current) / 2 * z->R_ohm + table_->ZobelMean();
        }
        std::size_t c = 0;
        const auto capacitor = [&](double C_uF, Complex voltage, double level) {
            const std::size_t at = kFirstCapacitor + 3 * c;
            if (wanted(at))
                figures[at] = level + OverThePeriod(voltage, table_->CapacitorUp(c));
            // The lowest voltage: the largest excursion below the level.
            if (wanted(at + 1))
                figures[at + 1] = -level + OverThePeriod(-voltage, table_->CapacitorDown(c));
            const Complex current = Complex(0, w * C_uF * 1e-6) * voltage;
            figures[at + 2] = std::sqrt(std::norm(current) / 2 + table_->CapacitorMeanSquare(c));
            ++c;
        };
        const double middle = circuit_.supply_V / 2;
        if (circuit_.C_uF > 0)
            capacitor(circuit_.C_uF, out, circuit_.bridge ? 0.0 : middle);
        if (circuit_.bridge && circuit_.Cground_uF > 0)
            capacitor(circuit_.Cground_uF, out / 2.0, middle);
        return figures;
    }

private:
    TStageCircuit circuit_;
    TLoad load_;
    double resistance_ = 0, henry_ = 0, amplitude_ = 0;
    std::unique_ptr<TExactResponse> response_;
    std::unique_ptr<TRippleTable> table_;
    std::vector<double> capacitors_;
};

// Each figure's largest over the band for the loads given.
std::vector<TWorstFigure> Sweep(const std::vector<TLoadCase>& cases, double band_Hz) {
    const double decades = std::log10(band_Hz / kBandBottom_Hz);
    const int steps = std::max(1, static_cast<int>(std::ceil(decades * kPerDecade)));
    const auto frequency = [&](double x) { return kBandBottom_Hz * std::pow(10.0, x); };
    std::vector<TWorstFigure> worst;
    for (const TLoadCase& loadCase : cases) {
        std::vector<std::vector<double>> grid;
        for (int i = 0; i <= steps; ++i)
            grid.push_back(loadCase.Figures(frequency(decades * i / steps)));
        if (worst.empty())
            worst.assign(loadCase.Count(), TWorstFigure{kNaN, kNaN, loadCase.Load()});
        for (std::size_t figure = 0; figure < loadCase.Count(); ++figure) {
            int at = -1;
            for (int i = 0; i <= steps; ++i)
                if (at < 0 || grid[static_cast<std::size_t>(i)][figure] >
                                  grid[static_cast<std::size_t>(at)][figure])
                    at = i;
            double x = decades * at / steps;
            const double value = grid[static_cast<std::size_t>(at)][figure];
            if (std::isnan(value))
                continue;
            double best = value;
            if (std::isfinite(value))
                best = GoldenMax(
                    [&](double y) {
                        return loadCase.Figures(frequency(std::clamp(y, 0.0, decades)),
                                                figure)[figure];
                    },
                    decades * std::max(0, at - 1) / steps,
                    decades * std::min(steps, at + 1) / steps, value, x, 1e-9 / std::log(10.0));
            if (!(best <= worst[figure].value))
                worst[figure] = {best, frequency(std::clamp(x, 0.0, decades)), loadCase.Load()};
        }
    }
    return worst;
}

} // namespace

TWorstCase WorstCase(const TStageCircuit& circuit, const std::vector<TLoad>& loads,
                     const TLoad& nominal, double band_Hz) {
    TWorstCase result{};
    result.band_Hz = band_Hz;
    result.withRipple = circuit.fsw_Hz > 0;
    std::vector<TLoadCase> cases, open;
    for (const TLoad& load : loads)
        (IsOpen(load) ? open : cases).emplace_back(circuit, load, result.withRipple);
    if (cases.empty())
        cases.emplace_back(circuit, nominal, result.withRipple);
    const std::vector<TWorstFigure> worst = Sweep(cases, band_Hz);
    result.inductorPeak_A = worst[kInductorPeak];
    result.inductorRms_A = worst[kInductorRms];
    result.loadPeak_V = worst[kLoadPeak];
    if (circuit.zobel)
        result.zobelPower_W = worst[kZobel];
    const std::vector<double> capacitors = CapacitorsOf(circuit);
    for (std::size_t c = 0; c < capacitors.size(); ++c) {
        const std::size_t at = kFirstCapacitor + 3 * c;
        TWorstFigure lowest = worst[at + 1];
        lowest.value = -lowest.value;
        result.capacitors.push_back({capacitors[c], worst[at], lowest, worst[at + 2]});
    }
    if (!open.empty()) {
        const std::vector<TWorstFigure> openWorst = Sweep(open, band_Hz);
        result.open = TOpenOutput{openWorst[kInductorPeak], openWorst[kLoadPeak]};
        // Nothing bounds the resonance: unbounded at f0, where a search would
        // only find how close it came.
        const double f0 = circuit.bridge ? NaturalFrequency(2 * circuit.L_uH,
                                                            circuit.C_uF + circuit.Cground_uF / 2)
                                         : NaturalFrequency(circuit.L_uH, circuit.C_uF);
        if (circuit.dcr_ohm + circuit.rdson_ohm == 0 && !circuit.zobel && f0 >= kBandBottom_Hz &&
            f0 <= band_Hz) {
            const TWorstFigure unbounded{std::numeric_limits<double>::infinity(), f0,
                                         TLoad{kOpenLoad}};
            result.open = TOpenOutput{unbounded, unbounded};
        }
    }
    return result;
}

} // namespace korvane::design
