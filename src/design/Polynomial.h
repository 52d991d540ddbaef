#pragma once

// Polynomials with real coefficients, and where they change sign on the
// positive axis. The exact response of a filter with a real load is a ratio
// of two such polynomials; its peak and its -3 dB point are where two
// polynomials built from them change sign. No Qt, no exceptions.
//
// Coefficients are long double, lowest power first: {a0, a1, a2} is
// a0 + a1 x + a2 x^2. The empty polynomial is zero.

#include <complex>
#include <functional>
#include <vector>

namespace korvane::design {

using TPolynomial = std::vector<long double>;

TPolynomial Add(const TPolynomial& a, const TPolynomial& b);
TPolynomial Multiply(const TPolynomial& a, const TPolynomial& b);
TPolynomial Scale(const TPolynomial& a, long double factor);
TPolynomial Derivative(const TPolynomial& a);

// Horner's rule.
long double Evaluate(const TPolynomial& a, long double x);
std::complex<long double> Evaluate(const TPolynomial& a, std::complex<long double> x);

// A point where a function changes sign, and the direction it crosses in.
struct TSignChange {
    long double x;
    bool rising; // from negative to positive
};

// Every x > 0 where `p` changes sign, ascending: the roots of odd
// multiplicity. A root of even multiplicity (where p touches zero) is no
// sign change and is left out.
//
// How: the roots lie between the bounds of Cauchy, |p0| / (|p0| + max|pk|)
// and 1 + max|pk / pn|; the sign changes of the derivative (found the same
// way, down to degree one) cut that interval into pieces on which p is
// monotonic, and a piece whose ends differ in sign holds exactly one root,
// which bisection on a logarithmic scale narrows to two neighbouring long
// doubles (the one returned is the first of them at which the sign has
// changed).
//
// `sign`, when given, replaces the polynomial's own value in the final
// decisions: pass an evaluation of the same function that is more accurate
// than the expanded coefficients (for instance from factors whose
// cancellation the expansion would hide). Coefficients that are exactly zero
// at the top are dropped; exact zeros at the bottom mean roots at 0, which
// are not positive and are not returned.
std::vector<TSignChange>
PositiveSignChanges(const TPolynomial& p, const std::function<long double(long double)>& sign = {});

} // namespace korvane::design
