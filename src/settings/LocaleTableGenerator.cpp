// Writes the C++ source of the locale table (LocaleTable.h) from the locale
// data of the Qt it is linked with.
//
//     korvane_locale_table_generator OUTPUT.cpp
//
// It asks QLocale for every name a language, script and territory code can
// form. The one shortcut: a script in which no locale of a language is
// written, and which does not change where the language alone leads, leaves
// the name's result as if the script were not there. That holds for Qt's
// resolution (checked over all languages, scripts and territories of the Qt
// this was written with); the differential test checks it again.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QLocale>
#include <QString>

#include "settings/QtLocaleSettings.h"

namespace {

using korvane::TFormatSettings;

struct Entry {
    int language, script, territory;
    TFormatSettings settings;
};

bool Same(const TFormatSettings& a, const TFormatSettings& b) {
    return a.DecimalSeparator == b.DecimalSeparator && a.ThousandSeparator == b.ThousandSeparator;
}

std::tuple<int, int, int> Identity(const QLocale& locale) {
    return {locale.language(), locale.script(), locale.territory()};
}

std::string Code(const QString& code) {
    return code.toStdString();
}

std::string Char32(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(c));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korvane_locale_table_generator OUTPUT.cpp\n";
        return 2;
    }
    // matchingLocales() adds the system locale; keep the user's out of it.
    qputenv("LC_ALL", "C");

    const int lastScript = QLocale::LastScript;

    // Codes, by asking Qt about every candidate.
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::map<std::string, int> languageCodes;
    std::map<int, std::string> codeOfLanguage;
    for (char a : letters)
        for (char b : letters)
            for (const char c : " " + letters) {
                std::string code{a, b};
                if (c != ' ')
                    code += c;
                const int language = QLocale::codeToLanguage(QString::fromStdString(code));
                if (language == QLocale::AnyLanguage)
                    continue;
                languageCodes[code] = language;
                // The code Qt itself names the language by, when it leads back.
                if (!codeOfLanguage.contains(language) ||
                    Code(QLocale::languageToCode(QLocale::Language(language))) == code)
                    codeOfLanguage[language] = code;
            }
    // Names take "Zzzz" as a script (meaning any), though scriptToCode()
    // gives no code for that one.
    std::map<std::string, int> scriptCodes = {{"Zzzz", QLocale::AnyScript}};
    for (int script = 0; script <= lastScript; ++script) {
        const std::string code = Code(QLocale::scriptToCode(QLocale::Script(script)));
        if (code.size() == 4)
            scriptCodes.emplace(code, script);
    }
    const std::string alphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::map<std::string, int> territoryCodes;
    for (char a : alphanumerics)
        for (char b : alphanumerics)
            for (const char c : " " + alphanumerics) {
                std::string code{a, b};
                if (c != ' ')
                    code += c;
                const int territory = QLocale::codeToTerritory(QString::fromStdString(code));
                if (territory != QLocale::AnyTerritory)
                    territoryCodes[code] = territory;
            }
    std::map<int, std::string> codeOfTerritory;
    for (const auto& [code, territory] : territoryCodes)
        if (!codeOfTerritory.contains(territory) ||
            Code(QLocale::territoryToCode(QLocale::Territory(territory))) == code)
            codeOfTerritory[territory] = code;

    std::set<std::pair<int, int>> writtenIn; // (language, script) of Qt's locales
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
        writtenIn.emplace(locale.language(), locale.script());

    std::vector<Entry> entries;
    for (const auto& [language, languageCode] : codeOfLanguage) {
        const QString name = QString::fromStdString(languageCode);
        const QLocale alone(name);
        const TFormatSettings base = korvane::FormatSettingsOf(alone);
        entries.push_back({language, 0, 0, base});
        for (const auto& [territory, territoryCode] : codeOfTerritory) {
            const auto settings = korvane::FormatSettingsOf(
                QLocale(name + u'_' + QString::fromStdString(territoryCode)));
            if (!Same(settings, base))
                entries.push_back({language, 0, territory, settings});
        }
        for (const auto& [scriptCode, script] : scriptCodes) {
            if (script == QLocale::AnyScript)
                continue;
            const QString withScript = name + u'_' + QString::fromStdString(scriptCode);
            const QLocale locale(withScript);
            if (!writtenIn.contains({language, script}) && Identity(locale) == Identity(alone))
                continue;
            const TFormatSettings scriptBase = korvane::FormatSettingsOf(locale);
            entries.push_back({language, script, 0, scriptBase});
            for (const auto& [territory, territoryCode] : codeOfTerritory) {
                const auto settings = korvane::FormatSettingsOf(
                    QLocale(withScript + u'_' + QString::fromStdString(territoryCode)));
                if (!Same(settings, scriptBase))
                    entries.push_back({language, script, territory, settings});
            }
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.language, a.script, a.territory) <
               std::tie(b.language, b.script, b.territory);
    });

    const std::string temporary = std::string(argv[1]) + ".tmp";
    {
        std::ofstream out(temporary);
        out << "// Generated by korvane_locale_table_generator from the locale data of Qt "
            << qVersion() << ". Do not edit.\n\n"
            << "#include \"settings/LocaleTable.h\"\n\n"
            << "namespace korvane::detail {\n\nnamespace {\n\n";
        out << "constexpr LanguageCode kLanguages[] = {\n";
        for (const auto& [code, language] : languageCodes)
            out << "    {\"" << code << "\", " << language << "},\n";
        out << "};\n\nconstexpr ScriptCode kScripts[] = {\n";
        for (const auto& [code, script] : scriptCodes)
            out << "    {\"" << code << "\", " << script << "},\n";
        out << "};\n\nconstexpr TerritoryCode kTerritories[] = {\n";
        for (const auto& [code, territory] : territoryCodes)
            out << "    {\"" << code << "\", " << territory << "},\n";
        out << "};\n\nconstexpr LocaleSeparators kSeparators[] = {\n";
        for (const Entry& e : entries)
            out << "    {" << e.language << ", " << e.script << ", " << e.territory << ", "
                << Char32(e.settings.DecimalSeparator) << ", "
                << Char32(e.settings.ThousandSeparator) << "},\n";
        out << "};\n\n} // namespace\n\n"
            << "const std::span<const LanguageCode> kLanguageCodes{kLanguages};\n"
            << "const std::span<const ScriptCode> kScriptCodes{kScripts};\n"
            << "const std::span<const TerritoryCode> kTerritoryCodes{kTerritories};\n"
            << "const std::span<const LocaleSeparators> kLocaleSeparators{kSeparators};\n\n"
            << "} // namespace korvane::detail\n";
        if (!out.flush()) {
            std::cerr << "korvane_locale_table_generator: cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::perror("korvane_locale_table_generator");
        return 1;
    }
    return 0;
}
