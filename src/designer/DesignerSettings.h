#pragma once

// The designer remembers its last inputs through QSettings, in the user's
// configuration folder (korvane/korvane-designer.ini). A file that cannot be
// read, or that holds what the designer never writes, is ignored as a whole:
// the designer starts from its defaults and says so, once.

#include <optional>

#include <QByteArray>
#include <QString>

#include "reportrun/DesignInputs.h"

class QSettings;

namespace korvane::designer {

struct TRememberedInputs {
    std::optional<reportrun::TDesignInputs> inputs; // nothing remembered, or ignored
    bool damaged = false;                           // the file was there but unusable
    bool unsaved = false;                           // the inputs cannot be kept for the next run
    // The bridge's fields as they stood while the output was single-ended.
    reportoptions::TOptionTexts idleBridge;
    // The window as it was left: its geometry (QWidget::saveGeometry, the
    // maximised state with it) and the result tab shown; empty and -1 for
    // none.
    QByteArray geometry;
    int tab = -1;
};

// The settings file of the designer, in the user's configuration folder.
QString SettingsPath();

// Whether the file at `path` may be used for the settings: it is missing, or
// a regular file (through symbolic links). Anything else is neither read
// nor written: a FIFO would hold the start up for ever, and a device would
// be written to.
bool SettingsFileUsable(const QString& path);

// Reads the remembered inputs. Never throws but bad_alloc.
TRememberedInputs ReadRememberedInputs(QSettings& settings);

// Writes the inputs (the separators given on the command line are not
// remembered: they belong to that run), and what else TRememberedInputs
// holds when given.
void RememberInputs(QSettings& settings, const reportrun::TDesignInputs& inputs,
                    const TRememberedInputs& more = {});

} // namespace korvane::designer
