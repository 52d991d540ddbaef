#include "cli/Report.h"

#include <cctype>
#include <string_view>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"
#include "reportrun/CommandLine.h"
#include "reportrun/CsvFile.h"
#include "reportrun/Diagnostics.h"
#include "reportrun/PlotFile.h"
#include "reportrun/ReportRun.h"
#include "reportrun/SpiceFile.h"

#ifndef KORVANE_PLOT_RELATIVE_DIR
#define KORVANE_PLOT_RELATIVE_DIR "../libexec/korvane"
#endif

namespace korvane::cli {

using reportrun::ErrorLine;
using reportrun::PlotGoesToStandardOutput;
using reportrun::PlotHelperPath;
using reportrun::ProgramError;
using reportrun::WritePlotFile;

int RunReport(const std::string& rText, const std::string& fText,
              const reportoptions::TOptionTexts& options, reportrun::Writer& output) {
    const reportrun::TReportRun run = reportrun::RunReport(rText, fText, options, FormatSettings);
    switch (run.status) {
    case reportrun::TReportRun::Status::OptionError:
        // Bad option values are usage errors and come before any calculation.
        ProgramError(run.optionError->message);
        ErrorLine(reportrun::kTryHelp);
        return reportrun::kUsageError;
    case reportrun::TReportRun::Status::Calculation:
        ErrorLine(run.message);
        return reportrun::kFailed;
    case reportrun::TReportRun::Status::NotPositive:
        ProgramError(run.message);
        return reportrun::kFailed;
    case reportrun::TReportRun::Status::Report:
        break;
    }
    const design::TReport& report = *run.report;
    for (const std::string& warning : design::ReportWarnings(report, FormatSettings))
        ProgramError("warning: " + warning);

    // A plot, CSV or netlist sent to standard output is the output: the
    // report would only spoil it.
    const bool plotIsOutput = options.plot && PlotGoesToStandardOutput(*options.plot);
    const bool csvIsOutput = options.csv && reportrun::CsvGoesToStandardOutput(*options.csv);
    const bool spiceIsOutput = options.spice && PlotGoesToStandardOutput(*options.spice);
    const design::TWindowTexts& window = run.window;
    if (!plotIsOutput && !csvIsOutput && !spiceIsOutput)
        output.Write(options.json ? design::FormatReportJson(report, window)
                                  : design::FormatReportText(report, window, FormatSettings));

    int status = 0;
    if (options.csv) {
        if (const std::string failure = reportrun::WriteCsvFile(*options.csv, report);
            !failure.empty()) {
            ErrorLine(failure);
            status = reportrun::kFailed;
        }
    }
    if (options.plot) {
        const design::TPlot plot = design::MakePlot(report, FormatSettings);
        const std::string failure = WritePlotFile(PlotHelperPath(KORVANE_PLOT_RELATIVE_DIR),
                                                  *options.plot, design::SerializePlot(plot));
        if (!failure.empty()) {
            ErrorLine(failure);
            return reportrun::kFailed;
        }
        // The file says why it holds no curve; asked for a drawing, the
        // command did not give one.
        if (plot.nothingDrawn != design::TNothingDrawn::No) {
            std::string why = plot.note;
            if (!why.empty() && why.back() == '.')
                why.pop_back();
            if (!why.empty())
                why.front() =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
            ProgramError(*options.plot + ": " + why);
            return reportrun::kFailed;
        }
    }
    if (options.spice) {
        const std::string failure = reportrun::WriteSpiceFile(*options.spice, report);
        if (!failure.empty()) {
            ErrorLine(failure);
            status = reportrun::kFailed;
        }
    }
    return status;
}

} // namespace korvane::cli
