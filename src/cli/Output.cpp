/*
 * Buffers output for a file descriptor and makes error text fit for a terminal. Flush and
 * WriteLarge both send through WriteOut, which keeps the errno of a failed write in error_; from
 * then on it writes nothing more and Flush returns false. ErrorLine escapes its line when standard
 * error is a terminal and sends it through a Writer of its own; ProgramError first puts the
 * program's name in front.
 */
#include "cli/Output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/CommandLine.h"

namespace korvane::cli {

Writer::Writer(int fd, std::size_t capacity) : fd_(fd), capacity_(capacity) {
    buffer_.reserve(capacity_);
}

bool Writer::Flush() {
    WriteOut(buffer_);
    // Cleared even when the write failed: those bytes are dropped, not tried again.
    buffer_.clear();
    return error_ == 0;
}

void Writer::WriteLarge(std::string_view bytes) {
    // Earlier bytes go out first to keep the order. With capacity 0 no size is below it, so the
    // new bytes then go straight out.
    Flush();
    if (bytes.size() < capacity_)
        buffer_.append(bytes);
    else
        WriteOut(bytes);
}

void Writer::WriteOut(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string EscapeForTerminal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto octal = [&out](unsigned char byte) {
        char code[8];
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
        // A UTF-8 sequence: its length and code point, or a stray byte.
        std::size_t length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if ((byte & 0xE0) == 0xC0) {
            length = 2, code = byte & 0x1F, minimum = 0x80;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3, code = byte & 0x0F, minimum = 0x800;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4, code = byte & 0x07, minimum = 0x10000;
        }
        // Length is still 0 for a continuation byte without a lead; a sequence cut off by the end
        // of the text fails here, before its missing bytes are read.
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // The minimum refuses overlong forms: C0 AF decodes to 2F, below 80, and comes out as
        // \300\257.
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!valid) {
            // Only the lead byte is used up, so a good character right after a broken sequence is
            // still decoded.
            octal(byte);
            ++i;
        } else if ((code >= 0x80 && code <= 0x9F) || IsFormatCharacter(code)) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, code > 0xFFFF ? "\\U%08X" : "\\u%04X",
                          static_cast<unsigned>(code));
            out += escaped;
            i += length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

void ErrorLine(std::string_view line) {
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    std::string text = terminal ? EscapeForTerminal(line) : std::string(line);
    // Added after escaping, which would turn it into a visible \n.
    text += '\n';
    Writer error(STDERR_FILENO, 0);
    error.Write(text);
    error.Flush(); // nowhere left to report a failure of standard error
}

void ProgramError(std::string_view problem) {
    std::string line = "korvane-calc: ";
    line += problem;
    ErrorLine(line);
}

} // namespace korvane::cli
