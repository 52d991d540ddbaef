#pragma once

// Values the tests share: pi to more digits than any type here holds, and
// the window's L and C for its first inputs (4 ohm at 20 kHz), as the
// Calculate command stores them.

namespace korvane::test {

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

inline constexpr double kWindowL_uH = 44.88011684043977;
inline constexpr double kWindowC_uF = 1.4124293785310735;

} // namespace korvane::test
