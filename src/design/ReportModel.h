#pragma once

// The report as typed blocks, made once from a TReport and rendered by each
// face in its own words: the English text report (ReportFormat.h), the
// designer's tables in the user's language. A cell is a number with its unit
// and style, a word of a closed set, a text given as it is, or a phrase: a
// key with typed arguments. No face has to read English back. No Qt.

#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::design {

struct TWindowTexts;

// What a number measures; the headings say it in the text.
enum class TUnit { None, Ohm, Hz, uH, uF, dB, Percent, A, V, W, Degree, Microsecond };

// How a number is written (NumberWords.h): the digits the report gives it.
enum class TNumberStyle {
    Part,      // 3 significant digits: L, C, Q, per cent
    Frequency, // 4 significant digits
    Standard,  // a standard part as printed: 3 significant, no trailing zeros
    Db,        // 2 decimals
    Load,      // as typed: 6 significant, no trailing zeros
    Rating,    // 4 significant digits: currents, voltages, powers, impedances, delays
    Phase,     // 2 decimals
};

// The words that stand where a number cannot. A number cell is always
// finite: a value that is not becomes one of these.
enum class TWord {
    Unbounded,      // +infinity
    MinusUnbounded, // -infinity
    NotAvailable,   // NaN: cannot be computed
    Open,           // an open load (an infinite one)
    None,           // no peak; no common-mode resonance
    Flat,           // a peak too low to show
    NotFitted,      // a capacitor of a bridge that is not there
    Missing,        // no figure in this cell (needs an option, has no corner...)
};

// Every fixed wording of the report: headings, column titles, row names,
// prose. Their English, with %1... for the arguments, is KeyText's.
enum class TKey {
    // The filter
    Title, // R, F
    Blank,
    ColumnL,
    ColumnC,
    RowWindowShows,
    RowStoredValue,
    RowButterworth,
    RowStoredVsButterworth,
    RowInHand,
    RowInHandVsButterworth,
    Nominal,              // f0, Q
    NominalInHand,        // f0, Q
    Zobel,                // R, C
    ZobelChosenFor,       // load
    ZobelChosenRule,      // R = R_e, C = L_e / R_e^2
    ZobelChosenLossyRule, // the same with L_e + L_2
    ZobelNearest,         // series, R, C
    ZobelDeviationAtF,    // per cent
    Dcr,                  // the DCR
    NoDcr,
    Loads,       // DCR phrase
    LoadsInHand, // DCR phrase
    // Load tables
    ColumnLoad,
    ColumnQ,
    ColumnF0,
    ColumnGainAtF,
    ColumnMinus3dB,
    ColumnPeak,
    ColumnPeakAt,
    LoadWithInductance, // R, Le
    LoadThieleSmall,    // Re, Le, fs
    LoadMeasured,       // the file
    MeasuredRange,      // the file, the first and last point's frequencies
    MeasuredCoil,       // the coil model above them: Re, Le, R2, L2
    // The bridge
    BridgeIntro, // modulation
    ColumnLPerLeg,
    ColumnCAcross,
    ColumnCToGround,
    LayoutAcross,
    LayoutToGround,
    LayoutInHand,
    BridgeF0Note,
    BridgeLoads,       // DCR phrase
    BridgeLoadsInHand, // DCR phrase
    CommonMode,        // DCR phrase
    ColumnFcm,
    ColumnQcm,
    NoCommonMode,   // layout
    CommonModeOnF0, // layout, f_cm (not computable)
    // f_cm on the differential f0, against F: layout, f_cm, f_cm / F
    CommonModeInPassBand,
    CommonModeAtF,
    CommonModeAboveF,
    // Standard values
    StandardValues, // series
    RowNearest,
    RowBestNeighbour,
    RowLayoutNearest,       // layout
    RowLayoutBestNeighbour, // layout
    StandardAcross,
    StandardToGround,
    NoNeighbour,
    LayoutNoNeighbour, // layout
    StandardBridgeNote,
    // Switching
    Attenuation,       // fsw, dB
    BridgeAttenuation, // modulation, ripple frequency, fsw
    ColumnDifferential,
    ColumnCommonMode,
    // Output
    Output,
    OutputZobel,
    ColumnSingleEnded,
    ColumnBridgeEitherSplit,
    ColumnBridgeInHand,
    RowZout1kHz,
    RowZoutAt, // frequency
    RowPhaseAtF,
    RowGroupDelayDc,
    RowGroupDelayF,
    // Ratings
    Ratings,                 // R, supply, rds
    RatingsRest,             // DCR phrase
    RatingsRestBridge,       // DCR phrase, modulation
    RatingsRestRipple,       // DCR phrase
    RatingsRestBridgeRipple, // DCR phrase, modulation
    ColumnBridgeAcross,
    ColumnBridgeToGround,
    RowPeakCurrent,
    RowPeakVoltage,
    RowSinePower,
    RowDifferentialRipple,
    RowRippleAt,
    RowCommonModeRipple,
    RowInductorRipple,
    RowSaturation,
    RowInductorRms,
    RowDcrLoss,
    RowZobelPower,
    RatingsNeedFsw,
    ColumnCapacitors,
    ColumnVoltage,
    ColumnRmsAtF,
    ColumnRipple,
    RowBridgeAcross,
    RowBridgeToGround,
    RowInHandAcross,
    RowInHandToGround,
    VoltageBipolar,  // peak
    VoltageUnipolar, // peak
    BipolarNote,
    TextbookNote,      // band, ripple
    WorstCase,         // bottom, top
    WorstCaseNoRipple, // bottom, top
    ColumnWorst,
    ColumnAtHz,
    ColumnAtM,
    RowWorstInductorPeak,
    RowWorstInductorRms,
    RowWorstLoadPeak,
    RowWorstZobel,
    RowAcrossHighest,
    RowAcrossLowest,
    RowAcrossRms,
    RowToGroundHighest,
    RowToGroundLowest,
    RowToGroundRms,
    RowOpenInductorPeak,
    RowOpenOutputPeak,
    OpenOutput,
    SteadyRipple, // load
    RowSteadyInductor,
    RowSteadyAcross,
    RowSteadyToGround,
    RowResidual,
    RowResidualDbv,
    RowCommonResidual,
    RowCommonResidualDbv,
    // An inductor on its curve of L against its current
    InductorCurve,
    RowCurvePeak,
    RowCurveL,
    RowCurveL0,
    CurveBeyond,     // peak current, the last point's current
    CurveSaturated,  // per cent
    CurveNotSettled, // iterations
    CapacitorCurve,
    RowCurveDc,
    RowCurveC,
    RowCurveC0,
    CurveBeyondVoltage, // DC voltage, the last point voltage
    // Tolerances
    TolerancesL,  // L per cent
    TolerancesC,  // C per cent
    TolerancesLC, // L per cent, C per cent
    TolerancesRest,
    TolerancesRestZobel,
    ColumnLowest,
    ColumnHighest,
    ColumnCorner,
    RowF0,
    RowQ,
    RowGainAtF,
    CornerLHigh, // per cent
    CornerLLow,
    CornerCHigh,
    CornerCLow,
    CornerBoth, // L's corner, C's corner
};

// The English wording of a key, with %1, %2... where its arguments go: the
// text report's, and the source text the designer translates.
const char* KeyText(TKey key);

struct TReportCell {
    enum class TKind { Empty, Number, Word, Text, Phrase };
    TKind kind = TKind::Empty;
    double value = 0; // Number: finite
    TNumberStyle style = TNumberStyle::Part;
    TUnit unit = TUnit::None;
    TWord word = TWord::Missing;
    std::string text; // Text: as it is (the window's own texts, "AD", "E12")
    TKey key = TKey::Blank;
    std::vector<TReportCell> args; // Phrase
    int indent = 0;                // a row's name under another: its depth
};

// A cell for `value`: a word where the value is not finite (an infinite
// Load, of either sign, is "open", as TReportWords::Load writes it).
TReportCell NumberCell(double value, TNumberStyle style, TUnit unit);
TReportCell WordCell(TWord word);
TReportCell TextCell(std::string text);
TReportCell PhraseCell(TKey key, std::vector<TReportCell> args = {});

// The filters the report analyses, each shown on its own by the designer.
enum class TFilterKind { SingleEnded, BridgeSplit, BridgeInHand };

// What a table holds.
enum class TTableKind {
    Values,
    Loads,
    BridgeParts,
    BridgeLoads,
    CommonMode,
    StandardValues,
    Attenuation,
    Output,
    Ratings,
    Capacitors,
    WorstCase,
    SteadyRipple,
    Tolerances,
};

// A line of prose. Its parts are joined by a space, or by a line break when
// two parts together pass 80 bytes. `indent` spaces begin it. A note speaks
// of the table before it: of the rows of `filters`, or of all of them.
struct TReportLine {
    std::vector<TReportCell> parts; // empty: a blank line
    int indent = 0;
    bool note = false;
    std::vector<TFilterKind> filters; // a note's; empty: the whole table's
};

// Rows of cells, the first row the column titles; the first column the
// rows' names. The filter a table, a column or a row belongs to, where it
// is not the whole table's.
struct TReportTable {
    TTableKind kind = TTableKind::Values;
    std::optional<TFilterKind> filter;
    std::vector<std::vector<TReportCell>> rows;
    std::vector<std::optional<TFilterKind>> rowFilters;    // one per row, or empty
    std::vector<std::optional<TFilterKind>> columnFilters; // one per column, or empty
    int indent = 0;
};

// Prose or a table; prose and tables alternate.
struct TReportPiece {
    std::vector<TReportLine> lines;
    std::optional<TReportTable> table;
};

struct TReportModel {
    std::vector<TReportPiece> pieces;
};

// The report's blocks in the text's order. Never throws but bad_alloc.
TReportModel BuildReportModel(const TReport& report, const TWindowTexts& window);

// A number cell's text (NumberWords.h) with the separators; a word, a text
// or a phrase in English as the text report writes it.
std::string CellText(const TReportCell& cell, const TFormatSettings& settings);

// A line of prose or a table, rendered as the text report has it: lines
// ending in a line break, the table aligned (first column to the left).
std::string LineText(const TReportLine& line, const TFormatSettings& settings);
std::string TableText(const TReportTable& table, const TFormatSettings& settings);

} // namespace korvane::design
