#pragma once

// The program's entry: make the application object, give it its title,
// create the main form and run the loop, all inside one guarded block. A
// start-up error is shown; the result is 0 in every case.

#include "app/Application.h"
#include "app/StartGuard.h"

#include <memory>

namespace korvane {

template <class TMainFormClass> int Project(int argc, char** argv, TMainFormClass*& MainForm) {
    // The program takes no arguments, and Qt gets none of them either: its
    // own options (-style, -reverse, -qwindowtitle...) would change the
    // window. Qt's environment variables still choose the platform.
    char programName[] = "korvane";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
    std::unique_ptr<TApplication> application;
    {
        TStartGuard guard;
        application = std::make_unique<TApplication>(qtArgc, qtArgv);
    }
    try {
        Application->Initialize();
        Application->SetTitle("Korvane");
        Application->CreateForm(MainForm);
        Application->Run();
    } catch (const Exception& E) {
        Application->ShowException(E);
    } catch (...) {
        // Not one of ours: a box with the title and no text.
        Application->ShowException(Exception(""));
    }
    return 0;
}

} // namespace korvane
