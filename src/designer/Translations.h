#pragma once

// The designer speaks Russian under a Russian locale and English otherwise.
// Its texts are translated with Qt's tools: the .ts sources in the tree,
// the .qm files built with the program and held in its resources.

class QCoreApplication;

namespace korvane::designer {

// True when the locale for messages (LC_ALL, then LC_MESSAGES, then LANG,
// as the C library chooses it) is Russian.
bool RussianMessages();

// Installs the designer's translation, and Qt's own for its dialogs and
// menus, when the messages' locale is Russian; otherwise the English one,
// which writes the report's units as symbols (µH, Ω, ±). Returns true when
// the designer's own translation was installed.
bool InstallTranslations(QCoreApplication& application);

} // namespace korvane::designer
