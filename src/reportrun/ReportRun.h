#pragma once

// One run of the design report from the texts a user gives, for every
// program that shows it: the options read by the option library, R and F
// through the Calculate command as the window reads them, both checked to
// be above zero, and the report built by the design library. No Qt; the
// programs only print or show what this returns.

#include <optional>
#include <string>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/ReportFormat.h"
#include "reportoptions/ReportOptions.h"

namespace korvane::reportrun {

// What the report's run found, and the report when there is one.
struct TReportRun {
    enum class Status {
        Report,      // `report` and `window` hold the design
        OptionError, // an option's value: `optionError`; found before anything is computed
        Calculation, // the Calculate command failed: `message`, its closing period added
        NotPositive, // R or F is not above zero: `message` says so
    };
    Status status = Status::Report;
    std::optional<reportoptions::TOptionError> optionError;
    std::string message;
    std::optional<design::TReport> report;
    design::TWindowTexts window; // the C and L texts Calculate wrote
};

// The one line that says a report needs R and F above zero, without the
// program's name.
inline constexpr const char* kNeedsPositive =
    "the report needs a positive load resistance and cut-off frequency";

// Runs the report for `rText` and `fText` and the option texts, reading
// every number with `settings`. Leaves the Calculate command's working
// values as the window would. Never throws but bad_alloc.
TReportRun RunReport(const std::string& rText, const std::string& fText,
                     const reportoptions::TOptionTexts& options, const TFormatSettings& settings);

} // namespace korvane::reportrun
