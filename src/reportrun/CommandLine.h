#pragma once

// The arguments of korvane-calc:
//
//     korvane-calc [OPTION]... [--] R_TEXT F_TEXT   one pair
//     korvane-calc [OPTION]... [--] -               pairs from standard input
//     korvane-calc [OPTION]... [--] R_TEXT F_TEXT   with a report option: the
//                                                   design report (Report.h)
//
// Options come before the texts; "--" or the first text ends them, so texts
// such as "-4" pass after "--". The texts are taken verbatim. A single "-"
// in place of the two texts asks for batch mode: one pair per input line.
//
// Options are described by one table in CommandLine.cpp (short name, long
// name, whether they take a value, what they set); a new option is a new row
// there and, if it carries a value, a new field here. The report's options
// are those of reportoptions/ReportOptions.h, taken as typed. A value is
// given as "-dX", "-d X", "--name=X" or "--name X".

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "reportoptions/ReportOptions.h"

namespace korvane::reportrun {

inline constexpr const char* kUsage =
    "usage: korvane-calc [-d CHAR] [-t CHAR] [--] {R_TEXT F_TEXT | -}";
// The report's lines of the usage, aligned under "usage: ".
std::string ReportUsage();
inline constexpr const char* kTryHelp = "Try 'korvane-calc --help' for more information.";

struct CommandLine {
    enum class Action { Calculate, Batch, Help, Version, UsageError };
    Action action = Action::UsageError;
    std::optional<char32_t> decimalSeparator;
    std::optional<char32_t> thousandSeparator; // 0: no grouping
    std::string rText;                         // Calculate only
    std::string fText;                         // Calculate only
    bool textsGiven = false;                   // Calculate: R_TEXT and F_TEXT were there
    // UsageError: the problem in one line, without the program's name and
    // without a final period, e.g. "-d needs exactly one character".
    std::string error;
    reportoptions::TOptionTexts report; // the design report: any of its options asks for it
};

// Parses argv (arguments[0] is the program's name). Never throws but
// bad_alloc. A separator that would corrupt the written numbers is a usage
// error (see SeparatorProblem). Missing texts are a usage error, unless
// `textsOptional`: then the action is Calculate with both texts empty and
// textsGiven false (the designer opens with its own inputs).
CommandLine ParseCommandLine(std::span<const char* const> arguments, bool textsOptional = false);

// Why `c` cannot be the separator named by `option` ("-d" or "-t"), in one
// line, or nothing when it can: a digit, "+", "-", "e" or "E" would read as a
// part of a number; a line break, a control character (C0, DEL, C1) or a
// format character (such as U+202E) would break or disguise the line, and a
// combining mark (such as U+0301) would join the digit before it, so that
// "1", U+0301, "41" shows as "141". Those last four are named by code point,
// never written raw.
std::optional<std::string> SeparatorProblem(std::string_view option, char32_t c);

// The separators in force once the options are laid over the locale's, or
// the problem when an option makes both the same character. The locale's own
// pair is never refused: only a clash that an option brings in is.
struct Separators {
    TFormatSettings settings;
    std::string error; // empty when the pair can be used
};
Separators ApplySeparatorOptions(const CommandLine& line, TFormatSettings locale);

} // namespace korvane::reportrun
