#pragma once

// Writes the report's plot through korvane-plot, the helper that holds the
// drawing library, so that korvane-calc itself never loads it.

#include <string>

namespace korvane::reportrun {

// Where korvane-plot is: `relativeDir` from the folder of the running
// program (read from /proc/self/exe), e.g. "../libexec/korvane".
std::string PlotHelperPath(const std::string& relativeDir);

// Draws the plot described by `curves` (the text of design/PlotData.h) and
// writes it to `path`, as PNG when the name ends in ".png" (any case), else
// as SVG. The helper is started with an argument vector, never through a
// shell; it reads the curves on its standard input and gives the finished
// file on its standard output, and only then is anything written, so a
// plot that could not be drawn leaves nothing behind. A name that cannot
// be written (a folder, a missing folder, a link loop) fails before the
// helper is started. The file is written by filewriter::WriteFile, whose
// header says how each kind of name is written and what a failure leaves.
// Returns an empty text on success, otherwise the one line that says what
// failed.
std::string WritePlotFile(const std::string& helper, const std::string& path,
                          const std::string& curves);

} // namespace korvane::reportrun
