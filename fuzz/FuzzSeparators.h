#pragma once

// The separators a fuzz target takes from its input: those the companion's
// -d and -t accept, so that a target explores every pair a user can give.

#include <optional>
#include <string_view>

#include "core/NumberText.h"
#include "core/Utf8.h"
#include "reportrun/CommandLine.h"

namespace korvane::fuzz {

// One UTF-8 character (1 to 4 bytes) for the decimal separator, then one for
// the thousands separator or nothing for no grouping, the whole of `bytes`.
// Nothing when they are not such a pair.
inline std::optional<TFormatSettings> SeparatorsFrom(std::string_view bytes) {
    const auto decimal = DecodeUtf8(bytes);
    if (!decimal || reportrun::SeparatorProblem("-d", decimal->code))
        return std::nullopt;
    bytes.remove_prefix(decimal->length);
    if (bytes.empty())
        return TFormatSettings{decimal->code, 0};
    const auto thousands = DecodeUtf8(bytes);
    if (!thousands || thousands->length != bytes.size() || thousands->code == decimal->code ||
        reportrun::SeparatorProblem("-t", thousands->code))
        return std::nullopt;
    return TFormatSettings{decimal->code, thousands->code};
}

} // namespace korvane::fuzz
