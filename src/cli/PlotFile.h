#pragma once

// Writes the report's plot through korvane-plot, the helper that holds the
// drawing library, so that korvane-calc itself never loads it.

#include <string>

namespace korvane::cli {

// Where korvane-plot is: `relativeDir` from the folder of the running
// program (read from /proc/self/exe), e.g. "../libexec/korvane".
std::string PlotHelperPath(const std::string& relativeDir);

// Draws the plot described by `curves` (the text of design/PlotData.h) into
// `path`, as PNG when the name ends in ".png" (any case), else as SVG.
// The helper writes a temporary file beside `path`, which is renamed over
// `path` only when complete; on failure nothing is left behind. The helper
// is started with an argument vector, never through a shell. Returns an
// empty text on success, otherwise the one line that says what failed.
std::string WritePlotFile(const std::string& helper, const std::string& path,
                          const std::string& curves);

} // namespace korvane::cli
