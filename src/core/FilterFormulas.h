#pragma once

// The two filter formulas and the rules by which their extended-precision
// intermediates become stored doubles:
//
//   C [uF] = 1 / (8.85e-06 * F * R)
//   L [uH] = 1e12 / (W^2 * C),  W = 6.28 * F
//
// Every intermediate is an x87 extended value (64-bit significand, round to
// nearest, ties to even). Errors are detected by testing values, never by
// trapping, and each is thrown by the operation named below before anything
// is stored; the floating-point status flags are cleared before a throw so
// the next run starts clean.

#include <functional>
#include <string>

namespace korvane {

// Rounds an extended value to the nearest double, ties to even, with
// subnormals; a magnitude below the smallest subnormal becomes a signed zero.
// Throws EOverflow when the rounded magnitude exceeds the largest double.
double StoreDouble(long double value);

// 1 / (8.85e-06 * F * R), evaluated as ((8.85e-06 * F) * R) then the
// quotient. Throws EZeroDivide when R or F is zero of either sign.
long double Capacitance(double R, double F);

// 1e12 / (pow(W, 2.0) * C) with W = StoreDouble(6.28 * F).
// Throws EOverflow when W exceeds the double range (|F| above ~2.8626e307),
// EInvalidOp when the square overflowed to infinity and C is zero, and
// EZeroDivide when the square or C is zero. An overflowing square is reported
// through the math error handler and then taken as +infinity, which gives a
// zero L with the sign of C.
long double Inductance(double F, double C);

// The power function as the inductance formula uses it, pow(W, 2.0):
// - W zero or subnormal: +0;
// - 2^-256 <= |W| < 2^256: W * W, rounded once to extended;
// - otherwise e^t with t = 2 ln|W| computed from the x87 base-2 logarithm:
//   t >= 709.78125 reports "pow: OVERFLOW error" through the math error
//   handler and returns +infinity; t <= -709.78125 returns +0 silently.
// y must be 2.0, all that the formula needs: the first two branches give the
// square whatever y is, so another y would get a silent square. Debug builds
// assert it. Never throws.
long double pow(double x, double y);

// Receives the math library's error report, "pow: OVERFLOW error". The
// calculation goes on when the handler returns. The default handler writes
// the report as one line to standard error; the window replaces it with a
// message box. Passing an empty function restores the default.
using TMathErrorHandler = std::function<void(const std::string& report)>;
TMathErrorHandler SetMathErrorHandler(TMathErrorHandler handler);

} // namespace korvane
