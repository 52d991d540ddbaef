#include "app/StartGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/TerminalText.h"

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

// The platform plugins that Qt reported it could not find, by the name in
// its message ('Could not find the Qt platform plugin "NAME" in ...'); empty
// when one was found, even if it then failed: that one could not open its
// display.
QStringList MissingPlatformPlugins() {
    QStringList missing;
    for (const THeldMessage& held : *heldMessages) {
        if (held.category != "qt.qpa.plugin")
            continue;
        if (held.text.contains(QLatin1String("even though it was found")))
            return {};
        if (held.text.startsWith(QLatin1String("Could not find the Qt platform plugin")))
            missing.append(held.text.section(QLatin1Char('"'), 1, 1));
    }
    return missing;
}

// As the companion writes its messages: escaped on a terminal, where a
// control character from the environment could do harm.
void SayFailure(const std::string& line) {
    const std::string shown = ::isatty(STDERR_FILENO) == 1 ? EscapeForTerminal(line) : line;
    std::fprintf(stderr, "korvane: %s\n", shown.c_str());
    std::fflush(stderr);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QStringList missing = MissingPlatformPlugins();
        if (missing.isEmpty())
            SayFailure("cannot open the display " + DisplayName().toStdString());
        else
            SayFailure("cannot load the Qt platform plugin \"" +
                       missing.join(QLatin1String("\", \"")).toStdString() + "\"");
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
