#include "reportoptions/ReportOptions.h"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/TerminalText.h"

namespace korvane::reportoptions {

namespace {

constexpr TOptionInfo kOptions[] = {
    {TOption::Report, "report", "", "print the design report instead of C and L"},
    {TOption::Json, "json", "", "the report as one JSON object"},
    {TOption::Load, "load", "OHMS|OHMS+UHuH|open",
     "a load for the report's tables (R+LuH: a\nloudspeaker's voice coil); repeat for more\n"
     "(default: R, R/2, 2R and open)"},
    {TOption::Dcr, "dcr", "OHMS", "each inductor's resistance (default 0)"},
    {TOption::Btl, "btl", "", "bridge-tied load: the filter over two legs"},
    {TOption::Modulation, "modulation", "AD|BD", "how the bridge switches (default AD)"},
    {TOption::Series, "series", "E6|E12|E24", "standard values to pick (default E12)"},
    {TOption::Fsw, "fsw", "HZ", "switching frequency: the attenuation there"},
    {TOption::Inductor, "inductor", "UH", "an inductor in hand, analysed with --capacitor"},
    {TOption::Capacitor, "capacitor", "UF", "a capacitor in hand, analysed with --inductor"},
    {TOption::LegInductor, "leg-inductor", "UH",
     "a bridge in hand: the inductor of each leg,\nwith --across, --to-ground or both"},
    {TOption::Across, "across", "UF", "its capacitor across the load"},
    {TOption::ToGround, "to-ground", "UF", "its capacitor from each side to ground"},
    {TOption::Supply, "supply", "VOLTS", "the power stage's supply: the parts' ratings"},
    {TOption::Rdson, "rdson", "OHMS", "each switch's on-resistance (default 0)"},
    {TOption::ZobelR, "zobel-r", "OHMS", "a Zobel network across the load: its R,\nwith --zobel-c"},
    {TOption::ZobelC, "zobel-c", "UF", "the Zobel network's C, with --zobel-r"},
    {TOption::LTolerance, "l-tolerance", "PCT",
     "the inductors' tolerance in per cent: f0, Q\nand the gain at F at the corners"},
    {TOption::CTolerance, "c-tolerance", "PCT", "the capacitors' tolerance in per cent"},
    {TOption::Plot, "plot", "FILE", "the magnitude response as SVG (PNG for *.png)"},
};

constexpr std::size_t kHelpColumn = 34;
constexpr std::size_t kLineWidth = 80;

// The text of an option with a value other than --load; nullptr for the
// others. `Texts` is TOptionTexts, const or not.
template <typename Texts> auto* Text(Texts& texts, TOption option) {
    using Result = decltype(&texts.dcr);
    switch (option) {
    case TOption::Dcr:
        return Result{&texts.dcr};
    case TOption::Modulation:
        return Result{&texts.modulation};
    case TOption::Series:
        return Result{&texts.series};
    case TOption::Fsw:
        return Result{&texts.fsw};
    case TOption::Inductor:
        return Result{&texts.inductor};
    case TOption::Capacitor:
        return Result{&texts.capacitor};
    case TOption::LegInductor:
        return Result{&texts.legInductor};
    case TOption::Across:
        return Result{&texts.across};
    case TOption::ToGround:
        return Result{&texts.toGround};
    case TOption::Supply:
        return Result{&texts.supply};
    case TOption::Rdson:
        return Result{&texts.rdson};
    case TOption::ZobelR:
        return Result{&texts.zobelR};
    case TOption::ZobelC:
        return Result{&texts.zobelC};
    case TOption::LTolerance:
        return Result{&texts.lTolerance};
    case TOption::CTolerance:
        return Result{&texts.cTolerance};
    case TOption::Plot:
        return Result{&texts.plot};
    case TOption::Report:
    case TOption::Json:
    case TOption::Load:
    case TOption::Btl:
        break;
    }
    return static_cast<Result>(nullptr);
}

std::string Name(TOption option) {
    return "--" + std::string(Info(option).name);
}

// A number text as the report reads it.
struct TNumber {
    enum class Status { Value, NotANumber, TooLarge, TooSmall } status;
    double value = 0;
};

TNumber ReadNumber(const std::string& text, const TFormatSettings& settings) {
    long double extended = 0;
    try {
        extended = StrToFloat(text, settings);
    } catch (const Exception&) {
        return {TNumber::Status::NotANumber};
    }
    if (extended < 0)
        return {TNumber::Status::Value, static_cast<double>(extended)};
    double value = 0;
    try {
        value = StoreDouble(extended);
    } catch (const Exception&) {
        return {TNumber::Status::TooLarge};
    }
    if (value == 0 && extended != 0)
        return {TNumber::Status::TooSmall};
    return {TNumber::Status::Value, value == 0 ? 0.0 : value}; // no "-0"
}

class Reader {
public:
    Reader(const TFormatSettings& settings, TReadOptions& result)
        : settings_(settings), result_(result) {}

    // The value of `option`, read as a number that is positive (or 0 where
    // allowed) and finite; nullopt after recording the problem.
    std::optional<double> Number(TOption option, const std::string& text, bool zeroAllowed,
                                 std::string_view needs) {
        const TNumber number = ReadNumber(text, settings_);
        switch (number.status) {
        case TNumber::Status::Value:
            if (number.value > 0 ||
                (zeroAllowed && number.value == 0 && !std::signbit(number.value)))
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
        Fail(option, Name(option) + " needs " + std::string(needs) + ", not " + Quoted(text));
        return std::nullopt;
    }

    void Fail(TOption option, std::string message, bool pairing = false) {
        if (!result_.error)
            result_.error = TOptionError{option, std::move(message), pairing};
    }

    bool Failed() const { return result_.error.has_value(); }

private:
    const TFormatSettings& settings_;
    TReadOptions& result_;
};

constexpr std::string_view kInductance = "a positive inductance in microhenries";
constexpr std::string_view kLoad = "a positive resistance in ohms or \"open\"";
constexpr std::string_view kLoudspeaker =
    "a loudspeaker as OHMS+UHuH, a positive resistance and inductance";

// Where a loudspeaker's "OHMS+UHuH" joins its two numbers: the first "+"
// after the start that does not follow an exponent's "e"; npos for none.
std::size_t LoudspeakerJoint(const std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '+' && text[i - 1] != 'e' && text[i - 1] != 'E')
            return i;
    return std::string::npos;
}

constexpr std::string_view kMicrohenry = "uH";
constexpr std::string_view kCapacitance = "a positive capacitance in microfarads";

} // namespace

std::span<const TOptionInfo> Options() {
    return kOptions;
}

const TOptionInfo* FindOption(std::string_view name) {
    for (const TOptionInfo& info : kOptions)
        if (info.name == name)
            return &info;
    return nullptr;
}

const TOptionInfo& Info(TOption option) {
    return kOptions[static_cast<std::size_t>(option)];
}

std::optional<std::string>* OptionText(TOptionTexts& texts, TOption option) {
    return Text(texts, option);
}

void SetOption(TOptionTexts& texts, TOption option, std::string_view value) {
    texts.requested = true;
    switch (option) {
    case TOption::Report:
        return;
    case TOption::Json:
        texts.json = true;
        return;
    case TOption::Btl:
        texts.btl = true;
        return;
    case TOption::Load:
        texts.loads.emplace_back(value);
        return;
    default:
        *Text(texts, option) = std::string(value);
    }
}

std::vector<std::string> OptionArguments(const TOptionTexts& texts) {
    std::vector<std::string> arguments;
    for (const TOptionInfo& info : kOptions) {
        const std::string name = "--" + std::string(info.name);
        switch (info.option) {
        case TOption::Report:
            break;
        case TOption::Json:
        case TOption::Btl:
            if (info.option == TOption::Json ? texts.json : texts.btl)
                arguments.push_back(name);
            break;
        case TOption::Load:
            for (const std::string& load : texts.loads) {
                arguments.push_back(name);
                arguments.push_back(load);
            }
            break;
        default:
            if (const auto& value = *Text(texts, info.option)) {
                arguments.push_back(name);
                arguments.push_back(*value);
            }
        }
    }
    if (arguments.empty() && texts.requested)
        arguments.push_back("--report");
    return arguments;
}

std::string UsageText(std::string_view head, std::string_view tail) {
    // Lines after the first start under the first "[" of `head`.
    const std::size_t bracket = head.find('[');
    const std::string indent(bracket == std::string_view::npos ? head.size() + 1 : bracket, ' ');
    std::vector<std::string> items;
    for (const TOptionInfo& info : kOptions) {
        std::string item = "[--" + std::string(info.name);
        if (!info.valueName.empty())
            item += " " + std::string(info.valueName);
        item += "]";
        if (info.option == TOption::Load)
            item += "...";
        items.push_back(std::move(item));
    }
    if (!tail.empty())
        items.emplace_back(tail);
    std::string text;
    std::string line(head);
    for (const std::string& item : items) {
        if (line.size() + 1 + item.size() > kLineWidth) {
            text += line + '\n';
            line = indent;
            line += item;
        } else {
            line += " " + item;
        }
    }
    return text + line;
}

std::string HelpText() {
    std::string out;
    for (const TOptionInfo& info : kOptions) {
        std::string left = "      --" + std::string(info.name);
        if (!info.valueName.empty())
            left += " " + std::string(info.valueName);
        left.resize(std::max(kHelpColumn, left.size() + 1), ' ');
        std::string_view help = info.help;
        for (;;) {
            const std::size_t end = help.find('\n');
            out += left + std::string(help.substr(0, end)) + '\n';
            if (end == std::string_view::npos)
                break;
            help = help.substr(end + 1);
            left = std::string(kHelpColumn, ' ');
        }
    }
    return out;
}

TReadOptions ReadOptions(const TOptionTexts& texts, const TFormatSettings& settings) {
    TReadOptions result;
    design::TReportOptions& options = result.options;
    Reader reader(settings, result);

    for (const std::string& text : texts.loads) {
        if (text == "open") {
            options.loads.push_back(design::kOpenLoad);
            continue;
        }
        const std::size_t joint = LoudspeakerJoint(text);
        const bool unit = text.ends_with(kMicrohenry);
        if (joint == std::string::npos && !unit) {
            const auto load = reader.Number(TOption::Load, text, false, kLoad);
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
            Reader parts(settings, quiet);
            resistance = parts.Number(TOption::Load, text.substr(0, joint), false, kLoad);
            inductance = parts.Number(
                TOption::Load, text.substr(joint + 1, text.size() - joint - 1 - kMicrohenry.size()),
                false, kLoad);
        }
        if (!resistance || !inductance) {
            reader.Fail(TOption::Load,
                        "--load needs " + std::string(kLoudspeaker) + ", not " + Quoted(text));
            return result;
        }
        options.loads.push_back(design::TLoad{*resistance, *inductance});
    }
    if (texts.dcr) {
        const auto dcr =
            reader.Number(TOption::Dcr, *texts.dcr, true, "a resistance of 0 ohms or more");
        if (!dcr)
            return result;
        options.dcr_ohm = *dcr;
    }
    options.btl = texts.btl;
    if (texts.modulation) {
        const auto modulation = design::ModulationByName(*texts.modulation);
        if (!modulation) {
            reader.Fail(TOption::Modulation,
                        "--modulation must be AD or BD, not " + Quoted(*texts.modulation));
            return result;
        }
        options.modulation = *modulation;
    }
    if (texts.series) {
        const auto series = design::SeriesByName(*texts.series);
        if (!series) {
            reader.Fail(TOption::Series,
                        "--series must be E6, E12 or E24, not " + Quoted(*texts.series));
            return result;
        }
        options.series = *series;
    }
    if (texts.fsw) {
        options.fsw_Hz =
            reader.Number(TOption::Fsw, *texts.fsw, false, "a positive frequency in hertz");
        if (!options.fsw_Hz)
            return result;
    }

    std::optional<double> values[5];
    const std::pair<TOption, std::string_view> parts[5] = {
        {TOption::Inductor, kInductance},    {TOption::Capacitor, kCapacitance},
        {TOption::LegInductor, kInductance}, {TOption::Across, kCapacitance},
        {TOption::ToGround, kCapacitance},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        if (const auto& text = *Text(texts, parts[i].first)) {
            values[i] = reader.Number(parts[i].first, *text, false, parts[i].second);
            if (!values[i])
                return result;
        }
    }
    const auto& [inductor, capacitor, leg, across, toGround] = values;
    if (inductor.has_value() != capacitor.has_value()) {
        const TOption given = inductor ? TOption::Inductor : TOption::Capacitor;
        const TOption missing = inductor ? TOption::Capacitor : TOption::Inductor;
        reader.Fail(given, Name(given) + " needs " + Name(missing) + " too", true);
        return result;
    }
    if (inductor)
        options.partsInHand = design::TParts{*inductor, *capacitor};
    if ((across || toGround) && !leg) {
        const TOption given = across ? TOption::Across : TOption::ToGround;
        reader.Fail(given, Name(given) + " needs --leg-inductor", true);
        return result;
    }
    if (leg && !across && !toGround) {
        reader.Fail(TOption::LegInductor, "--leg-inductor needs --across, --to-ground or both",
                    true);
        return result;
    }
    if (leg) {
        options.bridgeInHand = design::TBridge{*leg, across.value_or(0), toGround.value_or(0)};
        options.btl = true;
    }

    if (texts.supply) {
        options.supply_V =
            reader.Number(TOption::Supply, *texts.supply, false, "a positive voltage in volts");
        if (!options.supply_V)
            return result;
    }
    if (texts.rdson) {
        const auto rdson =
            reader.Number(TOption::Rdson, *texts.rdson, true, "a resistance of 0 ohms or more");
        if (!rdson)
            return result;
        options.rdson_ohm = *rdson;
    }
    std::optional<double> zobelR;
    std::optional<double> zobelC;
    if (texts.zobelR) {
        zobelR =
            reader.Number(TOption::ZobelR, *texts.zobelR, false, "a positive resistance in ohms");
        if (!zobelR)
            return result;
    }
    if (texts.zobelC) {
        zobelC = reader.Number(TOption::ZobelC, *texts.zobelC, false, kCapacitance);
        if (!zobelC)
            return result;
    }
    if (zobelR.has_value() != zobelC.has_value()) {
        const TOption given = zobelR ? TOption::ZobelR : TOption::ZobelC;
        const TOption missing = zobelR ? TOption::ZobelC : TOption::ZobelR;
        reader.Fail(given, Name(given) + " needs " + Name(missing) + " too", true);
        return result;
    }
    if (zobelR)
        options.zobel = design::TZobel{*zobelR, *zobelC};
    std::optional<double> tolerances[2];
    const TOption tolerance[2] = {TOption::LTolerance, TOption::CTolerance};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& text = *Text(texts, tolerance[i]);
        if (!text)
            continue;
        constexpr std::string_view kPercent = "a percentage above 0 and below 100";
        tolerances[i] = reader.Number(tolerance[i], *text, false, kPercent);
        if (!tolerances[i])
            return result;
        if (!(*tolerances[i] < 100)) {
            reader.Fail(tolerance[i], Name(tolerance[i]) + " needs " + std::string(kPercent) +
                                          ", not " + Quoted(*text));
            return result;
        }
    }
    if (tolerances[0] || tolerances[1])
        options.tolerance =
            design::TTolerance{tolerances[0].value_or(0), tolerances[1].value_or(0)};

    if (texts.plot) {
        if (texts.plot->empty()) {
            reader.Fail(TOption::Plot, "--plot needs a file name");
            return result;
        }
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
