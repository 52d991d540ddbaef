/*
 * Checks the text FloatToStrF gives for ffNumber: grouping, rounding, the switch to scientific
 * form and the limits put on its arguments. A table runs each value at precision 15 through three
 * separator settings, so one row pins both the digits and the characters between them. Separate
 * tests vary what the table holds fixed: the precision, long double input, a separator outside
 * ASCII, and calls that pass no settings and so depend on the shared FormatSettings.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseName.h"

#include "core/NumberText.h"

namespace korvane {
namespace {

constexpr TFormatSettings kPointComma{U'.', U','};
constexpr TFormatSettings kCommaBlank{U',', U' '};
// A zero thousands separator turns grouping off: 1234567.891 comes out as 1234567.89.
constexpr TFormatSettings kPointNone{U'.', 0};

struct WriteCase {
    const char* name;
    // googletest finds this friend by argument-dependent lookup and prints the case name on
    // failure, not the raw bytes of the struct.
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
    // The table's literals are doubles, and widening them to long double is exact, so the binary
    // value of the double is what gets rounded.
    long double value;
    // Decimals wanted in the plain form. The scientific form ignores them: 1e15 with 2 still gives
    // 1E15.
    int digits;
    const char* pointComma;
    const char* commaBlank;
    const char* pointNone;
};

class WritingNumbers : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingNumbers, InAllThreeSeparatorSettings) {
    const WriteCase& c = GetParam();
    // Precision 15 limits the significant digits before the decimals are filled in:
    // 12345678901234.56 keeps 15 digits, ending in .6, and is then padded to .60. A value that
    // still needs 16 integer digits after rounding, such as 999999999999999.5, goes to scientific
    // form.
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kPointComma), c.pointComma);
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kCommaBlank), c.commaBlank);
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kPointNone), c.pointNone);
}

// Values are the doubles Korvane stores; the ones whose exact binary value
// decides the outcome say so.
const WriteCase kWriteCases[] = {
    {"InitialCapacitance", 1.4124293785310735, 2, "1.41", "1,41", "1.41"},
    {"InductanceRoundsUp", 44.8799, 0, "45", "45", "45"},
    {"Grouped", 1234567.891, 2, "1,234,567.89", "1 234 567,89", "1234567.89"},
    {"PaddedFraction", 12, 2, "12.00", "12,00", "12.00"},
    {"Zero", 0.0, 2, "0.00", "0,00", "0.00"},
    {"NegativeZero", -0.0, 2, "0.00", "0,00", "0.00"},
    {"ZeroNoDecimals", 0.0, 0, "0", "0", "0"},
    {"NegativeZeroNoDecimals", -0.0, 0, "0", "0", "0"},
    {"NegativeRoundsToZeroWithoutSign", -0.004, 2, "0.00", "0,00", "0.00"},
    {"NegativeHalfRoundsAway", -0.005, 2, "-0.01", "-0,01", "-0.01"},
    {"SmallRoundsUp", 0.009, 2, "0.01", "0,01", "0.01"},
    {"TieRoundsAwayFromZero", 0.125, 2, "0.13", "0,13", "0.13"},
    {"NegativeTieRoundsAwayFromZero", -0.125, 2, "-0.13", "-0,13", "-0.13"},
    {"JustBelowHalfStaysDown", 2.675, 2, "2.67", "2,67", "2.67"}, // 2.67499999999999982...
    {"CarryIntoNewGroup", 999.995, 2, "1,000.00", "1 000,00",
     "1000.00"}, // 999.99500000000000454...
    {"HalfNoDecimals", 0.5, 0, "1", "1", "1"},
    {"OneAndAHalfNoDecimals", 1.5, 0, "2", "2", "2"},
    {"TwoAndAHalfNoDecimals", 2.5, 0, "3", "3", "3"},
    {"NegativeHalfNoDecimals", -0.5, 0, "-1", "-1", "-1"},
    {"NegativeBelowHalfNoDecimals", -0.4, 0, "0", "0", "0"},
    {"NegativeGroupedTie", -1234.5, 0, "-1,235", "-1 235", "-1235"},
    // Exactly -1023696453.504999995231628...: 18 digits give ...50500000, so
    // the second rounding goes up.
    {"TwoStageRounding", -1023696453.505, 2, "-1,023,696,453.51", "-1 023 696 453,51",
     "-1023696453.51"},
    {"FifteenDigitsThenZeros", 12345678901234.56, 2, "12,345,678,901,234.60",
     "12 345 678 901 234,60", "12345678901234.60"},
    {"CarryToFifteenIntegerDigits", 99999999999999.98, 2, "100,000,000,000,000.00",
     "100 000 000 000 000,00", "100000000000000.00"},
    {"LargestNumberForm", 999999999999999.4, 0, "999,999,999,999,999", "999 999 999 999 999",
     "999999999999999"},
    {"RoundsIntoScientific", 999999999999999.5, 0, "1E15", "1E15", "1E15"},
    {"TenToTheFifteen", 1e15, 0, "1E15", "1E15", "1E15"},
    {"TenToTheFifteenTwoDecimals", 1e15, 2, "1E15", "1E15", "1E15"},
    {"ScientificWithFraction", 1.2345e16, 0, "1.2345E16", "1,2345E16", "1.2345E16"},
    {"NegativeScientific", -2.5e17, 2, "-2.5E17", "-2,5E17", "-2.5E17"},
    {"HugeScientific", 1.13e160, 2, "1.13E160", "1,13E160", "1.13E160"},
    {"ScientificKeepsFifteenDigits", 1234567890123456789.0, 0, "1.23456789012346E18",
     "1,23456789012346E18", "1.23456789012346E18"},
    {"SubnormalIsZero", 4.9406564584124654e-324, 2, "0.00", "0,00", "0.00"},
    {"LargestDouble", 1.7976931348623157e308, 0, "1.79769313486232E308", "1,79769313486232E308",
     "1.79769313486232E308"},
    {"NotNegativeAfterRoundingToZero", -1e-300, 0, "0", "0", "0"},
};

// googletest takes the instance names from CaseName() and accepts only unique ones made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, WritingNumbers, testing::ValuesIn(kWriteCases), CaseName());

TEST(WritingNumbers, PrecisionAndDigitsAreClamped) {
    // Four integer digits exceed a precision of 2, hence the scientific form.
    EXPECT_EQ(FloatToStrF(1234.5678L, ffNumber, 1, 2, kPointComma), "1.2E3"); // as precision 2
    EXPECT_EQ(FloatToStrF(0.1L, ffNumber, 40, 40, kPointComma),
              "0.100000000000000000"); // 18 digits of the extended 0.1
    // Negative digits count as 0, so 1.5 rounds to a whole number.
    EXPECT_EQ(FloatToStrF(1.5L, ffNumber, 15, -3, kPointComma), "2");
}

// The first rounding, to 18 digits, sends a tie to the even digit: ...678|5 stays at 678, while
// ...679|5 becomes 680 and loses its trailing zero. The later rounding to decimals goes away from
// zero instead, as 0.125 giving 0.13 shows. The L suffix matters, because doubles of this size are
// 256 apart and could not hold the final 5.
TEST(WritingNumbers, EighteenDigitRoundingTiesToEven) {
    // Both integers are exact extended values with a 5 as their 19th digit.
    EXPECT_EQ(FloatToStrF(1234567890123456785.0L, ffNumber, 18, 0, kPointComma),
              "1.23456789012345678E18");
    EXPECT_EQ(FloatToStrF(1234567890123456795.0L, ffNumber, 18, 0, kPointComma),
              "1.2345678901234568E18");
}

TEST(WritingNumbers, UnicodeSeparatorsAreWrittenAsUtf8) {
    // The no-break space is a single code point here but two bytes, C2 A0, in the result.
    const TFormatSettings russian{U',', U'\u00A0'};
    EXPECT_EQ(FloatToStrF(28248.58757062147, ffNumber, 15, 2, russian), "28\u00A0248,59");
}

TEST(WritingNumbers, FollowsTheProcessWideSettingsAtEveryCall) {
    // FormatSettings outlives this test, so it must be put back. The checks are EXPECT and not
    // ASSERT so that a failed one still reaches the restoring line.
    const TFormatSettings saved = FormatSettings;
    FormatSettings = kCommaBlank;
    EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), "1 234,50");
    FormatSettings = kPointNone;
    EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), "1234.50");
    FormatSettings = saved;
}

} // namespace
} // namespace korvane
