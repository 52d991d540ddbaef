// Writing a named file: what is left at the name and in its folder after
// each outcome, for every kind of thing a name can be, and after the ways a
// write can go wrong (a full disk, a size limit, a signal). A full disk is a
// small tmpfs mounted in a mount namespace of a child's own (as root), or a
// file size limit (anywhere); either runs in a forked child, so that the
// test process keeps its limits, mounts and signal dispositions.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "filewriter/FileWriter.h"

namespace korvane::filewriter {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) {
    return std::strerror(error);
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& content) {
    std::ofstream(path) << content;
}

struct stat Lstat(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
}

mode_t Umask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// What a child process reported on its standard output, and how it ended.
struct ChildOutcome {
    std::string report;
    int status = 0;
};

// Runs `body` in a forked child; what it returns is the report.
ChildOutcome InChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0)
        return {"no pipe", -1};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string report = body();
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    ChildOutcome outcome;
    char chunk[4096];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        outcome.report.append(chunk, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    while (waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
    }
    return outcome;
}

class FileWriter : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/korvane-filewriter-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string At(const std::string& name) const { return folder_ + "/" + name; }

    // What a folder holds, sorted.
    static std::vector<std::string> Left(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Left() const { return Left(folder_); }

    std::string folder_;
};

// A new name gets a new file with the usual permissions; an existing file
// is replaced whole, so that a reader that had it open still reads the old
// content, and keeps its permission bits. The temporary name is short, so
// that a name of the longest length the file system takes still works.
TEST_F(FileWriter, NewAndReplacedFiles) {
    struct Case {
        const char* what;
        std::string name;
        bool exists;
        mode_t mode; // of the old file
        int error;
    };
    const Case cases[] = {
        {"new", "a.txt", false, 0, 0},
        {"private", "a.txt", true, 0600, 0},
        {"group-readable", "a.txt", true, 0640, 0},
        {"others only", "a.txt", true, 0604, 0},
        {"set-user-ID", "a.txt", true, 04755, 0},
        {"read-only", "a.txt", true, 0444, 0},
        {"new, 248 bytes", std::string(248, 'n'), false, 0, 0},
        {"new, 255 bytes", std::string(255, 'n'), false, 0, 0},
        {"existing, 255 bytes", std::string(255, 'e'), true, 0640, 0},
        {"256 bytes", std::string(256, 'x'), false, 0, ENAMETOOLONG},
    };
    const std::string bytes = "new content\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = At(c.name);
        int reader = -1;
        if (c.exists) {
            Put(path, "old content");
            chmod(path.c_str(), c.mode);
            reader = open(path.c_str(), O_RDONLY);
        }
        EXPECT_EQ(WriteFile(path, bytes), c.error == 0 ? "" : Reason(c.error));
        if (c.error == 0) {
            EXPECT_EQ(Read(path), bytes);
            EXPECT_EQ(Lstat(path).st_mode & 07777, c.exists ? c.mode : 0666 & ~Umask());
            EXPECT_EQ(Left(), std::vector<std::string>{c.name});
        } else {
            EXPECT_TRUE(Left().empty());
        }
        if (reader >= 0) {
            char old[32] = {};
            EXPECT_EQ(pread(reader, old, sizeof old, 0), 11);
            EXPECT_STREQ(old, "old content");
            close(reader);
        }
        fs::remove_all(folder_);
        fs::create_directory(folder_);
    }
}

// A link stays a link; what it finally names is written in its own folder,
// through a chain of relative and absolute links, and a dangling link gets
// its target made. A loop, or a chain longer than the kernel follows, is an
// error that makes nothing.
TEST_F(FileWriter, SymbolicLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, target
        const char* written;                                    // under real/
        int error;
    };
    // link.svg, l1, l2, ... and then the file: `count` links in a row.
    const auto chain = [](int count) {
        std::vector<std::pair<std::string, std::string>> links;
        for (int i = 0; i < count; ++i)
            links.emplace_back(i == 0 ? "link.svg" : "l" + std::to_string(i),
                               i + 1 == count ? "real/plot.svg" : "l" + std::to_string(i + 1));
        return links;
    };
    const Case cases[] = {
        {"relative and absolute",
         {{"link.svg", "@/middle.svg"}, {"middle.svg", "real/plot.svg"}},
         "plot.svg",
         0},
        {"dangling", {{"link.svg", "real/new.svg"}}, "new.svg", 0},
        {"40 links", chain(40), "plot.svg", 0},
        {"41 links", chain(41), nullptr, ELOOP},
        {"itself", {{"link.svg", "link.svg"}}, nullptr, ELOOP},
        {"a loop of two", {{"link.svg", "other.svg"}, {"other.svg", "link.svg"}}, nullptr, ELOOP},
        {"into a missing folder", {{"link.svg", "nowhere/plot.svg"}}, nullptr, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directory(At("real"));
        Put(At("real/plot.svg"), "old");
        chmod(At("real/plot.svg").c_str(), 0600);
        for (const auto& [name, target] : c.links)
            fs::create_symlink(target.starts_with('@') ? folder_ + target.substr(1) : target,
                               At(name));
        EXPECT_EQ(WriteFile(At("link.svg"), "new"), c.error == 0 ? "" : Reason(c.error));
        for (const auto& link : c.links)
            EXPECT_TRUE(S_ISLNK(Lstat(At(link.first)).st_mode)) << link.first;
        if (c.written != nullptr) {
            EXPECT_EQ(Read(At("real/") + c.written), "new");
            if (std::string(c.written) == "plot.svg") {
                EXPECT_EQ(Lstat(At("real/plot.svg")).st_mode & 07777, 0600u);
            }
        } else {
            EXPECT_EQ(Read(At("real/plot.svg")), "old");
        }
        EXPECT_EQ(Left().size(), c.links.size() + 1);
        EXPECT_LE(Left(At("real")).size(), 2u);
        fs::remove_all(folder_);
        fs::create_directory(folder_);
    }
}

// A name that cannot take a file is an error, the same before writing
// (CheckTarget) as in the write, and nothing is made; a good one passes
// the check without anything being made either.
TEST_F(FileWriter, NamesThatCannotTakeAFile) {
    fs::create_directory(At("folder"));
    Put(At("file"), "x");
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {At("folder"), EISDIR},
        {At("folder/"), EISDIR},
        {At("missing/a.txt"), ENOENT},
        {At("file/a.txt"), ENOTDIR},
        {"", ENOENT},
        {At("new.txt"), 0},
        {At("file"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string reason = c.error == 0 ? "" : Reason(c.error);
        EXPECT_EQ(CheckTarget(c.path), reason);
        EXPECT_EQ(Left(), (std::vector<std::string>{"file", "folder"}));
        if (c.error != 0) {
            EXPECT_EQ(WriteFile(c.path, "bytes"), reason);
        }
        EXPECT_EQ(Read(At("file")), "x");
        EXPECT_EQ(Left(), (std::vector<std::string>{"file", "folder"}));
    }
}

// Every name of a hard-linked file sees the new content, cut to its
// length, whether it is longer, shorter or as long as the old one.
TEST_F(FileWriter, HardLinksAreWrittenInPlace) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{1000}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        Put(At("a.txt"), std::string(1000, 'o'));
        fs::create_hard_link(At("a.txt"), At("b.txt"));
        const std::string bytes(size, 'n');
        EXPECT_EQ(WriteFile(At("a.txt"), bytes), "");
        EXPECT_EQ(Read(At("b.txt")), bytes);
        EXPECT_EQ(Lstat(At("a.txt")).st_ino, Lstat(At("b.txt")).st_ino);
        EXPECT_EQ(Left(), (std::vector<std::string>{"a.txt", "b.txt"}));
        fs::remove(At("a.txt"));
        fs::remove(At("b.txt"));
    }
}

// Devices made here, as the tests run as root: one that takes every byte
// (as /dev/null) and one that is always full (as /dev/full). Both stay
// devices; the full one is a write error. (Never the system's own: a
// writer that replaced devices would break the machine's /dev.)
TEST_F(FileWriter, DevicesAreWrittenThrough) {
    struct Case {
        const char* name;
        dev_t device;
        int error;
    };
    for (const Case& c : {Case{"null", makedev(1, 3), 0}, Case{"full", makedev(1, 7), ENOSPC}}) {
        SCOPED_TRACE(c.name);
        if (mknod(At(c.name).c_str(), S_IFCHR | 0666, c.device) != 0)
            GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
        EXPECT_EQ(WriteFile(At(c.name), "bytes"), c.error == 0 ? "" : Reason(c.error));
        EXPECT_TRUE(S_ISCHR(Lstat(At(c.name)).st_mode));
        EXPECT_EQ(Lstat(At(c.name)).st_rdev, c.device);
    }
    EXPECT_EQ(Left(), (std::vector<std::string>{"full", "null"}));
}

// What a FIFO's reader gets until its writer closes, or until ten seconds
// pass without a writer: a FIFO that was replaced by a file never gets one,
// and the test must not hang on it.
std::string ReadFifo(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return "cannot open";
    std::string data;
    bool writerSeen = false;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0)
            break;
        char chunk[65536];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n > 0) {
            writerSeen = true;
            data.append(chunk, static_cast<std::size_t>(n));
        } else if ((n == 0 && writerSeen) || (n < 0 && errno != EAGAIN)) {
            break;
        } else if (n == 0) {
            // No writer yet: a FIFO without one reads as its end.
            usleep(1000);
        }
    }
    close(fd);
    return data;
}

// A FIFO is written into, not replaced: its reader gets the bytes, more
// than a pipe holds.
TEST_F(FileWriter, FifoIsWrittenThrough) {
    const std::string fifo = At("plot.svg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return ReadFifo(fifo); });
    const std::string bytes(200000, 'c');
    EXPECT_EQ(WriteFile(fifo, bytes), "");
    EXPECT_EQ(reader.get(), bytes);
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
}

// The file standard output is, by /dev/stdout or by its own name, gets the
// bytes there, after what it had.
TEST_F(FileWriter, StandardOutputIsWrittenThrough) {
    const std::string output = At("output");
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    const bool byDevice = IsStandardOutput("/dev/stdout");
    const bool byName = IsStandardOutput(output);
    const std::string first = WriteFile("/dev/stdout", "one ");
    const std::string second = WriteFile(output, "two");
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(fd);
    EXPECT_TRUE(byDevice);
    EXPECT_TRUE(byName);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    EXPECT_EQ(Read(output), "one two");
    EXPECT_EQ(Left(), std::vector<std::string>{"output"});
    EXPECT_FALSE(IsStandardOutput(At("absent")));
}

// As root, a replaced file keeps its owner, group and mode, set-ID bits
// included. A process that may not give a file away writes another user's
// file in place, so that it stays theirs, or fails when it may not write
// it; its own files are replaced.
TEST_F(FileWriter, OwnerAndGroupAreKept) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving files away takes root";
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    struct Case {
        const char* what;
        uid_t uid;
        gid_t gid;
        mode_t mode;
    };
    for (const Case& c : {Case{"nobody:nogroup 0640", kNobody, kNogroup, 0640},
                          Case{"nobody:root 0600", kNobody, 0, 0600},
                          Case{"root:nogroup set-group-ID", 0, kNogroup, 02750},
                          Case{"other set-user-ID", 1234, 5678, 04755}}) {
        SCOPED_TRACE(c.what);
        const std::string path = At("a.txt");
        Put(path, "old");
        ASSERT_EQ(chown(path.c_str(), c.uid, c.gid), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        const ino_t before = Lstat(path).st_ino;
        EXPECT_EQ(WriteFile(path, "new"), "");
        const struct stat after = Lstat(path);
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(after.st_uid, c.uid);
        EXPECT_EQ(after.st_gid, c.gid);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_NE(after.st_ino, before); // replaced, not written over
        EXPECT_EQ(Left(), std::vector<std::string>{"a.txt"});
    }

    // The same as nobody, in a folder everyone may write.
    chmod(folder_.c_str(), 0777);
    struct Unprivileged {
        const char* what;
        uid_t uid;
        mode_t mode;
        const char* error;
        bool replaced;
    };
    const Unprivileged cases[] = {
        {"root's, writable", 0, 0666, "", false},
        {"root's, read-only", 0, 0644, "Permission denied", false},
        {"its own", kNobody, 0640, "", true},
    };
    for (const Unprivileged& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = At("a.txt");
        Put(path, "old");
        ASSERT_EQ(chown(path.c_str(), c.uid, c.uid == 0 ? 0 : kNogroup), 0);
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        const ino_t before = Lstat(path).st_ino;
        const ChildOutcome outcome = InChild([&] {
            if (setgid(kNogroup) != 0 || setuid(kNobody) != 0)
                return std::string("cannot become nobody");
            return WriteFile(path, "new");
        });
        EXPECT_EQ(outcome.report, c.error);
        const struct stat after = Lstat(path);
        EXPECT_EQ(Read(path), *c.error == '\0' ? "new" : "old");
        EXPECT_EQ(after.st_uid, c.uid);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(after.st_ino != before, c.replaced);
        EXPECT_EQ(Left(), std::vector<std::string>{"a.txt"});
    }
}

// What a failed or successful write left, as one line to compare: the
// outcome, what each name holds ("old", "new", "absent", or its size), and
// the folder's names.
std::string Observe(const std::string& outcome, const std::string& folder,
                    const std::vector<std::string>& names, const std::string& oldBytes,
                    const std::string& newBytes) {
    std::string line = "[" + outcome + "]";
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        const std::string held = Read(path);
        line += " " + name + "=";
        if (!fs::exists(path))
            line += "absent";
        else if (held == oldBytes)
            line += "old";
        else if (held == newBytes)
            line += "new";
        else
            line += std::to_string(held.size()) + " bytes";
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    line += " |";
    for (const std::string& name : left)
        line += " " + name;
    return line;
}

// How the file stands before a write.
enum class Before {
    Absent,
    Single,
    HardLinked,
    SparseHardLinked // all a hole: overwriting it takes room too
};

struct SpaceCase {
    const char* what;
    Before before;
    std::size_t oldSize;
    std::size_t newSize;
    int error; // 0: written
};

// Sets `folder` up as `c.before` says; the names to observe.
std::vector<std::string> Prepare(const std::string& folder, const SpaceCase& c,
                                 const std::string& oldBytes) {
    if (c.before == Before::Absent)
        return {"a.txt"};
    if (c.before == Before::SparseHardLinked) {
        Put(folder + "/a.txt", "");
        fs::resize_file(folder + "/a.txt", oldBytes.size());
    } else {
        Put(folder + "/a.txt", oldBytes);
    }
    if (c.before == Before::Single)
        return {"a.txt"};
    fs::create_hard_link(folder + "/a.txt", folder + "/b.txt");
    return {"a.txt", "b.txt"};
}

std::string Expected(const SpaceCase& c, const std::vector<std::string>& names) {
    std::string line = "[" + (c.error == 0 ? std::string() : Reason(c.error)) + "]";
    for (const std::string& name : names)
        line += " " + name + "=" +
                (c.error == 0                 ? "new"
                 : c.before == Before::Absent ? "absent"
                                              : "old");
    line += " |";
    for (const std::string& name : names)
        if (c.error == 0 || c.before != Before::Absent)
            line += " " + name;
    return line;
}

// A limit on file sizes fails a write as a full disk does (EFBIG, with
// SIGXFSZ ignored): the old content stays whole, under every name, a new
// file is not left cut short, and no temporary file is left. Within the
// limit the same writes succeed.
TEST_F(FileWriter, SizeLimitLeavesTheOldContent) {
    constexpr rlim_t kLimit = 4096;
    const SpaceCase cases[] = {
        {"new file, too big", Before::Absent, 0, 100000, EFBIG},
        {"new file, fits", Before::Absent, 0, 4000, 0},
        {"replaced, too big", Before::Single, 3000, 100000, EFBIG},
        {"replaced, fits", Before::Single, 3000, 4000, 0},
        {"hard-linked, too big", Before::HardLinked, 3000, 100000, EFBIG},
        {"hard-linked, just over", Before::HardLinked, 3000, 4097, EFBIG},
        {"hard-linked, fits", Before::HardLinked, 3000, 4096, 0},
        {"hard-linked, shorter", Before::HardLinked, 3000, 100, 0},
    };
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string oldBytes(c.oldSize, 'o');
        const std::string newBytes(c.newSize, 'n');
        const std::vector<std::string> names = Prepare(folder_, c, oldBytes);
        const ChildOutcome outcome = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit { kLimit, kLimit };
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return std::string("no limit");
            return WriteFile(At("a.txt"), newBytes);
        });
        ASSERT_TRUE(WIFEXITED(outcome.status));
        EXPECT_EQ(Observe(outcome.report, folder_, names, oldBytes, newBytes), Expected(c, names));
        fs::remove_all(folder_);
        fs::create_directory(folder_);
    }
}

// A full disk, as a 64 KiB tmpfs: a replacement needs room for the old and
// the new file at once, a file written in place only for the new content;
// whatever does not fit fails with the old content whole and nothing left.
TEST_F(FileWriter, FullDiskLeavesTheOldContent) {
    constexpr std::size_t K = 1024;
    const SpaceCase cases[] = {
        {"new file, too big", Before::Absent, 0, 100 * K, ENOSPC},
        {"new file, fits", Before::Absent, 0, 40 * K, 0},
        {"replaced, both do not fit", Before::Single, 30 * K, 40 * K, ENOSPC},
        {"replaced, both fit", Before::Single, 8 * K, 16 * K, 0},
        {"hard-linked, too big", Before::HardLinked, 30 * K, 80 * K, ENOSPC},
        {"hard-linked, fits in place", Before::HardLinked, 30 * K, 40 * K, 0},
        {"hard-linked, shorter", Before::HardLinked, 30 * K, 10 * K, 0},
        {"hard-linked hole, no room to fill it", Before::SparseHardLinked, 100 * K, 100 * K,
         ENOSPC},
        {"hard-linked hole, room to fill it", Before::SparseHardLinked, 100 * K, 40 * K, 0},
    };
    const std::string disk = At("disk");
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directory(disk);
        const std::string oldBytes(c.oldSize, c.before == Before::SparseHardLinked ? '\0' : 'o');
        const std::string newBytes(c.newSize, 'n');
        const ChildOutcome outcome = InChild([&]() -> std::string {
            // The mount is the child's own, and goes with it.
            if (unshare(CLONE_NEWNS) != 0 ||
                mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("korvane-test", disk.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
                return std::string("skip: ") + std::strerror(errno);
            const std::vector<std::string> names = Prepare(disk, c, oldBytes);
            const std::string failure = WriteFile(disk + "/a.txt", newBytes);
            return Observe(failure, disk, names, oldBytes, newBytes) + "\n" + Expected(c, names);
        });
        if (outcome.report.starts_with("skip: "))
            GTEST_SKIP() << "no tmpfs can be mounted here: " << outcome.report.substr(6);
        ASSERT_TRUE(WIFEXITED(outcome.status));
        const std::size_t line = outcome.report.find('\n');
        ASSERT_NE(line, std::string::npos) << outcome.report;
        EXPECT_EQ(outcome.report.substr(0, line), outcome.report.substr(line + 1));
        fs::remove_all(disk);
    }
}

// A signal that ends the process during the write (raised here when the
// file size limit is met, so that it comes while the temporary file is
// being written) takes the temporary file with it and ends the process as
// it would have; a handler of the program's own still runs, and the write
// then fails; an ignored signal is left ignored. Afterwards the program's
// disposition is as it was.
volatile std::sig_atomic_t caught = 0;
volatile std::sig_atomic_t raisedOnLimit = 0;
void Caught(int) {
    caught = 1;
}
void RaiseOnLimit(int) {
    raise(raisedOnLimit);
}

TEST_F(FileWriter, EndingSignalsTakeTheTemporaryFile) {
    enum class Disposition { Default, Handler, Ignored };
    struct Case {
        const char* what;
        int signal;
        Disposition disposition;
    };
    const Case cases[] = {
        {"SIGINT", SIGINT, Disposition::Default},
        {"SIGTERM", SIGTERM, Disposition::Default},
        {"SIGHUP", SIGHUP, Disposition::Default},
        {"SIGINT, handled", SIGINT, Disposition::Handler},
        {"SIGTERM, handled", SIGTERM, Disposition::Handler},
        {"SIGHUP, handled", SIGHUP, Disposition::Handler},
        {"SIGTERM, ignored", SIGTERM, Disposition::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(At("a.txt"), "old");
        const ChildOutcome outcome = InChild([&] {
            if (c.disposition == Disposition::Handler)
                std::signal(c.signal, Caught);
            else if (c.disposition == Disposition::Ignored)
                std::signal(c.signal, SIG_IGN);
            raisedOnLimit = c.signal;
            std::signal(SIGXFSZ, RaiseOnLimit);
            const struct rlimit limit { 4096, 4096 };
            setrlimit(RLIMIT_FSIZE, &limit);
            std::string report = WriteFile(At("a.txt"), std::string(100000, 'n'));
            struct sigaction now {};
            sigaction(c.signal, nullptr, &now);
            const auto expected = c.disposition == Disposition::Handler ? Caught : SIG_IGN;
            report += caught ? ", caught" : "";
            report += now.sa_handler == expected ? ", as before" : ", changed";
            return report;
        });
        switch (c.disposition) {
        case Disposition::Default:
            EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == c.signal)
                << outcome.status << " " << outcome.report;
            break;
        case Disposition::Handler:
            EXPECT_EQ(outcome.report, Reason(EINTR) + ", caught, as before");
            break;
        case Disposition::Ignored:
            EXPECT_EQ(outcome.report, Reason(EFBIG) + ", as before");
            break;
        }
        EXPECT_EQ(Read(At("a.txt")), "old");
        EXPECT_EQ(Left(), std::vector<std::string>{"a.txt"});
        fs::remove_all(folder_);
        fs::create_directory(folder_);
    }

    // Without a signal: each disposition, default, handled or ignored, is
    // as it was once the file is written.
    const ChildOutcome plain = InChild([&] {
        std::signal(SIGINT, Caught);
        std::signal(SIGHUP, SIG_IGN);
        std::string report = WriteFile(At("a.txt"), "new");
        struct sigaction now[3]{};
        sigaction(SIGINT, nullptr, &now[0]);
        sigaction(SIGTERM, nullptr, &now[1]);
        sigaction(SIGHUP, nullptr, &now[2]);
        report += now[0].sa_handler == Caught ? " handled" : " changed";
        report += now[1].sa_handler == SIG_DFL ? " default" : " changed";
        report += now[2].sa_handler == SIG_IGN ? " ignored" : " changed";
        return report;
    });
    EXPECT_EQ(plain.report, " handled default ignored");
    EXPECT_EQ(Read(At("a.txt")), "new");
}

} // namespace
} // namespace korvane::filewriter
