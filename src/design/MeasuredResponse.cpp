/*
 * Evaluates the filter's transfer function on a measured load and searches it numerically for the
 * -3 dB frequency and the peak. At gives the complex response, Power its squared magnitude, and
 * both searches compare powers with the power at DC. Each search scans the points from Grid for an
 * interval, then narrows it in ln f. The constructor settles validity once, and the public results
 * depend on it.
 */
#include "design/MeasuredResponse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace korvane::design {

namespace {

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFlatMargin = 1e-12;

bool NonNegativeFinite(double value) {
    return value >= 0 && std::isfinite(value);
}

bool PositiveFinite(double value) {
    return value > 0 && std::isfinite(value);
}

} // namespace

TMeasuredResponse::TMeasuredResponse(const TFilter& filter,
                                     std::shared_ptr<const impedancefile::TImpedanceCurve> load,
                                     const std::optional<TZobel>& zobel)
    : filter_(filter), load_(std::move(load)), zobel_(zobel) {
    // Tests load_, not the parameter, which has already been moved from.
    valid_ = load_ && PositiveFinite(filter.L_uH) && PositiveFinite(filter.C_uF) &&
             NonNegativeFinite(filter.dcr_ohm) &&
             (!zobel || (NonNegativeFinite(zobel->R_ohm) && NonNegativeFinite(zobel->C_uF)));
}

std::complex<double> TMeasuredResponse::At(double f_Hz) const {
    // Written as a negated comparison so that a NaN frequency is refused too.
    if (!valid_ || !(f_Hz >= 0))
        return {kNaN, kNaN};
    const std::complex<double> jw(0, 2 * kPi * f_Hz);
    // The branches across the load are in parallel, so their admittances add.
    std::complex<double> y = jw * (filter_.C_uF * 1e-6) + 1.0 / load_->At(f_Hz);
    if (zobel_) {
        const double Cz = zobel_->C_uF * 1e-6;
        // This form stays finite at DC and with a zero capacitor, where the branch contributes
        // nothing; 1 / (j w C) would divide by zero.
        y += jw * Cz / (1.0 + jw * (zobel_->R_ohm * Cz));
    }
    return 1.0 / (1.0 + (filter_.dcr_ohm + jw * (filter_.L_uH * 1e-6)) * y);
}

double TMeasuredResponse::Power(double f_Hz) const {
    return std::norm(At(f_Hz));
}

double TMeasuredResponse::GainDb(double f_Hz) const {
    return 10 * std::log10(Power(f_Hz));
}

double TMeasuredResponse::DcGainDb() const {
    return GainDb(0);
}

double TMeasuredResponse::PhaseDeg(double f_Hz) const {
    return std::arg(At(f_Hz)) * 180 / kPi;
}

// Call it after checking valid_: it dereferences the load and divides by the square root of L
// times C.
std::vector<double> TMeasuredResponse::Grid() const {
    // The 1e6 undoes the micro units of L and C: 10 uH with 1 uF gives about 50.3 kHz.
    const double fr = 1e6 / (2 * kPi * std::sqrt(filter_.L_uH * filter_.C_uF));
    const double bottom = std::min(1e-4 * fr, load_->Points().front().f_Hz / 10);
    std::vector<double> grid;
    // Even in ln f: 200 per decade, 2000 within a decade of f_r.
    for (double x = std::log10(bottom); x <= std::log10(1e4 * fr);) {
        grid.push_back(std::pow(10.0, x));
        x += std::abs(x - std::log10(fr)) <= 1 ? 1.0 / 2000 : 1.0 / 200;
    }
    for (const impedancefile::TImpedancePoint& p : load_->Points())
        grid.push_back(p.f_Hz);
    // unique removes adjacent duplicates, hence the sort first. The searches rely on ascending,
    // distinct frequencies.
    std::sort(grid.begin(), grid.end());
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    return grid;
}

double TMeasuredResponse::MinusThreeDbFrequency() const {
    if (!valid_)
        return kNaN;
    const double level = Power(0) / 2;
    const std::vector<double> grid = Grid();
    // Walking down from the top makes the first point found at or above the level the lower end of
    // the last crossing.
    for (std::size_t i = grid.size() - 1; i > 0; --i) {
        if (!(Power(grid[i - 1]) >= level))
            continue;
        if (Power(grid[i]) >= level)
            return kNaN; // still above at the top of the grid
        double a = std::log(grid[i - 1]), b = std::log(grid[i]);
        // Each halving keeps a at or above the level and b below it. The tiny constant keeps the
        // tolerance above zero when b is 0, that is at 1 Hz.
        while (b - a > 1e-12 * std::abs(b) + 1e-300) {
            const double m = (a + b) / 2;
            (Power(std::exp(m)) >= level ? a : b) = m;
        }
        return std::exp((a + b) / 2);
    }
    return kNaN;
}

std::optional<TPeak> TMeasuredResponse::Peak() const {
    if (!valid_)
        return TPeak{kNaN, kNaN};
    const double dc = Power(0);
    const std::vector<double> grid = Grid();
    std::size_t best = 0;
    // Below any power, so the first point that is a number replaces it.
    double bestPower = -1;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double p = Power(grid[i]);
        if (p > bestPower) {
            bestPower = p;
            best = i;
        }
    }
    // Golden-section search in ln f between the best point's neighbours.
    double a = std::log(grid[best == 0 ? 0 : best - 1]);
    double b = std::log(grid[std::min(best + 1, grid.size() - 1)]);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    // The ratio, about 0.618, squares to one minus itself, so one inner point can be reused after
    // each cut. On [0, 1] the points are 0.382 and 0.618; cutting to [0, 0.618] puts the new d at
    // 0.382, the old c, and a single new evaluation is needed.
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double pc = Power(std::exp(c)), pd = Power(std::exp(d));
    while (b - a > 1e-9) {
        if (pc > pd) {
            b = d;
            d = c;
            pd = pc;
            c = b - ratio * (b - a);
            pc = Power(std::exp(c));
        } else {
            a = c;
            c = d;
            pc = pd;
            d = a + ratio * (b - a);
            pd = Power(std::exp(d));
        }
    }
    double f = std::exp((a + b) / 2);
    double p = Power(f);
    // The search may settle slightly below the best grid point, for instance at a bend of the
    // curve; the grid point then stands.
    if (p < bestPower) {
        f = grid[best];
        p = bestPower;
    }
    if (!(p > dc * (1 + kFlatMargin)))
        return std::nullopt;
    return TPeak{10 * std::log10(p / dc), f};
}

} // namespace korvane::design
