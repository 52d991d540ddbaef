#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "core/DecimalRounding.h"
#include "core/NumberText.h"

namespace korvane {
namespace {

constexpr TFormatSettings kPointComma{U'.', U','};
constexpr TFormatSettings kCommaBlank{U',', U' '};
constexpr TFormatSettings kPointNone{U'.', 0};

struct WriteCase {
    const char* name;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
    long double value;
    int digits;
    const char* pointComma;
    const char* commaBlank;
    const char* pointNone;
};

class WritingNumbers : public testing::TestWithParam<WriteCase> {};

TEST_P(WritingNumbers, InAllThreeSeparatorSettings) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kPointComma), c.pointComma);
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kCommaBlank), c.commaBlank);
    EXPECT_EQ(FloatToStrF(c.value, ffNumber, 15, c.digits, kPointNone), c.pointNone);
    // Every value here is a double, which is also written from its own bits.
    const auto stored = static_cast<double>(c.value);
    ASSERT_EQ(stored, c.value);
    EXPECT_EQ(FloatToText(stored, ffNumber, 15, c.digits, kCommaBlank).View(), c.commaBlank);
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

INSTANTIATE_TEST_SUITE_P(Table, WritingNumbers, testing::ValuesIn(kWriteCases), CaseName());

// The 18-digit rounding behind every text, where the text itself would show
// only zeros or an exponent: the ends of both ranges, and the ties that only
// extended values can hold above 10^18, whose 19th digit the scaled product
// cannot tell from one half. Both the fast path and the big-integer path.
struct DigitsCase {
    const char* name;
    friend void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }
    long double value;
    std::uint64_t digits;
    int exponent;
};

class EighteenDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(EighteenDigits, OfTheExactValue) {
    const DigitsCase& c = GetParam();
    const detail::EighteenDigits expected{c.digits, c.exponent};
    EXPECT_EQ(detail::RoundToEighteenDigits(c.value), expected);
    EXPECT_EQ(detail::RoundToEighteenDigitsExactly(c.value), expected);
}

using DoubleLimits = std::numeric_limits<double>;
using ExtendedLimits = std::numeric_limits<long double>;
const DigitsCase kDigitsCases[] = {
    {"One", 1.0L, 100000000000000000, 1},
    {"SmallestSubnormalDouble", DoubleLimits::denorm_min(), 494065645841246544, -323},
    {"SmallestNormalDouble", DoubleLimits::min(), 222507385850720138, -307},
    {"LargestDouble", DoubleLimits::max(), 179769313486231571, 309},
    {"SmallestSubnormalExtended", ExtendedLimits::denorm_min(), 364519953188247460, -4950},
    {"SmallestNormalExtended", ExtendedLimits::min(), 336210314311209351, -4931},
    {"LargestExtended", ExtendedLimits::max(), 118973149535723177, 4933},
    {"ExtendedNearestTenToTheMinus4940", 1e-4940L, 999999999996053252, -4940},
    {"ExtendedNearestTenToTheMinus1000", 1e-1000L, 100000000000000000, -999},
    // x.5 and x.25 at the 19th digit, exact in 61 bits.
    {"TieCarriesOutOfTheFirstDigit", 999999999999999999.5L, 100000000000000000, 19},
    {"BelowTheTieStays", 999999999999999999.25L, 999999999999999999, 18},
    // Ties one and two places above the units: 10^-1 and 10^-2 are inexact.
    {"TieOnePlaceUpStaysEven", 1234567890123456785.0L, 123456789012345678, 19},
    {"TieOnePlaceUpRoundsToEven", 1234567890123456795.0L, 123456789012345680, 19},
    {"TieTwoPlacesUpStaysEven", 12345678901234567850.0L, 123456789012345678, 20},
    {"TieTwoPlacesUpRoundsToEven", 12345678901234567950.0L, 123456789012345680, 20},
};

INSTANTIATE_TEST_SUITE_P(Table, EighteenDigits, testing::ValuesIn(kDigitsCases), CaseName());

TEST(WritingNumbers, PrecisionAndDigitsAreClamped) {
    EXPECT_EQ(FloatToStrF(1234.5678L, ffNumber, 1, 2, kPointComma), "1.2E3"); // as precision 2
    EXPECT_EQ(FloatToStrF(0.1L, ffNumber, 40, 40, kPointComma),
              "0.100000000000000000"); // 18 digits of the extended 0.1
    EXPECT_EQ(FloatToStrF(1.5L, ffNumber, 15, -3, kPointComma), "2");
}

TEST(WritingNumbers, EighteenDigitRoundingTiesToEven) {
    // Both integers are exact extended values with a 5 as their 19th digit.
    EXPECT_EQ(FloatToStrF(1234567890123456785.0L, ffNumber, 18, 0, kPointComma),
              "1.23456789012345678E18");
    EXPECT_EQ(FloatToStrF(1234567890123456795.0L, ffNumber, 18, 0, kPointComma),
              "1.2345678901234568E18");
}

TEST(WritingNumbers, UnicodeSeparatorsAreWrittenAsUtf8) {
    const TFormatSettings russian{U',', U'\u00A0'};
    EXPECT_EQ(FloatToStrF(28248.58757062147, ffNumber, 15, 2, russian), "28\u00A0248,59");
}

TEST(WritingNumbers, TheLongestTextFitsItsSixtyOneBytes) {
    // A sign, 18 integer digits in six groups, 18 decimals, and separators of
    // 4 bytes each: U+10100 and U+10101, the Aegean word separators.
    const TFormatSettings aegean{U'\U00010101', U'\U00010100'};
    const long double value = -123456789012345678.0L; // exact: below 2^63
    const TNumberText text = FloatToText(value, ffNumber, 18, 18, aegean);
    const std::string group = "\xF0\x90\x84\x80";
    const std::string point = "\xF0\x90\x84\x81";
    EXPECT_EQ(text.View(), "-123" + group + "456" + group + "789" + group + "012" + group + "345" +
                               group + "678" + point + "000000000000000000");
    EXPECT_EQ(text.View().size(), 61u);
    // Without its grouping it reads back as the value.
    std::string ungrouped(text.View());
    for (std::size_t at; (at = ungrouped.find(group)) != std::string::npos;)
        ungrouped.erase(at, group.size());
    EXPECT_EQ(StrToFloat(ungrouped, aegean), value);
}

TEST(WritingNumbers, FollowsTheProcessWideSettingsAtEveryCall) {
    const TFormatSettings saved = FormatSettings;
    FormatSettings = kCommaBlank;
    EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), "1 234,50");
    FormatSettings = kPointNone;
    EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), "1234.50");
    FormatSettings = saved;
}

} // namespace
} // namespace korvane
