#include "design/ReportFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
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

// The text report as it is made: prose and tables in order, each table kept
// both as its cells and as rendered. The text and its blocks come from one
// making, so that what a program shows as blocks is the text, byte for byte.
class ReportText {
public:
    ReportText() = default;
    ReportText(std::string prose) { Append(std::move(prose)); }
    ReportText(const char* prose) : ReportText(std::string(prose)) {}

    static ReportText Table(std::vector<std::vector<std::string>> rows, std::string rendered) {
        ReportText text;
        // A table without rows renders as nothing and is no block.
        if (!rendered.empty())
            text.pieces_.push_back({std::move(rows), std::move(rendered)});
        return text;
    }

    ReportText& operator+=(ReportText other) {
        for (Piece& piece : other.pieces_) {
            if (piece.rows.empty())
                Append(std::move(piece.text));
            else
                pieces_.push_back(std::move(piece));
        }
        return *this;
    }
    ReportText& operator+=(std::string prose) {
        Append(std::move(prose));
        return *this;
    }
    ReportText& operator+=(const char* prose) { return *this += std::string(prose); }
    friend ReportText operator+(ReportText head, ReportText tail) {
        return std::move(head += std::move(tail));
    }
    friend ReportText operator+(ReportText head, std::string tail) {
        return std::move(head += std::move(tail));
    }
    friend ReportText operator+(std::string head, ReportText tail) {
        return ReportText(std::move(head)) + std::move(tail);
    }

    std::string Text() const {
        std::size_t size = 0;
        for (const Piece& piece : pieces_)
            size += piece.text.size();
        std::string text;
        text.reserve(size);
        for (const Piece& piece : pieces_)
            text += piece.text;
        return text;
    }

    std::vector<TReportBlock> Blocks() && {
        std::vector<TReportBlock> blocks;
        blocks.reserve(pieces_.size());
        for (Piece& piece : pieces_) {
            if (piece.rows.empty())
                blocks.push_back({std::move(piece.text), {}});
            else
                blocks.push_back({{}, std::move(piece.rows)});
        }
        return blocks;
    }

private:
    // Prose has no rows; a table has its rows and its rendering.
    struct Piece {
        std::vector<std::vector<std::string>> rows;
        std::string text;
    };

    // Prose joins the prose before it: the blocks alternate.
    void Append(std::string prose) {
        if (prose.empty())
            return;
        if (!pieces_.empty() && pieces_.back().rows.empty())
            pieces_.back().text += prose;
        else
            pieces_.push_back({{}, std::move(prose)});
    }

    std::vector<Piece> pieces_;
};

// Columns of cells; the first is left-aligned, the others right-aligned.
class Table {
public:
    void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    // Once, as the table is done with: its cells move into the text.
    ReportText Render(const std::string& indent = "") && {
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
        return ReportText::Table(std::move(rows_), std::move(out));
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

std::string ZobelWords(const TZobel& zobel, const Words& w) {
    return w.Load(zobel.R_ohm) + " ohm + " + w.Standard(zobel.C_uF) + " uF";
}

// A load's cell: "8", "open", "8 + 68 uH".

ReportText LoadTable(const std::vector<TLoadResponse>& rows, const Words& w) {
    Table table;
    table.Add({"Load (ohm)", "Q", "f0 (Hz)", "Gain at F (dB)", "-3 dB (Hz)", "Peak (dB)",
               "Peak at (Hz)"});
    for (const TLoadResponse& row : rows) {
        const auto [peak, peakAt] = w.PeakCells(row.peak);
        // A load with no single f0 or Q shows none.
        table.Add({w.LoadCell(row), row.secondOrder ? w.Part(row.Q) : "-",
                   row.secondOrder ? w.Frequency(row.f0_Hz) : "-", w.Db(row.gainAtF_dB),
                   w.Frequency(row.fMinus3dB_Hz), peak, peakAt});
    }
    return std::move(table).Render("  ");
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
    // A load in ohms, or "open".
    void Load(const char* key, double value) {
        Key(key);
        out_ += std::isinf(value) ? "\"open\"" : JsonNumber(value);
    }
    // A capacitor of a bridge, null when it is not fitted.
    void Fitted(const char* key, double value) {
        Number(key, value > 0 ? std::optional(value) : std::nullopt);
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

// The ratings, the output and the tolerances: one column (or one block) per
// filter the report analyses, single-ended first, then the bridge's.
constexpr int kRatingDigits = 4; // currents, voltages, powers, impedances, delays
constexpr int kToleranceQDigits = 4;
constexpr int kPhaseDecimals = 2;

// What a bridge layout is called in a column; `shared` for what both splits
// have in common (their differential mode).
std::string LayoutColumn(TBridgeLayout layout, bool shared) {
    switch (layout) {
    case TBridgeLayout::Across:
        return shared ? "BTL, either split" : "BTL, C across";
    case TBridgeLayout::ToGround:
        return "BTL, C to ground";
    case TBridgeLayout::Given:
        break;
    }
    return "BTL in hand";
}

// The layouts whose differential mode differs: the splits share one.
std::vector<const TBridgeLayoutReport*> DistinctDifferentialModes(const TReport& report) {
    std::vector<const TBridgeLayoutReport*> layouts;
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            if (layout.layout != TBridgeLayout::ToGround)
                layouts.push_back(&layout);
    return layouts;
}

ReportText OutputText(const TReport& report, const Words& w) {
    std::vector<std::pair<std::string, const TOutputResponse*>> columns{
        {"Single-ended", &report.output}};
    for (const TBridgeLayoutReport* layout : DistinctDifferentialModes(report))
        columns.push_back({LayoutColumn(layout->layout, true), &layout->output});
    Table table;
    std::vector<std::string> head{""};
    for (const auto& column : columns)
        head.push_back(column.first);
    table.Add(head);
    auto row = [&](const std::string& name, auto value, auto text) {
        std::vector<std::string> cells{name};
        for (const auto& column : columns)
            cells.push_back(text(value(*column.second)));
        table.Add(cells);
    };
    const auto ohm = [&](double v) { return SignificantText(v, kRatingDigits, w.settings); };
    const auto us = [&](double v) { return SignificantText(v * 1e6, kRatingDigits, w.settings); };
    const auto deg = [&](double v) { return FixedText(v, kPhaseDecimals, w.settings); };
    row(
        "|Z_out| at 1,000 Hz (ohm)", [](const TOutputResponse& o) { return o.zOutAt1kHz_ohm; },
        ohm);
    row(
        "|Z_out| at " + w.Load(report.F_Hz / 2) + " Hz (ohm)",
        [](const TOutputResponse& o) { return o.zOutAtHalfF_ohm; }, ohm);
    row(
        "|Z_out| at " + w.Load(report.F_Hz) + " Hz (ohm)",
        [](const TOutputResponse& o) { return o.zOutAtF_ohm; }, ohm);
    row(
        "Phase at F (deg)", [](const TOutputResponse& o) { return o.phaseAtF_deg; }, deg);
    row(
        "Group delay at DC (us)", [](const TOutputResponse& o) { return o.groupDelayAtDc_s; }, us);
    row(
        "Group delay at F (us)", [](const TOutputResponse& o) { return o.groupDelayAtF_s; }, us);
    return "\nAt the nominal load: the filter's output impedance seen from the load, the\n"
           "response's phase and group delay" +
           std::string(report.zobel ? " (with the Zobel network)" : "") + ":\n" +
           std::move(table).Render("  ");
}

// A ratings column: the single-ended filter or one bridge layout.
std::string RatingsColumn(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "BTL across";
    case TBridgeLayout::ToGround:
        return "BTL to ground";
    case TBridgeLayout::Given:
        break;
    }
    return "BTL in hand";
}

// A capacitor's row: whose it is and where it sits.
std::string CapacitorRow(const std::string& column, TCapacitorPlace place) {
    switch (place) {
    case TCapacitorPlace::Output:
        return column;
    case TCapacitorPlace::AcrossLoad:
        return column == "BTL in hand" ? "In hand, across" : "BTL, across";
    case TCapacitorPlace::ToGround:
        break;
    }
    return column == "BTL in hand" ? "In hand, to ground (each)" : "BTL, to ground (each)";
}

ReportText RatingsText(const TReport& report, const Words& w) {
    std::vector<std::pair<std::string, const TRatings*>> columns{
        {"Single-ended", &*report.ratings}};
    if (report.bridge)
        for (const TBridgeLayoutReport& layout : report.bridge->layouts)
            columns.push_back({RatingsColumn(layout.layout), &*layout.ratings});
    const auto number = [&](double v) { return SignificantText(v, kRatingDigits, w.settings); };
    const auto optional = [&](const std::optional<double>& v) { return v ? number(*v) : "-"; };

    Table table;
    std::vector<std::string> head{""};
    for (const auto& column : columns)
        head.push_back(column.first);
    table.Add(head);
    auto row = [&](const std::string& name, auto text) {
        std::vector<std::string> cells{name};
        for (const auto& column : columns)
            cells.push_back(text(*column.second));
        table.Add(cells);
    };
    row("Peak load current (A)", [&](const TRatings& r) { return number(r.peakCurrent_A); });
    row("Peak load voltage (V)", [&](const TRatings& r) { return number(r.fullScaleVoltage_V); });
    row("Sine power (W)", [&](const TRatings& r) { return number(r.fullScalePower_W); });
    const bool fsw = report.fsw_Hz.has_value();
    if (fsw) {
        row("Differential ripple (A)",
            [&](const TRatings& r) { return number(r.ripple->differential_App); });
        row("  at (Hz)",
            [&](const TRatings& r) { return w.Frequency(r.ripple->differentialAt_Hz); });
        row("Common-mode ripple (A)",
            [&](const TRatings& r) { return optional(r.ripple->commonMode_App); });
        row("Inductor ripple (A)",
            [&](const TRatings& r) { return number(r.ripple->inductor_App); });
        row("Saturation, at least (A)",
            [&](const TRatings& r) { return optional(r.saturationCurrent_A); });
        row("Inductor RMS current (A)",
            [&](const TRatings& r) { return optional(r.rmsCurrent_A); });
        row("DCR loss, each (W)", [&](const TRatings& r) { return optional(r.dcrLoss_W); });
    }
    if (report.zobel)
        row("Zobel resistor at F (W)", [&](const TRatings& r) { return optional(r.zobelPower_W); });

    const std::string stage = "Ratings for a full-scale sine into " + w.Load(report.R_ohm) +
                              " ohm, PVCC = " + w.Load(*report.supply_V) +
                              " V, rds = " + w.Load(report.rdson_ohm) + " ohm,";
    const std::string rest =
        DcrWords(report.dcr_ohm, w) +
        (report.bridge ? ", bridge " + std::string(ModulationName(report.bridge->modulation))
                       : std::string()) +
        (fsw ? "; ripples peak to peak" : "") + ":";
    ReportText out = "\n" + stage + (stage.size() + 1 + rest.size() > 80 ? "\n" : " ") + rest +
                     "\n" + std::move(table).Render("  ");
    if (!fsw)
        out += "  (the ripple, the saturation and RMS currents and the DCR loss need --fsw)\n";

    Table capacitors;
    capacitors.Add({"Capacitors", "C (uF)", "Voltage (V)", "RMS at F (A)", "Ripple (V p-p)"});
    bool bipolar = false;
    for (const auto& column : columns) {
        for (const TCapacitorRating& c : column.second->capacitors) {
            const std::string peak = w.Load(c.peakVoltage_V);
            bipolar = bipolar || c.bipolar;
            capacitors.Add({CapacitorRow(column.first, c.place), w.Part(c.C_uF),
                            c.bipolar ? "-" + peak + " to " + peak : "0 to " + peak,
                            number(c.rmsCurrentAtF_A), optional(c.rippleVoltage_Vpp)});
        }
    }
    out += std::move(capacitors).Render("  ");
    if (bipolar)
        out += "  (across a bridge's load the voltage reverses: a non-polarised part)\n";
    return out;
}

std::string PercentWords(double percent, const Words& w) {
    return "+-" + w.Load(percent) + " %";
}

std::string CornerWords(const TToleranceReport& t, std::size_t index, const Words& w) {
    const TCorner& corner = t.corners[index];
    std::string out;
    auto part = [&](const char* name, double percent, TLimit limit) {
        if (percent == 0)
            return;
        if (!out.empty())
            out += ", ";
        out += std::string(name) + (limit == TLimit::High ? " +" : " -") + w.Load(percent) + " %";
    };
    part("L", t.tolerance.L_percent, corner.L);
    part("C", t.tolerance.C_percent, corner.C);
    return out.empty() ? "-" : out;
}

ReportText TolerancesText(const TReport& report, const Words& w) {
    const TTolerance& tolerance = report.tolerances->tolerance;
    Table table;
    table.Add({"", "Lowest", "Corner", "Highest", "Corner"});
    auto block = [&](const std::string& name, const TToleranceReport& t) {
        table.Add({name});
        // A value that cannot be computed has no corner.
        auto corner = [&](const TExtreme& extreme) {
            return std::isnan(extreme.value) ? std::string("-") : CornerWords(t, extreme.corner, w);
        };
        auto row = [&](const char* what, const TToleranceRange& range, auto text) {
            table.Add({std::string("  ") + what, text(range.lowest.value), corner(range.lowest),
                       text(range.highest.value), corner(range.highest)});
        };
        row("f0 (Hz)", t.f0_Hz, [&](double v) { return w.Frequency(v); });
        row("Q", t.Q, [&](double v) { return SignificantText(v, kToleranceQDigits, w.settings); });
        row("Gain at F (dB)", t.gainAtF_dB, [&](double v) { return w.Db(v); });
    };
    block("Single-ended", *report.tolerances);
    for (const TBridgeLayoutReport* layout : DistinctDifferentialModes(report))
        block(LayoutColumn(layout->layout, true), *layout->tolerances);
    // A part without a tolerance is exact.
    std::string parts;
    for (const auto& [name, percent] :
         {std::pair{"L", tolerance.L_percent}, std::pair{"C", tolerance.C_percent}})
        if (percent > 0)
            parts +=
                (parts.empty() ? " " : ", ") + std::string(name) + " " + PercentWords(percent, w);
    const std::string heading = "Tolerances" + parts + ": the four corners at the nominal load,";
    const std::string rest = std::string("with the DCR") +
                             (report.zobel ? " (the gain at F with the Zobel network)" : "") + ":";
    return "\n" + heading + (heading.size() + 1 + rest.size() > 80 ? "\n" : " ") + rest + "\n" +
           std::move(table).Render("  ");
}

// Everything the report adds for buying the parts, after the attenuation.
ReportText PartsToBuyText(const TReport& report, const Words& w) {
    ReportText out = OutputText(report, w);
    if (report.ratings)
        out += RatingsText(report, w);
    if (report.tolerances)
        out += TolerancesText(report, w);
    return out;
}

void OutputJson(Json& json, const TOutputResponse& output) {
    json.Open("output", '{');
    json.Number("Z_out_at_1kHz_ohm", output.zOutAt1kHz_ohm);
    json.Number("Z_out_at_half_F_ohm", output.zOutAtHalfF_ohm);
    json.Number("Z_out_at_F_ohm", output.zOutAtF_ohm);
    json.Number("phase_at_F_deg", output.phaseAtF_deg);
    json.Number("group_delay_at_DC_s", output.groupDelayAtDc_s);
    json.Number("group_delay_at_F_s", output.groupDelayAtF_s);
    json.Close('}');
}

const char* CapacitorPlaceKey(TCapacitorPlace place) {
    switch (place) {
    case TCapacitorPlace::Output:
        return "output";
    case TCapacitorPlace::AcrossLoad:
        return "across_load";
    case TCapacitorPlace::ToGround:
        break;
    }
    return "to_ground";
}

void RatingsJson(Json& json, const std::optional<TRatings>& ratings) {
    if (!ratings) {
        json.Null("ratings");
        return;
    }
    const TRatings& r = *ratings;
    json.Open("ratings", '{');
    json.Number("peak_current_A", r.peakCurrent_A);
    json.Number("full_scale_voltage_V", r.fullScaleVoltage_V);
    json.Number("full_scale_power_W", r.fullScalePower_W);
    if (r.ripple) {
        json.Open("ripple", '{');
        json.Number("differential_App", r.ripple->differential_App);
        json.Number("differential_at_Hz", r.ripple->differentialAt_Hz);
        json.Number("common_mode_App", r.ripple->commonMode_App);
        json.Number("inductor_App", r.ripple->inductor_App);
        json.Close('}');
    } else {
        json.Null("ripple");
    }
    json.Number("saturation_current_A", r.saturationCurrent_A);
    json.Number("rms_current_A", r.rmsCurrent_A);
    json.Number("dcr_loss_W", r.dcrLoss_W);
    json.Open("capacitors", '[');
    for (const TCapacitorRating& c : r.capacitors) {
        json.Open(nullptr, '{');
        json.String("place", CapacitorPlaceKey(c.place));
        json.Number("C_uF", c.C_uF);
        json.Number("peak_voltage_V", c.peakVoltage_V);
        json.Bool("bipolar", c.bipolar);
        json.Number("rms_current_at_F_A", c.rmsCurrentAtF_A);
        json.Number("ripple_voltage_Vpp", c.rippleVoltage_Vpp);
        json.Close('}');
    }
    json.Close(']');
    json.Number("zobel_power_W", r.zobelPower_W);
    json.Close('}');
}

void TolerancesJson(Json& json, const std::optional<TToleranceReport>& tolerances) {
    if (!tolerances) {
        json.Null("tolerances");
        return;
    }
    const TToleranceReport& t = *tolerances;
    const auto limit = [](TLimit l) { return std::string(l == TLimit::High ? "high" : "low"); };
    json.Open("tolerances", '{');
    json.Number("L_percent", t.tolerance.L_percent);
    json.Number("C_percent", t.tolerance.C_percent);
    json.Open("corners", '[');
    for (const TCorner& corner : t.corners) {
        json.Open(nullptr, '{');
        json.String("L", limit(corner.L));
        json.String("C", limit(corner.C));
        json.Number("L_uH", corner.filter.L_uH);
        json.Number("C_uF", corner.filter.C_uF);
        json.Number("f0_Hz", corner.f0_Hz);
        json.Number("Q", corner.Q);
        json.Number("gain_at_F_dB", corner.gainAtF_dB);
        json.Close('}');
    }
    json.Close(']');
    const std::pair<const char*, const TToleranceRange*> ranges[] = {
        {"f0_Hz", &t.f0_Hz}, {"Q", &t.Q}, {"gain_at_F_dB", &t.gainAtF_dB}};
    for (const auto& [key, range] : ranges) {
        json.Open(key, '{');
        json.Number("lowest", range->lowest.value);
        json.Number("lowest_corner", static_cast<double>(range->lowest.corner));
        json.Number("highest", range->highest.value);
        json.Number("highest_corner", static_cast<double>(range->highest.corner));
        json.Close('}');
    }
    json.Close('}');
}

// A bridge layout's part of the above.
void LayoutPartsToBuyJson(Json& json, const TBridgeLayoutReport& layout) {
    OutputJson(json, layout.output);
    RatingsJson(json, layout.ratings);
    TolerancesJson(json, layout.tolerances);
}

void PartsToBuyJson(Json& json, const TReport& report) {
    if (report.zobel) {
        json.Open("zobel", '{');
        json.Number("R_ohm", report.zobel->R_ohm);
        json.Number("C_uF", report.zobel->C_uF);
        json.Close('}');
    } else {
        json.Null("zobel");
    }
    json.Number("supply_V", report.supply_V);
    json.Number("rdson_ohm", report.rdson_ohm);
    OutputJson(json, report.output);
    RatingsJson(json, report.ratings);
    TolerancesJson(json, report.tolerances);
}

void LoadsJson(Json& json, const std::vector<TLoadResponse>& rows) {
    json.Open("loads", '[');
    for (const TLoadResponse& row : rows) {
        json.Open(nullptr, '{');
        json.Load("load_ohm", row.load_ohm);
        // A load with no single f0 or Q has none: null.
        json.Number("Q", row.secondOrder ? std::optional(row.Q) : std::nullopt);
        json.Number("f0_Hz", row.secondOrder ? std::optional(row.f0_Hz) : std::nullopt);
        json.Number("dc_gain_dB", row.dcGain_dB);
        json.Number("gain_at_F_dB", row.gainAtF_dB);
        json.Number("f_minus3dB_Hz", row.fMinus3dB_Hz);
        if (row.peak && std::isnan(row.peak->height_dB))
            json.String("peak", "n/a");
        else
            json.Bool("peak", IsPeaked(row.peak));
        json.Number("peak_dB", row.peak ? std::optional(row.peak->height_dB) : std::nullopt);
        json.Number("peak_Hz", row.peak ? std::optional(row.peak->f_Hz) : std::nullopt);
        json.Number("Le_uH", row.loadLe_uH);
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

void ChoiceJson(Json& json, const TSeriesChoice& choice) {
    PairJson(json, "nearest", choice.nearest);
    if (choice.bestNeighbour)
        PairJson(json, "best_neighbour", *choice.bestNeighbour);
    else
        json.Null("best_neighbour");
}

void BridgePartsJson(Json& json, const TBridge& parts) {
    json.Number("L_per_leg_uH", parts.Lleg_uH);
    json.Fitted("C_across_load_uF", parts.Cacross_uF);
    json.Fitted("C_each_side_to_ground_uF", parts.Cground_uF);
}

const char* LayoutKey(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "across";
    case TBridgeLayout::ToGround:
        return "to_ground";
    case TBridgeLayout::Given:
        break;
    }
    return "in_hand";
}

const char* LayoutName(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "Split, C across";
    case TBridgeLayout::ToGround:
        return "Split, C to ground";
    case TBridgeLayout::Given:
        break;
    }
    return "In hand";
}

void BridgeJson(Json& json, const TBridgeReport& bridge) {
    json.Open("btl", '{');
    json.String("modulation", std::string(ModulationName(bridge.modulation)));
    json.Number("differential_ripple_Hz", bridge.differentialRipple_Hz);
    json.Open("layouts", '[');
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        json.Open(nullptr, '{');
        json.String("layout", LayoutKey(layout.layout));
        BridgePartsJson(json, layout.parts);
        if (layout.butterworth) {
            json.Open("butterworth", '{');
            BridgePartsJson(json, *layout.butterworth);
            json.Close('}');
        } else {
            json.Null("butterworth");
        }
        if (layout.standard) {
            json.Open("standard", '{');
            ChoiceJson(json, *layout.standard);
            json.Close('}');
        } else {
            json.Null("standard");
        }
        json.Open("differential", '{');
        json.Number("f0_Hz", layout.f0_Hz);
        json.Number("Q", layout.Q);
        LoadsJson(json, layout.loads);
        json.Number("attenuation_dB", layout.differentialAttenuation_dB);
        json.Close('}');
        json.Open("common_mode", '{');
        json.Number("f0_Hz", layout.commonMode.f0_Hz);
        json.Number("Q", layout.commonMode.Q);
        json.Number("attenuation_at_fsw_dB", layout.commonMode.attenuationAtFsw_dB);
        json.Bool("at_differential_f0", layout.commonMode.atDifferentialF0);
        json.Close('}');
        LayoutPartsToBuyJson(json, layout);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
}

ReportText BridgeText(const TBridgeReport& bridge, double dcr_ohm, const Words& w) {
    ReportText out = "\nBridge-tied load (BTL), " + std::string(ModulationName(bridge.modulation)) +
                     " modulation: the filter split over the two legs,\n"
                     "  L/2 per leg and C across the load or 2C from each side to ground:\n";
    Table parts;
    parts.Add({"", "L per leg (uH)", "C across (uF)", "C to ground (uF)", "f0 (Hz)", "Q"});
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        parts.Add({LayoutName(layout.layout), w.Part(layout.parts.Lleg_uH),
                   w.Fitted(layout.parts.Cacross_uF), w.Fitted(layout.parts.Cground_uF),
                   w.Frequency(layout.f0_Hz), w.Part(layout.Q)});
        if (layout.butterworth)
            parts.Add({std::string("  Butterworth"), w.Part(layout.butterworth->Lleg_uH),
                       w.Fitted(layout.butterworth->Cacross_uF),
                       w.Fitted(layout.butterworth->Cground_uF)});
    }
    out += std::move(parts).Render("  ");
    out += "  (f0 and Q: the differential mode at the nominal load, lossless)\n";

    const std::string legs = DcrWords(2 * dcr_ohm, w) + " in the two legs";
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        // The two splits share their differential mode: one table for both.
        if (layout.layout == TBridgeLayout::ToGround)
            continue;
        out += layout.layout == TBridgeLayout::Given
                   ? "  Loads across the bridge in hand, " + legs + ":\n"
                   : "  Loads across the bridge, either split, " + legs + ":\n";
        out += LoadTable(layout.loads, w);
    }

    out += "  Common mode (both outputs together), " + DcrWords(dcr_ohm, w) + " per leg:\n";
    Table common;
    common.Add({"", "f_cm (Hz)", "Q_cm"});
    std::string notes;
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        const TCommonModeReport& mode = layout.commonMode;
        if (!mode.f0_Hz) {
            common.Add({LayoutName(layout.layout), "none", "-"});
            notes += "  " + std::string(LayoutName(layout.layout)) +
                     ": a capacitor across the load filters no common mode.\n";
            continue;
        }
        common.Add({LayoutName(layout.layout), w.Frequency(*mode.f0_Hz), w.Part(*mode.Q)});
        if (mode.atDifferentialF0)
            notes += "  " + std::string(LayoutName(layout.layout)) + ": f_cm lands on f0 (" +
                     w.Frequency(*mode.f0_Hz) + " Hz), the top of the pass band.\n";
    }
    out += std::move(common).Render("  ") + notes;
    return out;
}

ReportText AttenuationText(const TReport& report, const Words& w) {
    ReportText out = "\nAttenuation at the switching frequency " + w.Frequency(*report.fsw_Hz) +
                     " Hz, nominal load: " + w.Db(*report.attenuationAtFsw_dB) + " dB\n";
    if (!report.bridge)
        return out;
    const TBridgeReport& bridge = *report.bridge;
    out += "Across the bridge, " + std::string(ModulationName(bridge.modulation)) +
           ": differential ripple at " + w.Frequency(*bridge.differentialRipple_Hz) +
           " Hz, common mode at " + w.Frequency(*report.fsw_Hz) + " Hz:\n";
    Table table;
    table.Add({"", "Differential (dB)", "Common mode (dB)"});
    for (const TBridgeLayoutReport& layout : bridge.layouts)
        table.Add({LayoutName(layout.layout), w.Db(*layout.differentialAttenuation_dB),
                   w.Db(*layout.commonMode.attenuationAtFsw_dB)});
    return out + std::move(table).Render("  ");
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

std::string TReportWords::LoadCell(const TLoadResponse& row) const {
    if (row.loadLe_uH > 0)
        return Load(row.load_ohm) + " + " + Load(row.loadLe_uH) + " uH";
    return Load(row.load_ohm);
}

std::string TReportWords::Fitted(double v) const {
    return v > 0 ? Part(v) : "-";
}

std::pair<std::string, std::string>
TReportWords::PeakCells(const std::optional<TPeak>& peak) const {
    if (!peak)
        return {"none", "-"};
    if (std::isnan(peak->height_dB) || IsPeaked(peak))
        return {Db(peak->height_dB), Frequency(peak->f_Hz)};
    return {"flat", "-"};
}

std::string SignificantText(double value, int significant, const TFormatSettings& settings) {
    if (auto word = NonFiniteWord(value))
        return *word;
    significant = std::clamp(significant, 1, kPrecision);
    if (value == 0)
        return FloatToStrF(0.0L, ffNumber, kPrecision, 0, settings);
    // The digits and the decimal exponent after rounding to `significant`,
    // in the C locale's form ("4.49e+01") whatever the process's locale.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, significant - 1);
    const std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = digits.find('e');
    int exponent = 0;
    const char* exponentStart = buffer + e + 1 + (digits[e + 1] == '+');
    std::from_chars(exponentStart, written.ptr, exponent);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-6) {
        std::string out;
        for (const char c : digits.substr(0, e))
            out += c == '.' ? EncodeUtf8(settings.DecimalSeparator) : std::string(1, c);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent >= significant - 1) {
        double rounded = value;
        std::from_chars(buffer, written.ptr, rounded);
        return FloatToStrF(rounded, ffNumber, kPrecision, 0, settings);
    }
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

std::string RoundTripText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::string JsonNumber(double value) {
    if (std::isnan(value))
        return "\"n/a\"";
    if (std::isinf(value))
        return value > 0 ? "\"unbounded\"" : "\"-unbounded\"";
    return RoundTripText(value);
}

std::string JsonString(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

namespace {

ReportText MakeReportText(const TReport& report, const TWindowTexts& window,
                          const TFormatSettings& settings) {
    const Words w{settings};
    ReportText out = "Filter report for R = " + w.Load(report.R_ohm) +
                     " ohm, F = " + w.Load(report.F_Hz) + " Hz\n\n";

    Table values;
    values.Add({"", "L (uH)", "C (uF)"});
    values.Add({"Window shows", window.L, window.C});
    values.Add({"Stored value", w.Part(report.L_uH), w.Part(report.C_uF)});
    values.Add({"Butterworth", w.Part(report.butterworth.L_uH), w.Part(report.butterworth.C_uF)});
    values.Add({"Stored vs Butterworth (%)", w.Part(report.Ldeviation_percent),
                w.Part(report.Cdeviation_percent)});
    const std::string inHand = report.partsInHand ? ", parts in hand" : "";
    if (const auto& given = report.partsInHand) {
        values.Add({"In hand", w.Part(given->parts.L_uH), w.Part(given->parts.C_uF)});
        values.Add({"In hand vs Butterworth (%)", w.Part(given->Ldeviation_percent),
                    w.Part(given->Cdeviation_percent)});
    }
    out += std::move(values).Render();
    out += "\nNominal load, lossless" + inHand + ": f0 = " + w.Frequency(report.f0_Hz) +
           " Hz, Q = " + w.Part(report.Q) + "\n\n";

    if (report.zobel)
        out += "Zobel network across the load (across a bridge): " + ZobelWords(*report.zobel, w) +
               ", in every response below.\n\n";
    out += "Loads" + inHand + ", " + DcrWords(report.dcr_ohm, w) + ":\n";
    out += LoadTable(report.loads, w);

    if (report.bridge)
        out += BridgeText(*report.bridge, report.dcr_ohm, w);

    out += "\nStandard values (" + std::string(SeriesName(report.parts.series)) + "):\n";
    Table parts;
    parts.Add({"", "L (uH)", "C (uF)", "f0 (Hz)", "Q"});
    std::string missing;
    // `bridge`: the layout's words before each row, empty for the filter.
    auto choiceRows = [&](const std::string& bridge, const TSeriesChoice& choice) {
        auto pairRow = [&](const std::string& row, const TPartPair& pair) {
            parts.Add({row, w.Part(pair.L_uH), w.Part(pair.C_uF), w.Frequency(pair.f0_Hz),
                       w.Part(pair.Q)});
        };
        pairRow(bridge.empty() ? "Nearest" : bridge + ", nearest", choice.nearest);
        if (choice.bestNeighbour)
            pairRow(bridge.empty() ? "Best neighbour" : bridge + ", best neighbour",
                    *choice.bestNeighbour);
        else
            missing += "  " + (bridge.empty() ? "N" : bridge + ": n") +
                       "o neighbouring pair has f0 within 10 % of F.\n";
    };
    choiceRows("", report.parts);
    if (report.bridge) {
        for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
            if (!layout.standard)
                continue;
            const std::string name =
                layout.layout == TBridgeLayout::Across ? "BTL, C across" : "BTL, C to ground";
            choiceRows(name, *layout.standard);
        }
    }
    out += std::move(parts).Render("  ") + missing;
    if (report.bridge)
        out += "  (BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)\n";

    if (report.fsw_Hz)
        out += AttenuationText(report, w);
    out += PartsToBuyText(report, w);
    return out;
}

} // namespace

std::string FormatReportText(const TReport& report, const TWindowTexts& window,
                             const TFormatSettings& settings) {
    return MakeReportText(report, window, settings).Text();
}

std::vector<TReportBlock> FormatReportBlocks(const TReport& report, const TWindowTexts& window,
                                             const TFormatSettings& settings) {
    return MakeReportText(report, window, settings).Blocks();
}

std::string FormatReportJson(const TReport& report, const TWindowTexts& window) {
    Json json;
    json.Open(nullptr, '{');
    json.Number("format_version", kReportFormatVersion);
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
    if (const auto& given = report.partsInHand) {
        json.Open("parts_in_hand", '{');
        json.Number("L_uH", given->parts.L_uH);
        json.Number("C_uF", given->parts.C_uF);
        json.Number("L_deviation_percent", given->Ldeviation_percent);
        json.Number("C_deviation_percent", given->Cdeviation_percent);
        json.Close('}');
    } else {
        json.Null("parts_in_hand");
    }
    json.Open("nominal", '{');
    json.Number("f0_Hz", report.f0_Hz);
    json.Number("Q", report.Q);
    json.Close('}');
    LoadsJson(json, report.loads);
    if (report.bridge)
        BridgeJson(json, *report.bridge);
    else
        json.Null("btl");
    json.Open("series", '{');
    json.String("name", std::string(SeriesName(report.parts.series)));
    ChoiceJson(json, report.parts);
    json.Close('}');
    json.Number("fsw_Hz", report.fsw_Hz);
    json.Number("attenuation_at_fsw_dB", report.attenuationAtFsw_dB);
    if (report.fsw_Hz)
        json.Bool("fsw_not_above_F", report.fswNotAboveF);
    else
        json.Null("fsw_not_above_F");
    PartsToBuyJson(json, report);
    json.Close('}');
    return json.Text();
}

std::vector<std::string> ReportWarnings(const TReport& report, const TFormatSettings& settings) {
    std::vector<std::string> warnings;
    if (report.fsw_Hz && report.fswNotAboveF) {
        const Words w{settings};
        warnings.push_back("the switching frequency " + w.Load(*report.fsw_Hz) +
                           " Hz is not above F = " + w.Load(report.F_Hz) +
                           " Hz: the filter does not attenuate its ripple");
    }
    return warnings;
}

} // namespace korvane::design
