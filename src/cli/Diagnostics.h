#pragma once

// How korvane-calc tells a script what went wrong: its exit statuses, and
// how a text the user gave is set apart in a message.

#include <string>
#include <string_view>

namespace korvane::cli {

// 0 is success; 1 a failed calculation, row, plot or write; 2 a usage
// error (the message names the problem and points to --help).
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// The text between single quotes, as it was given: "'4x'".
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

} // namespace korvane::cli
