#pragma once

// From the designer's input texts to the design report, as korvane-calc
// makes it: R and F through the Calculate command, every option read like
// R_TEXT with the separators in force (FormatSettings), the report from the
// design library. No Qt: the window shows what this returns and computes
// nothing of its own.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"
#include "designer/DesignInputs.h"

namespace korvane::designer {

// The inputs a problem can belong to; each is one field of the window.
enum class TInput { R, F, Load, Dcr, Series, Fsw };

enum class TProblemKind {
    NotANumber,    // not a number text in the separators in force
    NotPositive,   // a number, but not above zero
    Negative,      // below zero where zero is allowed
    OutOfRange,    // beyond what a double holds
    UnknownSeries, // not E6, E12 or E24
    Calculation,   // the Calculate command failed (detail: its message)
};

struct TInputProblem {
    TInput input;
    std::size_t index = 0; // which load, for TInput::Load
    TProblemKind kind;
    std::string detail; // Calculation: the error's message, as the window shows it
};

struct TEvaluation {
    // Empty when the report could be made.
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

// The curves of the companion's plot for the same report.
design::TPlot ResponsePlot(const TEvaluation& evaluation);

} // namespace korvane::designer
