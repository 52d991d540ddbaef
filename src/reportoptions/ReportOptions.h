#pragma once

// The design report's options as people type them, for every program that
// asks for the report (korvane-calc's command line, a form with one field
// per option): their names and help texts, so that all of them agree, and
// the reading of their texts into design::TReportOptions. No Qt.
//
// The texts are kept as typed and read only here, with the separators in
// force, as R_TEXT and F_TEXT are read: a number option's value follows
// StrToFloat's syntax (blanks around it allowed, the locale's decimal
// separator, no grouping).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::reportoptions {

enum class TOption {
    Report,
    Json,
    Load,
    Dcr,
    Btl,
    Modulation,
    Series,
    Fsw,
    Inductor,
    Capacitor,
    LegInductor,
    Across,
    ToGround,
    Supply,
    Rdson,
    ZobelR,
    ZobelC,
    LTolerance,
    CTolerance,
    Plot,
};

struct TOptionInfo {
    TOption option;
    std::string_view name;      // the long name without "--", e.g. "leg-inductor"
    std::string_view valueName; // its value in the usage ("OHMS|open"); empty for a flag
    std::string_view help;      // one line, or several separated by '\n'
};

// Every option, in the order of the usage and the help.
std::span<const TOptionInfo> Options();
// The option named `name` (without "--"); nullptr for none.
const TOptionInfo* FindOption(std::string_view name);
const TOptionInfo& Info(TOption option);

// The options' texts as typed.
struct TOptionTexts {
    bool requested = false; // any option was given
    bool json = false;
    bool btl = false;
    std::vector<std::string> loads; // "OHMS", "OHMS+UHuH" or "open", in the order given
    std::optional<std::string> dcr;
    std::optional<std::string> modulation;
    std::optional<std::string> series;
    std::optional<std::string> fsw;
    std::optional<std::string> inductor;
    std::optional<std::string> capacitor;
    std::optional<std::string> legInductor;
    std::optional<std::string> across;
    std::optional<std::string> toGround;
    std::optional<std::string> supply;
    std::optional<std::string> rdson;
    std::optional<std::string> zobelR;
    std::optional<std::string> zobelC;
    std::optional<std::string> lTolerance;
    std::optional<std::string> cTolerance;
    std::optional<std::string> plot;

    friend bool operator==(const TOptionTexts&, const TOptionTexts&) = default;
};

// The text of an option with a value other than --load, to read or change;
// nullptr for --load and the flags.
std::optional<std::string>* OptionText(TOptionTexts& texts, TOption option);

// Records one option as typed and marks the report requested: a flag is
// set (its value ignored), --load adds a load, any other replaces an
// earlier value of the same option.
void SetOption(TOptionTexts& texts, TOption option, std::string_view value);

// The arguments that give `texts` back through SetOption: "--NAME" for a
// flag and "--NAME" "VALUE" for the others, in the order of Options() (the
// loads in their own order), "--report" when nothing else is set. What a
// command line needs to open the same report.
std::vector<std::string> OptionArguments(const TOptionTexts& texts);

// The synopsis of the options, wrapped at 80 columns: `head` (the program
// and what comes before the report's options), every option as
// "[--NAME VALUE]", then `tail`; lines after the first are indented to the
// first "[" of the report's options.
std::string UsageText(std::string_view head, std::string_view tail);

// One line per option and per further line of its help, each ending in a
// line break: the name and its value from column 7, the help from column 35.
std::string HelpText();

// A problem with the options: the option, and one line that names it and
// says what it needs, without the program's name and without a final
// period, e.g. "--dcr needs a resistance of 0 ohms or more, not 'x'".
struct TOptionError {
    TOption option;
    std::string message;
    // The option's own value is good, but the option it goes with is
    // missing (--inductor without --capacitor, --across without
    // --leg-inductor, ...).
    bool pairing = false;
};

// The options read, or the first problem in the order of Options() (the
// pairing of options after their values):
// - a number is read like R_TEXT with `settings`; it must be positive and
//   finite (0 is allowed for --dcr and --rdson only), and a value that a
//   double cannot hold (1e309, 1e-400) is out of range;
// - a --load is "open", a resistance, or a loudspeaker "OHMS+UHuH": two such
//   numbers joined by "+" (the first "+" after the first character that does
//   not follow an exponent's "e", so that "+8+68uH" reads as 8 and 68), the
//   second followed by the unit "uH";
// - --zobel-r and --zobel-c go together; a tolerance is below 100 per cent;
// - --series and --modulation take their names in upper or lower case;
// - --inductor and --capacitor go together; --across and --to-ground need
//   --leg-inductor, which needs at least one of them, and all three ask for
//   the bridge as --btl does;
// - --plot needs a file name, and draws at most design::kMaxPlotCurves
//   curves (design::ResponseCount of the options read).
// Never throws but bad_alloc.
struct TReadOptions {
    design::TReportOptions options;
    std::optional<TOptionError> error;
};
TReadOptions ReadOptions(const TOptionTexts& texts, const TFormatSettings& settings);

} // namespace korvane::reportoptions
