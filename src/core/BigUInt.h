#pragma once

// A small arbitrary-precision unsigned integer for the exact paths of the
// number conversions. Only what those paths need: no division by big
// numbers, no signs. Internal to the calculation core.

#include <cstdint>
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
    bool HasBit(int index) const;

    friend int Compare(const BigUInt& a, const BigUInt& b);

private:
    void MulAdd64(std::uint64_t factor);
    void Trim();
    std::vector<std::uint32_t> limbs_; // little-endian, no leading zero limbs
};

} // namespace korvane::detail
