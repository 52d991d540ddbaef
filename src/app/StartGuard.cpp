#include "app/StartGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace korvane {

namespace {

struct THeldMessage {
    QtMsgType type;
    QString text;
    int line;
    QByteArray file, function, category; // what the context pointed to
};

QtMessageHandler previousHandler = nullptr;
QList<THeldMessage>* heldMessages = nullptr;

// The display the platform would have opened.
QByteArray DisplayName() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return qgetenv("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("DISPLAY"))
        return qgetenv("DISPLAY");
    return qgetenv("WAYLAND_DISPLAY");
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "korvane: cannot open the display %s\n", DisplayName().constData());
        std::fflush(stderr);
        // Qt would abort once this returns.
        _exit(1);
    }
    heldMessages->append(
        {type, text, context.line, context.file, context.function, context.category});
}

} // namespace

TStartGuard::TStartGuard() {
    heldMessages = new QList<THeldMessage>;
    previousHandler = qInstallMessageHandler(HoldMessage);
}

TStartGuard::~TStartGuard() {
    qInstallMessageHandler(previousHandler);
    const auto orNull = [](const QByteArray& text) {
        return text.isNull() ? nullptr : text.constData();
    };
    for (const THeldMessage& held : *heldMessages) {
        const QMessageLogContext context(orNull(held.file), held.line, orNull(held.function),
                                         orNull(held.category));
        qt_message_output(held.type, context, held.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

} // namespace korvane
