/*
 * Turns a finished TReport into a TReportModel, a list of prose and table pieces made of typed
 * cells, with words and phrases held as keys. BuildReportModel walks the report in reading order
 * and hands one Builder to the block functions, which append to its model. NumberCell, WordCell,
 * TextCell and PhraseCell make the cells, and the short helpers above Builder fix style and unit.
 * Optional parts of the report decide which blocks appear, and the block functions dereference
 * them unchecked, so the tests in the callers matter. Filters on tables, rows, columns and notes
 * tell the single-ended figures from the bridge's.
 */
#include "design/ReportModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "design/ReportFormat.h"

namespace korvane::design {

// Number cells hold finite values; anything else becomes a word here, so callers can pass a NaN or
// an infinity straight from a calculation without testing it first.
TReportCell NumberCell(double value, TNumberStyle style, TUnit unit) {
    // NaN marks a figure that could not be computed, and it is tested before the style, so even a
    // load shows NotAvailable.
    if (std::isnan(value))
        return WordCell(TWord::NotAvailable);
    if (std::isinf(value)) {
        // An infinite resistance is an open circuit, so a load reads Open, whatever the sign. In
        // other styles the sign picks the word: +inf gives Unbounded and -inf gives
        // MinusUnbounded.
        if (style == TNumberStyle::Load)
            return WordCell(TWord::Open);
        return WordCell(value > 0 ? TWord::Unbounded : TWord::MinusUnbounded);
    }
    TReportCell cell;
    cell.kind = TReportCell::TKind::Number;
    cell.value = value;
    cell.style = style;
    cell.unit = unit;
    return cell;
}

TReportCell WordCell(TWord word) {
    TReportCell cell;
    cell.kind = TReportCell::TKind::Word;
    cell.word = word;
    return cell;
}

TReportCell TextCell(std::string text) {
    TReportCell cell;
    cell.kind = TReportCell::TKind::Text;
    cell.text = std::move(text);
    return cell;
}

// The arguments are cells themselves, so a phrase can hold numbers, words or further phrases.
// CommonModeOnF0, for one, puts a layout's phrase inside a longer one.
TReportCell PhraseCell(TKey key, std::vector<TReportCell> args) {
    TReportCell cell;
    cell.kind = TReportCell::TKind::Phrase;
    cell.key = key;
    cell.args = std::move(args);
    return cell;
}

namespace {

using Cells = std::vector<TReportCell>;
using Filter = std::optional<TFilterKind>;

TReportCell Key(TKey key, Cells args = {}) {
    return PhraseCell(key, std::move(args));
}

// A row name one step in, used for the rows that belong to the heading or main row above them.
TReportCell Sub(TKey key) {
    TReportCell cell = Key(key);
    cell.indent = 1;
    return cell;
}

TReportCell Num(double value, TNumberStyle style, TUnit unit) {
    return NumberCell(value, style, unit);
}

TReportCell Word(TWord word) {
    return WordCell(word);
}

// A default cell, used for the corner of a table's head and to pad heading rows to the table's
// width.
TReportCell Empty() {
    return {};
}

// Figures that describe what was put in, such as a load, a frequency limit or a percentage, take
// the Load style whatever their unit. An infinite one therefore reads Open.
TReportCell LoadNumber(double value, TUnit unit = TUnit::Ohm) {
    return Num(value, TNumberStyle::Load, unit);
}

TReportCell Part(double value, TUnit unit) {
    return Num(value, TNumberStyle::Part, unit);
}

TReportCell Hz(double value) {
    return Num(value, TNumberStyle::Frequency, TUnit::Hz);
}

TReportCell Db(double value) {
    return Num(value, TNumberStyle::Db, TUnit::dB);
}

// A capacitor of zero means the layout has none, so it reads NotFitted instead of 0 uF. The test
// is `> 0`, so a NaN also ends up there and does not reach NumberCell.
TReportCell Fitted(double value) {
    return value > 0 ? Part(value, TUnit::uF) : Word(TWord::NotFitted);
}

// A resistance of zero gets a phrase of its own with no number in it. The caller decides how many
// windings count: BridgeBlocks passes twice the value for the differential mode and the plain
// value for the common mode.
TReportCell DcrPhrase(double dcr_ohm) {
    return dcr_ohm > 0 ? Key(TKey::Dcr, {LoadNumber(dcr_ohm)}) : Key(TKey::NoDcr);
}

// A load as typed: "8", "8 + 68 uH", a Thiele-Small load by R_e, L_e and
// f_s.
TReportCell LoadCell(double R_ohm, double Le_uH,
                     const std::optional<speaker::TThieleSmall>& thieleSmall,
                     const std::shared_ptr<const TMeasuredLoad>& measured = nullptr) {
    // The order of the tests is the order of precedence: a measured load is named by its file even
    // if it also has Thiele-Small data, and that data in turn wins over a plain R and L_e.
    if (measured)
        return Key(TKey::LoadMeasured, {TextCell(measured->file)});
    if (thieleSmall)
        return Key(TKey::LoadThieleSmall, {LoadNumber(R_ohm), LoadNumber(Le_uH, TUnit::uH),
                                           LoadNumber(thieleSmall->fs_Hz, TUnit::Hz)});
    return Le_uH > 0
               ? Key(TKey::LoadWithInductance, {LoadNumber(R_ohm), LoadNumber(Le_uH, TUnit::uH)})
               : LoadNumber(R_ohm);
}

TReportCell ModulationCell(TModulation modulation) {
    return TextCell(std::string(ModulationName(modulation)));
}

// Both splits map to one filter, so Across and ToGround rows are shown or hidden together. Code
// that collects filters has to expect the same one twice.
TFilterKind FilterOf(TBridgeLayout layout) {
    return layout == TBridgeLayout::Given ? TFilterKind::BridgeInHand : TFilterKind::BridgeSplit;
}

TKey LayoutKey(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return TKey::LayoutAcross;
    case TBridgeLayout::ToGround:
        return TKey::LayoutToGround;
    case TBridgeLayout::Given:
        // Given leaves the switch for the return below it, which also gives the function a result
        // on each path. With no default label, a compiler can warn when a new layout is not
        // handled.
        break;
    }
    return TKey::LayoutInHand;
}

// The layouts whose differential mode differs: the splits share one.
std::vector<const TBridgeLayoutReport*> DistinctDifferentialModes(const TReport& report) {
    // Across stands for both splits, so ToGround is left out. The pointers point into the report
    // and are valid only as long as it is; without a bridge the list is empty.
    std::vector<const TBridgeLayoutReport*> layouts;
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            if (layout.layout != TBridgeLayout::ToGround)
                layouts.push_back(&layout);
    return layouts;
}

// A column of the figures shared by a bridge's splits, or of the bridge in
// hand.
TKey SharedColumn(TBridgeLayout layout) {
    // For tables built from DistinctDifferentialModes, where one column speaks for both splits.
    // RatingsColumn is the counterpart that names them apart.
    return layout == TBridgeLayout::Given ? TKey::ColumnBridgeInHand
                                          : TKey::ColumnBridgeEitherSplit;
}

// Collects the pieces in order. A piece holds either lines of prose or one table: prose added
// after a table opens a new piece, while consecutive lines share one.
class Builder {
public:
    void Line(Cells parts, int indent = 0) {
        // The cells of one call form a single line, so a sentence can be put together from several
        // phrases.
        Prose().push_back({std::move(parts), indent, false, {}});
    }
    void Line(TReportCell part, int indent = 0) { Line(Cells{std::move(part)}, indent); }
    // A note on the table just made, indented under it.
    void Note(TReportCell part, std::vector<TFilterKind> filters = {}) {
        // The note flag and the indent of 2 match the tables' own indent. The filters name the
        // variants the note applies to, and an empty list leaves it untied to any.
        Prose().push_back({{std::move(part)}, 2, true, std::move(filters)});
    }
    void Blank() { Prose().push_back({}); }

    // Returns a reference into the model's last piece. Adding another piece may move the pieces,
    // so callers finish the rows before they add a note, a line or another table, and gather notes
    // in a vector while a table is being filled.
    TReportTable& Table(TTableKind kind, Filter filter, int indent, Cells head) {
        TReportPiece piece;
        // The head goes in as the table's first row, so `rows` is not empty from here on. AddRow
        // depends on that when it starts the row filters.
        piece.table = TReportTable{kind, filter, {std::move(head)}, {}, {}, indent};
        model.pieces.push_back(std::move(piece));
        return *model.pieces.back().table;
    }

    TReportModel model;

private:
    std::vector<TReportLine>& Prose() {
        // A table at the end, or no piece at all, means there is no prose to extend, so a fresh
        // piece is started.
        if (model.pieces.empty() || model.pieces.back().table)
            model.pieces.emplace_back();
        return model.pieces.back().lines;
    }
};

// A row and the filter it belongs to; the table's rowFilters kept in step.
void AddRow(TReportTable& table, Cells row, Filter filter = std::nullopt) {
    // Row filters start with the first row that has one, and the rows before it are given none.
    // With just the head present, one empty entry is filled in and the new filter follows, making
    // two filters for two rows. On a table with no rows at all the fill would add nothing and the
    // filter would be lost, so the head must be there.
    if (table.rowFilters.empty() && filter)
        table.rowFilters.assign(table.rows.size(), std::nullopt);
    table.rows.push_back(std::move(row));
    // Once the list has begun, a row without a filter adds an empty entry too; otherwise later
    // filters would slide onto the wrong rows. A table without filtered rows keeps the list empty.
    if (!table.rowFilters.empty())
        table.rowFilters.push_back(filter);
}

// One row per load, for the single-ended filter and for the bridge alike; the kind and the filter
// tell the two tables apart.
void LoadTable(Builder& out, const std::vector<TLoadResponse>& rows, TTableKind kind,
               TFilterKind filter) {
    TReportTable& table = out.Table(kind, filter, 2,
                                    {Key(TKey::ColumnLoad), Key(TKey::ColumnQ), Key(TKey::ColumnF0),
                                     Key(TKey::ColumnGainAtF), Key(TKey::ColumnMinus3dB),
                                     Key(TKey::ColumnPeak), Key(TKey::ColumnPeakAt)});
    for (const TLoadResponse& row : rows) {
        TReportCell load = LoadCell(row.load_ohm, row.loadLe_uH, row.thieleSmall, row.measured);
        TReportCell peak;
        TReportCell peakAt;
        // Three outcomes are kept apart: no peak in the result gives None, a peak that IsPeaked
        // rejects gives Flat, and a real one gives its height and frequency. The first two have no
        // frequency to show.
        if (!row.peak) {
            peak = Word(TWord::None);
            peakAt = Word(TWord::Missing);
        } else if (std::isnan(row.peak->height_dB) || IsPeaked(row.peak)) {
            // A NaN height comes here on purpose: Db turns it into NotAvailable, whereas the
            // branch below would report a figure that could not be computed as a flat response.
            peak = Db(row.peak->height_dB);
            peakAt = Hz(row.peak->f_Hz);
        } else {
            peak = Word(TWord::Flat);
            peakAt = Word(TWord::Missing);
        }
        // A load with no single f0 or Q shows none.
        AddRow(table,
               {std::move(load), row.secondOrder ? Part(row.Q, TUnit::None) : Word(TWord::Missing),
                row.secondOrder ? Hz(row.f0_Hz) : Word(TWord::Missing), Db(row.gainAtF_dB),
                Hz(row.fMinus3dB_Hz), std::move(peak), std::move(peakAt)});
    }
}

// Where a common mode that lands on the differential f0 lies against F: the
// pass band ends at F, so an f_cm within the 10 % that standard parts are
// allowed of F sits at its top, one further up is above it and filters
// nothing the amplifier means to pass, one lower lies within it. An f_cm
// that cannot be computed lies nowhere.
TReportCell CommonModeOnF0(TKey layout, double fcm_Hz, double F_Hz) {
    // With F at 25 kHz, an f_cm of 30 kHz gives 1.2 and is above F, 24 kHz gives 0.96 and is at F,
    // and 20 kHz gives 0.8 and is in the pass band.
    const double ratio = fcm_Hz / F_Hz;
    // Catches a NaN f_cm as well as an F of zero. The comparisons below would all be false for NaN
    // and so claim that it lies at F. The phrase used here leaves the ratio out.
    if (!std::isfinite(ratio))
        return Key(TKey::CommonModeOnF0, {Key(layout), Hz(fcm_Hz)});
    const TKey key = ratio > 1.1   ? TKey::CommonModeAboveF
                     : ratio < 0.9 ? TKey::CommonModeInPassBand
                                   : TKey::CommonModeAtF;
    return Key(key, {Key(layout), Hz(fcm_Hz), Part(ratio, TUnit::None)});
}

// Writes the bridge in three steps: the parts of each layout, the loads for each distinct
// differential mode, and the common mode with its notes. `dcr_ohm` is the resistance of one leg's
// inductor.
void BridgeBlocks(Builder& out, const TBridgeReport& bridge, double dcr_ohm, double F_Hz) {
    out.Blank();
    out.Line(Key(TKey::BridgeIntro, {ModulationCell(bridge.modulation)}));
    TReportTable& parts =
        out.Table(TTableKind::BridgeParts, std::nullopt, 2,
                  {Empty(), Key(TKey::ColumnLPerLeg), Key(TKey::ColumnCAcross),
                   Key(TKey::ColumnCToGround), Key(TKey::ColumnF0), Key(TKey::ColumnQ)});
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        const TFilterKind filter = FilterOf(layout.layout);
        AddRow(parts,
               {Key(LayoutKey(layout.layout)), Part(layout.parts.Lleg_uH, TUnit::uH),
                Fitted(layout.parts.Cacross_uF), Fitted(layout.parts.Cground_uF), Hz(layout.f0_Hz),
                Part(layout.Q, TUnit::None)},
               filter);
        // The Butterworth parts go under their layout's row for comparison, with the same filter
        // so that the two stay together. The row stops after the capacitors and has no f0 or Q
        // cells.
        if (layout.butterworth)
            AddRow(parts,
                   {Sub(TKey::RowButterworth), Part(layout.butterworth->Lleg_uH, TUnit::uH),
                    Fitted(layout.butterworth->Cacross_uF), Fitted(layout.butterworth->Cground_uF)},
                   filter);
    }
    out.Note(Key(TKey::BridgeF0Note));

    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        // The two splits share their differential mode: one table for both.
        if (layout.layout == TBridgeLayout::ToGround)
            continue;
        const bool given = layout.layout == TBridgeLayout::Given;
        // Load current passes through the inductors of both legs, so their resistances add: 0.05
        // ohm per leg is given as 0.1 ohm here. The common mode below counts one leg.
        out.Line(Key(given ? TKey::BridgeLoadsInHand : TKey::BridgeLoads, {DcrPhrase(2 * dcr_ohm)}),
                 2);
        LoadTable(out, layout.loads, TTableKind::BridgeLoads, FilterOf(layout.layout));
    }

    out.Line(Key(TKey::CommonMode, {DcrPhrase(dcr_ohm)}), 2);
    TReportTable& common = out.Table(TTableKind::CommonMode, std::nullopt, 2,
                                     {Empty(), Key(TKey::ColumnFcm), Key(TKey::ColumnQcm)});
    // Notes wait here until the table is complete, since adding one opens a new piece and could
    // leave `common` dangling.
    std::vector<std::pair<TReportCell, TFilterKind>> notes;
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        const TCommonModeReport& mode = layout.commonMode;
        const TFilterKind filter = FilterOf(layout.layout);
        // A layout may have no common-mode resonance at all. It still gets a row, with words for
        // figures, and a note. The `continue` keeps the code below from dereferencing an empty
        // f0_Hz.
        if (!mode.f0_Hz) {
            AddRow(common, {Key(LayoutKey(layout.layout)), Word(TWord::None), Word(TWord::Missing)},
                   filter);
            notes.emplace_back(Key(TKey::NoCommonMode, {Key(LayoutKey(layout.layout))}), filter);
            continue;
        }
        // Q is read unchecked, so it has to be set whenever f0_Hz is.
        AddRow(common, {Key(LayoutKey(layout.layout)), Hz(*mode.f0_Hz), Part(*mode.Q, TUnit::None)},
               filter);
        // Only a common mode that falls on the differential f0 needs a remark; CommonModeOnF0
        // picks the wording by where that lies against F.
        if (mode.atDifferentialF0)
            notes.emplace_back(CommonModeOnF0(LayoutKey(layout.layout), *mode.f0_Hz, F_Hz), filter);
    }
    // Each note carries the filter of the row it explains, so it appears and disappears with that
    // row.
    for (auto& [note, filter] : notes)
        out.Note(std::move(note), {filter});
}

// Needs fsw_Hz and attenuationAtFsw_dB to be set. With a bridge it also needs the differential
// ripple frequency and both attenuations of each layout, all read unchecked.
void AttenuationBlocks(Builder& out, const TReport& report) {
    out.Blank();
    out.Line(Key(TKey::Attenuation, {Hz(*report.fsw_Hz), Db(*report.attenuationAtFsw_dB)}));
    if (!report.bridge)
        return;
    const TBridgeReport& bridge = *report.bridge;
    // Two frequencies are named because the columns differ: the differential figures belong to the
    // frequency of the differential ripple, which goes with the modulation, and the common-mode
    // figures to fsw.
    out.Line(Key(TKey::BridgeAttenuation, {ModulationCell(bridge.modulation),
                                           Hz(*bridge.differentialRipple_Hz), Hz(*report.fsw_Hz)}));
    TReportTable& table =
        out.Table(TTableKind::Attenuation, std::nullopt, 2,
                  {Empty(), Key(TKey::ColumnDifferential), Key(TKey::ColumnCommonMode)});
    for (const TBridgeLayoutReport& layout : bridge.layouts)
        AddRow(table,
               {Key(LayoutKey(layout.layout)), Db(*layout.differentialAttenuation_dB),
                Db(*layout.commonMode.attenuationAtFsw_dB)},
               FilterOf(layout.layout));
}

void OutputBlocks(Builder& out, const TReport& report) {
    // Pairs a heading with the response it is read from. The pointers refer to the report, so
    // nothing is copied.
    std::vector<std::pair<TKey, const TOutputResponse*>> columns{
        {TKey::ColumnSingleEnded, &report.output}};
    // One entry per table column, counting the column of row names, which has no filter. The loop
    // must add to `columns` and `filters` together or the filters shift by a column.
    std::vector<Filter> filters{std::nullopt, TFilterKind::SingleEnded};
    for (const TBridgeLayoutReport* layout : DistinctDifferentialModes(report)) {
        columns.push_back({SharedColumn(layout->layout), &layout->output});
        filters.push_back(FilterOf(layout->layout));
    }
    out.Blank();
    out.Line(Key(report.zobel ? TKey::OutputZobel : TKey::Output));
    Cells head{Empty()};
    for (const auto& column : columns)
        head.push_back(Key(column.first));
    TReportTable& table = out.Table(TTableKind::Output, std::nullopt, 2, std::move(head));
    table.columnFilters = filters;
    // Builds a row across all columns: `value` picks a figure out of a response and `cell` formats
    // it. Adding a figure to the table takes one more call.
    auto row = [&](TReportCell name, auto value, auto cell) {
        Cells cells{std::move(name)};
        for (const auto& column : columns)
            cells.push_back(cell(value(*column.second)));
        AddRow(table, std::move(cells));
    };
    const auto ohm = [](double v) { return Num(v, TNumberStyle::Rating, TUnit::Ohm); };
    // Delays are held in seconds and shown in microseconds: 0.000012 s becomes 12.
    const auto us = [](double v) { return Num(v * 1e6, TNumberStyle::Rating, TUnit::Microsecond); };
    const auto deg = [](double v) { return Num(v, TNumberStyle::Phase, TUnit::Degree); };
    row(
        Key(TKey::RowZout1kHz), [](const TOutputResponse& o) { return o.zOutAt1kHz_ohm; }, ohm);
    row(
        Key(TKey::RowZoutAt, {LoadNumber(report.F_Hz / 2, TUnit::Hz)}),
        [](const TOutputResponse& o) { return o.zOutAtHalfF_ohm; }, ohm);
    row(
        Key(TKey::RowZoutAt, {LoadNumber(report.F_Hz, TUnit::Hz)}),
        [](const TOutputResponse& o) { return o.zOutAtF_ohm; }, ohm);
    row(
        Key(TKey::RowPhaseAtF), [](const TOutputResponse& o) { return o.phaseAtF_deg; }, deg);
    row(
        Key(TKey::RowGroupDelayDc), [](const TOutputResponse& o) { return o.groupDelayAtDc_s; },
        us);
    row(
        Key(TKey::RowGroupDelayF), [](const TOutputResponse& o) { return o.groupDelayAtF_s; }, us);
}

// A ratings column: the single-ended filter or one bridge layout.
TKey RatingsColumn(TBridgeLayout layout) {
    // Here the two splits have a column each, because ratings are held per layout and their
    // capacitors sit in different places.
    switch (layout) {
    case TBridgeLayout::Across:
        return TKey::ColumnBridgeAcross;
    case TBridgeLayout::ToGround:
        return TKey::ColumnBridgeToGround;
    case TBridgeLayout::Given:
        break;
    }
    return TKey::ColumnBridgeInHand;
}

// A capacitor's row: whose it is and where it sits.
TKey CapacitorRow(TKey column, TCapacitorPlace place) {
    // The column's key also tells whose capacitor it is, so the same place is worded differently
    // for the bridge in hand and for a split.
    const bool inHand = column == TKey::ColumnBridgeInHand;
    switch (place) {
    case TCapacitorPlace::Output:
        // The output capacitor of the single-ended filter needs no place in its name, so the
        // column's own key serves as the row's.
        return column;
    case TCapacitorPlace::AcrossLoad:
        return inHand ? TKey::RowInHandAcross : TKey::RowBridgeAcross;
    case TCapacitorPlace::ToGround:
        break;
    }
    return inHand ? TKey::RowInHandToGround : TKey::RowBridgeToGround;
}

// A column of the ratings: the single-ended filter or one bridge layout.
struct Column {
    TKey key;
    const TRatings* ratings;
    TFilterKind filter;
};

// The counterpart for the loads in worst-case figures, which are described by R and L_e alone.
TReportCell LoadCell(const TLoad& load) {
    return load.Le_uH > 0 ? Key(TKey::LoadWithInductance,
                                {LoadNumber(load.R_ohm), LoadNumber(load.Le_uH, TUnit::uH)})
                          : LoadNumber(load.R_ohm);
}

// A figure's row: its value, where it happens and at which load.
Cells WorstRow(TKey key, const TWorstFigure& figure, TUnit unit) {
    return {Sub(key), Num(figure.value, TNumberStyle::Rating, unit), Hz(figure.f_Hz),
            LoadCell(figure.load)};
}

// Needs at least one column, and a worstCase in each of them; RatingsBlocks sees to both by
// choosing the columns first.
void WorstCaseBlocks(Builder& out, const TReport& report, const std::vector<Column>& columns) {
    // The heading is taken from the first column and speaks for the whole table, so all columns
    // must share the same band and the same choice about ripple.
    const TWorstCase& first = *columns.front().ratings->worstCase;
    out.Blank();
    out.Line(Key(first.withRipple ? TKey::WorstCase : TKey::WorstCaseNoRipple,
                 {LoadNumber(kBandBottom_Hz, TUnit::Hz), LoadNumber(first.band_Hz, TUnit::Hz)}));
    TReportTable& worst =
        out.Table(TTableKind::WorstCase, std::nullopt, 2,
                  {Empty(), Key(TKey::ColumnWorst), Key(TKey::ColumnAtHz), Key(TKey::ColumnLoad)});
    // Remembers whether any column has open-output rows, so that the note about them comes once
    // under the table and not once per column.
    bool open = false;
    for (const Column& column : columns) {
        const TRatings& r = *column.ratings;
        const TWorstCase& w = *r.worstCase;
        const auto add = [&](Cells row) { AddRow(worst, std::move(row), column.filter); };
        // A heading row for the layout, padded to the full width and given the same filter as the
        // figures under it.
        add({Key(column.key), Empty(), Empty(), Empty()});
        add(WorstRow(TKey::RowWorstInductorPeak, w.inductorPeak_A, TUnit::A));
        add(WorstRow(TKey::RowWorstInductorRms, w.inductorRms_A, TUnit::A));
        add(WorstRow(TKey::RowWorstLoadPeak, w.loadPeak_V, TUnit::V));
        if (w.zobelPower_W)
            add(WorstRow(TKey::RowWorstZobel, *w.zobelPower_W, TUnit::W));
        // The worst figures and the ratings list the capacitors in the same order, and the index
        // ties them together: the place comes from one list, the figures from the other.
        // Reordering either would mislabel the rows.
        for (std::size_t i = 0; i < w.capacitors.size(); ++i) {
            const bool ground = r.capacitors[i].place == TCapacitorPlace::ToGround;
            const TCapacitorWorst& c = w.capacitors[i];
            add(WorstRow(ground ? TKey::RowToGroundHighest : TKey::RowAcrossHighest, c.highest_V,
                         TUnit::V));
            add(WorstRow(ground ? TKey::RowToGroundLowest : TKey::RowAcrossLowest, c.lowest_V,
                         TUnit::V));
            add(WorstRow(ground ? TKey::RowToGroundRms : TKey::RowAcrossRms, c.rms_A, TUnit::A));
        }
        if (w.open) {
            open = true;
            add(WorstRow(TKey::RowOpenInductorPeak, w.open->inductorPeak_A, TUnit::A));
            add(WorstRow(TKey::RowOpenOutputPeak, w.open->outputPeak_V, TUnit::V));
        }
    }
    if (open)
        out.Note(Key(TKey::OpenOutput));

    // The first column decides for all of them. The loop below reads steadyRipple of every column
    // unchecked, so either all have it or the first must not.
    if (!columns.front().ratings->steadyRipple)
        return;
    out.Blank();
    out.Line(Key(TKey::SteadyRipple, {LoadNumber(report.R_ohm)}));
    TReportTable& steady = out.Table(TTableKind::SteadyRipple, std::nullopt, 2,
                                     {Empty(), Key(TKey::ColumnWorst), Key(TKey::ColumnAtM)});
    const auto m = [](double value) { return Num(value, TNumberStyle::Part, TUnit::None); };
    for (const Column& column : columns) {
        const TRatings& r = *column.ratings;
        const TSteadyRippleReport& s = *r.steadyRipple;
        // The value is passed apart from the figure because one worst point is shown in two scales
        // below, while the modulation depth it occurs at comes from the figure in both cases.
        const auto add = [&](TKey key, const TWorstOverModulation& figure, double value,
                             TNumberStyle style, TUnit unit) {
            AddRow(steady, {Sub(key), Num(value, style, unit), m(figure.m)}, column.filter);
        };
        AddRow(steady, {Key(column.key), Empty(), Empty()}, column.filter);
        add(TKey::RowSteadyInductor, s.inductor_App, s.inductor_App.value, TNumberStyle::Rating,
            TUnit::A);
        // The place is again looked up by index, so capacitors_Vpp must follow the order of the
        // rated capacitors.
        for (std::size_t i = 0; i < s.capacitors_Vpp.size(); ++i)
            add(r.capacitors[i].place == TCapacitorPlace::ToGround ? TKey::RowSteadyToGround
                                                                   : TKey::RowSteadyAcross,
                s.capacitors_Vpp[i], s.capacitors_Vpp[i].value, TNumberStyle::Rating, TUnit::V);
        // Scaled from volts to millivolts, so 0.02 V becomes 20, and the cell itself carries no
        // unit.
        add(TKey::RowResidual, s.residual_Vrms, s.residual_Vrms.value * 1e3, TNumberStyle::Rating,
            TUnit::None);
        // DbV is given the residual in volts, not the millivolts of the row above.
        add(TKey::RowResidualDbv, s.residual_Vrms, DbV(s.residual_Vrms.value), TNumberStyle::Db,
            TUnit::None);
        // Columns without a common-mode residual simply lack these two rows, so columns can differ
        // in length.
        if (const auto& common = s.commonMode_Vrms) {
            add(TKey::RowCommonResidual, *common, common->value * 1e3, TNumberStyle::Rating,
                TUnit::None);
            add(TKey::RowCommonResidualDbv, *common, DbV(common->value), TNumberStyle::Db,
                TUnit::None);
        }
    }
}

// Expects report.ratings and supply_V to be set, and ratings on each bridge layout as well. With
// fsw_Hz present, each of those ratings must also have its ripple.
void RatingsBlocks(Builder& out, const TReport& report) {
    std::vector<Column> columns{
        {TKey::ColumnSingleEnded, &*report.ratings, TFilterKind::SingleEnded}};
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            columns.push_back(
                {RatingsColumn(layout.layout), &*layout.ratings, FilterOf(layout.layout)});
    const auto number = [](double v, TUnit unit) { return Num(v, TNumberStyle::Rating, unit); };
    // For figures that some columns do not have: the row stays and the column shows Missing, which
    // keeps the cells lined up under their headings.
    const auto optional = [&](const std::optional<double>& v, TUnit unit) {
        return v ? number(*v, unit) : Word(TWord::Missing);
    };

    const bool fsw = report.fsw_Hz.has_value();
    // The end of the heading depends on two things, the bridge and fsw, which makes four phrases.
    // Those for the bridge take the modulation as a second argument, so key and arguments have to
    // change together.
    TKey rest = TKey::RatingsRest;
    Cells restArgs{DcrPhrase(report.dcr_ohm)};
    if (report.bridge) {
        rest = fsw ? TKey::RatingsRestBridgeRipple : TKey::RatingsRestBridge;
        restArgs.push_back(ModulationCell(report.bridge->modulation));
    } else if (fsw) {
        rest = TKey::RatingsRestRipple;
    }
    out.Blank();
    out.Line({Key(TKey::Ratings, {LoadNumber(report.R_ohm), LoadNumber(*report.supply_V, TUnit::V),
                                  LoadNumber(report.rdson_ohm)}),
              Key(rest, std::move(restArgs))});

    Cells head{Empty()};
    // The empty first entry is for the column of row names and keeps the filters in step with the
    // head.
    std::vector<Filter> filters{std::nullopt};
    for (const Column& column : columns) {
        head.push_back(Key(column.key));
        filters.push_back(column.filter);
    }
    TReportTable& table = out.Table(TTableKind::Ratings, std::nullopt, 2, std::move(head));
    table.columnFilters = filters;
    auto row = [&](TReportCell name, auto cell) {
        Cells cells{std::move(name)};
        for (const Column& column : columns)
            cells.push_back(cell(*column.ratings));
        AddRow(table, std::move(cells));
    };
    row(Key(TKey::RowPeakCurrent),
        [&](const TRatings& r) { return number(r.peakCurrent_A, TUnit::A); });
    row(Key(TKey::RowPeakVoltage),
        [&](const TRatings& r) { return number(r.fullScaleVoltage_V, TUnit::V); });
    row(Key(TKey::RowSinePower),
        [&](const TRatings& r) { return number(r.fullScalePower_W, TUnit::W); });
    // These rows need a switching frequency, as the ripple they draw on is read unchecked. Without
    // fsw they are left out, and a note under the table says why.
    if (fsw) {
        row(Key(TKey::RowDifferentialRipple),
            [&](const TRatings& r) { return number(r.ripple->differential_App, TUnit::A); });
        row(Sub(TKey::RowRippleAt),
            [&](const TRatings& r) { return Hz(r.ripple->differentialAt_Hz); });
        row(Key(TKey::RowCommonModeRipple),
            [&](const TRatings& r) { return optional(r.ripple->commonMode_App, TUnit::A); });
        row(Key(TKey::RowInductorRipple),
            [&](const TRatings& r) { return number(r.ripple->inductor_App, TUnit::A); });
        row(Key(TKey::RowSaturation),
            [&](const TRatings& r) { return optional(r.saturationCurrent_A, TUnit::A); });
        row(Key(TKey::RowInductorRms),
            [&](const TRatings& r) { return optional(r.rmsCurrent_A, TUnit::A); });
        row(Key(TKey::RowDcrLoss),
            [&](const TRatings& r) { return optional(r.dcrLoss_W, TUnit::W); });
    }
    // Stands outside the fsw block because it depends on a Zobel being fitted, not on the ripple.
    if (report.zobel)
        row(Key(TKey::RowZobelPower),
            [&](const TRatings& r) { return optional(r.zobelPower_W, TUnit::W); });
    if (!fsw)
        out.Note(Key(TKey::RatingsNeedFsw));

    // The first table has to be complete by this point, as this call may move it.
    TReportTable& capacitors =
        out.Table(TTableKind::Capacitors, std::nullopt, 2,
                  {Key(TKey::ColumnCapacitors), Key(TKey::ColumnC), Key(TKey::ColumnVoltage),
                   Key(TKey::ColumnRmsAtF), Key(TKey::ColumnRipple)});
    std::vector<TFilterKind> bipolar;
    for (const Column& column : columns) {
        for (const TCapacitorRating& c : column.ratings->capacitors) {
            // Each filter goes in once. Both splits share BridgeSplit, so two bipolar capacitors
            // found in them still leave a single entry.
            if (c.bipolar &&
                std::find(bipolar.begin(), bipolar.end(), column.filter) == bipolar.end())
                bipolar.push_back(column.filter);
            AddRow(capacitors,
                   {Key(CapacitorRow(column.key, c.place)), Part(c.C_uF, TUnit::uF),
                    Key(c.bipolar ? TKey::VoltageBipolar : TKey::VoltageUnipolar,
                        {LoadNumber(c.peakVoltage_V, TUnit::V)}),
                    number(c.rmsCurrentAtF_A, TUnit::A), optional(c.rippleVoltage_Vpp, TUnit::V)},
                   column.filter);
        }
    }
    // An empty list would make a note tied to no variant, so with no bipolar capacitor the note is
    // dropped instead.
    if (!bipolar.empty())
        out.Note(Key(TKey::BipolarNote), std::move(bipolar));
    out.Note(Key(TKey::TextbookNote));

    // Worst cases may exist for some columns and not for others; those without are removed here
    // because WorstCaseBlocks reads them unchecked.
    std::vector<Column> circuit;
    for (const Column& column : columns)
        if (column.ratings->worstCase)
            circuit.push_back(column);
    if (!circuit.empty())
        WorstCaseBlocks(out, report, circuit);
}

// Names the corner at which an extreme was found. A part with zero tolerance does not vary and is
// not mentioned: with 10 % on L and 0 % on C, a corner reads as L high or low by 10 %, and C is
// left out.
TReportCell CornerCell(const TToleranceReport& t, std::size_t index) {
    const TCorner& corner = t.corners[index];
    Cells parts;
    if (t.tolerance.L_percent != 0)
        parts.push_back(Key(corner.L == TLimit::High ? TKey::CornerLHigh : TKey::CornerLLow,
                            {LoadNumber(t.tolerance.L_percent, TUnit::Percent)}));
    if (t.tolerance.C_percent != 0)
        parts.push_back(Key(corner.C == TLimit::High ? TKey::CornerCHigh : TKey::CornerCLow,
                            {LoadNumber(t.tolerance.C_percent, TUnit::Percent)}));
    // With no tolerance on either part there is no corner to name.
    if (parts.empty())
        return Word(TWord::Missing);
    // A single limit stands by itself; the joining phrase takes two arguments, L first.
    if (parts.size() == 1)
        return std::move(parts.front());
    return Key(TKey::CornerBoth, std::move(parts));
}

// Shows how the filter behaves at peak current, where the inductance has moved away from its value
// L0. The whole table has one filter, so the rows need none, and that filter also picks the
// column's heading.
void InductorCurveBlocks(Builder& out, const TInductorCurveReport& curve, TFilterKind filter) {
    out.Blank();
    out.Line(Key(TKey::InductorCurve));
    TReportTable& table =
        out.Table(TTableKind::Ratings, filter, 2,
                  {Empty(), Key(filter == TFilterKind::SingleEnded ? TKey::ColumnSingleEnded
                                                                   : TKey::ColumnBridgeInHand)});
    const auto rating = [](double v, TUnit unit) { return Num(v, TNumberStyle::Rating, unit); };
    AddRow(table, {Key(TKey::RowCurvePeak), rating(curve.atPeak.peak_A, TUnit::A)});
    AddRow(table, {Key(TKey::RowCurveL), Part(curve.atPeak.L_uH, TUnit::uH)});
    AddRow(table, {Key(TKey::RowCurveL0), Part(curve.L0_uH, TUnit::uH)});
    AddRow(table, {Key(TKey::RowF0), Hz(curve.fullPower.f0_Hz)});
    AddRow(table, {Key(TKey::RowQ), rating(curve.fullPower.Q, TUnit::None)});
    AddRow(table, {Key(TKey::RowGainAtF), Db(curve.fullPower.gainAtF_dB)});
    // The ripple row appears only when one was computed, so the table has six or seven rows under
    // its head.
    if (curve.ripple_App)
        AddRow(table, {Key(TKey::RowInductorRipple), rating(*curve.ripple_App, TUnit::A)});
    // The three notes are independent and can appear together: the peak lies past the curve's last
    // point, the inductor counts as saturated, or the search for the operating point did not
    // settle.
    if (curve.atPeak.beyond)
        out.Note(Key(TKey::CurveBeyond, {rating(curve.atPeak.peak_A, TUnit::A),
                                         LoadNumber(curve.lastPoint_A, TUnit::A)}),
                 {filter});
    // The limit is stored as a fraction and shown as a percentage, so 0.5 would read 50 %.
    if (curve.saturated)
        out.Note(Key(TKey::CurveSaturated, {LoadNumber(kSaturatedFraction * 100, TUnit::Percent)}),
                 {filter});
    if (!curve.atPeak.converged)
        out.Note(Key(TKey::CurveNotSettled, {LoadNumber(curve.atPeak.iterations, TUnit::None)}),
                 {filter});
}

// The same layout for a capacitor whose value changes with the DC voltage across it: first the
// voltage, then the value there beside C0, then the response that follows from it.
void CapacitorCurveBlocks(Builder& out, const TCapacitorCurveReport& curve, TFilterKind filter) {
    out.Blank();
    out.Line(Key(TKey::CapacitorCurve));
    TReportTable& table =
        out.Table(TTableKind::Ratings, filter, 2,
                  {Empty(), Key(filter == TFilterKind::SingleEnded ? TKey::ColumnSingleEnded
                                                                   : TKey::ColumnBridgeInHand)});
    AddRow(table, {Key(TKey::RowCurveDc), Num(curve.dc_V, TNumberStyle::Rating, TUnit::V)});
    AddRow(table, {Key(TKey::RowCurveC), Part(curve.C_uF.value, TUnit::uF)});
    AddRow(table, {Key(TKey::RowCurveC0), Part(curve.C0_uF, TUnit::uF)});
    AddRow(table, {Key(TKey::RowF0), Hz(curve.response.f0_Hz)});
    AddRow(table, {Key(TKey::RowQ), Num(curve.response.Q, TNumberStyle::Rating, TUnit::None)});
    AddRow(table, {Key(TKey::RowGainAtF), Db(curve.response.gainAtF_dB)});
    // Past the last point of the curve the value rests on no given data, so the note sets the DC
    // voltage beside the voltage where the curve ends.
    if (curve.C_uF.beyond)
        out.Note(Key(TKey::CurveBeyondVoltage, {Num(curve.dc_V, TNumberStyle::Rating, TUnit::V),
                                                LoadNumber(curve.lastPoint_V, TUnit::V)}),
                 {filter});
}

void TolerancesBlocks(Builder& out, const TReport& report) {
    const TTolerance& tolerance = report.tolerances->tolerance;
    // A part without a tolerance is exact.
    TReportCell heading;
    const TReportCell l = LoadNumber(tolerance.L_percent, TUnit::Percent);
    const TReportCell c = LoadNumber(tolerance.C_percent, TUnit::Percent);
    // The heading names only the part that varies, which agrees with CornerCell leaving out a
    // limit of 0 %.
    if (tolerance.L_percent > 0 && tolerance.C_percent > 0)
        heading = Key(TKey::TolerancesLC, {l, c});
    else if (tolerance.L_percent > 0)
        heading = Key(TKey::TolerancesL, {l});
    else
        heading = Key(TKey::TolerancesC, {c});
    out.Blank();
    out.Line(
        {std::move(heading), Key(report.zobel ? TKey::TolerancesRestZobel : TKey::TolerancesRest)});

    TReportTable& table = out.Table(TTableKind::Tolerances, std::nullopt, 2,
                                    {Empty(), Key(TKey::ColumnLowest), Key(TKey::ColumnCorner),
                                     Key(TKey::ColumnHighest), Key(TKey::ColumnCorner)});
    // One heading row and three ranges per filter. Each range puts its lowest and highest value
    // beside the corner that causes it.
    auto block = [&](TKey name, const TToleranceReport& t, TFilterKind filter) {
        AddRow(table, {Key(name)}, filter);
        // A value that cannot be computed has no corner.
        auto corner = [&](const TExtreme& extreme) {
            // The NaN test comes first so that the corner index of a failed extreme is not used to
            // look up a corner.
            return std::isnan(extreme.value) ? Word(TWord::Missing) : CornerCell(t, extreme.corner);
        };
        auto row = [&](TKey what, const TToleranceRange& range, auto cell) {
            AddRow(table,
                   {Sub(what), cell(range.lowest.value), corner(range.lowest),
                    cell(range.highest.value), corner(range.highest)},
                   filter);
        };
        row(TKey::RowF0, t.f0_Hz, [](double v) { return Hz(v); });
        row(TKey::RowQ, t.Q, [](double v) { return Num(v, TNumberStyle::Rating, TUnit::None); });
        row(TKey::RowGainAtF, t.gainAtF_dB, [](double v) { return Db(v); });
    };
    // f0, Q and gain belong to the differential mode, so the splits share one block. Each layout
    // listed below must have its tolerances set, as they are read unchecked.
    block(TKey::ColumnSingleEnded, *report.tolerances, TFilterKind::SingleEnded);
    for (const TBridgeLayoutReport* layout : DistinctDifferentialModes(report))
        block(SharedColumn(layout->layout), *layout->tolerances, FilterOf(layout->layout));
}

void StandardBlocks(Builder& out, const TReport& report) {
    out.Blank();
    out.Line(Key(TKey::StandardValues, {TextCell(std::string(SeriesName(report.parts.series)))}));
    TReportTable& parts = out.Table(
        TTableKind::StandardValues, std::nullopt, 2,
        {Empty(), Key(TKey::ColumnL), Key(TKey::ColumnC), Key(TKey::ColumnF0), Key(TKey::ColumnQ)});
    // Notes about a missing neighbour are held back until all rows are in, since a note added
    // earlier could invalidate `parts`.
    std::vector<std::pair<TReportCell, TFilterKind>> missing;
    // `layout`: the bridge's layout before each row, none for the filter.
    auto choiceRows = [&](std::optional<TKey> layout, const TSeriesChoice& choice,
                          TFilterKind filter) {
        // `pair` already holds the f0 and Q of these standard parts, so nothing is calculated
        // here.
        auto pairRow = [&](TReportCell name, const TPartPair& pair) {
            AddRow(parts,
                   {std::move(name), Part(pair.L_uH, TUnit::uH), Part(pair.C_uF, TUnit::uF),
                    Hz(pair.f0_Hz), Part(pair.Q, TUnit::None)},
                   filter);
        };
        pairRow(layout ? Key(TKey::RowLayoutNearest, {Key(*layout)}) : Key(TKey::RowNearest),
                choice.nearest);
        // A search may find no better pair near the nearest one. The row is then left out and a
        // note with the same filter says so.
        if (choice.bestNeighbour)
            pairRow(layout ? Key(TKey::RowLayoutBestNeighbour, {Key(*layout)})
                           : Key(TKey::RowBestNeighbour),
                    *choice.bestNeighbour);
        else
            missing.emplace_back(layout ? Key(TKey::LayoutNoNeighbour, {Key(*layout)})
                                        : Key(TKey::NoNeighbour),
                                 filter);
    };
    choiceRows(std::nullopt, report.parts, TFilterKind::SingleEnded);
    if (report.bridge) {
        for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
            // Layouts without standard values are skipped. The names below know just two cases,
            // Across and the rest as ToGround, so a bridge in hand has to come without `standard`.
            if (!layout.standard)
                continue;
            choiceRows(layout.layout == TBridgeLayout::Across ? TKey::StandardAcross
                                                              : TKey::StandardToGround,
                       *layout.standard, FilterOf(layout.layout));
        }
    }
    for (auto& [note, filter] : missing)
        out.Note(std::move(note), {filter});
    if (report.bridge)
        out.Note(Key(TKey::StandardBridgeNote), {TFilterKind::BridgeSplit});
}

} // namespace

// Builds the model from top to bottom; the order of the calls is the order of the finished report.
// The texts in `window` are shown as they stand, beside the stored values they were made from.
TReportModel BuildReportModel(const TReport& report, const TWindowTexts& window) {
    Builder out;
    out.Line(Key(TKey::Title, {LoadNumber(report.R_ohm), LoadNumber(report.F_Hz, TUnit::Hz)}));
    out.Blank();

    const bool inHand = report.partsInHand.has_value();
    TReportTable& values = out.Table(TTableKind::Values, TFilterKind::SingleEnded, 0,
                                     {Empty(), Key(TKey::ColumnL), Key(TKey::ColumnC)});
    // The window's text may be rounded, so the row below gives the stored values that the figures
    // rest on.
    AddRow(values, {Key(TKey::RowWindowShows), TextCell(window.L), TextCell(window.C)});
    AddRow(values,
           {Key(TKey::RowStoredValue), Part(report.L_uH, TUnit::uH), Part(report.C_uF, TUnit::uF)});
    AddRow(values, {Key(TKey::RowButterworth), Part(report.butterworth.L_uH, TUnit::uH),
                    Part(report.butterworth.C_uF, TUnit::uF)});
    AddRow(values,
           {Key(TKey::RowStoredVsButterworth), Part(report.Ldeviation_percent, TUnit::Percent),
            Part(report.Cdeviation_percent, TUnit::Percent)});
    // Parts in hand add two rows here and also change the wording of the nominal line and of the
    // loads heading further down.
    if (const auto& given = report.partsInHand) {
        AddRow(values, {Key(TKey::RowInHand), Part(given->parts.L_uH, TUnit::uH),
                        Part(given->parts.C_uF, TUnit::uF)});
        AddRow(values,
               {Key(TKey::RowInHandVsButterworth), Part(given->Ldeviation_percent, TUnit::Percent),
                Part(given->Cdeviation_percent, TUnit::Percent)});
    }
    out.Blank();
    out.Line(Key(inHand ? TKey::NominalInHand : TKey::Nominal,
                 {Hz(report.f0_Hz), Part(report.Q, TUnit::None)}));
    out.Blank();

    if (report.zobel) {
        out.Line(Key(TKey::Zobel, {LoadNumber(report.zobel->R_ohm),
                                   Num(report.zobel->C_uF, TNumberStyle::Standard, TUnit::uF)}));
        // The choice explains how the Zobel came about, so it is looked at only when there is a
        // Zobel. Without it, the parts are listed with no reason given.
        if (const auto& choice = report.zobelChoice) {
            out.Line(
                {Key(TKey::ZobelChosenFor,
                     {LoadCell(choice->load.R_ohm, choice->load.Le_uH, choice->load.thieleSmall,
                               choice->load.measured)}),
                 Key(choice->approximate ? TKey::ZobelChosenLossyRule : TKey::ZobelChosenRule)});
            out.Line({Key(TKey::ZobelNearest,
                          {TextCell(std::string(SeriesName(report.parts.series))),
                           Num(choice->standardR_ohm, TNumberStyle::Standard, TUnit::Ohm),
                           Num(choice->standardC_uF, TNumberStyle::Standard, TUnit::uF)}),
                      Key(TKey::ZobelDeviationAtF,
                          {Num(choice->deviationAtF_percent, TNumberStyle::Db, TUnit::Percent)})});
        }
        out.Blank();
    }
    out.Line(Key(inHand ? TKey::LoadsInHand : TKey::Loads, {DcrPhrase(report.dcr_ohm)}));
    LoadTable(out, report.loads, TTableKind::Loads, TFilterKind::SingleEnded);
    // Where a measured load's figures rest on no measurement.
    for (const TLoadResponse& row : report.loads) {
        if (!row.measured)
            continue;
        const impedancefile::TImpedanceCurve& curve = row.measured->curve;
        const impedancefile::TCoil& coil = curve.Coil();
        out.Note(Key(TKey::MeasuredRange, {TextCell(row.measured->file), Hz(curve.Held().to_Hz),
                                           Hz(curve.Modelled().from_Hz)}));
        out.Note(
            Key(TKey::MeasuredCoil, {LoadNumber(coil.Re_ohm), LoadNumber(coil.Le_uH, TUnit::uH),
                                     LoadNumber(coil.R2_ohm), LoadNumber(coil.L2_uH, TUnit::uH)}));
    }

    if (report.bridge)
        BridgeBlocks(out, *report.bridge, report.dcr_ohm, report.F_Hz);
    StandardBlocks(out, report);
    // AttenuationBlocks reads fsw_Hz unchecked, so this test must stay in front of it.
    if (report.fsw_Hz)
        AttenuationBlocks(out, report);
    OutputBlocks(out, report);
    if (report.ratings)
        RatingsBlocks(out, report);
    // The single-ended curve comes first and the bridge's follow. Inductor and capacitor curves
    // are tested apart, so either can appear without the other.
    if (report.inductorCurve)
        InductorCurveBlocks(out, *report.inductorCurve, TFilterKind::SingleEnded);
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            if (layout.inductorCurve)
                InductorCurveBlocks(out, *layout.inductorCurve, TFilterKind::BridgeInHand);
    if (report.capacitorCurve)
        CapacitorCurveBlocks(out, *report.capacitorCurve, TFilterKind::SingleEnded);
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            if (layout.capacitorCurve)
                CapacitorCurveBlocks(out, *layout.capacitorCurve, TFilterKind::BridgeInHand);
    if (report.tolerances)
        TolerancesBlocks(out, report);
    // `model` is a member of a local object, which a plain return would copy; the move hands the
    // pieces over instead.
    return std::move(out.model);
}

} // namespace korvane::design
