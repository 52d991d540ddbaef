// korvane-calc run as a process. Standard output and standard error are read
// from pipes of their own, so a line on the wrong stream fails; one case
// merges them to check the order of the lines across both.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Version.h"
#include "support/CaseName.h"

// Runs the calculator as a child process and compares what it prints and how it ends with expected
// text. A test describes the child's streams in a Plumbing where the defaults do not fit, calls
// RunCompanion and checks the Outcome it returns; the two tables of rows go the same way through
// parameterized fixtures. RunCompanion prepares pipes, signals, arguments and environment before
// the spawn, then closes its own write ends, reads until the streams end and only then waits for
// the child. The test that needs answers while the input is still open builds its own pipes,
// because RunCompanion hands over the whole input at the start.
extern char** environ;

#include "../support/AddressSanitizer.h"

namespace {

// After a normal exit signal stays 0, and after a death by signal status stays -1, so a killed
// child cannot pass for one that returned an exit status.
struct Outcome {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or -1 when ended by a signal
    int signal = 0;  // the signal that ended it
};

// Where each stream of the child goes.
struct Plumbing {
    std::optional<std::string> input;  // standard input's bytes; /dev/null if none
    const char* stdoutPath = nullptr;  // a file instead of the stdout pipe
    bool mergeErrorIntoOutput = false; // both streams into the one pipe
    bool closeOutputReadEnd = false;   // stdout is a pipe that nobody reads
    bool ignoreSigpipe = false;        // the child starts with SIGPIPE ignored
    // Takes precedence over mergeErrorIntoOutput. The descriptor still belongs to the caller, who
    // closes it after the run.
    int errorTerminal = -1;            // the child's stderr, if not a pipe
    // The first entry is passed to posix_spawn as the program, which does no PATH search, so it
    // has to be a full path.
    std::vector<std::string> wrapper;  // a command that runs the program
    const char* stdinPath = nullptr;   // a file instead of `input`
};

// Writes the contents to a new file and returns its path; the caller has to unlink it. mkstemp
// replaces the six X characters in place, which is why the path is a writable array and not a
// pointer to a literal.
std::string TemporaryFile(const std::string& contents) {
    char path[] = "/tmp/korvane-calc-test-XXXXXX";
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    // write may take fewer bytes than asked, so the loop goes on from the first unwritten byte.
    // Empty contents skip the loop and leave an empty file.
    for (std::size_t done = 0; done < contents.size();) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        EXPECT_GT(n, 0);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    return path;
}

// Starts the program once, collects both streams to their end and reports how it ended. It uses
// EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value, which a
// function returning an Outcome cannot do.
Outcome RunCompanion(const std::vector<std::string>& arguments, const char* lang = "C",
                     const Plumbing& plumbing = {}) {
    // Both pipes are made even when a stream goes elsewhere, so the closing and reading below stay
    // the same. An unused pipe has no writer left once the child runs, and its first read reports
    // the end at once.
    int outPipe[2];
    int errPipe[2];
    EXPECT_EQ(pipe(outPipe), 0);
    EXPECT_EQ(pipe(errPipe), 0);
    // Standard input is a file and not a pipe, so this process never has to feed the child while
    // it also reads from it. Without an input the file is empty and the child meets the end of
    // file on its first read.
    const std::string inputPath = TemporaryFile(plumbing.input.value_or(""));

    // The child carries out these actions in the order they are added. The pipe ends must be
    // duplicated onto streams 1 and 2 before the original descriptors are closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                     plumbing.stdinPath ? plumbing.stdinPath : inputPath.c_str(),
                                     O_RDONLY, 0);
    if (plumbing.stdoutPath != nullptr)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, plumbing.stdoutPath, O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    // With a merge, stream 2 becomes a duplicate of the same pipe end as stream 1, so the bytes
    // arrive in the order in which the child wrote them.
    if (plumbing.errorTerminal >= 0)
        posix_spawn_file_actions_adddup2(&actions, plumbing.errorTerminal, STDERR_FILENO);
    else
        posix_spawn_file_actions_adddup2(
            &actions, plumbing.mergeErrorIntoOutput ? outPipe[1] : errPipe[1], STDERR_FILENO);
    // A pipe nobody reads is closed before the child starts, so that its
    // first write already meets the closed pipe.
    if (plumbing.closeOutputReadEnd)
        close(outPipe[0]);
    else
        posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    for (int fd : {outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    // The child inherits an ignored SIGPIPE; a default one is put back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Signals in this set start with their default action in the child. With ignoreSigpipe the set
    // stays empty, and the child keeps the ignored SIGPIPE, since an ignored signal stays ignored
    // across exec.
    sigset_t defaults;
    sigemptyset(&defaults);
    if (!plumbing.ignoreSigpipe)
        sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    struct sigaction previous {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // Has to come before the spawn, because the child takes over the disposition in force at that
    // moment. The previous one is put back after the child has ended.
    sigaction(SIGPIPE, &ignore, &previous);

    // The array only borrows its pointers from the wrapper, the arguments and the program path,
    // which outlive the spawn. With a wrapper of prlimit and one option, the child's command line
    // is prlimit, the option, the program, then its arguments.
    std::vector<char*> argv;
    for (const std::string& w : plumbing.wrapper)
        argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(const_cast<char*>(KORVANE_CALC));
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Needs a name of its own because env keeps a pointer into it until the spawn.
    const std::string langEntry = std::string("LANG=") + lang;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // LC_ALL and LC_NUMERIC outrank LANG for number formats. If either were passed on from the
        // surrounding environment, the lang argument would have no effect and the locale rows
        // would depend on the machine.
        if (!entry.starts_with("LANG=") && !entry.starts_with("LC_ALL=") &&
            !entry.starts_with("LC_NUMERIC="))
            env.push_back(*e);
    }
    env.push_back(const_cast<char*>(langEntry.c_str()));
    env.push_back(nullptr);

    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // As long as this process held a write end, the pipe would never report its end and the
    // reading loop below would not finish.
    close(outPipe[1]);
    close(errPipe[1]);

    Outcome outcome;
    std::vector<pollfd> open;
    if (!plumbing.closeOutputReadEnd)
        open.push_back({outPipe[0], POLLIN, 0});
    open.push_back({errPipe[0], POLLIN, 0});
    char buffer[65536];
    // Both pipes are read as data arrives. Reading one to its end first could hang: the child
    // would block on the other pipe once that was full, and never close the first.
    while (!open.empty()) {
        poll(open.data(), open.size(), -1);
        for (std::size_t k = 0; k < open.size();) {
            // Reading a pipe with no event could block. A closed pipe does get here as an event,
            // since poll reports POLLHUP without being asked for it.
            if (open[k].revents == 0) {
                ++k;
                continue;
            }
            const ssize_t n = read(open[k].fd, buffer, sizeof buffer);
            // Zero is the end of the stream, and an error is treated the same way. After the erase
            // the next entry has moved to index k, so k stays as it is.
            if (n <= 0) {
                close(open[k].fd);
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            (open[k].fd == errPipe[0] ? outcome.err : outcome.out)
                .append(buffer, static_cast<std::size_t>(n));
            // An event is good for one read. Clearing it keeps a poll that returns early with an
            // error from leaving an old event behind, on which the next read could block.
            open[k].revents = 0;
            ++k;
        }
    }
    int status = 0;
    // Waiting comes after the reading. A child with more output than a pipe holds would otherwise
    // block in its write while this process blocked here.
    waitpid(pid, &status, 0);
    sigaction(SIGPIPE, &previous, nullptr);
    unlink(inputPath.c_str());
    if (WIFEXITED(status))
        outcome.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    return outcome;
}

struct RunCase {
    const char* name;
    // GoogleTest finds this function through the type of its argument and prints the case name in
    // messages, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
    std::vector<std::string> arguments;
    const char* lang;
    const char* out;
    const char* err;
    int status;
};

class Companion : public testing::TestWithParam<RunCase> {};

TEST_P(Companion, WritesEachStreamAndExits) {
    const RunCase& c = GetParam();
    const Outcome outcome = RunCompanion(c.arguments, c.lang);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
}

// A macro and not a constant, so that the compiler can join it to the message literal in front of
// it in each usage row.
#define KORVANE_USAGE                                                                              \
    "usage: korvane-calc [-d CHAR] [-t CHAR] [--] {R_TEXT F_TEXT | -}\n"                           \
    "Try 'korvane-calc --help' for more information.\n"

// The capacitance line can be checked by hand as 1 / (8.85e-06 * F * R): for 4 and 20000 that is 1
// / 0.708, or 1.41, and for 4 and 1 it is 28248.59, large enough to show the grouping. A reported
// pow overflow alone leaves status 0; an error that stops the calculation gives 1, and lines
// printed before it stay on standard output.
const RunCase kRunCases[] = {
    {"InitialTexts", {"--", "4", "20000"}, "C", "1.41\n45\n", "", 0},
    {"Grouped", {"4", "1"}, "en_US.UTF-8", "28,248.59\n897,602\n", "", 0},
    {"RussianLocale", {"4,0", "1"}, "ru_RU.UTF-8", "28\u00A0248,59\n897\u00A0602\n", "", 0},
    {"GermanLocale", {"4", "1"}, "de_DE.UTF-8", "28.248,59\n897.602\n", "", 0},
    {"SwissLocale", {"4", "1"}, "de_CH.UTF-8", "28\u2019248.59\n897\u2019602\n", "", 0},
    {"OtherDecimalSeparatorRefused",
     {"4.7", "1"},
     "de_DE.UTF-8",
     "",
     "'4.7' is not a valid floating point value.\n",
     1},
    {"SeparatorsOverridden", {"-d", ",", "-t", "", "4", "1"}, "C", "28248,59\n897602\n", "", 0},
    {"LocaleSeparatorsOverridden",
     {"-d", ".", "-t", ",", "4", "1"},
     "de_DE",
     "28,248.59\n897,602\n",
     "",
     0},
    {"NegativeAfterDashDash", {"--", "-4", "20000"}, "C", "-1.41\n-45\n", "", 0},
    {"TextKeptVerbatim",
     {"--", " 4%s'\t", "1"},
     "C",
     "",
     "' 4%s'\t' is not a valid floating point value.\n",
     1},
    {"ControlCharactersKeptForAPipe",
     {"--", "\x1b]0;x\a\n", "1"},
     "C",
     "",
     "'\x1b]0;x\a\n' is not a valid floating point value.\n",
     1},
    {"CapacitanceLineBeforeInductanceError",
     {"1e305", "1"},
     "C",
     "0.00\n",
     "Floating point overflow.\n",
     1},
    {"PowReportLeavesSuccess", {"4", "1e160"}, "C", "0.00\n0\n", "pow: OVERFLOW error\n", 0},
    {"PowReportThenInvalidOperation",
     {"1e200", "1e200"},
     "C",
     "0.00\n",
     "pow: OVERFLOW error\nInvalid floating point operation.\n",
     1},
    {"ZeroDivide", {"0", "20000"}, "C", "", "Floating point division by zero.\n", 1},
    {"Version", {"--version"}, "C", "korvane-calc " KORVANE_VERSION "\n", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, Companion, testing::ValuesIn(kRunCases), CaseName());

// Each usage error names its problem, then the usage and where help is.
const RunCase kUsageCases[] = {
    {"NegativeNumberAsOption",
     {"-4", "20000"},
     "C",
     "",
     "korvane-calc: unknown option '-4' (put -- before a negative number)\n" KORVANE_USAGE,
     2},
    {"ShortHelp", {"-h"}, "C", "", "korvane-calc: unknown option '-h'\n" KORVANE_USAGE, 2},
    {"ShortVersion", {"-V"}, "C", "", "korvane-calc: unknown option '-V'\n" KORVANE_USAGE, 2},
    {"AbbreviatedLongOption",
     {"--vers"},
     "C",
     "",
     "korvane-calc: unknown option '--vers'\n" KORVANE_USAGE,
     2},
    {"TwoCharacterSeparator",
     {"-d", "ab", "4", "2"},
     "C",
     "",
     "korvane-calc: -d needs exactly one character\n" KORVANE_USAGE,
     2},
    {"SameSeparators",
     {"-d", ".", "-t", ".", "1", "1"},
     "C",
     "",
     "korvane-calc: -d and -t are the same character '.'\n" KORVANE_USAGE,
     2},
    {"DecimalOptionMeetsTheLocaleThousands",
     {"-d", ",", "1", "1"},
     "en_US.UTF-8",
     "",
     "korvane-calc: -d ',' is the locale's thousands separator too (give -t as "
     "well)\n" KORVANE_USAGE,
     2},
    {"DigitSeparator",
     {"-t", "0", "1", "1"},
     "C",
     "",
     "korvane-calc: -t '0' would read as a part of a number\n" KORVANE_USAGE,
     2},
    {"LineBreakSeparator",
     {"-d", "\n", "1", "1"},
     "C",
     "",
     "korvane-calc: -d U+000A is a line break\n" KORVANE_USAGE,
     2},
    {"BidiOverrideSeparator",
     {"-t", "\u202E", "1", "1"},
     "C",
     "",
     "korvane-calc: -t U+202E is a format character\n" KORVANE_USAGE,
     2},
    {"CombiningMarkSeparator",
     {"-d", "\u0301", "1\u030141", "1"},
     "C",
     "",
     "korvane-calc: -d U+0301 is a combining mark\n" KORVANE_USAGE,
     2},
    {"MissingTexts", {}, "C", "", "korvane-calc: missing R_TEXT and F_TEXT\n" KORVANE_USAGE, 2},
};

// These rows go through the same test body as the first table. The separate prefix keeps their
// test names apart from those under Table.
INSTANTIATE_TEST_SUITE_P(UsageErrors, Companion, testing::ValuesIn(kUsageCases), CaseName());

// Only the start of the help text is compared, so its wording can change without touching this
// test.
TEST(Companion, HelpGoesToStandardOutputAndSucceeds) {
    const Outcome outcome = RunCompanion({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(outcome.out.starts_with("usage: korvane-calc")) << outcome.out;
}

// The capacitance line must have left the program before the report is written. If standard output
// were held back until exit, the report would come first in the merged text.
TEST(Companion, LinesOfBothStreamsKeepTheirOrderWhenMerged) {
    Plumbing merged;
    merged.mergeErrorIntoOutput = true;
    const Outcome outcome = RunCompanion({"4", "1e160"}, "C", merged);
    EXPECT_EQ(outcome.out, "0.00\npow: OVERFLOW error\n0\n");
    EXPECT_EQ(outcome.status, 0);
}

// A write that fails is a failure of the command, whatever is written.
TEST(Companion, FullDiskFails) {
    // Opening /dev/full succeeds and writes to it fail with ENOSPC, so the error appears at the
    // program's own write or flush. Standard error keeps its pipe and can still carry the message.
    Plumbing full;
    full.stdoutPath = "/dev/full";
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--", "4", "20000"}, {"--help"}, {"--version"}, {"-"}}) {
        // Matters for the run with "-", which reads its rows from standard input; the others take
        // what they need from the command line.
        full.input = "4\t20000\n";
        const Outcome outcome = RunCompanion(arguments, "C", full);
        EXPECT_EQ(outcome.status, 1) << arguments[0];
        EXPECT_EQ(outcome.err, "korvane-calc: write error: No space left on device\n")
            << arguments[0];
    }
}

// RunCompanion gives the child the default SIGPIPE action and closes the read end before the
// spawn, so the first write kills the program before it can report anything.
TEST(Companion, ClosedPipeEndsTheProgramBySigpipe) {
    Plumbing closed;
    closed.closeOutputReadEnd = true;
    const Outcome outcome = RunCompanion({"4", "20000"}, "C", closed);
    EXPECT_EQ(outcome.signal, SIGPIPE);
    EXPECT_EQ(outcome.status, -1);
}

// With the signal ignored the same write returns EPIPE, and the program has to notice the failed
// write itself.
TEST(Companion, ClosedPipeFailsWhereSigpipeIsIgnored) {
    Plumbing closed;
    closed.closeOutputReadEnd = true;
    closed.ignoreSigpipe = true;
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"4", "20000"}, {"--version"}, {"-"}}) {
        closed.input = "4\t20000\n";
        const Outcome outcome = RunCompanion(arguments, "C", closed);
        EXPECT_EQ(outcome.status, 1) << arguments[0];
        EXPECT_EQ(outcome.err, "korvane-calc: write error: Broken pipe\n") << arguments[0];
    }
}

TEST(Companion, RunningOutOfMemoryIsOneLine) {
#if KORVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
    if (access("/usr/bin/prlimit", X_OK) != 0)
        GTEST_SKIP() << "needs prlimit (util-linux)";
    // The program starts in about 8 MB of address space; holding a 10 MB
    // line does not fit in 16 MB.
    Plumbing limited;
    // The limit is set on prlimit's own process and survives its exec of the program, so the
    // message and the exit status below are the program's own.
    limited.wrapper = {"/usr/bin/prlimit", "--as=16000000"};
    limited.input = std::string(10'000'000, '0') + "4\t20000\n";
    const Outcome outcome = RunCompanion({"-"}, "C", limited);
    EXPECT_EQ(outcome.err, "korvane-calc: out of memory\n");
    EXPECT_EQ(outcome.status, 1);
#endif
}

// The child's standard error is one end of a pseudo-terminal, and the test reads the other end. In
// the pipe rows of the table the same kind of text passes through unchanged; here the escape byte
// comes out as \033 and the backslash is doubled, so an escape cannot be mistaken for literal
// text.
TEST(Companion, ControlCharactersAreEscapedForATerminal) {
    int terminal = -1;
    int child = -1;
    ASSERT_EQ(openpty(&terminal, &child, nullptr, nullptr, nullptr), 0);
    Plumbing plumbing;
    plumbing.errorTerminal = child;
    const Outcome outcome =
        RunCompanion({"--", "\x1b]0;pwned\a\n\u202E\\", "1"}, "C.UTF-8", plumbing);
    // The child has ended, so this was the last open descriptor of that end. Linux then lets the
    // loop below read what is left and fails the next read, which ends the loop; with the
    // descriptor open it would block.
    close(child);
    std::string shown;
    char buffer[4096];
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<std::size_t>(n));
    close(terminal);
    EXPECT_EQ(outcome.status, 1);
    // The terminal itself turns "\n" into "\r\n".
    EXPECT_EQ(shown, "'\\033]0;pwned\\a\\n\\u202E\\\\' is not a valid floating point value.\r\n");
}

struct BatchCase {
    const char* name;
    friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
    std::string input;
    const char* out;
    const char* err;
    int status;
};

class Batch : public testing::TestWithParam<BatchCase> {};

// Runs under en_US.UTF-8, hence the grouping commas in the expected fields.
TEST_P(Batch, WritesOneLinePerInputLine) {
    const BatchCase& c = GetParam();
    Plumbing plumbing;
    plumbing.input = c.input;
    const Outcome outcome = RunCompanion({"-"}, "en_US.UTF-8", plumbing);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.status, c.status);
}

// A failing row still produces an output line, with the fields it did not reach left empty, so
// output line n belongs to input line n. One failed row makes the status 1, while a pow report
// alone does not. Rows count from 1, and an empty line counts as a row with one field.
const BatchCase kBatchCases[] = {
    {"OnePair", "4\t20000\n", "1.41\t45\n", "", 0},
    {"Grouped", "1\t1\n4\t1\n", "112,994.35\t224,401\n28,248.59\t897,602\n", "", 0},
    {"NoInput", "", "", "", 0},
    {"MissingFinalNewline", "4\t20000\n8\t20000", "1.41\t45\n0.71\t90\n", "", 0},
    {"CrLf", "4\t20000\r\n8\t20000\r\n", "1.41\t45\n0.71\t90\n", "", 0},
    {"BlanksAroundTexts", "  4 \t 20000  \n", "1.41\t45\n", "", 0},
    {"FailedRowKeepsItsLine", "4\t20000\nx\t1\n8\t20000\n", "1.41\t45\n\t\n0.71\t90\n",
     "row 2: 'x' is not a valid floating point value.\n", 1},
    {"FailureAfterCapacitanceKeepsC", "1e305\t1\n", "0.00\t\n", "row 1: Floating point overflow.\n",
     1},
    {"PowReportWithRowNumberLeavesSuccess", "4\t20000\n4\t1e160\n", "1.41\t45\n0.00\t0\n",
     "row 2: pow: OVERFLOW error\n", 0},
    {"PowReportThenFailure", "1e200\t1e200\n", "0.00\t\n",
     "row 1: pow: OVERFLOW error\nrow 1: Invalid floating point operation.\n", 1},
    {"NotTwoFields", "4\n\n4\t1\t2\n4\t20000\n", "\t\n\t\n\t\n1.41\t45\n",
     "row 1: expected R_TEXT and F_TEXT separated by one tab, found 1 field.\n"
     "row 2: expected R_TEXT and F_TEXT separated by one tab, found 1 field.\n"
     "row 3: expected R_TEXT and F_TEXT separated by one tab, found 3 fields.\n",
     1},
    {"RowsAreIndependent", "0\t20000\n4\t20000\n", "\t\n1.41\t45\n",
     "row 1: Floating point division by zero.\n", 1},
};

INSTANTIATE_TEST_SUITE_P(Table, Batch, testing::ValuesIn(kBatchCases), CaseName());

TEST(Batch, ReadErrorFails) {
    Plumbing directory;
    // A directory can be opened for reading, so the spawn succeeds and the error comes from the
    // program's first read.
    directory.stdinPath = "/";
    const Outcome outcome = RunCompanion({"-"}, "C", directory);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "korvane-calc: read error: Is a directory\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Batch, TextsKeepTheirNulBytesInTheMessage) {
    Plumbing plumbing;
    // The explicit length keeps the bytes after the NUL: 4, NUL, x, tab, 1 and newline make 6. The
    // expected message is a string literal with the s suffix for the same reason.
    plumbing.input = std::string("4\0x\t1\n", 6);
    const Outcome outcome = RunCompanion({"-"}, "C", plumbing);
    using namespace std::string_literals;
    EXPECT_EQ(outcome.err, "row 1: '4\0x' is not a valid floating point value.\n"s);
    EXPECT_EQ(outcome.out, "\t\n");
}

TEST(Batch, TakesTheSeparatorOptions) {
    Plumbing plumbing;
    // The comma is the decimal separator here, so R is 4.5 and the capacitance is 1 / (8.85e-06 *
    // 4.5), or 25109.86, written with a comma and no grouping.
    plumbing.input = "4,5\t1\n";
    const Outcome outcome = RunCompanion({"-d", ",", "-t", "", "-"}, "C", plumbing);
    EXPECT_EQ(outcome.out, "25109,86\t1009803\n");
    EXPECT_EQ(outcome.status, 0);
}

TEST(Batch, ComputesTenMegabyteLinesAndSkipsOverlongOnes) {
    // A 10 MB number text is computed like any other; a line past the limit
    // is a failing row, and the rows after it go on. (Failures print sizes
    // only: the texts are megabytes.)
    const std::string tenMegabytes = std::string(10'000'000, '0') + "4\t20000\n";
    // 17 MiB of digits is over the 16 MiB limit before the tab is reached.
    const std::string overlong = std::string(17 * 1024 * 1024, '1') + "\t1\n";
    Plumbing plumbing;
    plumbing.input = tenMegabytes + overlong + "8\t20000";
    const Outcome outcome = RunCompanion({"-"}, "C", plumbing);
    EXPECT_TRUE(outcome.out == "1.41\t45\n\t\n0.71\t90\n") << outcome.out.size();
    EXPECT_TRUE(outcome.err == "row 2: line longer than 16 MiB.\n") << outcome.err.size();
    EXPECT_EQ(outcome.status, 1);
}

// A program that writes one row and waits for its answer before the next,
// as a coprocess is used, gets each answer while its end of the pipe is open.
TEST(Batch, AnswersEachRowBeforeTheNextIsWritten) {
    int input[2];
    int output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child must not keep input[1]. Holding a write end of its own standard input, it would
    // never see the end of file and the waitpid below would hang.
    for (int fd : {input[0], input[1], output[0], output[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    char* argv[] = {const_cast<char*>(KORVANE_CALC), const_cast<char*>("-"), nullptr};
    char* env[] = {const_cast<char*>("LANG=C"), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, env), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // With this copy closed, a child that dies early makes the read below return 0, and the test
    // fails at once.
    close(output[1]);

    // The failing row in the middle shows that an empty answer is sent promptly as well.
    const std::pair<std::string, std::string> conversation[] = {
        {"4\t20000\n", "1.41\t45\n"}, {"x\t1\n", "\t\n"}, {"8\t20000\n", "0.71\t90\n"}};
    for (const auto& [row, expected] : conversation) {
        ASSERT_EQ(write(input[1], row.data(), row.size()), static_cast<ssize_t>(row.size()));
        std::string answer;
        // A line may arrive in pieces, so reading goes on until its newline.
        while (!answer.ends_with('\n')) {
            pollfd ready{output[0], POLLIN, 0};
            // Generous: the answer either comes at once or, buffered, never.
            ASSERT_EQ(poll(&ready, 1, 20000), 1) << "no answer to " << row << "after " << answer;
            char buffer[256];
            const ssize_t n = read(output[0], buffer, sizeof buffer);
            ASSERT_GT(n, 0);
            answer.append(buffer, static_cast<std::size_t>(n));
        }
        EXPECT_EQ(answer, expected);
    }
    // The end of file is what makes the program finish; the wait below depends on it.
    close(input[1]);
    close(output[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

// Compares 100000 rows, of which the 100 multiples of 1000 fail. Odd rows end in CR LF and even
// ones in LF, and the two kinds have different answers, so a lost or repeated line shifts the rest
// and shows up.
TEST(Batch, ManyRowsStayAligned) {
    std::string input;
    std::string expected;
    for (int row = 1; row <= 100000; ++row) {
        if (row % 1000 == 0) {
            input += "bad\t1\n";
            expected += "\t\n";
        } else {
            input += (row % 2 == 0 ? "4\t20000\n" : "1\t1\r\n");
            expected += (row % 2 == 0 ? "1.41\t45\n" : "112,994.35\t224,401\n");
        }
    }
    Plumbing plumbing;
    plumbing.input = input;
    const Outcome outcome = RunCompanion({"-"}, "en_US.UTF-8", plumbing);
    EXPECT_TRUE(outcome.out == expected);
    // Position 0 means that nothing was reported before row 1000, the first bad one.
    EXPECT_EQ(outcome.err.find("row 1000: 'bad' is not a valid floating point value.\n"), 0u);
    EXPECT_NE(outcome.err.find("row 100000: 'bad'"), std::string::npos);
    EXPECT_EQ(outcome.status, 1);
}

} // namespace
