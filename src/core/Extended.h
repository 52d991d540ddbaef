#pragma once

// The bits of an x87 extended value: 64-bit significand with an explicit
// integer bit, 15-bit exponent biased by 16383. Internal to the core.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korvane::detail {

constexpr int kExponentBias = 16383;
constexpr int kMaxExponent = 16383;        // of the leading bit of a finite value
constexpr int kMinNormalExponent = -16382; // below it the value is subnormal

struct ExtendedParts {
    bool negative;
    std::uint64_t significand;
    int biasedExponent;
    friend bool operator==(const ExtendedParts&, const ExtendedParts&) = default;
};

inline ExtendedParts SplitExtended(long double value) {
    static_assert(sizeof(long double) >= 10 && std::numeric_limits<long double>::digits == 64,
                  "Korvane needs the x87 80-bit long double");
    std::array<unsigned char, sizeof(long double)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof value);
    ExtendedParts parts{};
    std::uint16_t top = 0;
    std::memcpy(&parts.significand, bytes.data(), 8);
    std::memcpy(&top, bytes.data() + 8, 2);
    parts.negative = (top & 0x8000) != 0;
    parts.biasedExponent = top & 0x7FFF;
    return parts;
}

inline long double MakeExtended(const ExtendedParts& parts) {
    std::array<unsigned char, sizeof(long double)> bytes{};
    const auto top =
        static_cast<std::uint16_t>(parts.biasedExponent | (parts.negative ? 0x8000 : 0));
    std::memcpy(bytes.data(), &parts.significand, 8);
    std::memcpy(bytes.data() + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The parts of the extended value that a finite double widens to, exactly,
// from the double's bits: a subnormal double is a normal extended value.
inline ExtendedParts SplitDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0)
        return {negative, std::uint64_t{1} << 63 | fraction << 11, biased - 1023 + kExponentBias};
    if (fraction == 0)
        return {negative, 0, 0};
    // fraction * 2^-1074 with its leading bit moved to the top.
    const int zeros = std::countl_zero(fraction);
    return {negative, fraction << zeros, kExponentBias + 63 - 1074 - zeros};
}

// The exponent of the unit of the significand: value = significand * 2^this.
inline int UnitExponent(const ExtendedParts& parts) {
    return (parts.biasedExponent > 0 ? parts.biasedExponent : 1) - kExponentBias - 63;
}

} // namespace korvane::detail
