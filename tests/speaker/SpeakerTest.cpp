// The Thiele-Small impedance against its own limits (purely resistive at
// f_s, the bare voice coil far above it), its rational form against the
// branches summed one by one, the Zobel network against the impedance it
// must flatten, and the reading of the parameters as typed.

#include <cmath>
#include <complex>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/FilterValues.h"

#include "speaker/SpeakerText.h"
#include "speaker/ThieleSmall.h"

namespace korvane::speaker {
namespace {

using Ld = long double;
using Complex = std::complex<Ld>;
using test::kPi;

// A woofer, the same with a lossy coil, and a tweeter-like small driver.
const TThieleSmall kWoofer{6.2, 450, 38, 3.1, 0.41};
const TThieleSmall kLossyWoofer{6.2, 300, 38, 3.1, 0.41, 600, 9};
const TThieleSmall kSmall{3.3, 25, 900, 1.8, 0.9};

Complex Evaluate(const std::vector<Ld>& a, Complex x) {
    Complex sum = 0;
    for (auto c = a.rbegin(); c != a.rend(); ++c)
        sum = sum * x + *c;
    return sum;
}

struct ImpedanceCase {
    const char* name;
    friend void PrintTo(const ImpedanceCase& c, std::ostream* os) { *os << c.name; }
    TThieleSmall speaker;
};
const ImpedanceCase kSpeakers[] = {
    {"Woofer", kWoofer}, {"LossyWoofer", kLossyWoofer}, {"Small", kSmall}};

class Impedance : public testing::TestWithParam<ImpedanceCase> {};

// At f_s the motional branch's L and C cancel: what is left of it is R_es,
// R_e Q_ms / Q_es.
TEST_P(Impedance, MotionalBranchIsResistiveAtResonance) {
    const TThieleSmall& s = GetParam().speaker;
    const Complex motion = speaker::Impedance(s, s.fs_Hz) - CoilImpedance(s, s.fs_Hz);
    const Ld expected = s.Re_ohm + static_cast<Ld>(s.Re_ohm) * s.Qms / s.Qes;
    EXPECT_NEAR(static_cast<double>(motion.real() / expected), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(motion.imag() / expected), 0, 1e-15);
}

// The ratio of polynomials in p = s / omega is the same impedance, at any
// scale of omega and z0.
TEST_P(Impedance, RationalFormIsTheSumOfTheBranches) {
    const TThieleSmall& s = GetParam().speaker;
    for (const Ld omega : {1.0L, 2e5L, 3e9L}) {
        for (const Ld z0 : {1.0L, 11.3L}) {
            const TRationalImpedance z = NormalisedImpedance(s, z0, omega);
            EXPECT_EQ(z.numerator.size(), s.HasLossyCoil() ? 5u : 4u);
            EXPECT_EQ(z.denominator.size(), s.HasLossyCoil() ? 4u : 3u);
            for (const Ld f : {1.0L, 0.5L * s.fs_Hz, 1.0L * s.fs_Hz, 400.0L, 2e4L, 1e6L}) {
                const Complex p(0, 2 * kPi * f / omega);
                const Complex rational = z0 * Evaluate(z.numerator, p) / Evaluate(z.denominator, p);
                const Complex direct = speaker::Impedance(s, f);
                EXPECT_LE(std::abs(rational - direct), 1e-15L * std::abs(direct))
                    << omega << " " << z0 << " " << f;
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, Impedance, testing::ValuesIn(kSpeakers), CaseName());

// Far above f_s the motional branch is its capacitor, 1 / (w C_mes), which
// falls as R_e f_s / (Q_es f): the lossless coil is all that is left.
TEST(Impedance, FarAboveResonanceIsTheVoiceCoil) {
    const TThieleSmall& s = kWoofer;
    for (const Ld ratio : {100.0L, 1e3L, 1e4L}) {
        const Ld f = ratio * s.fs_Hz;
        const Complex coil(s.Re_ohm, 2 * kPi * f * s.Le_uH * 1e-6L);
        const Ld rest = std::abs(speaker::Impedance(s, f) - coil);
        const Ld capacitor = s.Re_ohm / (s.Qes * ratio);
        EXPECT_NEAR(static_cast<double>(rest / capacitor), 1, 2 / (ratio * ratio)) << ratio;
    }
}

// R_z = R_e and C_z = L_e / R_e^2 make a bare voice coil a pure R_e at
// every frequency.
TEST(Zobel, FlattensAVoiceCoilExactly) {
    for (const auto& [Re, Le] : {std::pair{8.0, 68.0}, {6.2, 450.0}, {3.3, 2.5}}) {
        const TZobelSuggestion zobel = SuggestZobel(Re, Le);
        EXPECT_EQ(zobel.R_ohm, Re);
        EXPECT_FALSE(zobel.approximate);
        const TThieleSmall coil{Re, Le, 0, 0, 0};
        for (const Ld f : {10.0L, 1e3L, 2e4L, 1e6L, 1e9L}) {
            const Complex z = CompensatedImpedance(coil, zobel.R_ohm, zobel.C_uF, f);
            EXPECT_NEAR(static_cast<double>(z.real() / Re), 1, 1e-14) << Re << " " << f;
            EXPECT_NEAR(static_cast<double>(z.imag() / Re), 0, 1e-14) << Re << " " << f;
        }
    }
}

// With the motional branch the Zobel cancels the coil only: above 10 f_s
// what is left of the rise is at most the motional branch's capacitor,
// R_e f_s / (Q_es f (1 - (f_s / f)^2)).
TEST(Zobel, LeavesOnlyTheMotionalBranchAboveTenTimesResonance) {
    for (const TThieleSmall& s : {kWoofer, kSmall}) {
        const TZobelSuggestion zobel = SuggestZobel(s.Re_ohm, s.Le_uH);
        for (const Ld ratio : {10.0L, 20.0L, 100.0L, 1e3L}) {
            const Ld bound = s.Re_ohm / (s.Qes * ratio * (1 - 1 / (ratio * ratio)));
            const Complex z = CompensatedImpedance(s, zobel.R_ohm, zobel.C_uF, ratio * s.fs_Hz);
            EXPECT_LE(std::abs(z - static_cast<Ld>(s.Re_ohm)), bound) << ratio;
        }
    }
    // The lossy coil takes L_e + L_2 and says it is approximate.
    const TZobelSuggestion lossy = SuggestZobel(6.2, 300, 600);
    EXPECT_TRUE(lossy.approximate);
    EXPECT_NEAR(lossy.C_uF, 900 / (6.2 * 6.2), 1e-12);
}

struct TextCase {
    const char* name;
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
    const char* text;
    TFormatSettings settings;
    TThieleSmall expected;
};

const TFormatSettings kPoint{U'.', U','};
const TFormatSettings kComma{U',', U' '};

const TextCase kGoodTexts[] = {
    {"Commas", "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41", kPoint, kWoofer},
    {"Semicolons", "Re=6.2;Le=450uH;fs=38;Qms=3.1;Qes=0.41", kPoint, kWoofer},
    {"CommaDecimal", "Re=6,2;Le=0,45mH;fs=38;Qms=3,1;Qes=0,41", kComma, kWoofer},
    {"AnyOrderAnyCaseBlanks", " qes = 0.41 ,QMS=3.1, FS=38,le=0.00045 H,re=6.2", kPoint, kWoofer},
    {"MicroSign", "Re=3.3,Le=25\xC2\xB5H,fs=900,Qms=1.8,Qes=0.9", kPoint, kSmall},
    {"LossyCoil", "Re=6.2,Le=0.3mH,fs=38,Qms=3.1,Qes=0.41,L2=0.6mH,R2=9", kPoint, kLossyWoofer},
};

class ReadGood : public testing::TestWithParam<TextCase> {};

TEST_P(ReadGood, GivesTheParameters) {
    const TSpeakerText read = ReadSpeaker(GetParam().text, GetParam().settings);
    ASSERT_TRUE(read.speaker) << read.problem;
    const TThieleSmall& got = *read.speaker;
    const TThieleSmall& expected = GetParam().expected;
    for (const auto field :
         {&TThieleSmall::Re_ohm, &TThieleSmall::Le_uH, &TThieleSmall::fs_Hz, &TThieleSmall::Qms,
          &TThieleSmall::Qes, &TThieleSmall::L2_uH, &TThieleSmall::R2_ohm})
        EXPECT_NEAR(got.*field, expected.*field, 1e-12 * expected.*field);
}
INSTANTIATE_TEST_SUITE_P(Table, ReadGood, testing::ValuesIn(kGoodTexts), CaseName());

struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    const char* text;
    TFormatSettings settings;
    const char* problem;
};

const BadCase kBadTexts[] = {
    {"Unknown", "Re=6.2,Le=1mH,fs=38,Qms=3,Qes=0.4,Vas=20", kPoint, "has no parameter 'Vas'"},
    {"Missing", "Re=6.2,Le=1mH,fs=38,Qms=3", kPoint, "needs Qes"},
    {"Repeated", "Re=6.2,Le=1mH,fs=38,Qms=3,Qes=0.4,re=4", kPoint, "gives Re twice"},
    {"Zero", "Re=0,Le=1mH,fs=38,Qms=3,Qes=0.4", kPoint, "needs Re as a positive number, not '0'"},
    {"Negative", "Re=6,Le=1mH,fs=-38,Qms=3,Qes=0.4", kPoint, "needs fs as a positive number"},
    {"NotANumber", "Re=6,Le=1mH,fs=38,Qms=x,Qes=0.4", kPoint, "needs Qms as a positive number"},
    {"TooLarge", "Re=1e400,Le=1mH,fs=38,Qms=3,Qes=0.4", kPoint,
     "Re '1e400' is out of range (too large)"},
    {"TooSmall", "Re=6,Le=1e-400H,fs=38,Qms=3,Qes=0.4", kPoint,
     "Le '1e-400H' is out of range (too small)"},
    {"NoUnit", "Re=6,Le=0.45,fs=38,Qms=3,Qes=0.4", kPoint, "needs Le with its unit"},
    {"WrongUnit", "Re=6,Le=0.45nH,fs=38,Qms=3,Qes=0.4", kPoint,
     "needs Le as a positive number, not '0.45nH'"},
    {"L2Alone", "Re=6,Le=1mH,fs=38,Qms=3,Qes=0.4,L2=1mH", kPoint, "needs R2 with L2"},
    {"R2Alone", "Re=6,Le=1mH,fs=38,Qms=3,Qes=0.4,R2=9", kPoint, "needs L2 with R2"},
    {"NoPairs", "6.2", kPoint, "needs name=value pairs separated by ';' or ',', not '6.2'"},
    {"EmptyPair", "Re=6,,Le=1mH,fs=38,Qms=3,Qes=0.4", kPoint, "needs name=value pairs"},
    // Under a comma locale "," belongs to the numbers: the pairs run together.
    {"CommaListUnderCommaDecimal", "Re=6,2,Le=1mH,fs=38,Qms=3,Qes=0,4", kComma,
     "needs Re as a positive number, not '6,2,Le=1mH,fs=38,Qms=3,Qes=0,4'"},
};

class ReadBad : public testing::TestWithParam<BadCase> {};

TEST_P(ReadBad, SaysWhatIsWrong) {
    const TSpeakerText read = ReadSpeaker(GetParam().text, GetParam().settings);
    EXPECT_FALSE(read.speaker);
    EXPECT_NE(read.problem.find(GetParam().problem), std::string::npos) << read.problem;
}
INSTANTIATE_TEST_SUITE_P(Table, ReadBad, testing::ValuesIn(kBadTexts), CaseName());

} // namespace
} // namespace korvane::speaker
