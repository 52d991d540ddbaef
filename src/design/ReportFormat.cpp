/*
 * Renders a report as text in two shapes, one string or a list of blocks, and picks out its
 * warnings. Both shapes walk the pieces BuildReportModel returns and word their lines with
 * LineText, so the model settles content and order and the code here only formats. For a table,
 * the string takes TableText's rendering whole, while the blocks keep the cells apart as CellText
 * words them. ReportWarnings does not use the model: it reads the flags in the report itself.
 */
#include "design/ReportFormat.h"

#include "design/ReportModel.h"

namespace korvane::design {

std::string FormatReportText(const TReport& report, const TWindowTexts& window,
                             const TFormatSettings& settings) {
    std::string text;
    for (const TReportPiece& piece : BuildReportModel(report, window).pieces) {
        for (const TReportLine& line : piece.lines)
            text += LineText(line, settings);
        if (piece.table)
            text += TableText(*piece.table, settings);
    }
    return text;
}

std::vector<TReportBlock> FormatReportBlocks(const TReport& report, const TWindowTexts& window,
                                             const TFormatSettings& settings) {
    std::vector<TReportBlock> blocks;
    for (const TReportPiece& piece : BuildReportModel(report, window).pieces) {
        // A piece with a table becomes a table block and its lines are not read, whereas
        // FormatReportText writes both. The two agree only while a piece holds either lines or a
        // table.
        if (!piece.table) {
            TReportBlock prose;
            for (const TReportLine& line : piece.lines)
                prose.prose += LineText(line, settings);
            blocks.push_back(std::move(prose));
            continue;
        }
        TReportBlock table;
        for (const auto& row : piece.table->rows) {
            std::vector<std::string> cells;
            for (const TReportCell& cell : row)
                cells.push_back(CellText(cell, settings));
            table.rows.push_back(std::move(cells));
        }
        blocks.push_back(std::move(table));
    }
    return blocks;
}

std::vector<std::string> ReportWarnings(const TReport& report, const TFormatSettings& settings) {
    std::vector<std::string> warnings;
    if (report.fsw_Hz && report.fswNotAboveF) {
        const TReportWords w{settings};
        warnings.push_back("the switching frequency " + w.Load(*report.fsw_Hz) +
                           " Hz is not above F = " + w.Load(report.F_Hz) +
                           " Hz: the filter does not attenuate its ripple");
    }
    // The two checks are independent, so one curve can add both lines. The limit is a fraction in
    // the code and a percentage in the text: 0.7 would print as 70 %.
    const auto curveWarnings = [&](const std::optional<TInductorCurveReport>& curve) {
        if (!curve)
            return;
        const TReportWords w{settings};
        if (curve->atPeak.beyond)
            warnings.push_back("the inductor's peak current " + w.Load(curve->atPeak.peak_A) +
                               " A is past its curve's last point at " +
                               w.Load(curve->lastPoint_A) + " A: L is held at its last value");
        if (curve->saturated)
            warnings.push_back("the inductor's L at its peak current, " +
                               w.Load(curve->atPeak.L_uH) + " uH, is below " +
                               w.Load(kSaturatedFraction * 100) + " % of its L at 0 A, " +
                               w.Load(curve->L0_uH) + " uH: it saturates");
    };
    const auto capacitorWarnings = [&](const std::optional<TCapacitorCurveReport>& curve) {
        const TReportWords w{settings};
        if (curve && curve->C_uF.beyond)
            warnings.push_back("the capacitor's DC voltage " + w.Load(curve->dc_V) +
                               " V is past its curve's last point at " +
                               w.Load(curve->lastPoint_V) + " V: C is held at its last value");
    };
    // The order of the lines is fixed: fsw, the curves of the report itself, then those of each
    // bridge layout in turn.
    curveWarnings(report.inductorCurve);
    capacitorWarnings(report.capacitorCurve);
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
            curveWarnings(layout.inductorCurve);
            capacitorWarnings(layout.capacitorCurve);
        }
    return warnings;
}

} // namespace korvane::design
