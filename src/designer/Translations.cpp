/*
 * Chooses Russian or English from the environment and installs the matching translators, which the
 * application owns as their parent.
 */
#include "designer/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korvane::designer {

bool RussianMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        // The first variable that is not empty decides, whatever its language. "ru" and
        // "ru_RU.UTF-8" match; "run" does not, its third character being a letter.
        return value.startsWith(QLatin1String("ru")) &&
               (value.size() == 2 || !value.at(2).isLetter());
    }
    return false;
}

bool InstallTranslations(QCoreApplication& application) {
    if (!RussianMessages()) {
        auto* english = new QTranslator(&application);
        return english->load(QStringLiteral(":/i18n/korvane-designer_en.qm")) &&
               QCoreApplication::installTranslator(english);
    }
    auto* qt = new QTranslator(&application);
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed after Qt's, since Qt searches the latest translator first. Failing to load qtbase
    // does not affect the result.
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral(":/i18n/korvane-designer_ru.qm")))
        return false;
    return QCoreApplication::installTranslator(own);
}

} // namespace korvane::designer
