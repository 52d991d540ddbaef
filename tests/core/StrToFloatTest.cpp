/*
 * Checks StrToFloat, which turns decimal text into a long double or throws EConvertError. A table
 * of cases drives one parameterised test that demands either an exact value with the right sign or
 * a refusal. The tests after it cover what a table row can't express: a second rounding to double,
 * the wording of the message, megabyte texts, the caller's rounding mode and the process-wide
 * FormatSettings. Calls pass their separators explicitly except in the last test, which changes
 * the global settings and then restores them. The expected values assume a long double with a
 * 64-bit significand and the x87 exponent range.
 */
#include <cfenv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "core/Exceptions.h"
#include "core/NumberText.h"

namespace korvane {
namespace {

// The decimal separator comes first, the thousands separator second. The second is never accepted
// in input: "1,000" reads as 1 under kComma and "1 000" is refused.
constexpr TFormatSettings kPoint{U'.', U','};
constexpr TFormatSettings kComma{U',', U' '};

struct ReadCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its
    // name.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    TFormatSettings settings;
    std::optional<long double> expected; // nullopt: refused
    // Needed because -0.0L < 0 is false: the expected value alone can't ask for a set sign bit
    // when the result is zero.
    bool negativeZero = false;
};

// The plain TESTs below reuse this name without the fixture. The Table prefix of the instantiation
// keeps the two suites apart.
class ReadingNumbers : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingNumbers, GiveTheCorrectlyRoundedExtendedOrRefuse) {
    const ReadCase& c = GetParam();
    // A refused case has no value to dereference, so it must return here.
    if (!c.expected) {
        EXPECT_THROW(StrToFloat(c.text, c.settings), EConvertError);
        return;
    }
    const long double value = StrToFloat(c.text, c.settings);
    // Compared without a tolerance, since correct rounding leaves one possible answer. The
    // hexfloat output shows a difference in the last bit, which decimal output could hide.
    EXPECT_EQ(value, *c.expected) << std::hexfloat << value;
    // EXPECT_EQ takes -0 and +0 as equal, so the sign is checked on its own.
    EXPECT_EQ(std::signbit(value), c.negativeZero || *c.expected < 0);
}

// N in the names below is all the digits read as one integer, without the separator. "2." with
// 4932 zeros gives N = 2e4932, above the largest extended value of about 1.19e4932, and is refused
// though the number is 2; "1" with 4932 zeros still fits. At the lower end, half the smallest
// subnormal is about 1.82e-4951, so 1.8e-4951 becomes 0 and 1.9e-4951 rounds up to 0x1p-16445.
const ReadCase kReadCases[] = {
    {"Four", "4", kPoint, 4},
    {"FourWithComma", "4", kComma, 4},
    {"Twenty_thousand", "20000", kPoint, 20000},
    {"BlanksAround", " 4.7 ", kPoint, 4.7L},
    {"CommaWhilePoint", "4,7", kPoint, std::nullopt},
    {"CommaWhileComma", "4,7", kComma, 4.7L},
    {"PointWhileComma", "4.7", kComma, std::nullopt},
    {"GroupedReadsAsDecimal", "1,000", kComma, 1},
    {"BlankGroupRefused", "1 000", kPoint, std::nullopt},
    {"BlankGroupRefusedEvenWhenItIsTheThousandsSeparator", "1 000", kComma, std::nullopt},
    {"PlusSign", "+5", kPoint, 5},
    {"TrailingSeparator", "5.", kPoint, 5},
    {"LeadingSeparator", ".5", kPoint, 0.5L},
    {"LoneSeparator", ".", kPoint, 0},
    {"NegativeLoneSeparator", "-.", kPoint, -0.0L, true},
    {"NegativeLoneComma", "-,", kComma, -0.0L, true},
    {"ExponentWithoutDigits", "1e", kPoint, 1},
    {"ExponentSignWithoutDigits", "1E+", kPoint, 1},
    {"NegativeExponent", "-2.5e-3", kPoint, -0.0025L},
    {"ExponentLeadingZeros", "1e0000005", kPoint, 100000},
    {"BeyondDouble", "1e500", kPoint, 1e500L},
    {"BeyondDouble499", "1e0499", kPoint, 1e499L},
    {"BeyondExtended", "1e4999", kPoint, std::nullopt},
    {"ExponentStopsAt500", "1e5000", kPoint, std::nullopt},
    {"BelowExtended", "1e-4999", kPoint, 0},
    {"Empty", "", kPoint, std::nullopt},
    {"BlanksOnly", "   ", kPoint, std::nullopt},
    {"SignOnly", "+", kPoint, std::nullopt},
    {"ExponentOnly", "e5", kPoint, std::nullopt},
    {"TrailingLetter", "4x", kPoint, std::nullopt},
    {"TwoSeparators", "1.2.3", kPoint, std::nullopt},
    {"TwoSigns", "--5", kPoint, std::nullopt},
    {"BlankAfterSign", "- 5", kPoint, std::nullopt},
    {"LeadingTab", "\t4", kPoint, std::nullopt},
    {"TrailingTab", "4\t", kPoint, std::nullopt},
    {"NoBreakSpace", "\u00A04", kPoint, std::nullopt},
    {"Infinity", "INF", kPoint, std::nullopt},
    {"NotANumber", "NAN", kPoint, std::nullopt},
    {"Hexadecimal", "0x10", kPoint, std::nullopt},
    {"CyrillicExponentLetter", "1\u04355", kPoint, std::nullopt},
    {"SeparatorBeforeExponent", "5.e1", kPoint, 50},
    {"LargestExtended", "1.18973149535723176502e4932", kPoint, 0x1.fffffffffffffffep16383L},
    {"JustPastLargestExtended", "1.18973149535723176509e4932", kPoint, std::nullopt},
    {"SmallestSubnormalExtended", "3.6451995318824746025e-4951", kPoint, 0x1p-16445L},
    {"BelowHalfTheSmallestSubnormal", "1.8e-4951", kPoint, 0},
    {"AboveHalfTheSmallestSubnormal", "1.9e-4951", kPoint, 0x1p-16445L},
    // Ties between two extended values: 2^64 + 1 lies halfway between 2^64
    // and 2^64 + 2 and goes to the even one; 2^64 + 3 goes up.
    {"TieToEvenDown", "18446744073709551617", kPoint, 0x1p64L},
    {"TieToEvenUp", "18446744073709551619", kPoint, 0x1.0000000000000004p64L},
    {"TieBrokenByLaterDigit", "18446744073709551617.000000000000000000001", kPoint,
     0x1.0000000000000002p64L},
    // 19 digits are read in one go; the 20th goes the long way, even when
    // its first 20 digits are a multiple of 2^64.
    {"NineteenDigitsAtOnce", "9999999999999999999", kPoint, 9999999999999999999.0L},
    {"TwentyDigitsMultipleOf2To64", "18446744073709551616", kPoint, 0x1p64L},
    {"TwentyDigitsMultipleOf2To64ThenZero", "184467440737095516160", kPoint, 0x1.4p67L},
    {"TwentyDigitsMultipleOf2To64AsFraction", "0.18446744073709551616", kPoint,
     0.18446744073709551616L},
    {"LeadingZerosAreNotDigitsOfN", "00000000000000000000004.5", kPoint, 4.5L},
    {"LongFractionFastPathBoundary", "0.000000000000000000000000001", kPoint, 1e-27L},
    {"ManyLeadingZerosAfterSeparator", "0." + std::string(499, '0') + "1e499", kPoint, 0.1L},
    {"ManyTrailingZeros", "1" + std::string(4932, '0'), kPoint, 1e4932L},
    {"IntegerPartBeyondExtended", "1" + std::string(4933, '0') + "e-4933", kPoint, std::nullopt},
    // N counts every digit, trailing fraction zeros too.
    {"FractionZerosWithinRange", "4." + std::string(4931, '0'), kPoint, 4},
    {"FractionZerosPushNBeyondExtended", "4." + std::string(4933, '0'), kPoint, std::nullopt},
    // 4933 digits: refused by the value of N alone, though the number is small.
    {"FractionZerosPushNJustBeyondExtended", "2." + std::string(4932, '0'), kPoint, std::nullopt},
    {"ExponentKeepsNJustBeyondExtended", "2" + std::string(4932, '0') + "e-4932", kPoint,
     std::nullopt},
    {"NOfMostDigitsWithinExtended", "1" + std::string(4932, '0') + "e-4932", kPoint, 1},
    {"UnicodeSeparator", "4\u066B7", TFormatSettings{U'\u066B', 0}, 4.7L},
    {"NoDecimalSeparatorAcceptsNoFraction", "4.7", TFormatSettings{0, 0}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, ReadingNumbers, testing::ValuesIn(kReadCases), CaseName());

TEST(ReadingNumbers, RoundsOnceToExtendedSoTheCallerMayRoundAgainToDouble) {
    // The nearest double to this text is ...393; via the extended value it
    // is ...395, which is what a stored R must be.
    const long double value = StrToFloat("15.566569104117394140", kPoint);
    EXPECT_EQ(static_cast<double>(value), 15.566569104117395);
    // The compiler rounds this literal straight to double, giving the neighbour that a single
    // rounding yields. Equality here would mean the extended step had been lost.
    EXPECT_NE(static_cast<double>(value), 15.566569104117394140);
}

TEST(ReadingNumbers, RefusalMessageCopiesTheTextVerbatim) {
    // Percent signs would betray a message built by treating the text as a format, and the quotes
    // must not be doubled or escaped. The last text needs its explicit length, as a plain literal
    // would end at the NUL.
    const std::string texts[] = {
        "", " 4x ", "100%", "%s%d%n", "it's", "\"4\"", "4\n", "Ом", std::string("4\0x", 3)};
    for (const std::string& text : texts) {
        try {
            StrToFloat(text, kPoint);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, "'" + text + "' is not a valid floating point value");
            EXPECT_EQ(error.HelpContext, 0);
        }
    }
}

TEST(ReadingNumbers, AMegabyteTextIsRefusedWithItsMessageIntact) {
    // Each text fails for its own reason: a value out of range, an N out of range although the
    // value is near 0.333, and a trailing letter.
    for (const std::string& text : {std::string(1 << 20, '7'), "0." + std::string(1 << 20, '3'),
                                    std::string(1 << 20, '7') + "x"}) {
        try {
            StrToFloat(text, kPoint);
            ADD_FAILURE() << "accepted a text of " << text.size() << " characters";
        } catch (const EConvertError& error) {
            // The message adds 38 characters: two quotes and the 36 of " is not a valid floating
            // point value".
            EXPECT_EQ(error.Message.size(), text.size() + 38);
            // Position 1 skips the opening quote.
            EXPECT_EQ(error.Message.compare(1, text.size(), text), 0);
        }
    }
}

TEST(ReadingNumbers, AMegabyteOfInsignificantZerosStillReads) {
    // Leading zeros don't add to N, which is 4 here however long the text is.
    EXPECT_EQ(StrToFloat(std::string(1 << 20, '0') + "4", kPoint), 4);
    // N is 1, but its decimal exponent is about minus a million, so the result underflows to 0 and
    // is not refused.
    EXPECT_EQ(StrToFloat("0." + std::string(1 << 20, '0') + "1", kPoint), 0);
}

// Restores the caller's rounding mode however the test ends.
class RoundingModeGuard {
public:
    // The initialiser reads the old mode before the body sets the new one.
    explicit RoundingModeGuard(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingModeGuard() { std::fesetround(saved_); }
    // A copy would restore the mode a second time, at the wrong moment.
    RoundingModeGuard(const RoundingModeGuard&) = delete;
    RoundingModeGuard& operator=(const RoundingModeGuard&) = delete;

private:
    int saved_;
};

TEST(ReadingNumbers, RoundToNearestWhateverTheCallersRoundingMode) {
    const char* texts[] = {"0.1",    "-0.1",  "4.7",
                           "1e-300", "1e500", "123456789012345678901234567890"};
    // Both signs of 0.1 are tried because upward and downward rounding trade places when the sign
    // changes.
    for (const char* text : texts) {
        const long double nearest = StrToFloat(text, kPoint);
        for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            // Scoped to one pass, so the old mode is back before the next text's reference value
            // is computed.
            RoundingModeGuard guard(mode);
            EXPECT_EQ(StrToFloat(text, kPoint), nearest) << text << " mode " << mode;
            // The reader may change the mode while it works but must hand back the one it found.
            EXPECT_EQ(std::fegetround(), mode);
        }
    }
}

TEST(ReadingNumbers, FollowsTheProcessWideSettingsAtEveryCall) {
    // FormatSettings is shared by the whole process, so its value is kept for the last line to put
    // back.
    const TFormatSettings saved = FormatSettings;
    FormatSettings = kComma;
    EXPECT_EQ(StrToFloat("4,7"), 4.7L);
    EXPECT_THROW(StrToFloat("4.7"), EConvertError);
    // The same two texts now swap outcomes, which a reader that kept the settings of its first
    // call would fail.
    FormatSettings = kPoint;
    EXPECT_EQ(StrToFloat("4.7"), 4.7L);
    EXPECT_THROW(StrToFloat("4,7"), EConvertError);
    FormatSettings = saved;
}

} // namespace
} // namespace korvane
