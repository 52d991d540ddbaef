// korvane-calc: the Calculate command for scripts and headless machines.
// Prints the C text and then the L text, each on its own line the moment it
// exists; an error goes to standard error as the window would show it.

#include <cstdio>
#include <string>

#include "cli/CommandLine.h"
#include "cli/Report.h"
#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "settings/LocaleFormatSettings.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Both streams are flushed after every line so that their lines keep the
// order of events even when they go to one file.
void WriteLine(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

class OutputLine final : public korvane::TTextSlot {
public:
    void SetText(const std::string& text) override { WriteLine(stdout, text); }
};

} // namespace

int main(int argc, char** argv) {
    using korvane::cli::CommandLine;
    const CommandLine commandLine =
        korvane::cli::ParseCommandLine({argv, static_cast<std::size_t>(argc)});
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        WriteLine(stdout, korvane::cli::kUsage);
        WriteLine(
            stdout,
            std::string("       korvane-calc [-d CHAR] [-t CHAR] ") + korvane::cli::kReportUsage +
                " [--] R_TEXT F_TEXT\n"
                "Prints the capacitance C (uF) and the inductance L (uH) of the LC output filter\n"
                "for the load resistance R_TEXT (ohm) and the cut-off frequency F_TEXT (Hz).\n"
                "\n"
                "  -d, --decimal-separator CHAR    decimal separator (default: the locale's)\n"
                "  -t, --thousands-separator CHAR  thousands separator; empty for none\n"
                "      --help                      show this help\n"
                "      --version                   show the version\n" +
                korvane::cli::kReportHelp +
                "\n\n"
                "Exit status: 0 on success, 1 when the calculation fails, 2 on a usage error.");
        return 0;
    case CommandLine::Action::Version:
        WriteLine(stdout, "korvane-calc 1.0.0.0");
        return 0;
    case CommandLine::Action::UsageError:
        WriteLine(stderr, commandLine.error.empty() ? korvane::cli::kUsage
                                                    : "korvane-calc: " + commandLine.error);
        return kUsageError;
    case CommandLine::Action::Calculate:
        break;
    }

    korvane::LoadFormatSettings();
    if (commandLine.decimalSeparator)
        korvane::FormatSettings.DecimalSeparator = *commandLine.decimalSeparator;
    if (commandLine.thousandSeparator)
        korvane::FormatSettings.ThousandSeparator = *commandLine.thousandSeparator;
    korvane::SetMathErrorHandler([](const std::string& report) { WriteLine(stderr, report); });
    if (commandLine.report.requested)
        return korvane::cli::RunReport(commandLine.rText, commandLine.fText, commandLine.report);

    OutputLine cap;
    OutputLine ind;
    try {
        korvane::Calculate(commandLine.rText, commandLine.fText, {cap, ind});
    } catch (const korvane::Exception& error) {
        WriteLine(stderr, korvane::WithClosingPeriod(error.Message));
        return kFailed;
    }
    return 0;
}
