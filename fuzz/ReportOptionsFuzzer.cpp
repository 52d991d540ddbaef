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
//   the double nearest to what StrToFloat reads from its text; each load
//   "open", a resistance, or a loudspeaker whose two numbers are those on
//   either side of the "+" the format names, or a --speaker's loudspeaker,
//   every parameter positive and finite, R_e and L_e its load's; each part
//   there exactly when one of its options was given, --zobel auto asking
//   for the chosen network;
// - each option's text read alone (with the option it needs beside it) is
//   accepted exactly when those rules take it, and otherwise refused with
//   a message that names it.
//
// The input: a count n (its first byte, modulo 9), then n bytes that are the
// decimal separator and the thousands separator or none (left out unless the
// companion would take them), a byte that ends each value, then options: a
// byte picks one from Options(), and an option with a value takes the bytes
// up to the next end byte (or the end of the input) as its text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "FuzzSeparators.h"
#include "core/Exceptions.h"
#include "core/NumberText.h"
#include "reportoptions/ReportOptions.h"
#include "speaker/SpeakerText.h"

namespace {

using korvane::TFormatSettings;
using namespace korvane::reportoptions;
namespace design = korvane::design;

using korvane::fuzz::SeparatorsFrom;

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
    case TOption::Speaker:
        for (const std::string& load : texts.loads)
            if (load.starts_with(kSpeakerLoad))
                return true;
        return false;
    case TOption::LoadFile:
        // Never picked here (it would open files), but a --load spelt as
        // the list keeps a file stands for one.
        for (const std::string& load : texts.loads)
            if (load.starts_with(kFileLoad))
                return true;
        return false;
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

// The value a number option (or one number of a load) takes from its text:
// positive, or 0 for --dcr and --rdson, and a tolerance below 100.
std::optional<double> Expected(TOption option, const std::string& text,
                               const TFormatSettings& settings) {
    const auto value = Value(text, settings);
    if (!value)
        return std::nullopt;
    const bool zeroAllowed = option == TOption::Dcr || option == TOption::Rdson;
    const bool percent = option == TOption::LTolerance || option == TOption::CTolerance;
    if (!(*value > 0 || (zeroAllowed && *value == 0)) || (percent && !(*value < 100)))
        return std::nullopt;
    return *value;
}

// Where "OHMS+UHuH" joins its numbers: the first "+" after the start that
// does not follow an exponent's "e".
std::size_t Joint(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '+' && text[i - 1] != 'e' && text[i - 1] != 'E')
            return i;
    return std::string_view::npos;
}

// A --speaker's loudspeaker: every parameter positive and finite, the lossy
// coil's two together, R_e and L_e those of the load.
bool GoodSpeaker(const design::TLoad& load) {
    if (!load.thieleSmall)
        return false;
    const korvane::speaker::TThieleSmall& s = *load.thieleSmall;
    for (const double value : {s.Re_ohm, s.Le_uH, s.fs_Hz, s.Qms, s.Qes})
        if (!(value > 0 && std::isfinite(value)))
            return false;
    return (s.L2_uH > 0) == (s.R2_ohm > 0) && std::isfinite(s.L2_uH) && std::isfinite(s.R2_ohm) &&
           load.R_ohm == s.Re_ohm && load.Le_uH == s.Le_uH;
}

// The load a --load text stands for.
std::optional<design::TLoad> ExpectedLoad(const std::string& text,
                                          const TFormatSettings& settings) {
    if (text == "open")
        return design::TLoad{design::kOpenLoad, 0};
    constexpr std::string_view kUnit = "uH";
    const std::size_t joint = Joint(text);
    if (joint == std::string_view::npos && !text.ends_with(kUnit)) {
        const auto resistance = Expected(TOption::Load, text, settings);
        return resistance ? std::optional(design::TLoad{*resistance, 0}) : std::nullopt;
    }
    if (joint == std::string_view::npos || !text.ends_with(kUnit) ||
        joint + 1 + kUnit.size() > text.size())
        return std::nullopt;
    const auto resistance = Expected(TOption::Load, text.substr(0, joint), settings);
    const auto inductance = Expected(
        TOption::Load, text.substr(joint + 1, text.size() - joint - 1 - kUnit.size()), settings);
    if (!resistance || !inductance)
        return std::nullopt;
    return design::TLoad{*resistance, *inductance};
}

constexpr TOption kNumberOptions[] = {
    TOption::Dcr,         TOption::Fsw,    TOption::Inductor, TOption::Capacitor,
    TOption::LegInductor, TOption::Across, TOption::ToGround, TOption::Supply,
    TOption::Rdson,       TOption::ZobelR, TOption::ZobelC,   TOption::LTolerance,
    TOption::CTolerance,  TOption::Band,
};

// Where the options read keep the number of `option`; nullptr when the part
// that would hold it is absent.
const double* ValueOf(const design::TReportOptions& o, TOption option) {
    const auto in = [](const auto& part, auto member) -> const double* {
        return part ? &((*part).*member) : nullptr;
    };
    switch (option) {
    case TOption::Dcr:
        return &o.dcr_ohm;
    case TOption::Fsw:
        return o.fsw_Hz ? &*o.fsw_Hz : nullptr;
    case TOption::Inductor:
        return in(o.partsInHand, &design::TParts::L_uH);
    case TOption::Capacitor:
        return in(o.partsInHand, &design::TParts::C_uF);
    case TOption::LegInductor:
        return in(o.bridgeInHand, &design::TBridge::Lleg_uH);
    case TOption::Across:
        return in(o.bridgeInHand, &design::TBridge::Cacross_uF);
    case TOption::ToGround:
        return in(o.bridgeInHand, &design::TBridge::Cground_uF);
    case TOption::Supply:
        return o.supply_V ? &*o.supply_V : nullptr;
    case TOption::Rdson:
        return &o.rdson_ohm;
    case TOption::ZobelR:
        return in(o.zobel, &design::TZobel::R_ohm);
    case TOption::ZobelC:
        return in(o.zobel, &design::TZobel::C_uF);
    case TOption::LTolerance:
        return in(o.tolerance, &design::TTolerance::L_percent);
    case TOption::CTolerance:
        return in(o.tolerance, &design::TTolerance::C_percent);
    case TOption::Band:
        return o.band_Hz ? &*o.band_Hz : nullptr;
    default:
        return nullptr;
    }
}

// The options read are what the texts say: each number given is its
// text's, each one not given absent or 0, each part there exactly when
// an option of it was given.
bool ReadAsTexts(const design::TReportOptions& o, const TOptionTexts& texts,
                 const TFormatSettings& settings) {
    if (o.loads.size() != texts.loads.size())
        return false;
    for (std::size_t i = 0; i < o.loads.size(); ++i)
        if (texts.loads[i].starts_with(kSpeakerLoad)
                ? !GoodSpeaker(o.loads[i])
                : ExpectedLoad(texts.loads[i], settings) != o.loads[i])
            return false;
    if (o.zobelAuto != texts.zobel.has_value())
        return false;
    for (const TOption option : kNumberOptions) {
        const double* read = ValueOf(o, option);
        if (const auto& text = Text(texts, option)) {
            const auto expected = Expected(option, *text, settings);
            if (!read || !expected || *read != *expected)
                return false;
        } else if (read && *read != 0) {
            return false;
        }
    }
    if (o.partsInHand.has_value() != texts.inductor.has_value() ||
        o.bridgeInHand.has_value() != texts.legInductor.has_value() ||
        (o.bridgeInHand && !texts.across && !texts.toGround) ||
        o.zobel.has_value() != texts.zobelR.has_value() ||
        o.tolerance.has_value() != (texts.lTolerance || texts.cTolerance) ||
        o.btl != (texts.btl || texts.legInductor) ||
        o.inductorCurve.has_value() != texts.inductorCurve.has_value() ||
        o.capacitorCurve.has_value() != texts.capacitorCurve.has_value())
        return false;
    if (o.modulation != (texts.modulation ? *design::ModulationByName(*texts.modulation)
                                          : design::TModulation::AD) ||
        o.series != (texts.series ? *design::SeriesByName(*texts.series) : design::TSeries::E12))
        return false;
    if ((texts.spice && texts.spice->empty()) || (texts.csv && texts.csv->empty()))
        return false;
    return !texts.plot ||
           (!texts.plot->empty() && design::ResponseCount(o) <= design::kMaxPlotCurves);
}

// The option that must come with `option` for it to be read alone.
std::optional<TOption> Partner(TOption option) {
    switch (option) {
    case TOption::Inductor:
        return TOption::Capacitor;
    case TOption::Capacitor:
        return TOption::Inductor;
    case TOption::LegInductor:
        return TOption::Across;
    case TOption::Across:
    case TOption::ToGround:
        return TOption::LegInductor;
    case TOption::ZobelR:
        return TOption::ZobelC;
    case TOption::ZobelC:
        return TOption::ZobelR;
    default:
        return std::nullopt;
    }
}

bool Named(const std::string& message, TOption option) {
    return message.starts_with("--" + std::string(Info(option).name) + " ");
}

// One option's text read alone (with a partner it needs, at 1): it is
// accepted exactly when the format takes it, as what it says, and refused
// by a message that names it.
void CheckAlone(TOption option, const std::string& text, const TFormatSettings& settings) {
    TOptionTexts alone;
    SetOption(alone, option, text);
    if (const auto partner = Partner(option))
        SetOption(alone, *partner, "1");
    const TReadOptions read = Read(alone, settings);
    bool accepted = false;
    switch (option) {
    case TOption::Load: {
        const auto load = ExpectedLoad(text, settings);
        accepted = load.has_value();
        if (load && !read.error && read.options.loads != std::vector{*load})
            std::abort();
        break;
    }
    case TOption::Speaker: {
        accepted = korvane::speaker::ReadSpeaker(text, settings).speaker.has_value();
        if (accepted && !read.error &&
            (read.options.loads.size() != 1 || !GoodSpeaker(read.options.loads[0])))
            std::abort();
        break;
    }
    case TOption::Zobel:
        accepted = false; // auto alone has no loudspeaker to be chosen for
        break;
    case TOption::InductorCurve:
    case TOption::CapacitorCurve:
        accepted = false; // a part's curve alone has no part and no supply
        break;
    case TOption::LoadFile:
        // A name made up here names no impedance file: it is missing, or
        // not one (the reading's bounds keep a device or a FIFO short).
        accepted = false;
        break;
    case TOption::Modulation:
        accepted = text == "AD" || text == "ad" || text == "BD" || text == "bd";
        break;
    case TOption::Series:
        accepted = text == "E6" || text == "e6" || text == "E12" || text == "e12" ||
                   text == "E24" || text == "e24";
        break;
    case TOption::Plot:
    case TOption::Spice:
    case TOption::Csv:
        accepted = !text.empty();
        break;
    default: {
        const auto expected = Expected(option, text, settings);
        accepted = expected.has_value();
        if (expected && !read.error) {
            const double* value = ValueOf(read.options, option);
            if (!value || *value != *expected)
                std::abort();
        }
    }
    }
    if (read.error.has_value() == accepted ||
        (read.error && (read.error->option != option || !Named(read.error->message, option))))
        std::abort();
}

// A measured impedance that reads, written once for the run: the file part
// of a --load-file is the impedance file fuzzer's; here its "Re=OHMS:"
// prefix is.
// Its folder, removed with it when the run ends.
char goodFolder[] = "/tmp/korvane-options-fuzz-XXXXXX";

const std::string& GoodImpedanceFile() {
    static const std::string path = [] {
        if (mkdtemp(goodFolder) == nullptr)
            std::abort();
        std::string file = std::string(goodFolder) + "/z.txt";
        std::FILE* out = std::fopen(file.c_str(), "w");
        if (out == nullptr || std::fputs("20 6.4 2\n1000 7.1 25\n20000 21 60\n", out) < 0 ||
            std::fclose(out) != 0)
            std::abort();
        std::atexit([] {
            std::remove((std::string(goodFolder) + "/z.txt").c_str());
            rmdir(goodFolder);
        });
        return file;
    }();
    return path;
}

// A --load-file's "Re=TEXT:" before a file that reads: accepted exactly
// when TEXT is a positive resistance (a colon in it ends it, and the rest
// then names no file), and its R_e is then the load's.
void CheckReOfAFile(const std::string& text, const TFormatSettings& settings) {
    TOptionTexts alone;
    alone.loads.push_back(std::string(kFileLoad) + "Re=" + text + ":" + GoodImpedanceFile());
    const TReadOptions read = Read(alone, settings);
    const auto expected = text.find(':') == std::string::npos
                              ? Expected(TOption::ZobelR, text, settings)
                              : std::nullopt;
    if (read.error.has_value() == expected.has_value() ||
        (read.error && (read.error->option != TOption::LoadFile ||
                        !Named(read.error->message, TOption::LoadFile))))
        std::abort();
    if (expected && (read.options.loads.size() != 1 || !read.options.loads[0].measured ||
                     read.options.loads[0].R_ohm != *expected ||
                     !read.options.loads[0].measured->curve.ReGiven()))
        std::abort();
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
           a.series == b.series && a.modulation == b.modulation && a.zobelAuto == b.zobelAuto &&
           same(a.fsw_Hz, b.fsw_Hz, number) && same(a.supply_V, b.supply_V, number) &&
           SameNumber(a.rdson_ohm, b.rdson_ohm) && same(a.band_Hz, b.band_Hz, number) &&
           a.inductorCurve == b.inductorCurve && a.capacitorCurve == b.capacitorCurve &&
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
        if (!Given(texts, read.error->option) || !Named(read.error->message, read.error->option))
            std::abort();
    } else if (!ReadAsTexts(read.options, texts, settings)) {
        std::abort();
    }
    if (!SameRead(read, Read(back, settings)))
        std::abort();
    for (const std::string& load : texts.loads) {
        if (load.starts_with(kSpeakerLoad))
            CheckAlone(TOption::Speaker, load.substr(kSpeakerLoad.size()), settings);
        else if (load.starts_with(kFileLoad))
            CheckAlone(TOption::LoadFile, load.substr(kFileLoad.size()), settings);
        else
            CheckAlone(TOption::Load, load, settings);
    }
    for (const TOptionInfo& info : Options())
        if (info.text != nullptr && Text(texts, info.option))
            CheckAlone(info.option, *Text(texts, info.option), settings);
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
    std::vector<std::string> reTexts;
    while (!input.empty()) {
        const TOptionInfo& info = options[static_cast<unsigned char>(input[0]) % options.size()];
        input.remove_prefix(1);
        std::string_view value;
        if (!info.valueName.empty()) {
            const std::size_t stop = input.find(end);
            value = input.substr(0, stop);
            input.remove_prefix(stop == std::string_view::npos ? input.size() : stop + 1);
        }
        // A --load-file opens a file: the reading of files has its fuzzer;
        // its value here is the R_e of one that reads.
        if (info.option != TOption::LoadFile)
            SetOption(texts, info.option, value);
        else
            reTexts.emplace_back(value);
    }
    for (const std::string& re : reTexts) {
        CheckReOfAFile(re, {U'.', U','});
        CheckReOfAFile(re, {U',', U'\u00A0'});
        if (fromInput)
            CheckReOfAFile(re, *fromInput);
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
