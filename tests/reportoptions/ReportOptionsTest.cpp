// The report's options as korvane-calc's command line takes them, and as
// the report options' library reads their texts.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "WantedOptions.h"
#include "reportoptions/ReportOptions.h"
#include "reportrun/CommandLine.h"

namespace korvane::reportrun {
namespace {

// Checks the report options from the command line's side and from the library's. Parse puts the
// program name in front, as in main's argv, and ParseCommandLine sorts the rest into CommandLine,
// keeping the option texts unread in its report member. Only ReadOptions judges those texts, under
// the separators in force, so a bad value passes the first step and fails the second. Other tests
// hold the option table against the help, the usage and the manual page. The PortableText tests
// send values through their kept form and back into ReadOptions under other separators.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-calc");
    return ParseCommandLine(arguments);
}

TEST(ReportOptions, EveryOptionInBothSpellings) {
    // Both "--name value" and "--name=value" appear, mixed with the short -d and in front of the
    // two plain texts. Load is given twice, once in each spelling, and both values must be kept in
    // that order.
    const CommandLine line =
        Parse({"--load", "8", "--load=open", "--btl", "--json", "--series", "E6", "--fsw=4e5",
               "--dcr", "0,1", "--plot", "out.png", "-d", ",", "4", "20000"});
    // The other members are worth checking only once the line has been accepted, hence ASSERT.
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    // No --report is given here: the other report options are enough to request the report.
    EXPECT_TRUE(line.report.requested);
    EXPECT_TRUE(line.report.btl);
    EXPECT_TRUE(line.report.json);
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
    // "-4" follows --load and is taken as its value although it looks like an option. "--plot="
    // gives an empty text, which is not the same as a missing value. "E48" passes here as well; it
    // is ReadOptions that refuses it, in the SeriesUnknown case below.
    const CommandLine line = Parse({"--series", "E48", "--plot=", "--load", "-4", "4", "1"});
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    EXPECT_EQ(line.report.series, "E48");
    EXPECT_EQ(line.report.plot, "");
    EXPECT_EQ(line.report.loads, std::vector<std::string>{"-4"});
}

// Every option of the library is one of the command line's, with a value
// where the table says so.
TEST(ReportOptions, TheCommandLineTakesEveryOptionOfTheLibrary) {
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        const std::string name = "--" + std::string(info.name);
        // Addresses are compared, not contents: the lookup by name and the lookup by option must
        // both lead to this very entry of the table, not to a copy or to another entry with equal
        // fields.
        EXPECT_EQ(reportoptions::FindOption(info.name), &info);
        EXPECT_EQ(&reportoptions::Info(info.option), &info) << name;
        // An empty valueName marks a flag. For the others "v" is passed, which would be no good as
        // a number but has to be taken all the same. If the table and the parser disagreed, the
        // value would be left over among the plain texts, or "4" would be swallowed as a value.
        const CommandLine line = info.valueName.empty() ? Parse({name.c_str(), "4", "1"})
                                                        : Parse({name.c_str(), "v", "4", "1"});
        EXPECT_EQ(line.action, CommandLine::Action::Calculate) << name << ": " << line.error;
        EXPECT_TRUE(line.report.requested) << name;
    }
    // "leg" is only the beginning of "leg-inductor", so this shows that names are matched whole
    // and not by their first letters.
    EXPECT_EQ(reportoptions::FindOption("leg"), nullptr);
}

// What a form collected comes back through a command line unchanged: the
// arguments a designer copies as a command.
TEST(ReportOptions, ArgumentsGiveTheTextsBack) {
    reportoptions::TOptionTexts texts;
    // The values are the awkward ones: empty, with a trailing blank, with a decimal comma, and
    // "-4" and "--x.svg", which look like options. Speaker stands between two Loads because the
    // order of the loads has to survive too.
    for (const auto& [option, value] : std::vector<std::pair<reportoptions::TOption, const char*>>{
             {reportoptions::TOption::Load, "8"},
             {reportoptions::TOption::Json, ""},
             {reportoptions::TOption::Speaker, "Re=6,Le=1mH,fs=40,Qms=3,Qes=0.4"},
             {reportoptions::TOption::Load, "open"},
             {reportoptions::TOption::Zobel, "auto"},
             {reportoptions::TOption::Dcr, "0,05"},
             {reportoptions::TOption::Modulation, "BD"},
             {reportoptions::TOption::Fsw, "-4"},
             {reportoptions::TOption::Inductor, ""},
             {reportoptions::TOption::Capacitor, "1 "},
             {reportoptions::TOption::LegInductor, "10"},
             {reportoptions::TOption::ToGround, "0.68"},
             {reportoptions::TOption::Plot, "--x.svg"},
         })
        reportoptions::SetOption(texts, option, value);
    // This vector has to outlive the call to Parse, since argv holds only pointers into its
    // strings.
    std::vector<std::string> arguments = reportoptions::OptionArguments(texts);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    // "--" ends the options, so "4" and "20000" are taken as the plain texts whatever stands
    // before them.
    argv.insert(argv.end(), {"--", "4", "20000"});
    const CommandLine line = Parse(argv);
    ASSERT_EQ(line.action, CommandLine::Action::Calculate) << line.error;
    // Whole TOptionTexts are compared, so this also covers the requested mark and the options that
    // were not set.
    EXPECT_EQ(line.report, texts);
    // Untouched texts must give no arguments at all. With only Report set, the list is the single
    // flag and has no empty value after it.
    reportoptions::TOptionTexts reportOnly;
    EXPECT_TRUE(reportoptions::OptionArguments(reportOnly).empty());
    reportoptions::SetOption(reportOnly, reportoptions::TOption::Report, "");
    EXPECT_EQ(reportoptions::OptionArguments(reportOnly), std::vector<std::string>{"--report"});
}

// The help and the usage name every option, within 80 columns.
TEST(ReportOptions, HelpAndUsageNameEveryOption) {
    const std::string help = reportoptions::HelpText();
    const std::string usage = ReportUsage();
    for (const std::string& text : {help, usage}) {
        std::istringstream lines(text);
        // size() counts bytes, without the newline that getline takes off, so the limit is one of
        // columns only while both texts stay plain ASCII.
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << line;
    }
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        // Built as the option is shown to a reader: "--supply VOLTS" with a value, "--json" for a
        // flag.
        std::string synopsis = "--" + std::string(info.name);
        if (!info.valueName.empty())
            synopsis += " " + std::string(info.valueName);
        // The blank after the synopsis keeps a name from being found as the beginning of a longer
        // one, and the six in front tie it to the start of an entry instead of a mention inside a
        // description. In the usage the brackets do the same work.
        EXPECT_NE(help.find("      " + synopsis + " "), std::string::npos) << synopsis;
        EXPECT_NE(usage.find("[" + synopsis + "]"), std::string::npos) << synopsis;
    }
    // rfind with position 0 can match only at the very beginning, so this asks whether the usage
    // starts with that text.
    EXPECT_EQ(usage.rfind("       korvane-calc [-d CHAR] [-t CHAR] [--report]", 0), 0u) << usage;
    // Wrapped lines are indented by 20 blanks, which is 7 for the margin, 12 for "korvane-calc"
    // and 1 more, so the options line up below the first one. A change of the program's name would
    // change this count.
    EXPECT_NE(usage.find("\n                    [--"), std::string::npos) << usage;
}

// --- reading the texts ------------------------------------------------------

struct ReadCase {
    const char* name;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::pair<reportoptions::TOption, const char*>> options;
    // The option and the whole message of the first problem; nullptr when
    // the options are good.
    std::optional<reportoptions::TOption> failing;
    const char* message;
};

// The fixture has the same name as the library's function, so the tests have to call
// reportoptions::ReadOptions by its qualified name.
class ReadOptions : public testing::TestWithParam<ReadCase> {};

// Only one problem is reported, and the table fixes which. Options are judged in their own order,
// not the order given: with Plot, Fsw, Dcr and Load all bad, Load is named though it came last.
// Bad values go before missing partners: an inductor without its capacitor waits until a leg
// inductor of 'x' has been reported.
TEST_P(ReadOptions, NamesTheOptionOfTheFirstProblem) {
    const ReadCase& c = GetParam();
    reportoptions::TOptionTexts texts;
    for (const auto& [option, value] : c.options)
        reportoptions::SetOption(texts, option, value);
    // Every row is read with a decimal comma, so "4.7" is a bad load in this table while "4,7" is
    // a good one.
    const reportoptions::TReadOptions read = reportoptions::ReadOptions(texts, {U',', U'.'});
    // For a good row message is nullptr, so the test must return before a std::string is made from
    // it.
    if (!c.failing) {
        EXPECT_FALSE(read.error) << read.error->message;
        return;
    }
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->option, *c.failing);
    // As in the other table of bad values, the mark follows the wording. "--across needs
    // --leg-inductor" is a pairing error, while "--zobel auto needs a loudspeaker among the loads"
    // is not, since no option follows "needs".
    EXPECT_EQ(read.error->message,
              c.message); // Only a missing partner names another option: "--across needs
    // --leg-inductor". Such an error is marked, for a form to say it its own way.
    EXPECT_EQ(read.error->pairing, std::string(c.message).find(" needs --") != std::string::npos);
    reportoptions::test::ExpectWantedAsNamed(*read.error);
}

using enum reportoptions::TOption;

// A wrong sign wins over a wrong size: "-1e309" gets the message about 0 ohms or more, not the one
// about range. "1e-400" is below the smallest double above 0 and counts as too small instead of as
// 0. Numbers may have blanks around them but words may not, so " 8 " is good and "AD " is not,
// while case does not matter in "bd" and "e24". The limit of 14 curves holds only with a plot: the
// same seven loads and --btl pass without one.
const ReadCase kReadCases[] = {
    {"Nothing", {}, std::nullopt, nullptr},
    {"EveryGoodValue",
     {{Load, "4,7"},
      {Load, "open"},
      {Load, " 8 "},
      {Dcr, "0"},
      {Modulation, "bd"},
      {Series, "e24"},
      {Fsw, "4e5"},
      {Inductor, "47"},
      {Capacitor, "1,5"},
      {LegInductor, "10"},
      {Across, "0,47"},
      {ToGround, "1"}},
     std::nullopt,
     nullptr},
    {"LoadNegative",
     {{Load, "-4"}},
     Load,
     "--load needs a positive resistance in ohms or \"open\", not '-4'"},
    {"LoadZero",
     {{Load, "0"}},
     Load,
     "--load needs a positive resistance in ohms or \"open\", not '0'"},
    {"LoadPointInACommaLocale",
     {{Load, "4.7"}},
     Load,
     "--load needs a positive resistance in ohms or \"open\", not '4.7'"},
    {"LoadTooSmall", {{Load, "1e-400"}}, Load, "--load '1e-400' is out of range (too small)"},
    {"LoadTooLarge", {{Load, "1e309"}}, Load, "--load '1e309' is out of range (too large)"},
    {"DcrNegative", {{Dcr, "-0,1"}}, Dcr, "--dcr needs a resistance of 0 ohms or more, not '-0,1'"},
    {"DcrTooLarge", {{Dcr, "1e309"}}, Dcr, "--dcr '1e309' is out of range (too large)"},
    {"DcrNegativeAndTooLarge",
     {{Dcr, "-1e309"}},
     Dcr,
     "--dcr needs a resistance of 0 ohms or more, not '-1e309'"},
    {"DcrNegativeAndTooSmall",
     {{Dcr, "-1e-400"}},
     Dcr,
     "--dcr needs a resistance of 0 ohms or more, not '-1e-400'"},
    {"FswZero", {{Fsw, "0"}}, Fsw, "--fsw needs a positive frequency in hertz, not '0'"},
    {"FswEmpty", {{Fsw, ""}}, Fsw, "--fsw needs a positive frequency in hertz, not ''"},
    {"SeriesUnknown", {{Series, "E48"}}, Series, "--series must be E6, E12 or E24, not 'E48'"},
    {"ModulationUnknown",
     {{Modulation, "CD"}},
     Modulation,
     "--modulation must be AD or BD, not 'CD'"},
    {"ModulationBlank",
     {{Modulation, "AD "}},
     Modulation,
     "--modulation must be AD or BD, not 'AD '"},
    {"InductorNotANumber",
     {{Inductor, "x"}, {Capacitor, "1"}},
     Inductor,
     "--inductor needs a positive inductance in microhenries, not 'x'"},
    {"InductorInfinite",
     {{Inductor, "inf"}, {Capacitor, "1"}},
     Inductor,
     "--inductor needs a positive inductance in microhenries, not 'inf'"},
    {"CapacitorZero",
     {{Inductor, "10"}, {Capacitor, "0"}},
     Capacitor,
     "--capacitor needs a positive capacitance in microfarads, not '0'"},
    {"CapacitorTooSmall",
     {{Inductor, "10"}, {Capacitor, "1e-330"}},
     Capacitor,
     "--capacitor '1e-330' is out of range (too small)"},
    {"InductorAlone", {{Inductor, "10"}}, Inductor, "--inductor needs --capacitor too"},
    {"CapacitorAlone", {{Capacitor, "1"}}, Capacitor, "--capacitor needs --inductor too"},
    {"LegInductorNegative",
     {{LegInductor, "-10"}, {Across, "1"}},
     LegInductor,
     "--leg-inductor needs a positive inductance in microhenries, not '-10'"},
    {"AcrossZero",
     {{LegInductor, "10"}, {Across, "0"}},
     Across,
     "--across needs a positive capacitance in microfarads, not '0'"},
    {"ToGroundTooLarge",
     {{LegInductor, "10"}, {ToGround, "1e400"}},
     ToGround,
     "--to-ground '1e400' is out of range (too large)"},
    {"LegInductorAlone",
     {{LegInductor, "10"}},
     LegInductor,
     "--leg-inductor needs --across, --to-ground or both"},
    {"AcrossAlone", {{Across, "1"}}, Across, "--across needs --leg-inductor"},
    {"ToGroundAlone", {{ToGround, "1"}}, ToGround, "--to-ground needs --leg-inductor"},
    {"PlotEmpty", {{Plot, ""}}, Plot, "--plot needs a file name"},
    {"PlotFourteenCurves",
     {{Plot, "p.svg"}, {LegInductor, "10"}, {ToGround, "1"}},
     std::nullopt,
     nullptr},
    {"PlotFifteenCurves",
     {{Plot, "p.svg"},
      {Btl, ""},
      {Load, "1"},
      {Load, "2"},
      {Load, "3"},
      {Load, "4"},
      {Load, "5"},
      {Load, "6"},
      {Load, "7"}},
     Plot,
     "--plot draws at most 14 curves, and these options ask for 15 (one per load and filter, "
     "and one per common mode)"},
    {"ManyLoadsWithoutAPlot",
     {{Btl, ""},
      {Load, "1"},
      {Load, "2"},
      {Load, "3"},
      {Load, "4"},
      {Load, "5"},
      {Load, "6"},
      {Load, "7"}},
     std::nullopt,
     nullptr},
    {"SpeakerUnderACommaLocale",
     {{Load, "8"}, {Speaker, "Re=6,2;Le=0,45mH;fs=38;Qms=3,1;Qes=0,41"}, {Zobel, "auto"}},
     std::nullopt,
     nullptr},
    {"SpeakerUnknownParameter",
     {{Speaker, "Re=6;Le=1mH;fs=38;Qms=3;Qes=0,4;Vas=20"}},
     Speaker,
     "--speaker has no parameter 'Vas' (it takes Re, Le, fs, Qms, Qes, L2 and R2)"},
    {"SpeakerCommaBetweenPairsUnderACommaLocale",
     {{Speaker, "Re=6,Le=1mH,fs=38,Qms=3,Qes=0,4"}},
     Speaker,
     "--speaker needs Re as a positive number, not '6,Le=1mH,fs=38,Qms=3,Qes=0,4'"},
    // The loads are judged in the order given, whichever option gave them.
    {"SpeakerBeforeALaterBadLoad",
     {{Load, "8"}, {Speaker, "Re=6;Le=1mH;fs=38;Qms=3"}, {Load, "z"}},
     Speaker,
     "--speaker needs Qes"},
    {"ZobelNotAuto", {{Zobel, "x"}, {Load, "8+68uH"}}, Zobel, "--zobel must be auto, not 'x'"},
    {"ZobelAutoWithoutALoudspeaker",
     {{Zobel, "auto"}, {Load, "8"}, {Load, "open"}},
     Zobel,
     "--zobel auto needs a loudspeaker among the loads (--load OHMS+UHuH or --speaker)"},
    {"ZobelAutoWithoutLoads",
     {{Zobel, "auto"}},
     Zobel,
     "--zobel auto needs a loudspeaker among the loads (--load OHMS+UHuH or --speaker)"},
    {"ZobelAutoWithItsValues",
     {{Zobel, "auto"}, {Load, "8+68uH"}, {ZobelC, "1"}, {ZobelR, "8"}},
     Zobel,
     "--zobel auto does not go with --zobel-r"},
    {"FirstProblemInTheOrderOfTheOptions",
     {{Plot, ""}, {Fsw, "x"}, {Dcr, "y"}, {Load, "z"}},
     Load,
     "--load needs a positive resistance in ohms or \"open\", not 'z'"},
    // The band's top: above 0, and no higher than half of fsw when given.
    {"BandZero", {{Band, "0"}}, Band, "--band needs a positive frequency in hertz, not '0'"},
    {"BandNegative",
     {{Band, "-4e4"}},
     Band,
     "--band needs a positive frequency in hertz, not '-4e4'"},
    {"BandAboveHalfFsw",
     {{Fsw, "4e5"}, {Band, "200000,5"}},
     Band,
     "--band must be at most half of --fsw, not '200000,5'"},
    {"BandAtHalfFsw", {{Fsw, "4e5"}, {Band, "2e5"}}, std::nullopt, nullptr},
    {"BandWithoutFsw", {{Band, "1e6"}}, std::nullopt, nullptr},
    {"ValuesBeforePairs",
     {{Inductor, "10"}, {LegInductor, "x"}},
     LegInductor,
     "--leg-inductor needs a positive inductance in microhenries, not 'x'"},
};
INSTANTIATE_TEST_SUITE_P(Table, ReadOptions, testing::ValuesIn(kReadCases), CaseName());

// The values read, as the design library takes them.
TEST(ReadOptions, GiveTheDesignOptions) {
    reportoptions::TOptionTexts texts;
    // Words are given in lower case and Dcr as "-0" on purpose; the checks below show what each of
    // them becomes.
    for (const auto& [option, value] :
         std::vector<std::pair<reportoptions::TOption, const char*>>{{Load, "4,7"},
                                                                     {Load, "open"},
                                                                     {Dcr, "-0"},
                                                                     {Modulation, "bd"},
                                                                     {Series, "e6"},
                                                                     {Fsw, "4e5"},
                                                                     {Inductor, "47"},
                                                                     {Capacitor, "1,5"},
                                                                     {LegInductor, "10"},
                                                                     {ToGround, "0,68"}})
        reportoptions::SetOption(texts, option, value);
    const reportoptions::TReadOptions read = reportoptions::ReadOptions(texts, {U',', U'.'});
    ASSERT_FALSE(read.error);
    const design::TReportOptions& options = read.options;
    // A TLoad made from a single number is a plain resistance, so this compares both the values
    // and their order.
    EXPECT_EQ(options.loads, (std::vector<design::TLoad>{4.7, design::kOpenLoad}));
    // 0 and -0 compare equal, so this line cannot tell them apart. The signbit check after it is
    // what proves that the sign of "-0" was dropped.
    EXPECT_EQ(options.dcr_ohm, 0);
    EXPECT_FALSE(std::signbit(options.dcr_ohm)); // no "-0" in the report
    EXPECT_EQ(options.modulation, design::TModulation::BD);
    EXPECT_EQ(options.series, design::TSeries::E6);
    EXPECT_EQ(options.fsw_Hz, 400000);
    // The parts and the bridge are optionals, asserted before their members are read. Both may be
    // given at once, as here.
    ASSERT_TRUE(options.partsInHand);
    EXPECT_EQ(options.partsInHand->L_uH, 47);
    EXPECT_EQ(options.partsInHand->C_uF, 1.5);
    ASSERT_TRUE(options.bridgeInHand);
    EXPECT_EQ(options.bridgeInHand->Lleg_uH, 10);
    // Only --to-ground was given with the leg's inductor, and the capacitor left out is held as 0.
    EXPECT_EQ(options.bridgeInHand->Cacross_uF, 0);
    EXPECT_EQ(options.bridgeInHand->Cground_uF, 0.68);
    EXPECT_TRUE(options.btl); // a bridge in hand asks for the bridge
    // --load and --speaker in the order given; --zobel auto asks the report
    // to choose the network.
    reportoptions::TOptionTexts speakers;
    // Parameter names are matched in any case ("re", "FS"), and each inductance carries its own
    // unit. The first loudspeaker leaves out L2 and R2, which may be omitted. Loads and
    // loudspeakers alternate to show that both options feed one list.
    for (const auto& [option, value] : std::vector<std::pair<reportoptions::TOption, const char*>>{
             {Load, "8"},
             {Speaker, "Re=6,2;Le=450uH;fs=38;Qms=3,1;Qes=0,41"},
             {Load, "4+20uH"},
             {Speaker, "re=3;le=1H;FS=900;qms=2;qes=1;l2=0,5H;r2=9"},
             {Zobel, "auto"}})
        reportoptions::SetOption(speakers, option, value);
    const reportoptions::TReadOptions withSpeakers =
        reportoptions::ReadOptions(speakers, {U',', U'.'});
    ASSERT_FALSE(withSpeakers.error) << withSpeakers.error->message;
    // The numbers stand as Re, Le, fs, Qms, Qes, L2 and R2, with inductances in microhenries:
    // "le=1H" becomes 1e6 and "l2=0,5H" becomes 5e5.
    EXPECT_EQ(withSpeakers.options.loads,
              (std::vector<design::TLoad>{8,
                                          speaker::TThieleSmall{6.2, 450, 38, 3.1, 0.41},
                                          {4, 20},
                                          speaker::TThieleSmall{3, 1e6, 900, 2, 1, 5e5, 9}}));
    // With auto there is no network yet at this point: the wish is passed on and the values stay
    // unset.
    EXPECT_TRUE(withSpeakers.options.zobelAuto);
    EXPECT_FALSE(withSpeakers.options.zobel);
    // The smallest subnormal double is a value, not out of range.
    reportoptions::TOptionTexts tiny;
    // A reader that took every subnormal result for an underflow would refuse this text. The
    // default separators will do, since the text contains none.
    reportoptions::SetOption(tiny, Dcr, "5e-324");
    EXPECT_EQ(reportoptions::ReadOptions(tiny, {}).options.dcr_ohm, 5e-324);
}

// The option table's promises to every face that reads it: a partner named
// by one option names it back or leaves a choice, the designer's mnemonics
// and settings keys are each used once, and what is remembered has a text.
TEST(OptionTable, EachFactOnce) {
    // These lists collect what earlier entries have used. Each entry is looked up before it is
    // added, so a duplicate is reported at the second option that has it, under that option's
    // trace.
    std::vector<char> mnemonics;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> fields;
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        SCOPED_TRACE(std::string(info.name));
        // A link in one direction only is allowed if either end lists more than one partner,
        // because then there is a choice to make. Two options with one partner each have to name
        // one another, or one of them would ask for a partner that never asks back.
        for (const reportoptions::TOption partner : info.partners) {
            const auto& back = reportoptions::Info(partner).partners;
            EXPECT_TRUE(std::find(back.begin(), back.end(), info.option) != back.end() ||
                        info.partners.size() > 1 || back.size() > 1);
        }
        // 0 means that the option has no mnemonic, so any number of entries may have it. Letters
        // are lowered before they are compared, so "L" and "l" clash.
        if (info.mnemonic != 0) {
            const char lower = static_cast<char>(std::tolower(info.mnemonic));
            EXPECT_EQ(std::count(mnemonics.begin(), mnemonics.end(), lower), 0);
            mnemonics.push_back(lower);
        }
        // An empty key, like an empty field further down, means there is none and is left out of
        // the comparison; otherwise the second entry without one would count as a duplicate.
        if (!info.settingsKey.empty()) {
            EXPECT_EQ(std::count(keys.begin(), keys.end(), info.settingsKey), 0);
            keys.push_back(info.settingsKey);
        }
        if (!info.field.empty()) {
            EXPECT_EQ(std::count(fields.begin(), fields.end(), info.field), 0);
            fields.push_back(info.field);
        }
        // A value has a text to keep, a flag has none.
        EXPECT_EQ(info.valueName.empty(), info.argument == reportoptions::TArgument::None);
    }
}

// The manual page's list of options is the option table's: every option
// with its value as the usage names it, and no other.
TEST(OptionTable, TheManualListsEveryOption) {
    std::ifstream page(KORVANE_CALC_MANUAL);
    // Without this a page that cannot be opened would look like an empty one, and the test would
    // complain about every option instead of the path.
    ASSERT_TRUE(page.good()) << KORVANE_CALC_MANUAL;
    // The tagged paragraphs' heads of the OPTIONS section, without their
    // fonts and quotes.
    std::vector<std::string> heads;
    bool inOptions = false;
    bool tagged = false;
    // Walks the page line by line with two pieces of state: whether the line lies in the OPTIONS
    // section, and whether the line before it announced a tag.
    for (std::string line; std::getline(page, line);) {
        // Any section heading sets the state anew, so the next .SH after OPTIONS ends the part
        // that is read.
        if (line.starts_with(".SH"))
            inOptions = line == ".SH OPTIONS";
        if (!inOptions)
            continue;
        // In man pages the line after .TP or .TQ is the tag itself. Testing for ".B" also lets in
        // .BR and .BI, which set the tag in alternating fonts. Bold text elsewhere is passed over
        // because tagged is false there.
        if (tagged && line.starts_with(".B")) {
            std::string head;
            // Starts behind the macro's name and copies the rest without its markup. From .BI
            // "\-\-supply " VOLTS the backslashes and quotes go, and so does the second of the two
            // blanks that would then meet, which leaves "--supply VOLTS".
            for (std::size_t i = line.find(' ') + 1; i < line.size(); ++i) {
                // A font change is three characters, such as \fB. Two are skipped here and the
                // third by the loop's own ++i. Any other backslash is dropped alone, so "\-" keeps
                // its "-".
                if (line.compare(i, 2, "\\f") == 0)
                    i += 2;
                else if (line[i] == '\\')
                    continue;
                else if (line[i] != '"' && !(line[i] == ' ' && head.ends_with(' ')))
                    head += line[i];
            }
            heads.push_back(head);
        }
        // Set at the end of the round, so that the next line sees whether this one announced a
        // tag. Setting it earlier would make the test above look at the current line.
        tagged = line == ".TP" || line == ".TQ";
    }
    std::vector<std::string> listed;
    for (const std::string& head : heads) {
        // One head may name several options, so the search goes on 2 characters after each "--"
        // until there are no more.
        for (std::size_t at = head.find("--"); at != std::string::npos;
             at = head.find("--", at + 2)) {
            // A name ends at a blank, at a comma or with the head. For "--load OHMS" at is 0 and
            // end is 6, so 4 characters from index 2 give "load". When nothing ends the name, npos
            // is passed on as the length and takes all that is left.
            const std::size_t end = head.find_first_of(" ,", at);
            listed.push_back(head.substr(at + 2, end == std::string::npos ? end : end - at - 2));
        }
    }
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        SCOPED_TRACE(std::string(info.name));
        const std::string spelled =
            "--" + std::string(info.name) +
            (info.valueName.empty() ? "" : " " + std::string(info.valueName));
        // The first direction: each option of the table has to appear in some head, spelled with
        // its value's name, so a renamed value fails as well as a missing option.
        EXPECT_TRUE(std::any_of(heads.begin(), heads.end(), [&](const std::string& head) {
            return head.find(spelled) != std::string::npos;
        })) << spelled;
    }
    // The other direction: a name in the manual must be in the table or be one of the four listed
    // here, which belong to the command line and not to the report options. A new option of that
    // kind has to be added to this list.
    for (const std::string& name : listed)
        EXPECT_TRUE(reportoptions::FindOption(name) != nullptr || name == "decimal-separator" ||
                    name == "thousands-separator" || name == "help" || name == "version")
            << name;
}

// What is kept between runs reads back the same under another locale: the
// numbers in "." form, a bad text as typed, however it looks.
TEST(PortableText, NumbersInOneFormAndBadTextsAsTyped) {
    using reportoptions::LocalText;
    using reportoptions::PortableText;
    using reportoptions::TArgument;
    // The three differ in their decimal separator: a comma, a point and the Arabic U+066B. Only in
    // the first does the decimal separator collide with the "," that may part points and
    // parameters.
    const TFormatSettings russian{U',', U'\u00A0'};
    const TFormatSettings english{U'.', U','};
    const TFormatSettings arabic{U'\u066B', U'\u066C'};
    // A text as typed under settings, and the form that is kept for it. Each row is checked in
    // both directions.
    struct Case {
        TArgument argument;
        const char* text;
        TFormatSettings settings;
        const char* portable;
    };
    // A leading "'" marks a text that could not be read and is kept as typed. A bad text that
    // itself begins with "'" gets another one, so "'5" is kept as "''5" and comes back as "'5"; an
    // empty text is kept as "'" alone. Being a number is what counts, not being in range, so
    // "-1,5" is turned into "-1.5" without a mark.
    const Case cases[] = {
        {TArgument::Capacitance, "0,68", russian, "0.68"},
        {TArgument::Capacitance, "0.68", english, "0.68"},
        {TArgument::Capacitance, "0\u066B68", arabic, "0.68"},
        {TArgument::Capacitance, "1e-3", russian, "1e-3"},
        {TArgument::Capacitance, " 2,2 ", russian, " 2.2 "},
        {TArgument::Capacitance, "-1,5", russian, "-1.5"}, // out of range, but a number
        // Not numbers under the separators they were typed with.
        {TArgument::Capacitance, "0.68", russian, "'0.68"},
        {TArgument::Capacitance, "1,5 bad", russian, "'1,5 bad"},
        {TArgument::Capacitance, "", russian, "'"},
        {TArgument::Capacitance, "'5", english, "''5"},
        // A loudspeaker's two numbers, and the loads that are no numbers.
        {TArgument::Load, "6,8+68,5uH", russian, "6.8+68.5uH"},
        {TArgument::Load, "6,8+68.5uH", russian, "'6,8+68.5uH"},
        {TArgument::Load, "open", russian, "open"},
        {TArgument::Load, "1,5e+3", russian, "1.5e+3"},
        {TArgument::Series, "E24", russian, "E24"},
        // A loudspeaker's parameters, parted as they were; a measured
        // file's R_e, and nothing of its name, whatever it holds.
        {TArgument::Load, "speaker:Re=6,2;Le=0,45mH;fs=38;Qms=3,1;Qes=0,41", russian,
         "speaker:Re=6.2;Le=0.45mH;fs=38;Qms=3.1;Qes=0.41"},
        {TArgument::Load, "speaker:Re=6.2,Le=450uH,fs=38,Qms=3.1,Qes=0.41", english,
         "speaker:Re=6.2,Le=450uH,fs=38,Qms=3.1,Qes=0.41"},
        {TArgument::Load, "speaker:Re=6\u066B2,Le=0\u066B45mH", arabic, "speaker:Re=6.2,Le=0.45mH"},
        {TArgument::Load, "speaker:Re=6,2,Le=0,45mH", russian, "'speaker:Re=6,2,Le=0,45mH"},
        {TArgument::Load, "speaker:Re", russian, "'speaker:Re"},
        {TArgument::Load, "file:Re=6,2:/tmp/a,1.txt", russian, "file:Re=6.2:/tmp/a,1.txt"},
        {TArgument::Load, "file:/tmp/a,1.txt", russian, "file:/tmp/a,1.txt"},
        {TArgument::Load, "file:Re=6.2:z.txt", russian, "'file:Re=6.2:z.txt"},
        // A curve's two numbers per point; its points parted as they were.
        {TArgument::InductanceCurve, "10uH@0A;9,2uH@4,5A", russian, "10uH@0A;9.2uH@4.5A"},
        {TArgument::InductanceCurve, "10uH@0A,9.2uH@4A", english, "10uH@0A,9.2uH@4A"},
        {TArgument::InductanceCurve, "10uH@0A;9.2uH@4A", english, "10uH@0A;9.2uH@4A"},
        {TArgument::InductanceCurve, "0,01mH@0A;4,7\u00b5H@2A", russian, "0.01mH@0A;4.7\u00b5H@2A"},
        {TArgument::InductanceCurve, "10uH@0A,9\u066B2uH@4A", arabic, "10uH@0A,9.2uH@4A"},
        {TArgument::CapacitanceCurve, "1uF@0V;620nF@12,5V", russian, "1uF@0V;620nF@12.5V"},
        {TArgument::CapacitanceCurve, "-1uF@0V", russian, "-1uF@0V"}, // out of range
        // Not curves under the separators they were typed with.
        {TArgument::InductanceCurve, "10uH@0A,9.2uH@4A", russian, "'10uH@0A,9.2uH@4A"},
        {TArgument::InductanceCurve, "10uH@0A;9,2uH@4A", english, "'10uH@0A;9,2uH@4A"},
        {TArgument::InductanceCurve, "10uH@0A;", english, "'10uH@0A;"},
        {TArgument::InductanceCurve, "10uF@0A", english, "'10uF@0A"},
        {TArgument::CapacitanceCurve, "1uF@0A", english, "'1uF@0A"},
        {TArgument::CapacitanceCurve, "", russian, "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The kept form is checked first, then the way back under the same settings, which must
        // give the typed text to the character, blanks and parting signs included.
        EXPECT_EQ(PortableText(c.argument, c.text, c.settings), c.portable);
        EXPECT_EQ(LocalText(c.argument, c.portable, c.settings), c.text);
    }
    // From here on the kept form is shown under settings chosen apart from any typed text, as
    // happens when the locale changes between two runs.
    EXPECT_EQ(LocalText(TArgument::Capacitance, "0.68", russian), "0,68");
    EXPECT_EQ(LocalText(TArgument::Capacitance, "0.68", arabic), "0\u066B68");
    EXPECT_EQ(LocalText(TArgument::Load, "6.8+68.5uH", russian), "6,8+68,5uH");
    // Points parted by "," come back parted by ";" where "," is the decimal
    // separator: both read as the same points.
    EXPECT_EQ(LocalText(TArgument::InductanceCurve, "10uH@0A,9.2uH@4A", russian),
              "10uH@0A;9,2uH@4A");
    // Under the Arabic settings the "," is not the decimal separator, so it can go on parting the
    // points and only the number changes.
    EXPECT_EQ(LocalText(TArgument::CapacitanceCurve, "1uF@0V,0.62uF@12V", arabic),
              "1uF@0V,0\u066B62uF@12V");
    // The parameters of a loudspeaker follow the same rule as the points of a curve: "," gives way
    // to ";" where it is the decimal separator.
    EXPECT_EQ(LocalText(TArgument::Load, "speaker:Re=6.2,Le=0.45mH", russian),
              "speaker:Re=6,2;Le=0,45mH");
    // Only the number between "Re=" and the next ":" is rewritten. The comma in the path belongs
    // to the file's name and has to stay, or another file would be meant.
    EXPECT_EQ(LocalText(TArgument::Load, "file:Re=6.2:/tmp/a,1.txt", russian),
              "file:Re=6,2:/tmp/a,1.txt");
    // The same loudspeaker typed under two locales. Each is kept and then shown and read under all
    // three, so a form that merely looks right but no longer reads back would fail.
    for (const char* speaker : {"speaker:Re=6,2;Le=0,45mH;fs=38;Qms=3,1;Qes=0,41",
                                "speaker:Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41"}) {
        SCOPED_TRACE(speaker);
        // The text tells which settings it was typed with: of the two, only the one with decimal
        // commas is parted by ";".
        const TFormatSettings& typed =
            std::string_view(speaker).find(';') != std::string_view::npos ? russian : english;
        const std::string portable = PortableText(TArgument::Load, speaker, typed);
        for (const TFormatSettings& shown : {russian, english, arabic}) {
            reportoptions::TOptionTexts texts;
            // The text carries its kind in the "speaker:" prefix, so it is put straight into the
            // list of loads, not passed through SetOption.
            texts.loads = {LocalText(TArgument::Load, portable, shown)};
            const reportoptions::TReadOptions read = reportoptions::ReadOptions(texts, shown);
            ASSERT_FALSE(read.error) << read.error->message;
            // at throws if the list is empty, so the plain indexing below is reached only when
            // there is a first load. The optional is asserted for the same reason.
            ASSERT_TRUE(read.options.loads.at(0).thieleSmall);
            EXPECT_EQ(read.options.loads[0].thieleSmall->Re_ohm, 6.2);
            // 0.45 mH has to come out as exactly 450 uH whichever separators the text was shown
            // with.
            EXPECT_EQ(read.options.loads[0].thieleSmall->Le_uH, 450);
            EXPECT_EQ(read.options.loads[0].thieleSmall->Qes, 0.41);
        }
    }
    for (const char* curve : {"10uH@0A;9,2uH@4A", "10uH@0A,9.2uH@4A"}) {
        SCOPED_TRACE(curve);
        // "10uH@0A" is 7 characters long, so index 7 is the sign that parts the two points. The
        // first point of both curves must keep that length for this to work.
        const TFormatSettings& typed = curve[7] == ';' ? russian : english;
        const std::string portable = PortableText(TArgument::InductanceCurve, curve, typed);
        for (const TFormatSettings& shown : {russian, english, arabic}) {
            reportoptions::TOptionTexts texts;
            // The curve's partners, without which ReadOptions would refuse it. The inductor has to
            // be 10, the value at which both curves begin.
            texts.inductor = "10";
            texts.capacitor = "1";
            texts.supply = "24";
            texts.inductorCurve = LocalText(TArgument::InductanceCurve, portable, shown);
            const reportoptions::TReadOptions read = reportoptions::ReadOptions(texts, shown);
            ASSERT_FALSE(read.error) << read.error->message;
            EXPECT_EQ(read.options.inductorCurve->points,
                      (std::vector<design::TCurvePoint>{{0, 10}, {4, 9.2}}));
        }
    }
}

TEST(ReportOptions, NoneGivenLeavesThePlainRun) {
    // The two plain texts alone must not ask for a report, or every ordinary run would produce
    // one. The last line shows that --report by itself is enough to ask.
    const CommandLine line = Parse({"4", "20000"});
    ASSERT_EQ(line.action, CommandLine::Action::Calculate);
    EXPECT_FALSE(line.report.requested);
    EXPECT_TRUE(Parse({"--report", "4", "20000"}).report.requested);
}

// An argument list that must be refused by the command line itself, before any value is judged.
// The program name is left out because Parse adds it.
struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> arguments;
    const char* error;
};

class BadReportOption : public testing::TestWithParam<BadCase> {};

TEST_P(BadReportOption, IsAUsageErrorWithItsOwnLine) {
    const BadCase& c = GetParam();
    const CommandLine line = Parse(c.arguments);
    EXPECT_EQ(line.action, CommandLine::Action::UsageError);
    // Asserts the error's whole text, so the wording is part of what the command line promises.
    EXPECT_EQ(line.error, c.error);
}

// In the third row --load takes "4" as its value, which leaves "1" as R_TEXT and nothing for
// F_TEXT, so the error speaks of the missing text and not of the option. In the second --fsw is
// the last argument and has nothing to take. A report option together with "-" is refused even
// though --json alone is well formed.
const BadCase kBadCases[] = {
    {"FlagWithValue", {"--btl=1", "4", "1"}, "option --btl takes no value"},
    {"ValueMissingAtTheEnd", {"--fsw"}, "option --fsw needs a value"},
    {"ValueTakesATextLeavingOne", {"--load", "4", "1"}, "missing F_TEXT after '1'"},
    {"NotForBatch", {"--json", "-"}, "the report is for one R_TEXT and F_TEXT, not for -"},
};
INSTANTIATE_TEST_SUITE_P(Table, BadReportOption, testing::ValuesIn(kBadCases), CaseName());

} // namespace
} // namespace korvane::reportrun
