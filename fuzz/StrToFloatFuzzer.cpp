// Any byte string, read under two settings and the four rounding modes:
// - a text that follows the grammar is accepted exactly when neither its
//   digits N nor its value N * 10^k reach past the extended range, and then
//   reads as the extended value nearest to it (checked against the exact
//   reference of the unit tests); any other text is refused with the text
//   copied verbatim into the message;
// - every rounding mode gives the same result, leaves no floating-point
//   error flag behind and finds its mode and exception masks restored;
// - blanks around the text, a "-" before it and zeros after its last
//   fraction digit change nothing but what they should.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "core/NumberText.h"
#include "support/ExactReference.h"

namespace {

using korvane::TFormatSettings;

// What a text stands for when it follows the grammar.
struct Grammar {
    std::string digits; // N, leading zeros kept
    long scale = 0;     // k
    bool negative = false;
    std::size_t fractionEnd = 0; // just past the last digit before any exponent
    bool hasSeparator = false;
};

// The grammar, written out plainly: blanks, a sign, digits, the separator and
// digits, an exponent whose digits are taken while it is below 500, blanks.
std::optional<Grammar> Recognize(std::string_view text, std::string_view separator) {
    Grammar g;
    std::size_t i = 0;
    const auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        g.negative = text[i++] == '-';
    for (; digit(); ++i)
        g.digits += text[i];
    long fractionDigits = 0;
    if (text.substr(i).starts_with(separator)) {
        g.hasSeparator = true;
        i += separator.size();
        for (; digit(); ++i, ++fractionDigits)
            g.digits += text[i];
    }
    if (g.digits.empty() && !g.hasSeparator)
        return std::nullopt;
    g.fractionEnd = i;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        for (; digit() && exponent < 500; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return std::nullopt;
    if (g.digits.empty())
        g.digits = "0";
    g.scale = exponent - fractionDigits;
    return g;
}

struct Outcome {
    bool accepted = false;
    long double value = 0;
};

bool Same(const Outcome& a, const Outcome& b) {
    if (a.accepted != b.accepted)
        return false;
    return !a.accepted || (a.value == b.value && std::signbit(a.value) == std::signbit(b.value));
}

unsigned short ControlWord() {
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

constexpr int kNearestOnly[] = {FE_TONEAREST};
constexpr int kEveryMode[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

// Reads the text under each rounding mode given; all must agree, leave no
// error flag and restore the mode and the x87 control word.
template <std::size_t N>
Outcome Read(std::string_view text, const TFormatSettings& settings, const int (&modes)[N]) {
    std::optional<Outcome> first;
    for (const int mode : modes) {
        std::fesetround(mode);
        std::feclearexcept(FE_ALL_EXCEPT);
        const unsigned short word = ControlWord();
        Outcome outcome;
        try {
            outcome.value = korvane::StrToFloat(text, settings);
            outcome.accepted = true;
            if (std::isnan(outcome.value) || std::isinf(outcome.value))
                std::abort();
        } catch (const korvane::EConvertError& error) {
            if (error.Message != "'" + std::string(text) + "' is not a valid floating point value")
                std::abort();
        }
        const bool flagLeft = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
        const bool modeKept = std::fegetround() == mode && ControlWord() == word;
        std::fesetround(FE_TONEAREST);
        if (flagLeft || !modeKept)
            std::abort();
        if (!first)
            first = outcome;
        else if (!Same(*first, outcome))
            std::abort();
    }
    return *first;
}

// The outcome the reference expects for a text of the grammar.
void CheckAgainstReference(const Grammar& g, const Outcome& outcome) {
    using namespace korvane::reference;
    const bool beyond = OverflowsExtended(g.digits, 0) || OverflowsExtended(g.digits, g.scale);
    if (outcome.accepted == beyond)
        std::abort();
    std::string why;
    if (outcome.accepted && (std::signbit(outcome.value) != g.negative ||
                             !IsNearestExtended(g.digits, g.scale, outcome.value, why)))
        std::abort();
}

// Checks the text under one setting; returns what it read, for the next.
Outcome CheckText(std::string_view text, const TFormatSettings& settings,
                  std::string_view separator, const std::optional<Grammar>& previousGrammar,
                  const Outcome& previousOutcome) {
    const Outcome outcome = Read(text, settings, kEveryMode);
    if (outcome.accepted) // whatever was read can be written
        (void)korvane::FloatToStrF(outcome.value, korvane::ffNumber, 15, 2, settings);
    const std::optional<Grammar> grammar = Recognize(text, separator);
    if (!grammar) {
        if (outcome.accepted)
            std::abort();
    } else if (!previousGrammar || previousGrammar->digits != grammar->digits ||
               previousGrammar->scale != grammar->scale ||
               previousGrammar->negative != grammar->negative || !Same(previousOutcome, outcome)) {
        // The reference is slow on long texts and extreme exponents: asked
        // once for each number the text stands for.
        CheckAgainstReference(*grammar, outcome);
    }

    // Blanks around the text change nothing.
    if (!Same(Read("  " + std::string(text) + " ", settings, kNearestOnly), outcome))
        std::abort();

    // A "-" before a text that starts with its number negates the value.
    if (!text.empty() && ((text[0] >= '0' && text[0] <= '9') || text.starts_with(separator))) {
        Outcome negated = outcome;
        negated.value = -outcome.value;
        if (!Same(Read("-" + std::string(text), settings, kNearestOnly), negated))
            std::abort();
    }

    // Zeros after the last fraction digit keep the value; they do count
    // among the digits of N, which may then reach past the range.
    if (grammar) {
        std::string padded(text.substr(0, grammar->fractionEnd));
        if (!grammar->hasSeparator)
            padded += separator;
        padded += "00";
        padded += text.substr(grammar->fractionEnd);
        Outcome expected = outcome;
        if (korvane::reference::OverflowsExtended(grammar->digits + "00", 0))
            expected.accepted = false;
        if (!Same(Read(padded, settings, kNearestOnly), expected))
            std::abort();
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Grammar> point = Recognize(text, ".");
    const Outcome read = CheckText(text, TFormatSettings{U'.', U','}, ".", std::nullopt, {});
    CheckText(text, TFormatSettings{U',', U'\u00A0'}, ",", point, read);
    return 0;
}
