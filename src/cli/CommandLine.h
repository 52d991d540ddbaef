#pragma once

// The arguments of korvane-calc:
//
//     korvane-calc [-d CHAR] [-t CHAR] [report options] [--] R_TEXT F_TEXT
//
// Options come before the texts; "--" or the first text ends them, so texts
// such as "-4" pass after "--". The texts are taken verbatim.

#include <optional>
#include <span>
#include <string>

#include "cli/ReportOptions.h"

namespace korvane::cli {

inline constexpr const char* kUsage = "usage: korvane-calc [-d CHAR] [-t CHAR] [--] R_TEXT F_TEXT";

struct CommandLine {
    enum class Action { Calculate, Help, Version, UsageError };
    Action action = Action::UsageError;
    std::optional<char32_t> decimalSeparator;
    std::optional<char32_t> thousandSeparator; // 0: no grouping
    std::string rText;
    std::string fText;
    ReportOptions report;
    std::string error; // a usage error's own line; empty: the usage line
};

CommandLine ParseCommandLine(std::span<const char* const> arguments);

} // namespace korvane::cli
