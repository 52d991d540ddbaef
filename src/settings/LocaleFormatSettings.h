#pragma once

// Where the format settings come from on Linux: the user's locale as Linux
// programs find it (LC_ALL, then LC_NUMERIC, then LANG), read through Qt so
// that no generated C-library locale is needed.

#include <QLocale>

#include "core/NumberText.h"

namespace korvane {

// The separators of one locale. A separator of more than one character falls
// back to "." (decimal) or "," (thousands); an empty thousands separator
// means no grouping.
TFormatSettings FormatSettingsOf(const QLocale& locale);

// Loads the settings of the user's locale into FormatSettings. Reads the
// environment afresh each time, so a reload sees a changed locale.
void LoadFormatSettings();

} // namespace korvane
