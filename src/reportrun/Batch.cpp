/*
 * Computes one result row for each line read from a file descriptor. RunBatch pulls lines from
 * LineReader, checks that a line has two fields and lets Calculate write the C and L texts through
 * two slots straight into the output, while messages about failing rows go through ErrorLine. The
 * reader calls back to flush the output before it reads, so finished rows leave before a read that
 * may block. A line is a view into the reader's buffer, so a row must be finished before the next
 * one is asked for.
 */
#include "reportrun/Batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "reportrun/Diagnostics.h"

namespace korvane::reportrun {

namespace {

constexpr std::size_t kReadSize = 128 * 1024;

// Result texts go straight into the output: the C text as soon as it exists,
// then the tab and the L text.
class CapField final : public TTextSlot {
public:
    explicit CapField(Writer& output) : output_(output) {}
    void SetText(std::string_view text) override { output_.Write(text); }

private:
    Writer& output_;
};

class IndField final : public TTextSlot {
public:
    explicit IndField(Writer& output) : output_(output) {}
    void SetText(std::string_view text) override {
        output_.Put('\t');
        output_.Write(text);
        written = true;
    }
    // Tells RunBatch whether the tab is already out, so that a row failing later does not get a
    // second one.
    bool written = false;

private:
    Writer& output_;
};

std::string RowPrefix(unsigned long long row) {
    return "row " + std::to_string(row) + ": ";
}

} // namespace

LineReader::LineReader(int fd, std::size_t maxLine, std::function<void()> beforeRead)
    : fd_(fd), maxLine_(maxLine), beforeRead_(std::move(beforeRead)),
      buffer_(std::min(maxLine, kReadSize) + kReadSize) {}

bool LineReader::Fill() {
    if (atEnd_ || error_ != 0)
        return false;
    // Move the current line to the front once it sits in the back half, so
    // that each byte moves at most about once; grow only for a long line.
    if (begin_ > 0 && (begin_ >= buffer_.size() / 2 || end_ == buffer_.size())) {
        // All three offsets shift by the same amount, so the scanned part stays known. A view that
        // Next handed out earlier is no longer valid after this move or the resize below.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        scanned_ -= begin_;
        begin_ = 0;
    }
    // Keeps at least 64 KiB free, so read is not asked for 0 bytes, where its answer 0 would pass
    // for the end of the input. With 200 KiB of one line in a 256 KiB buffer, 56 KiB are free and
    // the buffer doubles to 512 KiB.
    if (buffer_.size() - end_ < kReadSize / 2)
        buffer_.resize(std::max(buffer_.size() * 2, end_ + kReadSize));
    if (beforeRead_)
        beforeRead_();
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n > 0) {
            end_ += static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            atEnd_ = true;
            return false;
        }
        // A signal that interrupts the read is no failure: try again, without running beforeRead_
        // a second time.
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

// Throws the buffered bytes away until the newline turns up, so the skipped part does not make the
// buffer grow with it. Input that ends first still gives TooLong; the following Next then finds
// nothing left and returns End.
LineReader::Status LineReader::SkipRestOfLine() {
    for (;;) {
        const void* newline = std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_);
        if (newline != nullptr) {
            begin_ = scanned_ =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) + 1;
            return Status::TooLong;
        }
        begin_ = scanned_ = end_ = 0;
        if (!Fill())
            return error_ != 0 ? Status::Error : Status::TooLong;
    }
}

LineReader::Status LineReader::Next(std::string_view& line) {
    for (;;) {
        const void* newline = std::memchr(buffer_.data() + scanned_, '\n', end_ - scanned_);
        if (newline != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data());
            // The newline may arrive in the same read that takes the line past the limit, so the
            // length is tested here as well as below. With a limit of 10, a line of 10 bytes
            // passes and one of 11 does not.
            if (at - begin_ > maxLine_) {
                begin_ = scanned_ = at + 1;
                return Status::TooLong;
            }
            line = std::string_view(buffer_.data() + begin_, at - begin_);
            begin_ = scanned_ = at + 1;
            return Status::Line;
        }
        scanned_ = end_;
        if (end_ - begin_ > maxLine_)
            return SkipRestOfLine();
        if (!Fill()) {
            if (error_ != 0)
                return Status::Error;
            // Input that ends in a newline leaves nothing over and gives no extra empty row;
            // leftover bytes are a last line without its newline.
            if (begin_ == end_)
                return Status::End;
            line = std::string_view(buffer_.data() + begin_, end_ - begin_);
            begin_ = scanned_ = end_;
            return Status::Line;
        }
    }
}

int RunBatch(int input, Writer& output) {
    unsigned long long row = 0;
    bool anyFailed = false;
    // The handler holds a reference to row, so a report carries the number of the row being
    // computed, and the previous handler must be back before row goes out of scope.
    const TMathErrorHandler previous = SetMathErrorHandler(
        [&row](const std::string& report) { ErrorLine(RowPrefix(row) + report); });

    LineReader reader(input, kMaxLineBytes, [&output] { output.Flush(); });
    std::string_view line;
    for (LineReader::Status status; (status = reader.Next(line)) != LineReader::Status::End;) {
        if (output.Error() != 0)
            break; // reported below; the rest would go nowhere
        if (status == LineReader::Status::Error) {
            output.Flush();
            ProgramError(std::string("read error: ") + std::strerror(reader.Error()));
            anyFailed = true;
            break;
        }
        ++row;
        auto fail = [&](std::string_view message) {
            ErrorLine(RowPrefix(row) + WithClosingPeriod(message));
            anyFailed = true;
        };
        if (status == LineReader::Status::TooLong) {
            // The lone tab keeps output lines in step with input lines, with both texts empty.
            output.Write("\t\n");
            fail("line longer than " + std::to_string(kMaxLineBytes >> 20) + " MiB");
            continue;
        }
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
            output.Write("\t\n");
            // Fields are the tabs plus one: an empty line counts as 1 field, a line with two tabs
            // as 3.
            const auto fields = std::count(line.begin(), line.end(), '\t') + 1;
            fail("expected R_TEXT and F_TEXT separated by one tab, found " +
                 std::to_string(fields) + (fields == 1 ? " field" : " fields"));
            continue;
        }

        WorkingValues = {}; // each row as from a fresh start
        CapField cap(output);
        IndField ind(output);
        try {
            Calculate(line.substr(0, tab), line.substr(tab + 1), {cap, ind});
        } catch (const Exception& error) {
            // The C text may or may not be out at this point; either way the row gets exactly one
            // tab.
            if (!ind.written)
                output.Put('\t');
            output.Put('\n');
            fail(error.Message);
            continue;
        }
        output.Put('\n');
    }
    SetMathErrorHandler(previous);

    // A last line without a newline is computed after the final read, so its result may still be
    // waiting in the output here.
    if (!output.Flush()) {
        ProgramError(std::string("write error: ") + std::strerror(output.Error()));
        return kFailed;
    }
    return anyFailed ? kFailed : 0;
}

} // namespace korvane::reportrun
