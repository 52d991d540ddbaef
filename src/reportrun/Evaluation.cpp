#include "reportrun/Evaluation.h"

#include <cmath>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"
#include "reportrun/ReportRun.h"

namespace korvane::reportrun {

namespace {

using reportoptions::TOption;
using reportoptions::TOptionTexts;

// R or F read as the window reads its boxes; the kind of problem, if any.
std::optional<TProblemKind> JudgeNumber(const std::string& text) {
    double value = 0;
    try {
        value = StoreDouble(StrToFloat(text));
    } catch (const EConvertError&) {
        return TProblemKind::NotANumber;
    } catch (const Exception&) {
        return TProblemKind::OutOfRange;
    }
    if (!std::isfinite(value))
        return TProblemKind::OutOfRange;
    if (!(value > 0))
        return TProblemKind::NotPositive;
    return std::nullopt;
}

// Takes an option out, so that the library can judge the others.
void Remove(TOptionTexts& texts, TOption option) {
    if (option == TOption::Load || option == TOption::Speaker || option == TOption::LoadFile)
        texts.loads.clear();
    else if (std::optional<std::string>* text = reportoptions::OptionText(texts, option))
        text->reset();
}

// Gives a number option a value the library takes; false when it has none.
bool Replace(TOptionTexts& texts, TOption option) {
    std::optional<std::string>* text = reportoptions::OptionText(texts, option);
    if (text == nullptr || !text->has_value())
        return false;
    *text = "1";
    return true;
}

} // namespace

TEvaluation Evaluate(const TDesignInputs& inputs) {
    TEvaluation evaluation;
    for (const auto& [input, text] : {std::pair{TInput::R, &inputs.r}, {TInput::F, &inputs.f}}) {
        if (const auto kind = JudgeNumber(*text))
            evaluation.problems.push_back({input, *kind, TOption::Report, std::nullopt, {}});
    }

    TOptionTexts remaining = inputs.options;
    bool optionsGood = false;
    // At most one round per option, and one to find none left.
    for (std::size_t round = 0; round <= reportoptions::Options().size(); ++round) {
        const reportoptions::TReadOptions read =
            reportoptions::ReadOptions(remaining, FormatSettings);
        if (!read.error) {
            optionsGood = evaluation.problems.empty();
            break;
        }
        const TOption option = read.error->option;
        if (option == TOption::Load || option == TOption::Speaker || option == TOption::LoadFile) {
            // Which loads: each judged on its own (--load, --speaker and
            // --load-file share the list).
            for (std::size_t i = 0; i < remaining.loads.size(); ++i) {
                TOptionTexts one;
                one.loads = {remaining.loads[i]};
                if (const auto error = reportoptions::ReadOptions(one, FormatSettings).error)
                    evaluation.problems.push_back(
                        {TInput::Option, TProblemKind::Option, error->option, i, error->message});
            }
        } else {
            evaluation.problems.push_back(
                {TInput::Option, read.error->pairing ? TProblemKind::Pairing : TProblemKind::Option,
                 option, std::nullopt, read.error->message, read.error->wanted});
        }
        // A bad value is replaced by a good one, so that the options paired
        // with it are not blamed for its absence; an option that is wrong
        // whatever its value (one of a pair alone) is taken out.
        TOptionTexts replaced = remaining;
        if (Replace(replaced, option) &&
            reportoptions::ReadOptions(replaced, FormatSettings)
                    .error.value_or(reportoptions::TOptionError{TOption::Report, {}})
                    .option != option)
            remaining = std::move(replaced);
        else
            Remove(remaining, option);
    }
    if (!optionsGood)
        return evaluation;

    // Every input is good on its own here: the run is korvane-calc's.
    TReportRun run = RunReport(inputs.r, inputs.f, inputs.options, FormatSettings);
    if (run.status != TReportRun::Status::Report) {
        // What fails is the formula, for the pair.
        evaluation.problems.push_back(
            {TInput::F, TProblemKind::Calculation, TOption::Report, std::nullopt, run.message});
        return evaluation;
    }
    evaluation.window = std::move(run.window);
    evaluation.report = std::move(run.report);
    return evaluation;
}

std::string ReportText(const TEvaluation& evaluation) {
    return design::FormatReportText(*evaluation.report, evaluation.window, FormatSettings);
}

std::vector<design::TReportBlock> ReportBlocks(const TEvaluation& evaluation) {
    return design::FormatReportBlocks(*evaluation.report, evaluation.window, FormatSettings);
}

design::TReportModel ReportModel(const TEvaluation& evaluation) {
    return design::BuildReportModel(*evaluation.report, evaluation.window);
}

std::string ReportJson(const TEvaluation& evaluation) {
    return design::FormatReportJson(*evaluation.report, evaluation.window);
}

design::TPlot ResponsePlot(const TEvaluation& evaluation) {
    return design::MakePlot(*evaluation.report, FormatSettings);
}

design::TPlot PhasePlot(const TEvaluation& evaluation) {
    return design::MakePlot(*evaluation.report, FormatSettings, design::TPlotQuantity::Phase);
}

} // namespace korvane::reportrun
