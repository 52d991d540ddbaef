// Korvane: the LC output filter of a class-D amplifier, from the load
// resistance and the cut-off frequency.

#include <cstdio>

#include <QtGlobal>

#include "app/Project.h"
#include "window/Unit1.h"

namespace {

// Without any display Qt would stop with a message about platform plugins;
// say plainly what is missing instead. QT_QPA_PLATFORM still chooses
// another platform.
bool DisplayMissing() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (DisplayMissing()) {
        std::fprintf(stderr, "korvane: no display to open the window on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); scripts/run.sh shows it on a virtual one\n");
        return 1;
    }
    return korvane::Project(argc, argv, korvane::Window);
}
