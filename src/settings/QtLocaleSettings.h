#pragma once

// The separators as Qt's own locale data gives them. The companion and the
// window take theirs from a table generated from this at build time (see
// LocaleTable.h); this is what builds the table and what its tests compare
// against.

#include <string_view>

#include <QLocale>

#include "core/NumberText.h"

namespace korvane {

// The separators of one locale. A separator of more than one character falls
// back to "." (decimal) or "," (thousands); an empty thousands separator
// means no grouping.
TFormatSettings FormatSettingsOf(const QLocale& locale);

// The separators of the locale that Qt finds for a name as found in LANG:
// the codeset and modifier ("ru_RU.UTF-8@euro") are ignored, "C" and "POSIX"
// are Qt's C locale, anything else is QLocale(name).
TFormatSettings QtFormatSettingsOfLocaleName(std::string_view name);

} // namespace korvane
