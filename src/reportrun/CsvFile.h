#pragma once

// Writes the report's curves as CSV (design/CurveCsv.h) to the file the
// user named.

#include <string>

#include "design/FilterDesign.h"

namespace korvane::reportrun {

// Writes the curves of `report` as CSV to `path` by filewriter::WriteFile,
// whose header says how each kind of name is written and what a failure
// leaves. Returns an empty text on success, otherwise the one line that says
// what failed: "korvane-calc: cannot write the CSV file 'PATH': REASON".
std::string WriteCsvFile(const std::string& path, const design::TReport& report);

} // namespace korvane::reportrun
