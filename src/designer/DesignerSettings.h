#pragma once

// The designer remembers its last inputs through QSettings, in the user's
// configuration folder (korvane/korvane-designer.ini). A file that cannot be
// read, or that holds what the designer never writes, is ignored as a whole:
// the designer starts from its defaults and says so, once.

#include <optional>

#include <QString>

#include "designer/DesignInputs.h"

class QSettings;

namespace korvane::designer {

struct TRememberedInputs {
    std::optional<TDesignInputs> inputs; // nothing remembered, or ignored
    bool damaged = false;                // the file was there but unusable
};

// The settings file of the designer, in the user's configuration folder.
QString SettingsPath();

// Reads the remembered inputs. Never throws but bad_alloc.
TRememberedInputs ReadRememberedInputs(QSettings& settings);

// Writes the inputs (the separators given on the command line are not
// remembered: they belong to that run).
void RememberInputs(QSettings& settings, const TDesignInputs& inputs);

} // namespace korvane::designer
