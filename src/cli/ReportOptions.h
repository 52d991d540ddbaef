#pragma once

// The options that ask korvane-calc for its design report. The command line
// takes their values as typed; RunReport reads the numbers with the
// separators in force, like R and F, and judges them.

#include <optional>
#include <string>
#include <vector>

namespace korvane::cli {

struct ReportOptions {
    bool requested = false; // any report option was given
    bool json = false;
    bool btl = false;
    std::vector<std::string> loads; // ohm texts or "open", in the order given
    std::optional<std::string> dcr;
    std::optional<std::string> fsw;
    std::optional<std::string> series;
    std::optional<std::string> plot;

    bool operator==(const ReportOptions&) const = default;
};

// The report's line of the usage, aligned under "usage: ".
inline constexpr const char* kReportUsage =
    "       korvane-calc [-d CHAR] [-t CHAR] [--report] [--json] [--load OHMS|open]...\n"
    "                    [--dcr OHMS] [--btl] [--series E6|E12|E24] [--fsw HZ]\n"
    "                    [--plot FILE] [--] R_TEXT F_TEXT";

// The report's options in --help, each line ending in a line break.
inline constexpr const char* kReportHelp =
    "      --report                    print the design report instead of C and L\n"
    "      --json                      the report as one JSON object\n"
    "      --load OHMS|open            a load for the report's tables; repeat for more\n"
    "                                  (default: R, R/2, 2R and open)\n"
    "      --dcr OHMS                  each inductor's resistance (default 0)\n"
    "      --btl                       bridge-tied load: L per leg and C both ways\n"
    "      --series E6|E12|E24         standard values to pick (default E12)\n"
    "      --fsw HZ                    switching frequency: the attenuation there\n"
    "      --plot FILE                 the magnitude response as SVG (PNG for *.png)\n";

} // namespace korvane::cli
