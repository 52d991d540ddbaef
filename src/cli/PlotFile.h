#pragma once

// Writes the report's plot through korvane-plot, the helper that holds the
// drawing library, so that korvane-calc itself never loads it.

#include <string>

namespace korvane::cli {

// Where korvane-plot is: `relativeDir` from the folder of the running
// program (read from /proc/self/exe), e.g. "../libexec/korvane".
std::string PlotHelperPath(const std::string& relativeDir);

// True when `path` names the file standard output already is (--plot
// /dev/stdout, or the file standard output was sent to): the plot is then
// the program's output.
bool PlotGoesToStandardOutput(const std::string& path);

// Draws the plot described by `curves` (the text of design/PlotData.h) and
// writes it to `path`, as PNG when the name ends in ".png" (any case), else
// as SVG. The helper is started with an argument vector, never through a
// shell; it reads the curves on its standard input and gives the finished
// file on its standard output, and only then is anything written, so a
// plot that could not be drawn leaves nothing behind. What `path` names
// decides how:
// - the file standard output is (PlotGoesToStandardOutput): written there;
// - a device, a FIFO (or anything else that is not a regular file or a
//   folder): opened and written through, as a shell's redirection does, so
//   a FIFO waits for its reader;
// - a symbolic link: followed, link by link, to the name it finally gives;
//   that name is then treated as below, in its own folder, and the links
//   stay as they are (a dangling link gets its target made);
// - a regular file with no other hard link: a new file in the same folder
//   with the old one's permission bits (and, where allowed, its owner and
//   group) is renamed over it, so that readers see either the old plot or
//   the new one;
// - a regular file with other hard links, or in a folder where no new file
//   may be made: written in place, so that every name of it sees the new
//   plot (a failure there can leave it cut short);
// - nothing yet: a new file with the usual permissions (0666 less the
//   umask), made as above;
// - a folder, or a name whose folder is missing: an error.
// Returns an empty text on success, otherwise the one line that says what
// failed; a temporary file never outlives the call.
std::string WritePlotFile(const std::string& helper, const std::string& path,
                          const std::string& curves);

} // namespace korvane::cli
