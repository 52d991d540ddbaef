#include "cli/Report.h"

#include <cmath>
#include <string_view>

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

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

class TextRecorder final : public TTextSlot {
public:
    void SetText(std::string_view text) override { value = text; }
    std::string value;
};

// A number option's value, read like R and F; nullopt when it is not a
// number or not in the allowed range.
std::optional<double> ReadNumber(const std::string& text, bool zeroAllowed) {
    double value = 0;
    try {
        value = StoreDouble(StrToFloat(text));
    } catch (const Exception&) {
        return std::nullopt;
    }
    if (!std::isfinite(value) || value < 0 || (value == 0 && !zeroAllowed))
        return std::nullopt;
    return value;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

} // namespace

int RunReport(const std::string& rText, const std::string& fText, const ReportOptions& options,
              Writer& output) {
    // Bad option values are usage errors and come before any calculation.
    design::TReportOptions design;
    for (const std::string& text : options.loads) {
        if (text == "open") {
            design.loads.push_back(design::kOpenLoad);
        } else if (const auto load = ReadNumber(text, false)) {
            design.loads.push_back(*load);
        } else {
            ProgramError("--load needs a positive resistance in ohms or \"open\", not " +
                         Quoted(text));
            return kUsageError;
        }
    }
    if (options.dcr) {
        const auto dcr = ReadNumber(*options.dcr, true);
        if (!dcr) {
            ProgramError("--dcr needs a resistance of 0 ohms or more, not " + Quoted(*options.dcr));
            return kUsageError;
        }
        design.dcr_ohm = *dcr;
    }
    if (options.fsw) {
        design.fsw_Hz = ReadNumber(*options.fsw, false);
        if (!design.fsw_Hz) {
            ProgramError("--fsw needs a positive frequency in hertz, not " + Quoted(*options.fsw));
            return kUsageError;
        }
    }
    if (options.series) {
        const auto series = design::SeriesByName(*options.series);
        if (!series) {
            ProgramError("--series must be E6, E12 or E24, not " + Quoted(*options.series));
            return kUsageError;
        }
        design.series = *series;
    }
    if (options.plot && options.plot->empty()) {
        ProgramError("--plot needs a file name");
        return kUsageError;
    }
    design.btl = options.btl;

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
        design::BuildReport(R, F, WorkingValues.L, WorkingValues.C, design);

    if (options.plot) {
        const TPlotFileResult written =
            WritePlotFile(PlotHelperPath(KORVANE_PLOT_RELATIVE_DIR), *options.plot,
                          design::SerializePlot(design::MakePlot(report, FormatSettings)));
        if (!written.failure.empty()) {
            ErrorLine(written.failure);
            return kFailed;
        }
        // The plot is the output: the report would only spoil the image.
        if (written.wroteStandardOutput)
            return 0;
    }

    const design::TWindowTexts window{cap.value, ind.value};
    output.Write(options.json ? design::FormatReportJson(report, window)
                              : design::FormatReportText(report, window, FormatSettings));
    return 0;
}

} // namespace korvane::cli
