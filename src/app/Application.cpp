#include "app/Application.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Version.h"
#include "app/MessageText.h"
#include "app/XServer.h"
#include "settings/LocaleFormatSettings.h"

namespace korvane {

TApplication* Application = nullptr;

namespace {

// The title before the program sets one: the file name up to its first ".",
// every character after the first lowercased.
std::string InitialTitle() {
    QString name = QString::fromStdString(TApplication::ProgramFileName());
    name = name.section(QLatin1Char('.'), 0, 0);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name.toStdString();
}

// The locale for texts, as the C library chooses it: LC_ALL, then
// LC_MESSAGES, then LANG.
QLocale MessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        const QString name = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            break;
        return QLocale(name);
    }
    return QLocale::c();
}

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    // Lets the desktop match the windows with the program's desktop entry.
    setDesktopFileName(QStringLiteral("org.korvane.Korvane"));
    // Closing the main form ends the program (see notify), whatever other
    // windows are open.
    setQuitOnLastWindowClosed(false);
    SetTitle(InitialTitle());

    // The application icon, when the program is linked with its images. They
    // are raw pixels: decoding a PNG would first load every image format
    // plugin, a noticeable part of the start-up.
    QIcon icon;
    for (const int size : {16, 48}) {
        const QResource pixels(QStringLiteral(":/icons/korvane-%1.rgba").arg(size));
        const QByteArray bytes = pixels.uncompressedData();
        if (bytes.size() != size * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), size, size,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        setWindowIcon(icon);

    LoadFormatSettings();
    LoadQtTranslations();
    // A held key clicks a button once.
    AskForPressOnlyKeyRepeat();

    // The math library's report is the one box captioned with the program's
    // file name, not with the title, and shown without the "." rule; the
    // calculation goes on when it is dismissed.
    previousMathErrorHandler = SetMathErrorHandler([](const std::string& report) {
        if (Application != nullptr)
            Application->MessageBox(report, ProgramFileName(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    });
    previousEventErrorHandler =
        SetEventErrorHandler([this](TObject* Sender) { HandleException(Sender); });
}

TApplication::~TApplication() {
    // The forms go first, newest first, while Qt is still there to take
    // their windows down.
    for (auto owned = forms.rbegin(); owned != forms.rend(); ++owned) {
        delete owned->form.data();
        owned->clearReference();
    }
    forms.clear();
    SetEventErrorHandler(std::move(previousEventErrorHandler));
    SetMathErrorHandler(std::move(previousMathErrorHandler));
    Application = nullptr;
}

void TApplication::SetTitle(const std::string& value) {
    title = value;
    // The program goes by this name on the desktop and on the accessibility
    // bus. Not Qt's display name: Qt appends that to the caption of every
    // window whose caption does not end with it, and the math library's box
    // must be captioned with the file name alone.
    setApplicationName(QString::fromStdString(title));
}

void TApplication::Initialize() {
    // No start-up hook is registered in this program.
}

void TApplication::AddForm(TForm* form, std::function<void()> clearReference) {
    forms.push_back({form, std::move(clearReference)});
    if (mainForm == nullptr)
        mainForm = form;
}

void TApplication::Run() {
    if (mainForm == nullptr)
        return;
    if (ShowMainForm)
        MainForm()->Show();
    exec();
}

void TApplication::Terminate() {
    quit();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Our own entry points catch their errors before Qt's frames (see
    // GuardedCall); this is the net for anything else an event handler lets
    // escape, so that Qt's loop never sees an exception.
    try {
        const bool result = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && receiver == mainForm.data() && event->isAccepted())
            Terminate();
        return result;
    } catch (...) {
        HandleException(receiver);
        return false;
    }
}

bool TApplication::event(QEvent* event) {
    // The desktop announces changed locale settings: the next conversion
    // uses the new separators.
    if (event->type() == QEvent::LocaleChange) {
        LoadFormatSettings();
        LoadQtTranslations();
    }
    return QApplication::event(event);
}

void TApplication::LoadQtTranslations() {
    // Qt's own texts (an edit box's menu, the buttons of a box) in the
    // language of the desktop. The program's own texts are not translated.
    const QLocale locale = MessagesLocale();
    if (qtTranslator != nullptr) {
        removeTranslator(qtTranslator);
        delete qtTranslator;
        qtTranslator = nullptr;
    }
    if (locale.language() == QLocale::C)
        return;
    auto translator = std::make_unique<QTranslator>(this);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(translator.get());
        qtTranslator = translator.release();
    }
}

void TApplication::HandleException(TObject* Sender) {
    // A control that has grabbed the mouse lets go.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    const std::exception_ptr error = std::current_exception();
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // Dropped without a word.
    } catch (const Exception& e) {
        if (OnException)
            OnException(Sender, e);
        else
            ShowException(e);
    } catch (...) {
        ShowNonException();
    }
}

void TApplication::ShowNonException() {
    // C++ records no address where an object was thrown. The box names the
    // object's type, the module that defines that type (the program itself,
    // or the library such as libstdc++.so.6) and the type's address within
    // that module, which tells a developer where to look.
    const std::type_info* type = abi::__cxa_current_exception_type();
    std::string className = type != nullptr ? Demangled(type->name()) : "(unknown)";
    std::string module = ProgramFileName();
    std::uintptr_t address = 0;
    Dl_info info{};
    if (type != nullptr && dladdr(type, &info) != 0) {
        if (info.dli_fname != nullptr && *info.dli_fname != '\0')
            module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName().toStdString();
        address = reinterpret_cast<std::uintptr_t>(type) -
                  reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    }
    const QString text = ApplicationErrorText(QString::fromStdString(className),
                                              QString::fromStdString(module), address);
    MessageBox(text.toStdString(), "Application Error", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

void TApplication::ShowException(const Exception& E) {
    MessageBox(WithClosingPeriod(E.Message), Title(), MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
    QPointer<QWidget> active = activeWindow();
    QPointer<QWidget> focused = active ? active->focusWidget() : nullptr;

    // Centred on the monitor of the window that was active.
    TMessageBoxWindow box(active ? active->screen() : primaryScreen(),
                          QString::fromStdString(Caption), QString::fromStdString(Text),
                          (Flags & 0xF0) == MB_ICONSTOP ? QMessageBox::Critical
                                                        : QMessageBox::NoIcon);
    box.exec();

    if (active && active->isVisible()) {
        active->activateWindow();
        if (focused && focused->window() == active)
            focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    return IDOK;
}

std::string TApplication::ProgramFileName() {
    return QFileInfo(applicationFilePath()).fileName().toStdString();
}

} // namespace korvane
