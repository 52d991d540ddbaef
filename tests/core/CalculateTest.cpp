/*
 * Tests the calculation inside the process, from the texts it shows down to single bits of the
 * doubles it stores. A RunRecorder comes first in a test that calls Calculate, because it replaces
 * shared state: the math error handler, FormatSettings and WorkingValues. RunCalculate then turns
 * the exception of a failed run into a Failure value, and the test compares the recorded events
 * and WorkingValues with its table row. StoreDouble and pow are also tested on their own. The
 * expected bits assume a long double with more precision and range than double.
 */
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"

namespace korvane {
namespace {

// The shortest text that reads back as the same double: an exact way to
// name a stored value.
std::string Shortest(double value) {
    // The shortest round-trip form of a double takes at most 24 characters, so 32 are enough.
    // to_chars writes no terminating NUL, hence the pair of pointers in the result.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// Records everything a run shows, in order: the two boxes and the pow report.
// The working values start as NaN, so that no value left by an earlier test
// can pass for one this run stored.
class RunRecorder {
public:
    // Stands in for a text box. Both slots and the math error handler append to the same list,
    // which is what makes the order between them visible, as in "Cap:0.00", the pow report,
    // "Ind:0".
    class Slot final : public TTextSlot {
    public:
        Slot(RunRecorder& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        void SetText(std::string_view text) override {
            owner_.events.push_back(name_ + ":" + std::string(text));
        }

    private:
        RunRecorder& owner_;
        std::string name_;
    };

    // The handler and settings found here are saved before the body overwrites the settings, so
    // the destructor can put them back. Fixed separators keep the expected texts independent of
    // the locale.
    RunRecorder()
        : previousHandler_(
              SetMathErrorHandler([this](const std::string& report) { events.push_back(report); })),
          previousSettings_(FormatSettings) {
        FormatSettings = {U'.', U','};
        constexpr double kNotStored = std::numeric_limits<double>::quiet_NaN();
        WorkingValues = {kNotStored, kNotStored, kNotStored, kNotStored};
    }
    // The handler holds a pointer to this object, so it has to be replaced before the object is
    // gone.
    ~RunRecorder() {
        SetMathErrorHandler(previousHandler_);
        FormatSettings = previousSettings_;
    }
    // A copy would have slots and a handler that still point to the original recorder.
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Declared before the slots and previousHandler_, and so constructed before them: the list
    // exists by the time the handler that appends to it is installed.
    std::vector<std::string> events;
    Slot cap{*this, "Cap"};
    Slot ind{*this, "Ind"};

private:
    TMathErrorHandler previousHandler_;
    TFormatSettings previousSettings_;
};

enum class Failure { None, Convert, ZeroDivide, Overflow, InvalidOp };

// An exception of another type is not caught here and fails the test through GoogleTest.
Failure RunCalculate(RunRecorder& recorder, const std::string& r, const std::string& f) {
    try {
        Calculate(r, f, {recorder.cap, recorder.ind});
        return Failure::None;
    } catch (const EConvertError&) {
        return Failure::Convert;
    } catch (const EZeroDivide&) {
        return Failure::ZeroDivide;
    } catch (const EOverflow&) {
        return Failure::Overflow;
    } catch (const EInvalidOp&) {
        return Failure::InvalidOp;
    }
}

constexpr const char* kPowReport = "pow: OVERFLOW error";

struct RunCase {
    const char* name;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
    const char* r;
    const char* f;
    std::vector<std::string> events; // what the boxes and the report show, in order
    Failure failure;
    int valuesWritten; // R, F, C, L in that order
};

class CalculateRuns : public testing::TestWithParam<RunCase> {};

TEST_P(CalculateRuns, ShowAndStoreExactlyUpToTheFailingStep) {
    const RunCase& c = GetParam();
    RunRecorder recorder;
    // Replaces the recorder's NaN, which would not do here: NaN differs from everything, so an
    // untouched value would count as written in the comparison below.
    constexpr double kUntouched = -12345.678;
    WorkingValues = {kUntouched, kUntouched, kUntouched, kUntouched};

    EXPECT_EQ(RunCalculate(recorder, c.r, c.f), c.failure);
    EXPECT_EQ(recorder.events, c.events);
    const double values[] = {WorkingValues.R, WorkingValues.F, WorkingValues.C, WorkingValues.L};
    // The values are stored in the order R, F, C, L, so a count describes the state completely.
    // With valuesWritten 2, R and F must have changed and C and L must still hold -12345.678.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(values[i] != kUntouched, i < c.valuesWritten) << "working value "
                                                                << "RFCL"[i];
    if (c.failure != Failure::None) {
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << "a failed run leaves a flag behind";
    }
}

// The failing rows pin down the order of the steps: a bad frequency text leaves R stored, and an
// inductance failure leaves C stored and shown. In ZeroCapacitance 8.85e-06 * 1e100 * 1e300 is
// 8.85e+394, which the extended type still holds; the reciprocal becomes 0 when stored as a
// double, and the inductance step then divides by zero.
const RunCase kRunCases[] = {
    {"InitialTexts", "4", "20000", {"Cap:1.41", "Ind:45"}, Failure::None, 4},
    {"DoubleResistance", "8", "20000", {"Cap:0.71", "Ind:90"}, Failure::None, 4},
    {"OneHertz", "4", "1", {"Cap:28,248.59", "Ind:897,602"}, Failure::None, 4},
    {"OneOhmOneHertz", "1", "1", {"Cap:112,994.35", "Ind:224,401"}, Failure::None, 4},
    {"NegativeResistance", "-4", "20000", {"Cap:-1.41", "Ind:-45"}, Failure::None, 4},
    {"ResistanceNotANumber", "4x", "20000", {}, Failure::Convert, 0},
    {"FrequencyNotANumber", "4", "", {}, Failure::Convert, 1},
    {"ZeroResistance", "0", "20000", {}, Failure::ZeroDivide, 2},
    {"NegativeZeroResistance", "-0", "20000", {}, Failure::ZeroDivide, 2},
    {"ZeroFrequency", "4", "0", {}, Failure::ZeroDivide, 2},
    {"ResistanceBeyondDoubleBeforeBadFrequency", "1e400", "any text", {}, Failure::Overflow, 0},
    {"FrequencyBeyondDouble", "4", "1e400", {}, Failure::Overflow, 1},
    {"ResistanceUnderflowsToZero", "1e-400", "20000", {}, Failure::ZeroDivide, 2},
    {"CapacitanceBeyondDouble", "1e-300", "1e-300", {}, Failure::Overflow, 2},
    {"FrequencyTermBeyondDouble", "4", "3e307", {"Cap:0.00"}, Failure::Overflow, 3},
    {"SquareOverflowsThenZeroInductance",
     "4",
     "1e160",
     {"Cap:0.00", kPowReport, "Ind:0"},
     Failure::None,
     4},
    {"SquareOverflowsTimesZeroCapacitance",
     "1e200",
     "1e200",
     {"Cap:0.00", kPowReport},
     Failure::InvalidOp,
     3},
    {"ZeroCapacitance", "1e300", "1e100", {"Cap:0.00"}, Failure::ZeroDivide, 3},
    {"InductanceBeyondDouble", "1e305", "1", {"Cap:0.00"}, Failure::Overflow, 3},
    {"SquareUnderflowsSilently", "1e170", "1e-156", {"Cap:0.00"}, Failure::ZeroDivide, 3},
    {"SubnormalFrequencySquaresToZero",
     "1e300",
     "1e-310",
     {"Cap:1.12994350282486E15"},
     Failure::ZeroDivide,
     3},
    {"HugeCapacitanceInScientificForm",
     "1e-20",
     "1",
     {"Cap:1.12994350282486E25", "Ind:0"},
     Failure::None,
     4},
};

INSTANTIATE_TEST_SUITE_P(Table, CalculateRuns, testing::ValuesIn(kRunCases), CaseName());

struct StoredCase {
    const char* name;
    friend void PrintTo(const StoredCase& s, std::ostream* os) { *os << s.name; }
    const char* r;
    const char* f;
    const char* c; // shortest round-trip text of the stored double
    const char* l;
};

class StoredValues : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredValues, AreTheDoublesOfTheExtendedIntermediates) {
    const StoredCase& s = GetParam();
    RunRecorder recorder;
    // The outcome is not checked, because some rows fail on purpose after C has been stored.
    RunCalculate(recorder, s.r, s.f);
    EXPECT_EQ(Shortest(WorkingValues.C), s.c);
    // A null l marks a run that stops before it stores L.
    if (s.l != nullptr) {
        EXPECT_EQ(Shortest(WorkingValues.L), s.l);
    }
}

// Comparing texts also tells 0 from -0, which == on doubles would treat as equal;
// SquareOverflowNegative depends on that.
const StoredCase kStoredCases[] = {
    {"Initial", "4", "20000", "1.4124293785310735", "44.88011684043977"},
    // All in doubles C would be ...822: the extended intermediates matter.
    {"ThirtyKilohertz", "4", "30000", "0.9416195856873824", "29.920077893626516"},
    {"OneHertz", "4", "1", "28248.58757062147", "897602.3368087955"},
    {"Negative", "-4", "20000", "-1.4124293785310735", "-44.88011684043977"},
    {"BeforeFrequencyTermOverflow", "4", "3e307", "9.416195856873823e-304", nullptr},
    {"SquareOverflow", "4", "1e160", "2.824858757062147e-156", "0"},
    {"SquareOverflowNegative", "-4", "1e160", "-2.824858757062147e-156", "-0"},
    {"BeforeInductanceOverflow", "1e305", "1", "1.1299435028248588e-300", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Table, StoredValues, testing::ValuesIn(kStoredCases), CaseName());

// Ordinary inputs, found by probing, where one step done in doubles instead
// of extended changes the stored bits. Each row names the steps it guards.
struct PrecisionCase {
    const char* name;
    friend void PrintTo(const PrecisionCase& p, std::ostream* os) { *os << p.name; }
    const char* r;
    const char* f;
    double c;
    double l;
};

class StepPrecision : public testing::TestWithParam<PrecisionCase> {};

TEST_P(StepPrecision, KeepsEveryBitOfTheStoredValues) {
    const PrecisionCase& p = GetParam();
    RunRecorder recorder;
    ASSERT_EQ(RunCalculate(recorder, p.r, p.f), Failure::None);
    EXPECT_EQ(WorkingValues.C, p.c) << std::hexfloat << WorkingValues.C;
    EXPECT_EQ(WorkingValues.L, p.l) << std::hexfloat << WorkingValues.L;
}

// Hexadecimal literals name the exact double with no decimal rounding. The first C,
// 0x1.46f384cb57cc2p+15, is about 41849.76, which is 1 / (8.85e-06 * 2.7).
const PrecisionCase kPrecisionCases[] = {
    // W^2 is inexact in double: rounded there, L would be 605881.577345937.
    {"SquareOfW", "2.7", "1", 0x1.46f384cb57cc2p+15, 0x1.27d732799e2fbp+19},
    // The product W^2 * C rounded to double before the quotient moves L.
    {"ProductBeforeInductanceQuotient", "2", "1", 0x1.b96259ac1ced3p+15, 0x1.b6484ac7233d3p+18},
    // 8.85e-06 * F * R and its reciprocal all in doubles move C.
    {"CapacitanceChain", "3", "43", 0x1.b5f66cd277fd4p+9, 0x1.e93ed6732162p+13},
    // Only the product 8.85e-06 * F * R rounded to double before the
    // reciprocal moves C.
    {"ProductBeforeCapacitanceQuotient", "3", "35", 0x1.0d08bf30d4addp+10, 0x1.2c8957d902389p+14},
    // Any one of the four steps above in doubles moves C or L.
    {"EveryStep", "2", "29", 0x1.e70b6bc6bed0cp+10, 0x1.e39f3807e0438p+13},
};

INSTANTIATE_TEST_SUITE_P(Table, StepPrecision, testing::ValuesIn(kPrecisionCases), CaseName());

// The text lies just below the midpoint of two neighbouring doubles. Rounding to extended lands
// exactly on that midpoint, and the tie then goes up to the even neighbour, where a single
// rounding to double would have gone down.
TEST(StoredValues, ResistanceIsRoundedTwiceThroughExtended) {
    RunRecorder recorder;
    RunCalculate(recorder, "15.566569104117394140", "20000");
    EXPECT_EQ(Shortest(WorkingValues.R), "15.566569104117395");
}

TEST(StoredValues, ExponentialBranchIsCloseToTheTrueSquare) {
    RunRecorder recorder;
    // The base of the square is above 2^256 here, where pow no longer multiplies directly, so L is
    // checked to a relative 1e-15 and not bit for bit.
    ASSERT_EQ(RunCalculate(recorder, "4", "1e77"), Failure::None);
    EXPECT_NEAR(WorkingValues.L / 8.976023368087955e-72, 1.0, 1e-15);
}

TEST(FailedRuns, LeaveNothingThatChangesTheNextRun) {
    RunRecorder recorder;
    // Used for both R and F, these texts fail in different ways: zero division, overflow while
    // reading, the invalid operation after a pow report, a conversion error and a capacitance
    // overflow. The good run after each uses 30000 hertz, whose stored C depends on the extended
    // intermediates.
    for (const char* badR : {"0", "1e400", "1e200", "x", "1e-300"}) {
        RunCalculate(recorder, badR, badR);
        recorder.events.clear();
        ASSERT_EQ(RunCalculate(recorder, "4", "30000"), Failure::None) << "after " << badR;
        EXPECT_EQ(Shortest(WorkingValues.C), "0.9416195856873824");
        EXPECT_EQ(recorder.events, (std::vector<std::string>{"Cap:0.94", "Ind:30"}));
    }
}

TEST(StoreDouble, RoundsToNearestAndRefusesOnlyOverflow) {
    // The largest double. Its unit in the last place is 2^971, so 2^970 is exactly half a unit and
    // 2^969 a quarter.
    constexpr long double kLargest = 0x1.fffffffffffffp1023L;
    EXPECT_EQ(StoreDouble(kLargest + 0x1p969L), 0x1.fffffffffffffp1023); // a quarter unit: down
    EXPECT_THROW(StoreDouble(kLargest + 0x1p970L), EOverflow); // the tie goes to even, beyond
    EXPECT_THROW(StoreDouble(-1e400L), EOverflow);
    EXPECT_EQ(StoreDouble(0x1.8p-1075L), 0x1p-1074); // above half the smallest subnormal
    EXPECT_EQ(StoreDouble(0x1p-1075L), 0.0);         // the tie goes to even zero
    EXPECT_TRUE(std::signbit(StoreDouble(-1e-400L)));
    // 1 + 2^-53 lies halfway between 1 and the next double. The line after it tests the next
    // midpoint, 1 + 3 * 2^-53, where the even neighbour is the upper one.
    EXPECT_EQ(StoreDouble(0x1.00000000000008p0L), 1.0); // tie to even
    EXPECT_EQ(StoreDouble(0x1.00000000000018p0L), 0x1.0000000000002p0);
}

struct PowCase {
    const char* name;
    friend void PrintTo(const PowCase& c, std::ostream* os) { *os << c.name; }
    double w;
    long double expected;
    bool reported;
};

class PowBranches : public testing::TestWithParam<PowCase> {};

TEST_P(PowBranches, SquareOrReport) {
    const PowCase& c = GetParam();
    int reports = 0;
    // The handler refers to the local counter, so the previous handler goes back as soon as the
    // call is done.
    const auto previous = SetMathErrorHandler([&reports](const std::string& report) {
        EXPECT_EQ(report, kPowReport);
        ++reports;
    });
    const long double square = pow(c.w, 2.0);
    SetMathErrorHandler(previous);
    // Infinity over infinity and zero over zero are both NaN, so these results are compared
    // directly and not as a ratio.
    if (std::isinf(c.expected) || c.expected == 0) {
        EXPECT_EQ(square, c.expected);
    } else {
        EXPECT_NEAR(static_cast<double>(square / c.expected), 1.0, 1e-15)
            << std::hexfloat << square;
    }
    EXPECT_EQ(reports, c.reported ? 1 : 0);
}

// From 2^-256 up to just below 2^256 the square is taken directly, and the exponential way is used
// outside. The cut-offs go by the size of the base: 1.3399e154 is reported as overflow although
// its square, about 1.795e308, is still below the largest double. At the small end the result
// becomes 0 with no report.
const PowCase kPowCases[] = {
    {"Zero", 0.0, 0, false},
    {"NegativeZero", -0.0, 0, false},
    {"Subnormal", 0x1p-1070, 0, false},
    {"ExactSquare", 125600, 15775360000.0L, false},
    {"NegativeBase", -3, 9, false},
    {"LowerEdgeOfDirectSquare", 0x1p-256, 0x1p-512L, false},
    {"JustBelowDirectSquare", 0x1.fffffffffffffp-257, 0x1.ffffffffffffe00000000000004p-513L, false},
    {"UpperEdgeIsExponential", 0x1p256, 0x1p512L, false},
    {"JustBelowUpperEdge", 0x1.fffffffffffffp255, 0x1.ffffffffffffe00000000000004p511L, false},
    {"BelowOverflowThreshold", 1.3397e154, 1.3397e154L * 1.3397e154L, false},
    {"AtOverflowThreshold", 1.3399e154, HUGE_VALL, true},
    {"NegativeOverflow", -6.28e160, HUGE_VALL, true},
    {"AboveUnderflowThreshold", 7.4639e-155, 7.4639e-155L * 7.4639e-155L, false},
    {"AtUnderflowThreshold", 7.4637e-155, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, PowBranches, testing::ValuesIn(kPowCases), CaseName());

#ifndef NDEBUG
// Only the square is computed: a debug build stops another exponent before
// it gets one.
TEST(PowBranchesDeathTest, AnotherExponentIsRefusedInDebugBuilds) {
    // The pattern is matched against the assertion text on standard error, so renaming y or
    // kSquare in pow means changing it here too. The two bases, 3 and 2^300, lie on either side of
    // the 2^256 edge.
    EXPECT_DEATH(pow(3.0, 3.0), "y == kSquare");
    EXPECT_DEATH(pow(0x1p300, 0.5), "y == kSquare");
}
#endif

} // namespace
} // namespace korvane
