/*
 * Turns the arguments of korvane-calc into a CommandLine that names one action and carries what it
 * needs. ParseCommandLine walks the options from left to right, finds each in the local table or
 * among the report's options, and lets the table entry's function check and store the value. The
 * arguments left over decide between a calculation and a batch. Separators are settled in two
 * steps: parsing judges each character alone, and ApplySeparatorOptions, called later with the
 * locale's settings, looks for a clash between the two. Problems come back as text in the result;
 * nothing is printed here.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace korvane::cli {

namespace {

// The code point of a text that holds exactly one well-formed UTF-8
// character.
std::optional<char32_t> SingleCharacter(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The lead byte gives the length and the first bits of the code; `minimum` is the smallest
    // code that needs that length. A lone continuation byte (0x80 to 0xBF) matches no branch and
    // is refused.
    if (lead < 0x80) {
        length = 1;
        code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Refuses a truncated character and a second character alike, and keeps the loop below inside
    // the text.
    if (text.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        // Each continuation byte adds six bits: for E2 82 AC the code goes from 0x2 to 0x82 to
        // 0x20AC.
        code = (code << 6) | (byte & 0x3F);
    }
    // Overlong forms fall below the minimum: C0 AF decodes to 0x2F, less than 0x80. Surrogates and
    // codes past the last plane are not characters either.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

std::string CodePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

std::string Quoted(char32_t c) {
    return "'" + EncodeUtf8(c) + "'";
}

using ApplyOption = std::optional<std::string> (*)(CommandLine&, std::string_view value);

// One row for each option handled here. An option that takes no value gets an empty one in
// `apply`, so all rows share one signature.
struct OptionEntry {
    char shortName; // 0: long form only
    std::string_view longName;
    bool takesValue;
    ApplyOption apply; // the problem with the value, or nothing
};

// The line is changed only after both checks pass; on a problem it keeps its earlier separator.
std::optional<std::string> SetDecimalSeparator(CommandLine& line, std::string_view value) {
    const auto character = SingleCharacter(value);
    if (!character)
        return "-d needs exactly one character";
    if (auto problem = SeparatorProblem("-d", *character))
        return problem;
    line.decimalSeparator = *character;
    return std::nullopt;
}

std::optional<std::string> SetThousandSeparator(CommandLine& line, std::string_view value) {
    // Reached by `-t ""` and by `--thousands-separator=`. The stored 0 differs from an unset
    // optional: it replaces the locale's separator, while an unset one leaves it in force.
    if (value.empty()) {
        line.thousandSeparator = U'\0';
        return std::nullopt;
    }
    const auto character = SingleCharacter(value);
    if (!character)
        return "-t needs exactly one character, or an empty text for no grouping";
    if (auto problem = SeparatorProblem("-t", *character))
        return problem;
    line.thousandSeparator = *character;
    return std::nullopt;
}

std::optional<std::string> ShowHelp(CommandLine& line, std::string_view) {
    line.action = CommandLine::Action::Help;
    return std::nullopt;
}

std::optional<std::string> ShowVersion(CommandLine& line, std::string_view) {
    line.action = CommandLine::Action::Version;
    return std::nullopt;
}

constexpr OptionEntry kOptions[] = {
    {'d', "decimal-separator", true, SetDecimalSeparator},
    {'t', "thousands-separator", true, SetThousandSeparator},
    {0, "help", false, ShowHelp},
    {0, "version", false, ShowVersion},
};

// Expects an argument with its leading dash, so index 1 is what follows it: "-4", "-.5" and "-,5"
// qualify, a plain "-" does not.
bool StartsLikeANumber(std::string_view argument) {
    return argument.size() > 1 &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

std::string UnknownOption(std::string_view argument) {
    std::string problem = "unknown option '" + std::string(argument) + "'";
    if (StartsLikeANumber(argument))
        problem += " (put -- before a negative number)";
    return problem;
}

} // namespace

// Both ends of a range belong to it, so a single character is written as a range with equal ends.
bool IsFormatCharacter(char32_t c) {
    // General category Cf of Unicode 15.
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

std::optional<std::string> SeparatorProblem(std::string_view option, char32_t c) {
    const std::string name(option);
    if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'e' || c == U'E')
        return name + " " + Quoted(c) + " would read as a part of a number";
    // Must come before the control test: U+000A and U+0085 are in its ranges too and would be
    // reported less precisely. From here on the message gives the code point, since the character
    // itself would be invisible or break the line.
    if (c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 ||
        c == 0x2029)
        return name + " " + CodePoint(c) + " is a line break";
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return name + " " + CodePoint(c) + " is a control character";
    if (IsFormatCharacter(c))
        return name + " " + CodePoint(c) + " is a format character";
    return std::nullopt;
}

Separators ApplySeparatorOptions(const CommandLine& line, TFormatSettings locale) {
    Separators result{locale, {}};
    if (line.decimalSeparator)
        result.settings.DecimalSeparator = *line.decimalSeparator;
    if (line.thousandSeparator)
        result.settings.ThousandSeparator = *line.thousandSeparator;
    const char32_t decimal = result.settings.DecimalSeparator;
    // Compared only after both options are applied, so their order does not matter. In a locale
    // with ',' for decimals and '.' for thousands, `-d .` alone clashes, while `-d . -t ,` passes.
    if (decimal != result.settings.ThousandSeparator)
        return result;
    if (line.decimalSeparator && line.thousandSeparator)
        result.error = "-d and -t are the same character " + Quoted(decimal);
    else if (line.decimalSeparator)
        result.error =
            "-d " + Quoted(decimal) + " is the locale's thousands separator too (give -t as well)";
    else if (line.thousandSeparator)
        result.error =
            "-t " + Quoted(decimal) + " is the locale's decimal separator too (give -d as well)";
    return result;
}

std::string ReportUsage() {
    return reportoptions::UsageText("       korvane-calc [-d CHAR] [-t CHAR]",
                                    "[--] R_TEXT F_TEXT");
}

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine result;
    auto usageError = [&result](std::string problem) {
        result.action = CommandLine::Action::UsageError;
        result.error = std::move(problem);
        return result;
    };

    // Index 0 is the program's name, so the span must hold at least that entry.
    std::size_t i = 1;
    for (; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        // An empty argument also ends the options here and counts as a text.
        if (argument.size() < 2 || argument[0] != '-')
            break; // the first text, or "-"

        const OptionEntry* option = nullptr;
        // The report's options are judged when the report runs, where the
        // numbers are read with the separators in force.
        const reportoptions::TOptionInfo* reportOption = nullptr;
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
            // The name was cut at '=' above, so the message quotes the option without its value.
            if (option == nullptr && reportOption == nullptr)
                return usageError(UnknownOption(argument.substr(0, 2 + name.size())));
            // An '=' with nothing after it still counts as a value: `--help=` is refused.
            if (value && !(option ? option->takesValue : !reportOption->valueName.empty()))
                return usageError("option --" + std::string(name) + " takes no value");
        } else {
            for (const OptionEntry& candidate : kOptions)
                if (candidate.shortName != 0 && candidate.shortName == argument[1])
                    option = &candidate;
            // Short options cannot be bundled; what follows the letter is its value, so `-d,`
            // means ','. An '=' would belong to the value: `-d=,` has two characters and fails.
            if (option == nullptr || (!option->takesValue && argument.size() > 2))
                return usageError(UnknownOption(argument));
            if (option->takesValue && argument.size() > 2)
                value = argument.substr(2);
        }
        const bool takesValue = option ? option->takesValue : !reportOption->valueName.empty();
        if (takesValue && !value) {
            if (i + 1 == arguments.size())
                return usageError("option " + std::string(argument) + " needs a value");
            // The next argument is taken whatever it looks like, even "--" or another option, and
            // the loop then goes on after it.
            value = arguments[++i];
        }
        if (reportOption != nullptr) {
            reportoptions::SetOption(result.report, reportOption->option,
                                     value.value_or(std::string_view()));
            continue;
        }
        if (auto problem = option->apply(result, value.value_or(std::string_view())))
            return usageError(std::move(*problem));
        // Later arguments are not looked at: `--help --bogus` shows the help, while `--bogus
        // --help` is a usage error.
        if (result.action == CommandLine::Action::Help ||
            result.action == CommandLine::Action::Version)
            return result;
    }

    // Everything left is a text, even if it looks like an option: `4 -d , 5` gives four texts, and
    // the error quotes the third, ','.
    const std::vector<std::string_view> texts(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                              arguments.end());
    // Only a lone "-" asks for a batch, also after "--"; beside a second text it is an ordinary
    // R_TEXT.
    if (texts.size() == 1 && texts[0] == "-") {
        if (result.report.requested)
            return usageError("the report is for one R_TEXT and F_TEXT, not for -");
        result.action = CommandLine::Action::Batch;
        return result;
    }
    if (texts.empty())
        return usageError("missing R_TEXT and F_TEXT");
    if (texts.size() == 1)
        return usageError("missing F_TEXT after '" + std::string(texts[0]) + "'");
    if (texts.size() > 2)
        return usageError("one text too many: '" + std::string(texts[2]) + "'");
    result.rText = texts[0];
    result.fText = texts[1];
    result.action = CommandLine::Action::Calculate;
    return result;
}

} // namespace korvane::cli
