#include "cli/ReportOptions.h"

#include <string_view>

#include "design/FilterDesign.h"

namespace korvane::cli {

namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

} // namespace

OptionTaken TakeReportOption(std::span<const char* const> arguments, std::size_t& i,
                             ReportOptions& options, std::string& error) {
    const std::string_view argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);

    const std::string_view flags[] = {"--report", "--json", "--btl"};
    for (const std::string_view flag : flags) {
        if (name != flag)
            continue;
        if (equals != std::string_view::npos) {
            error = "korvane-calc: " + std::string(flag) + " takes no value";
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
        value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
    } else {
        error = "korvane-calc: " + std::string(name) + " needs a value";
        return OptionTaken::Error;
    }
    options.requested = true;
    if (name == "--load") {
        options.loads.push_back(value);
    } else if (name == "--dcr") {
        options.dcr = value;
    } else if (name == "--fsw") {
        options.fsw = value;
    } else if (name == "--series") {
        if (!design::SeriesByName(value)) {
            error = "korvane-calc: --series must be E6, E12 or E24, not " + Quoted(value);
            return OptionTaken::Error;
        }
        options.series = value;
    } else {
        if (value.empty()) {
            error = "korvane-calc: --plot needs a file name";
            return OptionTaken::Error;
        }
        options.plot = value;
    }
    return OptionTaken::Yes;
}

} // namespace korvane::cli
