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
    return warnings;
}

} // namespace korvane::design
