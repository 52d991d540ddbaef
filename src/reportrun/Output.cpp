/*
 * Collects bytes in a buffer and drains it through one write loop, which stops for good at the
 * first real error. The standard error messages use the same writer without buffering.
 */
#include "reportrun/Output.h"

#include <unistd.h>

#include <cerrno>

namespace korvane::reportrun {

Writer::Writer(int fd, std::size_t capacity) : fd_(fd), capacity_(capacity) {
    buffer_.reserve(capacity_);
}

bool Writer::Flush() {
    WriteOut(buffer_);
    buffer_.clear();
    return error_ == 0;
}

void Writer::WriteLarge(std::string_view bytes) {
    Flush();
    // The flush has emptied the buffer, so a smaller piece fits; a larger one skips the copy.
    if (bytes.size() < capacity_)
        buffer_.append(bytes);
    else
        WriteOut(bytes);
}

void Writer::WriteOut(std::string_view bytes) {
    while (!bytes.empty() && error_ == 0) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            // An interrupted call is retried with the same bytes; another error ends the loop.
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ErrorLine(std::string_view line) {
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    std::string text = terminal ? EscapeForTerminal(line) : std::string(line);
    text += '\n';
    // With capacity 0 the text goes straight to the write loop, newline included.
    Writer error(STDERR_FILENO, 0);
    error.Write(text);
    error.Flush(); // nowhere left to report a failure of standard error
}

void ProgramError(std::string_view problem) {
    std::string line = "korvane-calc: ";
    line += problem;
    ErrorLine(line);
}

} // namespace korvane::reportrun
