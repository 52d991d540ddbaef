#pragma once

// The application object: Qt runs the message loop; this class adds the
// program's title, the forms it owns and the one place where errors reach
// the user.

#include <QApplication>
#include <QPointer>

class QTranslator;

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "window/Controls.h"

namespace korvane {

// Message box flags and result, with the values the program's boxes have
// always been described with.
enum TMessageBoxFlags : int {
    MB_OK = 0x0,
    MB_ICONSTOP = 0x10,
    MB_ICONERROR = 0x10,
    MB_TASKMODAL = 0x2000,
};
constexpr int IDOK = 1;

using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;

class TApplication : public QApplication {
    Q_OBJECT

public:
    // Sets Application, loads the format settings from the locale and
    // replaces the math library's report with a message box.
    TApplication(int& argc, char** argv);
    // Destroys the forms it owns, then puts back what it replaced.
    ~TApplication() override;

    // The title names the program on the desktop and captions the error
    // boxes. Until set it is the program's file name up to its first ".",
    // every character after the first lowercased.
    std::string Title() const { return title; }
    void SetTitle(const std::string& value);

    // The first form created; closing it ends the program.
    TForm* MainForm() const { return static_cast<TForm*>(mainForm.data()); }
    bool ShowMainForm = true;
    // When assigned, gets every error instead of ShowException. Korvane
    // leaves it unassigned.
    TExceptionEvent OnException;

    // Runs the start-up hook of the class library; there is none.
    void Initialize();

    // Makes a form owned by the application. Reference is set before the
    // form's constructor runs and emptied again if it fails; the error goes
    // on to the caller.
    template <class TFormClass> void CreateForm(TFormClass*& Reference);

    // Shows the main form and runs the message loop until Terminate.
    void Run();
    // Ends the message loop.
    void Terminate();

    // Routes the error being handled; call only inside a catch block. EAbort
    // is dropped, any other Exception goes to OnException or ShowException,
    // anything else gets the plain "Application Error" box.
    void HandleException(TObject* Sender);
    // Shows Message with a closing "." in a box captioned with Title, with
    // the stop icon and one OK button.
    void ShowException(const Exception& E);
    // Shows a message box modal to the whole program, on the monitor of the
    // active window; afterwards that window is active again with the focus
    // where it was. Returns the button pressed (IDOK).
    int MessageBox(const std::string& Text, const std::string& Caption, int Flags);

    // The file name of the running program, without its folder.
    static std::string ProgramFileName();

    // The guard of every event: whatever escapes its handling goes to
    // HandleException, and Qt never sees it.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void AddForm(TForm* form, std::function<void()> clearReference);
    void LoadQtTranslations();
    void ShowNonException();

    struct TOwnedForm {
        QPointer<TForm> form;
        std::function<void()> clearReference;
    };

    std::string title;
    // Held as a QObject: events still reach the window while its TForm part
    // is being destroyed, and the guard compares against it then.
    QPointer<QObject> mainForm;
    std::vector<TOwnedForm> forms;
    QTranslator* qtTranslator = nullptr;
    TMathErrorHandler previousMathErrorHandler;
    TEventErrorHandler previousEventErrorHandler;
};

// The one application object, for as long as it exists.
extern TApplication* Application;

template <class TFormClass> void TApplication::CreateForm(TFormClass*& Reference) {
    void* memory = ::operator new(sizeof(TFormClass));
    Reference = static_cast<TFormClass*>(memory);
    TFormClass* form = nullptr;
    try {
        form = new (memory) TFormClass(this);
    } catch (...) {
        Reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    Reference = form;
    AddForm(form, [&Reference] { Reference = nullptr; });
}

} // namespace korvane
