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

#include "WantedOptions.h"
#include "reportoptions/ReportOptions.h"

namespace korvane::reportoptions {
namespace {

// Feeds option texts through ReadOptions and checks what comes out: the design options when the
// texts are good, or else the one error, with its option, its whole message and its pairing mark.
// With builds the input by calling SetOption for each pair in the order given. Named tables drive
// the parameterized tests, and the separators in force are handed to ReadOptions beside the texts,
// so the same text may be good in one case and refused in another. Curves need partners, a part in
// hand and a supply, or a pairing error comes instead of the one under test. The last test goes
// the other way, from texts to arguments and back.
TOptionTexts With(std::vector<std::pair<TOption, const char*>> options) {
    TOptionTexts texts;
    for (const auto& [option, value] : options)
        SetOption(texts, option, value);
    return texts;
}

// One load text with the separators it is read under. An empty expected value means that
// ReadOptions must refuse the text, and the test then works out the message it should give from
// the text itself.
struct LoadCase {
    const char* name;
    // GoogleTest finds this through argument-dependent lookup when it prints a parameter. Without
    // it a failing case would be shown as the raw bytes of the struct.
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
        // The search for "+" starts at index 1 so that a sign in front of the resistance does not
        // count as the join of two numbers. "68uH" has no "+" but holds the unit, so the
        // loudspeaker message is expected; "eight" has neither and gets the message about a
        // resistance or "open".
        const bool loudspeaker =
            text.find('+', 1) != std::string::npos || text.find("uH") != std::string::npos;
        // The message is compared whole, with the refused text quoted exactly as it was typed, so
        // a change to either wording in the library has to be made here too.
        EXPECT_EQ(read.error->message,
                  "--load needs " +
                      std::string(loudspeaker
                                      ? "a loudspeaker as OHMS+UHuH, a positive resistance and "
                                        "inductance"
                                      : "a positive resistance in ohms or \"open\"") +
                      ", not '" + text + "'");
        // A refused case ends here, since the checks below are about loads that were read.
        return;
    }
    // The streamed message is evaluated only when the assertion fails, and in that case there is
    // an error to dereference.
    ASSERT_FALSE(read.error) << read.error->message;
    // The count is asserted, not just expected, because the next line indexes the first load.
    ASSERT_EQ(read.options.loads.size(), 1u);
    EXPECT_EQ(read.options.loads[0], *c.expected);
}

// The first character is the decimal separator. The second does not stand in for it: under kComma
// "4.7+68uH" is refused rather than read as 4.7.
constexpr TFormatSettings kPoint{U'.', U','};
constexpr TFormatSettings kComma{U',', U'.'};

// The second number of a TLoad is the inductance in microhenries, 0 for a plain resistor or an
// open output. A "+" belongs to an exponent or a sign where it can, so "1e+1+6.8E+1uH" parts after
// "1e+1" into 10 ohms and 68 uH. Blanks around the numbers are allowed. Both numbers must be above
// 0 and the unit must be uH, which is why "8+0uH", "8+68" and "8+68mH" are refused.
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
    // All five are read under a decimal comma, so "2,2" is 2.2. An Rdson of 0 is a good value,
    // unlike a supply or a Zobel part of 0, which the table of bad cases refuses.
    const TReadOptions read = ReadOptions(With({{TOption::Supply, "24"},
                                                {TOption::Rdson, "0"},
                                                {TOption::ZobelR, "4"},
                                                {TOption::ZobelC, "2,2"},
                                                {TOption::LTolerance, "20"}}),
                                          kComma);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.options.supply_V, 24);
    EXPECT_EQ(read.options.rdson_ohm, 0);
    // Asserted before the members are read, because going through an empty optional would be
    // undefined behaviour.
    ASSERT_TRUE(read.options.zobel);
    EXPECT_EQ(read.options.zobel->R_ohm, 4);
    // The comparison is exact: "2,2" has to be read as the very double that the literal 2.2 stands
    // for.
    EXPECT_EQ(read.options.zobel->C_uF, 2.2);
    ASSERT_TRUE(read.options.tolerance);
    EXPECT_EQ(read.options.tolerance->L_percent, 20);
    EXPECT_EQ(read.options.tolerance->C_percent, 0); // not given: exact
    // None of them given: nothing asked.
    const TReadOptions none = ReadOptions(With({{TOption::Report, ""}}), kPoint);
    // Report is a flag, so it is set with an empty text. It alone must leave the supply, the
    // network and the tolerance unset.
    EXPECT_FALSE(none.options.supply_V || none.options.zobel || none.options.tolerance);
}

// An inductor's curve: its units, its separators under both decimal
// separators, and a lone point.
TEST(RatingsOptions, InductorCurvesReachTheReport) {
    // The first L of a curve has to match the part in hand. When leg is set it is the leg's
    // inductor that counts: the last row begins at 4.7 uH, with 10 as the inductor and 4.7 as the
    // leg's, and is accepted.
    struct Case {
        const char* curve;
        const char* inductor;
        TFormatSettings settings;
        std::vector<design::TCurvePoint> points;
        const char* leg = nullptr; // with a bridge in hand, whose legs it describes
    };
    // Points are expected as current in A, then L in uH: "0.01mH" is 10 and "1e-6H" is 1. With a
    // decimal point the points may be parted by "," or ";". With a decimal comma the "," belongs
    // to the numbers, so "10uH@0A;9,2uH@4,5A" is parted by ";" and its second point is 9.2 uH at
    // 4.5 A.
    const Case cases[] = {
        {"10uH@0A,9.2uH@4A,7.5uH@8A", "10", kPoint, {{0, 10}, {4, 9.2}, {8, 7.5}}},
        {"10uH@0A;9.2uH@4A", "10", kPoint, {{0, 10}, {4, 9.2}}},
        {"10uH@0A;9,2uH@4,5A", "10", kComma, {{0, 10}, {4.5, 9.2}}},
        {"0.01mH@0A,4.7\u00b5H@2A,1e-6H@3A", "10", kPoint, {{0, 10}, {2, 4.7}, {3, 1}}},
        {"22uH@0A", "22", kPoint, {{0, 22}}},
        {"4.7uH@0A,3uH@5A", "10", kPoint, {{0, 4.7}, {5, 3}}, "4.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        // The capacitor is here because an inductor is refused without one, and the supply because
        // a curve is refused without it.
        std::vector<std::pair<TOption, const char*>> options{{TOption::Inductor, c.inductor},
                                                             {TOption::Capacitor, "1"},
                                                             {TOption::Supply, "24"},
                                                             {TOption::InductorCurve, c.curve}};
        // A leg's inductor needs a capacitor across the load or to ground, so Across comes with
        // it; otherwise the pairing error would hide the curve.
        if (c.leg) {
            options.push_back({TOption::LegInductor, c.leg});
            options.push_back({TOption::Across, "1"});
        }
        const TReadOptions read = ReadOptions(With(options), c.settings);
        ASSERT_FALSE(read.error) << read.error->message;
        ASSERT_TRUE(read.options.inductorCurve);
        const auto& points = read.options.inductorCurve->points;
        // Equal sizes are asserted first, because the loop indexes both lists by the same i.
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // This comparison allows a difference of four units in the last place, which leaves
            // room for the rounding of a unit's scaling, such as 0.01 mH to 10 uH.
            EXPECT_DOUBLE_EQ(points[i].at, c.points[i].at);
            EXPECT_DOUBLE_EQ(points[i].value, c.points[i].value);
        }
    }
}

// A set of options that must be refused, with the option the error must name and its whole
// message. The option texts and the message are borrowed pointers, so whatever they point to must
// live as long as the table.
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
    // The whole table is read under the decimal point, so a "," in a curve always parts two points
    // here.
    const TReadOptions read = ReadOptions(With(c.options), kPoint);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->option, c.option);
    // The pairing mark is expected just where the message contains " needs --". So
    // "--inductor-curve needs --supply" is marked, while "--inductor-curve needs its currents
    // strictly rising" is not, because no other option follows "needs".
    EXPECT_EQ(read.error->message,
              c.message); // Only a missing partner names another option: "--across needs
    // --leg-inductor". Such an error is marked, for a form to say it its own way.
    EXPECT_EQ(read.error->pairing, std::string(c.message).find(" needs --") != std::string::npos);
    test::ExpectWantedAsNamed(*read.error);
}

// Points 0 A, 1 A, ... falling from 20000 uH: well formed, too many.
std::string ManyPoints(int count) {
    std::string text;
    // For i = 2 this adds ",19998uH@2A". The currents rise by 1 A and L stays above 0 as long as
    // count is at most 20000; at 10000 points the last L is 10001 uH. So the number of points is
    // the only thing wrong with the longer text.
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(20000 - i) + "uH@" + std::to_string(i) + "A";
    return text;
}
// These two strings stand at namespace scope because the tests keep only their c_str(). They must
// also stay above kBadCases: within one source file such objects are initialized from top to
// bottom, and the table takes the pointer of kTenThousand while it is being built.
const std::string kThousand = ManyPoints(1000);
const std::string kTenThousand = ManyPoints(10000);

// The inductor in hand whose curve is given, and --supply.
#define IN_HAND                                                                                    \
    {TOption::Inductor, "10"}, {TOption::Capacitor, "1"}, {                                        \
        TOption::Supply, "24"                                                                      \
    }

// Equal currents are refused just like falling ones: "8uH@4A" after "9uH@4A" is an error. A
// trailing "," leaves an empty last point, quoted as ''. "1e309" is beyond the largest double,
// about 1.8e308, and is called out of range instead of being quoted as a wrong value. The
// tolerance bounds are exclusive, so 0 and 100 both fail. NaN needs its own row because it
// compares false with everything, so checks for too low or too high alone would let it pass.
const BadCase kBadCases[] = {
    {"CurveOrder",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,9uH@4A,8uH@4A"}},
     TOption::InductorCurve,
     "--inductor-curve needs its currents strictly rising, not '8uH@4A' after a point at "
     "'9uH@4A'"},
    {"CurveFalling",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,9uH@4A,8uH@3A"}},
     TOption::InductorCurve,
     "--inductor-curve needs its currents strictly rising, not '8uH@3A' after a point at "
     "'9uH@4A'"},
    {"CurveZeroL",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,0uH@3A"}},
     TOption::InductorCurve,
     "--inductor-curve needs each L above 0 and each current of 0 A or more, not '0uH@3A'"},
    {"CurveNegativeL",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,-1uH@3A"}},
     TOption::InductorCurve,
     "--inductor-curve needs each L above 0 and each current of 0 A or more, not '-1uH@3A'"},
    {"CurveNegativeCurrent",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,9uH@-1A"}},
     TOption::InductorCurve,
     "--inductor-curve needs each L above 0 and each current of 0 A or more, not '9uH@-1A'"},
    {"CurveNoUnitOfL",
     {IN_HAND, {TOption::InductorCurve, "10@0A"}},
     TOption::InductorCurve,
     "--inductor-curve needs points L@I such as 10uH@0A (L in uH, mH or H, I in A), not '10@0A'"},
    {"CurveNoUnitOfCurrent",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,9uH@2"}},
     TOption::InductorCurve,
     "--inductor-curve needs points L@I such as 10uH@0A (L in uH, mH or H, I in A), not '9uH@2'"},
    {"CurveEmptyPoint",
     {IN_HAND, {TOption::InductorCurve, "10uH@0A,"}},
     TOption::InductorCurve,
     "--inductor-curve needs points L@I such as 10uH@0A (L in uH, mH or H, I in A), not ''"},
    {"CurveNotFromZero",
     {IN_HAND, {TOption::InductorCurve, "10uH@1A,9uH@2A"}},
     TOption::InductorCurve,
     "--inductor-curve must begin at 0 A, not '10uH@1A'"},
    {"CurveNotTheInductor",
     {IN_HAND, {TOption::InductorCurve, "9uH@0A"}},
     TOption::InductorCurve,
     "--inductor-curve must begin at the inductor's value, '10' uH, at 0 A"},
    {"CurveNotTheLegInductor",
     {{TOption::LegInductor, "4.7"},
      {TOption::Across, "1"},
      {TOption::Supply, "24"},
      {TOption::InductorCurve, "10uH@0A"}},
     TOption::InductorCurve,
     "--inductor-curve must begin at the inductor's value, '4.7' uH, at 0 A"},
    {"CurveTenThousandPoints",
     {IN_HAND, {TOption::InductorCurve, kTenThousand.c_str()}},
     TOption::InductorCurve,
     "--inductor-curve takes at most 1000 points, not 10000"},
    {"CurveWithoutSupply",
     {{TOption::Inductor, "10"}, {TOption::Capacitor, "1"}, {TOption::InductorCurve, "10uH@0A"}},
     TOption::InductorCurve,
     "--inductor-curve needs --supply"},
    {"CapacitorCurveRising",
     {IN_HAND, {TOption::CapacitorCurve, "1uF@0V;0.6uF@12V;0.5uF@12V"}},
     TOption::CapacitorCurve,
     "--capacitor-curve needs its voltages strictly rising, not '0.5uF@12V' after a point at "
     "'0.6uF@12V'"},
    {"CapacitorCurveNoVolts",
     {IN_HAND, {TOption::CapacitorCurve, "1uF@0"}},
     TOption::CapacitorCurve,
     "--capacitor-curve needs points C@V such as 1uF@0V (C in uF or nF, V in V), not '1uF@0'"},
    {"CapacitorCurveNegativeVoltage",
     {IN_HAND, {TOption::CapacitorCurve, "1uF@0V,0.5uF@-3V"}},
     TOption::CapacitorCurve,
     "--capacitor-curve needs each C above 0 and each voltage of 0 V or more, not '0.5uF@-3V'"},
    {"CapacitorCurveNotTheCapacitor",
     {IN_HAND, {TOption::CapacitorCurve, "2.2uF@0V"}},
     TOption::CapacitorCurve,
     "--capacitor-curve must begin at the capacitor's value, '1' uF, at 0 V"},
    {"CapacitorCurveNotToGround",
     {{TOption::LegInductor, "10"},
      {TOption::ToGround, "0.68"},
      {TOption::Supply, "24"},
      {TOption::CapacitorCurve, "1uF@0V"}},
     TOption::CapacitorCurve,
     "--capacitor-curve must begin at the capacitor's value, '0.68' uF, at 0 V"},
    {"CapacitorCurveWithoutSupply",
     {{TOption::Inductor, "10"}, {TOption::Capacitor, "1"}, {TOption::CapacitorCurve, "1uF@0V"}},
     TOption::CapacitorCurve,
     "--capacitor-curve needs --supply"},
    {"CurveWithoutInductor",
     {{TOption::Supply, "24"}, {TOption::InductorCurve, "10uH@0A"}},
     TOption::InductorCurve,
     "--inductor-curve needs --inductor, --leg-inductor or both"},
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

// The accepted side of the limit that the ten thousand points break. The inductor has to be 20000
// because ManyPoints begins with "20000uH@0A" and a curve must begin at the inductor's value.
TEST(RatingsOptions, AThousandPointsAreTheMost) {
    const TReadOptions read = ReadOptions(With({{TOption::Inductor, "20000"},
                                                {TOption::Capacitor, "1"},
                                                {TOption::Supply, "24"},
                                                {TOption::InductorCurve, kThousand.c_str()}}),
                                          kPoint);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.options.inductorCurve->points.size(), 1000u);
}

// What a command line needs to open the same report: the texts as typed.
TEST(RatingsOptions, ArgumentsGiveTheTextsBack) {
    // Each option here carries a value, which the loop below relies on.
    const TOptionTexts texts = With({{TOption::Load, "8+68uH"},
                                     {TOption::Supply, "24"},
                                     {TOption::Rdson, "0.1"},
                                     {TOption::ZobelR, "4"},
                                     {TOption::ZobelC, "2.2"},
                                     {TOption::LTolerance, "20"},
                                     {TOption::CTolerance, "10"}});
    const std::vector<std::string> arguments = OptionArguments(texts);
    TOptionTexts back;
    // The list is walked as pairs of name and value. A flag gives no value and would shift each
    // pair after it, so none may be added to the texts above.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // FindOption takes the bare name, so the leading "--" is cut off: "--load" is looked up as
        // "load".
        const TOptionInfo* info = FindOption(std::string_view(arguments[i]).substr(2));
        ASSERT_NE(info, nullptr) << arguments[i];
        SetOption(back, info->option, arguments[i + 1]);
    }
    // The texts are compared as a whole, so a value lost or changed on the way shows up even if it
    // would be read as the same number.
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
