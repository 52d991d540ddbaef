#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/BigUInt.h"
#include "core/DecimalRounding.h"
#include "core/Exceptions.h"
#include "core/WideRounding.h"

// StrToFloat: the syntax, then the three stages of NumberText.h, the fast
// path, the 128-bit bounds and the big-integer fallback.

namespace korvane {

namespace {

using detail::AddTo256;
using detail::BigUInt;
using detail::Multiply128;
using detail::RoundSixtyFiveBits;
using detail::RoundWide256;
using detail::U128;
using detail::Wide256;

// Rounds num / den * 2^binaryScale (num, den > 0) to the nearest extended
// value, ties to even, subnormals included. Works on integers only, so the
// result does not depend on the floating-point environment. Returns false
// when the rounded magnitude exceeds the extended range.
bool RoundQuotient(BigUInt num, BigUInt den, long binaryScale, bool negative, long double& out) {
    const bool wholeNumber = Compare(den, BigUInt(1)) == 0;
    // Scale so that q = floor(num * 2^s / den) lies in [2^64, 2^66).
    const int s = 65 - (num.BitLength() - den.BitLength());
    if (s > 0)
        num.ShiftLeft(s);
    else
        den.ShiftLeft(-s);

    unsigned __int128 q = 0;
    bool sticky = false;
    if (wholeNumber) {
        // N * 10^k with k >= 0: the quotient is num's top bits, and the rest
        // only decides the sticky bit.
        const int shift = std::max(-s, 0);
        q = num.TopBits(shift);
        sticky = num.HasLowBits(shift);
    } else {
        den.ShiftLeft(65);
        for (int bit = 65; bit >= 0; --bit) {
            if (Compare(num, den) >= 0) {
                num.Subtract(den);
                q |= static_cast<unsigned __int128>(1) << bit;
            }
            if (bit > 0)
                den.ShiftRightOne();
        }
        sticky = !num.IsZero();
    }
    long scale = s;
    if ((q >> 65) != 0) {
        sticky = sticky || (q & 1) != 0;
        q >>= 1;
        --scale;
    }

    return RoundSixtyFiveBits(q, sticky, 64 - scale + binaryScale, negative, out);
}

// w * 10^k rounded as above from a 128-bit approximation P * 2^b of 10^k,
// where w holds the first 38 significant digits and `cut` says whether
// nonzero digits followed. The value lies in [w * P, (w + cut) * (P + 3))
// * 2^b; returns false, leaving the decision to the big integers, when the
// two ends round differently or either leaves the range.
bool RoundScaled(U128 w, bool cut, long k, bool negative, long double& out) {
    if (k < detail::kMinPowerOfTen || k > detail::kMaxPowerOfTen)
        return false;
    const detail::PowerOfTen power = detail::ApproximatePowerOfTen(static_cast<int>(k));
    const Wide256 lowerProduct = Multiply128(w, power.significand);
    const U128 upperFactor = w + (cut ? 1 : 0);
    Wide256 upperProduct = Multiply128(upperFactor, power.significand);
    if (!power.exact)
        AddTo256(upperProduct, upperFactor * 3);
    long double lower = 0;
    long double upper = 0;
    if (!RoundWide256(lowerProduct, power.binaryExponent, negative, lower) ||
        !RoundWide256(upperProduct, power.binaryExponent, negative, upper))
        return false;
    if (std::memcmp(&lower, &upper, 10) != 0)
        return false;
    out = lower;
    return true;
}

// N * 10^k rounded as above; 10^k = 5^k * 2^k keeps the integers small.
bool RoundDecimal(const BigUInt& n, long k, bool negative, long double& out) {
    BigUInt num = n;
    BigUInt den(1);
    if (k >= 0)
        num.MulPow5(static_cast<int>(k));
    else
        den.MulPow5(static_cast<int>(-k));
    return RoundQuotient(std::move(num), std::move(den), k, negative, out);
}

// Like every error of the core, a refusal leaves no floating-point status
// flag behind.
[[noreturn]] void RefuseText(std::string_view text) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Decimal magnitudes beyond which no exact work is needed: 10^4933 exceeds
// the largest extended value (1.19e4932), and anything below 10^-4951 lies
// under half the smallest subnormal (3.65e-4951).
constexpr long kMaxDigitsOfN = 4933;
constexpr long kOverflowMagnitude = 4934;
constexpr long kZeroMagnitude = -4951;

constexpr std::array<long double, 28> kExactPowersOf10 = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L}; // 5^27 < 2^64

// The digits of N, which lie in two runs split by the separator, as one row.
class DigitRow {
public:
    DigitRow(std::string_view integer, std::string_view fraction)
        : integer_(integer), fraction_(fraction) {}
    long Size() const { return static_cast<long>(integer_.size() + fraction_.size()); }
    char At(long i) const {
        const auto integerCount = static_cast<long>(integer_.size());
        return i < integerCount ? integer_[i] : fraction_[i - integerCount];
    }
    // Size() when every digit is 0.
    long FirstNonzero() const {
        long first = 0;
        while (first < Size() && At(first) == '0')
            ++first;
        return first;
    }
    // -1 when every digit is 0.
    long LastNonzero() const {
        long last = Size() - 1;
        while (last >= 0 && At(last) == '0')
            --last;
        return last;
    }

private:
    std::string_view integer_;
    std::string_view fraction_;
};

// The fast path: N < 10^19 < 2^64 and 10^|k| with |k| <= 27 are exact
// extended values, so one multiplication or division rounds N * 10^k once,
// correctly, provided the processor rounds to nearest. Such a value lies far
// inside the range.
constexpr long kFastPathMaxDigits = 19;
constexpr long kFastPathMaxScale = 27;

long double FastPath(std::uint64_t n, long k, bool negative) {
    const long double exact = static_cast<long double>(n);
    const long double value = k >= 0 ? exact * kExactPowersOf10[k] : exact / kExactPowersOf10[-k];
    return negative ? -value : value;
}

} // namespace

long double StrToFloat(std::string_view text, const TFormatSettings& settings) {
    const std::size_t end = text.size();
    std::size_t pos = 0;
    while (pos < end && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // N as read, trailing zeros included, while it has at most 19 digits from
    // its first nonzero one: most texts need nothing more.
    std::uint64_t leading = 0;
    long leadingDigits = 0;
    const auto take = [&](char digit) {
        leading = leading * 10 + static_cast<std::uint64_t>(digit - '0');
        // Counted by the digit, not by `leading`, which wraps past 19 digits
        // and may wrap to zero.
        leadingDigits += leadingDigits != 0 || digit != '0' ? 1 : 0;
    };
    const std::size_t intBegin = pos;
    while (pos < end && IsDigit(text[pos]))
        take(text[pos++]);
    const std::size_t intEnd = pos;

    std::size_t fracBegin = pos;
    std::size_t fracEnd = pos;
    bool tookSeparator = false;
    const TUtf8Bytes encodedSeparator(settings.DecimalSeparator);
    const std::string_view separator = encodedSeparator.View();
    if (!separator.empty() && text.substr(pos).starts_with(separator)) {
        tookSeparator = true;
        pos += separator.size();
        fracBegin = pos;
        while (pos < end && IsDigit(text[pos]))
            take(text[pos++]);
        fracEnd = pos;
    }
    if (intEnd == intBegin && !tookSeparator)
        RefuseText(text);

    long exponent = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        while (pos < end && IsDigit(text[pos]) && exponent < 500) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (pos < end && text[pos] == ' ')
        ++pos;
    if (pos != end)
        RefuseText(text);

    // Stage one, the fast path, on N as read; when N has more than 19 digits
    // or the scale is out of reach below, on N without its trailing zeros,
    // which move into the scale.
    const auto fractionDigits = static_cast<long>(fracEnd - fracBegin);
    // Asked early: the answer is then ready when the fast path needs it.
    const bool roundsToNearest = std::fegetround() == FE_TONEAREST;
    // Made where it is needed: made before the fast path, the row slows the
    // shortest texts measurably.
    const auto digitRow = [&] {
        return DigitRow(text.substr(intBegin, intEnd - intBegin),
                        text.substr(fracBegin, fracEnd - fracBegin));
    };
    std::uint64_t fastN = leading;
    long fastDigits = leadingDigits;
    long fastScale = exponent - fractionDigits;
    if (fastDigits > kFastPathMaxDigits || fastScale < -kFastPathMaxScale) {
        const DigitRow digits = digitRow();
        const long last = digits.LastNonzero();
        const long zeros = digits.Size() - 1 - last; // all of them when N is 0
        fastDigits -= zeros;
        fastScale += zeros;
        fastN = 0;
        for (long i = last - fastDigits + 1; fastDigits <= kFastPathMaxDigits && i <= last; ++i)
            fastN = fastN * 10 + static_cast<std::uint64_t>(digits.At(i) - '0');
    }
    // An N of the most digits may itself lie beyond the range: the exact path
    // decides.
    if (fastDigits <= kFastPathMaxDigits && std::abs(fastScale) <= kFastPathMaxScale &&
        roundsToNearest && leadingDigits < kMaxDigitsOfN)
        return FastPath(fastN, fastScale, negative);

    const DigitRow digits = digitRow();
    // The significant digits: from the first nonzero one to the last one.
    const long totalDigits = digits.Size();
    const long first = digits.FirstNonzero();
    if (first == totalDigits)
        return negative ? -0.0L : 0.0L;
    const long last = digits.LastNonzero();

    const long digitsOfN = totalDigits - first; // N with its trailing zeros
    const long significant = last - first + 1;  // N without them
    const long scale = exponent - fractionDigits + (totalDigits - 1 - last);
    const long magnitude = significant + scale; // 10^(magnitude-1) <= |value| < 10^magnitude
    if (digitsOfN > kMaxDigitsOfN || magnitude >= kOverflowMagnitude)
        RefuseText(text);
    if (magnitude <= kZeroMagnitude)
        return negative ? -0.0L : 0.0L;

    // Stage two, the 128-bit bounds. An N of the most digits may itself lie
    // beyond the range: that takes the exact path.
    long double value = 0;
    if (digitsOfN < kMaxDigitsOfN) {
        // The first 38 significant digits and whether more follow: the last
        // one is nonzero, so any cut-off part is strictly between 0 and 1.
        const long kept = std::min(significant, 38L);
        U128 w = 0;
        for (long i = first; i < first + kept; ++i)
            w = w * 10 + static_cast<std::uint64_t>(digits.At(i) - '0');
        if (RoundScaled(w, significant > kept, scale + (significant - kept), negative, value))
            return value;
    }

    // Stage three, the big-integer fallback: exact, for the texts whose
    // bounds round apart.
    BigUInt n;
    std::uint32_t chunk = 0;
    std::uint32_t chunkScale = 1;
    for (long i = first; i <= last; ++i) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits.At(i) - '0');
        chunkScale *= 10;
        if (chunkScale == 1000000000) {
            n.MulAdd(chunkScale, chunk);
            chunk = 0;
            chunkScale = 1;
        }
    }
    if (chunkScale != 1)
        n.MulAdd(chunkScale, chunk);

    if (digitsOfN == kMaxDigitsOfN && !RoundDecimal(n, digitsOfN - significant, negative, value))
        RefuseText(text); // N itself lies beyond the extended range
    if (!RoundDecimal(n, scale, negative, value))
        RefuseText(text);
    return value;
}

long double StrToFloat(std::string_view text) {
    return StrToFloat(text, FormatSettings);
}

} // namespace korvane
