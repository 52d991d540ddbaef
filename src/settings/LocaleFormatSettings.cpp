#include "settings/LocaleFormatSettings.h"

#include <QByteArray>
#include <QString>

namespace korvane {

namespace {

// One character, or `fallback`; an empty text gives `empty`.
char32_t SingleCharacter(const QString& text, char32_t fallback, char32_t empty) {
    if (text.isEmpty())
        return empty;
    const auto codePoints = text.toUcs4();
    return codePoints.size() == 1 ? codePoints.front() : fallback;
}

QString LocaleNameFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QString::fromLocal8Bit(value);
    }
    return QStringLiteral("C");
}

} // namespace

TFormatSettings FormatSettingsOf(const QLocale& locale) {
    TFormatSettings settings;
    settings.DecimalSeparator = SingleCharacter(locale.decimalPoint(), U'.', U'.');
    settings.ThousandSeparator = SingleCharacter(locale.groupSeparator(), U',', 0);
    return settings;
}

void LoadFormatSettings() {
    // QLocale::system() is fixed when Qt first reads it; building the locale
    // from the environment by name lets a reload see a change. Qt ignores the
    // encoding and modifier parts ("ru_RU.UTF-8@euro") of such a name.
    QString name = LocaleNameFromEnvironment();
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QLocale locale = (name == QLatin1String("C") || name == QLatin1String("POSIX"))
                               ? QLocale::c()
                               : QLocale(name);
    FormatSettings = FormatSettingsOf(locale);
}

} // namespace korvane
