/*
 * Turns a locale name into a decimal and a thousands separator by binary searches in sorted tables
 * built into the program. The name is cut at its codeset or modifier and split into tags, which
 * become the numbers of the final lookup key; when a precise key has no row, a broader one is
 * tried. LoadFormatSettings takes the name from the environment and leaves the result in the
 * global FormatSettings.
 */
#include "settings/LocaleFormatSettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

#include "settings/LocaleTable.h"

namespace korvane {

namespace {

using detail::kLanguageCodes;
using detail::kLocaleSeparators;
using detail::kScriptCodes;
using detail::kTerritoryCodes;

bool IsAsciiAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The table must be in ascending byte order for the binary search to work. The result points into
// the table itself, so it outlives the text searched for; null means the code is absent.
template <class Code> const Code* FindCode(std::span<const Code> codes, std::string_view code) {
    const auto found = std::lower_bound(
        codes.begin(), codes.end(), code,
        [](const Code& entry, std::string_view wanted) { return entry.code < wanted; });
    return found != codes.end() && found->code == code ? &*found : nullptr;
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

struct NameParts {
    std::string_view language, script, territory;
};

// Splits a name the way QLocale does: a language tag of 2 or 3 letters or
// digits, then a tag that is a script if it is one of Qt's script codes as
// written, else the territory, then (after a script) the territory; tags are
// separated by "_" or "-", and the first tag that is empty or holds any other
// character ends the name. False when there is no language tag.
bool SplitName(std::string_view name, NameParts& parts) {
    enum class State { Language, Script, Territory, Done };
    State state = State::Language;
    while (!name.empty() && state != State::Done) {
        const std::size_t length =
            std::min(name.find_first_of("_-"), name.size()); // '.' and '@' are cut already
        const std::string_view tag = name.substr(0, length);
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), IsAsciiAlphanumeric))
            break;
        name.remove_prefix(length);
        // A name that stops after the language goes straight to Done; with a trailing separator,
        // as in "de_", the emptied name ends the loop instead, and both yield the language alone.
        const bool more = !name.empty();
        if (more)
            name.remove_prefix(1);
        switch (state) {
        case State::Language:
            if (tag.size() != 2 && tag.size() != 3)
                return false;
            parts.language = tag;
            state = more ? State::Script : State::Done;
            break;
        case State::Script:
            if (FindCode(kScriptCodes, tag) != nullptr) {
                parts.script = tag;
                state = more ? State::Territory : State::Done;
                break;
            }
            // A tag that is no script code is taken as the territory at once: "CH" in "de_CH"
            // lands here as the second tag, while "RS" in "sr-Latn-RS" gets its turn as the third.
            [[fallthrough]];
        case State::Territory:
            parts.territory = tag;
            state = State::Done;
            break;
        case State::Done:
            break;
        }
    }
    // Stopping early at a bad tag still counts as success once a language was read, so "de_?" is
    // plain "de".
    return state != State::Language;
}

const detail::LocaleSeparators* FindLocale(int language, int script, int territory) {
    const auto key = std::make_tuple(language, script, territory);
    const auto found = std::lower_bound(
        kLocaleSeparators.begin(), kLocaleSeparators.end(), key,
        [](const detail::LocaleSeparators& entry, const std::tuple<int, int, int>& wanted) {
            return std::make_tuple(int{entry.language}, int{entry.script}, int{entry.territory}) <
                   wanted;
        });
    // The search yields the first row not below the key, which may belong to another locale, so
    // the three numbers are compared again.
    if (found == kLocaleSeparators.end() || found->language != language ||
        found->script != script || found->territory != territory)
        return nullptr;
    return &*found;
}

} // namespace

TFormatSettings FormatSettingsOfLocaleName(std::string_view name) {
    const TFormatSettings c{U'.', U','};
    name = name.substr(0, std::min(name.find_first_of(".@"), name.size()));
    if (name == "C" || name == "POSIX")
        return c;
    NameParts parts;
    if (!SplitName(name, parts))
        return c;
    const auto* language = FindCode(kLanguageCodes, Cased(parts.language, false));
    if (language == nullptr)
        return c;
    int script = 0;
    if (const auto* code = FindCode(kScriptCodes, parts.script))
        script = code->script;
    int territory = 0;
    if (parts.territory.size() == 2 || parts.territory.size() == 3)
        if (const auto* code = FindCode(kTerritoryCodes, Cased(parts.territory, true)))
            territory = code->territory;

    // A script the table does not list for this language changes nothing.
    if (script != 0 && FindLocale(language->language, script, 0) == nullptr)
        script = 0;
    // Rows with a territory exist only where it changes the separators, so a miss is normal:
    // "sr_Latn_RS" is looked up with RS first and then with territory 0.
    const detail::LocaleSeparators* locale = nullptr;
    if (territory != 0)
        locale = FindLocale(language->language, script, territory);
    if (locale == nullptr)
        locale = FindLocale(language->language, script, 0);
    if (locale == nullptr)
        return c;
    return {locale->decimal, locale->thousands};
}

void LoadFormatSettings() {
    std::string_view name = "C";
    // The first variable that is set and not empty wins, so an empty LC_ALL lets LC_NUMERIC
    // decide; with none of them the name stays "C".
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            name = value;
            break;
        }
    }
    FormatSettings = FormatSettingsOfLocaleName(name);
}

} // namespace korvane
