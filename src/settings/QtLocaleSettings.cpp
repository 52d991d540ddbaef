/*
 * Asks QLocale for its decimal and group separators and reduces them to one code point apiece,
 * whether the locale is given directly or by name.
 */
#include "settings/QtLocaleSettings.h"

#include <QString>

namespace korvane {

namespace {

// One character, or `fallback`; an empty text gives `empty`.
char32_t SingleCharacter(const QString& text, char32_t fallback, char32_t empty) {
    if (text.isEmpty())
        return empty;
    // Counting UCS-4 code points rather than UTF-16 units keeps a character outside the basic
    // plane, which takes two units, as a single one.
    const auto codePoints = text.toUcs4();
    return codePoints.size() == 1 ? codePoints.front() : fallback;
}

} // namespace

TFormatSettings FormatSettingsOf(const QLocale& locale) {
    TFormatSettings settings;
    settings.DecimalSeparator = SingleCharacter(locale.decimalPoint(), U'.', U'.');
    settings.ThousandSeparator = SingleCharacter(locale.groupSeparator(), U',', 0);
    return settings;
}

TFormatSettings QtFormatSettingsOfLocaleName(std::string_view name) {
    QString text = QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size()));
    text = text.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QLocale locale = (text == QLatin1String("C") || text == QLatin1String("POSIX"))
                               ? QLocale::c()
                               : QLocale(text);
    return FormatSettingsOf(locale);
}

} // namespace korvane
