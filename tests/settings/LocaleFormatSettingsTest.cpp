/*
 * Checks which separators LoadFormatSettings takes from the locale variables of the process. Each
 * test first makes a guard that clears those variables, then sets the ones it needs, loads, and
 * reads the result from the global FormatSettings. When the guard goes out of scope, it puts back
 * both the variables and the global settings. A table of names is run through LANG alone; the
 * other tests cover precedence and an empty environment.
 */
#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "settings/LocaleFormatSettings.h"

namespace korvane {
namespace {

// Sets locale variables for one test and puts back what was there.
class LocaleEnvironment {
public:
    LocaleEnvironment() : saved_(FormatSettings) {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            const char* value = std::getenv(kVariables[i]);
            // The value is copied because a later setenv or unsetenv may invalidate the pointer
            // from getenv. An unset variable is kept apart from one set to an empty text.
            previous_[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kVariables[i]);
        }
    }
    // Runs when a test leaves early as well. A variable that was absent is removed again, not set
    // to an empty text.
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (previous_[i])
                setenv(kVariables[i], previous_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
        FormatSettings = saved_;
    }
    // A copy would restore the same state a second time.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    void Set(const char* variable, const char* value) { setenv(variable, value, 1); }

private:
    static constexpr std::array<const char*, 3> kVariables = {"LC_ALL", "LC_NUMERIC", "LANG"};
    // Entry i belongs to kVariables[i], so the two sizes must stay equal.
    std::array<std::optional<std::string>, 3> previous_;
    TFormatSettings saved_;
};

struct LocaleCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // bytes.
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
    const char* lang;
    char32_t decimal;
    char32_t thousands;
};

class LoadingFormatSettings : public testing::TestWithParam<LocaleCase> {};

TEST_P(LoadingFormatSettings, TakeTheSeparatorsOfTheLocale) {
    LocaleEnvironment environment;
    environment.Set("LANG", GetParam().lang);
    LoadFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, GetParam().decimal);
    EXPECT_EQ(FormatSettings.ThousandSeparator, GetParam().thousands);
}

// A territory can change the result, as de and de_CH show; an unknown one falls back to its
// language, and an unknown language to point and comma.
const LocaleCase kLocaleCases[] = {
    {"Russian", "ru_RU.UTF-8", U',', U'\u00A0'},
    {"German", "de_DE.UTF-8", U',', U'.'},
    {"AmericanEnglish", "en_US.UTF-8", U'.', U','},
    {"C", "C", U'.', U','},
    {"Posix", "POSIX", U'.', U','},
    {"WithModifier", "de_DE.UTF-8@euro", U',', U'.'},
    {"GermanWithoutCodeset", "de_DE", U',', U'.'},
    {"Swiss", "de_CH", U'.', U'\u2019'},
    {"French", "fr_FR", U',', U'\u202F'},
    {"BrazilianPortuguese", "pt_BR", U',', U'.'},
    {"Hindi", "hi_IN", U'.', U','},
    {"Egyptian", "ar_EG", U'\u066B', U'\u066C'},
    {"LanguageAlone", "de", U',', U'.'},
    {"CaseAndDashes", "DE-ch", U'.', U'\u2019'},
    {"ScriptOfTheLanguage", "uz_Arab", U'\u066B', U'\u066C'},
    {"LatinModifierIgnored", "sr_RS@latin", U',', U'.'},
    {"ThreeLetterCode", "deu_CH", U'.', U'\u2019'},
    {"UnknownTerritory", "de_XY", U',', U'.'},
    {"UnknownLanguage", "xx_XX", U'.', U','},
    {"Garbage", "!!garbage", U'.', U','},
    {"CUtf8", "C.UTF-8", U'.', U','},
};

INSTANTIATE_TEST_SUITE_P(Table, LoadingFormatSettings, testing::ValuesIn(kLocaleCases), CaseName());

TEST(LoadingFormatSettings, LcAllThenLcNumericThenLang) {
    LocaleEnvironment environment;
    environment.Set("LANG", "en_US.UTF-8");
    // LC_NUMERIC must win over LANG here, and LC_ALL over both below.
    environment.Set("LC_NUMERIC", "de_DE.UTF-8");
    LoadFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, U',');
    environment.Set("LC_ALL", "en_US.UTF-8");
    LoadFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, U'.');
}

TEST(LoadingFormatSettings, UnsetEnvironmentGivesTheDefaults) {
    LocaleEnvironment environment;
    LoadFormatSettings();
    EXPECT_EQ(FormatSettings.DecimalSeparator, U'.');
    EXPECT_EQ(FormatSettings.ThousandSeparator, U',');
}

} // namespace
} // namespace korvane
