#pragma once

// UTF-8, the encoding of every text the programs read and write: the one
// encoder and decoder of the tree, and the classes of characters that would
// disguise a text around them. No locale, no allocation but a returned
// string; nothing here throws but bad_alloc.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// One character's UTF-8 bytes, held in place: the number conversions encode
// their separators at every call, and a string there would cost more than
// the arithmetic of a short number. The character 0 encodes as no bytes (a
// separator of 0 means "none"); `c` is otherwise a code point up to
// U+10FFFF.
struct TUtf8Bytes {
    // All four are always there, so that the bytes can be copied in a block
    // of fixed size; only the first `size` count.
    std::array<char, 4> bytes{};
    std::size_t size = 0;

    explicit TUtf8Bytes(char32_t c);
    std::string_view View() const { return {bytes.data(), size}; }
};

// Inline: it lies on the path of every conversion.
inline TUtf8Bytes::TUtf8Bytes(char32_t c) {
    const auto put = [this](unsigned value) { bytes[size++] = static_cast<char>(value); };
    if (c == 0) {
        return;
    } else if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

// The same bytes as a string; empty for 0.
std::string EncodeUtf8(char32_t c);

struct TUtf8Character {
    char32_t code;
    std::size_t length; // in bytes, 1 to 4
};

// The character at the start of `text`, or nothing when the text does not
// start with a well-formed UTF-8 sequence: an empty text, a continuation
// byte, a lead byte without its continuation bytes, an overlong form, a
// surrogate (U+D800..U+DFFF) or a code point above U+10FFFF.
std::optional<TUtf8Character> DecodeUtf8(std::string_view text);

// The Unicode format characters (general category Cf of Unicode 15), such as
// the bidirectional overrides U+202A..U+202E and the zero-width joiners.
bool IsFormatCharacter(char32_t c);

// The decimal digits (general category Nd of Unicode 15): the ASCII digits
// and every other script's, such as U+0664 ARABIC-INDIC DIGIT FOUR, which
// other programs read as the digit it stands for.
bool IsDecimalDigit(char32_t c);

// The combining marks (general categories Mn, Mc and Me of Unicode 15), such
// as U+0301 COMBINING ACUTE ACCENT and the variation selectors: each joins
// the character before it, so "1" and U+0301 show as one character.
bool IsCombiningMark(char32_t c);

} // namespace korvane
