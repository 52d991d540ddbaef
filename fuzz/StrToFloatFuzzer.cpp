// Any byte string: StrToFloat either returns a value or refuses with the
// text copied verbatim into its message, under either separator.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const korvane::TFormatSettings settings :
         {korvane::TFormatSettings{U'.', U','}, korvane::TFormatSettings{U',', U'\u00A0'}}) {
        try {
            const long double value = korvane::StrToFloat(text, settings);
            if (std::isnan(value) || std::isinf(value))
                std::abort();
            // Whatever was read can be written.
            (void)korvane::FloatToStrF(value, korvane::ffNumber, 15, 2, settings);
        } catch (const korvane::EConvertError& error) {
            const std::string expected =
                "'" + std::string(text) + "' is not a valid floating point value";
            if (error.Message != expected)
                std::abort();
        }
    }
    return 0;
}
