// The report's options as korvane-calc's command line takes them.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"

#include "cli/CommandLine.h"
#include "reportoptions/ReportOptions.h"

namespace korvane::cli {
namespace {

// Puts the program name in front, where argv has it, so the tests list only the real arguments.
// The vector is taken by value, so the insertion leaves the caller's list alone.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-calc");
    return ParseCommandLine(arguments);
}

TEST(ReportOptions, EveryOptionInBothSpellings) {
    const CommandLine line =
        Parse({"--load", "8", "--load=open", "--btl", "--json", "--series", "E6", "--fsw=4e5",
               "--dcr", "0,1", "--plot", "out.png", "-d", ",", "4", "20000"});
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    // No --report was passed: the other report options are enough to request one.
    EXPECT_TRUE(line.report.requested);
    EXPECT_TRUE(line.report.btl);
    EXPECT_TRUE(line.report.json);
    // Repeated --load options add up in command-line order, whichever spelling each uses.
    EXPECT_EQ(line.report.loads, (std::vector<std::string>{"8", "open"}));
    EXPECT_EQ(line.report.series, "E6");
    EXPECT_EQ(line.report.fsw, "4e5");
    EXPECT_EQ(line.report.dcr, "0,1"); // read later, with the separator in force
    EXPECT_EQ(line.report.plot, "out.png");
    EXPECT_EQ(line.decimalSeparator, U',');
    EXPECT_EQ(line.rText, "4");
}

// Values are judged when the report runs, with the separators in force.
TEST(ReportOptions, ValuesAreTakenAsTyped) {
    // The text after --load is its value even when it starts with a dash, so -4 is not read as an
    // option. An empty value after the equals sign counts as given, unlike a missing one.
    const CommandLine line = Parse({"--series", "E48", "--plot=", "--load", "-4", "4", "1"});
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    EXPECT_EQ(line.report.series, "E48");
    EXPECT_EQ(line.report.plot, "");
    EXPECT_EQ(line.report.loads, std::vector<std::string>{"-4"});
}

TEST(ReportOptions, NoneGivenLeavesThePlainRun) {
    const CommandLine line = Parse({"4", "20000"});
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    EXPECT_FALSE(line.report.requested);
    // --report by itself requests the report, with no other option needed.
    EXPECT_TRUE(Parse({"--report", "4", "20000"}).report.requested);
}

struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> arguments;
    const char* error;
};

class BadReportOption : public testing::TestWithParam<BadCase> {};

TEST_P(BadReportOption, IsAUsageErrorWithItsOwnLine) {
    const BadCase& c = GetParam();
    // The parser reports failure through action and error in its result.
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, CommandLine::Action::UsageError);
    EXPECT_EQ(line.error, c.error);
}

// In ValueTakesATextLeavingOne, --load consumes the 4, so 1 becomes R_TEXT and F_TEXT is the one
// reported missing.
const BadCase kBadCases[] = {
    {"FlagWithValue", {"--btl=1", "4", "1"}, "option --btl takes no value"},
    {"ValueMissingAtTheEnd", {"--fsw"}, "option --fsw needs a value"},
    {"ValueTakesATextLeavingOne", {"--load", "4", "1"}, "missing F_TEXT after '1'"},
    {"NotForBatch", {"--json", "-"}, "the report is for one R_TEXT and F_TEXT, not for -"},
};
INSTANTIATE_TEST_SUITE_P(Table, BadReportOption, testing::ValuesIn(kBadCases), CaseName());

} // namespace
} // namespace korvane::cli
