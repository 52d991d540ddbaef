/*
 * Checks how the command line becomes an action, two texts and separators, how those separators
 * combine with a locale's, how text is escaped for a terminal, and how input is split into lines.
 * The first three checks run tables of cases: each row is one test, reported by its name, and a
 * new case needs only a new row. Clashes between options and locale go through the real parser
 * first, so they rely on the parsing rules tested before them. The line tests feed a file
 * descriptor to a helper that reads it to the end and closes it.
 */
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "reportrun/Batch.h"
#include "reportrun/CommandLine.h"
#include "reportrun/Output.h"

namespace korvane::reportrun {
namespace {

using Action = CommandLine::Action;

// Puts a program name in front, as in argv, so tests list only what a user would type. The
// pointers refer to string literals, so the characters outlive the local vector.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvane-calc");
    return ParseCommandLine(arguments);
}

// Rows fill the fields by position, so a new field belongs at the end, with a default. PrintTo is
// found by GoogleTest through the argument's type and prints the name in place of raw bytes.
struct ParseCase {
    const char* name;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }
    std::vector<const char*> arguments;
    Action action;
    // Empty means that the option was not given, so the locale's separator stands. For thousands,
    // U'\0' is a different answer: the option was given with an empty text and turns grouping off.
    std::optional<char32_t> decimal = std::nullopt;
    std::optional<char32_t> thousands = std::nullopt;
    const char* r = "";
    const char* f = "";
    const char* error = "";
};

class ParsingArguments : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsingArguments, GiveActionSeparatorsAndTexts) {
    const ParseCase& c = GetParam();
    const CommandLine line = Parse(c.arguments);
    // Stops here on a wrong action, since comparing the texts of a different action would only add
    // noise.
    ASSERT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    // Only a calculation has its texts and separators compared, so rows such as Batch and Help can
    // end after the action.
    if (c.action != Action::Calculate)
        return;
    EXPECT_EQ(line.decimalSeparator, c.decimal);
    EXPECT_EQ(line.thousandSeparator, c.thousands);
    EXPECT_EQ(line.rText, c.r);
    EXPECT_EQ(line.fText, c.f);
}

const ParseCase kParseCases[] = {
    {"TwoTexts", {"4", "20000"}, Action::Calculate, {}, {}, "4", "20000"},
    {"TextsKeepBlanksAndTabs", {" 4 ", "\t1"}, Action::Calculate, {}, {}, " 4 ", "\t1"},
    {"DashDashLetsNegativeTextsPass", {"--", "-4", "-."}, Action::Calculate, {}, {}, "-4", "-."},
    {"OptionsAfterFirstTextAreTexts", {"4", "-5"}, Action::Calculate, {}, {}, "4", "-5"},
    {"ShortOptions", {"-d", ",", "-t", " ", "4,7", "1"}, Action::Calculate, U',', U' ', "4,7", "1"},
    {"AttachedShortOption", {"-d,", "4", "1"}, Action::Calculate, U',', {}, "4", "1"},
    {"LongOptions",
     {"--decimal-separator", ",", "--thousands-separator=", "1", "2"},
     Action::Calculate,
     U',',
     U'\0',
     "1",
     "2"},
    {"EmptyThousandsMeansNoGrouping", {"-t", "", "1", "2"}, Action::Calculate, {}, U'\0', "1", "2"},
    {"UnicodeSeparator", {"-t", "\u00A0", "1", "2"}, Action::Calculate, {}, U'\u00A0', "1", "2"},
    {"EmptyDecimalRefused",
     {"-d", "", "1", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "-d needs exactly one character"},
    {"TwoCharacterSeparatorRefused",
     {"-d", ",,", "1", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "-d needs exactly one character"},
    {"BrokenUtf8Refused",
     {"-t", "\xC3", "1", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "-t needs exactly one character, or an empty text for no grouping"},
    {"RefusedSeparatorNamed",
     {"--thousands-separator=\x7F", "1", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "-t U+007F is a control character"},
    {"CombiningMarkRefused",
     {"-d", "\u0301", "1\u030141", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "-d U+0301 is a combining mark"},
    {"MissingOptionValue", {"-d"}, Action::UsageError, {}, {}, "", "", "option -d needs a value"},
    {"UnknownOption", {"-x", "1", "2"}, Action::UsageError, {}, {}, "", "", "unknown option '-x'"},
    {"UnknownLongOptionNamedWithoutItsValue",
     {"--decimal=,", "1", "2"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "unknown option '--decimal'"},
    {"FlagWithValue",
     {"--help=yes"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "option --help takes no value"},
    {"NegativeWithoutDashDash",
     {"-4", "20000"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "unknown option '-4' (put -- before a negative number)"},
    {"FractionWithoutDashDash",
     {"-.5", "20000"},
     Action::UsageError,
     {},
     {},
     "",
     "",
     "unknown option '-.5' (put -- before a negative number)"},
    {"OneText", {"4"}, Action::UsageError, {}, {}, "", "", "missing F_TEXT after '4'"},
    {"ThreeTexts", {"4", "2", "3"}, Action::UsageError, {}, {}, "", "", "one text too many: '3'"},
    {"NoArguments", {}, Action::UsageError, {}, {}, "", "", "missing R_TEXT and F_TEXT"},
    {"Batch", {"-"}, Action::Batch},
    {"BatchWithOptions", {"-d", ",", "--", "-"}, Action::Batch},
    {"DashAsOneOfTwoTextsIsAText", {"4", "-"}, Action::Calculate, {}, {}, "4", "-"},
    {"Help", {"--help"}, Action::Help},
    {"Version", {"--version"}, Action::Version},
    {"HelpAfterDashDashIsAText", {"--", "--help", "1"}, Action::Calculate, {}, {}, "--help", "1"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParsingArguments, testing::ValuesIn(kParseCases), CaseName());

// What follows would be an error by itself, an unknown option or a lone text, yet it is not
// reported. A plain TEST can share the suite name because the table's tests are registered under
// the prefix "Table/".
TEST(ParsingArguments, HelpAndVersionStopTheParsing) {
    EXPECT_EQ(Parse({"--help", "-x"}).action, Action::Help);
    EXPECT_EQ(Parse({"--version", "1"}).action, Action::Version);
}

struct SeparatorCase {
    const char* name;
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }
    char32_t character;
    const char* problem; // nullptr: usable
};

class Separators : public testing::TestWithParam<SeparatorCase> {};

TEST_P(Separators, ThatCorruptNumbersOrLinesAreRefused) {
    const SeparatorCase& c = GetParam();
    const auto problem = SeparatorProblem("-d", c.character);
    // A null problem cannot be compared as a string, so usable characters get a branch of their
    // own. In the other branch value_or makes a wrongly accepted character fail with "(accepted)"
    // instead of reading an empty optional.
    if (c.problem == nullptr)
        EXPECT_EQ(problem, std::nullopt);
    else
        EXPECT_EQ(problem.value_or("(accepted)"), c.problem);
}

// Printable ASCII is quoted in the message, the rest is given as U+ with at least four hex digits.
// Some characters fit two reasons, and the rows fix which one wins: line feed, carriage return and
// U+0085 are control characters too, but are reported as line breaks.
const SeparatorCase kSeparatorCases[] = {
    {"Comma", U',', nullptr},
    {"Blank", U' ', nullptr},
    {"NoBreakSpace", U'\u00A0', nullptr},
    {"NarrowNoBreakSpace", U'\u202F', nullptr},
    {"Apostrophe", U'\u2019', nullptr},
    {"ArabicDecimal", U'\u066B', nullptr},
    {"Zero", U'0', "-d '0' would read as a part of a number"},
    {"Nine", U'9', "-d '9' would read as a part of a number"},
    {"Plus", U'+', "-d '+' would read as a part of a number"},
    {"Minus", U'-', "-d '-' would read as a part of a number"},
    {"SmallE", U'e', "-d 'e' would read as a part of a number"},
    {"CapitalE", U'E', "-d 'E' would read as a part of a number"},
    // Digits of other scripts, at both ends of the Unicode ranges, and their
    // neighbours that are not digits.
    {"ArabicIndicFour", U'\u0664', "-d U+0664 is a digit"},
    {"ArabicIndicZero", U'\u0660', "-d U+0660 is a digit"},
    {"ArabicIndicNine", U'\u0669', "-d U+0669 is a digit"},
    {"FullwidthNine", U'\uFF19', "-d U+FF19 is a digit"},
    {"MathematicalDigitLast", U'\U0001D7FF', "-d U+1D7FF is a digit"},
    {"NagMundariDigit", U'\U0001E4F5', "-d U+1E4F5 is a digit"},
    {"FullwidthColon", U'\uFF1A', nullptr},
    {"BeforeMathematicalDigits", U'\U0001D7CD', nullptr},
    {"LineFeed", U'\n', "-d U+000A is a line break"},
    {"CarriageReturn", U'\r', "-d U+000D is a line break"},
    {"NextLine", U'\u0085', "-d U+0085 is a line break"},
    {"LineSeparator", U'\u2028', "-d U+2028 is a line break"},
    {"Nul", U'\0', "-d U+0000 is a control character"},
    {"Escape", U'\x1B', "-d U+001B is a control character"},
    {"Tab", U'\t', "-d U+0009 is a control character"},
    {"Delete", U'\x7F', "-d U+007F is a control character"},
    {"C1", U'\u009B', "-d U+009B is a control character"},
    {"RightToLeftOverride", U'\u202E', "-d U+202E is a format character"},
    {"ZeroWidthSpace", U'\u200B', "-d U+200B is a format character"},
    {"ByteOrderMark", U'\uFEFF', "-d U+FEFF is a format character"},
    {"SoftHyphen", U'\u00AD', "-d U+00AD is a format character"},
    {"Tag", U'\U000E0041', "-d U+E0041 is a format character"},
    {"CombiningAcute", U'\u0301', "-d U+0301 is a combining mark"},
    {"EnclosingCircle", U'\u20DD', "-d U+20DD is a combining mark"},
    {"SpacingMark", U'\u0903', "-d U+0903 is a combining mark"},
    {"VariationSelector", U'\uFE0F', "-d U+FE0F is a combining mark"},
};

INSTANTIATE_TEST_SUITE_P(Table, Separators, testing::ValuesIn(kSeparatorCases), CaseName());

TEST(Separators, OptionsOverTheLocaleMayNotClash) {
    // The decimal separator comes first, then the thousands separator.
    const TFormatSettings german{U',', U'.'};
    const TFormatSettings same{U'.', U'.'};
    // Adds two texts after the options, because without them parsing would end in a usage error
    // and not reach a calculation.
    auto apply = [](std::vector<const char*> arguments, TFormatSettings locale) {
        arguments.push_back("1");
        arguments.push_back("1");
        return ApplySeparatorOptions(Parse(arguments), locale);
    };
    // With -d alone the pair would become '.' and '.', since the locale still supplies the
    // thousands separator. Giving both options, as below, swaps the pair without a clash.
    EXPECT_EQ(apply({"-d", "."}, german).error,
              "-d '.' is the locale's thousands separator too (give -t as well)");
    EXPECT_EQ(apply({"-t", ","}, german).error,
              "-t ',' is the locale's decimal separator too (give -d as well)");
    EXPECT_EQ(apply({"-d", ".", "-t", ","}, german).error, "");
    EXPECT_EQ(apply({"-d", ".", "-t", ","}, german).settings.DecimalSeparator, U'.');
    // Turning grouping off leaves nothing for the decimal separator to clash with.
    EXPECT_EQ(apply({"-t", ""}, german).settings.ThousandSeparator, U'\0');
    // The locale's own pair is never refused, only a clash an option brings.
    EXPECT_EQ(apply({}, same).error, "");
}

struct EscapeCase {
    const char* name;
    friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }
    // A std::string, not a pointer, so that a case can contain a zero byte; the Nul row passes the
    // length 3 because the literal would otherwise end after "a".
    std::string text;
    const char* shown;
};

class TerminalEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalEscapes, ShowControlsAsEscapes) {
    EXPECT_EQ(EscapeForTerminal(GetParam().text), GetParam().shown);
}

const EscapeCase kEscapeCases[] = {
    {"Plain", "'4x' is not a valid floating point value.",
     "'4x' is not a valid floating point value."},
    {"Utf8Kept", "\u0444\u00A0\u2019\U0001F600", "\u0444\u00A0\u2019\U0001F600"},
    {"TitleSequence", "\x1b]0;pwned\a", "\\033]0;pwned\\a"},
    {"LineBreaks", "a\nb\r\t\v\f\b", "a\\nb\\r\\t\\v\\f\\b"},
    {"Nul", std::string("a\0b", 3), "a\\000b"},
    {"Delete", "\x7F", "\\177"},
    {"Backslash", "\\", "\\\\"},
    {"C1ControlEncoded", "\u009B", "\\u009B"},
    {"StrayC1Byte", "\x9B[31m", "\\233[31m"},
    {"TruncatedSequence", "\xE2\x80", "\\342\\200"},
    {"OverlongSlash", "\xC0\xAF", "\\300\\257"},
    {"EncodedSurrogate", "\xED\xA0\x80", "\\355\\240\\200"},
    {"BidiOverride", "\u202Eabc", "\\u202Eabc"},
    {"TagCharacter", "\U000E0041", "\\U000E0041"},
};

INSTANTIATE_TEST_SUITE_P(Table, TerminalEscapes, testing::ValuesIn(kEscapeCases), CaseName());

// A pipe holding `input`, read end returned; small enough for the pipe.
int PipeWith(const std::string& input) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    // Nobody reads yet, so a text larger than the pipe's capacity would block here for good.
    EXPECT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // The reader sees the end of input only once the write end is closed; otherwise it would wait
    // after the last line. The caller takes over the read end.
    close(fds[1]);
    return fds[0];
}

// Takes ownership of fd and closes it after the last line. Lines are copied, since the one view is
// set anew by each call of Next, and any status other than Line or End is recorded as "(too
// long)".
std::vector<std::string> ReadAll(int fd, std::size_t maxLine) {
    LineReader reader(fd, maxLine);
    std::vector<std::string> lines;
    std::string_view line;
    for (LineReader::Status status; (status = reader.Next(line)) != LineReader::Status::End;)
        lines.push_back(status == LineReader::Status::Line ? std::string(line) : "(too long)");
    close(fd);
    return lines;
}

TEST(LineReader, SplitsLinesAndSkipsOverlongOnes) {
    using Lines = std::vector<std::string>;
    // Empty input has no lines, while a lone line feed makes one empty line.
    EXPECT_EQ(ReadAll(PipeWith(""), 8), Lines{});
    EXPECT_EQ(ReadAll(PipeWith("\n"), 8), Lines{""});
    EXPECT_EQ(ReadAll(PipeWith("a\nb"), 8), (Lines{"a", "b"}));
    // Only the line feed is removed, so the carriage return stays in the line, and a final line
    // feed does not start another one.
    EXPECT_EQ(ReadAll(PipeWith("a\r\n\nb\n"), 8), (Lines{"a\r", "", "b"}));
    // The limit is inclusive: 8 bytes pass, 9 do not, and reading resumes at the line after.
    EXPECT_EQ(ReadAll(PipeWith("12345678\n123456789\nx\n"), 8),
              (Lines{"12345678", "(too long)", "x"}));
    // An overlong last line is reported once even without a line feed to end it.
    EXPECT_EQ(ReadAll(PipeWith("x\n123456789"), 8), (Lines{"x", "(too long)"}));
}

TEST(LineReader, LongLinesAcrossManyReads) {
    // Lines far longer than one read, so that the buffer moves and grows.
    std::string input;
    std::vector<std::string> expected;
    for (std::size_t length : {0u, 1u, 200'000u, 3u, 700'000u, 5u}) {
        // The letter depends on the length: 200,000 % 26 is 8, giving 'i', and 700,000 % 26 is 2,
        // giving 'c'. Each non-empty line thus has its own letter, and bytes from a neighbour
        // would show.
        expected.push_back(std::string(length, static_cast<char>('a' + length % 26)));
        input += expected.back() + "\n";
    }
    // An array, not a pointer to a literal, because mkstemp writes the final name over the X
    // characters. A file is used since these 900,015 bytes could fill a pipe and block the write.
    char path[] = "/tmp/korvane-line-reader-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    // Writing left the offset at the end, where the reader would find no lines.
    lseek(fd, 0, SEEK_SET);
    // Removes only the name; the data lives until ReadAll closes the descriptor.
    unlink(path);
    // Compared inside EXPECT_TRUE so that a failure does not print the huge lines. The limit must
    // be at least 700,000 for the longest line to pass.
    EXPECT_TRUE(ReadAll(fd, kMaxLineBytes) == expected);
}

} // namespace
} // namespace korvane::reportrun
