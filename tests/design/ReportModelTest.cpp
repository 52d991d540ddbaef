// The report's typed blocks: what each face relies on when it renders them
// in its own words (the text here, the designer's translation elsewhere).

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/FilterDesign.h"
#include "design/ReportFormat.h"
#include "design/ReportModel.h"

namespace korvane::design {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The highest %N of a wording: the arguments it takes.
std::size_t Placeholders(const char* text) {
    std::size_t most = 0;
    for (const char* c = text; *c != '\0'; ++c)
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9')
            most = std::max(most, static_cast<std::size_t>(c[1] - '0'));
    return most;
}

// Every phrase has as many arguments as its wording places, and every
// number is finite (what is not is a word), however deep the cell.
void CheckCell(const TReportCell& cell, std::set<TKey>& seen) {
    using Kind = TReportCell::TKind;
    if (cell.kind == Kind::Number) {
        EXPECT_TRUE(std::isfinite(cell.value));
    }
    if (cell.kind != Kind::Phrase)
        return;
    seen.insert(cell.key);
    EXPECT_EQ(cell.args.size(), Placeholders(KeyText(cell.key))) << KeyText(cell.key);
    for (const TReportCell& arg : cell.args)
        CheckCell(arg, seen);
}

std::vector<TReportOptions> OptionSets() {
    std::vector<TReportOptions> sets(5);
    sets[1].loads = {TLoad(8), TLoad(8, 68), TLoad()};
    sets[1].btl = true;
    sets[1].dcr_ohm = 0.05;
    sets[1].fsw_Hz = 400000;
    sets[1].supply_V = 24;
    sets[1].zobel = TZobel{8, 0.47};
    sets[1].tolerance = TTolerance{5, 10};
    sets[2].partsInHand = TParts{22, 2.2};
    sets[2].bridgeInHand = TBridge{10, 0.47, 0};
    sets[2].modulation = TModulation::BD;
    sets[2].supply_V = 30;
    sets[2].tolerance = TTolerance{0, 5};
    sets[3].bridgeInHand = TBridge{10, 0, 0.47};
    sets[3].fsw_Hz = 10000;
    sets[3].supply_V = 12;
    sets[3].tolerance = TTolerance{5, 0};
    sets[4].loads = {TLoad(4), TLoad()};
    return sets;
}

TEST(ReportModel, PhrasesTakeTheirArgumentsAndNumbersAreFinite) {
    std::set<TKey> seen;
    const std::vector<TReportOptions> sets = OptionSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        SCOPED_TRACE(i);
        // The last: a zero part, nothing computable.
        const TReport report = i + 1 == sets.size() ? BuildReport(4, 1e160, 0, 2.8e-156, sets[i])
                                                    : BuildReport(4, 20000, 44.88011684043977,
                                                                  1.4124293785310735, sets[i]);
        const TReportModel model = BuildReportModel(report, {"1.41", "45"});
        std::string text;
        for (const TReportPiece& piece : model.pieces) {
            EXPECT_NE(piece.lines.empty(), !piece.table);
            for (const TReportLine& line : piece.lines)
                for (const TReportCell& part : line.parts)
                    CheckCell(part, seen);
            if (!piece.table)
                continue;
            const TReportTable& table = *piece.table;
            ASSERT_FALSE(table.rows.empty());
            // The marks of the filters, where given, are one per row and one
            // per column.
            if (!table.rowFilters.empty()) {
                EXPECT_EQ(table.rowFilters.size(), table.rows.size());
            }
            if (!table.columnFilters.empty()) {
                EXPECT_EQ(table.columnFilters.size(), table.rows.front().size());
            }
            for (const auto& row : table.rows) {
                EXPECT_LE(row.size(), table.rows.front().size());
                for (const TReportCell& cell : row)
                    CheckCell(cell, seen);
            }
        }
    }
    // The sets bring nearly every wording; those they cannot are not found
    // in a report of 4 ohms at 20 kHz.
    EXPECT_GE(seen.size(), 90u);
}

// Without a capacitor across, f_cm is the differential f0: the note says
// where that lies against F, the top of the pass band. A leg inductor is
// chosen for each ratio from f_cm = 1 / (2 pi sqrt(L_leg C_ground)).
TEST(ReportModel, CommonModeOnF0SaysWhereItLiesAgainstF) {
    struct Case {
        double ratio; // f_cm / F
        TKey key;
    };
    const Case cases[] = {
        {0.5, TKey::CommonModeInPassBand},
        {0.95, TKey::CommonModeAtF},
        {1.05, TKey::CommonModeAtF},
        {3.05, TKey::CommonModeAboveF},
    };
    constexpr double F = 20000;
    constexpr double Cground_uF = 0.68;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const double w = 2 * std::acos(-1.0) * c.ratio * F;
        TReportOptions options;
        options.bridgeInHand = TBridge{1e12 / (w * w * Cground_uF), 0, Cground_uF};
        const TReport report = BuildReport(4, F, 44.88011684043977, 1.4124293785310735, options);
        const TReportModel model = BuildReportModel(report, {"1.41", "45"});
        std::vector<const TReportCell*> notes;
        for (const TReportPiece& piece : model.pieces)
            for (const TReportLine& line : piece.lines)
                for (const TReportCell& part : line.parts)
                    if (part.kind == TReportCell::TKind::Phrase && !part.args.empty() &&
                        part.args[0].key == TKey::LayoutInHand)
                        notes.push_back(&part);
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0]->key, c.key);
        ASSERT_EQ(notes[0]->args.size(), 3u);
        EXPECT_NEAR(notes[0]->args[1].value, c.ratio * F, 1e-6 * F);
        EXPECT_NEAR(notes[0]->args[2].value, c.ratio, 1e-9);
    }
}

// A number that is not finite is the word the number's own text would be,
// so that a face that translates the word says what the text says.
TEST(ReportModel, NonFiniteNumbersAreWords) {
    struct Case {
        double value;
        TNumberStyle style;
        TWord word;
    };
    const Case cases[] = {
        {kInf, TNumberStyle::Load, TWord::Open},
        {-kInf, TNumberStyle::Load, TWord::Open},
        {kInf, TNumberStyle::Part, TWord::Unbounded},
        {-kInf, TNumberStyle::Db, TWord::MinusUnbounded},
        {kNaN, TNumberStyle::Frequency, TWord::NotAvailable},
        {kNaN, TNumberStyle::Load, TWord::NotAvailable},
    };
    const TFormatSettings settings;
    const TReportWords w{settings};
    for (const Case& c : cases) {
        const TReportCell cell = NumberCell(c.value, c.style, TUnit::None);
        ASSERT_EQ(cell.kind, TReportCell::TKind::Word);
        EXPECT_EQ(cell.word, c.word);
        const std::string number = c.style == TNumberStyle::Load ? w.Load(c.value)
                                   : c.style == TNumberStyle::Db ? w.Db(c.value)
                                                                 : w.Part(c.value);
        EXPECT_EQ(CellText(cell, settings), number);
    }
    const TReportCell finite = NumberCell(-0.5, TNumberStyle::Db, TUnit::dB);
    EXPECT_EQ(finite.kind, TReportCell::TKind::Number);
    EXPECT_EQ(CellText(finite, settings), w.Db(-0.5));
}

} // namespace
} // namespace korvane::design
