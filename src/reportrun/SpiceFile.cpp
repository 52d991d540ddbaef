/*
 * Builds the netlist text before the file writer is called, and returns an empty text or one line
 * naming the path and the reason.
 */
#include "reportrun/SpiceFile.h"

#include "filewriter/FileWriter.h"
#include "reportrun/Diagnostics.h"
#include "spice/SpiceNetlist.h"

namespace korvane::reportrun {

std::string WriteSpiceFile(const std::string& path, const design::TReport& report) {
    const std::string failure = filewriter::WriteFile(path, spice::SpiceNetlist(report));
    if (failure.empty())
        return {};
    return "korvane-calc: cannot write the netlist file " + Quoted(path) + ": " + failure;
}

} // namespace korvane::reportrun
