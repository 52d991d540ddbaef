#pragma once

// While the application object is being made, Qt connects to the display.
// When it cannot (DISPLAY names a server that is not there), Qt writes a few
// lines about platform plugins and aborts with a core dump. The guard holds
// back Qt's messages meanwhile: on that failure it says in one line that the
// display could not be opened and ends the process with status 1; otherwise
// it passes them on when it goes.

namespace korvane {

class TStartGuard {
public:
    TStartGuard();
    ~TStartGuard();
    TStartGuard(const TStartGuard&) = delete;
    TStartGuard& operator=(const TStartGuard&) = delete;
};

} // namespace korvane
