#pragma once

// Writing korvane-calc's two streams: a buffered writer that keeps the first
// write error so that the program can report it instead of exiting 0, and the
// one-line messages on standard error.

#include <string>
#include <string_view>

#include "core/TerminalText.h"

namespace korvane::reportrun {

// Buffers bytes for a file descriptor and writes them with write(2). After a
// failed write nothing more is written and Error() gives its errno. A write
// to a closed pipe raises SIGPIPE as usual; where SIGPIPE is ignored it is
// an EPIPE error like any other.
class Writer {
public:
    explicit Writer(int fd, std::size_t capacity = 64 * 1024);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Write(std::string_view bytes) {
        if (bytes.size() <= capacity_ - buffer_.size())
            buffer_.append(bytes);
        else
            WriteLarge(bytes);
    }
    void Put(char c) {
        if (buffer_.size() == capacity_)
            Flush();
        buffer_.push_back(c);
    }
    // Writes out what is buffered; false once any write has failed.
    bool Flush();
    int Error() const { return error_; }

private:
    void WriteLarge(std::string_view bytes);
    void WriteOut(std::string_view bytes);

    int fd_;
    std::size_t capacity_;
    std::string buffer_;
    int error_ = 0;
};

// Writes one line to standard error with a single write(2), so that lines of
// the two streams keep their order when they share a file. When standard
// error is a terminal, the line is escaped first (core/TerminalText.h);
// otherwise its bytes go out unchanged, for scripts that compare them.
void ErrorLine(std::string_view line);

// "korvane-calc: " + problem, as ErrorLine.
void ProgramError(std::string_view problem);

} // namespace korvane::reportrun
