#pragma once

// What the designer's user has typed, as the companion's command line would
// carry it: R and F and the report's options as texts. The texts are judged
// when a design is made of them (Evaluation.h), never when they are set, so
// that a field keeps whatever the user typed, good or bad.

#include <optional>
#include <string>
#include <vector>

#include "reportoptions/ReportOptions.h"
#include "reportrun/CommandLine.h"

namespace korvane::reportrun {

struct TDesignInputs {
    std::string r = "4";
    std::string f = "20000";
    // The report's options as korvane-calc takes them. `json`, `plot` and
    // `spice` say how the companion prints: the designer never sets them.
    reportoptions::TOptionTexts options;

    bool operator==(const TDesignInputs&) const = default;
};

// The korvane-calc command line that computes the same report under any
// locale: the program's name, -d and -t with the separators of `settings`
// (those the texts are typed in and the report is written in; -t '' for
// none), the report's options as reportoptions::OptionArguments gives them
// ("--report" when there are none), "--" and the two texts.
std::vector<std::string> CompanionArguments(const TDesignInputs& inputs,
                                            const TFormatSettings& settings);

// `argument` as one word of a POSIX shell: unchanged when it holds only
// characters no shell treats specially, otherwise in single quotes (a quote
// inside written '\''). The empty text is ''.
std::string ShellWord(const std::string& argument);

// CompanionArguments as one line for a shell.
std::string CompanionCommand(const TDesignInputs& inputs, const TFormatSettings& settings);

// What the designer's command line asks for.
struct TDesignerCommandLine {
    enum class Action { Open, Help, Version, UsageError };
    Action action = Action::UsageError;
    TDesignInputs inputs; // Open: the options given over the defaults
    bool textsGiven = false;
    std::string error;     // UsageError: the problem in one line
    CommandLine companion; // as the companion's parser read it
};

// Reads `korvane-designer [OPTIONS] [R_TEXT F_TEXT]` with the companion's own
// parser: the same options, values taken verbatim. Without the two texts the
// designer opens with its remembered inputs. Never throws but bad_alloc.
TDesignerCommandLine ParseDesignerCommandLine(int argc, const char* const* argv);

} // namespace korvane::reportrun
