#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/BigUInt.h"
#include "core/DecimalRounding.h"
#include "core/Exceptions.h"
#include "core/Extended.h"
#include "core/Utf8.h"

namespace korvane {

TFormatSettings FormatSettings;

namespace {

using detail::BigUInt;
using detail::ExtendedParts;
using detail::kExponentBias;
using detail::kMaxExponent;
using detail::kMinNormalExponent;
using detail::MakeExtended;

// q holds 65 bits (the top one set) and sticky whether anything nonzero lies
// below them; exponent is that of q's leading bit. Rounds to the 64-bit
// significand, or to fewer bits where the value is subnormal, ties to even.
// Returns false when the rounded magnitude exceeds the extended range.
bool RoundSixtyFiveBits(unsigned __int128 q, bool sticky, long exponent, bool negative,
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

using U128 = unsigned __int128;

// A 256-bit product, least significant word first.
using Words = std::array<std::uint64_t, 4>;

Words Multiply(U128 a, U128 b) {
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

void Add(Words& sum, U128 addend) {
    U128 carry = addend;
    for (auto& word : sum) {
        const U128 next = U128{word} + static_cast<std::uint64_t>(carry);
        word = static_cast<std::uint64_t>(next);
        carry = (carry >> 64) + (next >> 64);
    }
}

// p * 2^binaryScale rounded as above (p nonzero).
bool RoundWords(const Words& p, long binaryScale, bool negative, long double& out) {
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

// w * 10^k rounded as above from a 128-bit approximation P * 2^b of 10^k,
// where w holds the first 38 significant digits and `cut` says whether
// nonzero digits followed. The value lies in [w * P, (w + cut) * (P + 3))
// * 2^b; returns false, leaving the decision to the big integers, when the
// two ends round differently or either leaves the range.
bool RoundScaled(U128 w, bool cut, long k, bool negative, long double& out) {
    if (k < detail::kMinPowerOfTen || k > detail::kMaxPowerOfTen)
        return false;
    const detail::PowerOfTen power = detail::ApproximatePowerOfTen(static_cast<int>(k));
    const Words lowerProduct = Multiply(w, power.significand);
    const U128 upperFactor = w + (cut ? 1 : 0);
    Words upperProduct = Multiply(upperFactor, power.significand);
    if (!power.exact)
        Add(upperProduct, upperFactor * 3);
    long double lower = 0;
    long double upper = 0;
    if (!RoundWords(lowerProduct, power.binaryExponent, negative, lower) ||
        !RoundWords(upperProduct, power.binaryExponent, negative, upper))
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

    // N < 10^19 < 2^64 and 10^|scale| are exact extended values, so one
    // multiplication or division rounds the value once, correctly. Such an N
    // is far inside the range, whatever its exponent up to 27.
    const bool roundsToNearest = std::fegetround() == FE_TONEAREST;
    if (const long scale = exponent - static_cast<long>(fracEnd - fracBegin);
        leadingDigits <= 19 && scale >= -27 && scale <= 27 && roundsToNearest) {
        const long double exact = static_cast<long double>(leading);
        const long double value =
            scale >= 0 ? exact * kExactPowersOf10[scale] : exact / kExactPowersOf10[-scale];
        return negative ? -value : value;
    }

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
        roundsToNearest) {
        // As above, with N's trailing zeros moved into the scale.
        std::uint64_t n = 0;
        for (long i = first; i <= last; ++i)
            n = n * 10 + static_cast<std::uint64_t>(digitAt(i) - '0');
        const long double exact = static_cast<long double>(n);
        const long double value =
            scale >= 0 ? exact * kExactPowersOf10[scale] : exact / kExactPowersOf10[-scale];
        return negative ? -value : value;
    }

    if (digitsOfN < kMaxDigitsOfN) {
        // The first 38 significant digits and whether more follow: the last
        // one is nonzero, so any cut-off part is strictly between 0 and 1.
        const long kept = std::min(significant, 38L);
        U128 w = 0;
        for (long i = first; i < first + kept; ++i)
            w = w * 10 + static_cast<std::uint64_t>(digitAt(i) - '0');
        long double value = 0;
        if (RoundScaled(w, significant > kept, scale + (significant - kept), negative, value))
            return value;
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

constexpr std::array<std::uint64_t, 19> MakePowersOf10() {
    std::array<std::uint64_t, 19> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}
constexpr auto kPowersOf10 = MakePowersOf10();

constexpr std::array<char, 200> MakeDigitPairs() {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}
constexpr auto kDigitPairs = MakeDigitPairs();

// value < 10^9 as exactly nine digits.
void WriteNineDigits(std::uint32_t value, char* out) {
    out[0] = static_cast<char>('0' + value / 100000000);
    value %= 100000000;
    for (int i = 3; i >= 0; --i, value /= 100)
        std::memcpy(out + 1 + 2 * i, kDigitPairs.data() + 2 * (value % 100), 2);
}

// value < 10^18 as exactly eighteen digits, leading zeros included.
void WriteEighteenDigits(std::uint64_t value, char* out) {
    WriteNineDigits(static_cast<std::uint32_t>(value / 1000000000), out);
    WriteNineDigits(static_cast<std::uint32_t>(value % 1000000000), out + 9);
}

} // namespace

// The text is laid out with copies of fixed size, each followed by an
// advance of the length that counts: the lengths vary from number to number,
// and a loop or a copy of variable length would stall on each of them.
class TNumberWriter {
public:
    explicit TNumberWriter(TNumberText& text) : text_(text) { text_.size_ = 0; }
    void Put(char c) { text_.bytes_[text_.size_++] = c; }
    void Put(const TUtf8Bytes& s) {
        std::memcpy(At(), s.bytes.data(), s.bytes.size());
        text_.size_ += s.size;
    }
    // The first `count` of the N bytes at `from`; count <= N, and the N bytes
    // fit in the room that TNumberText keeps beyond its longest text.
    template <std::size_t N> void PutFirst(const char* from, std::size_t count) {
        std::memcpy(At(), from, N);
        text_.size_ += count;
    }

private:
    char* At() { return text_.bytes_.data() + text_.size_; }
    TNumberText& text_;
};

namespace {

// The digits of 0.d1...dn * 10^E as an endless row of digits: d1 at At(0),
// zeros on both sides of the n digits.
class DigitRow {
public:
    // The first `count` of the 18 digits of `digits`.
    DigitRow(std::uint64_t digits, int count) {
        row_.fill('0');
        WriteEighteenDigits(digits, row_.data() + kMaxSignificantDigits);
        std::memcpy(row_.data() + kMaxSignificantDigits + count, kZeros.data(), kZeros.size());
    }
    // From index -18 to 36, with 18 readable bytes after it.
    const char* At(int index) const { return row_.data() + kMaxSignificantDigits + index; }

private:
    static constexpr std::array<char, kMaxSignificantDigits> kZeros = [] {
        std::array<char, kMaxSignificantDigits> zeros{};
        zeros.fill('0');
        return zeros;
    }();
    // 18 zeros, the 18-digit field, then zeros for 18 more indexes and 18
    // readable bytes after the last.
    std::array<char, 5 * kMaxSignificantDigits> row_;
};

// Half a unit of the last of `count` kept digits of an 18-digit integer.
constexpr std::array<std::uint64_t, kMaxSignificantDigits> MakeHalfUnits() {
    std::array<std::uint64_t, kMaxSignificantDigits> halves{};
    for (int count = 0; count < kMaxSignificantDigits; ++count)
        halves[static_cast<std::size_t>(count)] = 5 * kPowersOf10[17 - count];
    return halves;
}
constexpr auto kHalfUnits = MakeHalfUnits();

TNumberText WriteNonFinite(bool notANumber, bool negative) {
    TNumberText text;
    TNumberWriter out(text);
    if (negative && !notANumber)
        out.Put('-');
    for (char c : std::string_view(notANumber ? "NAN" : "INF"))
        out.Put(c);
    return text;
}

TNumberText WriteFinite(const ExtendedParts& parts, int precision, int digits,
                        const TFormatSettings& settings) {
    TNumberText text;
    TNumberWriter out(text);
    precision = std::clamp(precision, 2, kMaxSignificantDigits);
    digits = std::clamp(digits, 0, kMaxSignificantDigits);

    // The value as 0.d1...d18 * 10^E, of which the first `count` digits are
    // kept (count 0: the value is written as zero).
    std::uint64_t rounded = 0;
    int count = 0;
    int exponent = 0;
    if (parts.significand != 0) {
        const detail::EighteenDigits d = detail::RoundToEighteenDigits(parts);
        const int wanted = d.exponent + digits;
        if (wanted >= 0) {
            exponent = d.exponent;
            count = std::min(wanted, precision);
            rounded = d.digits;
            if (count < kMaxSignificantDigits) {
                // Half away from zero on the 18-digit string: add half a unit
                // of the last kept digit; the digits after it are not shown.
                rounded += kHalfUnits[static_cast<std::size_t>(count)];
                if (rounded >= kPowersOf10[18]) {
                    rounded = kPowersOf10[17]; // a carry out of the first digit
                    count = 1;
                    ++exponent;
                }
            }
        }
    }

    const TUtf8Bytes decimal(settings.DecimalSeparator);
    if (parts.negative && count > 0)
        out.Put('-');

    if (exponent > precision) {
        std::uint64_t kept = rounded / kPowersOf10[kMaxSignificantDigits - count];
        while (kept % 10 == 0) {
            kept /= 10;
            --count;
        }
        std::array<char, kMaxSignificantDigits> digitText{};
        for (int i = count - 1; i >= 0; --i, kept /= 10)
            digitText[static_cast<std::size_t>(i)] = static_cast<char>('0' + kept % 10);
        out.Put(digitText[0]);
        if (count > 1) {
            out.Put(decimal);
            for (int i = 1; i < count; ++i)
                out.Put(digitText[static_cast<std::size_t>(i)]);
        }
        out.Put('E');
        std::array<char, 8> power{};
        const auto [end, error] =
            std::to_chars(power.data(), power.data() + power.size(), exponent - 1);
        for (const char* c = power.data(); c != end; ++c)
            out.Put(*c);
        return text;
    }

    const DigitRow row(rounded, count);
    if (exponent <= 0) {
        out.Put('0');
    } else {
        // A first group of one to three digits, then whole groups.
        const TUtf8Bytes thousands(settings.ThousandSeparator);
        const int firstGroup = (exponent - 1) % 3 + 1;
        out.PutFirst<3>(row.At(0), static_cast<std::size_t>(firstGroup));
        for (int i = firstGroup; i < exponent; i += 3) {
            out.Put(thousands);
            out.PutFirst<3>(row.At(i), 3);
        }
    }
    if (digits > 0) {
        out.Put(decimal);
        out.PutFirst<kMaxSignificantDigits>(row.At(exponent), static_cast<std::size_t>(digits));
    }
    return text;
}

} // namespace

TNumberText FloatToText(long double value, TFloatFormat /*format*/, int precision, int digits,
                        const TFormatSettings& settings) {
    if (std::isnan(value) || std::isinf(value))
        return WriteNonFinite(std::isnan(value), value < 0);
    return WriteFinite(detail::SplitExtended(value), precision, digits, settings);
}

TNumberText FloatToText(double value, TFloatFormat /*format*/, int precision, int digits,
                        const TFormatSettings& settings) {
    if (!std::isfinite(value))
        return WriteNonFinite(std::isnan(value), value < 0);
    return WriteFinite(detail::SplitDouble(value), precision, digits, settings);
}

TNumberText FloatToText(long double value, TFloatFormat format, int precision, int digits) {
    return FloatToText(value, format, precision, digits, FormatSettings);
}

TNumberText FloatToText(double value, TFloatFormat format, int precision, int digits) {
    return FloatToText(value, format, precision, digits, FormatSettings);
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
    return std::string(FloatToText(value, format, precision, digits, settings).View());
}

std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
    return FloatToStrF(value, format, precision, digits, FormatSettings);
}

} // namespace korvane
