#pragma once

// korvane-calc's design report: the numbers come from the design library;
// this reads the option values, calls it and prints.

#include <string>

#include "cli/Output.h"
#include "cli/ReportOptions.h"

namespace korvane::cli {

// Reads R and F and the option values with the current format settings,
// computes the report, writes the plot and puts the report into `output`
// (the caller flushes it and reports a write error). Returns the exit
// status: 0, 1 when the calculation or the plot fails, 2 for a bad option
// value. Every failure is one line on standard error.
int RunReport(const std::string& rText, const std::string& fText, const ReportOptions& options,
              Writer& output);

} // namespace korvane::cli
