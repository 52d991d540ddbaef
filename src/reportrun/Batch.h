#pragma once

// Batch mode of korvane-calc: one pair per input line, one result line per
// input line.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "reportrun/Output.h"

namespace korvane::reportrun {

// Longest line that batch mode computes; a longer one is a failing row,
// skipped to its end without being held, so that memory stays bounded
// whatever the input.
inline constexpr std::size_t kMaxLineBytes = 16 * 1024 * 1024;

// Splits the bytes of a file descriptor into lines ending in "\n" (the last
// line may lack it). Memory grows with the longest line, up to
// maxLine; each byte is scanned once. `beforeRead`, if given, runs before
// every read(2), which may wait for the writer at the other end.
class LineReader {
public:
    enum class Status { Line, TooLong, End, Error };

    explicit LineReader(int fd, std::size_t maxLine = kMaxLineBytes,
                        std::function<void()> beforeRead = {});

    // Line: `line` is the next line without its "\n", valid until the next
    // call. TooLong: the line exceeded maxLine and has been skipped. Error:
    // reading failed, see Error().
    Status Next(std::string_view& line);
    int Error() const { return error_; }

private:
    bool Fill(); // reads more; false at the end of the input or on an error
    Status SkipRestOfLine();

    int fd_;
    std::size_t maxLine_;
    std::function<void()> beforeRead_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;   // start of the current line
    std::size_t scanned_ = 0; // no "\n" in [begin_, scanned_)
    std::size_t end_ = 0;     // end of the bytes read
    bool atEnd_ = false;
    int error_ = 0;
};

// Reads pairs "R_TEXT<TAB>F_TEXT" (an optional "\r" before the "\n" is
// dropped) from `input` and writes "C_TEXT<TAB>L_TEXT" for each line to
// `output`, each row computed as by one press from a fresh start. The
// results of all rows read so far are written out before each read of more
// input, so that a program that writes one row and waits for its answer gets
// it; a file still goes through in large blocks. A failing
// row writes its C text if C was computed, else nothing, then a tab and an
// empty L text, and reports "row N: MESSAGE" on standard error; a pow report
// goes there as "row N: pow: OVERFLOW error". Returns the exit status: 0
// when every row succeeded, 1 when a row failed or reading or writing failed
// (reported on standard error).
int RunBatch(int input, Writer& output);

} // namespace korvane::reportrun
