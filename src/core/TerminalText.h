#pragma once

// Texts from outside (a command line, the environment, an input file) shown
// on a terminal: a control character in them could retitle the window, move
// the cursor or turn the line around, so they are escaped first.

#include <string>
#include <string_view>

namespace korvane {

// The text as a terminal should show it: control characters (C0, DEL, C1),
// format characters (such as U+202E), bytes that are not UTF-8 and the
// backslash are written as C escapes ("\n", "\033", "\u202E", "\\"); all
// else is kept. Never throws but bad_alloc.
std::string EscapeForTerminal(std::string_view text);

// The text between single quotes, as it was given: "'4x'". A message that
// names what the user typed sets it apart this way.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

} // namespace korvane
