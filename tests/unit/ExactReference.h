#pragma once

// An exact reference for the number conversions, written independently of
// the core's own big-integer code: unsigned integers as base-10^9 digit
// vectors, with only multiplication by small factors, comparison and
// conversion to text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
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

} // namespace korvane::reference
