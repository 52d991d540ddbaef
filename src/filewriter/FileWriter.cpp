#include "filewriter/FileWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <vector>

namespace korvane::filewriter {

namespace {

// As many links as the kernel follows in one path (its ELOOP limit).
constexpr int kMaxLinks = 40;

std::string Reason(int error) {
    char buffer[256];
    // The GNU strerror_r: the text may be its own, not the buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes all of `data` to `fd`, at its file offset, or at `at` without
// moving it (pwrite, for a regular file written in place); 0, or the errno
// of the write that failed.
int WriteAll(int fd, std::string_view data, std::optional<off_t> at = std::nullopt) {
    std::size_t done = 0;
    while (done < data.size()) {
        const char* from = data.data() + done;
        const std::size_t count = data.size() - done;
        const ssize_t n =
            at ? pwrite(fd, from, count, *at + static_cast<off_t>(done)) : write(fd, from, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Closes `fd`, keeping the first error: close can be the first to hear of a
// write that the file system could not keep.
int Close(int fd, int error) {
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        return errno;
    return error;
}

// Where the bytes go, decided before they are written.
struct Target {
    enum Kind { StandardOutput, WriteThrough, NewFile, Replace, InPlace } kind;
    std::string name; // after the links, for NewFile, Replace and InPlace
    struct stat old {};
};

bool SameFileAsStandardOutput(const struct stat& info) {
    struct stat output {};
    return fstat(STDOUT_FILENO, &output) == 0 && output.st_dev == info.st_dev &&
           output.st_ino == info.st_ino;
}

// The name that `path`'s chain of symbolic links finally gives; errno on
// failure.
std::optional<std::string> FollowLinks(std::string path, int& error) {
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return path; // nothing there (yet): the name to make
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode))
            return path;
        std::vector<char> target(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size()) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return std::nullopt;
        }
        std::string next(target.data(), static_cast<std::size_t>(n));
        path = next.starts_with('/') ? next : FolderOf(path) + next;
    }
    error = ELOOP;
    return std::nullopt;
}

std::optional<Target> FindTarget(const std::string& path, int& error) {
    if (path.empty()) {
        error = ENOENT;
        return std::nullopt;
    }
    if (path.ends_with('/')) {
        error = EISDIR;
        return std::nullopt;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (SameFileAsStandardOutput(info))
            return Target{Target::StandardOutput, path};
        if (S_ISDIR(info.st_mode)) {
            error = EISDIR;
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode))
            return Target{Target::WriteThrough, path};
    } else if (errno != ENOENT) {
        // A link loop ends here too, as ELOOP.
        error = errno;
        return std::nullopt;
    }
    const auto name = FollowLinks(path, error);
    if (!name)
        return std::nullopt;
    Target target{Target::NewFile, *name};
    if (lstat(name->c_str(), &target.old) == 0) {
        target.kind = target.old.st_nlink > 1 ? Target::InPlace : Target::Replace;
        if (target.kind == Target::InPlace)
            return target;
    }
    // The new file's folder must be there before anything is written.
    const std::string folder = FolderOf(target.name);
    if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode)) {
        error = ENOTDIR;
        return std::nullopt;
    }
    return target;
}

// Writes `bytes` over the regular file `fd` so that a failure for want of
// room leaves the old content whole: the room is taken first, then the part
// past the old end is written (the only part that needs new blocks), and
// only then the old bytes are overwritten and the rest cut off.
int OverwriteInPlace(int fd, std::string_view bytes) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return errno;
    const off_t old = info.st_size;
    const off_t size = static_cast<off_t>(bytes.size());
    // KEEP_SIZE: the file's length, and so what its readers see, is not
    // changed by the reservation. It also fills the holes of a sparse file.
    // Only a want of room stops the write here; a file system that cannot
    // reserve still has the order of the writes below.
    if (size > 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        const int error = errno;
        // Gives back whatever part was taken past the end.
        if (ftruncate(fd, old) != 0) {
        }
        return error;
    }
    if (size > old) {
        const int error = WriteAll(fd, bytes.substr(static_cast<std::size_t>(old)), old);
        if (error != 0) {
            if (ftruncate(fd, old) != 0) {
            }
            return error;
        }
    }
    int error = WriteAll(fd, bytes.substr(0, static_cast<std::size_t>(std::min(old, size))), 0);
    if (error == 0 && size < old && ftruncate(fd, size) != 0)
        error = errno;
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    return error;
}

// Opens `name` for writing without making it, and writes through it: in
// place for a regular file, as a stream for anything else.
int WriteInto(const std::string& name, std::string_view bytes) {
    const int fd = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = fstat(fd, &info) != 0   ? errno
                : S_ISREG(info.st_mode) ? OverwriteInPlace(fd, bytes)
                                        : WriteAll(fd, bytes);
    return Close(fd, error);
}

// The temporary file's name, where a signal handler can reach it without
// allocating: set before the file is made, `armed` once it is ours.
constexpr std::size_t kTemporarySize = PATH_MAX + 1;
char temporaryName[kTemporarySize];
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t interrupted = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kEndingSignals)];
bool installed[std::size(kEndingSignals)];
// The handlers and the name are the process's: one replacing write at a
// time.
std::mutex replacing;

void RemoveTemporaryAndEnd(int number) {
    const int savedErrno = errno;
    if (armed) {
        armed = 0;
        unlink(temporaryName);
    }
    interrupted = 1;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (kEndingSignals[i] == number)
            sigaction(number, &previousActions[i], nullptr);
    // Blocked until this handler returns; then it meets what was there
    // before: the default ends the process, a handler of its own runs.
    raise(number);
    errno = savedErrno;
}

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : kEndingSignals)
        sigaddset(&set, number);
    return set;
}

// Installs the handlers while it lives, and puts back what was there,
// each with the ending signals blocked so that no handler sees a half-made
// name. A signal that came in the meantime is delivered once they are
// unblocked, to what was there before.
class TemporaryGuard {
public:
    TemporaryGuard() {
        const sigset_t set = EndingSignals();
        pthread_sigmask(SIG_BLOCK, &set, &mask_);
        armed = 0;
        interrupted = 0;
        struct sigaction action {};
        action.sa_handler = RemoveTemporaryAndEnd;
        action.sa_mask = set;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            installed[i] = false;
            if (sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0)
                continue;
            // An ignored signal does not end the process: it need not end
            // the write either.
            if ((previousActions[i].sa_flags & SA_SIGINFO) == 0 &&
                previousActions[i].sa_handler == SIG_IGN)
                continue;
            installed[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
        }
    }
    ~TemporaryGuard() {
        Block();
        armed = 0;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            if (installed[i])
                sigaction(kEndingSignals[i], &previousActions[i], nullptr);
        pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    TemporaryGuard(const TemporaryGuard&) = delete;
    TemporaryGuard& operator=(const TemporaryGuard&) = delete;

    void Block() {
        const sigset_t set = EndingSignals();
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
    }
    void Unblock() { pthread_sigmask(SIG_SETMASK, &mask_, nullptr); }

private:
    sigset_t mask_{};
};

// Makes the temporary file in `folder` under a fresh short name in
// temporaryName; its descriptor, or -1 with errno. Called with the ending
// signals blocked.
int MakeTemporary(const std::string& folder, mode_t mode) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr std::string_view kPrefix = ".korvane-";
    constexpr std::size_t kRandom = 6;
    if (folder.size() + kPrefix.size() + kRandom >= kTemporarySize) {
        errno = ENAMETOOLONG;
        return -1;
    }
    char* const end = std::copy(folder.begin(), folder.end(), temporaryName);
    char* const random = std::copy(kPrefix.begin(), kPrefix.end(), end);
    random[kRandom] = '\0';
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char noise[kRandom];
        if (getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
            // No entropy yet: the process and the attempt still make the
            // name unlikely to be taken, and O_EXCL makes it safe anyway.
            const unsigned long seed = static_cast<unsigned long>(getpid()) * 7919UL +
                                       static_cast<unsigned long>(attempt) * 104729UL;
            for (std::size_t i = 0; i < kRandom; ++i)
                noise[i] = static_cast<unsigned char>(seed >> (i * 5));
        }
        for (std::size_t i = 0; i < kRandom; ++i)
            random[i] = kLetters[noise[i] % (sizeof kLetters - 1)];
        const int fd = open(temporaryName,
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            armed = 1;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The outcome of trying to replace the target by a new file.
enum class Replaced { Done, Failed, InPlaceInstead };

// A new file beside `target.name`, renamed over it once complete. On
// failure `error` is set and nothing is left behind; InPlaceInstead when
// the folder takes no new file or the new one cannot have the old one's
// owner.
Replaced ReplaceWith(const Target& target, std::string_view bytes, int& error) {
    const std::lock_guard lock(replacing);
    TemporaryGuard guard;
    const std::string folder = FolderOf(target.name);
    // A replacement is private until it has its mode; a new file gets the
    // usual permissions from the umask and the folder's default ACL.
    const int fd = MakeTemporary(folder, target.kind == Target::Replace ? 0600 : 0666);
    if (fd < 0) {
        error = errno;
        return (error == EACCES || error == EPERM) && target.kind == Target::Replace
                   ? Replaced::InPlaceInstead
                   : Replaced::Failed;
    }
    guard.Unblock();

    Replaced outcome = Replaced::Done;
    error = 0;
    if (target.kind == Target::Replace) {
        struct stat made {};
        if (fstat(fd, &made) != 0) {
            error = errno;
        } else if ((made.st_uid != target.old.st_uid || made.st_gid != target.old.st_gid) &&
                   fchown(fd, target.old.st_uid, target.old.st_gid) != 0) {
            // Another's file, that this process may only write: replacing
            // it would make it ours.
            outcome = Replaced::InPlaceInstead;
        }
        // After the owner: giving a file away clears the set-user and
        // set-group bits that the mode puts back.
        if (error == 0 && outcome == Replaced::Done && fchmod(fd, target.old.st_mode & 07777) != 0)
            error = errno;
    }
    if (error == 0 && outcome == Replaced::Done) {
        error = WriteAll(fd, bytes);
        // A file system that keeps its errors until the data reaches the
        // disk tells them here, while the old file is still in place.
        if (error == 0 && fsync(fd) != 0)
            error = errno;
    }
    error = Close(fd, error);

    guard.Block();
    if (interrupted) {
        // The handler has removed the file already.
        error = EINTR;
        return Replaced::Failed;
    }
    if (error == 0 && outcome == Replaced::Done &&
        rename(temporaryName, target.name.c_str()) != 0) {
        error = errno;
        // A sticky folder lets no one rename over another's file.
        if ((error == EACCES || error == EPERM) && target.kind == Target::Replace)
            outcome = Replaced::InPlaceInstead;
    }
    if (error != 0 || outcome != Replaced::Done)
        unlink(temporaryName);
    armed = 0;
    if (error != 0 && outcome == Replaced::Done)
        outcome = Replaced::Failed;
    return outcome;
}

int WriteTarget(const Target& target, std::string_view bytes) {
    const SigpipeIgnored sigpipeIgnored;
    switch (target.kind) {
    case Target::StandardOutput:
        return WriteAll(STDOUT_FILENO, bytes);
    case Target::WriteThrough:
    case Target::InPlace:
        return WriteInto(target.name, bytes);
    case Target::NewFile:
    case Target::Replace:
        break;
    }
    int error = 0;
    switch (ReplaceWith(target, bytes, error)) {
    case Replaced::Done:
        return 0;
    case Replaced::Failed:
        return error;
    case Replaced::InPlaceInstead:
        break;
    }
    return WriteInto(target.name, bytes);
}

} // namespace

bool IsStandardOutput(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && SameFileAsStandardOutput(info);
}

std::string CheckTarget(const std::string& path) {
    int error = 0;
    return FindTarget(path, error) ? std::string() : Reason(error);
}

std::string WriteFile(const std::string& path, std::string_view bytes) {
    int error = 0;
    const auto target = FindTarget(path, error);
    if (!target)
        return Reason(error);
    error = WriteTarget(*target, bytes);
    return error != 0 ? Reason(error) : std::string();
}

} // namespace korvane::filewriter
