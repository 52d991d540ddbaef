#include "cli/PlotFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "reportrun/Diagnostics.h"

extern char** environ;

namespace korvane::cli {

namespace {

// As many links as the kernel follows in one path (its ELOOP limit).
constexpr int kMaxLinks = 40;

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".png";
}

std::string CannotWrite(const std::string& path, int error) {
    return "korvane-calc: cannot write the plot file " + Quoted(path) + ": " + std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes all of `data` to `fd`; 0, or the errno of the write that failed.
int WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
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

// Ignores SIGPIPE while it lives: a helper that dies early must not kill
// korvane-calc, and neither must a FIFO whose reader went away.
class NoSigpipe {
public:
    NoSigpipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~NoSigpipe() { sigaction(SIGPIPE, &previous_, nullptr); }
    NoSigpipe(const NoSigpipe&) = delete;
    NoSigpipe& operator=(const NoSigpipe&) = delete;

private:
    struct sigaction previous_ {};
};

// Runs the helper with `curves` on its standard input and collects its
// standard output into `image`; its exit status, or -1 when it could not be
// started or did not exit normally. Both pipes are served together, so
// neither side waits on the other whatever the helper does first.
int RunHelper(const std::string& helper, const char* format, const std::string& curves,
              std::string& image) {
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Whatever the drawing library says on its own stream is not ours to
    // show: the outcome is one line from korvane-calc.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(helper.c_str()), const_cast<char*>(format),
                               nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        return -1;
    }

    const NoSigpipe noSigpipe;
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    std::size_t sent = 0;
    int writeEnd = in[1];
    if (curves.empty()) {
        close(writeEnd);
        writeEnd = -1;
    }
    for (int readEnd = out[0]; readEnd >= 0;) {
        pollfd fds[2] = {{readEnd, POLLIN, 0}, {writeEnd, POLLOUT, 0}};
        if (poll(fds, writeEnd >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (writeEnd >= 0 && fds[1].revents != 0) {
            const ssize_t n = write(writeEnd, curves.data() + sent, curves.size() - sent);
            if (n > 0)
                sent += static_cast<std::size_t>(n);
            // Done, or the helper stopped reading (it then fails on its own).
            if (sent == curves.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                close(writeEnd);
                writeEnd = -1;
            }
        }
        if (fds[0].revents != 0) {
            char chunk[65536];
            const ssize_t n = read(readEnd, chunk, sizeof chunk);
            if (n > 0) {
                image.append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(readEnd);
                readEnd = -1;
            }
        }
    }
    if (writeEnd >= 0)
        close(writeEnd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Where the plot goes, decided before it is drawn.
struct Target {
    enum Kind { StandardOutput, WriteThrough, NewFile, Replace, InPlace } kind;
    std::string name; // after the links, for NewFile, Replace and InPlace
    struct stat old {};
};

bool IsStandardOutput(const struct stat& info) {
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
    if (path.empty() || path.ends_with('/')) {
        error = EISDIR;
        return std::nullopt;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (IsStandardOutput(info))
            return Target{Target::StandardOutput, path};
        if (S_ISDIR(info.st_mode)) {
            error = EISDIR;
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode))
            return Target{Target::WriteThrough, path};
    } else if (errno != ENOENT) {
        error = errno;
        return std::nullopt;
    }
    const auto name = FollowLinks(path, error);
    if (!name)
        return std::nullopt;
    Target target{Target::NewFile, *name};
    if (lstat(name->c_str(), &target.old) == 0)
        target.kind = target.old.st_nlink > 1 ? Target::InPlace : Target::Replace;
    return target;
}

// Opens `name` for writing without making it; the written bytes, or errno.
int WriteInto(const std::string& name, int flags, const std::string& bytes) {
    const int fd = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    int error = WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// A new file beside `target.name`, renamed over it once complete; errno on
// failure, with nothing left behind. EACCES and friends mean the folder
// takes no new file.
int ReplaceWith(const Target& target, const std::string& bytes) {
    const std::string folder = FolderOf(target.name);
    std::string temporary = folder + "." + target.name.substr(folder.size()) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    mode_t mode = 0;
    if (target.kind == Target::Replace) {
        // Owner first: changing it clears the set-user and set-group bits
        // that the mode then puts back. Only root may give a file away, so
        // a failure here is no failure of the plot.
        if (fchown(fd, target.old.st_uid, target.old.st_gid) != 0) {
        }
        mode = target.old.st_mode & 07777;
    } else {
        // mkostemp makes the file private; a new plot gets the usual
        // permissions.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    int error = fchmod(fd, mode) != 0 ? errno : WriteAll(fd, bytes);
    if (close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), target.name.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlink(temporary.c_str());
    return error;
}

int WriteTarget(const Target& target, const std::string& bytes) {
    const NoSigpipe noSigpipe;
    switch (target.kind) {
    case Target::StandardOutput:
        return WriteAll(STDOUT_FILENO, bytes);
    case Target::WriteThrough:
        return WriteInto(target.name, 0, bytes);
    case Target::InPlace:
        return WriteInto(target.name, O_TRUNC, bytes);
    case Target::NewFile:
    case Target::Replace:
        break;
    }
    const int error = ReplaceWith(target, bytes);
    // A file that may be written in a folder that takes no new one is
    // written in place, as any other program would.
    if ((error == EACCES || error == EPERM) && target.kind == Target::Replace)
        return WriteInto(target.name, O_TRUNC, bytes);
    return error;
}

} // namespace

std::string PlotHelperPath(const std::string& relativeDir) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string dir(self, static_cast<std::size_t>(n));
    dir.resize(dir.rfind('/') + 1);
    return dir + relativeDir + "/korvane-plot";
}

bool PlotGoesToStandardOutput(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && IsStandardOutput(info);
}

std::string WritePlotFile(const std::string& helper, const std::string& path,
                          const std::string& curves) {
    if (helper.empty() || access(helper.c_str(), X_OK) != 0)
        return "korvane-calc: cannot draw the plot: the helper " + Quoted(helper) + " is missing";
    int error = 0;
    const auto target = FindTarget(path, error);
    if (!target)
        return CannotWrite(path, error);
    if (target->kind == Target::NewFile || target->kind == Target::Replace) {
        // A folder that is not there fails now rather than after drawing.
        const std::string folder = FolderOf(target->name);
        struct stat info {};
        if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0)
            return CannotWrite(path, errno);
        if (!S_ISDIR(info.st_mode))
            return CannotWrite(path, ENOTDIR);
    }

    std::string image;
    const int status = RunHelper(helper, EndsWithPng(path) ? "png" : "svg", curves, image);
    if (status != 0 || image.empty())
        return "korvane-calc: cannot draw the plot: the helper " + Quoted(helper) + " failed";
    error = WriteTarget(*target, image);
    return error != 0 ? CannotWrite(path, error) : std::string();
}

} // namespace korvane::cli
