// Any bytes, spelled out from the input, split into lines by batch mode's
// LineReader with the line limit the input picks, once from a pipe that the
// input hands over in pieces of its choosing and once from a file (memfd)
// read in whole buffers. Each time the reader agrees with a plain splitter
// of the same bytes: the same lines in the same order ("\r" and all other
// bytes kept, the last line without its "\n" too), TooLong and none of its
// bytes for a line longer than the limit, End once everything has come and
// again after it, and never Error.
//
// The input: the line limit in its first byte (0 to 255), then the bytes,
// where FF hi lo c stands for (hi * 256 + lo) copies of c, so that a few
// bytes reach past the reader's buffer of some 128 KiB; FE ends a piece of
// the pipe's writer; FD x is x itself.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reportrun/Batch.h"

namespace {

using korvane::reportrun::LineReader;

// Three of the reader's buffers' worth, enough to move and grow it.
constexpr std::size_t kMaxStreamBytes = 384 * 1024;

// The most one write hands a pipe, which holds 64 KiB by default.
constexpr std::size_t kMaxPieceBytes = 64 * 1024;

struct Stream {
    std::string bytes;
    std::vector<std::size_t> pieceEnds; // where the writer's pieces end
};

Stream Spell(std::string_view input) {
    Stream stream;
    for (std::size_t i = 0; i < input.size() && stream.bytes.size() < kMaxStreamBytes; ++i) {
        const auto byte = static_cast<unsigned char>(input[i]);
        if (byte == 0xFF && i + 3 < input.size()) {
            const std::size_t count = static_cast<unsigned char>(input[i + 1]) * 256u +
                                      static_cast<unsigned char>(input[i + 2]);
            stream.bytes.append(std::min(count, kMaxStreamBytes - stream.bytes.size()),
                                input[i + 3]);
            i += 3;
        } else if (byte == 0xFE) {
            stream.pieceEnds.push_back(stream.bytes.size());
        } else if (byte == 0xFD && i + 1 < input.size()) {
            stream.bytes += input[++i];
        } else {
            stream.bytes += input[i];
        }
    }
    stream.pieceEnds.push_back(stream.bytes.size());
    return stream;
}

// What the reader should return, line by line: a line, or nullopt for one
// that is too long.
class Reference {
public:
    Reference(std::string_view bytes, std::size_t maxLine) : bytes_(bytes), maxLine_(maxLine) {}

    // False once every line has been taken.
    bool Next(std::optional<std::string_view>& line) {
        if (start_ >= bytes_.size())
            return false;
        const std::size_t stop = std::min(bytes_.find('\n', start_), bytes_.size());
        line = bytes_.substr(start_, stop - start_);
        if (line->size() > maxLine_)
            line = std::nullopt;
        start_ = stop + 1;
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t maxLine_;
    std::size_t start_ = 0;
};

void Expect(LineReader& reader, std::string_view bytes, std::size_t maxLine) {
    Reference reference(bytes, maxLine);
    std::string_view line;
    for (std::optional<std::string_view> want; reference.Next(want);) {
        const LineReader::Status status = reader.Next(line);
        if (want ? status != LineReader::Status::Line || line != *want
                 : status != LineReader::Status::TooLong)
            std::abort();
    }
    if (reader.Next(line) != LineReader::Status::End ||
        reader.Next(line) != LineReader::Status::End)
        std::abort();
}

// Writes the pieces into a pipe one at a time, each only once the reader
// has taken all before it, so that every read ends where a piece does (or
// sooner, where the reader's buffer is full).
class PieceWriter {
public:
    PieceWriter(int fds[2], const Stream& stream) : readEnd_(fds[0]), writeEnd_(fds[1]) {
        std::size_t start = 0;
        for (const std::size_t end : stream.pieceEnds) {
            for (; end - start > kMaxPieceBytes; start += kMaxPieceBytes)
                pieces_.push_back(std::string_view(stream.bytes).substr(start, kMaxPieceBytes));
            if (end > start)
                pieces_.push_back(std::string_view(stream.bytes).substr(start, end - start));
            start = std::max(start, end);
        }
    }
    ~PieceWriter() { Close(); }

    void BeforeRead() {
        int pending = 0;
        if (::ioctl(readEnd_, FIONREAD, &pending) != 0)
            std::abort();
        if (pending > 0)
            return;
        if (next_ == pieces_.size()) {
            Close();
            return;
        }
        std::string_view piece = pieces_[next_++];
        while (!piece.empty()) {
            const ssize_t n = ::write(writeEnd_, piece.data(), piece.size());
            if (n <= 0)
                std::abort();
            piece.remove_prefix(static_cast<std::size_t>(n));
        }
    }

private:
    void Close() {
        if (writeEnd_ >= 0)
            ::close(writeEnd_);
        writeEnd_ = -1;
    }

    int readEnd_;
    int writeEnd_;
    std::vector<std::string_view> pieces_;
    std::size_t next_ = 0;
};

void ThroughPipe(const Stream& stream, std::size_t maxLine) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        std::abort();
    {
        PieceWriter writer(fds, stream);
        LineReader reader(fds[0], maxLine, [&writer] { writer.BeforeRead(); });
        Expect(reader, stream.bytes, maxLine);
    }
    ::close(fds[0]);
}

void ThroughFile(const Stream& stream, std::size_t maxLine) {
    const int fd = ::memfd_create("LineReaderFuzzer", MFD_CLOEXEC);
    if (fd < 0)
        std::abort();
    for (std::string_view rest = stream.bytes; !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n <= 0)
            std::abort();
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    {
        LineReader reader(fd, maxLine);
        Expect(reader, stream.bytes, maxLine);
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t maxLine = data[0];
    const Stream stream =
        Spell(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    ThroughPipe(stream, maxLine);
    ThroughFile(stream, maxLine);
    return 0;
}
