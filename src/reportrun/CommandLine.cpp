/*
 * Turns the program's arguments into a CommandLine record in one pass from left to right.
 * ParseCommandLine looks each option up in a table whose functions store into the record, passes
 * the report's options on as typed, and then decides the action from the texts that remain. Each
 * separator is judged alone while parsing; whether the two clash can be told only with the
 * locale's pair, so ApplySeparatorOptions does that afterwards on the parsed record. A problem is
 * handed back as text, not printed.
 */
#include "reportrun/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Utf8.h"
#include "reportrun/Diagnostics.h"

namespace korvane::reportrun {

namespace {

// The code point of a text that holds exactly one well-formed UTF-8
// character.
std::optional<char32_t> SingleCharacter(std::string_view text) {
    // A decoded length shorter than the text means that more follows the first character, so "ab"
    // gives nothing.
    const auto character = DecodeUtf8(text);
    if (!character || character->length != text.size())
        return std::nullopt;
    return character->code;
}

std::string CodePoint(char32_t c) {
    char text[16];
    // Pads to four digits and grows for larger values: 0x85 gives U+0085, 0x1F600 gives U+1F600.
    // Even eight digits fit into the 16 bytes.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

using ApplyOption = std::optional<std::string> (*)(CommandLine&, std::string_view value);

// A row of the table below. The function gets an empty value for an option that takes none, and
// the text it returns becomes the usage error.
struct OptionEntry {
    char shortName; // 0: long form only
    std::string_view longName;
    bool takesValue;
    ApplyOption apply; // the problem with the value, or nothing
};

// -d and -t: one character that SeparatorProblem lets pass; where an empty
// text is allowed it stands for the character 0, no separator.
std::optional<std::string> SetSeparator(std::optional<char32_t>& separator, std::string_view option,
                                        std::string_view value, bool emptyAllowed) {
    if (value.empty() && emptyAllowed) {
        // Stored without asking SeparatorProblem, which would refuse the character 0 as a control
        // character.
        separator = U'\0';
        return std::nullopt;
    }
    const auto character = SingleCharacter(value);
    if (!character)
        return std::string(option) + " needs exactly one character" +
               (emptyAllowed ? ", or an empty text for no grouping" : "");
    // The separator is assigned only after both checks, so a refused value leaves an earlier one
    // in place.
    if (auto problem = SeparatorProblem(option, *character))
        return problem;
    separator = *character;
    return std::nullopt;
}

std::optional<std::string> SetDecimalSeparator(CommandLine& line, std::string_view value) {
    return SetSeparator(line.decimalSeparator, "-d", value, false);
}

std::optional<std::string> SetThousandSeparator(CommandLine& line, std::string_view value) {
    return SetSeparator(line.thousandSeparator, "-t", value, true);
}

std::optional<std::string> ShowHelp(CommandLine& line, std::string_view) {
    line.action = CommandLine::Action::Help;
    return std::nullopt;
}

std::optional<std::string> ShowVersion(CommandLine& line, std::string_view) {
    line.action = CommandLine::Action::Version;
    return std::nullopt;
}

// The lookups run through the whole table without stopping at a match, so names must stay
// distinct, or the later row would win.
constexpr OptionEntry kOptions[] = {
    {'d', "decimal-separator", true, SetDecimalSeparator},
    {'t', "thousands-separator", true, SetThousandSeparator},
    {0, "help", false, ShowHelp},
    {0, "version", false, ShowVersion},
};

// Looks at the character after the leading "-": "-4", "-.5" and "-,5" get the hint about "--", but
// "--5" does not.
bool StartsLikeANumber(std::string_view argument) {
    return argument.size() > 1 &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

std::string UnknownOption(std::string_view argument) {
    std::string problem = "unknown option " + Quoted(argument);
    if (StartsLikeANumber(argument))
        problem += " (put -- before a negative number)";
    return problem;
}

} // namespace

std::optional<std::string> SeparatorProblem(std::string_view option, char32_t c) {
    const std::string name(option);
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E')
        return name + " " + Quoted(EncodeUtf8(c)) + " would read as a part of a number";
    // Another script's digit: other programs read the number with it as a
    // different number.
    if (IsDecimalDigit(c))
        return name + " " + CodePoint(c) + " is a digit";
    // Tested before the control characters, because five of these lie in their ranges and would
    // otherwise get the less exact message.
    if (c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
        c == 0x2029)
        return name + " " + CodePoint(c) + " is a line break";
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return name + " " + CodePoint(c) + " is a control character";
    if (IsFormatCharacter(c))
        return name + " " + CodePoint(c) + " is a format character";
    if (IsCombiningMark(c))
        return name + " " + CodePoint(c) + " is a combining mark";
    return std::nullopt;
}

// Tests whether an option was given, not its value, so a thousands separator of 0 still replaces
// the locale's. With "." and "," from the locale, -d "," alone makes both "," and is an error;
// adding -t "." settles it. After an error the settings still hold the clashing pair, so error has
// to be looked at first.
Separators ApplySeparatorOptions(const CommandLine& line, TFormatSettings locale) {
    Separators result{locale, {}};
    if (line.decimalSeparator)
        result.settings.DecimalSeparator = *line.decimalSeparator;
    if (line.thousandSeparator)
        result.settings.ThousandSeparator = *line.thousandSeparator;
    const char32_t decimal = result.settings.DecimalSeparator;
    // When neither option was given, an equal pair falls through the cases below and error stays
    // empty.
    if (decimal != result.settings.ThousandSeparator)
        return result;
    if (line.decimalSeparator && line.thousandSeparator)
        result.error = "-d and -t are the same character " + Quoted(EncodeUtf8(decimal));
    else if (line.decimalSeparator)
        result.error = "-d " + Quoted(EncodeUtf8(decimal)) +
                       " is the locale's thousands separator too (give -t as well)";
    else if (line.thousandSeparator)
        result.error = "-t " + Quoted(EncodeUtf8(decimal)) +
                       " is the locale's decimal separator too (give -d as well)";
    return result;
}

std::string ReportUsage() {
    return reportoptions::UsageText("       korvane-calc [-d CHAR] [-t CHAR]",
                                    "[--] R_TEXT F_TEXT");
}

// Expects at least the program's name in arguments, since the texts are cut out from index 1 on.
// The first problem found ends the parsing, and the record returned with it keeps what earlier
// options set.
CommandLine ParseCommandLine(std::span<const char* const> arguments, bool textsOptional) {
    CommandLine result;
    auto usageError = [&result](std::string problem) {
        result.action = CommandLine::Action::UsageError;
        result.error = std::move(problem);
        return result;
    };

    std::size_t i = 1;
    for (; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        // An empty argument is shorter than 2 as well, so it counts as a text and not as an
        // option.
        if (argument.size() < 2 || argument[0] != '-')
            break; // the first text, or "-"

        const OptionEntry* option = nullptr;
        // The report's options are judged when the report runs, where the
        // numbers are read with the separators in force.
        const reportoptions::TOptionInfo* reportOption = nullptr;
        // Keeps "--name=", an empty value, apart from "--name", no value yet. So
        // "--thousands-separator=" turns grouping off, and "--help=" is refused.
        std::optional<std::string_view> value;
        if (argument.starts_with("--")) {
            std::string_view name = argument.substr(2);
            if (const auto equals = name.find('='); equals != std::string_view::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
            for (const OptionEntry& candidate : kOptions)
                if (candidate.longName == name)
                    option = &candidate;
            if (option == nullptr)
                reportOption = reportoptions::FindOption(name);
            // Names the option without its value: "--foo=3" is reported as "--foo".
            if (option == nullptr && reportOption == nullptr)
                return usageError(UnknownOption(argument.substr(0, 2 + name.size())));
            if (value && !(option ? option->takesValue : !reportOption->valueName.empty()))
                return usageError("option --" + std::string(name) + " takes no value");
        } else {
            for (const OptionEntry& candidate : kOptions)
                if (candidate.shortName != 0 && candidate.shortName == argument[1])
                    option = &candidate;
            // Short flags cannot be bundled: characters after the letter are accepted only as the
            // value of an option that takes one.
            if (option == nullptr || (!option->takesValue && argument.size() > 2))
                return usageError(UnknownOption(argument));
            if (option->takesValue && argument.size() > 2)
                value = argument.substr(2);
        }
        const bool takesValue = option ? option->takesValue : !reportOption->valueName.empty();
        if (takesValue && !value) {
            if (i + 1 == arguments.size())
                return usageError("option " + std::string(argument) + " needs a value");
            // The next argument is the value whatever it looks like, even "--" or another option,
            // and the loop then steps over it.
            value = arguments[++i];
        }
        if (reportOption != nullptr) {
            reportoptions::SetOption(result.report, reportOption->option,
                                     value.value_or(std::string_view()));
            continue;
        }
        if (auto problem = option->apply(result, value.value_or(std::string_view())))
            return usageError(std::move(*problem));
        // Help and version end the parsing at once, so nothing after them is checked: "--help
        // --foo" shows the help, while "--foo --help" is a usage error.
        if (result.action == CommandLine::Action::Help ||
            result.action == CommandLine::Action::Version)
            return result;
    }

    // After "--" the index is already past it and may equal the size, which gives no texts.
    const std::vector<std::string_view> texts(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                              arguments.end());
    // Reached after "--" too, so "-- -" also asks for batch mode.
    if (texts.size() == 1 && texts[0] == "-") {
        if (result.report.requested)
            return usageError("the report is for one R_TEXT and F_TEXT, not for -");
        result.action = CommandLine::Action::Batch;
        return result;
    }
    // The separators and report options parsed so far stay in the record; textsGiven keeps its
    // false.
    if (texts.empty() && textsOptional) {
        result.action = CommandLine::Action::Calculate;
        return result;
    }
    if (texts.empty())
        return usageError("missing R_TEXT and F_TEXT");
    if (texts.size() == 1)
        return usageError("missing F_TEXT after " + Quoted(texts[0]));
    // Quotes the first text that is too many, however many follow it.
    if (texts.size() > 2)
        return usageError("one text too many: " + Quoted(texts[2]));
    result.rText = texts[0];
    result.fText = texts[1];
    result.textsGiven = true;
    result.action = CommandLine::Action::Calculate;
    return result;
}

} // namespace korvane::reportrun
