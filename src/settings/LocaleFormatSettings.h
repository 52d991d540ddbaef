#pragma once

// Where the format settings come from on Linux: the user's locale as Linux
// programs find it (LC_ALL, then LC_NUMERIC, then LANG), with the separators
// that Qt's locale data gives that name. The data is a table built into the
// program (LocaleTable.h), so neither QtCore nor a generated C-library
// locale is needed to read it.

#include <string_view>

#include "core/NumberText.h"

namespace korvane {

// The separators of the locale a name such as "ru_RU.UTF-8" denotes, found as
// QLocale finds it: the codeset and modifier are ignored; "C" and "POSIX" are
// the C locale; otherwise language, optional script and territory codes
// separated by "_" or "-", matched without regard to case ("de_CH",
// "sr-Latn-RS"), the best locale Qt has for them, or the C locale for an
// unknown language or a name that is none. A separator of more than one
// character falls back to "." (decimal) or "," (thousands); an empty
// thousands separator means no grouping.
TFormatSettings FormatSettingsOfLocaleName(std::string_view name);

// Loads the settings of the user's locale into FormatSettings. Reads the
// environment afresh each time, so a reload sees a changed locale.
void LoadFormatSettings();

} // namespace korvane
