/*
 * Builds JSON text by appending to one string. Key writes what comes before a value (comma, line
 * break, indent and key), so it has to run before the value is appended. The depth and the
 * first-element flag carry over between calls, and Open and Close keep them in step with the
 * nesting.
 */
#include "design/JsonWriter.h"

#include <cmath>

#include "design/NumberWords.h"

namespace korvane::design {

std::string JsonNumber(double value) {
    if (std::isnan(value))
        return "\"n/a\"";
    if (std::isinf(value))
        return value > 0 ? "\"unbounded\"" : "\"-unbounded\"";
    return RoundTripText(value);
}

std::string JsonString(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        // Plain char may be signed. Without the cast, UTF-8 bytes from 0x80 up could compare as
        // negative and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void TJsonWriter::Open(const char* key, char bracket) {
    Key(key);
    out_ += bracket;
    first_ = true;
    ++depth_;
}

void TJsonWriter::Close(char bracket) {
    --depth_;
    out_ += '\n' + std::string(2 * static_cast<std::size_t>(depth_), ' ') + bracket;
    // The container just closed is itself an element of its parent, so the next sibling needs a
    // comma even if the container was empty.
    first_ = false;
}

void TJsonWriter::Number(const char* key, double value) {
    Key(key);
    out_ += JsonNumber(value);
}

void TJsonWriter::Number(const char* key, const std::optional<double>& value) {
    Key(key);
    out_ += value ? JsonNumber(*value) : "null";
}

void TJsonWriter::Load(const char* key, double value) {
    Key(key);
    out_ += std::isinf(value) ? "\"open\"" : JsonNumber(value);
}

void TJsonWriter::Fitted(const char* key, double value) {
    Number(key, value > 0 ? std::optional(value) : std::nullopt);
}

void TJsonWriter::String(const char* key, const std::string& value) {
    Key(key);
    out_ += JsonString(value);
}

void TJsonWriter::Bool(const char* key, bool value) {
    Key(key);
    out_ += value ? "true" : "false";
}

void TJsonWriter::Null(const char* key) {
    Key(key);
    out_ += "null";
}

// An element: a key inside an object, nothing inside an array (key null).
void TJsonWriter::Key(const char* key) {
    // At depth 0 there is no line break, so the text starts directly with the outermost bracket.
    if (depth_ > 0) {
        if (!first_)
            out_ += ',';
        out_ += '\n' + std::string(2 * static_cast<std::size_t>(depth_), ' ');
    }
    first_ = false;
    if (key != nullptr)
        out_ += JsonString(key) + ": ";
}

} // namespace korvane::design
