#pragma once

// The report as text for people and as JSON for scripts. Numbers in the text
// are written with the given separators (the same rules as the results of
// Calculate, ffNumber), in the JSON as shortest round-trip doubles. No Qt.
// Neither depends on the C library's locale.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::design {

// The two texts the window shows for the same R and F.
struct TWindowTexts {
    std::string C;
    std::string L;
};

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

// The version of the JSON layout, its first key "format_version". Version 1
// had no such key. Version 2 gave each kind of missing number its own
// representation, the bridge's two modes and the parts in hand. Version 3
// added loudspeaker loads (Le_uH, and null f0 and Q where a load has none),
// the Zobel network, the output impedance, phase and delay, the ratings and
// the tolerances.
inline constexpr int kReportFormatVersion = 3;

// A number for the JSON: RoundTripText for a finite value; the strings
// "unbounded" and "-unbounded" for infinities, "n/a" for NaN (a value that
// cannot be computed). JSON's null is left for what does not exist: an
// option not given, a peak that is not there.
std::string JsonNumber(double value);

// A JSON string literal of UTF-8 text, with quotes, backslashes and control
// characters escaped.
std::string JsonString(const std::string& text);

// The words the text report writes its figures in, for anything that shows
// the same figures (the designer's tables): L, C, Q and per cent with 3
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
    // A row's load: "8", "open", or a loudspeaker "8 + 68 uH".
    std::string LoadCell(const TLoadResponse& row) const;
    // A capacitor of a bridge, "-" when it is not fitted.
    std::string Fitted(double value) const;
    // The peak's height and frequency: "none" and "-" without one, "flat"
    // and "-" for a height below the threshold (no bump to show).
    std::pair<std::string, std::string> PeakCells(const std::optional<TPeak>& peak) const;
};

// An aligned table in English, one line per item, ending in a line break.
// Text columns: L and C in uH and uF with 3 significant digits, Q with 3,
// frequencies with 4, gains in dB with 2 decimals.
std::string FormatReportText(const TReport& report, const TWindowTexts& window,
                             const TFormatSettings& settings);

// The text report as the blocks it is made of, in order: prose (whole lines,
// each ending in a line break) and tables (rows of cells, as aligned in the
// text). Joining the prose and the tables rendered as FormatReportText
// renders them gives its bytes, so a program that shows the blocks shows
// every figure of the text. Never throws but bad_alloc.
struct TReportBlock {
    std::string prose;                          // empty for a table
    std::vector<std::vector<std::string>> rows; // empty for prose
};
std::vector<TReportBlock> FormatReportBlocks(const TReport& report, const TWindowTexts& window,
                                             const TFormatSettings& settings);

// One JSON object with every number of the report; the keys are listed in
// the companion's manual page. An open load is the string "open", other
// non-finite numbers as JsonNumber writes them, null what does not exist.
std::string FormatReportJson(const TReport& report, const TWindowTexts& window);

// What the reader of a report must not miss, one line each, without the
// program's name: an fsw that is not above F.
std::vector<std::string> ReportWarnings(const TReport& report, const TFormatSettings& settings);

} // namespace korvane::design
