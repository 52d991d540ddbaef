#include "cli/Report.h"

#include <string_view>

#include "cli/CommandLine.h"
#include "cli/Diagnostics.h"
#include "cli/PlotFile.h"
#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"

#ifndef KORVANE_PLOT_RELATIVE_DIR
#define KORVANE_PLOT_RELATIVE_DIR "../libexec/korvane"
#endif

namespace korvane::cli {

namespace {

class TextRecorder final : public TTextSlot {
public:
    void SetText(std::string_view text) override { value = text; }
    std::string value;
};

} // namespace

int RunReport(const std::string& rText, const std::string& fText,
              const reportoptions::TOptionTexts& options, Writer& output) {
    // Bad option values are usage errors and come before any calculation.
    const reportoptions::TReadOptions read = reportoptions::ReadOptions(options, FormatSettings);
    if (read.error) {
        ProgramError(read.error->message);
        ErrorLine(kTryHelp);
        return kUsageError;
    }

    TextRecorder cap;
    TextRecorder ind;
    try {
        Calculate(rText, fText, {cap, ind});
    } catch (const Exception& error) {
        ErrorLine(WithClosingPeriod(error.Message));
        return kFailed;
    }
    const double R = WorkingValues.R;
    const double F = WorkingValues.F;
    if (!(R > 0 && F > 0)) {
        ProgramError("the report needs a positive load resistance and cut-off "
                     "frequency");
        return kFailed;
    }
    const design::TReport report =
        design::BuildReport(R, F, WorkingValues.L, WorkingValues.C, read.options);
    for (const std::string& warning : design::ReportWarnings(report, FormatSettings))
        ProgramError("warning: " + warning);

    // A plot sent to standard output is the output: the report would only
    // spoil the image.
    const bool plotIsOutput = options.plot && PlotGoesToStandardOutput(*options.plot);
    const design::TWindowTexts window{cap.value, ind.value};
    if (!plotIsOutput)
        output.Write(options.json ? design::FormatReportJson(report, window)
                                  : design::FormatReportText(report, window, FormatSettings));

    if (options.plot) {
        const std::string failure =
            WritePlotFile(PlotHelperPath(KORVANE_PLOT_RELATIVE_DIR), *options.plot,
                          design::SerializePlot(design::MakePlot(report, FormatSettings)));
        if (!failure.empty()) {
            ErrorLine(failure);
            return kFailed;
        }
    }
    return 0;
}

} // namespace korvane::cli
