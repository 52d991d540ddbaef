// Writing the plot through its helper, with small shell scripts standing in
// for korvane-plot: what is left in the folder after each outcome.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/PlotFile.h"

namespace korvane::cli {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, holding both the script and the plot, so that a stray file from
// WritePlotFile shows up in Left().
class PlotFile : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/korvane-plotfile-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A helper that runs `body` with $1 the format and $2 the file to write.
    std::string Helper(const std::string& body) {
        // The name is fixed, so a second call in the same test replaces the first script.
        const std::string path = folder_ + "/helper.sh";
        // The stream is a temporary and closes at the end of this statement. The script is then
        // complete and no longer open for writing, which Linux would refuse to execute.
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), 0755);
        return path;
    }

    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename() != "helper.sh")
                names.push_back(entry.path().filename());
        // directory_iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string folder_;
};

TEST_F(PlotFile, CompleteFileTakesItsNameWithTheUsualPermissions) {
    const std::string curves(300000, 'x'); // more than a pipe holds
    const std::string target = folder_ + "/plot.svg";
    // The script tests $1 itself, so a wrong format makes it fail and the expected empty error
    // text does not come back.
    EXPECT_EQ(WritePlotFile(Helper("[ \"$1\" = svg ] && cat > \"$2\""), target, curves), "");
    EXPECT_EQ(Read(target), curves);
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
    // umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat info {};
    stat(target.c_str(), &info);
    // With a mask of 022 this expects 0644. A file left with the 0600 that mkstemp gives would
    // fail here.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(PlotFile, PngByTheEndOfTheName) {
    // The upper-case ending shows that the format is chosen without regard to case.
    const std::string target = folder_ + "/plot.PNG";
    EXPECT_EQ(WritePlotFile(Helper("[ \"$1\" = png ] && cat > \"$2\""), target, "curves"), "");
    EXPECT_EQ(Read(target), "curves");
}

// A helper that dies before reading must neither leave its file behind nor
// take korvane-calc with it through SIGPIPE.
TEST_F(PlotFile, FailingHelperLeavesNothing) {
    const std::string curves(1 << 20, 'x');
    const std::string target = folder_ + "/plot.svg";
    // The old plot must survive a failed run, so the target may be replaced only after the helper
    // succeeds.
    std::ofstream(target) << "the old plot";
    const std::string helper = Helper("exit 3");
    EXPECT_EQ(WritePlotFile(helper, target, curves),
              "korvane-calc: cannot draw the plot: the helper '" + helper + "' failed");
    EXPECT_EQ(Read(target), "the old plot");
    EXPECT_EQ(Left(), std::vector<std::string>{"plot.svg"});
}

TEST_F(PlotFile, HelperThatCannotWriteIsAWriteError) {
    // This helper reads all its input and exits with 1, which is reported against the target file.
    // The one above exits with 3 without reading and is reported as a failed helper.
    EXPECT_EQ(WritePlotFile(Helper("cat > /dev/null; exit 1"), folder_ + "/p.svg", "curves"),
              "korvane-calc: cannot write the plot file '" + folder_ +
                  "/p.svg': Input/output error");
    EXPECT_TRUE(Left().empty());
}

TEST_F(PlotFile, UnwritablePlacesAndAMissingHelper) {
    const std::string helper = Helper("cat > \"$2\"");
    EXPECT_EQ(WritePlotFile(helper, folder_ + "/no/such/folder.svg", "c"),
              "korvane-calc: cannot write the plot file '" + folder_ +
                  "/no/such/folder.svg': No such file or directory");
    fs::create_directory(folder_ + "/taken.svg");
    EXPECT_EQ(WritePlotFile(helper, folder_ + "/taken.svg", "c"),
              "korvane-calc: cannot write the plot file '" + folder_ +
                  "/taken.svg': Is a directory");
    // The trailing slash makes the target the folder itself, which gets the same error as a
    // directory named like a plot.
    EXPECT_EQ(WritePlotFile(helper, folder_ + "/", "c"),
              "korvane-calc: cannot write the plot file '" + folder_ + "/': Is a directory");
    // Only the directory made by the test remains, so none of the three refused targets left a
    // partial file.
    EXPECT_EQ(Left(), std::vector<std::string>{"taken.svg"});
    EXPECT_EQ(WritePlotFile(folder_ + "/absent", folder_ + "/p.svg", "c"),
              "korvane-calc: cannot draw the plot: the helper '" + folder_ + "/absent' is missing");
}

} // namespace
} // namespace korvane::cli
