#pragma once

// korvane-calc's design report: the options are read by the report options'
// library and the numbers come from the design library; this calls them,
// writes the CSV and the plot, and prints.

#include <string>

#include "reportoptions/ReportOptions.h"
#include "reportrun/Output.h"

namespace korvane::cli {

// Reads R and F and the option texts with the current format settings,
// computes the report, puts it into `output` (the caller flushes it and
// reports a write error) and then writes the CSV and the plot. Returns the
// exit status:
// 0 (a warning, such as an fsw not above F, included), 1 when the
// calculation, the CSV or the plot fails (the report is still written when
// only a file failed), 2 for a bad option value, found before anything is
// computed. Every failure and warning is one line on standard error.
int RunReport(const std::string& rText, const std::string& fText,
              const reportoptions::TOptionTexts& options, reportrun::Writer& output);

} // namespace korvane::cli
