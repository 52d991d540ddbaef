#pragma once

// While the application object is being made, Qt connects to the display.
// When it cannot (DISPLAY names a server that is not there), Qt writes a few
// lines about platform plugins and aborts with a core dump. The guard holds
// back Qt's messages meanwhile: on that failure it says in one line that the
// display could not be opened (or, when QT_QPA_PLATFORM names a platform
// plugin that is not there, which plugin could not be loaded) and ends the
// process with status 1; otherwise it passes them on when it goes. The line
// is escaped on a terminal as the companion's are.

namespace korvane {

class TStartGuard {
public:
    TStartGuard();
    ~TStartGuard();
    TStartGuard(const TStartGuard&) = delete;
    TStartGuard& operator=(const TStartGuard&) = delete;
};

} // namespace korvane
