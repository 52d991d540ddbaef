#pragma once

// From the designer's input texts to the design report, as korvane-calc
// makes it: R and F through the Calculate command, the options read by the
// report's own option library with the separators in force
// (FormatSettings), the report from the design library. No Qt: the window
// shows what this returns and computes nothing of its own.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"
#include "design/ReportModel.h"
#include "reportoptions/ReportOptions.h"
#include "reportrun/DesignInputs.h"

namespace korvane::reportrun {

// The inputs a problem can belong to: R, F, or one of the report's options.
enum class TInput { R, F, Option };

enum class TProblemKind {
    NotANumber,  // R or F: not a number text in the separators in force
    NotPositive, // R or F: a number, but not above zero
    OutOfRange,  // R or F: beyond what a double holds
    Calculation, // the Calculate command failed for the pair (detail: its message)
    Option,      // an option's value (detail: the library's message)
    Pairing,     // an option given without the one it goes with (detail: the same)
};

struct TInputProblem {
    TInput input;
    TProblemKind kind;
    reportoptions::TOption option = reportoptions::TOption::Report; // TInput::Option
    std::optional<std::size_t> load; // which load, for reportoptions::TOption::Load
    std::string detail;
    // Pairing: the options any one of which would do.
    std::span<const reportoptions::TOption> wanted = {};
};

struct TEvaluation {
    // Empty when the report could be made. Every input with a problem has
    // one: the option library reports the first it meets, so each option is
    // judged again without those already found.
    std::vector<TInputProblem> problems;
    std::optional<design::TReport> report;
    design::TWindowTexts window; // the C and L texts Calculate wrote
};

// Judges every input and, when all are good, computes the report. Reads the
// process-wide FormatSettings and leaves the Calculate command's working
// values as a run of korvane-calc would. Never throws but bad_alloc.
TEvaluation Evaluate(const TDesignInputs& inputs);

// The report as korvane-calc prints it for the same inputs and separators,
// text or JSON, byte for byte. The evaluation must hold a report.
std::string ReportText(const TEvaluation& evaluation);
std::string ReportJson(const TEvaluation& evaluation);
// The text report's blocks, for showing it as prose and tables.
std::vector<design::TReportBlock> ReportBlocks(const TEvaluation& evaluation);
// The same blocks typed, for showing them in the user's language.
design::TReportModel ReportModel(const TEvaluation& evaluation);

// The curves of the companion's plot for the same report, and the same
// curves' phase.
design::TPlot ResponsePlot(const TEvaluation& evaluation);
design::TPlot PhasePlot(const TEvaluation& evaluation);

} // namespace korvane::reportrun
