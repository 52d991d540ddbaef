/*
 * Formats the curves completely in memory, passes the text to the file writer in one call, and
 * wraps a non-empty failure text in a one-line message.
 */
#include "reportrun/CsvFile.h"

#include "design/CurveCsv.h"
#include "filewriter/FileWriter.h"
#include "reportrun/Diagnostics.h"

namespace korvane::reportrun {

std::string WriteCsvFile(const std::string& path, const design::TReport& report) {
    const std::string failure = filewriter::WriteFile(path, design::FormatCurvesCsv(report));
    return failure.empty()
               ? std::string()
               : "korvane-calc: cannot write the CSV file " + Quoted(path) + ": " + failure;
}

} // namespace korvane::reportrun
