/*
 * Keeps the report's options in one table and derives the rest from it: usage and help texts, the
 * reading of typed values into design::TReportOptions, the way back to command-line arguments, and
 * the rewriting of numbers for another decimal separator. SetOption stores texts unread, and
 * ReadOptions later reads them in a fixed order: loads, the table's values, partners, then the
 * rules between options. It stops at the first problem, and the later steps rely on the earlier
 * ones having passed. Loudspeakers and measured loads share one list with plain loads, told apart
 * by a prefix, so that their order is kept.
 */
#include "reportoptions/ReportOptions.h"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/TerminalText.h"
#include "core/Utf8.h"
#include "speaker/SpeakerText.h"

namespace korvane::reportoptions {

namespace {

using T = TOptionTexts;
// Row 0 is what --inductor needs, row 1 what --capacitor needs, so each names the other. These
// arrays have static storage because the table and the recorded errors keep spans into them.
constexpr TOption kInHandPartners[][1] = {{TOption::Capacitor}, {TOption::Inductor}};
// One of several partners is enough: a leg inductor goes with either capacitor or with both.
constexpr TOption kLegPartners[] = {TOption::Across, TOption::ToGround};
constexpr TOption kBridgePartner[] = {TOption::LegInductor};
// A curve describes a part that must be given as well, either the output's or the bridge's.
constexpr TOption kCurvePartners[] = {TOption::Inductor, TOption::LegInductor};
constexpr TOption kCapacitorCurvePartners[] = {TOption::Capacitor, TOption::ToGround};
// Row 0 belongs to --zobel-r and names its C, row 1 to --zobel-c and names its R.
constexpr TOption kZobelPartners[][1] = {{TOption::ZobelC}, {TOption::ZobelR}};
// What a part's curve is read at: the peak current or the DC voltage.
constexpr TOption kSupplyWanted[] = {TOption::Supply};

// The order of the rows is also the order of help, usage and arguments, and decides which of
// several wrong values is reported first. A null text pointer marks an option without a single
// text of its own: a flag, or a load, which goes into the list of loads. A "\n" in a help text
// starts a new line in the help column.
constexpr TOptionInfo kOptions[] = {
    {TOption::Report,
     "report",
     "",
     "print the design report instead of C and L",
     TArgument::None,
     nullptr,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Json,
     "json",
     "",
     "the report as one JSON object",
     TArgument::None,
     nullptr,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Load,
     "load",
     "OHMS|OHMS+UHuH|open",
     "a load for the report's tables (R+LuH: a\nloudspeaker's voice coil); repeat for more\n"
     "(default: R, R/2, 2R and open)",
     TArgument::Load,
     nullptr,
     {},
     false,
     "loadList",
     "",
     'L',
     "inputs/loads"},
    {TOption::Speaker,
     "speaker",
     "SPEC",
     "a loudspeaker as its Thiele-Small parameters,\n"
     "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41 (and\n"
     "L2, R2: a lossy coil; ';' between pairs\n"
     "when ',' is the decimal separator); repeat\n"
     "for more, in order with --load",
     TArgument::Speaker,
     nullptr,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::LoadFile,
     "load-file",
     "[Re=OHMS:]FILE",
     "a load's measured impedance: lines of\n"
     "\"frequency ohms degrees\" (Re: the voice\n"
     "coil's resistance, else from the curve);\n"
     "repeat for more, in order with --load",
     TArgument::LoadFile,
     nullptr,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Dcr,
     "dcr",
     "OHMS",
     "each inductor's resistance (default 0)",
     TArgument::ResistanceOrZero,
     &T::dcr,
     {},
     false,
     "dcrEdit",
     "dcrMessage",
     'D',
     "inputs/dcr"},
    {TOption::Btl,
     "btl",
     "",
     "bridge-tied load: the filter over two legs",
     TArgument::None,
     nullptr,
     {},
     false,
     "outputCombo",
     "outputMessage",
     'O',
     "inputs/btl"},
    {TOption::Modulation,
     "modulation",
     "AD|BD",
     "how the bridge switches (default AD)",
     TArgument::Modulation,
     &T::modulation,
     {},
     true,
     "modulationCombo",
     "modulationMessage",
     'M',
     "inputs/modulation"},
    {TOption::Series,
     "series",
     "E6|E12|E24",
     "standard values to pick (default E12)",
     TArgument::Series,
     &T::series,
     {},
     false,
     "seriesCombo",
     "seriesMessage",
     'e',
     "inputs/series"},
    {TOption::Fsw,
     "fsw",
     "HZ",
     "switching frequency: the attenuation there",
     TArgument::Frequency,
     &T::fsw,
     {},
     false,
     "fswEdit",
     "fswMessage",
     'w',
     "inputs/fsw"},
    {TOption::Inductor, "inductor", "UH", "an inductor in hand, analysed with --capacitor",
     TArgument::Inductance, &T::inductor, kInHandPartners[0], false, "inductorEdit",
     "inductorMessage", 'i', "inputs/inductor"},
    {TOption::Capacitor, "capacitor", "UF", "a capacitor in hand, analysed with --inductor",
     TArgument::Capacitance, &T::capacitor, kInHandPartners[1], false, "capacitorEdit",
     "capacitorMessage", 'c', "inputs/capacitor"},
    {TOption::LegInductor, "leg-inductor", "UH",
     "a bridge in hand: the inductor of each leg,\nwith --across, --to-ground or both",
     TArgument::Inductance, &T::legInductor, kLegPartners, true, "legInductorEdit",
     "legInductorMessage", 'g', "inputs/leg-inductor"},
    {TOption::InductorCurve, "inductor-curve", "L@I,...",
     "the inductor in hand's L against its DC\ncurrent, 10uH@0A,9.2uH@4A: L at the peak\ncurrent, "
     "with --supply",
     TArgument::InductanceCurve, &T::inductorCurve, kCurvePartners, false, "inductorCurveEdit",
     "inductorCurveMessage", 'j', "inputs/inductor-curve"},
    {TOption::CapacitorCurve, "capacitor-curve", "C@V,...",
     "the capacitor in hand's C against its DC\nvoltage, 1uF@0V,0.62uF@12V: C at PVCC/2,\n"
     "with --supply",
     TArgument::CapacitanceCurve, &T::capacitorCurve, kCapacitorCurvePartners, false,
     "capacitorCurveEdit", "capacitorCurveMessage", 'q', "inputs/capacitor-curve"},
    {TOption::Across, "across", "UF", "its capacitor across the load", TArgument::Capacitance,
     &T::across, kBridgePartner, true, "acrossEdit", "acrossMessage", 'x', "inputs/across"},
    {TOption::ToGround, "to-ground", "UF", "its capacitor from each side to ground",
     TArgument::Capacitance, &T::toGround, kBridgePartner, true, "toGroundEdit", "toGroundMessage",
     'u', "inputs/to-ground"},
    {TOption::Supply,
     "supply",
     "VOLTS",
     "the power stage's supply: the parts' ratings",
     TArgument::Voltage,
     &T::supply,
     {},
     false,
     "supplyEdit",
     "supplyMessage",
     'P',
     "inputs/supply"},
    {TOption::Rdson,
     "rdson",
     "OHMS",
     "each switch's on-resistance (default 0)",
     TArgument::ResistanceOrZero,
     &T::rdson,
     {},
     false,
     "rdsonEdit",
     "rdsonMessage",
     'S',
     "inputs/rdson"},
    {TOption::Zobel,
     "zobel",
     "auto",
     "the Zobel network that flattens the first\nloudspeaker's voice coil: R_e, L_e / R_e^2",
     TArgument::Auto,
     &T::zobel,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Band,
     "band",
     "HZ",
     "the top of the band the ratings cover\n(default F; at most fsw/2 with --fsw)",
     TArgument::Frequency,
     &T::band,
     {},
     false,
     "bandEdit",
     "bandMessage",
     'y',
     "inputs/band"},
    {TOption::ZobelR, "zobel-r", "OHMS", "a Zobel network across the load: its R,\nwith --zobel-c",
     TArgument::Resistance, &T::zobelR, kZobelPartners[0], false, "zobelREdit", "zobelRMessage",
     'b', "inputs/zobel-r"},
    {TOption::ZobelC, "zobel-c", "UF", "the Zobel network's C, with --zobel-r",
     TArgument::Capacitance, &T::zobelC, kZobelPartners[1], false, "zobelCEdit", "zobelCMessage",
     'Z', "inputs/zobel-c"},
    {TOption::LTolerance,
     "l-tolerance",
     "PCT",
     "the inductors' tolerance in per cent: f0, Q\nand the gain at F at the corners",
     TArgument::Percent,
     &T::lTolerance,
     {},
     false,
     "lToleranceEdit",
     "lToleranceMessage",
     'v',
     "inputs/l-tolerance"},
    {TOption::CTolerance,
     "c-tolerance",
     "PCT",
     "the capacitors' tolerance in per cent",
     TArgument::Percent,
     &T::cTolerance,
     {},
     false,
     "cToleranceEdit",
     "cToleranceMessage",
     'k',
     "inputs/c-tolerance"},
    {TOption::Plot,
     "plot",
     "FILE",
     "the magnitude response as SVG (PNG for *.png)",
     TArgument::File,
     &T::plot,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Spice,
     "spice",
     "FILE",
     "the circuits analysed as an ngspice netlist",
     TArgument::File,
     &T::spice,
     {},
     false,
     "",
     "",
     0,
     ""},
    {TOption::Csv,
     "csv",
     "FILE",
     "the plot's curves, gain and phase, as CSV",
     TArgument::File,
     &T::csv,
     {},
     false,
     "",
     "",
     0,
     ""},
};

// The table is indexed by the enumeration.
constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < std::size(kOptions); ++i)
        if (static_cast<std::size_t>(kOptions[i].option) != i)
            return false;
    return true;
}
// Info and the `numbers` array in ReadOptions use the enumerator as an index without a check, so a
// row in the wrong place must stop the build.
static_assert(InEnumerationOrder());

// The column where the help texts start. UsageText wraps at kLineWidth, while the help texts carry
// their own line breaks.
constexpr std::size_t kHelpColumn = 34;
constexpr std::size_t kLineWidth = 80;

// The option as typed, for messages: "--dcr" for TOption::Dcr.
std::string Name(TOption option) {
    return "--" + std::string(Info(option).name);
}

// A number text as the report reads it.
struct TNumber {
    // TooLarge and TooSmall are numbers by their notation that a double cannot hold; they get
    // messages of their own instead of "needs ...".
    enum class Status { Value, NotANumber, TooLarge, TooSmall } status;
    double value = 0;
};

// Reads in long double first and narrows afterwards, so that a value outside a double's range can
// be told from a text that is no number at all.
TNumber ReadNumber(const std::string& text, const TFormatSettings& settings) {
    long double extended = 0;
    try {
        extended = StrToFloat(text, settings);
    } catch (const Exception&) {
        return {TNumber::Status::NotANumber};
    }
    // A negative number skips the range checks because InRange refuses it anyway, with the message
    // that says what is needed. One too tiny for a double becomes -0.0 here and keeps its sign for
    // that test.
    if (extended < 0)
        return {TNumber::Status::Value, static_cast<double>(extended)};
    double value = 0;
    try {
        value = StoreDouble(extended);
    } catch (const Exception&) {
        return {TNumber::Status::TooLarge};
    }
    // Without this a text such as "1e-400", where long double can hold it, would pass as a plain 0
    // and be accepted for --dcr.
    if (value == 0 && extended != 0)
        return {TNumber::Status::TooSmall};
    return {TNumber::Status::Value, value == 0 ? 0.0 : value}; // no "-0"
}

// What a number of each argument must be, as the messages say it.
std::string_view Needs(TArgument argument) {
    // Lists the enumerators instead of using a default, so that compilers can warn when a new one
    // is not handled. Those that reach the break are not read through Reader::Number.
    switch (argument) {
    case TArgument::Load:
        return "a positive resistance in ohms or \"open\"";
    case TArgument::Resistance:
        return "a positive resistance in ohms";
    case TArgument::ResistanceOrZero:
        return "a resistance of 0 ohms or more";
    case TArgument::Frequency:
        return "a positive frequency in hertz";
    case TArgument::Inductance:
        return "a positive inductance in microhenries";
    case TArgument::Capacitance:
        return "a positive capacitance in microfarads";
    case TArgument::Voltage:
        return "a positive voltage in volts";
    case TArgument::Percent:
        return "a percentage above 0 and below 100";
    case TArgument::None:
    case TArgument::Modulation:
    case TArgument::Series:
    case TArgument::File:
    case TArgument::Speaker:
    case TArgument::LoadFile:
    case TArgument::Auto:
    case TArgument::InductanceCurve:
    case TArgument::CapacitanceCurve:
        break;
    }
    return "a number";
}

// Tells whether a value that was read suits its argument. Zero is allowed for ResistanceOrZero
// alone, and there a -0.0 is refused, since ReadNumber leaves one just for a negative number too
// small for a double. Percent excludes 100, at which the lower corner of a part would be 0.
bool InRange(double value, TArgument argument) {
    switch (argument) {
    case TArgument::ResistanceOrZero:
        return value > 0 || (value == 0 && !std::signbit(value));
    case TArgument::Percent:
        return value > 0 && value < 100;
    default:
        return value > 0;
    }
}

// Reads single values and records the first problem in the result it was given. It holds
// references to the settings and the result, so both must outlive it. A Reader on a throwaway
// TReadOptions tries a value without reporting, for callers that word the message themselves.
class Reader {
public:
    Reader(const TFormatSettings& settings, TReadOptions& result)
        : settings_(settings), result_(result) {}

    // The value of `option`, read as a number in the range of `argument`;
    // nullopt after recording the problem.
    std::optional<double> Number(TOption option, const std::string& text, TArgument argument) {
        // A text that is no number and a number out of its range both leave the switch by break
        // and share the message at the end, which says what the option needs.
        const TNumber number = ReadNumber(text, settings_);
        switch (number.status) {
        case TNumber::Status::Value:
            if (InRange(number.value, argument))
                return number.value;
            break;
        case TNumber::Status::NotANumber:
            break;
        case TNumber::Status::TooLarge:
            Fail(option, Name(option) + " " + Quoted(text) + " is out of range (too large)");
            return std::nullopt;
        case TNumber::Status::TooSmall:
            Fail(option, Name(option) + " " + Quoted(text) + " is out of range (too small)");
            return std::nullopt;
        }
        Fail(option,
             Name(option) + " needs " + std::string(Needs(argument)) + ", not " + Quoted(text));
        return std::nullopt;
    }

    // The first problem wins; later calls change nothing, so the order of the checks decides what
    // the user sees.
    void Fail(TOption option, std::string message) {
        if (!result_.error)
            result_.error = TOptionError{option, std::move(message)};
    }

    // `option` given without any of `wanted`.
    void FailWithout(TOption option, std::string message, std::span<const TOption> wanted) {
        // Also records which options would help. The error keeps the span, not a copy, so `wanted`
        // must refer to storage that lives on, as the constant arrays above do.
        if (!result_.error)
            result_.error = TOptionError{option, std::move(message), true, wanted};
    }

    bool Failed() const { return result_.error.has_value(); }
    const TFormatSettings& Settings() const { return settings_; }

private:
    const TFormatSettings& settings_;
    TReadOptions& result_;
};

constexpr std::string_view kLoudspeaker =
    "a loudspeaker as OHMS+UHuH, a positive resistance and inductance";

// Where a loudspeaker's "OHMS+UHuH" joins its two numbers: the first "+"
// after the start that does not follow an exponent's "e"; npos for none.
std::size_t LoudspeakerJoint(const std::string& text) {
    // Starts at 1 so that a leading sign is no joint. In "6.2+450uH" the joint is at 3; in
    // "1e+1+450uH" the first "+" belongs to the exponent and the joint is at 4.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '+' && text[i - 1] != 'e' && text[i - 1] != 'E')
            return i;
    return std::string::npos;
}

// The one unit --load takes for a voice coil; ReadOptions and NumberParts both cut it off by its
// length.
constexpr std::string_view kMicrohenry = "uH";

// What a curve holds: the part's value with its units, against a current
// or a voltage.
struct TCurveKind {
    std::string_view value;                                     // "L", "C"
    // Each unit comes with the factor that turns a value into uH or uF. The first match in the
    // list is taken, so the order matters.
    std::span<const std::pair<std::string_view, double>> units; // longest first
    std::string_view unitNames;                                 // "uH, mH or H"
    std::string_view at;                                        // "I", "V"
    std::string_view atUnit;                                    // "A", "V"
    // Shown in the message about a malformed point.
    std::string_view example;                                   // "10uH@0A"
    std::string_view atWord;                                    // "current", "voltage"
};

// The units of L in uH, of C in uF; "uH" before "H" so that it is not read
// as "H".
constexpr std::pair<std::string_view, double> kHenries[] = {
    {"\u00b5H", 1}, {"uH", 1}, {"mH", 1e3}, {"H", 1e6}};
// The factors bring values to microfarads: 620nF becomes 0.62.
constexpr std::pair<std::string_view, double> kFarads[] = {{"\u00b5F", 1}, {"uF", 1}, {"nF", 1e-3}};
constexpr TCurveKind kInductorCurve{"L", kHenries, "uH, mH or H", "I", "A", "10uH@0A", "current"};
constexpr TCurveKind kCapacitorCurve{"C", kFarads, "uF or nF", "V", "V", "1uF@0V", "voltage"};

// A curve's points: "VALUE@AT" each, the value with its unit, AT in amperes
// or volts. The points are parted by ";", and by "," too where "," is not
// the decimal separator.
std::optional<design::TPartCurve> ReadCurve(Reader& reader, TOption option, const std::string& text,
                                            const TCurveKind& kind) {
    // Splits the text into points and then checks them one by one, so a problem names the first
    // point that is wrong. On success the curve has at least one point, starts at 0 and rises
    // strictly in current or voltage; ReadOptions relies on the first point being there.
    const std::string name = Name(option);
    const std::string value(kind.value);
    const std::string atUnit(kind.atUnit);
    const std::string atWord(kind.atWord);
    const char parting = CurvePointSeparator(reader.Settings());
    // Starting with one empty point makes an empty text, or a separator at the end, yield an empty
    // point, which is then refused as malformed instead of being dropped.
    std::vector<std::string> points(1);
    for (const char c : text) {
        if (c == ';' || c == parting)
            points.emplace_back();
        else
            points.back() += c;
    }
    // Checked before the numbers are read, so an overlong list costs no parsing.
    if (points.size() > design::kMaxPartCurvePoints) {
        reader.Fail(option, name + " takes at most " + std::to_string(design::kMaxPartCurvePoints) +
                                " points, not " + std::to_string(points.size()));
        return std::nullopt;
    }
    design::TPartCurve curve;
    for (const std::string& point : points) {
        const std::size_t at = point.find('@');
        // Despite the names, these also hold a capacitance and a voltage when a capacitor's curve
        // is read. They stay empty when their part cannot be read.
        std::optional<double> L;
        std::optional<double> current;
        bool negative = false;
        if (at != std::string::npos && point.ends_with(kind.atUnit)) {
            const std::string l = point.substr(0, at);
            // The first unit that fits decides, even if the number before it turns out wrong:
            // "10mH" also ends in "H", but "mH" comes earlier and leaves "10", which gives 10000
            // uH.
            for (const auto& [unit, scale] : kind.units) {
                if (!l.ends_with(unit))
                    continue;
                const TNumber n =
                    ReadNumber(l.substr(0, l.size() - unit.size()), reader.Settings());
                // The factor can carry a huge value beyond a double's range, hence the check of
                // the product.
                if (n.status == TNumber::Status::Value && std::isfinite(n.value * scale))
                    L = n.value * scale;
                break;
            }
            // Takes what stands between "@" and the unit. In "10uH@4A" the "@" is at 4 of 7
            // characters, which leaves 7 - 4 - 1 - 1 = 1 character, "4".
            const TNumber n =
                ReadNumber(point.substr(at + 1, point.size() - at - 1 - kind.atUnit.size()),
                           reader.Settings());
            if (n.status == TNumber::Status::Value)
                current = n.value;
            // The sign bit also catches a negative current that became -0.0 because it is too
            // small for a double. An L of 0 counts as negative here, as it must be above 0.
            negative = (L && !(*L > 0)) || (current && (*current < 0 || std::signbit(*current)));
        }
        // Comes before the test for missing parts, so a point with a wrong sign gets the message
        // about signs and not the one about notation.
        if (negative) {
            reader.Fail(option, name + " needs each " + value + " above 0 and each " + atWord +
                                    " of 0 " + atUnit + " or more, not " + Quoted(point));
            return std::nullopt;
        }
        if (!L || !current) {
            reader.Fail(option, name + " needs points " + value + "@" + std::string(kind.at) +
                                    " such as " + std::string(kind.example) + " (" + value +
                                    " in " + std::string(kind.unitNames) + ", " +
                                    std::string(kind.at) + " in " + atUnit + "), not " +
                                    Quoted(point));
            return std::nullopt;
        }
        if (curve.points.empty() && *current != 0) {
            reader.Fail(option, name + " must begin at 0 " + atUnit + ", not " + Quoted(point));
            return std::nullopt;
        }
        // Written as "not greater", so a repeated current is refused as well: each current has one
        // value. Every accepted point adds one entry to the curve, so size - 1 is also the index
        // of the preceding text, which the message quotes.
        if (!curve.points.empty() && !(*current > curve.points.back().at)) {
            reader.Fail(option, name + " needs its " + atWord + "s strictly rising, not " +
                                    Quoted(point) + " after a point at " +
                                    Quoted(points[curve.points.size() - 1]));
            return std::nullopt;
        }
        curve.points.push_back({*current, *L});
    }
    return curve;
}

} // namespace

std::span<const TOptionInfo> Options() {
    return kOptions;
}

// Takes the name without its dashes, "load" for --load, and returns null for an unknown one.
const TOptionInfo* FindOption(std::string_view name) {
    for (const TOptionInfo& info : kOptions)
        if (info.name == name)
            return &info;
    return nullptr;
}

// No bounds check: the enumerator is the index, which the static_assert on the table's order makes
// right.
const TOptionInfo& Info(TOption option) {
    return kOptions[static_cast<std::size_t>(option)];
}

// Returns ";" where "," is the decimal separator, since "9,2uH@4A" could not be split otherwise. A
// ";" parts the points under both settings, so in that case callers test for the same character
// twice.
char CurvePointSeparator(const TFormatSettings& settings) {
    return settings.DecimalSeparator == U',' ? ';' : ',';
}

// Gives access to the text of an option inside `texts`, through the table's pointer to member. The
// result is null for flags and loads, which have no such text; otherwise it points into the
// caller's object and is valid as long as that is.
std::optional<std::string>* OptionText(TOptionTexts& texts, TOption option) {
    const auto text = Info(option).text;
    return text == nullptr ? nullptr : &(texts.*text);
}

// True where the value as a whole may be a number. Curves give false although they contain
// numbers, so NumberParts has to look for them before it asks this.
bool IsNumeric(TArgument argument) {
    switch (argument) {
    case TArgument::Load:
    case TArgument::Resistance:
    case TArgument::ResistanceOrZero:
    case TArgument::Frequency:
    case TArgument::Inductance:
    case TArgument::Capacitance:
    case TArgument::Voltage:
    case TArgument::Percent:
        return true;
    case TArgument::None:
    case TArgument::Modulation:
    case TArgument::Series:
    case TArgument::File:
    case TArgument::Speaker:
    case TArgument::LoadFile:
    case TArgument::Auto:
    case TArgument::InductanceCurve:
    case TArgument::CapacitanceCurve:
        break;
    }
    return false;
}

namespace {

// A --load-file's value: "FILE", or "Re=OHMS:FILE" with the voice coil's
// resistance (a file whose name begins so is reached as "./Re=..."). The
// file is read through the library, with its bounds.
std::optional<design::TLoad> ReadLoadFile(Reader& reader, std::string_view value) {
    constexpr std::string_view kRe = "Re=";
    std::optional<double> Re_ohm;
    std::string path(value);
    // The first colon ends the resistance, and later ones belong to the path. In "Re=6.2:box.txt"
    // it is at 6, so the number is the 3 characters from position 3 and the path is "box.txt".
    if (const std::size_t colon = value.find(':');
        value.starts_with(kRe) && colon != std::string_view::npos) {
        // The number is read into a result that is thrown away: the message of Reader::Number
        // would speak of the resistance alone, while the user has to see the whole form of the
        // value.
        TReadOptions quiet;
        Reader number(reader.Settings(), quiet);
        Re_ohm = number.Number(TOption::LoadFile, std::string(value.substr(3, colon - 3)),
                               TArgument::Resistance);
        if (!Re_ohm) {
            reader.Fail(TOption::LoadFile, "--load-file needs Re=OHMS:FILE with " +
                                               std::string(Needs(TArgument::Resistance)) +
                                               ", not " + Quoted(std::string(value)));
            return std::nullopt;
        }
        path = std::string(value.substr(colon + 1));
    }
    // Catches an empty value as well as "Re=6.2:" with nothing after the colon.
    if (path.empty()) {
        reader.Fail(TOption::LoadFile, "--load-file needs a file name");
        return std::nullopt;
    }
    impedancefile::TReadImpedance read = impedancefile::ReadImpedanceFile(path, Re_ohm);
    if (!read.curve) {
        // Relies on the reading having set an error whenever it returns no curve.
        reader.Fail(TOption::LoadFile,
                    "--load-file " + impedancefile::ErrorText(path, *read.error));
        return std::nullopt;
    }
    return design::TLoad(std::make_shared<const design::TMeasuredLoad>(
        design::TMeasuredLoad{path, std::move(*read.curve)}));
}

// Null for an argument that is no curve, so callers also use this as the test for one.
const TCurveKind* CurveKind(TArgument argument) {
    switch (argument) {
    case TArgument::InductanceCurve:
        return &kInductorCurve;
    case TArgument::CapacitanceCurve:
        return &kCapacitorCurve;
    default:
        return nullptr;
    }
}

// The number parts of a curve's text as ReadCurve finds them, the value's
// before its unit and the current's or voltage's before theirs; the whole
// text when a point is not VALUE@AT with the units.
std::vector<std::string_view> CurveNumberParts(const TCurveKind& kind, std::string_view text,
                                               const TFormatSettings& settings) {
    // The parts are views into `text`, not copies, because Reseparated works out their positions
    // from their addresses. For "10uH@0A,9.2uH@4A" they are "10", "0", "9.2" and "4".
    std::vector<std::string_view> parts;
    const char parting = CurvePointSeparator(settings);
    // With "<=" an empty text, or one that ends in a separator, still gives a last empty point, as
    // in ReadCurve. That point has no "@", so the whole text is returned, which does not read as a
    // number and is therefore left alone.
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = begin;
        while (end < text.size() && text[end] != ';' && text[end] != parting)
            ++end;
        const std::string_view point = text.substr(begin, end - begin);
        const std::size_t at = point.find('@');
        if (at == std::string_view::npos || !point.ends_with(kind.atUnit))
            return {text};
        const std::string_view value = point.substr(0, at);
        const auto unit = std::find_if(kind.units.begin(), kind.units.end(),
                                       [&](const auto& u) { return value.ends_with(u.first); });
        if (unit == kind.units.end())
            return {text};
        parts.push_back(value.substr(0, value.size() - unit->first.size()));
        parts.push_back(point.substr(at + 1, point.size() - at - 1 - kind.atUnit.size()));
        begin = end + 1;
    }
    return parts;
}

// The values of a --speaker's name=value pairs, without an inductance's
// unit, read with `settings` (whose decimal separator never parts them);
// the whole text when a pair has no "=".
std::vector<std::string_view> SpeakerNumberParts(std::string_view text,
                                                 const TFormatSettings& settings) {
    // For "Re=6.2,Le=0.45mH" the parts are "6.2" and "0.45". As with a curve, a separator at the
    // end leaves an empty pair without "=", and the whole text comes back.
    std::vector<std::string_view> parts;
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = begin;
        while (end < text.size() && !speaker::IsListSeparator(text[end], settings))
            ++end;
        const std::string_view pair = text.substr(begin, end - begin);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return {text};
        const std::string_view value = pair.substr(equals + 1);
        const auto inductance = speaker::SplitInductance(value);
        // The number without its unit must be a view into `text` like the other parts, since
        // Reseparated subtracts the addresses.
        parts.push_back(inductance ? inductance->number : value);
        begin = end + 1;
    }
    return parts;
}

// The number parts of a value's text, read with `settings`: the whole, a
// loudspeaker's two, a --speaker's values, a --load-file's R_e, or a
// curve's two per point. Empty when the text has none ("open", a name, a
// file without R_e).
std::vector<std::string_view> NumberParts(TArgument argument, std::string_view text,
                                          const TFormatSettings& settings) {
    // Must come before the test with IsNumeric, which would send curves away without parts.
    if (const TCurveKind* kind = CurveKind(argument))
        return CurveNumberParts(*kind, text, settings);
    if (!IsNumeric(argument))
        return {};
    if (argument == TArgument::Load) {
        // The forms of a load are told apart in the same order as in ReadOptions: "open", the two
        // prefixes, then OHMS+UHuH, and last a plain number. A new form has to be added in both
        // places, or its numbers would not follow the decimal separator.
        if (text == "open")
            return {};
        if (text.starts_with(kSpeakerLoad))
            return SpeakerNumberParts(text.substr(kSpeakerLoad.size()), settings);
        if (text.starts_with(kFileLoad)) {
            // "Re=OHMS:FILE": the file's name is no number, whatever it holds.
            const std::string_view file = text.substr(kFileLoad.size());
            const std::size_t colon = file.find(':');
            if (!file.starts_with("Re=") || colon == std::string_view::npos)
                return {};
            return {file.substr(3, colon - 3)};
        }
        const std::size_t joint = LoudspeakerJoint(std::string(text));
        if (joint != std::string::npos && text.ends_with(kMicrohenry))
            return {text.substr(0, joint),
                    text.substr(joint + 1, text.size() - joint - 1 - kMicrohenry.size())};
    }
    return {text};
}

// Tests the notation alone: a number outside the range of its option, or of a double, can still
// read here and then has its separator rewritten like the others.
bool ReadsAsNumber(std::string_view text, const TFormatSettings& settings) {
    try {
        StrToFloat(text, settings);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// `text` with the decimal separator of `from` written as that of `to` in
// each of its number parts, when each reads with `from`; otherwise as it
// is. Between a curve's points a "," becomes a ";" where "," is the
// decimal separator of `to`, so that the points stay apart.
std::string Reseparated(TArgument argument, const std::string& text, const TFormatSettings& from,
                        const TFormatSettings& to) {
    const std::vector<std::string_view> parts = NumberParts(argument, text, from);
    // Leaves the text alone if a single part does not read, because half a conversion would mix
    // two notations in one value.
    if (parts.empty() || from.DecimalSeparator == to.DecimalSeparator ||
        !std::all_of(parts.begin(), parts.end(),
                     [&](std::string_view part) { return ReadsAsNumber(part, from); }))
        return text;
    // A curve's points and a loudspeaker's pairs are parted by ";" where ","
    // is the decimal separator.
    const bool listed = CurveKind(argument) != nullptr ||
                        (argument == TArgument::Load && text.starts_with(kSpeakerLoad));
    // Needed just in the direction towards a decimal comma. The other way a ";" may stay, since
    // the readers accept it under both settings.
    const bool pointsApart = listed && CurvePointSeparator(to) != ',';
    // A number that reads has at most one decimal separator and nothing
    // else that could be mistaken for it, so every one of them is replaced.
    const std::string old = EncodeUtf8(from.DecimalSeparator);
    const std::string replacement = EncodeUtf8(to.DecimalSeparator);
    std::string result;
    std::size_t i = 0;
    // Walks through the text once: what lies between the parts is copied, with "," turned into ";"
    // where needed, and inside the parts the decimal separator is replaced. From a point to a
    // comma, "10uH@0A,9.2uH@4A" becomes "10uH@0A;9,2uH@4A". The parts must come in the order of
    // the text, as NumberParts gives them.
    for (const std::string_view part : parts) {
        const auto begin = static_cast<std::size_t>(part.data() - text.data());
        for (; i < begin; ++i)
            result += pointsApart && text[i] == ',' ? ';' : text[i];
        while (i < begin + part.size()) {
            if (text.compare(i, old.size(), old) == 0) {
                result += replacement;
                i += old.size();
            } else {
                result += text[i++];
            }
        }
    }
    // Copies what follows the last part, such as a unit.
    for (; i < text.size(); ++i)
        result += pointsApart && text[i] == ',' ? ';' : text[i];
    return result;
}

// The fixed notation between PortableText, which writes it, and LocalText, which reads it: a point
// as the decimal separator.
constexpr TFormatSettings kPortable{U'.', U','};

} // namespace

// Marks a text kept as typed: no number starts with it, so a portable text
// is never taken for one.
constexpr char kAsTyped = '\'';

// A text without number parts, such as "open" or a file name, counts as reading, because all_of is
// true for an empty list. PortableText therefore keeps it without a mark.
bool ReadsAsNumbers(TArgument argument, const std::string& text, const TFormatSettings& settings) {
    const std::vector<std::string_view> parts = NumberParts(argument, text, settings);
    return std::all_of(parts.begin(), parts.end(),
                       [&](std::string_view part) { return ReadsAsNumber(part, settings); });
}

std::string PortableText(TArgument argument, const std::string& text,
                         const TFormatSettings& settings) {
    // A text that does not read is kept word for word behind the mark, so a half-typed value comes
    // back unchanged from LocalText. With a decimal comma "6,2" becomes "6.2", while "6,2x"
    // becomes "'6,2x".
    if (!ReadsAsNumbers(argument, text, settings))
        return kAsTyped + text;
    return Reseparated(argument, text, settings, kPortable);
}

std::string LocalText(TArgument argument, const std::string& text,
                      const TFormatSettings& settings) {
    // The mark is taken off and the rest returned untouched, whatever the separators are now.
    if (text.starts_with(kAsTyped))
        return text.substr(1);
    return Reseparated(argument, text, kPortable, settings);
}

void SetOption(TOptionTexts& texts, TOption option, std::string_view value) {
    // Set for every option, also for --report, which stores nothing else. OptionArguments needs it
    // to tell a bare request for a report from no request.
    texts.requested = true;
    switch (option) {
    case TOption::Json:
        texts.json = true;
        return;
    case TOption::Btl:
        texts.btl = true;
        return;
    case TOption::Load:
        texts.loads.emplace_back(value);
        return;
    case TOption::Speaker:
        // The three kinds of load go into one list, the prefix marking the kind, because the order
        // in which they were given across the options matters.
        texts.loads.push_back(std::string(kSpeakerLoad) + std::string(value));
        return;
    case TOption::LoadFile:
        texts.loads.push_back(std::string(kFileLoad) + std::string(value));
        return;
    default:
        // An option given twice keeps its last value, unlike the loads above, which add up. For
        // --report there is no text, so nothing more happens.
        if (std::optional<std::string>* text = OptionText(texts, option))
            *text = std::string(value);
    }
}

// The reverse of SetOption: feeding the result back through it gives the same texts. The order is
// that of the table, not the one typed, except that the loads keep theirs among themselves.
std::vector<std::string> OptionArguments(const TOptionTexts& texts) {
    std::vector<std::string> arguments;
    for (const TOptionInfo& info : kOptions) {
        const std::string name = "--" + std::string(info.name);
        // The row of --load writes the whole list, with the speakers and files in it under their
        // own option names. The rows of --speaker and --load-file have no text pointer and match
        // no flag below, so they add nothing a second time.
        if (info.option == TOption::Load) {
            for (const std::string& load : texts.loads) {
                if (load.starts_with(kSpeakerLoad)) {
                    arguments.push_back("--speaker");
                    arguments.push_back(load.substr(kSpeakerLoad.size()));
                } else if (load.starts_with(kFileLoad)) {
                    arguments.push_back("--load-file");
                    arguments.push_back(load.substr(kFileLoad.size()));
                } else {
                    arguments.push_back(name);
                    arguments.push_back(load);
                }
            }
        } else if (info.text != nullptr) {
            if (const auto& value = texts.*info.text) {
                arguments.push_back(name);
                arguments.push_back(*value);
            }
        } else if ((info.option == TOption::Json && texts.json) ||
                   (info.option == TOption::Btl && texts.btl)) {
            arguments.push_back(name);
        }
    }
    // Keeps a request that consisted of --report alone; with other arguments it is left out, since
    // SetOption sets `requested` for them too.
    if (arguments.empty() && texts.requested)
        arguments.push_back("--report");
    return arguments;
}

std::string UsageText(std::string_view head, std::string_view tail) {
    // Lines after the first start under the first "[" of `head`.
    const std::size_t bracket = head.find('[');
    // Without a "[" in `head` the later lines start where the first item would, one space after
    // it.
    const std::string indent(bracket == std::string_view::npos ? head.size() + 1 : bracket, ' ');
    std::vector<std::string> items;
    for (const TOptionInfo& info : kOptions) {
        std::string item = "[--" + std::string(info.name);
        if (!info.valueName.empty())
            item += " " + std::string(info.valueName);
        item += "]";
        // These three can be repeated, which the dots show.
        if (info.option == TOption::Load || info.option == TOption::Speaker ||
            info.option == TOption::LoadFile)
            item += "...";
        items.push_back(std::move(item));
    }
    // The tail is wrapped like one more option and is never split.
    if (!tail.empty())
        items.emplace_back(tail);
    std::string text;
    std::string line(head);
    for (const std::string& item : items) {
        // The 1 is the space before the item: with 70 characters on the line an item of 9 still
        // fits, as 80 is allowed, and one of 10 starts a new line.
        if (line.size() + 1 + item.size() > kLineWidth) {
            text += line + '\n';
            line = indent;
            line += item;
        } else {
            line += " " + item;
        }
    }
    // The last line ends without a newline, unlike the text from HelpText.
    return text + line;
}

std::string HelpText() {
    std::string out;
    for (const TOptionInfo& info : kOptions) {
        std::string left = "      --" + std::string(info.name);
        if (!info.valueName.empty())
            left += " " + std::string(info.valueName);
        // Pads to the help column, but leaves at least one space when the left part is longer than
        // that. For --load it has 32 characters and gets 2 spaces.
        left.resize(std::max(kHelpColumn, left.size() + 1), ' ');
        std::string_view help = info.help;
        for (;;) {
            const std::size_t end = help.find('\n');
            // On the last line `end` is npos, and substr then takes the whole rest, so a help text
            // without a break needs no case of its own.
            out += left + std::string(help.substr(0, end)) + '\n';
            if (end == std::string_view::npos)
                break;
            help = help.substr(end + 1);
            // Further lines have nothing on the left but must start in the same column.
            left = std::string(kHelpColumn, ' ');
        }
    }
    return out;
}

TReadOptions ReadOptions(const TOptionTexts& texts, const TFormatSettings& settings) {
    // The reader below writes its error into this same object. After an error the options are
    // filled just as far as the reading got, so a caller has to look at the error first.
    TReadOptions result;
    design::TReportOptions& options = result.options;
    Reader reader(settings, result);

    for (const std::string& text : texts.loads) {
        if (text == "open") {
            options.loads.push_back(design::kOpenLoad);
            continue;
        }
        if (text.starts_with(kSpeakerLoad)) {
            const speaker::TSpeakerText speaker =
                speaker::ReadSpeaker(std::string_view(text).substr(kSpeakerLoad.size()), settings);
            if (!speaker.speaker) {
                // Recorded under --speaker, the option as typed, although the text is stored among
                // the loads; ReadLoadFile does the same for --load-file.
                reader.Fail(TOption::Speaker, "--speaker " + speaker.problem);
                return result;
            }
            options.loads.push_back(design::TLoad(*speaker.speaker));
            continue;
        }
        if (text.starts_with(kFileLoad)) {
            auto load = ReadLoadFile(reader, std::string_view(text).substr(kFileLoad.size()));
            if (!load)
                return result;
            options.loads.push_back(std::move(*load));
            continue;
        }
        const std::size_t joint = LoudspeakerJoint(text);
        const bool unit = text.ends_with(kMicrohenry);
        // A joint or a unit alone is enough to take the text for a loudspeaker, so "6+450" and
        // "450uH" get the message about OHMS+UHuH and not the one about a plain resistance.
        if (joint == std::string::npos && !unit) {
            const auto load = reader.Number(TOption::Load, text, TArgument::Load);
            if (!load)
                return result;
            options.loads.push_back(*load);
            continue;
        }
        // A loudspeaker: both parts and the unit, or the whole text is wrong.
        std::optional<double> resistance;
        std::optional<double> inductance;
        if (joint != std::string::npos && unit && joint + 1 + kMicrohenry.size() <= text.size()) {
            TReadOptions quiet;
            // Both numbers are tried on a separate result, so that a wrong one leads to the single
            // message below with the whole text. For "6.2+450uH" they are 6.2 and 450; the
            // inductance stays in microhenries.
            Reader parts(settings, quiet);
            resistance = parts.Number(TOption::Load, text.substr(0, joint), TArgument::Load);
            inductance = parts.Number(
                TOption::Load, text.substr(joint + 1, text.size() - joint - 1 - kMicrohenry.size()),
                TArgument::Load);
        }
        if (!resistance || !inductance) {
            reader.Fail(TOption::Load,
                        "--load needs " + std::string(kLoudspeaker) + ", not " + Quoted(text));
            return result;
        }
        options.loads.push_back(design::TLoad{*resistance, *inductance});
    }

    // Every value in the table's order, each by its argument.
    std::optional<double> numbers[std::size(kOptions)];
    // Inside the switch `continue` goes on to the next option, while a problem returns at once.
    // Number arguments end up in `numbers` at the index of their enumerator and are put into the
    // options further down, after the partners have been checked.
    for (const TOptionInfo& info : kOptions) {
        if (info.text == nullptr || !(texts.*info.text))
            continue;
        const std::string& text = *(texts.*info.text);
        const std::string name = Name(info.option);
        switch (info.argument) {
        case TArgument::Modulation:
            if (const auto modulation = design::ModulationByName(text)) {
                options.modulation = *modulation;
                continue;
            }
            reader.Fail(info.option, name + " must be AD or BD, not " + Quoted(text));
            return result;
        case TArgument::Series:
            if (const auto series = design::SeriesByName(text)) {
                options.series = *series;
                continue;
            }
            reader.Fail(info.option, name + " must be E6, E12 or E24, not " + Quoted(text));
            return result;
        // A file name is just checked for being there; the file is not opened here.
        case TArgument::File:
            if (!text.empty())
                continue;
            reader.Fail(info.option, name + " needs a file name");
            return result;
        case TArgument::Auto:
            // The value says nothing more, so the option takes effect further down, where the
            // loads and the other Zobel options can be considered.
            if (text == "auto")
                continue;
            reader.Fail(info.option, name + " must be auto, not " + Quoted(text));
            return result;
        case TArgument::InductanceCurve:
            options.inductorCurve = ReadCurve(reader, info.option, text, kInductorCurve);
            if (reader.Failed())
                return result;
            continue;
        case TArgument::CapacitanceCurve:
            // The optional returned is stored even on failure, which does no harm: Failed is asked
            // right after, and the function returns before the curve is used.
            options.capacitorCurve = ReadCurve(reader, info.option, text, kCapacitorCurve);
            if (reader.Failed())
                return result;
            continue;
        default:
            numbers[static_cast<std::size_t>(info.option)] =
                reader.Number(info.option, text, info.argument);
            if (reader.Failed())
                return result;
        }
    }

    // Then the partners: an option given alone needs one of them.
    const auto given = [&](TOption option) {
        // Partners are looked up by their text, so an option without a text pointer could never
        // count as given and cannot serve as a partner.
        const auto text = Info(option).text;
        return text != nullptr && (texts.*text).has_value();
    };
    // Runs after the values have been read, so a wrong value is reported before a missing partner.
    // The code below dereferences partner values without a test and depends on this loop.
    for (const TOptionInfo& info : kOptions) {
        if (info.partners.empty() || !given(info.option) ||
            std::any_of(info.partners.begin(), info.partners.end(), given))
            continue;
        // The wording depends on the relation: "--leg-inductor needs --across, --to-ground or
        // both", "--inductor needs --capacitor too", but "--across needs --leg-inductor" without
        // "too", because that one has two partners of its own.
        std::string needs;
        for (std::size_t i = 0; i < info.partners.size(); ++i)
            needs += (i == 0 ? "" : ", ") + Name(info.partners[i]);
        if (info.partners.size() > 1)
            needs += " or both";
        else if (const auto& back = Info(info.partners[0]).partners;
                 back.size() == 1 && back[0] == info.option)
            needs += " too"; // the two go together
        reader.FailWithout(info.option, Name(info.option) + " needs " + needs, info.partners);
        return result;
    }

    // --zobel auto chooses what --zobel-r and --zobel-c would give, for a
    // loudspeaker.
    if (texts.zobel) {
        if (texts.zobelR || texts.zobelC) {
            reader.Fail(TOption::Zobel, "--zobel auto does not go with " +
                                            Name(texts.zobelR ? TOption::ZobelR : TOption::ZobelC));
            return result;
        }
        // An empty list fails as well: the default loads do not stand in for a loudspeaker, as the
        // values must come from one that was given.
        if (std::none_of(options.loads.begin(), options.loads.end(), design::IsLoudspeaker)) {
            reader.Fail(TOption::Zobel,
                        "--zobel auto needs a loudspeaker among the loads (--load OHMS+UHuH or "
                        "--speaker)");
            return result;
        }
        options.zobelAuto = true;
    }

    // Gives nullopt for an option that was not given; a value that failed to read has already
    // ended the function.
    const auto number = [&](TOption option) { return numbers[static_cast<std::size_t>(option)]; };
    options.btl = texts.btl;
    // The default is the one TReportOptions was constructed with, so it is not repeated here.
    options.dcr_ohm = number(TOption::Dcr).value_or(options.dcr_ohm);
    options.fsw_Hz = number(TOption::Fsw);
    // Reading the capacitor without a test is sound because the partner check lets neither of the
    // two through alone.
    if (number(TOption::Inductor))
        options.partsInHand =
            design::TParts{*number(TOption::Inductor), *number(TOption::Capacitor)};
    // A bridge in hand implies a bridge-tied load, with or without --btl. A capacitor not given is
    // 0, and the partner check has made sure that at least one of the two is there.
    if (const auto leg = number(TOption::LegInductor)) {
        options.bridgeInHand = design::TBridge{*leg, number(TOption::Across).value_or(0),
                                               number(TOption::ToGround).value_or(0)};
        options.btl = true;
    }
    options.supply_V = number(TOption::Supply);
    // The curve is the part in hand's: the two must agree at 0 A, as typed
    // (both read with the same separators, so equal texts give equal values).
    if (const auto& curve = options.inductorCurve) {
        // The leg inductor goes first if both inductors are given, and the message below chooses
        // its text in the same order.
        const double L =
            number(TOption::LegInductor).value_or(number(TOption::Inductor).value_or(0));
        // The option is typed in uH, but the curve may use mH or H, and scaling can change the
        // last digit. A relative 1e-12 lets that pass and still refuses a value that really
        // differs.
        if (!(std::fabs(curve->points.front().value - L) <= 1e-12 * L)) {
            reader.Fail(TOption::InductorCurve,
                        "--inductor-curve must begin at the inductor's value, " +
                            Quoted(*(texts.legInductor ? texts.legInductor : texts.inductor)) +
                            " uH, at 0 A");
            return result;
        }
        // Not in the table's partners, because one of those is enough while the supply is needed
        // in addition to the part.
        if (!options.supply_V) {
            reader.FailWithout(TOption::InductorCurve, "--inductor-curve needs --supply",
                               kSupplyWanted);
            return result;
        }
    }
    // The capacitor at a DC voltage: a bridge's to ground, else the output's.
    if (const auto& curve = options.capacitorCurve) {
        // With --to-ground given the curve belongs to that capacitor, even if --capacitor is there
        // too. One of them is present because they are the partners of --capacitor-curve.
        const bool toGround = texts.toGround.has_value();
        const double C = number(toGround ? TOption::ToGround : TOption::Capacitor).value_or(0);
        if (!(std::fabs(curve->points.front().value - C) <= 1e-12 * C)) {
            reader.Fail(TOption::CapacitorCurve,
                        "--capacitor-curve must begin at the capacitor's value, " +
                            Quoted(*(toGround ? texts.toGround : texts.capacitor)) + " uF, at 0 V");
            return result;
        }
        if (!options.supply_V) {
            reader.FailWithout(TOption::CapacitorCurve, "--capacitor-curve needs --supply",
                               kSupplyWanted);
            return result;
        }
    }
    options.rdson_ohm = number(TOption::Rdson).value_or(options.rdson_ohm);
    options.band_Hz = number(TOption::Band);
    // Above fsw / 2 the sine would be sampled less than twice per period: no
    // audio band, and the ripple's quasi-steady picture fails.
    if (options.band_Hz && options.fsw_Hz && *options.band_Hz > *options.fsw_Hz / 2) {
        reader.Fail(TOption::Band,
                    "--band must be at most half of --fsw, not " + Quoted(*texts.band));
        return result;
    }
    // The two parts come together or not at all, which the partner check has settled.
    if (number(TOption::ZobelR))
        options.zobel = design::TZobel{*number(TOption::ZobelR), *number(TOption::ZobelC)};
    // One tolerance is enough; the other part then counts as exact, with 0 per cent.
    if (number(TOption::LTolerance) || number(TOption::CTolerance))
        options.tolerance = design::TTolerance{number(TOption::LTolerance).value_or(0),
                                               number(TOption::CTolerance).value_or(0)};

    // Must stay last: the number of curves is counted from the finished options, where the loads
    // and the bridge have been filled in above.
    if (texts.plot) {
        const std::size_t curves = design::ResponseCount(options);
        if (curves > design::kMaxPlotCurves) {
            reader.Fail(TOption::Plot,
                        "--plot draws at most " + std::to_string(design::kMaxPlotCurves) +
                            " curves, and these options ask for " + std::to_string(curves) +
                            " (one per load and filter, and one per common mode)");
            return result;
        }
    }
    return result;
}

} // namespace korvane::reportoptions
