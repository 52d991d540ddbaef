#pragma once

// The curves of a report's plot and the text in which they travel to the
// program that draws them (korvane-plot reads it on standard input), so
// that whatever draws is loaded only when a plot is asked for. No Qt.
//
// The text, one item per line, numbers as shortest round-trip doubles in the
// C locale ("inf" and "nan" allowed for dB):
//
//   korvane-plot 1
//   title <text>
//   range <f_min_Hz> <f_max_Hz>
//   level <dB> <label>          a horizontal line (the -3 dB line)
//   mark <f_Hz> <label>         a vertical line (F, fsw)
//   curve <point count> <label>
//   <f_Hz> <dB>                 point count lines
//   end
//
// Labels and the title run to the end of their line (UTF-8, no line break).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NumberText.h"
#include "design/FilterDesign.h"

namespace korvane::design {

struct TPlotPoint {
    double f_Hz;
    double gain_dB;
};

struct TPlotCurve {
    std::string label;
    std::vector<TPlotPoint> points;
};

struct TPlotLine {
    double at; // dB for a level, Hz for a mark
    std::string label;
};

struct TPlot {
    std::string title;
    double fMin_Hz = 0;
    double fMax_Hz = 0;
    std::vector<TPlotLine> levels;
    std::vector<TPlotLine> marks;
    std::vector<TPlotCurve> curves;
};

// The magnitude response of every load of the report (and of the bridge,
// when it has one) at `points` frequencies evenly spaced on a log scale from
// F/100 to max(10 F, 2 fsw), with the -3 dB level (half power) and marks at
// F and fsw. Labels use the separators given.
TPlot MakePlot(const TReport& report, const TFormatSettings& settings, int points = 400);

std::string SerializePlot(const TPlot& plot);

// The plot back from its text; nullopt when the text does not follow the
// format above.
std::optional<TPlot> ParsePlot(std::string_view text);

} // namespace korvane::design
