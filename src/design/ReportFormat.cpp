#include "design/ReportFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace korvane::design {

namespace {

constexpr int kPrecision = 15;
constexpr int kPartDigits = 3;      // L, C, Q, per cent
constexpr int kFrequencyDigits = 4; // f0, -3 dB, peak, loads
constexpr int kDbDecimals = 2;
constexpr int kCompactDigits = 6; // R, F, loads, DCR as typed

std::optional<std::string> NonFiniteWord(double value) {
    if (std::isnan(value))
        return "n/a";
    if (std::isinf(value))
        return value > 0 ? "unbounded" : "-unbounded";
    return std::nullopt;
}

// Columns of cells; the first is left-aligned, the others right-aligned.
class Table {
public:
    void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    std::string Render(const std::string& indent = "") const {
        std::vector<std::size_t> widths;
        for (const auto& row : rows_) {
            widths.resize(std::max(widths.size(), row.size()), 0);
            for (std::size_t i = 0; i < row.size(); ++i)
                widths[i] = std::max(widths[i], Width(row[i]));
        }
        std::string out;
        for (const auto& row : rows_) {
            std::string line = indent;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const std::string pad(widths[i] - Width(row[i]), ' ');
                if (i == 0) {
                    line += row[i] + pad;
                } else {
                    line += "  " + pad + row[i];
                }
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
        }
        return out;
    }

private:
    // Characters on the screen: UTF-8 continuation bytes take no column.
    static std::size_t Width(const std::string& text) {
        std::size_t width = 0;
        for (const char c : text)
            width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return width;
    }

    std::vector<std::vector<std::string>> rows_;
};

using Words = TReportWords;

std::string LoadTable(const std::vector<TLoadResponse>& rows, const Words& w) {
    Table table;
    table.Add({"Load (ohm)", "Q", "f0 (Hz)", "Gain at F (dB)", "-3 dB (Hz)", "Peak (dB)",
               "Peak at (Hz)"});
    for (const TLoadResponse& row : rows) {
        std::string peak = "none";
        std::string peakAt = "-";
        if (row.peak) {
            peak = w.Db(row.peak->height_dB);
            peakAt = w.Frequency(row.peak->f_Hz);
        }
        table.Add({w.Load(row.load_ohm), w.Part(row.Q), w.Frequency(row.f0_Hz),
                   w.Db(row.gainAtF_dB), w.Frequency(row.fMinus3dB_Hz), peak, peakAt});
    }
    return table.Render("  ");
}

std::string DcrWords(double dcr_ohm, const Words& w) {
    return dcr_ohm > 0 ? "DCR " + w.Load(dcr_ohm) + " ohm" : "no DCR";
}

// JSON written by hand: a flat builder that knows where commas go.
class Json {
public:
    void Open(const char* key, char bracket) {
        Key(key);
        out_ += bracket;
        first_ = true;
        ++depth_;
    }
    void Close(char bracket) {
        --depth_;
        out_ += '\n' + std::string(2 * static_cast<std::size_t>(depth_), ' ') + bracket;
        first_ = false;
    }
    void Number(const char* key, double value) {
        Key(key);
        out_ += JsonNumber(value);
    }
    void Number(const char* key, const std::optional<double>& value) {
        Key(key);
        out_ += value ? JsonNumber(*value) : "null";
    }
    void String(const char* key, const std::string& value) {
        Key(key);
        out_ += JsonString(value);
    }
    void Bool(const char* key, bool value) {
        Key(key);
        out_ += value ? "true" : "false";
    }
    void Null(const char* key) {
        Key(key);
        out_ += "null";
    }
    std::string Text() const { return out_ + '\n'; }

private:
    // An element: a key inside an object, nothing inside an array (key null).
    void Key(const char* key) {
        if (depth_ > 0) {
            if (!first_)
                out_ += ',';
            out_ += '\n' + std::string(2 * static_cast<std::size_t>(depth_), ' ');
        }
        first_ = false;
        if (key != nullptr)
            out_ += JsonString(key) + ": ";
    }

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
};

void LoadsJson(Json& json, const std::vector<TLoadResponse>& rows) {
    json.Open("loads", '[');
    for (const TLoadResponse& row : rows) {
        json.Open(nullptr, '{');
        json.Number("load_ohm", row.load_ohm);
        json.Number("Q", row.Q);
        json.Number("f0_Hz", row.f0_Hz);
        json.Number("dc_gain_dB", row.dcGain_dB);
        json.Number("gain_at_F_dB", row.gainAtF_dB);
        json.Number("f_minus3dB_Hz", row.fMinus3dB_Hz);
        json.Bool("peak", row.peak.has_value());
        json.Number("peak_dB", row.peak ? std::optional(row.peak->height_dB) : std::nullopt);
        json.Number("peak_Hz", row.peak ? std::optional(row.peak->f_Hz) : std::nullopt);
        json.Close('}');
    }
    json.Close(']');
}

void PairJson(Json& json, const char* key, const TPartPair& pair) {
    json.Open(key, '{');
    json.Number("L_uH", pair.L_uH);
    json.Number("C_uF", pair.C_uF);
    json.Number("f0_Hz", pair.f0_Hz);
    json.Number("Q", pair.Q);
    json.Close('}');
}

} // namespace

std::string TReportWords::Part(double v) const {
    return SignificantText(v, kPartDigits, settings);
}

std::string TReportWords::Frequency(double v) const {
    return SignificantText(v, kFrequencyDigits, settings);
}

std::string TReportWords::Standard(double v) const {
    return CompactText(v, kPartDigits, settings);
}

std::string TReportWords::Db(double v) const {
    return FixedText(v, kDbDecimals, settings);
}

std::string TReportWords::Load(double v) const {
    return std::isinf(v) ? "open" : CompactText(v, kCompactDigits, settings);
}

std::string SignificantText(double value, int significant, const TFormatSettings& settings) {
    if (auto word = NonFiniteWord(value))
        return *word;
    significant = std::clamp(significant, 1, kPrecision);
    if (value == 0)
        return FloatToStrF(0.0L, ffNumber, kPrecision, 0, settings);
    // The digits and the decimal exponent after rounding to `significant`.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = std::atoi(e + 1);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-6) {
        const std::string mantissa(buffer, static_cast<std::size_t>(e - buffer));
        std::string out;
        for (const char c : mantissa)
            out += c == '.' ? EncodeUtf8(settings.DecimalSeparator) : std::string(1, c);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent >= significant - 1)
        return FloatToStrF(std::strtod(buffer, nullptr), ffNumber, kPrecision, 0, settings);
    return FloatToStrF(value, ffNumber, kPrecision, significant - 1 - exponent, settings);
}

std::string CompactText(double value, int significant, const TFormatSettings& settings) {
    std::string text = SignificantText(value, significant, settings);
    const std::string separator = EncodeUtf8(settings.DecimalSeparator);
    const std::size_t mark = separator.empty() ? std::string::npos : text.find(separator);
    if (mark == std::string::npos || text.find('E') != std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.size() - mark == separator.size())
        text.resize(mark);
    return text;
}

std::string FixedText(double value, int decimals, const TFormatSettings& settings) {
    if (auto word = NonFiniteWord(value))
        return *word;
    return FloatToStrF(value, ffNumber, kPrecision, decimals, settings);
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string FormatReportText(const TReport& report, const TWindowTexts& window,
                             const TFormatSettings& settings) {
    const Words w{settings};
    std::string out = "Filter report for R = " + w.Load(report.R_ohm) +
                      " ohm, F = " + w.Load(report.F_Hz) + " Hz\n\n";

    Table values;
    values.Add({"", "L (uH)", "C (uF)"});
    values.Add({"Window shows", window.L, window.C});
    values.Add({"Stored value", w.Part(report.L_uH), w.Part(report.C_uF)});
    values.Add({"Butterworth", w.Part(report.butterworth.L_uH), w.Part(report.butterworth.C_uF)});
    values.Add({"Stored vs Butterworth (%)", w.Part(report.Ldeviation_percent),
                w.Part(report.Cdeviation_percent)});
    out += values.Render();
    out += "\nNominal load, lossless: f0 = " + w.Frequency(report.f0_Hz) +
           " Hz, Q = " + w.Part(report.Q) + "\n\n";

    out += "Loads, " + DcrWords(report.dcr_ohm, w) + ":\n";
    out += LoadTable(report.loads, w);

    if (report.bridge) {
        const TBridgeReport& bridge = *report.bridge;
        out += "\nBridge-tied load (BTL), Butterworth at F:\n";
        Table parts;
        parts.Add({"L per leg (uH)", w.Part(bridge.parts.Lleg_uH)});
        parts.Add({"C across the load (uF)", w.Part(bridge.parts.Cacross_uF)});
        parts.Add({"or C from each side to ground (uF)", w.Part(bridge.parts.Cground_uF)});
        out += parts.Render("  ");
        out += "  Nominal load, lossless: f0 = " + w.Frequency(bridge.f0_Hz) +
               " Hz, Q = " + w.Part(bridge.Q) + "\n";
        out +=
            "  Loads across the bridge, " + DcrWords(2 * report.dcr_ohm, w) + " in the two legs:\n";
        out += LoadTable(bridge.loads, w);
    }

    out += "\nStandard values (" + std::string(SeriesName(report.parts.series)) + "):\n";
    Table parts;
    parts.Add({"", "L (uH)", "C (uF)", "f0 (Hz)", "Q"});
    auto pairRow = [&](const char* name, const TPartPair& pair) {
        parts.Add(
            {name, w.Part(pair.L_uH), w.Part(pair.C_uF), w.Frequency(pair.f0_Hz), w.Part(pair.Q)});
    };
    pairRow("Nearest", report.parts.nearest);
    if (report.parts.bestNeighbour)
        pairRow("Best neighbour", *report.parts.bestNeighbour);
    out += parts.Render("  ");
    if (!report.parts.bestNeighbour)
        out += "  No neighbouring pair has f0 within 10 % of F.\n";

    if (report.fsw_Hz) {
        out += "\nAttenuation at the switching frequency " + w.Frequency(*report.fsw_Hz) +
               " Hz, nominal load: " + w.Db(*report.attenuationAtFsw_dB) + " dB";
        if (report.bridge)
            out += " (BTL " + w.Db(*report.bridge->attenuationAtFsw_dB) + " dB)";
        out += "\n";
    }
    return out;
}

std::string FormatReportJson(const TReport& report, const TWindowTexts& window) {
    Json json;
    json.Open(nullptr, '{');
    json.Number("R_ohm", report.R_ohm);
    json.Number("F_Hz", report.F_Hz);
    json.Number("dcr_ohm", report.dcr_ohm);
    json.Open("window", '{');
    json.String("L_text", window.L);
    json.String("C_text", window.C);
    json.Number("L_uH", report.L_uH);
    json.Number("C_uF", report.C_uF);
    json.Close('}');
    json.Open("butterworth", '{');
    json.Number("L_uH", report.butterworth.L_uH);
    json.Number("C_uF", report.butterworth.C_uF);
    json.Number("L_deviation_percent", report.Ldeviation_percent);
    json.Number("C_deviation_percent", report.Cdeviation_percent);
    json.Close('}');
    json.Open("nominal", '{');
    json.Number("f0_Hz", report.f0_Hz);
    json.Number("Q", report.Q);
    json.Close('}');
    LoadsJson(json, report.loads);
    if (report.bridge) {
        const TBridgeReport& bridge = *report.bridge;
        json.Open("btl", '{');
        json.Number("L_per_leg_uH", bridge.parts.Lleg_uH);
        json.Number("C_across_load_uF", bridge.parts.Cacross_uF);
        json.Number("C_each_side_to_ground_uF", bridge.parts.Cground_uF);
        json.Number("f0_Hz", bridge.f0_Hz);
        json.Number("Q", bridge.Q);
        LoadsJson(json, bridge.loads);
        json.Number("attenuation_at_fsw_dB", bridge.attenuationAtFsw_dB);
        json.Close('}');
    } else {
        json.Null("btl");
    }
    json.Open("series", '{');
    json.String("name", std::string(SeriesName(report.parts.series)));
    PairJson(json, "nearest", report.parts.nearest);
    if (report.parts.bestNeighbour)
        PairJson(json, "best_neighbour", *report.parts.bestNeighbour);
    else
        json.Null("best_neighbour");
    json.Close('}');
    json.Number("fsw_Hz", report.fsw_Hz);
    json.Number("attenuation_at_fsw_dB", report.attenuationAtFsw_dB);
    json.Close('}');
    return json.Text();
}

} // namespace korvane::design
