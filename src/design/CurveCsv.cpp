/*
 * Turns a report into a CSV table by evaluating exact responses, not by copying plot points. The
 * gain and phase plots supply the frequencies, and the gain plot alone supplies the columns. Each
 * column keeps its own TExactResponse, built once and then evaluated row by row.
 */
#include "design/CurveCsv.h"

#include <algorithm>
#include <charconv>

#include "design/ExactResponse.h"
#include "design/PlotData.h"

namespace korvane::design {

namespace {

void AppendNumber(std::string& out, double value) {
    // 32 characters are enough for the longest shortest-form double, 24 in
    // -2.2250738585072014e-308, so the conversion cannot run out of room and its error code is not
    // tested.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

struct TColumn {
    std::string name;
    TExactResponse response;
};

} // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // A quote is written twice inside the quoted field, so a"b comes out as "a""b".
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string FormatCurvesCsv(const TReport& report) {
    // Other programs read the file: the same bytes under every locale.
    const TFormatSettings plain{U'.', 0};
    const TPlot gain = MakePlot(report, plain, TPlotQuantity::Gain);
    const TPlot phase = MakePlot(report, plain, TPlotQuantity::Phase);

    std::vector<double> frequencies;
    for (const TPlot* plot : {&gain, &phase})
        for (const TPlotPanel& panel : plot->panels)
            for (const TPlotCurve& curve : panel.curves)
                for (const TPlotPoint& point : curve.points)
                    frequencies.push_back(point.f_Hz);
    std::sort(frequencies.begin(), frequencies.end());
    // unique drops equal neighbours only, so the sort has to come first.
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

    std::vector<TColumn> columns;
    for (const TPlotPanel& panel : gain.panels) {
        for (const TPlotCurve& curve : panel.curves) {
            // A curve without a network gets no column, though its sample frequencies stay in the
            // first one.
            if (!curve.network)
                continue;
            columns.push_back({panel.title.empty() ? curve.label : panel.title + ": " + curve.label,
                               TExactResponse(*curve.network)});
        }
    }

    std::string out = "f (Hz)";
    for (const TColumn& column : columns)
        out += "," + CsvField(column.name + " gain (dB)") + "," +
               CsvField(column.name + " phase (deg)");
    out += '\n';
    for (const double f : frequencies) {
        AppendNumber(out, f);
        for (const TColumn& column : columns) {
            out += ',';
            AppendNumber(out, column.response.GainDb(f));
            out += ',';
            AppendNumber(out, column.response.PhaseDeg(f));
        }
        out += '\n';
    }
    return out;
}

} // namespace korvane::design
