/*
 * Runs ParseCommandLine over a table of argument lists and compares the action, the two optional
 * separators and the two texts it returns. Each row becomes one parameterised test: Parse adds a
 * program name in front, then the test body checks the action first and the remaining fields only
 * when the action is Calculate. Rows expecting a refusal, help or version therefore state nothing
 * beyond the action.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"

#include "cli/CommandLine.h"

namespace korvane::cli {
namespace {

using Action = CommandLine::Action;

// Takes the vector by value, so inserting the program name at index 0 changes a private copy and
// leaves the shared table row as it was.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-calc");
    return ParseCommandLine(arguments);
}

struct ParseCase {
    const char* name;
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name instead
    // of its raw bytes.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> arguments;
    Action action;
    // Empty means the option was not given, while U'\0' means it was given with an empty value:
    // "-t" followed by "" expects U'\0', not nullopt.
    std::optional<char32_t> decimal = std::nullopt;
    std::optional<char32_t> thousands = std::nullopt;
    const char* r = "";
    const char* f = "";
};

class ParsingArguments : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsingArguments, GiveActionSeparatorsAndTexts) {
    const ParseCase& c = GetParam();
    const CommandLine line = Parse(c.arguments);
    ASSERT_EQ(line.action, c.action);
    if (c.action != Action::Calculate)
        return;
    EXPECT_EQ(line.decimalSeparator, c.decimal);
    EXPECT_EQ(line.thousandSeparator, c.thousands);
    EXPECT_EQ(line.rText, c.r);
    EXPECT_EQ(line.fText, c.f);
}

const ParseCase kParseCases[] = {
    {"TwoTexts", {"4", "20000"}, Action::Calculate, {}, {}, "4", "20000"},
    {"TextsKeepBlanksAndTabs", {" 4 ", "\t1"}, Action::Calculate, {}, {}, " 4 ", "\t1"},
    {"DashDashLetsNegativeTextsPass", {"--", "-4", "-."}, Action::Calculate, {}, {}, "-4", "-."},
    {"OptionsAfterFirstTextAreTexts", {"4", "-5"}, Action::Calculate, {}, {}, "4", "-5"},
    {"ShortOptions", {"-d", ",", "-t", " ", "4,7", "1"}, Action::Calculate, U',', U' ', "4,7", "1"},
    {"AttachedShortOption", {"-d,", "4", "1"}, Action::Calculate, U',', {}, "4", "1"},
    {"LongOptions",
     {"--decimal-separator", ",", "--thousands-separator=", "1", "2"},
     Action::Calculate,
     U',',
     U'\0',
     "1",
     "2"},
    {"EmptyThousandsMeansNoGrouping", {"-t", "", "1", "2"}, Action::Calculate, {}, U'\0', "1", "2"},
    {"UnicodeSeparator", {"-t", "\u00A0", "1", "2"}, Action::Calculate, {}, U'\u00A0', "1", "2"},
    {"EmptyDecimalRefused", {"-d", "", "1", "2"}, Action::UsageError},
    {"TwoCharacterSeparatorRefused", {"-d", ",,", "1", "2"}, Action::UsageError},
    {"BrokenUtf8Refused", {"-t", "\xC3", "1", "2"}, Action::UsageError},
    {"MissingOptionValue", {"-d"}, Action::UsageError},
    {"UnknownOption", {"-x", "1", "2"}, Action::UsageError},
    {"NegativeWithoutDashDash", {"-4", "20000"}, Action::UsageError},
    {"OneText", {"4"}, Action::UsageError},
    {"ThreeTexts", {"4", "2", "3"}, Action::UsageError},
    {"NoArguments", {}, Action::UsageError},
    {"Help", {"--help"}, Action::Help},
    {"Version", {"--version"}, Action::Version},
    {"HelpAfterDashDashIsAText", {"--", "--help", "1"}, Action::Calculate, {}, {}, "--help", "1"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParsingArguments, testing::ValuesIn(kParseCases), CaseName());

} // namespace
} // namespace korvane::cli
