#pragma once

// JSON written by hand, for the report: numbers as shortest round-trip
// doubles with a word for each kind of non-finite value, escaped strings,
// and a writer of nested objects and arrays that knows where commas go,
// two spaces per level. No Qt; nothing depends on the C library's locale.

#include <optional>
#include <string>

namespace korvane::design {

// A number for the JSON: RoundTripText for a finite value; the strings
// "unbounded" and "-unbounded" for infinities, "n/a" for NaN (a value that
// cannot be computed). JSON's null is left for what does not exist: an
// option not given, a peak that is not there.
std::string JsonNumber(double value);

// A JSON string literal of UTF-8 text, with quotes, backslashes and control
// characters escaped.
std::string JsonString(const std::string& text);

// Elements are written in order: inside an object each has a key, inside an
// array the key is null. Open and Close must pair up; Text is the document
// with a final line break.
class TJsonWriter {
public:
    void Open(const char* key, char bracket);
    void Close(char bracket);
    void Number(const char* key, double value);
    // null when there is no value.
    void Number(const char* key, const std::optional<double>& value);
    // A load in ohms, or "open" for an infinite one.
    void Load(const char* key, double value);
    // A capacitor of a bridge, null when it is not fitted (zero).
    void Fitted(const char* key, double value);
    void String(const char* key, const std::string& value);
    void Bool(const char* key, bool value);
    void Null(const char* key);
    std::string Text() const { return out_ + '\n'; }

private:
    void Key(const char* key);

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

} // namespace korvane::design
