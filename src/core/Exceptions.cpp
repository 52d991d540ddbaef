#include "core/Exceptions.h"

namespace korvane {

std::string WithClosingPeriod(std::string_view message) {
    std::string text(message);
    if (text.empty())
        return text;
    // Step back over UTF-8 continuation bytes to the last character's lead byte.
    std::size_t lead = text.size() - 1;
    for (int back = 0;
         back < 3 && lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80; ++back)
        --lead;
    if (static_cast<unsigned char>(text[lead]) > '.')
        text += '.';
    return text;
}

} // namespace korvane
