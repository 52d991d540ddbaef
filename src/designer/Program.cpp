/*
 * Carries a run from the command line to the exit status. Help, version and usage errors are
 * answered first; then the number format is settled, the display checked, the application object
 * made, the remembered inputs read and the window shown until its event loop ends, after which its
 * state is stored. The helpers that print return an exit status, so that a branch of RunDesigner
 * can return their result directly. StartingInputs chooses between the command line and the
 * remembered inputs, and Prepare applies that choice to a window. The number format lives in the
 * global FormatSettings, which is set before the window exists.
 */
#include "designer/Program.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "Version.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"
#include "designer/DesignerWindow.h"
#include "designer/Translations.h"
#include "reportrun/CommandLine.h"
#include "settings/LocaleFormatSettings.h"

namespace korvane::designer {

namespace {

// kHelpEnd states both values to the user, so a change here needs one there.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Has no newline of its own: the help text and UsageError each add one.
constexpr const char* kUsage =
    "usage: korvane-designer [-d CHAR] [-t CHAR] [OPTION]... [--] [R_TEXT F_TEXT]";
constexpr const char* kTryHelp = "Try 'korvane-designer --help' for more information.";

// Ends with a heading because RunDesigner puts reportoptions::HelpText() straight after it, and
// kHelpEnd after that.
constexpr const char* kHelp =
    "Shows the design report of the LC output filter for the load resistance R_TEXT\n"
    "(ohm) and the cut-off frequency F_TEXT (Hz) in a window, live as its inputs are\n"
    "typed: every figure of korvane-calc --report, the magnitude response, and the\n"
    "report and chart as files. Without R_TEXT, F_TEXT and report options it opens\n"
    "with the inputs of its last run.\n"
    "\n"
    "It takes korvane-calc's options, so that a command copied from it (File, Copy\n"
    "as command) opens the same design; --report, --json, --plot and --spice change\n"
    "nothing.\n"
    "\n"
    "  -d, --decimal-separator CHAR    decimal separator (default: the locale's)\n"
    "  -t, --thousands-separator CHAR  thousands separator; empty for none\n"
    "      --help                      show this help\n"
    "      --version                   show the version\n"
    "\n"
    "Design report:\n";

constexpr const char* kHelpEnd =
    "\n"
    "The locale is named by LC_ALL, LC_NUMERIC or LANG, the first one set; the\n"
    "window's language by LC_ALL, LC_MESSAGES or LANG.\n"
    "Exit status: 0 when the window was closed, 1 when it could not be shown,\n"
    "2 on a usage error.\n";

// The text is an argument and not the format, so a percent sign in a message is printed as it
// stands.
void ErrorLine(const std::string& text) {
    std::fprintf(stderr, "korvane-designer: %s\n", text.c_str());
}

int UsageError(const std::string& problem) {
    ErrorLine(problem);
    std::fprintf(stderr, "%s\n%s\n", kUsage, kTryHelp);
    return kUsageError;
}

// Writes to standard output; a failed write is the program's failure.
int Print(const std::string& text) {
    // fputs may only fill the buffer, so a full disk can show first at the flush; without that
    // test, help lost on its way to a file would still exit with 0.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        ErrorLine(std::string("write error: ") + std::strerror(errno));
        return kFailed;
    }
    return 0;
}

// A platform named in QT_QPA_PLATFORM, such as offscreen, may need no display, so any value there
// passes. A variable set to an empty string counts as not set.
bool DisplayMissing() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

reportrun::TDesignInputs StartingInputs(const reportrun::TDesignerCommandLine& line,
                                        const TRememberedInputs& remembered) {
    reportrun::TDesignInputs inputs = line.inputs;
    // Nothing is merged: a single report option is enough to leave the remembered inputs aside.
    // With no remembered inputs the defaults are used.
    if (!line.textsGiven && !line.companion.report.requested)
        inputs = remembered.inputs.value_or(reportrun::TDesignInputs{});
    return inputs;
}

void Prepare(TDesignerWindow& window, const reportrun::TDesignerCommandLine& line,
             const TRememberedInputs& remembered) {
    window.SetInputs(StartingInputs(line, remembered));
    // The same condition as in StartingInputs, and the two must stay alike: the idle bridge and
    // the tab belong to the remembered inputs and come back only with them.
    if (!line.textsGiven && !line.companion.report.requested) {
        window.SetIdleBridge(remembered.idleBridge);
        window.ShowTab(remembered.tab);
    }
    // The geometry is independent of the design, so it is restored even when the command line
    // gives the inputs.
    if (!remembered.geometry.isEmpty())
        window.restoreGeometry(remembered.geometry);
    // Damage goes first: when both flags are set, as for a settings file RunDesigner does not
    // open, only this message is shown.
    if (remembered.damaged)
        window.ShowStatus(TDesignerWindow::tr(
            "The settings file could not be read and was ignored: starting from the defaults."));
    else if (remembered.unsaved)
        window.ShowStatus(
            TDesignerWindow::tr("The settings cannot be saved in %1: the inputs will not be kept.")
                .arg(QDir::toNativeSeparators(QFileInfo(SettingsPath()).path())));
}

int RunDesigner(int argc, char** argv) {
    const reportrun::TDesignerCommandLine line = reportrun::ParseDesignerCommandLine(argc, argv);
    switch (line.action) {
    case reportrun::TDesignerCommandLine::Action::Help:
        return Print(std::string(kUsage) + "\n" + kHelp + reportoptions::HelpText() + kHelpEnd);
    case reportrun::TDesignerCommandLine::Action::Version:
        // Joined by the compiler, so KORVANE_VERSION has to be a string literal.
        return Print("korvane-designer " KORVANE_VERSION "\n");
    case reportrun::TDesignerCommandLine::Action::UsageError:
        return UsageError(line.error);
    case reportrun::TDesignerCommandLine::Action::Open:
        break;
    }
    LoadFormatSettings();
    // The options are applied on top of the loaded settings, and the result reaches the global
    // only once its error has been ruled out.
    const auto separators = reportrun::ApplySeparatorOptions(line.companion, FormatSettings);
    if (!separators.error.empty())
        return UsageError(separators.error);
    FormatSettings = separators.settings;

    // Asked before Qt is started, because QApplication aborts the process when it finds no
    // display, and the exit status would not be 1. Coming after the parsing, it leaves help and
    // usage errors working without a display.
    if (DisplayMissing()) {
        ErrorLine("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                  "set)");
        return kFailed;
    }
    // The designer's arguments are its own: Qt gets none of them, so that
    // its options (-style, -reverse...) cannot change the window.
    int qtArgc = 1;
    // QApplication keeps referring to the count and the array, so both are declared before it and
    // outlive it.
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("korvane-designer"));
    QApplication::setOrganizationName(QStringLiteral("korvane"));
    QApplication::setDesktopFileName(QStringLiteral("org.korvane.Designer"));
    // The application object set the C library's locale from the
    // environment; korvane-calc runs in the C locale, and the report must be
    // its bytes.
    std::setlocale(LC_NUMERIC, "C");
    // Before the window is made, so that texts looked up in its constructor can already be
    // translated.
    InstallTranslations(application);
    // The math library's one report (a square that overflows) goes to the
    // status bar instead of standard error.
    TDesignerWindow* shown = nullptr;
    // Captured by reference, since the window does not exist yet; a report that arrives while
    // `shown` is null is dropped.
    SetMathErrorHandler([&shown](const std::string& report) {
        if (shown != nullptr)
            shown->ShowStatus(QString::fromStdString(report));
    });

    // A settings file that is not a regular file is left alone, and so is
    // everything the designer would remember this run.
    std::optional<QSettings> settings;
    TRememberedInputs remembered;
    // Both flags stand unless the file is usable; reading it then replaces them with what was
    // found.
    remembered.damaged = true;
    remembered.unsaved = true;
    if (SettingsFileUsable(SettingsPath())) {
        settings.emplace(SettingsPath(), QSettings::IniFormat);
        remembered = ReadRememberedInputs(*settings);
    }
    // Declared after `application` and therefore destroyed before it, as Qt demands of widgets.
    TDesignerWindow window;
    shown = &window;
    Prepare(window, line, remembered);
    window.show();
    const int status = application.exec();
    // `settings` is empty when the file was not usable, and `unsaved` can also be set by the
    // reading; either way nothing is written. The window object outlives its closing, so its state
    // can still be asked for.
    if (settings && !remembered.unsaved) {
        TRememberedInputs kept;
        kept.idleBridge = window.IdleBridge();
        kept.geometry = window.saveGeometry();
        kept.tab = window.ShownTab();
        RememberInputs(*settings, window.Inputs(), kept);
        // A failed save is only reported: the exit status remains that of the event loop.
        if (settings->status() != QSettings::NoError)
            ErrorLine("the inputs could not be kept: " +
                      QDir::toNativeSeparators(SettingsPath()).toStdString() +
                      " could not be written");
    }
    // The handler holds a reference to this local variable, so it has to be removed before the
    // function returns.
    shown = nullptr;
    SetMathErrorHandler({});
    return status;
}

} // namespace korvane::designer
