#pragma once

// What a pairing problem says it wants, against what it tells a form.

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reportoptions/ReportOptions.h"

namespace korvane::reportoptions::test {

// The options a message names after its " needs ", e.g. "--inductor",
// "--leg-inductor" of "--inductor-curve needs --inductor, --leg-inductor or
// both", are those the error gives a form, in the same order; none for a
// problem that is not one of pairing.
inline void ExpectWantedAsNamed(const TOptionError& error) {
    std::vector<std::string> named;
    if (error.pairing) {
        static const std::regex option("--([a-z-]+)");
        const std::string rest = error.message.substr(error.message.find(" needs "));
        for (auto it = std::sregex_iterator(rest.begin(), rest.end(), option);
             it != std::sregex_iterator(); ++it)
            named.push_back((*it)[1]);
    }
    std::vector<std::string> wanted;
    for (const TOption option : error.wanted)
        wanted.emplace_back(Info(option).name);
    EXPECT_EQ(wanted, named) << error.message;
}

} // namespace korvane::reportoptions::test
