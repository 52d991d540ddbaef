#pragma once

// Number texts for the Qt tests, which run under whatever locale their
// caller has.

#include <QString>

#include "core/NumberText.h"

namespace korvane::test {

// A number text written with "." for the decimal separator and "," for the
// thousands separator, in the form of the separators in force: the tests
// run under whatever locale their caller has.
inline QString InForce(const char* cForm) {
    QString text;
    for (const char* c = cForm; *c != '\0'; ++c) {
        if (*c == '.')
            text += QString::fromUcs4(&FormatSettings.DecimalSeparator, 1);
        else if (*c == ',' && FormatSettings.ThousandSeparator != 0)
            text += QString::fromUcs4(&FormatSettings.ThousandSeparator, 1);
        else if (*c != ',')
            text += QLatin1Char(*c);
    }
    return text;
}

} // namespace korvane::test
