#include "window/Unit1.h"

// uic names setupUi's argument after the form object, "Window", which would
// shadow the global of that name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_Unit1.h"
#pragma GCC diagnostic pop

namespace korvane {

TWindow* Window = nullptr;

TWindow::TWindow(TComponent* Owner) : TForm(Owner) {
    ReadDescription<Ui::TWindow>();
}

void TWindow::ButtonClick(TObject* /*Sender*/) {
    Calculate(Res->Text(), Far->Text(), TResultTarget{*Cap, *Ind});
}

} // namespace korvane
