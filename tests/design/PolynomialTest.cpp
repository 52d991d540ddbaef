// Sign changes of polynomials built from known roots: the roots of odd
// multiplicity on the positive axis are found, in order and with the
// direction of the crossing; the others are not.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "design/Polynomial.h"

namespace korvane::design {
namespace {

using Ld = long double;

struct RootCase {
    const char* name;
    friend void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }
    Ld lead;                  // the leading coefficient's sign and size
    std::vector<Ld> roots;    // real roots, repeated for multiplicity
    std::vector<Ld> expected; // the positive roots of odd multiplicity, ascending
    Ld tolerance;             // relative
};

TPolynomial FromRoots(Ld lead, const std::vector<Ld>& roots) {
    TPolynomial p{lead};
    for (const Ld root : roots)
        p = Multiply(p, {-root, 1.0L});
    return p;
}

class SignChanges : public testing::TestWithParam<RootCase> {};

TEST_P(SignChanges, FindsTheRootsOfOddMultiplicity) {
    const RootCase& c = GetParam();
    const TPolynomial p = FromRoots(c.lead, c.roots);
    // The product form itself is the accurate value.
    const auto product = [&](Ld x) {
        Ld value = c.lead;
        for (const Ld root : c.roots)
            value *= x - root;
        return value;
    };
    for (const bool withProduct : {false, true}) {
        const std::vector<TSignChange> changes =
            withProduct ? PositiveSignChanges(p, product) : PositiveSignChanges(p);
        ASSERT_EQ(changes.size(), c.expected.size()) << (withProduct ? "product" : "expanded");
        for (std::size_t i = 0; i < changes.size(); ++i) {
            EXPECT_LE(std::fabs(changes[i].x / c.expected[i] - 1), c.tolerance)
                << i << ": " << static_cast<double>(changes[i].x);
            // Just past the root the sign is the one the crossing leads to.
            const Ld after = product(changes[i].x * (1 + 1e-6L));
            EXPECT_EQ(changes[i].rising, after > 0) << i;
        }
    }
}

const RootCase kRootCases[] = {
    {"Linear", 1, {2}, {2}, 1e-18},
    {"LinearNegativeRootOnly", 1, {-2}, {}, 0},
    {"ThreeSimple", -3, {0.5, 2, 7}, {0.5, 2, 7}, 1e-17},
    {"NegativeAndPositive", 2, {-5, -1, 3, 4}, {3, 4}, 1e-17},
    {"DoubleRootTouches", 1, {1, 1, 3}, {3}, 1e-17},
    {"TripleRootCrosses", 1, {2, 2, 2}, {2}, 3e-6},
    {"RootAtZeroIsNotPositive", 1, {0, 0, 0.25}, {0.25}, 1e-18},
    {"ScalesFarApart", 1, {1e-30L, 1, 1e30L}, {1e-30L, 1, 1e30L}, 1e-15},
    {"TinyLeadingCoefficient", 1e-40L, {1e-3L, 1e20L}, {1e-3L, 1e20L}, 1e-15},
    {"CloseRoots", 1, {1, 1.001L, 1.002L}, {1, 1.001L, 1.002L}, 1e-11},
    {"FiveRootsDegreeFive", 1, {0.1L, 0.3L, 1, 3, 10}, {0.1L, 0.3L, 1, 3, 10}, 1e-16},
    {"NoRealRoots", 1, {}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, SignChanges, testing::ValuesIn(kRootCases), CaseName());

// x^2 + 1 and (x^2 + 1)(x - 5): complex roots give no sign change.
TEST(SignChanges, ComplexRootsAreLeftOut) {
    EXPECT_TRUE(PositiveSignChanges({1, 0, 1}).empty());
    const std::vector<TSignChange> changes = PositiveSignChanges(Multiply({1, 0, 1}, {-5, 1}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].x, 5);
    EXPECT_TRUE(changes[0].rising);
}

TEST(SignChanges, ConstantsAndZeroHaveNone) {
    EXPECT_TRUE(PositiveSignChanges({}).empty());
    EXPECT_TRUE(PositiveSignChanges({3}).empty());
    EXPECT_TRUE(PositiveSignChanges({0, 0}).empty());
    EXPECT_TRUE(PositiveSignChanges({0, 0, 5, 0}).empty()); // 5 x^2: a root at 0 only
}

TEST(PolynomialArithmetic, AgreesWithValuesAtPoints) {
    const TPolynomial a{1, -2, 3};
    const TPolynomial b{0.5L, 4};
    for (const Ld x : {-2.0L, 0.0L, 0.25L, 7.0L}) { // exact in binary: no rounding to differ
        const Ld va = 1 - 2 * x + 3 * x * x;
        const Ld vb = 0.5L + 4 * x;
        EXPECT_EQ(Evaluate(Multiply(a, b), x), va * vb);
        EXPECT_EQ(Evaluate(Add(a, b), x), va + vb);
        EXPECT_EQ(Evaluate(Scale(a, -3), x), -3 * va);
        EXPECT_EQ(Evaluate(Derivative(a), x), -2 + 6 * x);
    }
    const std::complex<Ld> j(0, 1);
    EXPECT_EQ(Evaluate(a, j), std::complex<Ld>(-2, -2)); // 1 - 2j - 3
}

} // namespace
} // namespace korvane::design
