/*
 * Computes a driver's impedance in two forms, as a complex value at one frequency and as a ratio
 * of polynomials, and derives the Zobel network for it. CompensatedImpedance builds on Impedance,
 * and that on CoilImpedance, while NormalisedImpedance restates the same model by itself, so a
 * change to the model has to be made in both places.
 */
#include "speaker/ThieleSmall.h"

#include <algorithm>

namespace korvane::speaker {

namespace {

using Ld = long double;
using Complex = std::complex<Ld>;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;

// Coefficients run from the lowest power up, so the product of powers i and j adds to power i + j.
// Both lists must be non-empty for the size of the product to hold.
std::vector<Ld> Multiply(const std::vector<Ld>& a, const std::vector<Ld>& b) {
    std::vector<Ld> product(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

std::vector<Ld> Add(const std::vector<Ld>& a, const std::vector<Ld>& b) {
    std::vector<Ld> sum(std::max(a.size(), b.size()), 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        sum[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i)
        sum[i] += b[i];
    return sum;
}

} // namespace

std::complex<long double> CoilImpedance(const TThieleSmall& speaker, long double f_Hz) {
    const Ld w = 2 * kPi * f_Hz;
    Complex z(0, w * speaker.Le_uH * 1e-6L);
    if (speaker.HasLossyCoil()) {
        const Complex l2(0, w * speaker.L2_uH * 1e-6L);
        const Ld r2 = speaker.R2_ohm;
        z += r2 * l2 / (r2 + l2);
    }
    return z;
}

std::complex<long double> Impedance(const TThieleSmall& speaker, long double f_Hz) {
    Complex z = Complex(speaker.Re_ohm) + CoilImpedance(speaker, f_Hz);
    // At 0 Hz the parallel inductance shorts the motional branch, which then adds nothing;
    // skipping it also avoids dividing by w * Lces = 0.
    if (speaker.fs_Hz > 0 && f_Hz > 0) {
        const Ld ws = 2 * kPi * static_cast<Ld>(speaker.fs_Hz);
        const Ld Re = speaker.Re_ohm;
        // With Re 6, Qms 3 and Qes 0.5, Res is 36 ohm.
        const Ld Res = Re * speaker.Qms / speaker.Qes;
        const Ld Cmes = speaker.Qes / (ws * Re);
        const Ld Lces = 1 / (ws * ws * Cmes);
        const Ld w = 2 * kPi * f_Hz;
        const Complex admittance = 1 / Res + 1.0L / Complex(0, w * Lces) + Complex(0, w * Cmes);
        z += 1.0L / admittance;
    }
    return z;
}

TRationalImpedance NormalisedImpedance(const TThieleSmall& speaker, long double z0_ohm,
                                       long double omega) {
    const Ld a = speaker.Re_ohm / z0_ohm;
    const Ld b = speaker.Le_uH * 1e-6L * omega / z0_ohm;
    std::vector<Ld> numerator{a, b};
    std::vector<Ld> denominator{1.0L};
    if (speaker.fs_Hz > 0) {
        const Ld k = omega / (2 * kPi * static_cast<Ld>(speaker.fs_Hz));
        const std::vector<Ld> motion{1.0L, k / speaker.Qms, k * k};
        numerator = Add(Multiply(numerator, motion), {0.0L, a * k / speaker.Qes});
        denominator = motion;
    }
    if (speaker.HasLossyCoil()) {
        const Ld g = speaker.R2_ohm / z0_ohm;
        const Ld h = speaker.L2_uH * 1e-6L * omega / z0_ohm;
        const std::vector<Ld> corner{g, h};
        // This needs the denominator still without the corner factor, so it must come before the
        // next line multiplies that in.
        numerator = Add(Multiply(numerator, corner), Multiply({0.0L, g * h}, denominator));
        denominator = Multiply(denominator, corner);
    }
    return {numerator, denominator};
}

TZobelSuggestion SuggestZobel(double Re_ohm, double Le_uH, double L2_uH) {
    const Ld L = static_cast<Ld>(Le_uH) + L2_uH;
    const Ld Re = Re_ohm;
    // Microhenries over ohms squared give microfarads directly: 450 uH and 6 ohm give 450 / 36 =
    // 12.5 uF.
    return {Re_ohm, static_cast<double>(L / (Re * Re)), L2_uH > 0};
}

std::complex<long double> CompensatedImpedance(const TThieleSmall& speaker, double zobelR_ohm,
                                               double zobelC_uF, long double f_Hz) {
    const Complex load = Impedance(speaker, f_Hz);
    // The capacitor's term divides by both f_Hz and zobelC_uF, so neither may be 0.
    const Complex zobel =
        Complex(zobelR_ohm) + 1.0L / Complex(0, 2 * kPi * f_Hz * zobelC_uF * 1e-6L);
    return load * zobel / (load + zobel);
}

} // namespace korvane::speaker
