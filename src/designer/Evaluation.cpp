/*
 * Turns the designer's input texts into a report in two stages. Evaluate first reads every text
 * and collects the problems, so that one pass can mark several fields, and stops there if it found
 * one. Otherwise it runs Calculate, which leaves its numbers in the process-wide WorkingValues,
 * and builds the report from those. The functions at the end only format a finished evaluation and
 * dereference its report, so problems must be checked first.
 */
#include "designer/Evaluation.h"

#include <cmath>

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"

namespace korvane::designer {

namespace {

class TextRecorder final : public TTextSlot {
public:
    void SetText(std::string_view text) override { value = text; }
    std::string value;
};

// A number read as the window reads its boxes, or the kind of problem.
struct Reading {
    double value = 0;
    std::optional<TProblemKind> problem;
};

// With zeroAllowed, "0" passes and "-1" is Negative; without it, both are NotPositive.
Reading ReadNumber(const std::string& text, bool zeroAllowed) {
    Reading reading;
    try {
        reading.value = StoreDouble(StrToFloat(text));
    } catch (const EConvertError&) {
        reading.problem = TProblemKind::NotANumber;
        return reading;
    } catch (const Exception&) {
        reading.problem = TProblemKind::OutOfRange;
        return reading;
    }
    // Must come before the sign tests: a NaN compares false with zero both ways and would pass as
    // good.
    if (!std::isfinite(reading.value))
        reading.problem = TProblemKind::OutOfRange;
    else if (reading.value < 0 || (reading.value == 0 && !zeroAllowed))
        reading.problem = zeroAllowed ? TProblemKind::Negative : TProblemKind::NotPositive;
    return reading;
}

} // namespace

TEvaluation Evaluate(const TDesignInputs& inputs) {
    TEvaluation evaluation;
    auto problem = [&](TInput input, TProblemKind kind, std::size_t index = 0,
                       std::string detail = {}) {
        evaluation.problems.push_back({input, index, kind, std::move(detail)});
    };

    // R and F first on their own, so that a problem lands on its field.
    for (const auto& [input, text] : {std::pair{TInput::R, &inputs.r}, {TInput::F, &inputs.f}}) {
        // Only the verdict is kept; Calculate gets the text itself further down.
        if (const Reading reading = ReadNumber(*text, false); reading.problem)
            problem(input, *reading.problem);
    }

    const cli::ReportOptions& options = inputs.options;
    design::TReportOptions design;
    // A problem carries the index in the inputs, not in design.loads, which skips bad entries:
    // "8", "x", "open" reports index 1.
    for (std::size_t i = 0; i < options.loads.size(); ++i) {
        if (options.loads[i] == "open") {
            design.loads.push_back(design::kOpenLoad);
        } else if (const Reading reading = ReadNumber(options.loads[i], false); reading.problem) {
            problem(TInput::Load, *reading.problem, i);
        } else {
            design.loads.push_back(reading.value);
        }
    }
    if (options.dcr) {
        const Reading reading = ReadNumber(*options.dcr, true);
        if (reading.problem)
            problem(TInput::Dcr, *reading.problem);
        // Also stored after a problem, harmlessly: the check below returns before design is used.
        design.dcr_ohm = reading.value;
    }
    if (options.fsw) {
        const Reading reading = ReadNumber(*options.fsw, false);
        if (reading.problem)
            problem(TInput::Fsw, *reading.problem);
        design.fsw_Hz = reading.value;
    }
    if (options.series) {
        if (const auto series = design::SeriesByName(*options.series))
            design.series = *series;
        else
            problem(TInput::Series, TProblemKind::UnknownSeries);
    }
    design.btl = options.btl;
    // Returning here keeps bad inputs from reaching Calculate and its working values.
    if (!evaluation.problems.empty())
        return evaluation;

    TextRecorder cap;
    TextRecorder ind;
    try {
        Calculate(inputs.r, inputs.f, {cap, ind});
    } catch (const Exception& error) {
        // Both inputs are numbers above zero here: what fails is the
        // formula, for the pair.
        problem(TInput::F, TProblemKind::Calculation, 0, WithClosingPeriod(error.Message));
        return evaluation;
    }
    evaluation.window = {cap.value, ind.value};
    // Must follow Calculate directly, as another run would overwrite WorkingValues. L comes before
    // C here, while the slots and window texts have C first.
    evaluation.report = design::BuildReport(WorkingValues.R, WorkingValues.F, WorkingValues.L,
                                            WorkingValues.C, design);
    return evaluation;
}

// Reads FormatSettings at the time of the call; the evaluation keeps no copy.
std::string ReportText(const TEvaluation& evaluation) {
    return design::FormatReportText(*evaluation.report, evaluation.window, FormatSettings);
}

std::string ReportJson(const TEvaluation& evaluation) {
    return design::FormatReportJson(*evaluation.report, evaluation.window);
}

design::TPlot ResponsePlot(const TEvaluation& evaluation) {
    return design::MakePlot(*evaluation.report, FormatSettings);
}

} // namespace korvane::designer
