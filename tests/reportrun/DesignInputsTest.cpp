// The designer's inputs without a window: its command line, the command it
// copies, and the judgement of each input.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "reportrun/DesignInputs.h"
#include "reportrun/Evaluation.h"

namespace korvane::reportrun {
namespace {

// The parser takes the count and array that main would get, so a program name goes in front as the
// first element. The vector is taken by value, so the insert works on a copy of its own; the array
// has no null pointer after the last argument, which leaves the count as its only bound.
TDesignerCommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-designer");
    return ParseDesignerCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(DesignerCommandLine, OpensWithOrWithoutTheTexts) {
    const TDesignerCommandLine none = Parse({});
    EXPECT_EQ(none.action, TDesignerCommandLine::Action::Open);
    EXPECT_FALSE(none.textsGiven);
    EXPECT_EQ(none.inputs, TDesignInputs{});
    // The -- ends the options, so that -4 is read as R and not as an unknown option. The empty
    // text after -t is a value too: it gives the null character, which means no thousands
    // separator.
    const TDesignerCommandLine options = Parse({"-d", ",", "-t", "", "--dcr=0,1", "--", "-4", "5"});
    ASSERT_EQ(options.action, TDesignerCommandLine::Action::Open) << options.error;
    EXPECT_TRUE(options.textsGiven);
    EXPECT_EQ(options.inputs.r, "-4");
    EXPECT_EQ(options.inputs.f, "5");
    EXPECT_EQ(options.inputs.options.dcr, "0,1");
    EXPECT_EQ(options.companion.decimalSeparator, U',');
    EXPECT_EQ(options.companion.thousandSeparator, U'\0');

    // How the companion prints and what files it writes are no part of the
    // design: the same inputs as without them.
    const TDesignerCommandLine printing = Parse({"--report", "--json", "--plot", "p.svg", "--csv",
                                                 "c.csv", "--spice", "c.cir", "--dcr", "0.1"});
    ASSERT_EQ(printing.action, TDesignerCommandLine::Action::Open) << printing.error;
    // The whole inputs are compared, so a printing or file option that left a trace in any
    // compared field would show here.
    EXPECT_EQ(printing.inputs, Parse({"--dcr", "0.1"}).inputs);
}

TEST(DesignerCommandLine, UsageErrorsNameTheProblem) {
    struct Case {
        std::vector<const char*> arguments;
        const char* error;
    };
    // Each error is compared as a whole text, including the argument it quotes. The digit in the
    // last case is refused as a separator because numbers could no longer be told apart from it.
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
    // Help is the answer although an unknown option follows it.
    EXPECT_EQ(Parse({"--help", "--bogus"}).action, TDesignerCommandLine::Action::Help);
    EXPECT_EQ(Parse({"--version"}).action, TDesignerCommandLine::Action::Version);
}

TEST(CopiedCommand, QuotesWhatAShellWouldRead) {
    struct Case {
        const char* word;
        const char* quoted;
    };
    // An empty word must become a pair of quotes, or it would vanish from the command. An
    // apostrophe cannot stand inside single quotes, so the quotes close, an escaped apostrophe
    // follows and they open again: it's becomes 'it'\''s'. The bytes C2 A0 are a no-break space in
    // UTF-8 and are quoted too.
    const Case cases[] = {
        {"4", "4"},           {"-4.7e3", "-4.7e3"}, {"0,05", "0,05"},
        {"", "''"},           {"4 7", "'4 7'"},     {"it's", "'it'\\''s'"},
        {"$HOME", "'$HOME'"}, {"a;rm", "'a;rm'"},   {"\xC2\xA0", "'\xC2\xA0'"},
        {"*", "'*'"},         {"~", "'~'"},         {"--load=8", "--load=8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellWord(c.word), c.quoted) << c.word;

    TDesignInputs inputs;
    // F is left at its default, which is why 20000 ends the command. Each load repeats --load in
    // list order, and the -- before the two texts keeps a negative R from being read as an option.
    inputs.r = "4,7";
    inputs.options.loads = {"8", "open"};
    inputs.options.btl = true;
    inputs.options.fsw = "400000";
    // The separators in force are named, whatever they are, so that the
    // command reads and writes the same texts under any locale.
    EXPECT_EQ(CompanionCommand(inputs, {U',', U'\0'}),
              "korvane-calc -d , -t '' --load 8 --load open --btl --fsw 400000 -- 4,7 20000");
    // With no option set the command carries --report, unlike the one above. The no-break space
    // comes out quoted, while the comma and the point stay bare.
    EXPECT_EQ(CompanionCommand(TDesignInputs{}, {U',', U'\u00A0'}),
              "korvane-calc -d , -t '\u00A0' --report -- 4 20000");
    EXPECT_EQ(CompanionCommand(TDesignInputs{}, {U'.', U','}),
              "korvane-calc -d . -t , --report -- 4 20000");
}

TEST(Evaluation, EachProblemLandsOnItsInput) {
    using reportoptions::TOption;
    // The separators are global to the process, so the ones in force are kept here and put back at
    // the end.
    const TFormatSettings saved = FormatSettings;
    // Fixed separators make the texts below mean the same on every machine. The comma is the
    // thousands separator here, and 1,000 is still refused as not a number.
    FormatSettings = {U'.', U','};
    // The defaults describe a problem of R or F. All four fields are compared below, so such a
    // problem must carry the option Report and no load index.
    struct Problem {
        TInput input;
        TProblemKind kind;
        TOption option = TOption::Report;
        std::optional<std::size_t> load = std::nullopt;
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*set)(TDesignInputs&);
        std::vector<Problem> problems;
    };
    // The problems are compared by position, so each list also fixes the order in which they are
    // reported.
    const Case cases[] = {
        {"R words",
         [](TDesignInputs& i) { i.r = "four"; },
         {{TInput::R, TProblemKind::NotANumber}}},
        {"R grouped",
         [](TDesignInputs& i) { i.r = "1,000"; },
         {{TInput::R, TProblemKind::NotANumber}}},
        {"F zero", [](TDesignInputs& i) { i.f = "0"; }, {{TInput::F, TProblemKind::NotPositive}}},
        {"F beyond doubles",
         [](TDesignInputs& i) { i.f = "1e309"; },
         {{TInput::F, TProblemKind::OutOfRange}}},
        {"C beyond doubles",
         [](TDesignInputs& i) {
             // Both texts are positive doubles, so neither is refused by itself. C grows as R
             // times F shrinks, and that product is about 1e-310 here, which takes C past the
             // largest double, about 1.8e308. The failed calculation is put on F.
             i.r = "1e-300";
             i.f = "1e-10";
         },
         {{TInput::F, TProblemKind::Calculation}}},
        {"the second and third loads",
         [](TDesignInputs& i) {
             // Load indexes count from zero: 8 is good at 0, -8 is reported at 1 and opn at 2.
             i.options.loads = {"8", "-8", "opn"};
         },
         {{TInput::Option, TProblemKind::Option, TOption::Load, 1},
          {TInput::Option, TProblemKind::Option, TOption::Load, 2}}},
        // A loudspeaker shares the list: each bad load once, by its option.
        {"a bad loudspeaker among the loads",
         [](TDesignInputs& i) {
             // The loudspeaker keeps its place in the common numbering, so it is reported at 1
             // under its own option and -8 at 2. The Zobel problem follows the loads and has no
             // index.
             i.options.loads = {"8", "speaker:Re=6", "-8"};
             i.options.zobel = "auto";
         },
         {{TInput::Option, TProblemKind::Option, TOption::Speaker, 1},
          {TInput::Option, TProblemKind::Option, TOption::Load, 2},
          {TInput::Option, TProblemKind::Option, TOption::Zobel}}},
        // So does a measured load (the designer's "file:" row): a file that
        // cannot be read is that load's problem alone.
        {"a missing impedance file among the loads",
         [](TDesignInputs& i) {
             i.options.loads = {"file:/nonexistent/woofer.zma", "8"};
         },
         {{TInput::Option, TProblemKind::Option, TOption::LoadFile, 0}}},
        {"every option of its own, with R",
         [](TDesignInputs& i) {
             // The expected order is not the order of these assignments: modulation is reported
             // before series, and fsw comes last. An empty fsw counts as given and is a problem,
             // while an fsw never set is none.
             i.r = "x";
             i.options.dcr = "-0.1";
             i.options.fsw = "";
             i.options.series = "E96";
             i.options.modulation = "CD";
         },
         {{TInput::R, TProblemKind::NotANumber},
          {TInput::Option, TProblemKind::Option, TOption::Dcr},
          {TInput::Option, TProblemKind::Option, TOption::Modulation},
          {TInput::Option, TProblemKind::Option, TOption::Series},
          {TInput::Option, TProblemKind::Option, TOption::Fsw}}},
        {"an inductor without its capacitor",
         [](TDesignInputs& i) { i.options.inductor = "47"; },
         {{TInput::Option, TProblemKind::Pairing, TOption::Inductor}}},
        {"a bad capacitor across a bridge",
         [](TDesignInputs& i) {
             // The leg inductor is good, so the zero across the bridge is reported as a bad value
             // and not as a missing partner.
             i.options.legInductor = "10";
             i.options.across = "0";
         },
         {{TInput::Option, TProblemKind::Option, TOption::Across}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs inputs;
        c.set(inputs);
        const TEvaluation evaluation = Evaluate(inputs);
        // Equal sizes are asserted before the loop, because it indexes both lists with one
        // counter.
        ASSERT_EQ(evaluation.problems.size(), c.problems.size());
        for (std::size_t i = 0; i < c.problems.size(); ++i) {
            EXPECT_EQ(evaluation.problems[i].input, c.problems[i].input) << i;
            EXPECT_EQ(evaluation.problems[i].kind, c.problems[i].kind) << i;
            EXPECT_EQ(evaluation.problems[i].option, c.problems[i].option) << i;
            EXPECT_EQ(evaluation.problems[i].load, c.problems[i].load) << i;
        }
        // A single problem is enough to withhold the report.
        EXPECT_FALSE(evaluation.report.has_value());
    }
    // DCR 0 is allowed; every input good gives the report.
    TDesignInputs good;
    good.options.dcr = "0";
    // R and F keep their defaults, 4 and 20000, so the two texts checked below belong to that
    // design, written with the decimal point set above.
    const TEvaluation evaluation = Evaluate(good);
    EXPECT_TRUE(evaluation.problems.empty());
    ASSERT_TRUE(evaluation.report.has_value());
    EXPECT_EQ(evaluation.window.C, "1.41");
    EXPECT_EQ(evaluation.window.L, "45");
    FormatSettings = saved;
}

// The blocks are the text: its prose whole and its tables' cells in order,
// whatever the spaces that align them.
TEST(ReportBlocks, HoldTheWholeTextInOrder) {
    const TFormatSettings saved = FormatSettings;
    // The no-break space groups digits without being one of the blanks that the helper below looks
    // for, so a grouped number stays one word.
    FormatSettings = {U',', U'\u00A0'};
    // Each run of spaces and newlines becomes one space, and a run at the start is dropped because
    // blank begins as true. A run at the end still leaves one space, so both texts compared must
    // end alike: " a  b\n" gives "a b ".
    const auto words = [](const std::string& text) {
        std::string out;
        bool blank = true;
        for (const char c : text) {
            const bool space = c == ' ' || c == '\n';
            if (space && !blank)
                out += ' ';
            else if (!space)
                out += c;
            blank = space;
        }
        return out;
    };
    struct Case {
        const char* name;
        void (*set)(TDesignInputs&);
    };
    const Case cases[] = {
        {"defaults", [](TDesignInputs&) {}},
        {"a bridge with everything",
         [](TDesignInputs& i) {
             // Decimals are written with the comma set above, as in 0,05. The loads mix a plain
             // number, a sum with a unit and a word.
             i.options.btl = true;
             i.options.fsw = "400000";
             i.options.dcr = "0,05";
             i.options.modulation = "BD";
             i.options.loads = {"8", "8+68uH", "open"};
             i.options.legInductor = "10";
             i.options.toGround = "0,68";
             i.options.supply = "24";
             i.options.zobelR = "4";
             i.options.zobelC = "2,2";
             i.options.lTolerance = "20";
             i.options.cTolerance = "10";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDesignInputs inputs;
        c.set(inputs);
        const TEvaluation evaluation = Evaluate(inputs);
        ASSERT_TRUE(evaluation.report.has_value());
        const std::vector<design::TReportBlock> blocks = ReportBlocks(evaluation);
        std::string joined;
        std::size_t tables = 0;
        for (const design::TReportBlock& block : blocks) {
            // Both sides are booleans, so this demands that exactly one of prose and rows is
            // filled: a block with both or with neither fails.
            EXPECT_NE(block.prose.empty(), block.rows.empty());
            joined += block.prose;
            tables += block.rows.empty() ? 0 : 1;
            for (const auto& row : block.rows) {
                // The space keeps neighbouring cells from running together into one word; where it
                // doubles a blank, words folds the two.
                for (const std::string& cell : row)
                    joined += cell + ' ';
                joined += '\n';
            }
        }
        // Without this count, a split that returned the whole report as one prose block would pass
        // the comparison below.
        EXPECT_GE(tables, 4u);
        EXPECT_EQ(words(joined), words(ReportText(evaluation)));
    }
    FormatSettings = saved;
}

} // namespace
} // namespace korvane::reportrun
