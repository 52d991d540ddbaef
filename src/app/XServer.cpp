#include "app/XServer.h"

#include <QGuiApplication>

// Xlib's headers define macros (None, KeyPress, Bool...) that clash with Qt's
// names: they come last, in this file alone.
#include <X11/XKBlib.h>

namespace korvane {

void AskForPressOnlyKeyRepeat() {
    auto* x11 =
        qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}

} // namespace korvane
