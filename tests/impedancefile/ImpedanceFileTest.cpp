// Measured impedance files: each bad file with the line and words of its
// message, the bounds, the accepted spellings, Z exact at the points and
// log-linear between them, the coil model fitted back from curves made by
// it, and a loudspeaker model's curve within the interpolation's stated
// error and its extension within 0.2 %.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "impedancefile/ImpedanceFile.h"
#include "support/CaseName.h"

namespace korvane::impedancefile {
namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.141592653589793238462643383279502884;

std::string Text(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// The file of a model at 10 points per octave from f_low, `count` points.
template <class Model> std::string FileOf(const Model& z, double fLow, int count) {
    std::string text = "* freq  mag  phase\n";
    for (int k = 0; k < count; ++k) {
        const double f = fLow * std::exp2(k / 10.0);
        const Complex v = z(f);
        text += Text(f) + "\t" + Text(std::abs(v)) + "\t" + Text(std::arg(v) * 180 / kPi) + "\n";
    }
    return text;
}

struct BadCase {
    const char* name;
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    TImpedanceError error;
};

class BadFile : public testing::TestWithParam<BadCase> {};

TEST_P(BadFile, IsRefusedAtItsLine) {
    const TReadImpedance read = ParseImpedance(GetParam().text);
    EXPECT_FALSE(read.curve);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, GetParam().error.line);
    EXPECT_EQ(read.error->problem, GetParam().error.problem);
}

const std::string kGood = "100 8 0\n200 8 10\n";

std::string Lines(std::size_t count, const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += line;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFile,
    testing::Values(
        BadCase{"Empty", "", {0, "the file has fewer than two points"}},
        BadCase{"OnePoint", "# one\n100 8 0\n", {0, "the file has fewer than two points"}},
        BadCase{"TwoNumbers",
                kGood + "300 8\n",
                {3, "the line has fewer than three numbers (frequency, magnitude, phase)"}},
        BadCase{"DecimalComma", kGood + "300 8,5 0\n", {3, "the magnitude '8,5' is not a number"}},
        BadCase{"TrailingText", "100x 8 0\n", {1, "the frequency '100x' is not a number"}},
        BadCase{"Word", "100 8 zero\n", {1, "the phase 'zero' is not a number"}},
        BadCase{"Hexadecimal", "0x10 8 0\n", {1, "the frequency '0x10' is not a number"}},
        BadCase{"Infinite", "100 inf 0\n", {1, "the magnitude 'inf' is not a finite number"}},
        BadCase{"NotANumber", "100 8 nan\n", {1, "the phase 'nan' is not a finite number"}},
        BadCase{"Overflow", "1e999 8 0\n", {1, "the frequency '1e999' is not a number"}},
        BadCase{"ZeroFrequency", "0 8 0\n", {1, "the frequency '0' is not above 0 Hz"}},
        BadCase{"NegativeFrequency", "-5 8 0\n", {1, "the frequency '-5' is not above 0 Hz"}},
        BadCase{"RepeatedFrequency",
                "100 8 0\n# between\n1e2 8 0\n",
                {3, "the frequency '1e2' is not above the previous point's '100'"}},
        BadCase{"FallingFrequency",
                kGood + "150 8 0\n",
                {3, "the frequency '150' is not above the previous point's '200'"}},
        BadCase{"ZeroMagnitude", "100 0 0\n", {1, "the magnitude '0' is not above 0 ohms"}},
        BadCase{"NegativeMagnitude", "100 -8 0\n", {1, "the magnitude '-8' is not above 0 ohms"}},
        BadCase{
            "PhaseAbove", "100 8 90.001\n", {1, "the phase '90.001' is outside -90 to 90 degrees"}},
        BadCase{"PhaseBelow", "100 8 -91\n", {1, "the phase '-91' is outside -90 to 90 degrees"}},
        BadCase{"LongLine",
                kGood + "#" + std::string(1000, 'x') + "\n",
                {3, "the line is longer than 1000 bytes"}},
        BadCase{"LongLastLine",
                kGood + std::string(1001, ' '),
                {3, "the line is longer than 1000 bytes"}},
        BadCase{"TooManyLines",
                kGood + Lines(kMaxLines - 1, "\n"),
                {0, "the file has more than 100000 lines"}}),
    CaseName());

struct GoodCase {
    const char* name;
    friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::vector<TImpedancePoint> points;
};

class GoodFile : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodFile, GivesItsPoints) {
    const TReadImpedance read = ParseImpedance(GetParam().text);
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->problem;
    ASSERT_TRUE(read.curve);
    const auto points = read.curve->Points();
    EXPECT_EQ(std::vector(points.begin(), points.end()), GetParam().points);
}

const std::vector<TImpedancePoint> kTwo{{100, 8, 0}, {200, 8, 10}};

INSTANTIATE_TEST_SUITE_P(
    Table, GoodFile,
    testing::Values(
        GoodCase{"Plain", kGood, kTwo},
        GoodCase{"CrLfTabsAndNoLastLineEnd", "100\t8\t0\r\n \t200  8 10", kTwo},
        GoodCase{"CommentsAndBlanks", "* a\n# b\n  ; c\n\n  \r\n100 8 0\n#\n200 8 10\n", kTwo},
        GoodCase{"FurtherColumnsIgnored", "100 8 0 x y\n200 8 10 -1e999\n", kTwo},
        GoodCase{"Spellings",
                 "1e2 +8 -0\n2.0E+02 8.000 +10\n400 1 -90\n800 .5 90\n",
                 {{100, 8, 0}, {200, 8, 10}, {400, 1, -90}, {800, 0.5, 90}}},
        GoodCase{"LongestLines",
                 kGood + "#" + std::string(999, 'x') + "\n#" + std::string(999, 'x') + "\r\n",
                 kTwo},
        GoodCase{"MostLines", kGood + Lines(kMaxLines - 2, "\n"), kTwo}),
    CaseName());

TEST(ImpedanceCurve, ExactAtThePointsLogLinearBetweenHeldBelow) {
    const auto read = ParseImpedance("100 4 -30\n400 16 30\n1600 16 60\n");
    ASSERT_TRUE(read.curve);
    const TImpedanceCurve& z = *read.curve;
    for (const TImpedancePoint& p : z.Points())
        EXPECT_EQ(z.Polar(p.f_Hz), p);
    // A quarter and a half of the way in ln f: |Z| and the phase as far.
    const struct {
        double f, magnitude, phase;
    } between[] = {{100 * std::sqrt(2.0), 4 * std::sqrt(2.0), -15},
                   {200, 8, 0},
                   {800, 16, 45},
                   {0, 4, -30},
                   {50, 4, -30}};
    for (const auto& b : between) {
        const TImpedancePoint p = z.Polar(b.f);
        EXPECT_NEAR(p.magnitude_ohm, b.magnitude, 1e-13 * b.magnitude) << b.f;
        EXPECT_NEAR(p.phase_deg, b.phase, 1e-12) << b.f;
        EXPECT_NEAR(std::abs(z.At(b.f) - std::polar(b.magnitude, b.phase * kPi / 180)), 0,
                    1e-12 * b.magnitude)
            << b.f;
    }
    EXPECT_EQ(z.Held().from_Hz, 0);
    EXPECT_EQ(z.Held().to_Hz, 100);
    EXPECT_EQ(z.Modelled().from_Hz, 1600);
    EXPECT_TRUE(std::isinf(z.Modelled().to_Hz));
    EXPECT_TRUE(std::isnan(z.At(-1).real()));
}

struct CoilCase {
    const char* name;
    friend void PrintTo(const CoilCase& c, std::ostream* os) { *os << c.name; }
    double Re, Le_uH, R2, L2_uH;
};

class CoilFit : public testing::TestWithParam<CoilCase> {};

// A curve made by the coil model alone, from 20 Hz to 20 kHz: with Re given,
// the fit finds Le, L2 and R2 to a relative 1e-6 (the golden-section search
// settles tau to some 1e-8), and the extension follows the model.
TEST_P(CoilFit, RecoversTheCoil) {
    const CoilCase& c = GetParam();
    const auto model = [&](double f) {
        const Complex jw(0, 2 * kPi * f);
        const Complex branch = jw * (c.L2_uH * 1e-6);
        return c.Re + jw * (c.Le_uH * 1e-6) +
               (c.L2_uH > 0 ? c.R2 * branch / (c.R2 + branch) : Complex(0));
    };
    const auto read = ParseImpedance(FileOf(model, 20, 101), c.Re);
    ASSERT_TRUE(read.curve);
    const TCoil& coil = read.curve->Coil();
    EXPECT_TRUE(read.curve->ReGiven());
    EXPECT_EQ(coil.Re_ohm, c.Re);
    EXPECT_NEAR(coil.Le_uH, c.Le_uH, 1e-6 * c.Le_uH);
    EXPECT_NEAR(coil.L2_uH, c.L2_uH, 1e-6 * std::max(c.L2_uH, c.Le_uH));
    if (c.L2_uH > 0) {
        EXPECT_NEAR(coil.R2_ohm, c.R2, 1e-6 * c.R2);
    }
    for (const double f : {25000.0, 1e5, 2e6})
        EXPECT_NEAR(std::abs(read.curve->At(f) / model(f) - 1.0), 0, 1e-6) << f;
}

INSTANTIATE_TEST_SUITE_P(Table, CoilFit,
                         testing::Values(CoilCase{"Woofer", 6, 300, 4, 500},
                                         CoilCase{"Tweeter", 3.2, 40, 20, 60},
                                         CoilCase{"PureInductance", 8, 500, 0, 0}),
                         CaseName());

// A loudspeaker's Thiele-Small model: Re + j w Le in series with Res, Lces
// and Cmes in parallel.
Complex ThieleSmall(double f) {
    constexpr double Re = 6, Le = 0.5e-3, fs = 40, Qms = 4, Qes = 0.5;
    const double Res = Re * Qms / Qes;
    const double Cmes = Qes / (2 * kPi * fs * Re);
    const double Lces = 1 / ((2 * kPi * fs) * (2 * kPi * fs) * Cmes);
    const Complex jw(0, 2 * kPi * f);
    return Re + jw * Le + 1.0 / (1 / Res + 1.0 / (jw * Lces) + jw * Cmes);
}

TEST(LoudspeakerCurve, WithinTheStatedErrors) {
    // 10 Hz to 20480 Hz, 10 points per octave.
    const auto read = ParseImpedance(FileOf(ThieleSmall, 10, 111));
    ASSERT_TRUE(read.curve);
    const TImpedanceCurve& z = *read.curve;
    const auto points = z.Points();

    // Between points: |ln(Z / Z_true)| <= h^2 / 8 max |d^2 ln Z / dx^2|, the
    // largest second derivative taken on a fine grid of the interval (10 %
    // of room for the grid missing the very top).
    const auto lnZ = [](double x) { return std::log(ThieleSmall(std::exp(x))); };
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const double x1 = std::log(points[k].f_Hz), x2 = std::log(points[k + 1].f_Hz);
        const double h = x2 - x1, d = 1e-4;
        double bend = 0;
        for (int i = 0; i <= 40; ++i) {
            const double x = x1 + h * i / 40;
            bend = std::max(bend, std::abs(lnZ(x + d) - 2.0 * lnZ(x) + lnZ(x - d)) / (d * d));
        }
        for (int i = 1; i < 10; ++i) {
            const double f = std::exp(x1 + h * i / 10);
            const double error = std::abs(std::log(z.At(f) / ThieleSmall(f)));
            EXPECT_LE(error, 1.1 * h * h / 8 * bend + 1e-12) << f;
        }
    }

    // Re from the low end: at or above the true 6 ohms, within 0.02 %.
    EXPECT_GE(z.Coil().Re_ohm, 6);
    EXPECT_LE(z.Coil().Re_ohm, 6.001);
    // Above the range the coil model leaves out only the motional part
    // (0.02 ohm against |Z| of 64 ohms at 20 kHz): within 0.2 % up to 2 MHz
    // (0.07 % at most measured).
    for (double f = 20480 * 1.1; f < 2e6; f *= 1.5)
        EXPECT_LE(std::abs(z.At(f) / ThieleSmall(f) - 1.0), 0.002) << f;
    // Below it, the lowest point held down to DC.
    EXPECT_EQ(z.At(0), z.At(10));
}

class ImpedanceFile : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/korvane-impedance-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

TEST_F(ImpedanceFile, ReadsWhatItsTextSays) {
    const std::string text = FileOf(ThieleSmall, 10, 111);
    std::ofstream(folder_ + "/z.txt") << text;
    const auto read = ReadImpedanceFile(folder_ + "/z.txt");
    ASSERT_TRUE(read.curve);
    const auto parsed = ParseImpedance(text);
    EXPECT_TRUE(std::equal(read.curve->Points().begin(), read.curve->Points().end(),
                           parsed.curve->Points().begin(), parsed.curve->Points().end()));
    // A pipe whose writer has gone: what it holds.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], kGood.data(), kGood.size()), static_cast<ssize_t>(kGood.size()));
    close(ends[1]);
    const auto piped = ReadImpedanceFile("/proc/self/fd/" + std::to_string(ends[0]));
    close(ends[0]);
    ASSERT_TRUE(piped.curve);
    EXPECT_EQ(piped.curve->Points().size(), 2u);
}

TEST_F(ImpedanceFile, RefusesWhatCannotBeRead) {
    const std::string fifo = folder_ + "/fifo", big = folder_ + "/big";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Larger than the bounds allow, and sparse: refused by its size alone.
    const int fd = open(big.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMaxLines * (kMaxLineBytes + 2) + 1)), 0);
    close(fd);
    const struct {
        std::string path;
        TImpedanceError error;
    } cases[] = {
        {folder_ + "/missing", {0, "No such file or directory"}},
        {folder_, {0, "Is a directory"}},
        // No writer: read as empty at once, never waited for.
        {fifo, {0, "the file has fewer than two points"}},
        {"/dev/zero", {1, "the line is longer than 1000 bytes"}},
        {big, {0, "the file is larger than 100000 lines of 1000 bytes can be"}},
    };
    for (const auto& c : cases) {
        const auto read = ReadImpedanceFile(c.path);
        EXPECT_FALSE(read.curve) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
    }
    EXPECT_EQ(ErrorText("z.txt", {0, "Is a directory"}), "'z.txt': Is a directory");
    EXPECT_EQ(ErrorText("z.txt", {7, "the phase '95' is outside -90 to 90 degrees"}),
              "'z.txt' line 7: the phase '95' is outside -90 to 90 degrees");
}

} // namespace
} // namespace korvane::impedancefile
