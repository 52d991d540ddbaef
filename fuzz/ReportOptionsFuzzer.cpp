// The report's options as any bytes spell them, read under the separators
// the input picks (as the companion's -d and -t accept them) and under two
// fixed pairs:
// - ReadOptions never throws (but bad_alloc) and never crashes;
// - a problem is told against an option that was given, by a message that
//   starts with its "--NAME";
// - the arguments OptionArguments makes, given back to SetOption one by one,
//   make the same texts, which read the same: the same problem, or the same
//   options;
// - what is read is what the texts say: each number finite and inside its
//   range (positive, 0 only for --dcr and --rdson, a tolerance below 100),
//   the value StrToFloat reads from its text; each load "open", a
//   resistance, or a loudspeaker whose two numbers are those on either side
//   of the "+" the format names; each option read exactly when it was given.
//
// The input: a count n (its first byte, modulo 9), then n bytes that are the
// decimal separator and the thousands separator or none (ignored unless the
// companion would take them), a byte that ends each value, then options: a
// byte picks one from Options(), and an option with a value takes the bytes
// up to the next end byte (or the end of the input) as its text.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "core/Exceptions.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "reportoptions/ReportOptions.h"

namespace {

using korvane::TFormatSettings;
using namespace korvane::reportoptions;
namespace design = korvane::design;

// The pair of separators the companion's -d and -t take from these bytes:
// one UTF-8 character for the decimal separator, then one for the thousands
// separator or nothing for no grouping.
std::optional<TFormatSettings> SeparatorsFrom(std::string_view bytes) {
    const auto decimal = korvane::DecodeUtf8(bytes);
    if (!decimal || korvane::cli::SeparatorProblem("-d", decimal->code))
        return std::nullopt;
    bytes.remove_prefix(decimal->length);
    if (bytes.empty())
        return TFormatSettings{decimal->code, 0};
    const auto thousands = korvane::DecodeUtf8(bytes);
    if (!thousands || thousands->length != bytes.size() || thousands->code == decimal->code ||
        korvane::cli::SeparatorProblem("-t", thousands->code))
        return std::nullopt;
    return TFormatSettings{decimal->code, thousands->code};
}

TReadOptions Read(const TOptionTexts& texts, const TFormatSettings& settings) {
    try {
        return ReadOptions(texts, settings);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        std::abort();
    }
}

bool Given(const TOptionTexts& texts, TOption option) {
    switch (option) {
    case TOption::Report:
        return texts.requested;
    case TOption::Json:
        return texts.json;
    case TOption::Btl:
        return texts.btl;
    case TOption::Load:
        return !texts.loads.empty();
    default:
        return OptionText(const_cast<TOptionTexts&>(texts), option)->has_value();
    }
}

const std::optional<std::string>& Text(const TOptionTexts& texts, TOption option) {
    return *OptionText(const_cast<TOptionTexts&>(texts), option);
}

// The double a number text stands for, as R_TEXT is read; nullopt for a
// text that is no number or a value no double holds.
std::optional<double> Value(const std::string& text, const TFormatSettings& settings) {
    long double extended = 0;
    try {
        extended = korvane::StrToFloat(text, settings);
    } catch (const korvane::Exception&) {
        return std::nullopt;
    }
    const auto value = static_cast<double>(extended);
    if (!std::isfinite(value) || (value == 0 && extended != 0))
        return std::nullopt;
    return value;
}

// A number read from `text` for an option: finite, positive or (where
// allowed) 0, and what the text says.
bool ReadAs(double read, const std::string& text, const TFormatSettings& settings,
            bool zeroAllowed) {
    const auto value = Value(text, settings);
    return std::isfinite(read) && (read > 0 || (zeroAllowed && read == 0)) && value &&
           (*value == read || (read == 0 && *value == 0));
}

bool ReadAs(const std::optional<double>& read, const std::optional<std::string>& text,
            const TFormatSettings& settings) {
    if (read.has_value() != text.has_value())
        return false;
    return !read || ReadAs(*read, *text, settings, false);
}

// Where "OHMS+UHuH" joins its numbers: the first "+" after the start that
// does not follow an exponent's "e".
std::size_t Joint(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '+' && text[i - 1] != 'e' && text[i - 1] != 'E')
            return i;
    return std::string_view::npos;
}

bool LoadRead(const design::TLoad& load, const std::string& text, const TFormatSettings& settings) {
    if (text == "open")
        return load.R_ohm == design::kOpenLoad && load.Le_uH == 0;
    const std::size_t joint = Joint(text);
    if (joint == std::string_view::npos)
        return ReadAs(load.R_ohm, text, settings, false) && load.Le_uH == 0;
    constexpr std::string_view kUnit = "uH";
    return text.ends_with(kUnit) && joint + 1 + kUnit.size() <= text.size() &&
           ReadAs(load.R_ohm, text.substr(0, joint), settings, false) &&
           ReadAs(load.Le_uH, text.substr(joint + 1, text.size() - joint - 1 - kUnit.size()),
                  settings, false);
}

// The options read are what the texts say.
bool ReadAsTexts(const design::TReportOptions& o, const TOptionTexts& texts,
                 const TFormatSettings& settings) {
    if (o.loads.size() != texts.loads.size())
        return false;
    for (std::size_t i = 0; i < o.loads.size(); ++i)
        if (!LoadRead(o.loads[i], texts.loads[i], settings))
            return false;
    if (texts.dcr ? !ReadAs(o.dcr_ohm, *texts.dcr, settings, true) : o.dcr_ohm != 0)
        return false;
    if (texts.rdson ? !ReadAs(o.rdson_ohm, *texts.rdson, settings, true) : o.rdson_ohm != 0)
        return false;
    if (!ReadAs(o.fsw_Hz, texts.fsw, settings) || !ReadAs(o.supply_V, texts.supply, settings))
        return false;
    if (o.modulation != (texts.modulation ? *design::ModulationByName(*texts.modulation)
                                          : design::TModulation::AD) ||
        o.series != (texts.series ? *design::SeriesByName(*texts.series) : design::TSeries::E12))
        return false;

    const auto part = [&](const auto& value, TOption option) {
        return ReadAs(value ? std::optional<double>(*value) : std::nullopt, Text(texts, option),
                      settings);
    };
    const auto& parts = o.partsInHand;
    if (!part(parts ? &parts->L_uH : nullptr, TOption::Inductor) ||
        !part(parts ? &parts->C_uF : nullptr, TOption::Capacitor))
        return false;
    const auto& zobel = o.zobel;
    if (!part(zobel ? &zobel->R_ohm : nullptr, TOption::ZobelR) ||
        !part(zobel ? &zobel->C_uF : nullptr, TOption::ZobelC))
        return false;
    const auto& bridge = o.bridgeInHand;
    if (!part(bridge ? &bridge->Lleg_uH : nullptr, TOption::LegInductor))
        return false;
    if (bridge) {
        // A capacitor not given is 0, and one of them is given.
        const auto capacitor = [&](double value, TOption option) {
            return Text(texts, option) ? ReadAs(value, *Text(texts, option), settings, false)
                                       : value == 0;
        };
        if (!capacitor(bridge->Cacross_uF, TOption::Across) ||
            !capacitor(bridge->Cground_uF, TOption::ToGround) || !(texts.across || texts.toGround))
            return false;
    }
    if (o.btl != (texts.btl || bridge.has_value()))
        return false;

    const bool anyTolerance = texts.lTolerance || texts.cTolerance;
    if (o.tolerance.has_value() != anyTolerance)
        return false;
    if (o.tolerance) {
        const auto tolerance = [&](double value, const std::optional<std::string>& text) {
            return text ? ReadAs(value, *text, settings, false) && value < 100 : value == 0;
        };
        if (!tolerance(o.tolerance->L_percent, texts.lTolerance) ||
            !tolerance(o.tolerance->C_percent, texts.cTolerance))
            return false;
    }
    return !texts.plot ||
           (!texts.plot->empty() && design::ResponseCount(o) <= design::kMaxPlotCurves);
}

bool SameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool SameOptions(const design::TReportOptions& a, const design::TReportOptions& b) {
    const auto same = [](const auto& x, const auto& y, auto compare) {
        return x.has_value() == y.has_value() && (!x || compare(*x, *y));
    };
    const auto number = [](double x, double y) { return SameNumber(x, y); };
    return a.loads == b.loads && SameNumber(a.dcr_ohm, b.dcr_ohm) && a.btl == b.btl &&
           a.series == b.series && a.modulation == b.modulation &&
           same(a.fsw_Hz, b.fsw_Hz, number) && same(a.supply_V, b.supply_V, number) &&
           SameNumber(a.rdson_ohm, b.rdson_ohm) &&
           same(a.partsInHand, b.partsInHand,
                [](const design::TParts& x, const design::TParts& y) {
                    return x.L_uH == y.L_uH && x.C_uF == y.C_uF;
                }) &&
           same(a.bridgeInHand, b.bridgeInHand,
                [](const design::TBridge& x, const design::TBridge& y) {
                    return x.Lleg_uH == y.Lleg_uH && x.Cacross_uF == y.Cacross_uF &&
                           x.Cground_uF == y.Cground_uF;
                }) &&
           same(a.zobel, b.zobel,
                [](const design::TZobel& x, const design::TZobel& y) {
                    return x.R_ohm == y.R_ohm && x.C_uF == y.C_uF;
                }) &&
           same(a.tolerance, b.tolerance,
                [](const design::TTolerance& x, const design::TTolerance& y) {
                    return x.L_percent == y.L_percent && x.C_percent == y.C_percent;
                });
}

bool SameRead(const TReadOptions& a, const TReadOptions& b) {
    if (a.error.has_value() != b.error.has_value())
        return false;
    if (a.error)
        return a.error->option == b.error->option && a.error->message == b.error->message;
    return SameOptions(a.options, b.options);
}

// The texts back from their arguments, as a command line gives them.
TOptionTexts FromArguments(const std::vector<std::string>& arguments) {
    TOptionTexts texts;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const TOptionInfo* info =
            argument.starts_with("--") ? FindOption(argument.substr(2)) : nullptr;
        if (info == nullptr)
            std::abort();
        if (info->valueName.empty()) {
            SetOption(texts, info->option, "");
        } else {
            if (++i == arguments.size())
                std::abort();
            SetOption(texts, info->option, arguments[i]);
        }
    }
    return texts;
}

void Check(const TOptionTexts& texts, const TOptionTexts& back, const TFormatSettings& settings) {
    const TReadOptions read = Read(texts, settings);
    if (read.error) {
        const std::string name = "--" + std::string(Info(read.error->option).name);
        if (!Given(texts, read.error->option) || !read.error->message.starts_with(name + " "))
            std::abort();
    } else if (!ReadAsTexts(read.options, texts, settings)) {
        std::abort();
    }
    if (!SameRead(read, Read(back, settings)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty())
        return 0;
    const std::size_t separatorBytes =
        std::min<std::size_t>(static_cast<unsigned char>(input[0]) % 9, input.size() - 1);
    const auto fromInput = SeparatorsFrom(input.substr(1, separatorBytes));
    input.remove_prefix(1 + separatorBytes);
    if (input.empty())
        return 0;
    const char end = input[0];
    input.remove_prefix(1);

    const auto options = Options();
    TOptionTexts texts;
    while (!input.empty()) {
        const TOptionInfo& info = options[static_cast<unsigned char>(input[0]) % options.size()];
        input.remove_prefix(1);
        std::string_view value;
        if (!info.valueName.empty()) {
            const std::size_t stop = input.find(end);
            value = input.substr(0, stop);
            input.remove_prefix(stop == std::string_view::npos ? input.size() : stop + 1);
        }
        SetOption(texts, info.option, value);
    }

    const TOptionTexts back = FromArguments(OptionArguments(texts));
    if (back != texts)
        std::abort();
    Check(texts, back, {U'.', U','});
    Check(texts, back, {U',', U'\u00A0'});
    if (fromInput)
        Check(texts, back, *fromInput);
    return 0;
}
