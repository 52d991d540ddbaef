// The designer's inputs without a window: its command line, the command it
// copies, and the judgement of each input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"
#include "designer/DesignInputs.h"
#include "designer/Evaluation.h"

namespace korvane::designer {
namespace {

// Exercises plain functions that take and return values: Parse puts a program name in front of the
// given words, since the parser takes argc and argv as main does, and the tests read back the
// action, the error and the inputs. The other tests start from a default TDesignInputs, change a
// few members and pass it to CompanionCommand or Evaluate. Tables of cases carry most of the
// checks, each case naming itself in a failure.
TDesignerCommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-designer");
    return ParseDesignerCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(DesignerCommandLine, OpensWithOrWithoutTheTexts) {
    const TDesignerCommandLine none = Parse({});
    EXPECT_EQ(none.action, TDesignerCommandLine::Action::Open);
    // Tells a start without texts, which leaves the default inputs, from one that typed them.
    EXPECT_FALSE(none.textsGiven);
    EXPECT_EQ(none.inputs, TDesignInputs{});

    // Options take their value as the next word or after "=", and an empty value counts as given.
    // The "--" ends the options, so "-4" is R's text; parsing keeps it and leaves judging the
    // number to Evaluate.
    const TDesignerCommandLine options = Parse({"-d", ",", "-t", "", "--dcr=0,1", "--", "-4", "5"});
    ASSERT_EQ(options.action, TDesignerCommandLine::Action::Open) << options.error;
    EXPECT_TRUE(options.textsGiven);
    EXPECT_EQ(options.inputs.r, "-4");
    EXPECT_EQ(options.inputs.f, "5");
    EXPECT_EQ(options.inputs.options.dcr, "0,1");
    EXPECT_EQ(options.inputs.decimalSeparator, ",");
    EXPECT_EQ(options.inputs.thousandSeparator, "");
}

TEST(DesignerCommandLine, UsageErrorsNameTheProblem) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    };
    // No text at all opens the designer, but one alone is an error, as is a third.
    const Case cases[] = {
        {{"-"}, "the designer opens one design: give R_TEXT and F_TEXT, not -"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"4"}, "missing F_TEXT after '4'"},
        {{"4", "5", "6"}, "one text too many: '6'"},
        {{"--dcr"}, "option --dcr needs a value"},
        {{"-d", "5"}, "-d '5' would read as a part of a number"},
    };
    for (const Case& c : cases) {
        const TDesignerCommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, TDesignerCommandLine::Action::UsageError) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
    // The unknown option after --help does not turn it into a usage error.
    EXPECT_EQ(Parse({"--help", "--bogus"}).action, TDesignerCommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, TDesignerCommandLine::Action::Version);
}

TEST(CopiedCommand, QuotesWhatAShellWouldRead) {
    struct Case {
        const char* word;
        const char* quoted;
    };
    // An empty word needs '' to remain an argument. A quote inside a word closes the quoting, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    const Case cases[] = {
        {"4", "4"},           {"-4.7e3", "-4.7e3"}, {"0,05", "0,05"},
        {"", "''"},           {"4 7", "'4 7'"},     {"it's", "'it'\\''s'"},
        {"$HOME", "'$HOME'"}, {"a;rm", "'a;rm'"},   {"\xC2\xA0", "'\xC2\xA0'"},
        {"*", "'*'"},         {"~", "'~'"},         {"--load=8", "--load=8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellWord(c.word), c.quoted) << c.word;

    TDesignInputs inputs;
    inputs.r = "4,7";
    inputs.options.loads = {"8", "open"};
    inputs.options.btl = true;
    inputs.options.fsw = "400000";
    inputs.decimalSeparator = ",";
    inputs.thousandSeparator = "";
    // F was not set, so its default 20000 ends the command. The "--" keeps a text such as -4 from
    // being read as an option.
    EXPECT_EQ(CompanionCommand(inputs),
              "korvane-calc -d , -t '' --report --load 8 --load open --btl --fsw 400000 -- 4,7 "
              "20000");
}

TEST(Evaluation, EachProblemLandsOnItsInput) {
    const TFormatSettings saved = FormatSettings;
    // Fixes how the texts below are read; "1,000" is refused even though "," is the thousand
    // separator here.
    FormatSettings = {U'.', U','};
    struct Case {
        const char* name;
        void (*set)(TDesignInputs&);
        TInput input;
        // The position among the loads; 0 for inputs that have a single value.
        std::size_t index;
        TProblemKind kind;
    };
    const Case cases[] = {
        {"R words", [](TDesignInputs& i) { i.r = "four"; }, TInput::R, 0, TProblemKind::NotANumber},
        {"R grouped", [](TDesignInputs& i) { i.r = "1,000"; }, TInput::R, 0,
         TProblemKind::NotANumber},
        {"F zero", [](TDesignInputs& i) { i.f = "0"; }, TInput::F, 0, TProblemKind::NotPositive},
        {"F beyond doubles", [](TDesignInputs& i) { i.f = "1e309"; }, TInput::F, 0,
         TProblemKind::OutOfRange},
        {"second load",
         [](TDesignInputs& i) {
             i.options.loads = {"8", "-8"};
         },
         TInput::Load, 1, TProblemKind::NotPositive},
        {"DCR negative", [](TDesignInputs& i) { i.options.dcr = "-0.1"; }, TInput::Dcr, 0,
         TProblemKind::Negative},
        {"fsw empty", [](TDesignInputs& i) { i.options.fsw = ""; }, TInput::Fsw, 0,
         TProblemKind::NotANumber},
        {"series", [](TDesignInputs& i) { i.options.series = "E96"; }, TInput::Series, 0,
         TProblemKind::UnknownSeries},
        {"C beyond doubles",
         [](TDesignInputs& i) {
             // Each value is a good positive double, but C grows as 1 / (R F), here about 1e309,
             // past the largest double near 1.8e308. The failure is reported on F.
             i.r = "1e-300";
             i.f = "1e-10";
         },
         TInput::F, 0, TProblemKind::Calculation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs inputs;
        c.set(inputs);
        const TEvaluation evaluation = Evaluate(inputs);
        // Stops here on any other count, as problems[0] is read next.
        ASSERT_EQ(evaluation.problems.size(), 1u);
        EXPECT_EQ(evaluation.problems[0].input, c.input);
        EXPECT_EQ(evaluation.problems[0].index, c.index);
        EXPECT_EQ(evaluation.problems[0].kind, c.kind);
        EXPECT_FALSE(evaluation.report.has_value());
    }
    // DCR 0 is allowed; every input good gives the report.
    TDesignInputs good;
    good.options.dcr = "0";
    const TEvaluation evaluation = Evaluate(good);
    EXPECT_TRUE(evaluation.problems.empty());
    ASSERT_TRUE(evaluation.report.has_value());
    // For 4 ohm and 20000 Hz, C = 1 / (2 sqrt(2) pi F R) = 1.41 uF and L = sqrt(2) R / (2 pi F) =
    // 45.0 uH.
    EXPECT_EQ(evaluation.window.C, "1.41");
    EXPECT_EQ(evaluation.window.L, "45");
    FormatSettings = saved;
}

} // namespace
} // namespace korvane::designer
