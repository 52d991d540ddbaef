#pragma once

// korvane-designer's start: its command line, its display, its language,
// its remembered inputs, then the window until it is closed.

#include "designer/DesignerSettings.h"
#include "reportrun/DesignInputs.h"

namespace korvane::designer {

// The inputs the window opens with: those of the command line when it
// names R and F or any report option, otherwise the remembered ones, or the
// defaults. The command line's separators always come along.
reportrun::TDesignInputs StartingInputs(const reportrun::TDesignerCommandLine& line,
                                        const TRememberedInputs& remembered);

class TDesignerWindow;

// Opens `window` as the program does: with StartingInputs, and the status
// bar's one word about a settings file that was ignored.
void Prepare(TDesignerWindow& window, const reportrun::TDesignerCommandLine& line,
             const TRememberedInputs& remembered);

// The whole program; returns its exit status: 0, 1 when it cannot start
// (no display), 2 for a usage error.
int RunDesigner(int argc, char** argv);

} // namespace korvane::designer
