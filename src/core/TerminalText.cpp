/*
 * Walks the text once from left to right, copying harmless characters and replacing the others
 * with C escapes. ASCII bytes are settled by a switch; anything from 0x80 up goes through
 * DecodeUtf8, whose result decides between a copy, a code point escape and a byte escape.
 */
#include "core/TerminalText.h"

#include <cstdio>

#include "core/Utf8.h"

namespace korvane {

std::string EscapeForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto octal = [&out](unsigned char byte) {
        char code[8];
        // Always three digits, so a digit that follows in the text cannot be read as part of the
        // escape: ESC then "1" gives "\0331".
        std::snprintf(code, sizeof code, "\\%03o", byte);
        out += code;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            switch (byte) {
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\v':
                out += "\\v";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            // Doubled so that a typed backslash and "n" stay distinct from an escaped newline.
            case '\\':
                out += "\\\\";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F)
                    octal(byte);
                else
                    out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        const auto character = DecodeUtf8(text.substr(i));
        if (!character) {
            octal(byte); // a stray byte; what follows is read afresh
            ++i;
            continue;
        }
        const char32_t code = character->code;
        if ((code >= 0x80 && code <= 0x9F) || IsFormatCharacter(code)) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, code > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(code));
            out += escaped;
        } else {
            out.append(text.substr(i, character->length));
        }
        i += character->length;
    }
    return out;
}

} // namespace korvane
