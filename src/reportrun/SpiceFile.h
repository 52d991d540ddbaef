#pragma once

// Writes the report's circuits as an ngspice netlist (spice/SpiceNetlist.h)
// to the file the user named, as the plot is written.

#include <string>

#include "design/FilterDesign.h"

namespace korvane::reportrun {

// Writes the netlist of `report` to `path` through filewriter::WriteFile,
// whose header says how each kind of name is written and what a failure
// leaves. Returns an empty text on success, otherwise the one line that
// says what failed.
std::string WriteSpiceFile(const std::string& path, const design::TReport& report);

} // namespace korvane::reportrun
