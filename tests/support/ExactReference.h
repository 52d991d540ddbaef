#pragma once

// An exact reference for the number conversions, written independently of
// the core's own big-integer code: unsigned integers as base-10^9 digit
// vectors, with only multiplication by small factors, comparison and
// conversion to text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace korvane::reference {

class Decimal {
public:
    explicit Decimal(std::uint64_t value = 0) {
        for (; value != 0; value /= kBase)
            chunks_.push_back(static_cast<std::uint32_t>(value % kBase));
    }
    static Decimal FromDigits(const std::string& digits) {
        Decimal result;
        for (char c : digits)
            result.MulAdd(10, static_cast<std::uint32_t>(c - '0'));
        return result;
    }

    void MulAdd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (auto& chunk : chunks_) {
            const std::uint64_t v = std::uint64_t{chunk} * factor + carry;
            chunk = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        for (; carry != 0; carry /= kBase)
            chunks_.push_back(static_cast<std::uint32_t>(carry % kBase));
        while (!chunks_.empty() && chunks_.back() == 0)
            chunks_.pop_back();
    }
    void MulPow(std::uint32_t base, long exponent) {
        std::uint32_t step = 1; // the largest power of base that fits 32 bits
        long stepExponent = 0;
        while (std::uint64_t{step} * base <= 0xFFFFFFFFu) {
            step *= base;
            ++stepExponent;
        }
        for (; exponent >= stepExponent; exponent -= stepExponent)
            MulAdd(step);
        for (; exponent > 0; --exponent)
            MulAdd(base);
    }

    friend int Compare(const Decimal& a, const Decimal& b) {
        if (a.chunks_.size() != b.chunks_.size())
            return a.chunks_.size() < b.chunks_.size() ? -1 : 1;
        for (std::size_t i = a.chunks_.size(); i-- > 0;)
            if (a.chunks_[i] != b.chunks_[i])
                return a.chunks_[i] < b.chunks_[i] ? -1 : 1;
        return 0;
    }

    std::string Digits() const {
        if (chunks_.empty())
            return "0";
        std::string text = std::to_string(chunks_.back());
        for (std::size_t i = chunks_.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(chunks_[i]);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> chunks_; // little-endian
};

// a * 2^aTwos * 5^aFives compared with b * 2^bTwos * 5^bFives.
inline int CompareScaled(Decimal a, long aTwos, long aFives, Decimal b, long bTwos, long bFives) {
    const long twos = std::min(aTwos, bTwos);
    const long fives = std::min(aFives, bFives);
    a.MulPow(2, aTwos - twos);
    a.MulPow(5, aFives - fives);
    b.MulPow(2, bTwos - twos);
    b.MulPow(5, bFives - fives);
    return Compare(a, b);
}

// A finite extended value as significand * 2^exponent, significand < 2^64.
struct Binary {
    std::uint64_t significand = 0;
    long exponent = 0;
};

inline Binary Decompose(long double value) {
    int e = 0;
    const long double fraction = std::frexp(std::fabs(value), &e);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), e - 64L};
}

// The exact decimal digits of significand * 2^exponent and the position of
// the decimal point counted from the left (may be negative or past the end).
inline std::pair<std::string, long> ExactDecimal(Binary b) {
    Decimal n(b.significand);
    long point = 0;
    if (b.exponent >= 0) {
        n.MulPow(2, b.exponent);
    } else {
        n.MulPow(5, -b.exponent);
        point = b.exponent;
    }
    std::string digits = n.Digits();
    return {digits, static_cast<long>(digits.size()) + point};
}

// The unit of the smallest extended subnormal is 2^kMinExtendedExponent.
constexpr long kMinExtendedExponent = -16445;

// Whether x is the extended value nearest to N * 10^k (N given by its
// decimal digits, leading zeros allowed), ties to even; the sign of x is not
// looked at. Compares N * 10^k with the two midpoints around x; says in why
// which one it passed.
inline bool IsNearestExtended(const std::string& digits, long k, long double x, std::string& why) {
    const Decimal n = Decimal::FromDigits(digits);
    auto compareWith = [&](Decimal c, long twos) {
        // N * 2^k * 5^k  vs  c * 2^twos, with negative powers moved across.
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
    Binary b = Decompose(x);
    // Subnormals and the smallest normal have a fixed unit.
    if (b.exponent < kMinExtendedExponent) {
        b.significand >>= kMinExtendedExponent - b.exponent;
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

// Whether N * 10^k rounds past the largest extended value: reaches the
// midpoint between it and 2^16384 (the tie goes to the even, infinite side).
inline bool OverflowsExtended(const std::string& digits, long k) {
    // The midpoint lies between 10^4932 and 10^4933: only a value of that
    // decade needs the exact comparison.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return false;
    const long magnitude = static_cast<long>(digits.size() - first) + k; // value < 10^magnitude
    if (magnitude <= 4932)
        return false;
    if (magnitude > 4933)
        return true;
    Decimal limit(~std::uint64_t{0}); // the largest significand
    limit.MulAdd(2, 1);               // its upper midpoint...
    const long twos = 16383 - 63 - 1; // ...times 2^(16320-1)
    const Decimal n = Decimal::FromDigits(digits);
    return CompareScaled(n, std::max(k, 0L), std::max(k, 0L), limit, twos + std::max(-k, 0L),
                         std::max(-k, 0L)) >= 0;
}

} // namespace korvane::reference
