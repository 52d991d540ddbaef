// Random texts and values against the exact reference: a fixed seed, and the
// first mismatch stops the run with everything needed to reproduce it.

#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "ExactReference.h"
#include "core/Exceptions.h"
#include "core/NumberText.h"

namespace korvane {
namespace {

using reference::Binary;
using reference::CompareScaled;
using reference::Decimal;

constexpr TFormatSettings kPoint{U'.', U','};
constexpr long kMinExtendedExponent = -16445; // of the smallest subnormal's unit

// The decimal N * 10^k that a generated text stands for.
struct DecimalText {
    std::string text;
    std::string digits; // N, leading zeros allowed
    long scale = 0;     // k
    bool negative = false;
};

// Whether x is the nearest extended value to N * 10^k, ties to even.
// Compares N * 10^k with the two midpoints around x.
bool IsCorrectlyRounded(const DecimalText& t, long double x, std::string& why) {
    const Decimal n = Decimal::FromDigits(t.digits);
    auto compareWith = [&](Decimal c, long twos) {
        // N * 2^k * 5^k  vs  c * 2^twos, with negative powers moved across.
        const long k = t.scale;
        return CompareScaled(n, std::max(k, 0L) + std::max(-twos, 0L), std::max(k, 0L),
                             std::move(c), std::max(twos, 0L) + std::max(-k, 0L), std::max(-k, 0L));
    };
    if (x == 0) {
        // At most half the smallest subnormal; the tie goes to zero.
        if (compareWith(Decimal(1), kMinExtendedExponent - 1) > 0) {
            why = "nonzero value read as zero";
            return false;
        }
        return true;
    }
    Binary b = reference::Decompose(x);
    // Subnormals and the smallest normal have a fixed unit.
    if (b.exponent < kMinExtendedExponent) {
        const long shift = kMinExtendedExponent - b.exponent;
        b.significand >>= shift;
        b.exponent = kMinExtendedExponent;
    }
    const bool even = b.significand % 2 == 0;
    const bool powerOfTwo =
        b.significand == (std::uint64_t{1} << 63) && b.exponent > kMinExtendedExponent;
    // Upper midpoint: (2M + 1) * 2^(e-1).
    Decimal upper(b.significand);
    upper.MulAdd(2, 1);
    const int aboveUpper = compareWith(upper, b.exponent - 1);
    // Lower midpoint: (2M - 1) * 2^(e-1), or (4M - 1) * 2^(e-2) below a power of two.
    Decimal twice(b.significand);
    twice.MulAdd(powerOfTwo ? 4 : 2);
    std::string lowerDigits = twice.Digits();
    for (std::size_t i = lowerDigits.size(); i-- > 0;) { // minus one, as text
        if (lowerDigits[i] != '0') {
            --lowerDigits[i];
            break;
        }
        lowerDigits[i] = '9';
    }
    const int aboveLower =
        compareWith(Decimal::FromDigits(lowerDigits), b.exponent - (powerOfTwo ? 2 : 1));
    if (aboveUpper > 0 || (aboveUpper == 0 && !even)) {
        why = "value lies above the upper midpoint";
        return false;
    }
    if (aboveLower < 0 || (aboveLower == 0 && !even)) {
        why = "value lies below the lower midpoint";
        return false;
    }
    return true;
}

// Whether N * 10^k rounds past the largest extended value.
bool Overflows(const DecimalText& t) {
    Decimal limit(~std::uint64_t{0}); // the largest significand
    limit.MulAdd(2, 1);               // its upper midpoint...
    const long twos = 16383 - 63 - 1; // ...times 2^(16320-1)
    const Decimal n = Decimal::FromDigits(t.digits);
    const long k = t.scale;
    return CompareScaled(n, std::max(k, 0L), std::max(k, 0L), limit, twos + std::max(-k, 0L),
                         std::max(-k, 0L)) >= 0;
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
        const bool overflows = Overflows(t);
        long double x = 0;
        try {
            x = StrToFloat(t.text, kPoint);
        } catch (const EConvertError&) {
            ASSERT_TRUE(overflows) << "case " << i << ": refused " << t.text;
            continue;
        }
        ASSERT_FALSE(overflows) << "case " << i << ": accepted " << t.text;
        if (t.negative)
            x = -x;
        std::string why;
        ASSERT_TRUE(IsCorrectlyRounded(t, x, why))
            << "case " << i << ": " << t.text << " read as " << std::hexfloat << x << ": " << why;
    }
}

// The written form by the textbook route: the exact value rounded half-even
// to 18 significant digits, then half-up to a quantum of 10^-D or
// 10^(E-P), whichever is coarser, then laid out.
std::string ReferenceFormat(double value, int precision, int digits, const TFormatSettings& s) {
    if (value == 0)
        return digits > 0 ? "0." + std::string(digits, '0') : "0";
    auto [exact, point] = reference::ExactDecimal(reference::Decompose(value));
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

} // namespace
} // namespace korvane
