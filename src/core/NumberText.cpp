#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/BigUInt.h"
#include "core/Exceptions.h"

namespace korvane {

TFormatSettings FormatSettings;

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c == 0) {
        return out;
    } else if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

namespace {

using detail::BigUInt;

// The x87 extended format: 64-bit significand with an explicit integer bit,
// 15-bit exponent biased by 16383.
constexpr int kExponentBias = 16383;
constexpr int kMaxExponent = 16383;        // of the leading bit of a finite value
constexpr int kMinNormalExponent = -16382; // below it the value is subnormal

struct ExtendedParts {
    bool negative;
    std::uint64_t significand;
    int biasedExponent;
};

ExtendedParts SplitExtended(long double value) {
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

long double MakeExtended(const ExtendedParts& parts) {
    std::array<unsigned char, sizeof(long double)> bytes{};
    const auto top =
        static_cast<std::uint16_t>(parts.biasedExponent | (parts.negative ? 0x8000 : 0));
    std::memcpy(bytes.data(), &parts.significand, 8);
    std::memcpy(bytes.data() + 8, &top, 2);
    long double value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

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

    // q now holds 65 bits: the 64-bit significand and one rounding bit, or
    // fewer significand bits where the value is subnormal.
    long exponent = 64 - scale + binaryScale; // of the leading bit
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
    const std::size_t intBegin = pos;
    while (pos < end && IsDigit(text[pos]))
        ++pos;
    const std::size_t intEnd = pos;

    std::size_t fracBegin = pos;
    std::size_t fracEnd = pos;
    bool tookSeparator = false;
    const std::string separator = EncodeUtf8(settings.DecimalSeparator);
    if (!separator.empty() && text.substr(pos).starts_with(separator)) {
        tookSeparator = true;
        pos += separator.size();
        fracBegin = pos;
        while (pos < end && IsDigit(text[pos]))
            ++pos;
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

    // The digits of N lie in two runs, split by the separator. Locate the
    // significant ones: from the first nonzero digit to the last nonzero one.
    const std::string_view intDigits = text.substr(intBegin, intEnd - intBegin);
    const std::string_view fracDigits = text.substr(fracBegin, fracEnd - fracBegin);
    const auto totalDigits = static_cast<long>(intDigits.size() + fracDigits.size());
    auto digitAt = [&](long i) {
        const auto intCount = static_cast<long>(intDigits.size());
        return i < intCount ? intDigits[i] : fracDigits[i - intCount];
    };
    long first = 0;
    while (first < totalDigits && digitAt(first) == '0')
        ++first;
    if (first == totalDigits)
        return negative ? -0.0L : 0.0L;
    long last = totalDigits - 1;
    while (digitAt(last) == '0')
        --last;

    const long digitsOfN = totalDigits - first; // N with its trailing zeros
    const long significant = last - first + 1;  // N without them
    const long scale = exponent - static_cast<long>(fracDigits.size()) + (totalDigits - 1 - last);
    const long magnitude = significant + scale; // 10^(magnitude-1) <= |value| < 10^magnitude
    if (digitsOfN > kMaxDigitsOfN || magnitude >= kOverflowMagnitude)
        RefuseText(text);
    if (magnitude <= kZeroMagnitude)
        return negative ? -0.0L : 0.0L;

    // An N of the most digits may itself lie beyond the range: that takes the
    // exact path below.
    if (digitsOfN < kMaxDigitsOfN && significant <= 19 && scale >= -27 && scale <= 27 &&
        std::fegetround() == FE_TONEAREST) {
        // N < 10^19 < 2^64 and 10^|scale| are exact extended values, so one
        // multiplication or division rounds the value once, correctly.
        std::uint64_t n = 0;
        for (long i = first; i <= last; ++i)
            n = n * 10 + static_cast<std::uint64_t>(digitAt(i) - '0');
        const long double exact = static_cast<long double>(n);
        const long double value =
            scale >= 0 ? exact * kExactPowersOf10[scale] : exact / kExactPowersOf10[-scale];
        return negative ? -value : value;
    }

    BigUInt n;
    std::uint32_t chunk = 0;
    std::uint32_t chunkScale = 1;
    for (long i = first; i <= last; ++i) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digitAt(i) - '0');
        chunkScale *= 10;
        if (chunkScale == 1000000000) {
            n.MulAdd(chunkScale, chunk);
            chunk = 0;
            chunkScale = 1;
        }
    }
    if (chunkScale != 1)
        n.MulAdd(chunkScale, chunk);

    long double value = 0;
    if (digitsOfN == kMaxDigitsOfN && !RoundDecimal(n, digitsOfN - significant, negative, value))
        RefuseText(text); // N itself lies beyond the extended range
    if (!RoundDecimal(n, scale, negative, value))
        RefuseText(text);
    return value;
}

long double StrToFloat(std::string_view text) {
    return StrToFloat(text, FormatSettings);
}

namespace {

constexpr int kMaxSignificantDigits = 18;

// magnitude = 0.digits * 10^exponent, digits without trailing zeros.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Drops trailing zeros; a carry out of the first digit leaves "1".
void RoundUpLastDigit(DecimalDigits& d) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9')
        --i;
    if (i == 0) {
        d.digits.assign(1, '1');
        ++d.exponent;
        return;
    }
    d.digits.resize(i);
    ++d.digits[i - 1];
}

void DropTrailingZeros(DecimalDigits& d) {
    const auto last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// The exact value of a finite nonzero magnitude, rounded to 18 significant
// digits, ties to even.
DecimalDigits EighteenDigits(long double magnitude) {
    const ExtendedParts parts = SplitExtended(magnitude);
    std::uint64_t significand = parts.significand;
    int binaryExponent = std::max(parts.biasedExponent, 1) - kExponentBias - 63;
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    binaryExponent += zeros;

    BigUInt exact(significand);
    int fractionDigits = 0;
    if (binaryExponent >= 0) {
        exact.ShiftLeft(binaryExponent);
    } else {
        exact.MulPow5(-binaryExponent); // m / 2^j = m * 5^j / 10^j
        fractionDigits = -binaryExponent;
    }
    DecimalDigits d{exact.ToDecimal(), 0};
    d.exponent = static_cast<int>(d.digits.size()) - fractionDigits;
    if (d.digits.size() > kMaxSignificantDigits) {
        const char next = d.digits[kMaxSignificantDigits];
        const bool beyondHalf =
            d.digits.find_first_not_of('0', kMaxSignificantDigits + 1) != std::string::npos;
        const bool odd = (d.digits[kMaxSignificantDigits - 1] - '0') % 2 != 0;
        d.digits.resize(kMaxSignificantDigits);
        if (next > '5' || (next == '5' && (beyondHalf || odd)))
            RoundUpLastDigit(d);
    }
    DropTrailingZeros(d);
    return d;
}

} // namespace

std::string FloatToStrF(long double value, TFloatFormat /*format*/, int precision, int digits,
                        const TFormatSettings& settings) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 2, kMaxSignificantDigits);
    digits = std::clamp(digits, 0, kMaxSignificantDigits);

    DecimalDigits d;
    if (value != 0) {
        d = EighteenDigits(std::fabs(value));
        int kept = d.exponent + digits;
        if (kept < 0 || (kept == 0 && d.digits[0] < '5')) {
            d = {};
        } else {
            kept = std::min(kept, precision);
            if (static_cast<std::size_t>(kept) < d.digits.size()) {
                const bool up = d.digits[kept] >= '5';
                d.digits.resize(kept);
                if (up)
                    RoundUpLastDigit(d);
                DropTrailingZeros(d);
            }
        }
    }
    const bool zero = d.digits.empty();
    const std::string decimal = EncodeUtf8(settings.DecimalSeparator);

    std::string out;
    if (value < 0 && !zero)
        out += '-';
    const auto digitAt = [&d](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < d.digits.size() ? d.digits[i] : '0';
    };

    if (d.exponent > precision) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += decimal;
            out.append(d.digits, 1);
        }
        out += 'E';
        out += std::to_string(d.exponent - 1);
        return out;
    }

    if (d.exponent <= 0) {
        out += '0';
    } else {
        const std::string thousands = EncodeUtf8(settings.ThousandSeparator);
        for (int i = 0; i < d.exponent; ++i) {
            if (i > 0 && (d.exponent - i) % 3 == 0)
                out += thousands;
            out += digitAt(i);
        }
    }
    if (digits > 0) {
        out += decimal;
        for (int j = 0; j < digits; ++j)
            out += digitAt(d.exponent + j);
    }
    return out;
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}

} // namespace korvane
