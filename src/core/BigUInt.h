#pragma once

// A small arbitrary-precision unsigned integer for the exact paths of the
// number conversions. Only what those paths need: no division by big
// numbers, no signs. Internal to the calculation core.

#include <cstdint>
#include <string>
#include <vector>

namespace korvane::detail {

class BigUInt {
public:
    BigUInt() = default;
    explicit BigUInt(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;

    void MulAdd(std::uint32_t factor, std::uint32_t addend = 0);
    void MulPow5(int exponent);
    void ShiftLeft(int bits);
    void ShiftRightOne();
    // this -= other; requires other <= this.
    void Subtract(const BigUInt& other);
    // this >> shift, which must fit 128 bits.
    unsigned __int128 TopBits(int shift) const;
    // Whether any of the lowest `count` bits is set.
    bool HasLowBits(int count) const;
    // Divides by divisor and returns the remainder.
    std::uint32_t DivRem(std::uint32_t divisor);

    friend int Compare(const BigUInt& a, const BigUInt& b);

    // Decimal digits, most significant first; "" for zero.
    std::string ToDecimal() const;

private:
    void Trim();
    std::vector<std::uint32_t> limbs_; // little-endian, no leading zero limbs
};

} // namespace korvane::detail
