#pragma once

// How the report writes a number in text: significant digits, fixed places,
// the words for what is not a number, and the shortest round-trip form. The
// separators are given (the same rules as the results of Calculate,
// ffNumber); nothing depends on the C library's locale. No Qt.

#include <optional>
#include <string>
#include <utility>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::design {

// `value` rounded to `significant` digits (1..15) and written grouped with
// the separators, e.g. (44.88, 3) -> "44.9", (19998.3, 3) -> "20,000",
// (0.01758, 3) -> "0.0176". Values of 10^15 or more, or below 10^-6, use the
// scientific form "1.23E-7" (the decimal separator, no grouping).
// +infinity -> "unbounded", -infinity -> "-unbounded", NaN -> "n/a".
std::string SignificantText(double value, int significant, const TFormatSettings& settings);

// SignificantText without the zeros that end a fraction: (4, 4) -> "4",
// (4.7, 4) -> "4.7"; for resistances and other values people typed.
std::string CompactText(double value, int significant, const TFormatSettings& settings);

// `value` with `decimals` places, grouped ("-3.01"); the same non-finite
// words as above.
std::string FixedText(double value, int decimals, const TFormatSettings& settings);

// The shortest decimal text that reads back as `value` ("0.1", "1e+300",
// "-0"), in the C locale's form whatever the process's locale; "inf",
// "-inf" and "nan" for the others.
std::string RoundTripText(double value);

// The digits the report writes each kind of figure with.
inline constexpr int kPartDigits = 3;      // L, C, Q, per cent
inline constexpr int kFrequencyDigits = 4; // f0, -3 dB, peak
inline constexpr int kDbDecimals = 2;
inline constexpr int kCompactDigits = 6; // R, F, loads, DCR as typed
inline constexpr int kRatingDigits = 4;  // currents, voltages, powers, impedances, delays
inline constexpr int kPhaseDecimals = 2;

// The words the text report writes its figures in, for anything that shows
// the same figures (the designer's readouts): L, C, Q and per cent with 3
// significant digits, frequencies with 4, a standard part as printed on it,
// gains in dB with 2 decimals, loads and other typed values compact with 6
// ("open" for an open load).
struct TReportWords {
    const TFormatSettings& settings;

    std::string Part(double value) const;
    std::string Frequency(double value) const;
    std::string Standard(double value) const;
    std::string Db(double value) const;
    std::string Load(double value) const;
    // A capacitor of a bridge, "-" when it is not fitted.
    std::string Fitted(double value) const;
    // The peak's height and frequency: "none" and "-" without one, "flat"
    // and "-" for a height below the threshold (no bump to show).
    std::pair<std::string, std::string> PeakCells(const std::optional<TPeak>& peak) const;
};

} // namespace korvane::design
