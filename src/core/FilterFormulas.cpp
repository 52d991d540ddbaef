#include "core/FilterFormulas.h"

#include <cassert>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Exceptions.h"

namespace korvane {

namespace {

// Each constant is held in the width the formulas were designed with.
constexpr double kCapacitanceFactor = 8.85e-06;
constexpr float kOne = 1.0F;
constexpr double kTwoPi = 6.28;
constexpr double kSquare = 2.0;
constexpr double kMicroScale = 1e12;

// Beyond +-709.78125 the square no longer fits a double's exponent range;
// the power function then reports (or silently accepts) the math error.
constexpr long double kExpLimit = 709.78125L;
constexpr long double kLog2E = 1.442695040888963407359924681001892137L;
constexpr long double kSqrt2 = 1.414213562373095048801688724209698079L;
constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

void ReportToStandardError(const std::string& report) {
    std::fputs(report.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

TMathErrorHandler& MathErrorHandler() {
    static TMathErrorHandler handler = ReportToStandardError;
    return handler;
}

// The error leaves a clean floating-point environment behind, so the next
// run starts as the first did.
template <class Error> [[noreturn]] void Raise() {
    std::feclearexcept(FE_ALL_EXCEPT);
    throw Error();
}

// ln x as the x87 computes it: ln 2 * log2 x, one rounding inside fyl2x.
long double NaturalLog(long double x) {
    long double result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(kLn2) : "st(1)");
    return result;
}

// 2^x - 1 for |x| <= 1/2.
long double TwoToTheMinusOne(long double x) {
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(x));
    return result;
}

// e^t from 2^(|t| log2 e): whole halves of the exponent go into the binary
// exponent (with one factor of sqrt 2 for an odd count), the remainder below
// one half through f2xm1.
long double Exponential(long double t) {
    const long double power = std::fabs(t) * kLog2E;
    const long double halves = std::floor(power * 2);
    const long double remainder = power - halves / 2;
    long double value = TwoToTheMinusOne(remainder) + 1;
    const auto wholeHalves = static_cast<long>(halves);
    if (wholeHalves % 2 != 0)
        value *= kSqrt2;
    value = std::ldexp(value, static_cast<int>(wholeHalves / 2));
    return t < 0 ? 1 / value : value;
}

} // namespace

TMathErrorHandler SetMathErrorHandler(TMathErrorHandler handler) {
    if (!handler)
        handler = ReportToStandardError;
    return std::exchange(MathErrorHandler(), std::move(handler));
}

double StoreDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        Raise<EOverflow>();
    return stored;
}

long double Capacitance(double R, double F) {
    const long double a = static_cast<long double>(kCapacitanceFactor) * F;
    const long double b = a * R;
    if (b == 0)
        Raise<EZeroDivide>();
    return kOne / b;
}

long double Inductance(double F, double C) {
    const long double x = static_cast<long double>(kTwoPi) * F;
    const double W = StoreDouble(x);
    const long double square = pow(W, kSquare);
    if (std::isinf(square) && C == 0)
        Raise<EInvalidOp>();
    const long double p = square * C;
    if (p == 0)
        Raise<EZeroDivide>();
    return static_cast<long double>(kMicroScale) / p;
}

long double pow(double x, double y) {
    assert(y == kSquare); // the contract: a square, nothing else
    if (x == 0 || std::fpclassify(x) == FP_SUBNORMAL)
        return 0.0L;
    const double magnitude = std::fabs(x);
    if (magnitude >= 0x1p-256 && magnitude < 0x1p256)
        return static_cast<long double>(x) * x;
    const long double t = y * NaturalLog(magnitude);
    if (t >= kExpLimit) {
        MathErrorHandler()("pow: OVERFLOW error");
        return HUGE_VALL;
    }
    if (t <= -kExpLimit)
        return 0.0L;
    return Exponential(t);
}

} // namespace korvane
