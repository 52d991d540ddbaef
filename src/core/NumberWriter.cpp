#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/DecimalRounding.h"
#include "core/Extended.h"

namespace korvane {

using detail::ExtendedParts;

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
    // The longest text ends with a block of 18 decimals copied right up to
    // its 61st byte; any other text ends its last block before that.
    static_assert(sizeof(TNumberText::bytes_) >= 61);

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
