/*
 * Computes how a filter, its load and an optional Zobel network respond, from polynomials or from
 * a measured curve. The TExactResponse constructor does the preparation: it normalises the parts,
 * multiplies out numerator and denominator, and stores their even and odd parts and angle
 * trackers, which the query methods then only read. A measured load bypasses this and hands its
 * questions to TMeasuredResponse, so the queries test measured_ before valid_. AnalyseNetwork
 * picks between the closed second-order forms and this class for a table row, and RowNetwork
 * rebuilds the network from such a row.
 */
#include "design/ExactResponse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::design {

namespace {

using Ld = long double;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;
constexpr Ld kLn10 = 2.302585092994045684017999235960555783L;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// A maximum must exceed the DC power by this much, relatively, to be a peak.
constexpr Ld kFlatMargin = 1e-12L;

bool NonNegativeFinite(double value) {
    // A NaN fails the comparison and is refused along with negative and infinite values.
    return value >= 0 && std::isfinite(value);
}

bool PositiveFinite(double value) {
    return value > 0 && std::isfinite(value);
}

// X(jw) = even(w^2) + j w odd(w^2).
void SplitEvenOdd(const TPolynomial& x, TPolynomial& even, TPolynomial& odd) {
    // For 1 + 2p + 3p^2 + 4p^3 the signs run +, +, -, -, giving even {1, -3} and odd {2, -4}.
    even.clear();
    odd.clear();
    for (std::size_t k = 0; k < x.size(); ++k) {
        const Ld sign = (k / 2) % 2 == 0 ? 1.0L : -1.0L; // j^k = (-1)^(k/2) j^(k mod 2)
        (k % 2 == 0 ? even : odd).push_back(sign * x[k]);
    }
}

// |X(jw)|^2 = even^2 + u odd^2 as a polynomial in u.
TPolynomial SquaredMagnitudePolynomial(const TPolynomial& even, const TPolynomial& odd) {
    return Add(Multiply(even, even), Multiply({0.0L, 1.0L}, Multiply(odd, odd)));
}

// A polynomial's value and slope at x, by Horner's rule.
void ValueAndSlope(const TPolynomial& a, Ld x, Ld& value, Ld& slope) {
    value = 0;
    slope = 0;
    for (auto c = a.rbegin(); c != a.rend(); ++c) {
        // The slope must be updated before the value, since it needs the value of the previous
        // step. For 1 + 2x + 3x^2 at x = 2 the value runs 3, 8, 17 and the slope 0, 3, 14.
        slope = slope * x + value;
        value = value * x + *c;
    }
}

// |X(jw)|^2 and its derivative with respect to u = w^2, from the parts.
struct TSquared {
    Ld value;
    Ld slope;
};

TSquared SquaredMagnitude(const TPolynomial& even, const TPolynomial& odd, Ld u) {
    Ld e = 0, de = 0, o = 0, dO = 0;
    ValueAndSlope(even, u, e, de);
    ValueAndSlope(odd, u, o, dO);
    return {e * e + u * o * o, 2 * e * de + o * o + 2 * u * o * dO};
}

bool ValidSpeaker(const speaker::TThieleSmall& s) {
    // L2 and R2 must be both zero or both positive: one without the other makes the speaker
    // invalid, and with it the results NaN.
    return PositiveFinite(s.Re_ohm) && PositiveFinite(s.Le_uH) && PositiveFinite(s.fs_Hz) &&
           PositiveFinite(s.Qms) && PositiveFinite(s.Qes) && NonNegativeFinite(s.L2_uH) &&
           NonNegativeFinite(s.R2_ohm) && (s.L2_uH > 0) == (s.R2_ohm > 0);
}

} // namespace

THurwitzAngle::THurwitzAngle(const TPolynomial& x) {
    SplitEvenOdd(x, even_, odd_);
    firstOrder_ = x.size() <= 2;
    if (firstOrder_)
        return; // in [0, 90) degrees: atan2 alone
    // The even and odd parts each yield their own list of roots, so the merged list is sorted for
    // the binary search in At.
    for (const TPolynomial* part : {&even_, &odd_})
        for (const TSignChange& change : PositiveSignChanges(*part))
            turns_.push_back(change.x);
    std::sort(turns_.begin(), turns_.end());
}

long double THurwitzAngle::At(long double w) const {
    if (even_.empty())
        return 0;
    const Ld u = w * w;
    const Ld principal = std::atan2(w * Evaluate(odd_, u), Evaluate(even_, u));
    if (firstOrder_)
        return principal;
    // After k turns the angle lies in [k, k + 1) quarter turns: the whole
    // turns that bring atan2's value nearest the middle of that quarter.
    const auto k =
        static_cast<Ld>(std::upper_bound(turns_.begin(), turns_.end(), u) - turns_.begin());
    // With k = 2 the middle of the quarter is 225 degrees; if atan2 says -170, (225 + 170) / 360
    // rounds to 1 and the angle becomes 190 degrees.
    const Ld wholeTurns = std::round(((k + 0.5L) * kPi / 2 - principal) / (2 * kPi));
    return wholeTurns == 0 ? principal : principal + 2 * kPi * wholeTurns;
}

bool IsSecondOrder(const TNetwork& network) {
    return network.load.Le_uH == 0 && !network.zobel && !network.load.thieleSmall &&
           !network.load.measured;
}

TLoadResponse AnalyseNetwork(const TNetwork& network, double F_Hz) {
    if (IsSecondOrder(network))
        return AnalyseLoad(network.filter, network.load.R_ohm, F_Hz);
    const TExactResponse response(network);
    TLoadResponse row;
    row.load_ohm = network.load.R_ohm;
    row.f0_Hz = kNaN;
    row.Q = kNaN;
    // The divider alone, which needs no filter.
    row.dcGain_dB =
        std::isinf(network.load.R_ohm) || network.filter.dcr_ohm == 0
            ? 0.0
            : static_cast<double>(
                  -20 * std::log1p(static_cast<Ld>(network.filter.dcr_ohm) / network.load.R_ohm) /
                  kLn10);
    row.gainAtF_dB = response.GainDb(F_Hz);
    row.fMinus3dB_Hz = response.MinusThreeDbFrequency();
    row.peak = response.Peak();
    row.loadLe_uH = network.load.Le_uH;
    row.thieleSmall = network.load.thieleSmall;
    row.measured = network.load.measured;
    // load.R_ohm of a measured load is that of the fitted coil, so the divider computed above is
    // replaced by the curve's own.
    if (row.measured)
        row.dcGain_dB = response.DcGainDb(); // the held lowest point's divider
    row.secondOrder = false;
    return row;
}

TNetwork RowNetwork(const TFilter& filter, const TLoadResponse& row,
                    const std::optional<TZobel>& zobel) {
    // These tests come before the plain case because load_ohm and loadLe_uH are filled for such
    // rows too; falling through would keep the coil and lose the rest of the impedance.
    if (row.thieleSmall)
        return {filter, TLoad(*row.thieleSmall), zobel};
    if (row.measured)
        return {filter, TLoad(row.measured), zobel};
    return {filter, {row.load_ohm, row.loadLe_uH}, zobel};
}

TExactResponse::TExactResponse(const TNetwork& network) {
    const TFilter& filter = network.filter;
    const TLoad& load = network.load;
    // The pointer to the curve shares ownership with the load, so the curve lives as long as this
    // response. valid_ stays false on this path.
    if (load.measured) {
        // The file's points, not its coil model: every figure from the curve.
        measured_ = std::make_shared<const TMeasuredResponse>(
            filter,
            std::shared_ptr<const impedancefile::TImpedanceCurve>(load.measured,
                                                                  &load.measured->curve),
            network.zobel);
        return;
    }
    const bool open = std::isinf(load.R_ohm) && load.R_ohm > 0;
    valid_ = PositiveFinite(filter.L_uH) && PositiveFinite(filter.C_uF) &&
             NonNegativeFinite(filter.dcr_ohm) && (open || PositiveFinite(load.R_ohm)) &&
             NonNegativeFinite(load.Le_uH) &&
             (!network.zobel || (NonNegativeFinite(network.zobel->R_ohm) &&
                                 NonNegativeFinite(network.zobel->C_uF))) &&
             (!load.thieleSmall || ValidSpeaker(*load.thieleSmall));
    if (!valid_)
        return;
    const Ld L = filter.L_uH;
    const Ld C = filter.C_uF;
    // Units: impedances in Z0 = sqrt(L / C), time in 1 / w_r.
    const Ld z0 = std::sqrt(L / C);
    // uH times uF is 1e-12 s^2, whence the 1e6, while uH over uF is ohm^2 and needs no factor. For
    // 16 uH and 1 uF, z0 is 4 ohm and omega_ 250000 rad/s.
    omega_ = 1e6L / std::sqrt(L * C);
    undamped_ = open && filter.dcr_ohm == 0 && !network.zobel;
    if (IsSecondOrder(network))
        secondOrder_ = SecondOrder(filter, load.R_ohm);

    // L_e w_r / z0 reduces to L_e / L. A Thiele-Small load overwrites this factor just below.
    loadFactor_ = open ? TPolynomial{1.0L} : TPolynomial{load.R_ohm / z0, load.Le_uH / L};
    if (load.thieleSmall) {
        const speaker::TRationalImpedance z =
            speaker::NormalisedImpedance(*load.thieleSmall, z0, omega_);
        loadFactor_ = z.numerator;
        loadDenominator_ = z.denominator;
    }
    // R_z C_z w_r, with w_r = 1 / (z0 C), splits into these two ratios. Without a Zobel it is 0
    // and the factor becomes 1 + 0 p, whose angle is 0.
    const Ld zobelTime = network.zobel ? network.zobel->R_ohm / z0 * (network.zobel->C_uF / C) : 0;
    zobelFactor_ = {1.0L, zobelTime};
    numerator_ = Multiply(loadFactor_, zobelFactor_);

    // Y N: p N from C, the Zobel's factor from the load, gamma p times the
    // load's factor from the Zobel (gamma = C_z / C).
    TPolynomial admittance = Multiply({0.0L, 1.0L}, numerator_);
    if (!open)
        admittance = Add(admittance, Multiply(zobelFactor_, loadDenominator_));
    if (network.zobel)
        admittance = Add(admittance, Multiply({0.0L, network.zobel->C_uF / C}, loadFactor_));
    // With no DCR, no Zobel and a plain resistor equal to z0, N is 1, Y N is 1 + p, and D comes to
    // 1 + p + p^2, a Q of 1.
    denominator_ =
        Add(numerator_, Multiply({static_cast<Ld>(filter.dcr_ohm) / z0, 1.0L}, admittance));

    SplitEvenOdd(numerator_, numeratorEven_, numeratorOdd_);
    SplitEvenOdd(denominator_, denominatorEven_, denominatorOdd_);
    loadAngle_ = THurwitzAngle(loadFactor_);
    denominatorAngle_ = THurwitzAngle(denominator_);
}

long double TExactResponse::Normalised(double f_Hz) const {
    return 2 * kPi * static_cast<Ld>(f_Hz) / omega_;
}

long double TExactResponse::SquaredGain(long double u) const {
    const Ld num = SquaredMagnitude(numeratorEven_, numeratorOdd_, u).value;
    const Ld den = SquaredMagnitude(denominatorEven_, denominatorOdd_, u).value;
    // A zero denominator gives infinity outright, so that 0 / 0 cannot turn it into NaN.
    return den == 0 ? std::numeric_limits<Ld>::infinity() : num / den;
}

std::complex<double> TExactResponse::At(double f_Hz) const {
    if (measured_)
        return measured_->At(f_Hz);
    if (!valid_)
        return {kNaN, kNaN};
    const std::complex<Ld> p(0, Normalised(f_Hz));
    const std::complex<Ld> h = Evaluate(numerator_, p) / Evaluate(denominator_, p);
    return {static_cast<double>(h.real()), static_cast<double>(h.imag())};
}

double TExactResponse::GainDb(double f_Hz) const {
    if (measured_)
        return measured_->GainDb(f_Hz);
    if (!valid_)
        return kNaN;
    if (secondOrder_)
        return design::GainDb(*secondOrder_, f_Hz);
    const Ld w = Normalised(f_Hz);
    return static_cast<double>(10 * std::log10(SquaredGain(w * w)));
}

double TExactResponse::DcGainDb() const {
    if (measured_)
        return measured_->DcGainDb();
    if (!valid_)
        return kNaN;
    return static_cast<double>(20 * std::log10(numerator_.front() / denominator_.front()));
}

double TExactResponse::PhaseDeg(double f_Hz) const {
    if (measured_)
        return measured_->PhaseDeg(f_Hz);
    if (!valid_)
        return kNaN;
    const Ld w = Normalised(f_Hz);
    // Adding the factors' continuous angles and subtracting the denominator's avoids the jumps
    // that arg of the finished quotient would have.
    Ld numeratorAngle = loadAngle_.At(w);
    if (zobelFactor_.size() == 2)
        numeratorAngle += std::atan2(zobelFactor_[1] * w, zobelFactor_[0]);
    return static_cast<double>((numeratorAngle - denominatorAngle_.At(w)) * 180 / kPi);
}

double TExactResponse::GroupDelay_s(double f_Hz) const {
    if (measured_) {
        // A central difference of the phase, a relative 1e-4 either side:
        // the curve is smooth there but for its points, where the slope of
        // the interpolation steps and the difference averages the two.
        const double h = f_Hz * 1e-4;
        // At 0 Hz the step is zero and there is no difference to take; a negative or NaN frequency
        // ends here too.
        if (!(h > 0))
            return kNaN;
        const double up = measured_->PhaseDeg(f_Hz + h);
        const double down = measured_->PhaseDeg(f_Hz - h);
        return -(up - down) / (720 * h); // degrees per hertz to seconds
    }
    if (!valid_)
        return kNaN;
    const std::complex<Ld> p(0, Normalised(f_Hz));
    // The derivatives are taken in p = s / w_r, so this logarithmic slope has no unit until the
    // division by omega_ gives seconds.
    const std::complex<Ld> logSlope =
        Evaluate(Derivative(denominator_), p) / Evaluate(denominator_, p) -
        Evaluate(Derivative(numerator_), p) / Evaluate(numerator_, p);
    return static_cast<double>(logSlope.real() / omega_);
}

double TExactResponse::MinusThreeDbFrequency() const {
    if (measured_)
        return measured_->MinusThreeDbFrequency();
    if (!valid_)
        return kNaN;
    // 2 |D(0)|^2 |N|^2 - |N(0)|^2 |D|^2: positive at DC, negative far above.
    const Ld n0 = numerator_.front() * numerator_.front();
    const Ld d0 = denominator_.front() * denominator_.front();
    const TPolynomial halfPower =
        Add(Scale(SquaredMagnitudePolynomial(numeratorEven_, numeratorOdd_), 2 * d0),
            Scale(SquaredMagnitudePolynomial(denominatorEven_, denominatorOdd_), -n0));
    const auto accurate = [&](Ld u) {
        return 2 * d0 * SquaredMagnitude(numeratorEven_, numeratorOdd_, u).value -
               n0 * SquaredMagnitude(denominatorEven_, denominatorOdd_, u).value;
    };
    // Stays NaN when no falling change is found, and the square root passes that on. Overwriting
    // at each falling change leaves the last one, which relies on the changes arriving by rising
    // u.
    Ld last = std::numeric_limits<Ld>::quiet_NaN();
    for (const TSignChange& change : PositiveSignChanges(halfPower, accurate))
        if (!change.rising)
            last = change.x;
    return static_cast<double>(omega_ * std::sqrt(last) / (2 * kPi));
}

std::optional<TPeak> TExactResponse::Peak() const {
    if (measured_)
        return measured_->Peak();
    if (!valid_)
        return TPeak{kNaN, kNaN};
    // The denominator vanishes at this resonance, so the search is skipped and omega_ itself gives
    // the frequency.
    if (undamped_)
        return TPeak{kInf, static_cast<double>(omega_ / (2 * kPi))};
    // dG/du has the sign of N2' D2 - N2 D2'.
    const TPolynomial n2 = SquaredMagnitudePolynomial(numeratorEven_, numeratorOdd_);
    const TPolynomial d2 = SquaredMagnitudePolynomial(denominatorEven_, denominatorOdd_);
    const TPolynomial slope =
        Add(Multiply(Derivative(n2), d2), Scale(Multiply(n2, Derivative(d2)), -1));
    const auto accurate = [&](Ld u) {
        const TSquared n = SquaredMagnitude(numeratorEven_, numeratorOdd_, u);
        const TSquared d = SquaredMagnitude(denominatorEven_, denominatorOdd_, u);
        return n.slope * d.value - n.value * d.slope;
    };
    const Ld dc = SquaredGain(0);
    // Starting above DC by the margin makes one comparison do both jobs: refusing flat maxima and
    // keeping the highest.
    Ld best = dc * (1 + kFlatMargin);
    std::optional<Ld> bestU;
    for (const TSignChange& change : PositiveSignChanges(slope, accurate)) {
        if (change.rising)
            continue; // a dip
        const Ld g = SquaredGain(change.x);
        if (g > best) {
            best = g;
            bestU = change.x;
        }
    }
    if (!bestU)
        return std::nullopt;
    // log1p of the relative excess keeps the digits of a tiny peak. A maximum at twice the DC
    // power gives 10 ln 2 / ln 10 = 3.01 dB.
    return TPeak{static_cast<double>(10 * std::log1p((best - dc) / dc) / kLn10),
                 static_cast<double>(omega_ * std::sqrt(*bestU) / (2 * kPi))};
}

} // namespace korvane::design
