#pragma once

// The main window: two input boxes (R, F), the button that runs the
// Calculate command, two result boxes (C, L) and their labels. Everything
// but the click handler is data in Unit1.ui.

#include "window/Controls.h"

namespace korvane {

class TWindow : public TForm {
    Q_OBJECT
    // The published fields, filled by name from the description.
    Q_PROPERTY(korvane::TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(korvane::TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(korvane::TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(korvane::TLabel* Label4 MEMBER Label4)
    Q_PROPERTY(korvane::TLabel* Label5 MEMBER Label5)
    Q_PROPERTY(korvane::TLabel* Label6 MEMBER Label6)
    Q_PROPERTY(korvane::TLabel* Label7 MEMBER Label7)
    Q_PROPERTY(korvane::TLabel* Label8 MEMBER Label8)
    Q_PROPERTY(korvane::TEdit* Res MEMBER Res)
    Q_PROPERTY(korvane::TEdit* Far MEMBER Far)
    Q_PROPERTY(korvane::TEdit* Cap MEMBER Cap)
    Q_PROPERTY(korvane::TButton* Button MEMBER Button)
    Q_PROPERTY(korvane::TEdit* Ind MEMBER Ind)

public:
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TEdit* Res = nullptr;
    TEdit* Far = nullptr;
    TEdit* Cap = nullptr;
    TButton* Button = nullptr;
    TEdit* Ind = nullptr;

    // Runs the Calculate command on the texts of Res and Far into Cap and
    // Ind. Catches nothing: an error goes to the application's guard.
    Q_INVOKABLE void ButtonClick(korvane::TObject* Sender);

    // Builds the window from its description, hidden.
    explicit TWindow(TComponent* Owner);
};

// The one main window, set by the application object when it creates it.
extern TWindow* Window;

} // namespace korvane
