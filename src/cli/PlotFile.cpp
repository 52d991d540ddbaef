#include "cli/PlotFile.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/Diagnostics.h"

extern char** environ;

namespace korvane::cli {

namespace {

// The helper's exit status when it could not write its output file.
constexpr int kHelperWriteFailed = 1;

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

// Writes all of `data` to `fd`; false when the reader went away.
bool WriteAll(int fd, const std::string& data) {
    // A helper that dies early must not kill korvane-calc with SIGPIPE.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previous);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    sigaction(SIGPIPE, &previous, nullptr);
    return done == data.size();
}

// Runs the helper with `curves` on its standard input; its exit status, or -1
// when it could not be started or did not exit normally.
int RunHelper(const std::string& helper, const char* format, const std::string& output,
              const std::string& curves) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // Whatever the drawing library says on its own streams is not ours to
    // show: the outcome is one line from korvane-calc.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = {const_cast<char*>(helper.c_str()), const_cast<char*>(format),
                               const_cast<char*>(output.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        close(fds[1]);
        return -1;
    }
    WriteAll(fds[1], curves);
    close(fds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

std::string WritePlotFile(const std::string& helper, const std::string& path,
                          const std::string& curves) {
    if (helper.empty() || access(helper.c_str(), X_OK) != 0)
        return "korvane-calc: cannot draw the plot: the helper " + Quoted(helper) + " is missing";

    // The temporary file lies in the target's folder, so that the rename is
    // atomic, and is hidden while it grows.
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return CannotWrite(path, EISDIR);
    std::string temporary = dir + "." + base + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return CannotWrite(path, errno);
    // mkstemp makes the file private; the plot gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);

    const int status = RunHelper(helper, EndsWithPng(path) ? "png" : "svg", temporary, curves);
    if (status != 0) {
        unlink(temporary.c_str());
        if (status == kHelperWriteFailed)
            return CannotWrite(path, EIO);
        return "korvane-calc: cannot draw the plot: the helper " + Quoted(helper) + " failed";
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return CannotWrite(path, error);
    }
    return {};
}

} // namespace korvane::cli
