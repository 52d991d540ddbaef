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
    Speaker,
    LoadFile,
    Dcr,
    Btl,
    Modulation,
    Series,
    Fsw,
    Inductor,
    Capacitor,
    LegInductor,
    InductorCurve,
    CapacitorCurve,
    Across,
    ToGround,
    Supply,
    Rdson,
    Zobel,
    Band,
    ZobelR,
    ZobelC,
    LTolerance,
    CTolerance,
    Plot,
    Spice,
    Csv,
};

// The options' texts as typed.
struct TOptionTexts {
    bool requested = false; // any option was given
    bool json = false;
    bool btl = false;
    // "OHMS", "OHMS+UHuH", "open", a --speaker's kSpeakerLoad + SPEC or a
    // --load-file's kFileLoad + its value, in the order given
    std::vector<std::string> loads;
    std::optional<std::string> dcr;
    std::optional<std::string> modulation;
    std::optional<std::string> series;
    std::optional<std::string> fsw;
    std::optional<std::string> inductor;
    std::optional<std::string> capacitor;
    std::optional<std::string> legInductor;
    std::optional<std::string> inductorCurve;
    std::optional<std::string> capacitorCurve;
    std::optional<std::string> across;
    std::optional<std::string> toGround;
    std::optional<std::string> supply;
    std::optional<std::string> rdson;
    std::optional<std::string> zobel;
    std::optional<std::string> band;
    std::optional<std::string> zobelR;
    std::optional<std::string> zobelC;
    std::optional<std::string> lTolerance;
    std::optional<std::string> cTolerance;
    std::optional<std::string> plot;
    std::optional<std::string> spice;
    std::optional<std::string> csv;

    friend bool operator==(const TOptionTexts&, const TOptionTexts&) = default;
};

// A --speaker among the loads: this, then its SPEC as typed, so that the
// loads of --load and --speaker keep the order they were given in.
inline constexpr std::string_view kSpeakerLoad = "speaker:";
// A --load-file among the loads, the same way: this, then its value as typed
// ("FILE" or "Re=OHMS:FILE").
inline constexpr std::string_view kFileLoad = "file:";

// What an option's value is: its kind, and with it its unit and its range.
// Every face that takes or shows a value (the reader, the designer's
// messages, the remembered settings) goes by this.
enum class TArgument {
    None,             // a flag
    Load,             // "OHMS", "OHMS+UHuH" or "open"; the option repeats
    Resistance,       // ohms, above 0
    ResistanceOrZero, // ohms, 0 or more
    Frequency,        // hertz, above 0
    Inductance,       // microhenries, above 0
    Capacitance,      // microfarads, above 0
    Voltage,          // volts, above 0
    Percent,          // per cent, above 0 and below 100
    Modulation,       // a name: AD or BD
    Series,           // a name: E6, E12 or E24
    File,             // a file name, not empty
    Speaker,          // Thiele-Small parameters (speaker/SpeakerText.h); the option repeats
    LoadFile,         // a measured impedance's file, "FILE" or "Re=OHMS:FILE"; the option repeats
    Auto,             // the word "auto"
    InductanceCurve,  // points L@I: inductances with uH, mH or H at currents with A
    CapacitanceCurve, // points C@V: capacitances with uF or nF at voltages with V
};

// True for the arguments read as numbers with the separators in force
// (a load's numbers included). A --speaker's SPEC is read with them too,
// but kept as typed: its separators between pairs depend on the decimal one.
bool IsNumeric(TArgument argument);

// One row per option: everything that is said of an option anywhere is
// said here, once.
struct TOptionInfo {
    TOption option;
    std::string_view name;      // the long name without "--", e.g. "leg-inductor"
    std::string_view valueName; // its value in the usage ("OHMS|open"); empty for a flag
    std::string_view help;      // one line, or several separated by '\n'
    TArgument argument;
    // Where its text is kept; nullptr for the flags and --load.
    std::optional<std::string> TOptionTexts::*text;
    // The options it goes with: given alone, it needs at least one of them.
    std::span<const TOption> partners;
    // It belongs to the bridge: a form offers it only for a bridge output.
    bool bridge;
    // The designer's control for it and the label for its problems (object
    // names in the form), and the mnemonic of the control's label in the
    // English form; empty and 0 for what the designer does not offer.
    std::string_view field;
    std::string_view message;
    char mnemonic;
    // Its key in the designer's remembered settings; empty when it is not
    // remembered (it says how the companion prints, not what it designs).
    std::string_view settingsKey;
};

// Every option, in the order of the usage and the help.
std::span<const TOptionInfo> Options();
// The option named `name` (without "--"); nullptr for none.
const TOptionInfo* FindOption(std::string_view name);
const TOptionInfo& Info(TOption option);

// The text of an option with a value other than --load, to read or change;
// nullptr for --load and the flags.
std::optional<std::string>* OptionText(TOptionTexts& texts, TOption option);

// The character written between a curve's points (--inductor-curve,
// --capacitor-curve) with `settings`: ",", or ";" where "," is the decimal
// separator. A ";" parts them under any separators.
char CurvePointSeparator(const TFormatSettings& settings);

// A value's text in the one form that does not depend on the locale, for
// what is kept between runs: the numbers of a numeric argument (both of a
// loudspeaker's, a --speaker's values, a --load-file's R_e but nothing of
// its file's name, the two of each point of a curve) written with "." as
// the decimal separator where they are typed with those of `settings`; a
// curve's points and a --speaker's pairs keep the "," or ";" between them,
// which a "." reads. A
// text of a numeric argument or a curve that does not read so with
// `settings` is kept as typed behind a "'", which no number starts with, so
// that a bad value comes back as bad as it was under any locale. Other
// texts ("open", "E24") are returned as they are. LocalText writes a ","
// between a curve's points or a --speaker's pairs as ";" where "," is the
// decimal separator.
std::string PortableText(TArgument argument, const std::string& text,
                         const TFormatSettings& settings);
// A portable text back in the separators of `settings`: the inverse of
// PortableText, LocalText(a, PortableText(a, t, s), s) == t for every text
// t and separators s whose decimal separator is not "'".
std::string LocalText(TArgument argument, const std::string& text, const TFormatSettings& settings);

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
    // Then the options any one of which it needs: its partners, or
    // --supply for a part's curve.
    std::span<const TOption> wanted = {};
};

// The options read, or the first problem: the values in the order of
// Options(), then the partners in the same order, then the plot's bound.
// - a number is read like R_TEXT with `settings`; it must be in its
//   argument's range (TArgument), and a value that a double cannot hold
//   (1e309, 1e-400) is out of range;
// - a --load is "open", a resistance, or a loudspeaker "OHMS+UHuH": two such
//   numbers joined by "+" (the first "+" after the first character that does
//   not follow an exponent's "e", so that "+8+68uH" reads as 8 and 68), the
//   second followed by the unit "uH";
// - --series and --modulation take their names in upper or lower case;
// - an option with partners needs at least one of them: --inductor and
//   --capacitor go together, and so do --zobel-r and --zobel-c; --across
//   and --to-ground need --leg-inductor, which needs at least one of them,
//   and all three ask for the bridge as --btl does;
// - --inductor-curve is points L@I (10uH@0A) separated by ";", or by ","
//   where the decimal separator is not ","; L with uH (or µH), mH or H,
//   above 0, I with A, 0 or more and strictly rising from 0, at most
//   design::kMaxPartCurvePoints of them; it describes the inductor in hand, so
//   its first L must equal --inductor's or --leg-inductor's value, and it
//   needs --supply for the peak current it is read at;
// - --capacitor-curve the same, C@V with C in uF (or µF) or nF, for the
//   capacitor that sits at a DC voltage: --to-ground's in a bridge in hand,
//   else --capacitor's; its first C must equal that value, and it needs
//   --supply (the DC voltage is PVCC / 2);
// - a --speaker is a loudspeaker's Thiele-Small parameters as
//   speaker::ReadSpeaker reads them, a problem named "--speaker ...";
// - --zobel auto chooses the Zobel network for the first loudspeaker among
//   the loads (design::TReportOptions::zobelAuto); it needs one, and does
//   not go with --zobel-r or --zobel-c;
// - --plot, --csv and --spice need a file name; --plot draws at most
//   design::kMaxPlotCurves curves (design::ResponseCount of the options
//   read).
// Never throws but bad_alloc.
struct TReadOptions {
    design::TReportOptions options;
    std::optional<TOptionError> error;
};
TReadOptions ReadOptions(const TOptionTexts& texts, const TFormatSettings& settings);

} // namespace korvane::reportoptions
