#include "reportrun/PlotFile.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "filewriter/FileWriter.h"
#include "reportrun/Diagnostics.h"

extern char** environ;

namespace korvane::reportrun {

namespace {

bool EndsWithPng(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".png";
}

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return "korvane-calc: cannot write the plot file " + Quoted(path) + ": " + reason;
}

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

    // A helper that dies early must not take korvane-calc with it.
    const filewriter::SigpipeIgnored sigpipeIgnored;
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
    // A name that cannot take the plot fails now rather than after drawing.
    if (const std::string failure = filewriter::CheckTarget(path); !failure.empty())
        return CannotWrite(path, failure);

    std::string image;
    const int status = RunHelper(helper, EndsWithPng(path) ? "png" : "svg", curves, image);
    if (status != 0 || image.empty())
        return "korvane-calc: cannot draw the plot: the helper " + Quoted(helper) + " failed";
    const std::string failure = filewriter::WriteFile(path, image);
    return failure.empty() ? std::string() : CannotWrite(path, failure);
}

} // namespace korvane::reportrun
