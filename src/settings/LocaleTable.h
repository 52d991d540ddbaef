#pragma once

// Qt's locale data reduced to what the conversions need: for each locale a
// name can reach, its two separators. Generated at build time by
// LocaleTableGenerator.cpp from the Qt the program is built with, so that the
// settings come from the same data as QLocale without loading QtCore.
//
// Numbers stand for Qt's languages, scripts and territories (0: any).

#include <cstdint>
#include <span>

namespace korvane::detail {

// Every 2- and 3-letter code Qt takes for a language, lower case, sorted.
struct LanguageCode {
    char code[4];
    std::uint16_t language;
};

// Every script code, as written ("Latn"; "Zzzz" is script 0), sorted.
struct ScriptCode {
    char code[5];
    std::uint16_t script;
};

// Every territory code (2 letters or 3 digits), upper case, sorted.
struct TerritoryCode {
    char code[4];
    std::uint16_t territory;
};

// The separators that QLocale gives a name of this language, script and
// territory, sorted by the three. Present are:
// - (L, 0, 0) for every language L;
// - (L, S, 0) for every script S that leads L's names elsewhere than L alone
//   (a script some locale of L is written in); names with any other script
//   resolve as if they had none;
// - (L, S, T) where territory T gives other separators than (L, S, 0).
struct LocaleSeparators {
    std::uint16_t language;
    std::uint16_t script;
    std::uint16_t territory;
    char32_t decimal;
    char32_t thousands; // 0: none
};

extern const std::span<const LanguageCode> kLanguageCodes;
extern const std::span<const ScriptCode> kScriptCodes;
extern const std::span<const TerritoryCode> kTerritoryCodes;
extern const std::span<const LocaleSeparators> kLocaleSeparators;

} // namespace korvane::detail
