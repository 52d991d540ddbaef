/*
 * Runs one report in a fixed order: read the options, run Calculate under the requested
 * separators, check R and F, then build the report. A failing step returns at once with its
 * status. Calculate leaves its numbers in the shared WorkingValues, which are read right after it.
 */
#include "reportrun/ReportRun.h"

#include <string_view>

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"

namespace korvane::reportrun {

namespace {

// The process-wide separators set for one run and given back however it
// ends.
class SeparatorsInForce {
public:
    explicit SeparatorsInForce(const TFormatSettings& settings) : saved_(FormatSettings) {
        FormatSettings = settings;
    }
    // Runs during unwinding too, so the old separators are back before the catch block below
    // starts.
    ~SeparatorsInForce() { FormatSettings = saved_; }
    SeparatorsInForce(const SeparatorsInForce&) = delete;
    SeparatorsInForce& operator=(const SeparatorsInForce&) = delete;

private:
    TFormatSettings saved_;
};

class TextRecorder final : public TTextSlot {
public:
    // Copies the characters, so the text outlives the view it came from.
    void SetText(std::string_view text) override { value = text; }
    std::string value;
};

} // namespace

TReportRun RunReport(const std::string& rText, const std::string& fText,
                     const reportoptions::TOptionTexts& options, const TFormatSettings& settings) {
    TReportRun run;
    // Takes the separators as an argument, so the process-wide ones need no change yet.
    const reportoptions::TReadOptions read = reportoptions::ReadOptions(options, settings);
    if (read.error) {
        run.status = TReportRun::Status::OptionError;
        run.optionError = read.error;
        return run;
    }
    TextRecorder cap;
    TextRecorder ind;
    try {
        // The Calculate command reads the process-wide separators, as the
        // window does: those asked for stand in for its run.
        const SeparatorsInForce separators(settings);
        Calculate(rText, fText, {cap, ind});
    } catch (const Exception& error) {
        run.status = TReportRun::Status::Calculation;
        run.message = WithClosingPeriod(error.Message);
        return run;
    }
    const double R = WorkingValues.R;
    const double F = WorkingValues.F;
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negative values.
    if (!(R > 0 && F > 0)) {
        run.status = TReportRun::Status::NotPositive;
        run.message = kNeedsPositive;
        return run;
    }
    run.window = {cap.value, ind.value};
    run.report = design::BuildReport(R, F, WorkingValues.L, WorkingValues.C, read.options);
    return run;
}

} // namespace korvane::reportrun
