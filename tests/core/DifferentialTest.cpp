// Random texts and values against the exact reference: a fixed seed, and the
// first mismatch stops the run with everything needed to reproduce it.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "../support/AddressSanitizer.h"

#include "core/DecimalRounding.h"
#include "core/Exceptions.h"
#include "core/Extended.h"
#include "core/NumberText.h"
#include "support/ExactReference.h"

namespace korvane {
namespace {

using reference::Binary;
using reference::CompareScaled;
using reference::Decimal;

constexpr TFormatSettings kPoint{U'.', U','};

// The long sweeps run in full in the optimised build and at a twentieth of
// their size under the sanitizers, which slow the reference about eightfold.
constexpr long kSweepDivisor = KORVANE_ADDRESS_SANITIZER ? 20 : 1;

// The decimal N * 10^k that a generated text stands for.
struct DecimalText {
    std::string text;
    std::string digits; // N, leading zeros allowed
    long scale = 0;     // k
    bool negative = false;
};

// Whether StrToFloat refuses the text exactly when its value lies beyond the
// extended range, and otherwise reads the nearest extended value.
::testing::AssertionResult ReadsExactly(const DecimalText& t) {
    const bool overflows = reference::OverflowsExtended(t.digits, t.scale);
    long double x = 0;
    try {
        x = StrToFloat(t.text, kPoint);
    } catch (const EConvertError&) {
        if (overflows)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "refused " << t.text;
    }
    if (overflows)
        return ::testing::AssertionFailure() << "accepted " << t.text;
    std::string why;
    if (!reference::IsNearestExtended(t.digits, t.scale, t.negative ? -x : x, why))
        return ::testing::AssertionFailure()
               << t.text << " read as " << std::hexfloat << x << ": " << why;
    return ::testing::AssertionSuccess();
}

DecimalText RandomText(std::mt19937_64& random) {
    auto pick = [&random](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    DecimalText t;
    const long length = pick(0, 9) == 0 ? pick(20, 80) : pick(1, 21);
    const int style = static_cast<int>(pick(0, 3));
    for (long i = 0; i < length; ++i) {
        char digit = static_cast<char>('0' + pick(0, 9));
        if (style == 1 && i > 0 && pick(0, 4) != 0)
            digit = '9'; // runs of nines carry
        if (style == 2 && i > 0 && pick(0, 4) != 0)
            digit = '0'; // runs of zeros sit on exact values
        t.digits += digit;
    }
    const long point = pick(0, length);
    const long exponent = pick(0, 19) == 0 ? pick(-4999, 4999) : pick(-340, 340);
    t.negative = pick(0, 1) == 1;
    t.scale = exponent - (length - point);
    t.text = (t.negative ? "-" : "") + t.digits.substr(0, point) + "." + t.digits.substr(point) +
             "e" + std::to_string(exponent);
    return t;
}

// Exactly the midpoint between an extended value and its upper neighbour,
// and a hair either side of it: the hardest texts to round.
DecimalText MidpointText(std::mt19937_64& random, int side) {
    std::uniform_int_distribution<std::uint64_t> bits;
    const std::uint64_t significand = bits(random) | (std::uint64_t{1} << 63);
    const long exponent = std::uniform_int_distribution<long>(-260, 200)(random);
    Decimal n(significand);
    n.MulAdd(2, 1);
    // (2M + 1) * 2^(e-1) as digits * 10^point.
    long point = 0;
    if (exponent - 1 >= 0) {
        n.MulPow(2, exponent - 1);
    } else {
        n.MulPow(5, 1 - exponent);
        point = exponent - 1;
    }
    std::string digits = n.Digits();
    if (side > 0)
        digits += "1";
    if (side < 0) {
        for (std::size_t i = digits.size(); i-- > 0;) {
            if (digits[i] != '0') {
                --digits[i];
                break;
            }
            digits[i] = '9';
        }
        digits += "9";
    }
    DecimalText t;
    t.digits = digits;
    t.scale = point - (side != 0 ? 1 : 0);
    t.text = digits + "e" + std::to_string(t.scale);
    if (t.scale < -499 || t.scale > 499)
        t.text.clear(); // the exponent cannot be written; skip
    return t;
}

TEST(Differential, StrToFloatIsCorrectlyRounded) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        DecimalText t = i % 4 == 3 ? MidpointText(random, i % 3 - 1) : RandomText(random);
        if (t.text.empty())
            continue;
        ASSERT_TRUE(ReadsExactly(t)) << "case " << i;
    }
}

// Texts that the 128-bit scaling reads: more than 19 digits, or a power of
// ten beyond 10^27; one in fifty at either end of the extended range.
DecimalText ScaledText(std::mt19937_64& random, long i) {
    auto pick = [&random](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    DecimalText t;
    const long length = i % 2 == 0 ? pick(20, 45) : pick(1, 19);
    const long style = pick(0, 2);
    for (long k = 0; k < length; ++k) {
        char digit = static_cast<char>('0' + pick(k == 0 ? 1 : 0, 9));
        if (style == 1 && k > 0 && pick(0, 4) != 0)
            digit = '9';
        if (style == 2 && k > 0 && pick(0, 4) != 0)
            digit = '0';
        t.digits += digit;
    }
    long exponent = pick(-340, 340);
    if (i % 50 == 7)
        exponent = pick(0, 1) == 0 ? pick(4925, 4933) : pick(-4952, -4940);
    t.negative = pick(0, 1) == 1;
    t.scale = exponent - (length - 1);
    t.text = (t.negative ? "-" : "") + t.digits.substr(0, 1) + "." + t.digits.substr(1) + "e" +
             std::to_string(exponent);
    return t;
}

TEST(Differential, StrToFloatOfLongAndScaledTextsIsCorrectlyRounded) {
    std::mt19937_64 random(20261219);
    const long cases = 200000 / kSweepDivisor;
    for (long i = 0; i < cases; ++i) {
        const DecimalText t = ScaledText(random, i);
        ASSERT_TRUE(ReadsExactly(t)) << "case " << i;
    }
}

// The exact value of a finite nonzero magnitude rounded half-even to 18
// significant digits: the digits and E with magnitude ~ 0.d1...d18 * 10^E.
std::pair<std::string, long> ReferenceEighteenDigits(long double magnitude) {
    auto [exact, point] = reference::ExactDecimal(reference::Decompose(magnitude));
    // 0.d1d2... * 10^point; the exact digits never start with a zero.
    std::string s18 = exact.substr(0, 18);
    s18.resize(18, '0');
    if (exact.size() > 18) {
        const std::string rest = exact.substr(18);
        const int cmp = rest[0] != '5'
                            ? (rest[0] < '5' ? -1 : 1)
                            : (rest.find_first_not_of('0', 1) == std::string::npos ? 0 : 1);
        if (cmp > 0 || (cmp == 0 && (s18.back() - '0') % 2 == 1)) {
            long i = 17;
            for (; i >= 0 && s18[i] == '9'; --i)
                s18[i] = '0';
            if (i < 0) {
                s18 = "1" + s18.substr(0, 17);
                ++point;
            } else {
                ++s18[i];
            }
        }
    }
    return {s18, point};
}

// The written form by the textbook route: the exact value rounded half-even
// to 18 significant digits, then half-up to a quantum of 10^-D or
// 10^(E-P), whichever is coarser, then laid out.
std::string ReferenceFormat(double value, int precision, int digits, const TFormatSettings& s,
                            const std::pair<std::string, long>& eighteen) {
    if (value == 0)
        return digits > 0 ? "0." + std::string(digits, '0') : "0";
    const auto& [s18, point] = eighteen;
    // s18 * 10^(point-18); quantum exponent q.
    const long q = std::max<long>(-digits, point - precision);
    const long drop = q - (point - 18);
    unsigned __int128 units = 0;
    for (char c : s18)
        units = units * 10 + static_cast<unsigned>(c - '0');
    if (drop > 0) {
        unsigned __int128 divisor = 1;
        for (long i = 0; i < drop && i < 30; ++i)
            divisor *= 10;
        units = drop >= 30 ? 0 : (units + divisor / 2) / divisor;
    } else {
        for (long i = 0; i < -drop; ++i)
            units *= 10;
    }
    // value = units * 10^q
    std::string u;
    for (unsigned __int128 v = units; v != 0; v /= 10)
        u.insert(u.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    const std::string dec = EncodeUtf8(s.DecimalSeparator);
    if (u.empty())
        return digits > 0 ? "0" + dec + std::string(digits, '0') : "0";
    const std::string sign = value < 0 ? "-" : "";
    const long magnitude = static_cast<long>(u.size()) + q; // number of integer digits
    if (magnitude > precision) {
        std::string mantissa = u.substr(0, u.find_last_not_of('0') + 1);
        return sign + mantissa.substr(0, 1) +
               (mantissa.size() > 1 ? dec + mantissa.substr(1) : "") + "E" +
               std::to_string(magnitude - 1);
    }
    // Fixed point with exactly `digits` decimals: units * 10^(q + digits) is the text without
    // separator.
    std::string fixed = u + std::string(static_cast<std::size_t>(q + digits), '0');
    if (fixed.size() < static_cast<std::size_t>(digits) + 1)
        fixed.insert(0, static_cast<std::size_t>(digits) + 1 - fixed.size(), '0');
    std::string integer = fixed.substr(0, fixed.size() - digits);
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += EncodeUtf8(s.ThousandSeparator);
        grouped += integer[i];
    }
    return sign + grouped + (digits > 0 ? dec + fixed.substr(fixed.size() - digits) : "");
}

std::string ReferenceFormat(double value, int precision, int digits, const TFormatSettings& s) {
    if (value == 0)
        return ReferenceFormat(value, precision, digits, s, {});
    return ReferenceFormat(value, precision, digits, s, ReferenceEighteenDigits(std::fabs(value)));
}

double RandomDouble(std::mt19937_64& random) {
    auto pick = [&random](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    switch (pick(0, 3)) {
    case 0: { // any finite bit pattern
        double d = 0;
        do {
            const std::uint64_t bits = std::uniform_int_distribution<std::uint64_t>()(random);
            std::memcpy(&d, &bits, sizeof d);
        } while (!std::isfinite(d));
        return d;
    }
    case 1: { // a short decimal ending in 5: the nearest double sits on a rounding edge
        std::string text =
            std::to_string(pick(1, 999999999)) + "5e" + std::to_string(pick(-22, 12));
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), d);
        return pick(0, 1) == 1 ? -d : d;
    }
    case 2: { // 19 significant digits ending in 5: a tie at the 18th digit
        const double base = std::ldexp(1.0, static_cast<int>(pick(48, 49)));
        return base + std::ldexp(static_cast<double>(pick(0, 1L << 40)) * 2 + 1, -4);
    }
    default: // magnitudes Korvane usually shows
        return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                          static_cast<int>(pick(-20, 60)));
    }
}

TEST(Differential, FloatToStrFMatchesTheExactReference) {
    std::mt19937_64 random(15122026);
    const TFormatSettings settings[] = {{U'.', U','}, {U',', U'\u00A0'}, {U'.', 0}};
    for (int i = 0; i < 20000; ++i) {
        const double value = RandomDouble(random);
        // Korvane writes 15 digits with 2 or 0 decimals; 18 digits with 4
        // decimals show the 18-digit rounding itself.
        const bool widest = i % 5 == 0;
        const int precision = widest ? 18 : 15;
        const int digits = widest ? 4 : i % 2 == 0 ? 2 : 0;
        const TFormatSettings& s = settings[i % 3];
        const std::string expected = ReferenceFormat(value, precision, digits, s);
        ASSERT_EQ(FloatToStrF(value, ffNumber, precision, digits, s), expected)
            << "case " << i << ": " << std::hexfloat << value << " (" << std::defaultfloat
            << std::setprecision(17) << value << ") with precision " << precision << " and "
            << digits << " decimals";
    }
}

// Every precision and number of decimals the clamps allow, and the clamps
// themselves: each layout of the integer and fraction digits.
TEST(Differential, FloatToStrFMatchesTheExactReferenceAtEveryPrecisionAndDecimals) {
    std::mt19937_64 random(20261217);
    const TFormatSettings settings[] = {{U'.', U','}, {U',', U'\u00A0'}, {U'.', 0}, {0, U'\u2009'}};
    for (int i = 0; i < 20000; ++i) {
        const double value = RandomDouble(random);
        const int precision = std::uniform_int_distribution<int>(0, 20)(random);
        const int digits = std::uniform_int_distribution<int>(-1, 20)(random);
        const TFormatSettings& s = settings[i % 4];
        const std::string expected =
            ReferenceFormat(value, std::clamp(precision, 2, 18), std::clamp(digits, 0, 18), s);
        ASSERT_EQ(FloatToStrF(value, ffNumber, precision, digits, s), expected)
            << "case " << i << ": " << std::hexfloat << value << " (" << std::defaultfloat
            << std::setprecision(17) << value << ") with precision " << precision << " and "
            << digits << " decimals";
    }
}

std::string ToDigits(unsigned __int128 v) {
    std::string digits;
    for (; v != 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    return digits.empty() ? "0" : digits;
}

// Positive doubles of the whole range, most of them where the 18-digit
// rounding is hardest: the case number picks the kind, so a failure names it.
double BoundaryDouble(std::mt19937_64& random, long i) {
    auto pick = [&random](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    auto bits = [&random] { return std::uniform_int_distribution<std::uint64_t>()(random); };
    auto fromBits = [](std::uint64_t b) {
        double d = 0;
        std::memcpy(&d, &b, sizeof d);
        return d;
    };
    auto step = [](double d, long ulps) {
        for (; ulps > 0; --ulps)
            d = std::nextafter(d, std::numeric_limits<double>::infinity());
        for (; ulps < 0 && d > std::numeric_limits<double>::denorm_min(); ++ulps)
            d = std::nextafter(d, 0.0);
        return d;
    };
    switch (i % 8) {
    case 0: { // any finite bit pattern
        double d = 0;
        do
            d = fromBits(bits() >> 1);
        while (!std::isfinite(d) || d == 0);
        return d;
    }
    case 1: { // subnormal
        const std::uint64_t fraction = bits() >> (pick(0, 1) == 0 ? 12 : pick(12, 63));
        return fromBits(fraction == 0 ? 1 : fraction);
    }
    case 2: { // the nearest double to 10^k and its neighbours: E changes there
        const std::string text = "1e" + std::to_string(pick(-323, 308));
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), d);
        return step(d, pick(-3, 3));
    }
    case 3: // 2^k and its neighbours: the binary exponent's estimate of E changes there
        return step(std::ldexp(1.0, static_cast<int>(pick(-1074, 1023))), pick(-3, 3));
    case 4: { // exactly a tie at the 18th digit: J * 2^-(n+1) with J * 5^n odd, 18 digits
        const long n = pick(2, 26);
        std::uint64_t five = 1;
        for (long k = 0; k < n; ++k)
            five *= 5;
        const std::uint64_t low = (200000000000000000ULL + five - 1) / five;
        const std::uint64_t high = std::min(1999999999999999999ULL / five, (1ULL << 53) - 1);
        std::uint64_t j = std::uniform_int_distribution<std::uint64_t>(low, high)(random) | 1;
        if (j > high)
            j -= 2;
        const double tie = std::ldexp(static_cast<double>(j), static_cast<int>(-n - 1));
        return pick(0, 3) == 0 ? step(tie, pick(0, 1) == 0 ? -1 : 1) : tie;
    }
    case 5: { // nearest a 19-digit decimal ending in 5, anywhere in the range
        double d = 0;
        do {
            const std::string text = std::to_string(pick(100000000000000000, 999999999999999999)) +
                                     "5e" + std::to_string(pick(-342, 290));
            std::from_chars(text.data(), text.data() + text.size(), d);
        } while (d == 0 || !std::isfinite(d));
        return step(d, pick(-1, 1));
    }
    case 6: // the two ends of the range
        return pick(0, 1) == 0 ? step(std::numeric_limits<double>::max(), -pick(0, 1000))
                               : step(std::numeric_limits<double>::min(), pick(-1000, 1000));
    default: // magnitudes Korvane usually shows
        return std::ldexp(std::uniform_real_distribution<double>(0.5, 1)(random),
                          static_cast<int>(pick(-30, 60)));
    }
}

// Millions of doubles: their 18 digits against the reference, and every
// fourth one written in full.
TEST(Differential, EighteenDigitsOfDoublesMatchTheExactReference) {
    std::mt19937_64 random(20261216);
    const TFormatSettings settings[] = {{U'.', U','}, {U',', U'\u00A0'}, {U'.', 0}};
    const long cases = 3000000 / kSweepDivisor;
    for (long i = 0; i < cases; ++i) {
        const double value = BoundaryDouble(random, i);
        const auto expected = ReferenceEighteenDigits(value);
        const detail::EighteenDigits got = detail::RoundToEighteenDigits(value);
        ASSERT_TRUE(ToDigits(got.digits) == expected.first && got.exponent == expected.second)
            << "case " << i << " (kind " << i % 8 << "): " << std::hexfloat << value << " ("
            << std::defaultfloat << std::setprecision(17) << value << ") gave " << got.digits
            << " E" << got.exponent << ", exactly " << expected.first << " E" << expected.second;
        // The double's own bits give the extended value it widens to.
        const double signedValue = i % 3 == 0 ? -value : value;
        ASSERT_TRUE(detail::SplitDouble(signedValue) == detail::SplitExtended(signedValue))
            << "case " << i << ": " << std::hexfloat << signedValue;
        if (i % 4 != 0)
            continue;
        const int precision = i % 5 == 0 ? 18 : 15;
        const int digits = i % 5 == 0 ? 4 : i % 2 == 0 ? 2 : 0;
        const TFormatSettings& s = settings[i % 7 % 3];
        const std::string reference = ReferenceFormat(signedValue, precision, digits, s, expected);
        ASSERT_EQ(FloatToStrF(signedValue, ffNumber, precision, digits, s), reference)
            << "case " << i << ": " << std::hexfloat << signedValue << " with precision "
            << precision << " and " << digits << " decimals";
        ASSERT_EQ(FloatToText(signedValue, ffNumber, precision, digits, s).View(), reference)
            << "case " << i << " from the double's bits";
    }
}

// Extended values that no double can be: ties above 10^18, where 10^-1 and
// 10^-2 are inexact and only the big-integer path can decide, their
// neighbours, and ties below, where the scaled product is exact.
long double ExtendedTie(std::mt19937_64& random, long i) {
    auto pick = [&random](long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random);
    };
    long double tie = 0;
    if (i % 2 == 0) {
        // (I + 1/2) * 10^q for q = 1 or 2, within 64 bits
        const long q = pick(1, 2);
        const long top = q == 1 ? 999999999999999999 : 368934881474191031; // < 2^64 / 50
        const auto half = static_cast<std::uint64_t>(pick(100000000000000000, top)) * 10 + 5;
        tie = static_cast<long double>(half) * (q == 1 ? 1 : 10);
    } else {
        // J * 2^-(n+1) with J * 5^n an odd number of 18 digits, J < 2^64
        const long n = pick(0, 27);
        unsigned __int128 five = 1;
        for (long k = 0; k < n; ++k)
            five *= 5;
        const auto low = static_cast<std::uint64_t>((200000000000000000 + five - 1) / five);
        const auto high = static_cast<std::uint64_t>(
            std::min<unsigned __int128>(1999999999999999999 / five, ~std::uint64_t{0}));
        std::uint64_t j = std::uniform_int_distribution<std::uint64_t>(low, high)(random) | 1;
        if (j > high)
            j -= 2;
        tie = std::ldexp(static_cast<long double>(j), static_cast<int>(-n - 1));
    }
    switch (pick(0, 3)) {
    case 0:
        return std::nextafter(tie, 0.0L);
    case 1:
        return std::nextafter(tie, std::numeric_limits<long double>::infinity());
    default:
        return tie;
    }
}

TEST(Differential, EighteenDigitsOfExtendedTiesMatchTheExactReference) {
    std::mt19937_64 random(20261217);
    const long cases = 200000 / kSweepDivisor;
    for (long i = 0; i < cases; ++i) {
        const long double value = ExtendedTie(random, i);
        const auto expected = ReferenceEighteenDigits(value);
        const detail::EighteenDigits got = detail::RoundToEighteenDigits(value);
        ASSERT_TRUE(ToDigits(got.digits) == expected.first && got.exponent == expected.second)
            << "case " << i << ": " << std::hexfloat << value << " gave " << got.digits << " E"
            << got.exponent << ", exactly " << expected.first << " E" << expected.second;
    }
}

// Any extended value, from the smallest subnormal to the largest: the fast
// path against the big-integer path, which the reference has judged above;
// and a sample against the reference itself, whose expansion of 2^-16445 is
// slow.
TEST(Differential, EighteenDigitsOfAnyExtendedValueMatchTheBigIntegerPath) {
    std::mt19937_64 random(20261218);
    std::uniform_int_distribution<std::uint64_t> bits;
    const long cases = 100000 / kSweepDivisor;
    for (long i = 0; i < cases; ++i) {
        const std::uint64_t significand = i % 5 == 0 ? bits(random) >> (bits(random) % 64)
                                                     : bits(random) | (std::uint64_t{1} << 63);
        const int biased = i % 5 == 0 ? 0 : static_cast<int>(bits(random) % 32766) + 1;
        if (significand == 0)
            continue;
        const long double value = detail::MakeExtended({false, significand, biased});
        const detail::EighteenDigits got = detail::RoundToEighteenDigits(value);
        ASSERT_EQ(got, detail::RoundToEighteenDigitsExactly(value))
            << "case " << i << ": " << std::hexfloat << value;
        if (i % 200 != 0)
            continue;
        const auto expected = ReferenceEighteenDigits(value);
        ASSERT_TRUE(ToDigits(got.digits) == expected.first && got.exponent == expected.second)
            << "case " << i << ": " << std::hexfloat << value << " gave " << got.digits << " E"
            << got.exponent << ", exactly " << expected.first << " E" << expected.second;
    }
}

// Every entry of the power-of-ten table is the truncated top 128 bits of the
// exact power, the powers between entries lie within the stated bound, and
// those with a 128-bit significand are exact.
TEST(Differential, PowersOfTenAreWithinTheirBounds) {
    auto check = [](int n) {
        const detail::PowerOfTen p = detail::ApproximatePowerOfTen(n);
        const bool entry = n % detail::kPowerOfTenStep == 0;
        ASSERT_GE(p.significand >> 127, 1U) << "10^" << n << " is not normalised";
        // 10^n / 2^b, as 2^n * 5^n vs 2^b * P, with negative powers moved across.
        const long twos = n - p.binaryExponent;
        auto compareWith = [&](unsigned __int128 significand) {
            const Decimal candidate = Decimal::FromDigits(ToDigits(significand));
            return CompareScaled(Decimal(1), std::max(twos, 0L), std::max(n, 0), candidate,
                                 std::max(-twos, 0L), std::max(-n, 0));
        };
        ASSERT_GE(compareWith(p.significand), 0) << "10^" << n << " lies below its significand";
        ASSERT_EQ(compareWith(p.significand) == 0, p.exact) << "10^" << n;
        ASSERT_EQ(p.exact, n >= 0 && n <= 55) << "10^" << n;
        ASSERT_LT(compareWith(p.significand + (entry ? 1 : 3)), 0)
            << "10^" << n << " lies beyond its bound";
    };
    for (int a = detail::kMinPowerOfTen / detail::kPowerOfTenStep;
         a <= detail::kMaxPowerOfTen / detail::kPowerOfTenStep; ++a) {
        for (int b : {0, 1, 26}) {
            const int n = a * detail::kPowerOfTenStep + b;
            if (n >= detail::kMinPowerOfTen && n <= detail::kMaxPowerOfTen)
                check(n);
        }
    }
    for (int n = -400; n <= 400; ++n)
        check(n);
    check(detail::kMinPowerOfTen);
    check(detail::kMaxPowerOfTen);
}

} // namespace
} // namespace korvane
