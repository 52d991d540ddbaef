// The core's own table of decimal digits against Qt's Unicode database,
// over every code point: the separators' check refuses exactly the
// characters that other programs read as digits.

#include <QChar>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace korvane {
namespace {

// Digits that Unicode 15 added after the version of Qt's database.
bool NewerThanQt(char32_t c) {
    return (c >= 0x11F50 && c <= 0x11F59) || (c >= 0x1E4F0 && c <= 0x1E4F9);
}

TEST(CharacterClassDifferential, DecimalDigitsAreUnicodesNd) {
    int disagreements = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const bool qt = QChar::category(c) == QChar::Number_DecimalDigit;
        if (IsDecimalDigit(c) == qt || (IsDecimalDigit(c) && NewerThanQt(c)))
            continue;
        if (++disagreements <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << ": core "
                          << IsDecimalDigit(c) << ", Qt " << qt;
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
} // namespace korvane
