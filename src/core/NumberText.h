#pragma once

// Reading and writing number texts. Both conversions depend on nothing but
// their arguments and the format settings below: never on the C library's
// locale, never on the caller's rounding mode. Reading is NumberReader.cpp,
// writing NumberWriter.cpp; the wide integer arithmetic that reading rounds
// with is WideRounding.h.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The separators are written and read in UTF-8 (EncodeUtf8 gives their bytes).
#include "core/Utf8.h"

namespace korvane {

// The two separators, one Unicode character each. ThousandSeparator == 0
// means "write no grouping character". DecimalSeparator == 0 means "no
// decimal mark": reading then accepts no fraction and writing puts nothing
// between the integer and the fraction digits.
struct TFormatSettings {
    char32_t DecimalSeparator = U'.';
    char32_t ThousandSeparator = U',';
};

// The process-wide settings. Both conversions read them afresh at every call
// of the overloads without an explicit settings argument. Only the program's
// locale loader writes them.
inline TFormatSettings FormatSettings;

// Reads a number text into an extended value (x87 80-bit, 64-bit
// significand).
//
// Syntax: blanks (U+0020 only), an optional "+" or "-", digits, optionally
// the decimal separator followed by digits (at least one digit or the
// separator must be there), optionally "E"/"e" with an optional sign and
// digits, then blanks and the end of the text. Exponent digits are taken only
// while the exponent read so far is below 500, so "1e5000" stops at "1e500"
// and is refused for the trailing "0". "1e" and "1E+" mean exponent 0; "."
// reads as 0 and "-." as -0. Grouping characters, other blanks, "INF", "NAN"
// and hexadecimal are refused.
//
// Rounding: the value N x 10^k of all digits N is rounded once to the nearest
// extended value, ties to even, whatever the caller's rounding mode. Values
// below the smallest extended subnormal become zero with their sign.
//
// Throws EConvertError("'<text>' is not a valid floating point value"), with
// the text copied verbatim, when the syntax does not match or when N or the
// value exceeds the extended range (about 1.19e4932). A value beyond the
// double range is returned, not refused. Raises no floating-point error and
// leaves the rounding mode as it found it.
//
// Cost: a pass over the text, then the first of three stages that decides:
// - the fast path, when N (or N without its trailing zeros) has at most 19
//   digits, its scale is within +-27 and the processor rounds to nearest:
//   one multiplication or division of exact extended values;
// - the 128-bit bounds: the first 38 significant digits times a 128-bit
//   power of ten, which bounds the value from both sides; tens of
//   nanoseconds with no allocation;
// - the big-integer fallback, only when the two bounds round apart (a value
//   within about 2^-120 of the midpoint between two extended values, every
//   exact midpoint, or a tail beyond 38 digits that decides it), when a
//   bound leaves the range, or for N of 4933 digits: exact arithmetic whose
//   time grows with the number of digits and the exponent.
long double StrToFloat(std::string_view text, const TFormatSettings& settings);
long double StrToFloat(std::string_view text);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
using enum TFloatFormat;

// Writes a value in grouped fixed-point form (ffNumber), the only form
// Korvane uses; any other format is treated as ffNumber.
//
// The exact binary value is first rounded to 18 significant decimal digits,
// ties to even; that digit string is then rounded half away from zero to
// `digits` places after the separator, but to no more than `precision`
// significant digits (precision is clamped to 2..18, digits to 0..18). A
// result that rounds to zero is written without "-". When the rounded
// magnitude reaches 10^precision the scientific fall-back "d.dddE<exp>" is
// written instead, without grouping. Examples with "." and ",":
// (1234567.891, 15, 2) -> "1,234,567.89"; (-0.004, 15, 2) -> "0.00";
// (999999999999999.5, 15, 0) -> "1E15".
//
// Never throws for a finite value (except bad_alloc) and changes no state;
// the result does not depend on the caller's rounding mode. Infinities and
// NaNs, which Korvane never formats, come out as "INF", "-INF" and "NAN".
//
// Cost: constant, tens of nanoseconds, with no allocation but the returned
// text, for every value except those whose digits from the 19th on read
// within about 2^-60 of one half without being exactly one half below 10^18:
// the extended integers above 10^18 that end in 5 or 50, and any value that
// happens to come that near (none of the millions of doubles tested did).
// Those are decided on big integers: a few microseconds for a double at the
// ends of its range, up to a few hundred for an extended one.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits);

// A written number held in place: the longest (a sign, 18 grouped integer
// digits with 4-byte separators, a 4-byte decimal separator and 18 decimals)
// takes 61 bytes.
class TNumberText {
public:
    // Valid while this object lives: keep the object, not only the view.
    std::string_view View() const { return {bytes_.data(), size_}; }

private:
    friend class TNumberWriter;
    // Room beyond the 61 bytes: the writer copies in fixed-size blocks.
    std::array<char, 80> bytes_; // only the first size_ bytes are ever read
    std::size_t size_ = 0;
};

// FloatToStrF's bytes, held in place instead of in a string: for callers
// that pass the text straight on, such as Calculate. Making and freeing even
// a short string costs a fair part of a conversion. Same contract otherwise.
TNumberText FloatToText(long double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
TNumberText FloatToText(long double value, TFloatFormat format, int precision, int digits);
// The same for a double, read from its own bits: a stored value need not be
// widened and written to memory as an extended value first.
TNumberText FloatToText(double value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
TNumberText FloatToText(double value, TFloatFormat format, int precision, int digits);

} // namespace korvane
