// The curves as CSV: read back by a reader of its own, every point the plot
// draws is there to the last bit, every value between them follows the
// circuit, and the header names each curve whatever the locale.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/CurveCsv.h"
#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "support/CaseName.h"
#include "support/SeparatorsInForce.h"

namespace korvane::design {
namespace {

using Ld = long double;
using Complex = std::complex<Ld>;
constexpr Ld kPi = 3.141592653589793238462643383279502884L;
// In microhenries and microfarads, the units BuildReport takes; Ladder scales them by 1e-6.
constexpr double kL = 59.84015578725304, kC = 0.4708097928436911; // 8 ohm, 30 kHz

// An RFC 4180 reader: fields, quoted or not, lines ending in LF.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // While this is true, commas and line feeds are data and don't end a field.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Tested before the closing quote, or the first half of a doubled quote would end the
            // field. The increment consumes both characters and keeps one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',' || c == '\n') {
            row.push_back(std::move(field));
            // A moved-from string has an unspecified value, so it is cleared before the next field
            // is gathered.
            field.clear();
            // The comma operator puts both actions under the if; row is cleared for the same
            // reason as field.
            if (c == '\n')
                rows.push_back(std::move(row)), row.clear();
        } else {
            field += c;
        }
    }
    // A final line without its LF is reported here and left out of the result.
    EXPECT_TRUE(field.empty() && row.empty() && !quoted) << "the last line has no end";
    return rows;
}

// std::from_chars ignores the locale and rounds correctly, so a shortest round-trip text gives
// back the same bits. It must consume the whole field: "1.5x" is reported as a failure.
double Read(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// The same double, infinities and NaN included.
bool Same(double a, double b) {
    // NaN is unequal even to itself and needs its own test; == already handles infinities.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

struct CsvCase {
    const char* name;
    double R, F, L, C;
    TReportOptions options;
};

TReportOptions WithBridgeAndSpeaker() {
    TReportOptions options;
    options.loads = {8, TLoad{8, 68}, kOpenLoad};
    options.zobel = TZobel{8, 0.47};
    options.dcr_ohm = 0.05;
    options.fsw_Hz = 400000;
    // The 0.68 uF to ground gives this bridge a common mode, a curve with columns in the CSV that
    // the phase plot lacks.
    options.bridgeInHand = TBridge{10, 0.22, 0.68};
    options.btl = true;
    return options;
}

TReportOptions WithThieleSmall() {
    TReportOptions options;
    options.loads = {TLoad(speaker::TThieleSmall{6, 500, 40, 4, 0.5, 200, 3}), 8};
    return options;
}

class CurvesCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(CurvesCsv, HoldsEveryPointOfThePlotExactly) {
    const CsvCase& c = GetParam();
    const TReport report = BuildReport(c.R, c.F, c.L, c.C, c.options);
    const auto rows = ReadCsv(FormatCurvesCsv(report));
    // No thousands separator, so that labels match the header, which writes 1234.5 without
    // grouping.
    const TPlot gain = MakePlot(report, {U'.', 0}, TPlotQuantity::Gain);
    const TPlot phase = MakePlot(report, {U'.', 0}, TPlotQuantity::Phase);

    // The header: a gain and a phase per curve of the magnitude plot.
    std::vector<std::string> header{"f (Hz)"};
    for (const TPlotPanel& panel : gain.panels)
        for (const TPlotCurve& curve : panel.curves) {
            // The panel title keeps curves with the same label in different panels apart.
            const std::string name =
                panel.title.empty() ? curve.label : panel.title + ": " + curve.label;
            header.push_back(name + " gain (dB)");
            header.push_back(name + " phase (deg)");
        }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], header);

    std::vector<double> f;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Must stop the test on a mismatch, because the lookups below index every row by column.
        ASSERT_EQ(rows[i].size(), header.size()) << "line " << i + 1;
        f.push_back(Read(rows[i][0]));
        // At line i, f holds i values, so f[i - 2] is the one before the last. Strict ascent rules
        // out duplicate frequencies and is what lower_bound below relies on.
        if (i > 1) {
            EXPECT_LT(f[i - 2], f.back()) << "line " << i + 1;
        }
    }
    // Finds a frequency by exact equality, with no interpolation, and returns nullopt if no line
    // has it. The + 1 steps over the header row.
    const auto value = [&](double at, std::size_t column) {
        const std::size_t row = std::lower_bound(f.begin(), f.end(), at) - f.begin();
        return row < f.size() && f[row] == at ? std::optional(Read(rows[row + 1][column]))
                                              : std::nullopt;
    };
    // Each curve's points in its column, and no frequency that no curve has.
    std::set<double> sampled;
    for (const TPlot* plot : {&gain, &phase}) {
        // Gains sit in columns 1, 3, 5 and phases in 2, 4, 6, so each plot moves on by two per
        // curve.
        std::size_t column = plot == &gain ? 1 : 2;
        for (std::size_t p = 0; p < plot->panels.size(); ++p) {
            for (const TPlotCurve& curve : plot->panels[p].curves) {
                // The phase plot leaves the common mode out: skip its columns.
                while (plot == &phase && rows[0][column].find(curve.label) == std::string::npos)
                    column += 2;
                for (const TPlotPoint& point : curve.points) {
                    sampled.insert(point.f_Hz);
                    const auto read = value(point.f_Hz, column);
                    ASSERT_TRUE(read) << curve.label << " at " << point.f_Hz;
                    EXPECT_TRUE(Same(*read, point.gain_dB))
                        << rows[0][column] << " at " << point.f_Hz << ": " << *read
                        << " != " << point.gain_dB;
                }
                column += 2;
            }
        }
    }
    // The set is sorted and free of duplicates, so equality also proves that no CSV line has a
    // frequency missing from both plots.
    EXPECT_EQ(std::vector(sampled.begin(), sampled.end()), f);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, CurvesCsv,
    testing::Values(CsvCase{"DefaultLoadsUndampedOpen", 4, 20000, 45, 1.41, {}},
                    CsvCase{"BridgeSpeakerZobel", 8, 30000, kL, kC, WithBridgeAndSpeaker()},
                    CsvCase{"ThieleSmall", 8, 30000, kL, kC, WithThieleSmall()}),
    CaseName());

// H = 1 / (1 + (r + jwL) Y) of the ladder, Y the capacitor, load and Zobel.
Complex Ladder(Ld r, const TLoad& load, const std::optional<TZobel>& zobel, Ld f) {
    const Complex j(0, 1);
    const Ld w = 2 * kPi * f;
    Complex y = j * w * (kC * 1e-6L);
    // An open load has zero admittance and adds nothing to the sum.
    if (!std::isinf(load.R_ohm))
        y += 1.0L / (static_cast<Ld>(load.R_ohm) + j * w * (load.Le_uH * 1e-6L));
    // The Zobel's resistor and capacitor are in series: their impedances add before the inversion.
    // The division by w means f must not be 0.
    if (zobel)
        y += 1.0L / (static_cast<Ld>(zobel->R_ohm) + 1.0L / (j * w * (zobel->C_uF * 1e-6L)));
    return 1.0L / (1.0L + (r + j * w * (kL * 1e-6L)) * y);
}

TEST(CurvesCsvValues, FollowTheCircuitOnEveryLine) {
    TReportOptions options;
    options.loads = {8, TLoad{8, 68}, kOpenLoad};
    options.zobel = TZobel{8, 0.47};
    options.dcr_ohm = 0.05;
    const auto rows = ReadCsv(FormatCurvesCsv(BuildReport(8, 30000, kL, kC, options)));
    // Keeps the loop below from passing on a nearly empty table.
    ASSERT_GT(rows.size(), 100u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double f = Read(rows[i][0]);
        // Without a bridge the curves are just the loads in order, so load k has its gain in
        // column 1 + 2k and its phase in 2 + 2k.
        for (std::size_t k = 0; k < options.loads.size(); ++k) {
            const Complex h = Ladder(0.05L, options.loads[k], options.zobel, f);
            EXPECT_NEAR(Read(rows[i][1 + 2 * k]), static_cast<double>(20 * std::log10(std::abs(h))),
                        1e-9)
                << rows[0][1 + 2 * k] << " at " << f;
            // The same angle, whichever turn the continuous phase is on.
            const double turn = std::remainder(
                Read(rows[i][2 + 2 * k]) - static_cast<double>(std::arg(h) * 180 / kPi), 360.0);
            // A continuous phase of -190 degrees against an arg of 170 differs by -360, which
            // std::remainder reduces to 0.
            EXPECT_NEAR(turn, 0, 1e-7) << rows[0][2 + 2 * k] << " at " << f;
        }
    }
}

TEST(CurvesCsvHeader, IsTheSameUnderEveryLocale) {
    TReportOptions options;
    // 2.5 would show a changed decimal mark, and 1234.5 an added thousands separator as well.
    options.loads = {2.5, TLoad{1234.5, 6.8}};
    const TReport report = BuildReport(4, 20000, 45, 1.41, options);
    const std::string dot = FormatCurvesCsv(report);
    // Declared after dot is made and alive to the end of the test, so only the second formatting
    // runs with these separators in force.
    test::SeparatorsInForce comma({U',', U'\u00A0'});
    EXPECT_EQ(FormatCurvesCsv(report), dot);
    EXPECT_EQ(dot.substr(0, dot.find('\n')),
              "f (Hz),2.5 ohm gain (dB),2.5 ohm phase (deg),1234.5 ohm + 6.8 uH gain (dB),"
              "1234.5 ohm + 6.8 uH phase (deg)");
}

TEST(CsvField, QuotedOnlyWhenItMustBe) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"8 ohm gain (dB)", "8 ohm gain (dB)"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.field) << c.text;
        // Each text must also survive the trip back as one row with one field, the empty text
        // included. The "\n" is added because ReadCsv wants every line ended.
        const std::vector<std::vector<std::string>> back{{c.text}};
        EXPECT_EQ(ReadCsv(CsvField(c.text) + "\n"), back);
    }
}

} // namespace
} // namespace korvane::design
