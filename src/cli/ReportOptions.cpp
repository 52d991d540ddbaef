/*
 * Recognises one report option at a time, as "--name=value" or "--name value", and stores its text
 * unjudged in ReportOptions. The answer tells the caller whether the argument was taken, belongs
 * to someone else or is an error with its message in `error`.
 */
#include "cli/ReportOptions.h"

#include <string_view>

namespace korvane::cli {

OptionTaken TakeReportOption(std::span<const char* const> arguments, std::size_t& i,
                             ReportOptions& options, std::string& error) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    // Without '=' the count is npos, so the name is the whole argument.
    const std::string_view name = argument.substr(0, equals);

    const std::string_view flags[] = {"--report", "--json", "--btl"};
    for (const std::string_view flag : flags) {
        if (name != flag)
            continue;
        if (equals != std::string_view::npos) {
            error = std::string(flag) + " takes no value";
            return OptionTaken::Error;
        }
        options.requested = true;
        options.json |= flag == "--json";
        options.btl |= flag == "--btl";
        return OptionTaken::Yes;
    }

    const std::string_view valued[] = {"--load", "--dcr", "--fsw", "--series", "--plot"};
    bool known = false;
    for (const std::string_view option : valued)
        known |= name == option;
    if (!known)
        return OptionTaken::No;
    std::string value;
    if (equals != std::string_view::npos) {
        // "--dcr=" gives an empty value, which counts as given.
        value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
        // Moves the caller's index onto the value, which is taken even when it starts with a dash.
        value = arguments[++i];
    } else {
        error = std::string(name) + " needs a value";
        return OptionTaken::Error;
    }
    options.requested = true;
    if (name == "--load") {
        // Loads add up in order; for the other options a repeat replaces the earlier value.
        options.loads.push_back(value);
    } else if (name == "--dcr") {
        options.dcr = value;
    } else if (name == "--fsw") {
        options.fsw = value;
    } else if (name == "--series") {
        options.series = value;
    } else {
        options.plot = value;
    }
    return OptionTaken::Yes;
}

} // namespace korvane::cli
