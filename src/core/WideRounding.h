#pragma once

// The 128-bit helpers of reading a number: wide integers rounded to the
// nearest extended value, ties to even, subnormals included, whatever the
// caller's rounding mode. Integer arithmetic only; nothing throws. Internal
// to the core. Inline: each lies on the path of a conversion that takes tens
// of nanoseconds, where a call would show.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/Extended.h"

namespace korvane::detail {

// q holds 65 bits (the top one set) and sticky whether anything nonzero lies
// below them; exponent is that of q's leading bit. Rounds to the 64-bit
// significand, or to fewer bits where the value is subnormal, ties to even.
// Returns false when the rounded magnitude exceeds the extended range.
inline bool RoundSixtyFiveBits(unsigned __int128 q, bool sticky, long exponent, bool negative,
                               long double& out) {
    long drop = 1;
    if (exponent < kMinNormalExponent)
        drop += kMinNormalExponent - exponent;
    if (drop >= 66) { // below half the smallest subnormal
        out = negative ? -0.0L : 0.0L;
        return true;
    }
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
    const unsigned __int128 dropped = q & ((half << 1) - 1);
    unsigned __int128 kept = q >> drop;
    if (dropped > half || (dropped == half && (sticky || (kept & 1) != 0)))
        ++kept;

    ExtendedParts parts{negative, 0, 0};
    if (drop == 1) {
        if ((kept >> 64) != 0) {
            kept >>= 1;
            ++exponent;
        }
        if (exponent > kMaxExponent)
            return false;
        parts.biasedExponent = static_cast<int>(exponent + kExponentBias);
    } else {
        // Rounding up may carry into the integer bit: the smallest normal.
        parts.biasedExponent = (kept >> 63) != 0 ? 1 : 0;
    }
    parts.significand = static_cast<std::uint64_t>(kept);
    out = MakeExtended(parts);
    return true;
}

using U128 = unsigned __int128;

// A 256-bit integer, least significant word first.
using Wide256 = std::array<std::uint64_t, 4>;

// The whole product a * b.
inline Wide256 Multiply128(U128 a, U128 b) {
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const U128 p00 = U128{a0} * b0;
    const U128 p01 = U128{a0} * b1;
    const U128 p10 = U128{a1} * b0;
    const U128 p11 = U128{a1} * b1;
    const U128 t1 = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    const U128 t2 = (t1 >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    return {static_cast<std::uint64_t>(p00), static_cast<std::uint64_t>(t1),
            static_cast<std::uint64_t>(t2), static_cast<std::uint64_t>((t2 >> 64) + (p11 >> 64))};
}

// sum += addend; the sums here never carry out of the top word.
inline void AddTo256(Wide256& sum, U128 addend) {
    U128 carry = addend;
    for (auto& word : sum) {
        const U128 next = U128{word} + static_cast<std::uint64_t>(carry);
        word = static_cast<std::uint64_t>(next);
        carry = (carry >> 64) + (next >> 64);
    }
}

// p * 2^binaryScale rounded as above (p nonzero).
inline bool RoundWide256(const Wide256& p, long binaryScale, bool negative, long double& out) {
    std::size_t top = 3;
    while (p[top] == 0)
        --top;
    // The three words from the leading one down, shifted so that it is bit
    // 191; then its 65 bits and whether anything is below them.
    const int c = std::countl_zero(p[top]);
    const std::uint64_t mid = top >= 1 ? p[top - 1] : 0;
    const std::uint64_t low = top >= 2 ? p[top - 2] : 0;
    const std::uint64_t h = c == 0 ? p[top] : p[top] << c | mid >> (64 - c);
    const std::uint64_t m = c == 0 ? mid : mid << c | low >> (64 - c);
    const std::uint64_t l = low << c;
    bool sticky = (m << 1) != 0 || l != 0;
    for (std::size_t i = 0; i + 2 < top; ++i)
        sticky = sticky || p[i] != 0;
    const U128 q = U128{h} << 1 | m >> 63;
    const long lead = 64 * static_cast<long>(top) + 63 - c;
    return RoundSixtyFiveBits(q, sticky, lead + binaryScale, negative, out);
}

} // namespace korvane::detail
