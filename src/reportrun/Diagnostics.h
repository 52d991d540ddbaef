#pragma once

// How korvane-calc tells a script what went wrong: its exit statuses. A
// text the user gave is set apart in a message by Quoted (core/TerminalText.h).

#include "core/TerminalText.h"

namespace korvane::reportrun {

// 0 is success; 1 a failed calculation, row, plot or write; 2 a usage
// error (the message names the problem and points to --help).
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

} // namespace korvane::reportrun
