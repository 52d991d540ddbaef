#pragma once

// The report as text for people and as JSON for scripts. Numbers in the text
// are written with the given separators (the same rules as the results of
// Calculate, ffNumber; NumberWords.h), in the JSON as shortest round-trip
// doubles (JsonWriter.h). No Qt. Neither depends on the C library's locale.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/JsonWriter.h"
#include "design/NumberWords.h"

namespace korvane::design {

// The two texts the window shows for the same R and F.
struct TWindowTexts {
    std::string C;
    std::string L;
};

// The version of the JSON layout, its first key "format_version". Version 1
// had no such key. Version 2 gave each kind of missing number its own
// representation, the bridge's two modes and the parts in hand. Version 3
// added loudspeaker loads (Le_uH, and null f0 and Q where a load has none),
// the Zobel network, the output impedance, phase and delay, the ratings and
// the tolerances.
inline constexpr int kReportFormatVersion = 3;

// An aligned table in English, one line per item, ending in a line break:
// the typed blocks of BuildReportModel (ReportModel.h) in KeyText's words.
// Text columns: L and C in uH and uF with 3 significant digits, Q with 3,
// frequencies with 4, gains in dB with 2 decimals. Scripts parse it: its
// bytes stay as they are for every option.
std::string FormatReportText(const TReport& report, const TWindowTexts& window,
                             const TFormatSettings& settings);

// The text report as the blocks it is made of, in order: prose (whole lines,
// each ending in a line break) and tables (rows of cells, as aligned in the
// text), already in English; a program that shows them in another language
// takes BuildReportModel's typed blocks instead. Joining the prose and the tables rendered as
// FormatReportText renders them gives its bytes, so a program that shows the blocks shows every
// figure of the text. Never throws but bad_alloc.
struct TReportBlock {
    std::string prose;                          // empty for a table
    std::vector<std::vector<std::string>> rows; // empty for prose
};
std::vector<TReportBlock> FormatReportBlocks(const TReport& report, const TWindowTexts& window,
                                             const TFormatSettings& settings);

// One JSON object with every number of the report, read from the report
// itself (it holds more than the text shows); the keys are listed in the
// companion's manual page. An open load is the string "open", other
// non-finite numbers as JsonNumber writes them, null what does not exist.
std::string FormatReportJson(const TReport& report, const TWindowTexts& window);

// What the reader of a report must not miss, one line each, without the
// program's name: an fsw that is not above F.
std::vector<std::string> ReportWarnings(const TReport& report, const TFormatSettings& settings);

} // namespace korvane::design
