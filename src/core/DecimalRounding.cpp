#include "core/DecimalRounding.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/BigUInt.h"
#include "core/Extended.h"

namespace korvane::detail {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTenTo17 = 100000000000000000;
constexpr std::uint64_t kTenTo18 = 1000000000000000000;
constexpr std::uint64_t kFiveTo27 = 7450580596923828125;

constexpr std::array<std::uint64_t, kPowerOfTenStep> MakePowersOfFive() {
    std::array<std::uint64_t, kPowerOfTenStep> powers{};
    powers[0] = 1;
    for (int i = 1; i < kPowerOfTenStep; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}
constexpr auto kPowersOfFive = MakePowersOfFive();

// floor(v * log10 2), checked against exact powers for |v| <= 16700.
constexpr int FloorLog10Pow2(int v) {
    return static_cast<int>((static_cast<std::int64_t>(v) * 1292913986) >> 32);
}

// The table: 10^(27a) for every a the extended range needs, as the top 128
// bits of its exact value, truncated. Built by the compiler from exact
// integers: 5^(27a) by repeated multiplication, and 5^-(27a) as
// floor(2^L / 5^(27a)) by repeated division, which truncates only once.
struct TableEntry {
    std::uint64_t high;
    std::uint64_t low;
    int binaryExponent;
};
constexpr int kFirstIndex = -183; // floor(kMinPowerOfTen / 27)
constexpr int kLastIndex = 184;   // floor(kMaxPowerOfTen / 27)
constexpr int kTableSize = kLastIndex - kFirstIndex + 1;
static_assert(kFirstIndex * kPowerOfTenStep <= kMinPowerOfTen &&
              (kFirstIndex + 1) * kPowerOfTenStep > kMinPowerOfTen);
static_assert(kLastIndex * kPowerOfTenStep <= kMaxPowerOfTen &&
              (kLastIndex + 1) * kPowerOfTenStep > kMaxPowerOfTen);

constexpr int kLimbs = 184; // 5^4968 has 11536 bits
using Limbs = std::array<std::uint64_t, kLimbs + 2>;

constexpr int BitLength(const Limbs& n) {
    for (int i = kLimbs - 1; i >= 0; --i)
        if (n[i] != 0)
            return 64 * i + std::bit_width(n[i]);
    return 0;
}

// The top 128 bits of n, truncated; shift receives how many bits fell off
// (negative: n was shifted left).
constexpr TableEntry TopBits(const Limbs& n, int scale) {
    const int shift = BitLength(n) - 128;
    if (shift <= 0) {
        const U128 value = (U128{n[1]} << 64 | n[0]) << -shift;
        return {static_cast<std::uint64_t>(value >> 64), static_cast<std::uint64_t>(value),
                shift + scale};
    }
    const int word = shift / 64;
    const int bit = shift % 64;
    auto at = [&](int i) { return n[static_cast<std::size_t>(word + i)]; };
    const std::uint64_t low = bit == 0 ? at(0) : at(0) >> bit | at(1) << (64 - bit);
    const std::uint64_t high = bit == 0 ? at(1) : at(1) >> bit | at(2) << (64 - bit);
    return {high, low, shift + scale};
}

constexpr std::array<TableEntry, kTableSize> MakeTable() {
    std::array<TableEntry, kTableSize> table{};
    Limbs n{};
    n[0] = 1;
    for (int a = 0; a <= kLastIndex; ++a) {
        if (a > 0) {
            U128 carry = 0;
            for (auto& limb : n) {
                const U128 product = U128{limb} * kFiveTo27 + carry;
                limb = static_cast<std::uint64_t>(product);
                carry = product >> 64;
            }
        }
        table[a - kFirstIndex] = TopBits(n, kPowerOfTenStep * a); // 10^j = 5^j * 2^j
    }
    constexpr int kL = 64 * kLimbs - 1;
    n = Limbs{};
    n[kLimbs - 1] = std::uint64_t{1} << 63; // 2^L
    for (int a = 1; a <= -kFirstIndex; ++a) {
        U128 remainder = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            const U128 current = remainder << 64 | n[i];
            n[i] = static_cast<std::uint64_t>(current / kFiveTo27);
            remainder = current % kFiveTo27;
        }
        table[-a - kFirstIndex] = TopBits(n, -kL - kPowerOfTenStep * a);
    }
    return table;
}
constexpr auto kTable = MakeTable();

// 10^0 to 10^55 exactly, the powers that ordinary magnitudes need, so that
// they skip the multiplication by a power of five: 5^n < 2^128, shifted
// until its top bit is set.
constexpr int kExactPowers = 56;
constexpr std::array<PowerOfTen, kExactPowers> MakeExactPowers() {
    std::array<PowerOfTen, kExactPowers> powers{};
    U128 five = 1;
    for (int n = 0; n < kExactPowers; ++n, five *= 5) {
        const int shift =
            std::countl_zero(static_cast<std::uint64_t>(five >> 64)) +
            ((five >> 64) == 0 ? std::countl_zero(static_cast<std::uint64_t>(five)) : 0);
        powers[static_cast<std::size_t>(n)] = {five << shift, n - shift, true};
    }
    return powers;
}
constexpr auto kExactPowersTable = MakeExactPowers();

// significand * m as three words, most significant last.
struct Product192 {
    std::uint64_t w0, w1, w2;
};
Product192 Multiply(std::uint64_t high, std::uint64_t low, std::uint64_t m) {
    const U128 lowPart = U128{low} * m;
    const U128 highPart = U128{high} * m;
    const U128 middle = (lowPart >> 64) + static_cast<std::uint64_t>(highPart);
    return {static_cast<std::uint64_t>(lowPart), static_cast<std::uint64_t>(middle),
            static_cast<std::uint64_t>(highPart >> 64) + static_cast<std::uint64_t>(middle >> 64)};
}

// A magnitude as m * 2^e with the top bit of m set, subnormals included;
// m is 0 for zero.
struct Normalised {
    std::uint64_t m;
    int e;
};
Normalised Normalise(const ExtendedParts& parts) {
    if (parts.significand == 0)
        return {0, 0};
    const int zeros = std::countl_zero(parts.significand);
    return {parts.significand << zeros, UnitExponent(parts) - zeros};
}

// The exponent of 10 that brings a normalised significand (top bit set) with
// unit 2^e to 18 integer digits, or one too many.
int FirstScale(int e) {
    return 17 - FloorLog10Pow2(e + 63);
}

} // namespace

PowerOfTen ApproximatePowerOfTen(int n) {
    if (n >= 0 && n < kExactPowers)
        return kExactPowersTable[static_cast<std::size_t>(n)];
    const int a = n >= 0 ? n / kPowerOfTenStep : -((-n + kPowerOfTenStep - 1) / kPowerOfTenStep);
    const int b = n - kPowerOfTenStep * a;
    const TableEntry& entry = kTable[static_cast<std::size_t>(a - kFirstIndex)];
    const bool exact = n >= 0 && n <= 55; // 5^55 < 2^128
    if (b == 0)
        return {U128{entry.high} << 64 | entry.low, entry.binaryExponent, exact};
    // 10^b = 5^b * 2^b; the product has 129 to 192 bits, of which the top 128
    // are kept.
    const Product192 p = Multiply(entry.high, entry.low, kPowersOfFive[b]);
    const int c = std::countl_zero(p.w2);
    const std::uint64_t high = c == 0 ? p.w2 : p.w2 << c | p.w1 >> (64 - c);
    const std::uint64_t low = c == 0 ? p.w1 : p.w1 << c | p.w0 >> (64 - c);
    return {U128{high} << 64 | low, entry.binaryExponent + b + 64 - c, exact};
}

EighteenDigits RoundToEighteenDigits(long double magnitude) {
    return RoundToEighteenDigits(SplitExtended(magnitude));
}

EighteenDigits RoundToEighteenDigits(const ExtendedParts& parts) {
    const auto [m, e] = Normalise(parts);
    if (m == 0)
        return {};

    for (int n = FirstScale(e);; --n) {
        // x = m * 2^e * 10^n, computed as m * P * 2^(e + b) with P at most 3
        // units below the true significand: an integer part of 18 digits (19
        // when the estimate of n was one too high) and a fraction of 128 + t
        // bits.
        const PowerOfTen power = ApproximatePowerOfTen(n);
        const Product192 p = Multiply(static_cast<std::uint64_t>(power.significand >> 64),
                                      static_cast<std::uint64_t>(power.significand), m);
        const int t = -(e + power.binaryExponent) - 128;
        if (t < 1 || t > 63)
            break; // not for a correct power; the exact path decides
        const std::uint64_t integer = p.w2 >> t;
        if (integer >= kTenTo18)
            continue; // the value had one digit more than its binary exponent said
        const U128 fraction = (U128{p.w2 << (64 - t) | p.w1 >> t} << 64) | (p.w1 << (64 - t)) |
                              p.w0 >> t; // its top 128 bits
        const bool rest = (p.w0 & ((std::uint64_t{1} << t) - 1)) != 0;
        constexpr U128 kHalf = U128{1} << 127;
        bool up = false;
        if (power.exact) {
            up = fraction > kHalf || (fraction == kHalf && (rest || (integer & 1) != 0));
        } else if (fraction > kHalf || (fraction == kHalf && rest)) {
            // The true x lies above the computed one.
            up = true;
        } else if (fraction > kHalf - (U128{1} << 66)) {
            // The truncation of 10^n may hide up to 3m units of 2^-(128+t):
            // too near one half to tell.
            break;
        }
        const std::uint64_t digits = integer + (up ? 1 : 0);
        if (digits == kTenTo18)
            return {kTenTo17, 19 - n};
        if (digits < kTenTo17)
            break; // not for a correct scale
        return {digits, 18 - n};
    }
    return RoundToEighteenDigitsExactly(
        MakeExtended({false, parts.significand, parts.biasedExponent}));
}

EighteenDigits RoundToEighteenDigitsExactly(long double magnitude) {
    const auto [m, e] = Normalise(SplitExtended(magnitude));
    if (m == 0)
        return {};

    int n = FirstScale(e);
    for (;;) {
        // x = m * 2^e * 10^n as num / den; integer = floor(x) and the sign of
        // (x - integer) - 1/2.
        std::uint64_t integer = 0;
        int aboveHalf = -1;
        BigUInt num(m);
        if (n >= 0) {
            num.MulPow5(n);
            const int twos = e + n;
            if (twos >= 0) {
                num.ShiftLeft(twos);
                integer = static_cast<std::uint64_t>(num.TopBits(0));
            } else {
                integer = static_cast<std::uint64_t>(num.TopBits(-twos));
                if (num.HasBit(-twos - 1))
                    aboveHalf = num.HasLowBits(-twos - 1) ? 1 : 0;
            }
        } else {
            BigUInt den(1);
            den.MulPow5(-n);
            const int twos = e + n;
            if (twos >= 0)
                num.ShiftLeft(twos);
            else
                den.ShiftLeft(-twos);
            // x < 2 * 10^18 < 2^61: long division, one quotient bit at a time.
            const BigUInt divisor = den;
            den.ShiftLeft(61);
            for (int bit = 61; bit >= 0; --bit) {
                if (Compare(num, den) >= 0) {
                    num.Subtract(den);
                    integer |= std::uint64_t{1} << bit;
                }
                if (bit > 0)
                    den.ShiftRightOne();
            }
            num.ShiftLeft(1);
            aboveHalf = Compare(num, divisor);
        }
        if (integer >= kTenTo18) {
            --n;
            continue;
        }
        if (integer < kTenTo17) {
            ++n;
            continue;
        }
        const bool up = aboveHalf > 0 || (aboveHalf == 0 && (integer & 1) != 0);
        const std::uint64_t digits = integer + (up ? 1 : 0);
        if (digits == kTenTo18)
            return {kTenTo17, 19 - n};
        return {digits, 18 - n};
    }
}

} // namespace korvane::detail
