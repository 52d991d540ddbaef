#pragma once

// The options that ask korvane-calc for its design report.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane::cli {

// The report options as typed; numbers are read later with the separators in
// force, like R and F.
struct ReportOptions {
    bool requested = false; // any report option was given
    bool json = false;
    bool btl = false;
    std::vector<std::string> loads; // ohm texts or "open"
    std::optional<std::string> dcr;
    std::optional<std::string> fsw;
    std::optional<std::string> series;
    std::optional<std::string> plot;
};

inline constexpr const char* kReportUsage =
    "[--report] [--json] [--load OHMS|open]... [--dcr OHMS] [--btl] [--series E6|E12|E24] "
    "[--fsw HZ] [--plot FILE]";

inline constexpr const char* kReportHelp =
    "      --report                    print the design report instead of C and L\n"
    "      --json                      the report as one JSON object\n"
    "      --load OHMS|open            a load for the report's table; repeat for more\n"
    "                                  (default: R, R/2, 2R and open)\n"
    "      --dcr OHMS                  the inductor's resistance (default 0)\n"
    "      --btl                       bridge-tied load: L per leg and C both ways\n"
    "      --series E6|E12|E24         standard values to pick (default E12)\n"
    "      --fsw HZ                    switching frequency: attenuation there\n"
    "      --plot FILE                 the magnitude response as SVG (PNG for *.png)\n"
    "Each report option implies --report.";

enum class OptionTaken { No, Yes, Error };

// Takes the report option at arguments[i], with its value as the next
// argument or after "=", and moves i to its last argument. Values are taken
// as they are and judged by RunReport; Error is only for a flag given a
// value or a value missing at the end, and then `error` says which, without
// the program's name, e.g. "--fsw needs a value".
OptionTaken TakeReportOption(std::span<const char* const> arguments, std::size_t& i,
                             ReportOptions& options, std::string& error);

} // namespace korvane::cli
