#include "cli/Report.h"

#include <cctype>
#include <string_view>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"
#include "filewriter/FileWriter.h"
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

    // A plot, CSV or netlist sent to standard output (by /dev/stdout or by
    // the name of the file it was sent to) is the output: the report would
    // only spoil it.
    bool fileIsOutput = false;
    for (const auto& path : {options.plot, options.csv, options.spice})
        fileIsOutput = fileIsOutput || (path && filewriter::IsStandardOutput(*path));
    const design::TWindowTexts& window = run.window;
    if (!fileIsOutput)
        output.Write(options.json ? design::FormatReportJson(report, window)
                                  : design::FormatReportText(report, window, FormatSettings));

    // Each file asked for is written even when another fails: a failure is
    // said and makes the exit status, and takes nothing else with it.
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
            status = reportrun::kFailed;
        } else if (plot.nothingDrawn != design::TNothingDrawn::No) {
            // The file says why it holds no curve; asked for a drawing, the
            // command did not give one.
            std::string why = plot.note;
            if (!why.empty() && why.back() == '.')
                why.pop_back();
            if (!why.empty())
                why.front() =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
            ProgramError(*options.plot + ": " + why);
            status = reportrun::kFailed;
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
