// Writing the plot through its helper, with small shell scripts standing in
// for korvane-plot: what is left at the named path and in its folder after
// each outcome, for every kind of thing a path can name.

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reportrun/PlotFile.h"

namespace korvane::reportrun {
namespace {

namespace fs = std::filesystem;

class PlotFile : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/korvane-plotfile-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        fs::create_directory(folder_ + "/bin");
        // The stand-in draws by giving back what it is handed, after its
        // format.
        helper_ = Helper("printf '%s:' \"$1\"; cat");
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A helper that runs `body` with $1 the format, the curves on its
    // standard input and its standard output taken as the image.
    std::string Helper(const std::string& body) {
        const std::string path = folder_ + "/bin/helper.sh";
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }

    // What the folder holds, the helper's own folder aside.
    std::vector<std::string> Left(const std::string& where = "") const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where.empty() ? folder_ : where))
            if (entry.path().filename() != "bin")
                names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // What a FIFO's reader gets until its writer closes, or until ten
    // seconds pass without a writer: a FIFO that was replaced by a file
    // never gets one, and the test must not hang on it.
    static std::string ReadFifo(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return "cannot open";
        std::string data;
        for (;;) {
            pollfd ready{fd, POLLIN, 0};
            if (poll(&ready, 1, 10000) <= 0)
                break;
            char chunk[65536];
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n > 0)
                data.append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                break;
        }
        close(fd);
        return data;
    }

    static struct stat Lstat(const std::string& path) {
        struct stat info {};
        lstat(path.c_str(), &info);
        return info;
    }

    std::string Failure(const std::string& path, const char* reason) const {
        return "korvane-calc: cannot write the plot file '" + path + "': " + reason;
    }

    std::string folder_;
    std::string helper_;
};

TEST_F(PlotFile, NewFileTakesItsNameWithTheUsualPermissions) {
    const std::string curves(300000, 'x'); // more than a pipe holds, both ways
    const std::string target = folder_ + "/plot.svg";
    EXPECT_EQ(WritePlotFile(helper_, target, curves), "");
    EXPECT_EQ(Read(target), "svg:" + curves);
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(Lstat(target).st_mode & 07777, 0666 & ~mask);
}

TEST_F(PlotFile, PngByTheEndOfTheName) {
    const std::string target = folder_ + "/plot.PNG";
    EXPECT_EQ(WritePlotFile(helper_, target, "curves"), "");
    EXPECT_EQ(Read(target), "png:curves");
}

// A private plot stays private, and the file keeps the name it had.
TEST_F(PlotFile, ExistingFileKeepsItsMode) {
    const std::string target = folder_ + "/plot.svg";
    std::ofstream(target) << "the old plot";
    for (const mode_t mode : {0600, 0640, 0604}) {
        chmod(target.c_str(), mode);
        EXPECT_EQ(WritePlotFile(helper_, target, "new"), "");
        EXPECT_EQ(Read(target), "svg:new");
        EXPECT_EQ(Lstat(target).st_mode & 07777, mode);
        EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
    }
}

// The link stays a link; what it names is replaced in its own folder, also
// through a chain of relative links, and a dangling link gets its target.
TEST_F(PlotFile, SymbolicLinksAreFollowed) {
    fs::create_directory(folder_ + "/real");
    const std::string real = folder_ + "/real/plot.svg";
    std::ofstream(real) << "old";
    chmod(real.c_str(), 0600);
    fs::create_symlink("real/plot.svg", folder_ + "/middle.svg");
    fs::create_symlink(folder_ + "/middle.svg", folder_ + "/link.svg");
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/link.svg", "new"), "");
    EXPECT_EQ(Read(real), "svg:new");
    EXPECT_EQ(Lstat(real).st_mode & 07777, 0600u);
    EXPECT_TRUE(S_ISLNK(Lstat(folder_ + "/link.svg").st_mode));
    EXPECT_TRUE(S_ISLNK(Lstat(folder_ + "/middle.svg").st_mode));
    EXPECT_EQ(Left(folder_ + "/real"), std::vector<std::string>{"plot.svg"});

    fs::create_symlink("real/new.svg", folder_ + "/dangling.svg");
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/dangling.svg", "made"), "");
    EXPECT_EQ(Read(folder_ + "/real/new.svg"), "svg:made");
    EXPECT_TRUE(S_ISLNK(Lstat(folder_ + "/dangling.svg").st_mode));

    fs::create_symlink("loop.svg", folder_ + "/loop.svg");
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/loop.svg", "c"),
              Failure(folder_ + "/loop.svg", std::strerror(ELOOP)));
    EXPECT_EQ(Left(), (std::vector<std::string>{"dangling.svg", "link.svg", "loop.svg",
                                                "middle.svg", "real"}));
}

// Every name of a hard-linked file sees the new plot.
TEST_F(PlotFile, HardLinksAreWrittenThrough) {
    const std::string target = folder_ + "/plot.svg";
    std::ofstream(target) << "old";
    fs::create_hard_link(target, folder_ + "/other.svg");
    EXPECT_EQ(WritePlotFile(helper_, target, "new"), "");
    EXPECT_EQ(Read(folder_ + "/other.svg"), "svg:new");
    EXPECT_EQ(Lstat(target).st_ino, Lstat(folder_ + "/other.svg").st_ino);
    EXPECT_EQ(Left(), (std::vector<std::string>{"other.svg", "plot.svg"}));
}

// A FIFO is written into, not replaced: its reader gets the plot.
TEST_F(PlotFile, FifoIsWrittenThrough) {
    const std::string fifo = folder_ + "/plot.svg";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return ReadFifo(fifo); });
    const std::string curves(200000, 'c');
    EXPECT_EQ(WritePlotFile(helper_, fifo, curves), "");
    EXPECT_EQ(reader.get(), "svg:" + curves);
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
}

// Device nodes made here, as the tests run as root: one that takes every
// byte (as /dev/null) and one that is always full (as /dev/full). Both stay
// devices; the full one is a write error.
TEST_F(PlotFile, DeviceIsWrittenThrough) {
    const std::string null = folder_ + "/null";
    const std::string full = folder_ + "/full";
    if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
    EXPECT_EQ(WritePlotFile(helper_, null, "curves"), "");
    EXPECT_TRUE(S_ISCHR(Lstat(null).st_mode));
    EXPECT_EQ(WritePlotFile(helper_, full, "curves"), Failure(full, std::strerror(ENOSPC)));
    EXPECT_TRUE(S_ISCHR(Lstat(full).st_mode));
    EXPECT_EQ(Left(), (std::vector<std::string>{"full", "null"}));
}

// The file standard output is (as --plot /dev/stdout names it, or by its
// own name) gets the plot there.
TEST_F(PlotFile, StandardOutputIsWrittenThrough) {
    const std::string output = folder_ + "/output";
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    const std::string first = WritePlotFile(helper_, "/dev/stdout", "curves");
    const std::string second = WritePlotFile(helper_, output, "again");
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(fd);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    EXPECT_EQ(Read(output), "svg:curvessvg:again");
    EXPECT_EQ(Left(), std::vector<std::string>{"output"});
}

// A helper that dies before reading must neither leave a file behind nor
// take korvane-calc with it through SIGPIPE; one that gives nothing has not
// drawn.
TEST_F(PlotFile, FailingHelperLeavesNothing) {
    const std::string curves(1 << 20, 'x');
    const std::string target = folder_ + "/plot.svg";
    std::ofstream(target) << "the old plot";
    for (const char* body : {"exit 3", "cat > /dev/null", "exec 1>&-; cat > /dev/null; exit 0"}) {
        const std::string helper = Helper(body);
        EXPECT_EQ(WritePlotFile(helper, target, curves),
                  "korvane-calc: cannot draw the plot: the helper '" + helper + "' failed")
            << body;
        EXPECT_EQ(Read(target), "the old plot");
        EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
    }
}

// A file that cannot be written to its end (here a limit on file sizes, as
// a full disk would) is an error; the old plot stays and the temporary file
// goes.
TEST_F(PlotFile, FailedWriteLeavesTheOldPlot) {
    const std::string target = folder_ + "/plot.svg";
    std::ofstream(target) << "the old plot";
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string failure = WritePlotFile(helper_, target, std::string(300000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(failure, Failure(target, std::strerror(EFBIG)));
    EXPECT_EQ(Read(target), "the old plot");
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
}

TEST_F(PlotFile, UnwritablePlacesAndAMissingHelper) {
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/no/such/folder.svg", "c"),
              Failure(folder_ + "/no/such/folder.svg", "No such file or directory"));
    fs::create_directory(folder_ + "/taken.svg");
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/taken.svg", "c"),
              Failure(folder_ + "/taken.svg", "Is a directory"));
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/", "c"), Failure(folder_ + "/", "Is a directory"));
    std::ofstream(folder_ + "/file") << "x";
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/file/plot.svg", "c"),
              Failure(folder_ + "/file/plot.svg", "Not a directory"));
    fs::create_symlink("no/such/folder.svg", folder_ + "/nowhere.svg");
    EXPECT_EQ(WritePlotFile(helper_, folder_ + "/nowhere.svg", "c"),
              Failure(folder_ + "/nowhere.svg", "No such file or directory"));
    EXPECT_EQ(Left(), (std::vector<std::string>{"file", "nowhere.svg", "taken.svg"}));
    EXPECT_EQ(WritePlotFile(folder_ + "/absent", folder_ + "/p.svg", "c"),
              "korvane-calc: cannot draw the plot: the helper '" + folder_ + "/absent' is missing");
}

} // namespace
} // namespace korvane::reportrun
