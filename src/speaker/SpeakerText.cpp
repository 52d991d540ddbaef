/*
 * Parses a typed list of name=value pairs into a TThieleSmall in a single pass from left to right,
 * stopping at the first problem and returning it as a text. A table ties each parameter name to
 * its field, its unit and whether it is needed, so the loop treats them alike. Checks that concern
 * the parameters together, such as missing ones, wait until the loop has read the whole text.
 */
#include "speaker/SpeakerText.h"

#include <array>
#include <cmath>
#include <string>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/TerminalText.h"

namespace korvane::speaker {

namespace {

enum class TUnitKind { None, Inductance };

struct TParameter {
    std::string_view name;
    TUnitKind unit;
    double TThieleSmall::*field;
    bool required;
};

// ReadSpeaker indexes `given` by position in this table, and the order also decides which of
// several missing parameters is reported. The names listed in its "has no parameter" message are
// separate text and have to follow changes made here.
constexpr std::array kParameters{
    TParameter{"Re", TUnitKind::None, &TThieleSmall::Re_ohm, true},
    TParameter{"Le", TUnitKind::Inductance, &TThieleSmall::Le_uH, true},
    TParameter{"fs", TUnitKind::None, &TThieleSmall::fs_Hz, true},
    TParameter{"Qms", TUnitKind::None, &TThieleSmall::Qms, true},
    TParameter{"Qes", TUnitKind::None, &TThieleSmall::Qes, true},
    TParameter{"L2", TUnitKind::Inductance, &TThieleSmall::L2_uH, false},
    TParameter{"R2", TUnitKind::None, &TThieleSmall::R2_ohm, false},
};

// The inductance units and their size in microhenries; "H" last, since
// the others end in it.
struct TUnit {
    std::string_view suffix;
    long double uH;
};
constexpr TUnit kInductanceUnits[] = {{"mH", 1e3L}, {"uH", 1.0L}, {"\xC2\xB5H", 1.0L}, {"H", 1e6L}};

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string ListSeparators(const TFormatSettings& settings) {
    return settings.DecimalSeparator == U',' ? "';'" : "';' or ','";
}

} // namespace

// "0.45mH" gives the number "0.45" and the size 1000. Suffixes are matched with their case, unlike
// parameter names, so "0.45mh" gives none.
std::optional<TInductanceText> SplitInductance(std::string_view value) {
    const std::string_view bare = Trimmed(value);
    for (const TUnit& unit : kInductanceUnits)
        if (bare.ends_with(unit.suffix))
            return TInductanceText{bare.substr(0, bare.size() - unit.suffix.size()), unit.uH};
    return std::nullopt;
}

bool IsListSeparator(char c, const TFormatSettings& settings) {
    return c == ';' || (c == ',' && settings.DecimalSeparator != U',');
}

TSpeakerText ReadSpeaker(std::string_view text, const TFormatSettings& settings) {
    TThieleSmall speaker;
    bool given[kParameters.size()] = {};
    const auto fail = [](std::string problem) { return TSpeakerText{std::nullopt, problem}; };

    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        while (end < text.size() && !IsListSeparator(text[end], settings))
            ++end;
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // An empty pair has no "=", so a trailing or doubled separator ends here too: "Re=6;"
        // fails on the empty text after the semicolon.
        if (equals == std::string_view::npos)
            return fail("needs name=value pairs separated by " + ListSeparators(settings) +
                        ", not " + Quoted(pair));
        const std::string_view name = Trimmed(pair.substr(0, equals));
        const std::string_view value = pair.substr(equals + 1);

        std::size_t index = 0;
        while (index < kParameters.size() && !SameName(kParameters[index].name, name))
            ++index;
        if (index == kParameters.size())
            return fail("has no parameter " + Quoted(name) +
                        " (it takes Re, Le, fs, Qms, Qes, L2 and R2)");
        const TParameter& parameter = kParameters[index];
        const std::string label(parameter.name);
        if (given[index])
            return fail("gives " + label + " twice");
        given[index] = true;

        std::string_view number = value;
        long double scale = 1;
        if (parameter.unit == TUnitKind::Inductance) {
            const std::optional<TInductanceText> split = SplitInductance(value);
            if (!split)
                return fail("needs " + label + " with its unit (H, mH, uH or \xC2\xB5H), not " +
                            Quoted(value));
            number = split->number;
            scale = split->uH;
        }
        long double extended = 0;
        try {
            extended = StrToFloat(number, settings);
        } catch (const Exception&) {
            return fail("needs " + label + " as a positive number, not " + Quoted(value));
        }
        // Written as a negation so that a NaN is refused along with zero and negative values.
        if (!(extended > 0))
            return fail("needs " + label + " as a positive number, not " + Quoted(value));
        double stored = 0;
        try {
            // The unit is applied in long double before the value is stored: 0.45 mH is 0.45 *
            // 1000, kept as 450 uH.
            stored = StoreDouble(extended * scale);
        } catch (const Exception&) {
            return fail(label + " " + Quoted(value) + " is out of range (too large)");
        }
        if (!std::isfinite(stored))
            return fail(label + " " + Quoted(value) + " is out of range (too large)");
        // The number itself was above 0, so a zero here means the value was lost in scaling or
        // storing.
        if (stored == 0)
            return fail(label + " " + Quoted(value) + " is out of range (too small)");
        speaker.*parameter.field = stored;

        // The scan stops at the end of the text or on a separator; only the latter leaves another
        // pair to read, which starts one character on.
        if (end == text.size())
            break;
        start = end + 1;
    }

    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (kParameters[i].required && !given[i])
            return fail("needs " + std::string(kParameters[i].name));
    // Given values are above 0 and fields not given keep 0, so comparing the two conditions tells
    // whether exactly one of L2 and R2 was given.
    if (speaker.HasLossyCoil() != (speaker.R2_ohm > 0))
        return fail(speaker.HasLossyCoil() ? "needs R2 with L2 (the lossy voice coil)"
                                           : "needs L2 with R2 (the lossy voice coil)");
    return {speaker, {}};
}

} // namespace korvane::speaker
