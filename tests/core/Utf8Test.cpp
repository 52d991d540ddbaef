#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "core/Utf8.h"

namespace korvane {
namespace {

// The byte sequences are those of the Unicode standard's table of
// well-formed UTF-8 (chapter 3, table 3-7) at each end of each row, and the
// ill-formed ones just outside them.
struct DecodeCase {
    const char* name;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
    std::string bytes;
    std::optional<char32_t> code; // nothing: ill-formed
};

class DecodingUtf8 : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingUtf8, TakesWellFormedCharactersOnly) {
    const DecodeCase& c = GetParam();
    const auto character = DecodeUtf8(c.bytes + "x"); // the next byte is not taken
    ASSERT_EQ(character.has_value(), c.code.has_value());
    if (!c.code)
        return;
    EXPECT_EQ(character->code, *c.code);
    EXPECT_EQ(character->length, c.bytes.size());
    EXPECT_EQ(EncodeUtf8(*c.code), c.bytes);
}

const DecodeCase kDecodeCases[] = {
    {"Ascii", "A", U'A'},
    {"LastOneByte", "\x7F", U'\x7F'},
    {"FirstTwoBytes", "\xC2\x80", U'\u0080'},
    {"LastTwoBytes", "\xDF\xBF", U'\u07FF'},
    {"FirstThreeBytes", "\xE0\xA0\x80", U'\u0800'},
    {"BeforeSurrogates", "\xED\x9F\xBF", U'\uD7FF'},
    {"AfterSurrogates", "\xEE\x80\x80", U'\uE000'},
    {"LastThreeBytes", "\xEF\xBF\xBF", U'\uFFFF'},
    {"FirstFourBytes", "\xF0\x90\x80\x80", U'\U00010000'},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
    {"ContinuationFirst", "\x80", std::nullopt},
    {"OverlongTwoBytes", "\xC1\xBF", std::nullopt},
    {"OverlongThreeBytes", "\xE0\x9F\xBF", std::nullopt},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", std::nullopt},
    {"FirstSurrogate", "\xED\xA0\x80", std::nullopt},
    {"LastSurrogate", "\xED\xBF\xBF", std::nullopt},
    {"BeyondLastCodePoint", "\xF4\x90\x80\x80", std::nullopt},
    {"FiveByteLead", "\xF8\x88\x80\x80\x80", std::nullopt},
    {"MissingContinuation", "\xE2\x82", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Table, DecodingUtf8, testing::ValuesIn(kDecodeCases), CaseName());

TEST(DecodingUtf8, NeedsAllOfTheSequence) {
    EXPECT_EQ(DecodeUtf8(""), std::nullopt);
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x98"), std::nullopt); // three of four bytes
    EXPECT_EQ(DecodeUtf8(std::string(1, '\0'))->code, U'\0');
    EXPECT_EQ(EncodeUtf8(U'\0'), ""); // a separator of 0 writes nothing
}

TEST(CharacterClasses, MarksAndFormatCharacters) {
    // A few of each category from the Unicode character database, and
    // neighbours that belong to neither.
    for (const char32_t mark : {U'\u0300', U'\u0301', U'\u036F', U'\u0903', U'\u20DD', U'\uFE0F',
                                U'\U0001D165', U'\U000E0100', U'\U000E01EF'})
        EXPECT_TRUE(IsCombiningMark(mark)) << std::hex << static_cast<unsigned>(mark);
    for (const char32_t other :
         {U'A', U'\u02FF', U'\u0370', U'\u00AD', U'\u202E', U'\uFE10', U'\U000E01F0'})
        EXPECT_FALSE(IsCombiningMark(other)) << std::hex << static_cast<unsigned>(other);
    for (const char32_t format : {U'\u00AD', U'\u200B', U'\u202E', U'\uFEFF', U'\U000E007F'})
        EXPECT_TRUE(IsFormatCharacter(format)) << std::hex << static_cast<unsigned>(format);
    for (const char32_t other : {U'A', U'\u0301', U'\u2028', U'\u00A0', U'\U000E0080'})
        EXPECT_FALSE(IsFormatCharacter(other)) << std::hex << static_cast<unsigned>(other);
}

} // namespace
} // namespace korvane
