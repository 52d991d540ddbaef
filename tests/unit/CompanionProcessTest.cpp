// korvane-calc run as a process, both streams into one pipe so that the
// order of its lines is checked too.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "Version.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

struct Outcome {
    std::string output; // standard output and error, interleaved as written
    // Stays outside the 0 to 255 range of exit codes, so it can't be mistaken for one.
    int status = -1;
};

// Spawns the program with a controlled locale, reads the pipe to its end, then reaps the child.
// Setup failures are recorded with EXPECT, which doesn't stop the function.
Outcome RunCompanion(const std::vector<std::string>& arguments, const char* lang = "C") {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both descriptors become copies of the same write end, which is what keeps the two streams in
    // the order written.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);

    // Holds borrowed pointers into the caller's strings, which must outlive the spawn call. The
    // const_cast is there because posix_spawn takes char* elements; the list must end in a null
    // pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(KORVANE_CALC));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Needs a name of its own because env keeps a pointer into it until the spawn.
    const std::string langEntry = std::string("LANG=") + lang;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // LC_ALL and LC_NUMERIC take precedence over LANG, so an inherited one would override the
        // locale the row asks for.
        if (!entry.starts_with("LANG=") && !entry.starts_with("LC_ALL=") &&
            !entry.starts_with("LC_NUMERIC="))
            env.push_back(*e);
    }
    env.push_back(const_cast<char*>(langEntry.c_str()));
    env.push_back(nullptr);

    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, KORVANE_CALC, &actions, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end before reading; otherwise read would never report end of
    // file and the loop would hang.
    close(fds[1]);
    Outcome outcome;
    char buffer[4096];
    // Draining comes before waitpid, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and yields -1.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

struct RunCase {
    const char* name;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::string> arguments;
    const char* lang;
    const char* output;
    int status;
};

class Companion : public testing::TestWithParam<RunCase> {};

TEST_P(Companion, PrintsLinesInOrderAndExits) {
    const RunCase& c = GetParam();
    const Outcome outcome = RunCompanion(c.arguments, c.lang);
    EXPECT_EQ(outcome.output, c.output);
    EXPECT_EQ(outcome.status, c.status);
}

// Expected status is 0 for results, 1 for a refused value or failed calculation and 2 for wrong
// usage. A failure can follow a printed line: "1e305" with "1" gives 0.00, then the overflow
// message and status 1. Inputs 4 and 1 give 28,248.59 under en_US.UTF-8 but 28248,59 once -d and
// -t replace the separators.
const RunCase kRunCases[] = {
    {"InitialTexts", {"--", "4", "20000"}, "C", "1.41\n45\n", 0},
    {"Grouped", {"4", "1"}, "en_US.UTF-8", "28,248.59\n897,602\n", 0},
    {"RussianLocale", {"4,0", "1"}, "ru_RU.UTF-8", "28\u00A0248,59\n897\u00A0602\n", 0},
    {"GermanLocale", {"4", "1"}, "de_DE.UTF-8", "28.248,59\n897.602\n", 0},
    {"OtherDecimalSeparatorRefused",
     {"4.7", "1"},
     "de_DE.UTF-8",
     "'4.7' is not a valid floating point value.\n",
     1},
    {"SeparatorsOverridden", {"-d", ",", "-t", "", "4", "1"}, "C", "28248,59\n897602\n", 0},
    {"NegativeAfterDashDash", {"--", "-4", "20000"}, "C", "-1.41\n-45\n", 0},
    {"TextKeptVerbatim",
     {"--", " 4%s'\t", "1"},
     "C",
     "' 4%s'\t' is not a valid floating point value.\n",
     1},
    {"CapacitanceLineBeforeInductanceError",
     {"1e305", "1"},
     "C",
     "0.00\nFloating point overflow.\n",
     1},
    {"PowReportBetweenTheLines", {"4", "1e160"}, "C", "0.00\npow: OVERFLOW error\n0\n", 0},
    {"PowReportThenInvalidOperation",
     {"1e200", "1e200"},
     "C",
     "0.00\npow: OVERFLOW error\nInvalid floating point operation.\n",
     1},
    {"ZeroDivide", {"0", "20000"}, "C", "Floating point division by zero.\n", 1},
    {"UsageError",
     {"-4", "20000"},
     "C",
     "usage: korvane-calc [-d CHAR] [-t CHAR] [--] R_TEXT F_TEXT\n",
     2},
    {"Version", {"--version"}, "C", "korvane-calc " KORVANE_VERSION "\n", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Companion, testing::ValuesIn(kRunCases), CaseName());

TEST(Companion, HelpGoesToStandardOutputAndSucceeds) {
    const Outcome outcome = RunCompanion({"--help"});
    EXPECT_EQ(outcome.status, 0);
    // Compares just the start, so the rest of the help text may change freely; the full output is
    // shown on failure.
    EXPECT_TRUE(outcome.output.starts_with("usage: korvane-calc")) << outcome.output;
}

} // namespace
