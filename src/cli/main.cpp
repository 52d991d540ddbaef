// korvane-calc: the Calculate command for scripts and headless machines.
// Prints the C text and then the L text, each on its own line the moment it
// exists; an error goes to standard error as the window would show it. With
// "-" it computes one pair per line of standard input (see Batch.h).

#include <unistd.h>

#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "Version.h"
#include "cli/Report.h"
#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "reportrun/Batch.h"
#include "reportrun/CommandLine.h"
#include "reportrun/Diagnostics.h"
#include "reportrun/Output.h"
#include "settings/LocaleFormatSettings.h"

namespace {

using korvane::reportrun::CommandLine;
using korvane::reportrun::Writer;

using korvane::reportrun::kFailed;
using korvane::reportrun::kUsageError;

constexpr const char* kHelp =
    "Prints the capacitance C (uF) and the inductance L (uH) of the LC output filter\n"
    "for the load resistance R_TEXT (ohm) and the cut-off frequency F_TEXT (Hz).\n"
    "\n"
    "With - in place of the two texts, reads one pair per line from standard input,\n"
    "R_TEXT and F_TEXT separated by a tab, and prints C and L separated by a tab for\n"
    "each line. A failing row prints its C text if C was computed, then an empty L,\n"
    "and reports \"row N: MESSAGE\" on standard error.\n"
    "\n"
    "  -d, --decimal-separator CHAR    decimal separator (default: the locale's)\n"
    "  -t, --thousands-separator CHAR  thousands separator; empty for none\n"
    "      --help                      show this help\n"
    "      --version                   show the version\n"
    "\n"
    "Design report (any of these options asks for it):\n";

constexpr const char* kHelpEnd =
    "\n"
    "The locale is named by LC_ALL, LC_NUMERIC or LANG, the first one set.\n"
    "Exit status: 0 on success (a pow report or a warning included), 1 when the\n"
    "calculation, a row, the plot or the netlist fails or the output cannot be\n"
    "written, 2 on a usage error.\n";

void WriteLine(Writer& output, std::string_view text) {
    output.Write(text);
    output.Put('\n');
}

// The C and L lines of one pair. Each is flushed at once so that the lines
// of the two streams keep the order of events when they share a file.
class OutputLine final : public korvane::TTextSlot {
public:
    explicit OutputLine(Writer& output) : output_(output) {}
    void SetText(std::string_view text) override {
        WriteLine(output_, text);
        output_.Flush();
    }

private:
    Writer& output_;
};

int UsageError(const std::string& problem) {
    korvane::reportrun::ProgramError(problem);
    korvane::reportrun::ErrorLine(korvane::reportrun::kUsage);
    korvane::reportrun::ErrorLine(korvane::reportrun::kTryHelp);
    return kUsageError;
}

// What a failed write turns the exit status into.
int Finish(Writer& output, int status) {
    if (!output.Flush()) {
        korvane::reportrun::ProgramError(std::string("write error: ") +
                                         std::strerror(output.Error()));
        return kFailed;
    }
    return status;
}

int Run(int argc, char** argv) {
    const CommandLine commandLine =
        korvane::reportrun::ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    Writer output(STDOUT_FILENO);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        WriteLine(output, korvane::reportrun::kUsage);
        WriteLine(output, korvane::reportrun::ReportUsage());
        output.Write(kHelp);
        output.Write(korvane::reportoptions::HelpText());
        output.Write(kHelpEnd);
        return Finish(output, 0);
    case CommandLine::Action::Version:
        WriteLine(output, "korvane-calc " KORVANE_VERSION);
        return Finish(output, 0);
    case CommandLine::Action::UsageError:
        return UsageError(commandLine.error);
    case CommandLine::Action::Calculate:
    case CommandLine::Action::Batch:
        break;
    }

    korvane::LoadFormatSettings();
    const auto separators =
        korvane::reportrun::ApplySeparatorOptions(commandLine, korvane::FormatSettings);
    if (!separators.error.empty())
        return UsageError(separators.error);
    korvane::FormatSettings = separators.settings;

    if (commandLine.action == CommandLine::Action::Batch)
        return korvane::reportrun::RunBatch(STDIN_FILENO, output);

    korvane::SetMathErrorHandler(
        [](const std::string& report) { korvane::reportrun::ErrorLine(report); });
    if (commandLine.report.requested)
        return Finish(output, korvane::cli::RunReport(commandLine.rText, commandLine.fText,
                                                      commandLine.report, output));
    OutputLine cap(output);
    OutputLine ind(output);
    try {
        korvane::Calculate(commandLine.rText, commandLine.fText, {cap, ind});
    } catch (const korvane::Exception& error) {
        // A failed write of the C line outranks the error that followed it.
        if (output.Error() == 0)
            korvane::reportrun::ErrorLine(korvane::WithClosingPeriod(error.Message));
        return Finish(output, kFailed);
    }
    return Finish(output, 0);
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        constexpr char kMessage[] = "korvane-calc: out of memory\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        return kFailed;
    } catch (const std::exception& error) {
        korvane::reportrun::ProgramError(error.what());
        return kFailed;
    }
}
