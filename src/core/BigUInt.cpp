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
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigUInt::MulPow5(int exponent) {
    constexpr std::uint32_t kPow5_13 = 1220703125; // the largest power of 5 below 2^32
    for (; exponent >= 13; exponent -= 13)
        MulAdd(kPow5_13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    if (rest != 1)
        MulAdd(rest);
}

void BigUInt::ShiftLeft(int bits) {
    if (limbs_.empty() || bits == 0)
        return;
    const int whole = bits / 32;
    const int part = bits % 32;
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
        limbs_[i] = static_cast<std::uint32_t>(diff + (borrow << 32));
    }
    Trim();
}

unsigned __int128 BigUInt::TopBits(int shift) const {
    unsigned __int128 result = 0;
    const int bits = BitLength();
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
    return part != 0 && whole < limbs_.size() && (limbs_[whole] & ((1U << part) - 1)) != 0;
}

std::uint32_t BigUInt::DivRem(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
        const std::uint64_t current = (remainder << 32) | *it;
        *it = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

int Compare(const BigUInt& a, const BigUInt& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

std::string BigUInt::ToDecimal() const {
    constexpr std::uint32_t kChunk = 1000000000; // nine digits at a time
    BigUInt rest = *this;
    std::vector<std::uint32_t> chunks;
    while (!rest.IsZero())
        chunks.push_back(rest.DivRem(kChunk));
    if (chunks.empty())
        return {};
    std::string text = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(chunks[i]);
        text.append(9 - part.size(), '0');
        text += part;
    }
    return text;
}

} // namespace korvane::detail
