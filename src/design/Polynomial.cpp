#include "design/Polynomial.h"

#include <algorithm>
#include <cmath>

namespace korvane::design {

namespace {

using Ld = long double;

int SignOf(Ld value) {
    return (value > 0) - (value < 0);
}

// A point strictly between two positive numbers, in the middle of their
// logarithms; a or b when they are neighbours.
Ld GeometricMiddle(Ld a, Ld b) {
    const Ld ratio = b / a;
    return std::isfinite(ratio) ? a * std::sqrt(ratio) : std::sqrt(a) * std::sqrt(b);
}

// The one sign change of a monotonic piece [a, b] whose ends have the signs
// sa and -sa.
Ld Bisect(const std::function<Ld(Ld)>& value, Ld a, Ld b, int sa) {
    for (int step = 0; step < 1000; ++step) {
        const Ld m = GeometricMiddle(a, b);
        if (!(m > a && m < b))
            break;
        const int sm = SignOf(value(m));
        if (sm == 0)
            return m;
        (sm == sa ? a : b) = m;
    }
    return b;
}

// The sign changes of p in (lo, hi), where p's own signs at the ends are
// slo and shi (0 when unknown: evaluated).
std::vector<TSignChange> SignChangesBetween(const TPolynomial& p,
                                            const std::function<Ld(Ld)>& value, Ld lo, Ld hi,
                                            int slo, int shi) {
    if (p.size() < 2)
        return {};
    // Between two neighbouring sign changes of p', p is monotonic.
    const TPolynomial slope = Derivative(p);
    const auto polynomial = [&slope](Ld x) { return Evaluate(slope, x); };
    std::vector<Ld> points{lo};
    for (const TSignChange& turn : SignChangesBetween(slope, polynomial, lo, hi, 0, 0))
        points.push_back(turn.x);
    points.push_back(hi);

    std::vector<int> signs(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        signs[i] = SignOf(value(points[i]));
    if (slo != 0)
        signs.front() = slo;
    if (shi != 0)
        signs.back() = shi;

    std::vector<TSignChange> changes;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (signs[i] * signs[i + 1] < 0) {
            changes.push_back({Bisect(value, points[i], points[i + 1], signs[i]), signs[i] < 0});
        } else if (signs[i + 1] == 0 && i + 2 < points.size() && signs[i] * signs[i + 2] < 0) {
            // The turning point is itself the root.
            changes.push_back({points[i + 1], signs[i] < 0});
        }
    }
    return changes;
}

} // namespace

TPolynomial Add(const TPolynomial& a, const TPolynomial& b) {
    TPolynomial sum(std::max(a.size(), b.size()), 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        sum[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i)
        sum[i] += b[i];
    return sum;
}

TPolynomial Multiply(const TPolynomial& a, const TPolynomial& b) {
    if (a.empty() || b.empty())
        return {};
    TPolynomial product(a.size() + b.size() - 1, 0.0L);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return product;
}

TPolynomial Scale(const TPolynomial& a, long double factor) {
    TPolynomial scaled(a);
    for (Ld& c : scaled)
        c *= factor;
    return scaled;
}

TPolynomial Derivative(const TPolynomial& a) {
    if (a.size() < 2)
        return {};
    TPolynomial slope(a.size() - 1);
    for (std::size_t i = 1; i < a.size(); ++i)
        slope[i - 1] = a[i] * static_cast<Ld>(i);
    return slope;
}

long double Evaluate(const TPolynomial& a, long double x) {
    Ld sum = 0;
    for (auto c = a.rbegin(); c != a.rend(); ++c)
        sum = sum * x + *c;
    return sum;
}

std::complex<long double> Evaluate(const TPolynomial& a, std::complex<long double> x) {
    std::complex<Ld> sum = 0;
    for (auto c = a.rbegin(); c != a.rend(); ++c)
        sum = sum * x + *c;
    return sum;
}

std::vector<TSignChange> PositiveSignChanges(const TPolynomial& p,
                                             const std::function<long double(long double)>& sign) {
    std::size_t bottom = 0;
    std::size_t top = p.size();
    while (top > 0 && p[top - 1] == 0)
        --top;
    while (bottom < top && p[bottom] == 0)
        ++bottom;
    if (top - bottom < 2 || !std::isfinite(p[bottom]) || !std::isfinite(p[top - 1]))
        return {};
    // p / x^bottom: the same signs for every x > 0.
    const TPolynomial q(p.begin() + static_cast<std::ptrdiff_t>(bottom),
                        p.begin() + static_cast<std::ptrdiff_t>(top));
    Ld largestBelowTop = 0;
    Ld largestAboveBottom = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (i + 1 < q.size())
            largestBelowTop = std::max(largestBelowTop, std::fabs(q[i]));
        if (i > 0)
            largestAboveBottom = std::max(largestAboveBottom, std::fabs(q[i]));
    }
    const Ld lead = std::fabs(q.back());
    const Ld constant = std::fabs(q.front());
    const Ld hi = 1 + largestBelowTop / lead;
    const Ld lo = constant / (constant + largestAboveBottom);
    if (!(lo > 0 && hi > lo && std::isfinite(hi)))
        return {};
    const auto polynomial = [&q](Ld x) { return Evaluate(q, x); };
    // No root lies in (0, lo] or [hi, inf): p has the sign of its lowest
    // and of its highest coefficient there.
    return SignChangesBetween(q, sign ? sign : std::function<Ld(Ld)>(polynomial), lo, hi,
                              SignOf(q.front()), SignOf(q.back()));
}

} // namespace korvane::design
