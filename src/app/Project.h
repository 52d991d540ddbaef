#pragma once

// The program's entry: make the application object, give it its title,
// create the main form and run the loop, all inside one guarded block. A
// start-up error is shown; the result is 0 in every case.

#include "app/Application.h"

namespace korvane {

template <class TMainFormClass> int Project(int& argc, char** argv, TMainFormClass*& MainForm) {
    TApplication application(argc, argv);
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
