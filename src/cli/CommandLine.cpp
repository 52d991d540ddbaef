#include "cli/CommandLine.h"

#include <string_view>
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
    if (text.size() != length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

struct SeparatorOption {
    std::string_view shortName;
    std::string_view longName;
    bool emptyAllowed;
    std::optional<char32_t> CommandLine::*target;
};

constexpr SeparatorOption kSeparatorOptions[] = {
    {"-d", "--decimal-separator", false, &CommandLine::decimalSeparator},
    {"-t", "--thousands-separator", true, &CommandLine::thousandSeparator},
};

} // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine result;
    std::vector<std::string_view> texts;
    std::size_t i = 1;
    auto usageError = [&result] {
        result.action = CommandLine::Action::UsageError;
        return result;
    };

    for (; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument.size() < 2 || argument[0] != '-')
            break; // the first text
        if (argument == "--help" || argument == "--version") {
            result.action =
                argument == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
            return result;
        }
        switch (TakeReportOption(arguments, i, result.report, result.error)) {
        case OptionTaken::Yes:
            continue;
        case OptionTaken::Error:
            return usageError();
        case OptionTaken::No:
            break;
        }

        const SeparatorOption* option = nullptr;
        std::optional<std::string_view> value;
        for (const auto& candidate : kSeparatorOptions) {
            if (argument == candidate.shortName || argument == candidate.longName) {
                option = &candidate;
            } else if (argument.starts_with(candidate.longName) &&
                       argument.size() > candidate.longName.size() &&
                       argument[candidate.longName.size()] == '=') {
                option = &candidate;
                value = argument.substr(candidate.longName.size() + 1);
            } else if (argument.starts_with(candidate.shortName)) {
                option = &candidate;
                value = argument.substr(2);
            }
            if (option != nullptr)
                break;
        }
        if (option == nullptr)
            return usageError();
        if (!value) {
            if (++i == arguments.size())
                return usageError();
            value = arguments[i];
        }
        if (value->empty() && option->emptyAllowed) {
            result.*(option->target) = U'\0';
        } else if (const auto character = SingleCharacter(*value)) {
            result.*(option->target) = *character;
        } else {
            return usageError();
        }
    }

    for (; i < arguments.size(); ++i)
        texts.emplace_back(arguments[i]);
    if (texts.size() != 2)
        return usageError();
    result.rText = texts[0];
    result.fText = texts[1];
    result.action = CommandLine::Action::Calculate;
    return result;
}

} // namespace korvane::cli
