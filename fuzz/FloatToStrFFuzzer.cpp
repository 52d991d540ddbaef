// Any ten bytes as an extended value, any precision and digit count, and
// the separators that follow them: the fast 18-digit rounding agrees with
// the big-integer path, writing never throws nor runs past the longest text
// it can make with those separators, and a value that is a double reads the
// same from the double's bits.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSeparators.h"
#include "core/DecimalRounding.h"
#include "core/Extended.h"
#include "core/NumberText.h"
#include "core/Utf8.h"

namespace {

using korvane::TFormatSettings;

using korvane::fuzz::SeparatorsFrom;

// A sign, 18 digits in six groups, the decimal separator and 18 decimals.
std::size_t LongestText(const TFormatSettings& settings) {
    return 1 + 18 + 5 * korvane::TUtf8Bytes(settings.ThousandSeparator).size +
           korvane::TUtf8Bytes(settings.DecimalSeparator).size + 18;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    const int precision = static_cast<std::int8_t>(data[10]);
    const int digits = static_cast<std::int8_t>(data[11]);

    const korvane::detail::ExtendedParts parts = korvane::detail::SplitExtended(value);
    if (parts.biasedExponent != 0x7FFF && parts.significand != 0) {
        const long double magnitude =
            korvane::detail::MakeExtended({false, parts.significand, parts.biasedExponent});
        const auto fast = korvane::detail::RoundToEighteenDigits(magnitude);
        if (fast != korvane::detail::RoundToEighteenDigitsExactly(magnitude) ||
            fast.digits < 100000000000000000 || fast.digits >= 1000000000000000000)
            std::abort();
    }
    std::vector<TFormatSettings> settingsToTry = {{U'.', U','}, {U',', U'\u00A0'}};
    const std::string_view rest(reinterpret_cast<const char*>(data) + 12, size - 12);
    if (const auto fromInput = SeparatorsFrom(rest))
        settingsToTry.push_back(*fromInput);
    for (const TFormatSettings& settings : settingsToTry) {
        if (korvane::FloatToStrF(value, korvane::ffNumber, precision, digits, settings).size() >
            LongestText(settings))
            std::abort();
    }
    // A value that is a double has the same parts and text from the double's
    // own bits.
    const auto stored = static_cast<double>(value);
    if (parts.biasedExponent != 0x7FFF && static_cast<long double>(stored) == value) {
        if (korvane::detail::SplitDouble(stored) != korvane::detail::SplitExtended(stored) ||
            korvane::FloatToText(stored, korvane::ffNumber, precision, digits).View() !=
                korvane::FloatToStrF(value, korvane::ffNumber, precision, digits))
            std::abort();
    }
    return 0;
}
