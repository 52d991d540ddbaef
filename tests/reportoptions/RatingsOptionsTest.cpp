// The options for real loads, the Zobel network, the ratings and the
// tolerances, read from their texts: good values with the separators in
// force, each bad value a problem that names its option, and the texts
// given back as arguments.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "reportoptions/ReportOptions.h"

namespace korvane::reportoptions {
namespace {

TOptionTexts With(std::vector<std::pair<TOption, const char*>> options) {
    TOptionTexts texts;
    for (const auto& [option, value] : options)
        SetOption(texts, option, value);
    return texts;
}

struct LoadCase {
    const char* name;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
    const char* text;
    TFormatSettings settings;
    std::optional<design::TLoad> expected; // nullopt: refused
};

class LoadText : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadText, ReadsResistorsLoudspeakersAndOpen) {
    const LoadCase& c = GetParam();
    const TReadOptions read = ReadOptions(With({{TOption::Load, c.text}}), c.settings);
    if (!c.expected) {
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->option, TOption::Load);
        // A text with a "+" or the unit is a loudspeaker gone wrong.
        const std::string text = c.text;
        const bool loudspeaker =
            text.find('+', 1) != std::string::npos || text.find("uH") != std::string::npos;
        EXPECT_EQ(read.error->message,
                  "--load needs " +
                      std::string(loudspeaker
                                      ? "a loudspeaker as OHMS+UHuH, a positive resistance and "
                                        "inductance"
                                      : "a positive resistance in ohms or \"open\"") +
                      ", not '" + text + "'");
        return;
    }
    ASSERT_FALSE(read.error) << read.error->message;
    ASSERT_EQ(read.options.loads.size(), 1u);
    EXPECT_EQ(read.options.loads[0], *c.expected);
}

constexpr TFormatSettings kPoint{U'.', U','};
constexpr TFormatSettings kComma{U',', U'.'};

const LoadCase kLoadCases[] = {
    {"Resistor", "8", kPoint, design::TLoad{8, 0}},
    {"Open", "open", kPoint, design::TLoad{design::kOpenLoad, 0}},
    {"Loudspeaker", "8+68uH", kPoint, design::TLoad{8, 68}},
    {"Blanks", " 8 + 68 uH", kPoint, design::TLoad{8, 68}},
    {"SignedResistance", "+8+68uH", kPoint, design::TLoad{8, 68}},
    {"Exponents", "1e+1+6.8E+1uH", kPoint, design::TLoad{10, 68}},
    {"DecimalComma", "4,7+68,5uH", kComma, design::TLoad{4.7, 68.5}},
    {"NoUnit", "8+68", kPoint, std::nullopt},
    {"NegativeInductance", "8+-1uH", kPoint, std::nullopt},
    {"ZeroInductance", "8+0uH", kPoint, std::nullopt},
    {"ZeroResistance", "0+68uH", kPoint, std::nullopt},
    {"InductanceOnly", "68uH", kPoint, std::nullopt},
    {"NoInductance", "8+uH", kPoint, std::nullopt},
    {"OpenLoudspeaker", "open+68uH", kPoint, std::nullopt},
    {"OtherUnit", "8+68mH", kPoint, std::nullopt},
    {"TwoInductances", "8+68uH+1uH", kPoint, std::nullopt},
    {"InductanceOutOfRange", "8+1e999uH", kPoint, std::nullopt},
    {"PointWhereCommaIsDecimal", "4.7+68uH", kComma, std::nullopt},
    {"Word", "eight", kPoint, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Table, LoadText, testing::ValuesIn(kLoadCases), CaseName());

TEST(RatingsOptions, GoodValuesReachTheReport) {
    const TReadOptions read = ReadOptions(With({{TOption::Supply, "24"},
                                                {TOption::Rdson, "0"},
                                                {TOption::ZobelR, "4"},
                                                {TOption::ZobelC, "2,2"},
                                                {TOption::LTolerance, "20"}}),
                                          kComma);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.options.supply_V, 24);
    EXPECT_EQ(read.options.rdson_ohm, 0);
    ASSERT_TRUE(read.options.zobel);
    EXPECT_EQ(read.options.zobel->R_ohm, 4);
    EXPECT_EQ(read.options.zobel->C_uF, 2.2);
    ASSERT_TRUE(read.options.tolerance);
    EXPECT_EQ(read.options.tolerance->L_percent, 20);
    EXPECT_EQ(read.options.tolerance->C_percent, 0); // not given: exact
    // None of them given: nothing asked.
    const TReadOptions none = ReadOptions(With({{TOption::Report, ""}}), kPoint);
    EXPECT_FALSE(none.options.supply_V || none.options.zobel || none.options.tolerance);
}

struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::pair<TOption, const char*>> options;
    TOption option;
    const char* message;
};

class BadRatingsOption : public testing::TestWithParam<BadCase> {};

TEST_P(BadRatingsOption, NamesItsOption) {
    const BadCase& c = GetParam();
    const TReadOptions read = ReadOptions(With(c.options), kPoint);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->option, c.option);
    EXPECT_EQ(read.error->message,
              c.message); // Only a missing partner names another option: "--across needs
    // --leg-inductor". Such an error is marked, for a form to say it its own way.
    EXPECT_EQ(read.error->pairing, std::string(c.message).find(" needs --") != std::string::npos);
}

const BadCase kBadCases[] = {
    {"SupplyZero",
     {{TOption::Supply, "0"}},
     TOption::Supply,
     "--supply needs a positive voltage in volts, not '0'"},
    {"SupplyNegative",
     {{TOption::Supply, "-24"}},
     TOption::Supply,
     "--supply needs a positive voltage in volts, not '-24'"},
    {"SupplyHuge",
     {{TOption::Supply, "1e309"}},
     TOption::Supply,
     "--supply '1e309' is out of range (too large)"},
    {"RdsonNegative",
     {{TOption::Rdson, "-0.1"}},
     TOption::Rdson,
     "--rdson needs a resistance of 0 ohms or more, not '-0.1'"},
    {"RdsonWord",
     {{TOption::Rdson, "low"}},
     TOption::Rdson,
     "--rdson needs a resistance of 0 ohms or more, not 'low'"},
    {"ZobelRZero",
     {{TOption::ZobelR, "0"}, {TOption::ZobelC, "1"}},
     TOption::ZobelR,
     "--zobel-r needs a positive resistance in ohms, not '0'"},
    {"ZobelCNegative",
     {{TOption::ZobelR, "4"}, {TOption::ZobelC, "-1"}},
     TOption::ZobelC,
     "--zobel-c needs a positive capacitance in microfarads, not '-1'"},
    {"ZobelROnly", {{TOption::ZobelR, "4"}}, TOption::ZobelR, "--zobel-r needs --zobel-c too"},
    {"ZobelCOnly", {{TOption::ZobelC, "2.2"}}, TOption::ZobelC, "--zobel-c needs --zobel-r too"},
    {"ToleranceZero",
     {{TOption::LTolerance, "0"}},
     TOption::LTolerance,
     "--l-tolerance needs a percentage above 0 and below 100, not '0'"},
    {"ToleranceAll",
     {{TOption::CTolerance, "100"}},
     TOption::CTolerance,
     "--c-tolerance needs a percentage above 0 and below 100, not '100'"},
    {"ToleranceNaN",
     {{TOption::CTolerance, "nan"}},
     TOption::CTolerance,
     "--c-tolerance needs a percentage above 0 and below 100, not 'nan'"},
};
INSTANTIATE_TEST_SUITE_P(Table, BadRatingsOption, testing::ValuesIn(kBadCases), CaseName());

// What a command line needs to open the same report: the texts as typed.
TEST(RatingsOptions, ArgumentsGiveTheTextsBack) {
    const TOptionTexts texts = With({{TOption::Load, "8+68uH"},
                                     {TOption::Supply, "24"},
                                     {TOption::Rdson, "0.1"},
                                     {TOption::ZobelR, "4"},
                                     {TOption::ZobelC, "2.2"},
                                     {TOption::LTolerance, "20"},
                                     {TOption::CTolerance, "10"}});
    const std::vector<std::string> arguments = OptionArguments(texts);
    TOptionTexts back;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const TOptionInfo* info = FindOption(std::string_view(arguments[i]).substr(2));
        ASSERT_NE(info, nullptr) << arguments[i];
        SetOption(back, info->option, arguments[i + 1]);
    }
    EXPECT_EQ(back, texts);
    // Each new option is in the help, with its value's name.
    const std::string help = HelpText();
    for (const char* line :
         {"--supply VOLTS", "--rdson OHMS", "--zobel-r OHMS", "--zobel-c UF", "--l-tolerance PCT",
          "--c-tolerance PCT", "--load OHMS|OHMS+UHuH|open"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
} // namespace korvane::reportoptions
