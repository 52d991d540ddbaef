/*
 * Does in-place arithmetic on 32-bit limbs, with zero held as the empty vector. Operations that
 * can clear the top limb end in Trim, because BitLength and Compare trust the limb count. The
 * exact decimal rounding scales with MulPow5 and ShiftLeft, then either reads the result off
 * through TopBits, HasBit and HasLowBits, or divides bit by bit with Compare, Subtract and
 * ShiftRightOne.
 */
#include "core/BigUInt.h"

#include <algorithm>
#include <bit>

namespace korvane::detail {

BigUInt::BigUInt(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUInt::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

int BigUInt::BitLength() const {
    if (limbs_.empty())
        return 0;
    return static_cast<int>(32 * (limbs_.size() - 1)) + std::bit_width(limbs_.back());
}

void BigUInt::MulAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 stays below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves zero limbs behind.
    Trim();
}

// Needs no Trim as long as factor is nonzero, which holds for the powers of 5 that MulPow5 passes.
// The final carry can fill two limbs.
void BigUInt::MulAdd64(std::uint64_t factor) {
    unsigned __int128 carry = 0;
    for (auto& limb : limbs_) {
        const unsigned __int128 product = static_cast<unsigned __int128>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    for (; carry != 0; carry >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigUInt::MulPow5(int exponent) {
    if (limbs_.empty())
        return;
    // 5^n has n * log2(5) < 2.33 n bits: one allocation.
    limbs_.reserve(limbs_.size() + static_cast<std::size_t>(exponent) * 233 / 3200 + 2);
    constexpr std::uint64_t kPow5_27 = 7450580596923828125; // the largest power of 5 below 2^64
    for (; exponent >= 27; exponent -= 27)
        MulAdd64(kPow5_27);
    // At most 26 factors remain, so the product fits 64 bits and one more pass is enough.
    std::uint64_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    if (rest != 1)
        MulAdd64(rest);
}

void BigUInt::ShiftLeft(int bits) {
    if (limbs_.empty() || bits == 0)
        return;
    const int whole = bits / 32;
    const int part = bits % 32;
    // With part 0 the carry would need a shift by 32, which is undefined for a 32-bit limb.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    // Whole limbs go in last, as zeros at the low end: a shift by 70 moves bits by 6, then inserts
    // two limbs.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0U);
}

void BigUInt::ShiftRightOne() {
    std::uint32_t carry = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
        const std::uint32_t next = *it << 31;
        *it = (*it >> 1) | carry;
        carry = next;
    }
    Trim();
}

void BigUInt::Subtract(const BigUInt& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t diff = std::int64_t{limbs_[i]} - borrow -
                            (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
        borrow = diff < 0 ? 1 : 0;
        // A negative difference wraps by 2^32: 0 - 1 stores 0xFFFFFFFF and borrows 1 from the next
        // limb.
        limbs_[i] = static_cast<std::uint32_t>(diff + (borrow << 32));
    }
    Trim();
}

unsigned __int128 BigUInt::TopBits(int shift) const {
    unsigned __int128 result = 0;
    const int bits = BitLength();
    // Runs from the top bit down; a shift at or beyond BitLength gives 0.
    for (int bit = bits - 1; bit >= shift; --bit) {
        const auto limb = limbs_[static_cast<std::size_t>(bit / 32)];
        result = (result << 1) | ((limb >> (bit % 32)) & 1U);
    }
    return result;
}

bool BigUInt::HasLowBits(int count) const {
    const auto whole = static_cast<std::size_t>(count / 32);
    for (std::size_t i = 0; i < whole && i < limbs_.size(); ++i)
        if (limbs_[i] != 0)
            return true;
    const int part = count % 32;
    // For count 37, limb 0 is tested whole and limb 1 under the mask 31. Part 0 must not index a
    // further limb.
    return part != 0 && whole < limbs_.size() && (limbs_[whole] & ((1U << part) - 1)) != 0;
}

bool BigUInt::HasBit(int index) const {
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1U) != 0;
}

int Compare(const BigUInt& a, const BigUInt& b) {
    // Without leading zero limbs, the longer number is the larger.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

} // namespace korvane::detail
