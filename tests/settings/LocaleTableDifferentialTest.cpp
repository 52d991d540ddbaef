// The built-in locale table against Qt: for every name the table was made
// from, in every spelling Qt takes, a broad sample of all language, script
// and territory combinations, and odd names, the table gives the separators
// QLocale gives.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/LocaleFormatSettings.h"
#include "settings/LocaleTable.h"
#include "settings/QtLocaleSettings.h"

namespace korvane {
namespace {

using detail::kLanguageCodes;
using detail::kLocaleSeparators;
using detail::kScriptCodes;
using detail::kTerritoryCodes;

// Counts and shows the first few names on which the two disagree.
class Disagreements {
public:
    // A name agrees only if both separators match. A mismatch is recorded without ending the test,
    // so the names after it are still checked.
    void Check(const std::string& name) {
        ++checked_;
        const TFormatSettings table = FormatSettingsOfLocaleName(name);
        const TFormatSettings qt = QtFormatSettingsOfLocaleName(name);
        if (table.DecimalSeparator == qt.DecimalSeparator &&
            table.ThousandSeparator == qt.ThousandSeparator)
            return;
        // The count goes on past twenty although the messages stop, so the total given at the end
        // is complete.
        if (++count_ <= 20)
            ADD_FAILURE() << "'" << name << "': table U+" << std::hex
                          << static_cast<unsigned>(table.DecimalSeparator) << " U+"
                          << static_cast<unsigned>(table.ThousandSeparator) << ", Qt U+"
                          << static_cast<unsigned>(qt.DecimalSeparator) << " U+"
                          << static_cast<unsigned>(qt.ThousandSeparator);
    }
    // The verdict falls when the object leaves the test's scope. The second check keeps a run that
    // compared nothing, as with an empty table, from passing.
    ~Disagreements() {
        EXPECT_EQ(count_, 0) << "of " << checked_ << " names";
        EXPECT_GT(checked_, 0);
    }

private:
    long checked_ = 0;
    long count_ = 0;
};

// Several codes can share one language number, so all of them are collected. A number without a
// code gives an empty list, and the caller's loop then checks nothing for it.
std::vector<std::string> LanguageCodesOf(int language) {
    std::vector<std::string> codes;
    for (const auto& entry : kLanguageCodes)
        if (entry.language == language)
            codes.emplace_back(entry.code);
    return codes;
}

std::vector<std::string> TerritoryCodesOf(int territory) {
    std::vector<std::string> codes;
    for (const auto& entry : kTerritoryCodes)
        if (entry.territory == territory)
            codes.emplace_back(entry.code);
    return codes;
}

// Takes the first code that matches; an empty text means that there is none.
std::string ScriptCodeOf(int script) {
    for (const auto& entry : kScriptCodes)
        if (entry.script == script)
            return entry.code;
    return {};
}

// Changes ASCII letters only, so the result does not depend on the locale of the process.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

TEST(LocaleTable, AgreesWithQtOnEveryNameItHolds) {
    Disagreements disagreements;
    for (const auto& entry : kLocaleSeparators) {
        // Zero in an entry means that no script is named, and likewise for the territory below.
        const std::string script = entry.script != 0 ? ScriptCodeOf(entry.script) : "";
        // The one empty text makes the inner loop run once for an entry without a territory.
        std::vector<std::string> territories = {""};
        if (entry.territory != 0)
            territories = TerritoryCodesOf(entry.territory);
        for (const std::string& language : LanguageCodesOf(entry.language))
            for (const std::string& territory : territories) {
                // Each combination is checked in three spellings. With de, Latn and CH these are
                // de_Latn_CH, the same with .UTF-8@euro after it, and DE-Latn-ch.
                std::string name = language;
                if (!script.empty())
                    name += "_" + script;
                if (!territory.empty())
                    name += "_" + territory;
                disagreements.Check(name);
                disagreements.Check(name + ".UTF-8@euro");
                // This spelling turns the case of language and territory around and joins with
                // dashes; the script keeps its case.
                std::string other = Upper(language);
                if (!script.empty())
                    other += "-" + script;
                if (!territory.empty())
                    other += "-" + Lower(territory);
                disagreements.Check(other);
            }
    }
}

TEST(LocaleTable, AgreesWithQtAcrossLanguagesScriptsAndTerritories) {
    // Every language with every script (and none), each with a few
    // territories picked by a fixed pseudo-random walk, and none.
    std::vector<std::string> languages;
    for (const auto& entry : kLanguageCodes)
        languages.emplace_back(entry.code);
    // The empty text stands for a name without a script.
    std::vector<std::string> scripts = {""};
    for (const auto& entry : kScriptCodes)
        scripts.emplace_back(entry.code);
    // The fixed start makes every run check the same names, so a disagreement can be repeated.
    std::uint32_t walk = 12345;
    auto nextTerritory = [&walk] {
        // Unsigned arithmetic wraps at 32 bits, which this kind of generator relies on. The shift
        // drops the lowest bits, which repeat after short periods, and the remainder keeps the
        // index inside the table.
        walk = walk * 1103515245u + 12345u;
        return std::string(kTerritoryCodes[(walk >> 8) % kTerritoryCodes.size()].code);
    };
    Disagreements disagreements;
    for (const std::string& language : languages)
        for (const std::string& script : scripts) {
            const std::string name = script.empty() ? language : language + "_" + script;
            disagreements.Check(name);
            // The walk carries on from one pair to the next, so different pairs mostly meet
            // different territories. With the bare name, each pair of language and script gives
            // four checks.
            for (int i = 0; i < 3; ++i)
                disagreements.Check(name + "_" + nextTerritory());
        }
}

TEST(LocaleTable, AgreesWithQtOnOddNames) {
    // No expected separators stand here: whatever Qt makes of a name is the right answer. The
    // names include empty and doubled parts, stray blanks, digits, bytes that are not valid UTF-8,
    // parts in the wrong order, three-letter codes and old language codes such as iw and in.
    const char* const names[] = {
        "",
        "_",
        "-",
        "C",
        "c",
        "POSIX",
        "posix",
        "C.UTF-8",
        "C@x",
        "en_US_POSIX",
        "de_",
        "de__CH",
        "de_CH ",
        " de_CH",
        "de_CH\t",
        "1de",
        "de1_CH",
        "12_DE",
        "de_C+H",
        "de_CHE",
        "de_756",
        "de_CH_junk",
        "de_CH-1996",
        "es_419",
        "es_419x",
        "en_001",
        "en_150",
        "de_latn_CH",
        "de_Latn_CH",
        "de-Latn-CH",
        "de_Zzzz_CH",
        "de_Xxxx_CH",
        "de_CH_Latn",
        "de_Latn",
        "de_Latn_",
        "de_Latn__CH",
        "sh",
        "sh_RS",
        "no",
        "no_NO",
        "iw_IL",
        "in_ID",
        "ji",
        "tl_PH",
        "mo",
        "de_DE.UTF-8@euro",
        "de@euro_CH",
        "de.UTF-8_CH",
        "d\xC3\xA9_CH",
        "\xFF\xFE",
        "de\xFF_CH",
        "de_\xC3\x9C",
        "ru_RU.KOI8-R",
        "zh_Hant_TW",
        "zh_TW",
        "zh_Hans_TW",
        "zh-Hant",
        "zh_HK",
        "sr_Latn",
        "sr_Cyrl_ME",
        "sr_ME",
        "sr_RS@latin",
        "uz_Arab_UZ",
        "uz_Arab",
        "pa_Arab",
        "pa_PK",
        "ks_Deva",
        "und",
        "und_DE",
        "zz",
        "ZZ_zz",
        "x",
        "xyz_XYZ",
        "abcd",
        "ab_CDEF",
        "ab",
        "en-GB-oxendict",
        "EN_gb",
        "eng_GBR",
        "ger_CH",
        "deu_CH",
        "ru_RU.UTF-8",
        "de_DE",
        "de_CH",
        "fr_FR",
        "en_US",
        "pt_BR",
        "hi_IN",
        "ar_EG",
        "fa_IR",
        "fr_CH",
        "it_CH",
        "nb_NO",
        "pt_PT",
        "bn_BD",
        "my_MM",
        "garbage",
        "!!!",
        "..",
        "@",
        "de_@",
        "de-",
        "de--CH",
        "de_-CH",
        "de_Latn_CH_x",
        "de_Latn_Latn",
        "de_Latn_Zzzz",
    };
    // One object serves the whole list, so the limit on messages and the final count cover all the
    // names together.
    Disagreements disagreements;
    for (const char* name : names)
        disagreements.Check(name);
}

} // namespace
} // namespace korvane
