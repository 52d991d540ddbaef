/*
 * Converts between the designer's inputs and korvane-calc's command line. One direction builds an
 * argument list, then quotes each element and joins them into a shell line; the other runs the
 * companion's parser and maps its action to the designer's, keeping the options that describe the
 * design. R and F pass through both ways as plain text.
 */
#include "reportrun/DesignInputs.h"

#include <algorithm>
#include <string_view>

#include "core/Utf8.h"
#include "reportrun/CommandLine.h"

namespace korvane::reportrun {

namespace {

// Characters that mean nothing to a POSIX shell inside a word, nor at its
// start ("=" and "%" only mean something elsewhere).
bool PlainInShell(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.,+/:=%@").find(c) != std::string_view::npos;
}

} // namespace

std::vector<std::string> CompanionArguments(const TDesignInputs& inputs,
                                            const TFormatSettings& settings) {
    // Both separators, whatever the locale: without them the command would
    // read "0,68" as an error, or write another report, under another one.
    std::vector<std::string> arguments{"korvane-calc", "-d", EncodeUtf8(settings.DecimalSeparator),
                                       "-t", EncodeUtf8(settings.ThousandSeparator)};
    reportoptions::TOptionTexts options = inputs.options;
    // Set on a copy, so the caller's inputs keep their own flag.
    options.requested = true;
    for (std::string& argument : reportoptions::OptionArguments(options))
        arguments.push_back(std::move(argument));
    // Ends the options, so that a text starting with a minus, such as "-4", is still read as R or
    // F.
    arguments.emplace_back("--");
    arguments.push_back(inputs.r);
    arguments.push_back(inputs.f);
    return arguments;
}

std::string ShellWord(const std::string& argument) {
    // The empty text needs its own test: all_of holds for an empty range, and an unquoted empty
    // word would vanish from the command.
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), PlainInShell))
        return argument;
    std::string word = "'";
    for (const char c : argument) {
        // A single-quoted word cannot contain its own quote, so the word is closed, an escaped
        // quote added and the word reopened: a'b becomes 'a'\''b'.
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + "'";
}

std::string CompanionCommand(const TDesignInputs& inputs, const TFormatSettings& settings) {
    std::string line;
    for (const std::string& argument : CompanionArguments(inputs, settings)) {
        // Empty only before the first word, since ShellWord gives at least two quotes even for an
        // empty argument.
        if (!line.empty())
            line += ' ';
        line += ShellWord(argument);
    }
    return line;
}

TDesignerCommandLine ParseDesignerCommandLine(int argc, const char* const* argv) {
    const CommandLine parsed = ParseCommandLine({argv, static_cast<std::size_t>(argc)}, true);
    TDesignerCommandLine result;
    // Keeps the full parse, including the printing options cleared from the inputs below.
    result.companion = parsed;
    switch (parsed.action) {
    case CommandLine::Action::Help:
        result.action = TDesignerCommandLine::Action::Help;
        return result;
    case CommandLine::Action::Version:
        result.action = TDesignerCommandLine::Action::Version;
        return result;
    case CommandLine::Action::UsageError:
        // The action is still UsageError, its default, here and for Batch.
        result.error = parsed.error;
        return result;
    case CommandLine::Action::Batch:
        result.error = "the designer opens one design: give R_TEXT and F_TEXT, not -";
        return result;
    case CommandLine::Action::Calculate:
        break;
    }
    result.action = TDesignerCommandLine::Action::Open;
    result.inputs.options = parsed.report;
    // How the companion would print is no part of the design.
    result.inputs.options.requested = false;
    result.inputs.options.json = false;
    result.inputs.options.plot.reset();
    result.inputs.options.spice.reset();
    result.inputs.options.csv.reset();
    // Without the texts, R and F keep their defaults "4" and "20000"; this flag tells the caller
    // that nobody typed them.
    result.textsGiven = parsed.textsGiven;
    if (parsed.textsGiven) {
        result.inputs.r = parsed.rText;
        result.inputs.f = parsed.fText;
    }
    return result;
}

} // namespace korvane::reportrun
