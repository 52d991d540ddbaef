#include "design/PlotData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "design/ExactResponse.h"
#include "design/ReportFormat.h"

namespace korvane::design {

namespace {

constexpr std::string_view kHeader = "korvane-plot 1";

std::string Number(double value) {
    return RoundTripText(value);
}

// Reads lines and the words at their start.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Line(std::string_view& line) {
        if (text_.empty())
            return false;
        const std::size_t end = text_.find('\n');
        line = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        return true;
    }

    // Takes the word before the next blank (or the end) off `line`.
    static std::string_view Word(std::string_view& line) {
        const std::size_t end = line.find(' ');
        const std::string_view word = line.substr(0, end);
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
        return word;
    }

    static bool ToNumber(std::string_view word, double& value) {
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        return result.ec == std::errc() && result.ptr == word.data() + word.size();
    }

private:
    std::string_view text_;
};

} // namespace

TPlot MakePlot(const TReport& report, const TFormatSettings& settings, int points) {
    TPlot plot;
    const auto hz = [&](double f) { return CompactText(f, 6, settings) + " Hz"; };
    const auto load = [&](double r) {
        return std::isinf(r) ? std::string("open") : CompactText(r, 6, settings) + " ohm";
    };
    // A loudspeaker's curve: "8 ohm + 68 uH".
    const auto rowLoad = [&](const TLoadResponse& row) {
        return row.loadLe_uH > 0
                   ? load(row.load_ohm) + " + " + CompactText(row.loadLe_uH, 6, settings) + " uH"
                   : load(row.load_ohm);
    };
    plot.title = "Magnitude response, R = " + load(report.R_ohm) + ", F = " + hz(report.F_Hz);
    if (report.dcr_ohm > 0)
        plot.title += ", DCR " + load(report.dcr_ohm);
    if (report.zobel)
        plot.title += ", Zobel " + load(report.zobel->R_ohm) + " + " +
                      CompactText(report.zobel->C_uF, 6, settings) + " uF";
    plot.fMin_Hz = report.F_Hz / 100;
    plot.fMax_Hz = std::max(10 * report.F_Hz, report.fsw_Hz ? 2 * *report.fsw_Hz : 0.0);
    plot.levels.push_back({-10 * std::log10(2.0), "-3 dB"});
    plot.marks.push_back({report.F_Hz, "F = " + hz(report.F_Hz)});
    if (report.fsw_Hz)
        plot.marks.push_back({*report.fsw_Hz, "fsw = " + hz(*report.fsw_Hz)});

    points = std::max(points, 2);
    const double span = std::log(plot.fMax_Hz / plot.fMin_Hz);
    auto addCurve = [&](const std::string& label, const TFilter& filter, const TLoadResponse& row) {
        const TExactResponse response(RowNetwork(filter, row, report.zobel));
        TPlotCurve curve{label, {}};
        curve.points.reserve(static_cast<std::size_t>(points));
        for (int i = 0; i < points; ++i) {
            const double f = plot.fMin_Hz * std::exp(span * i / (points - 1));
            curve.points.push_back({f, response.GainDb(f)});
        }
        plot.curves.push_back(std::move(curve));
    };
    for (const TLoadResponse& row : report.loads)
        addCurve(rowLoad(row), report.filter, row);
    if (report.bridge) {
        for (const TBridgeLayoutReport& layout : report.bridge->layouts) {
            // The two splits have the same differential mode: one curve each.
            if (layout.layout == TBridgeLayout::ToGround)
                continue;
            const std::string name =
                layout.layout == TBridgeLayout::Given ? "BTL in hand " : "BTL ";
            const TFilter bridge = DifferentialMode(layout.parts, report.dcr_ohm);
            for (const TLoadResponse& row : layout.loads)
                addCurve(name + rowLoad(row), bridge, row);
        }
    }
    return plot;
}

std::string SerializePlot(const TPlot& plot) {
    std::string out;
    out += kHeader;
    out += "\ntitle " + plot.title + "\nrange " + Number(plot.fMin_Hz) + " " +
           Number(plot.fMax_Hz) + "\n";
    for (const TPlotLine& level : plot.levels)
        out += "level " + Number(level.at) + " " + level.label + "\n";
    for (const TPlotLine& mark : plot.marks)
        out += "mark " + Number(mark.at) + " " + mark.label + "\n";
    for (const TPlotCurve& curve : plot.curves) {
        out += "curve " + std::to_string(curve.points.size()) + " " + curve.label + "\n";
        for (const TPlotPoint& p : curve.points)
            out += Number(p.f_Hz) + " " + Number(p.gain_dB) + "\n";
    }
    out += "end\n";
    return out;
}

std::optional<TPlot> ParsePlot(std::string_view text) {
    Reader reader(text);
    std::string_view line;
    if (!reader.Line(line) || line != kHeader)
        return std::nullopt;
    TPlot plot;
    while (reader.Line(line)) {
        const std::string_view keyword = Reader::Word(line);
        if (keyword == "end")
            return plot;
        if (keyword == "title") {
            plot.title = line;
        } else if (keyword == "range") {
            if (!Reader::ToNumber(Reader::Word(line), plot.fMin_Hz) ||
                !Reader::ToNumber(line, plot.fMax_Hz))
                return std::nullopt;
        } else if (keyword == "level" || keyword == "mark") {
            TPlotLine item;
            if (!Reader::ToNumber(Reader::Word(line), item.at))
                return std::nullopt;
            item.label = line;
            (keyword == "level" ? plot.levels : plot.marks).push_back(std::move(item));
        } else if (keyword == "curve") {
            const std::string_view countWord = Reader::Word(line);
            std::size_t count = 0;
            const auto result =
                std::from_chars(countWord.data(), countWord.data() + countWord.size(), count);
            if (result.ec != std::errc() || result.ptr != countWord.data() + countWord.size() ||
                count > 1'000'000)
                return std::nullopt;
            TPlotCurve curve{std::string(line), {}};
            curve.points.resize(count);
            for (TPlotPoint& p : curve.points) {
                if (!reader.Line(line) || !Reader::ToNumber(Reader::Word(line), p.f_Hz) ||
                    !Reader::ToNumber(line, p.gain_dB))
                    return std::nullopt;
            }
            plot.curves.push_back(std::move(curve));
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt; // no "end": the text was cut short
}

} // namespace korvane::design
