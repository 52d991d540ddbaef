#pragma once

// The first step of writing a number: its exact binary value rounded to 18
// significant decimal digits, ties to even. Internal to the core; the tests
// reach it to judge the rounding at every exponent, where the written text
// would show only zeros.

#include <cstdint>

#include "core/Extended.h"

namespace korvane::detail {

// magnitude ~ digits * 10^(exponent - 18), 10^17 <= digits < 10^18: the
// digits d1...d18 and the exponent E of 0.d1...d18 * 10^E.
struct EighteenDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
    friend bool operator==(const EighteenDigits&, const EighteenDigits&) = default;
};

// For any finite positive extended value, subnormals included; zero gives
// {0, 0}. Scales by a
// 128-bit approximation of a power of ten; a value whose rounding that
// approximation cannot decide (its 19th digit onwards reads within about
// 2^-60 of one half) goes to RoundToEighteenDigitsExactly. Constant time on
// the first path, no allocation; never throws.
EighteenDigits RoundToEighteenDigits(long double magnitude);
// The same for the magnitude of a value already split into its parts (the
// sign is ignored): callers that have the parts spare the value's round trip
// through memory, which costs more than the arithmetic here.
EighteenDigits RoundToEighteenDigits(const ExtendedParts& parts);

// The same rounding on big integers only: floor(magnitude / 10^(E-18)) and
// its remainder compared with one half. Time grows with the binary exponent
// (linearly in the product of the exponent and the operand size); may
// allocate. The fast path's fall-back, and its oracle in the tests.
EighteenDigits RoundToEighteenDigitsExactly(long double magnitude);

// 10^n ~ significand * 2^binaryExponent with 2^127 <= significand < 2^128
// and significand <= 10^n / 2^binaryExponent < significand + 3; for n a
// multiple of kPowerOfTenStep (an entry of the table) below significand + 1.
// `exact` (equality) holds for n in 0..55.
struct PowerOfTen {
    unsigned __int128 significand;
    int binaryExponent;
    bool exact;
};
constexpr int kPowerOfTenStep = 27;
constexpr int kMinPowerOfTen = -4915; // the largest extended value needs 10^-4915
constexpr int kMaxPowerOfTen = 4968;  // the smallest subnormal needs 10^4968
PowerOfTen ApproximatePowerOfTen(int n);

} // namespace korvane::detail
