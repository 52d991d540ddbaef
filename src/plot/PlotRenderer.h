#pragma once

// Draws a report's plot with Qt Charts: the magnitude response in dB over a
// log frequency axis, one labelled curve per load, the level and mark lines.
// Needs a QApplication (any platform; korvane-plot uses offscreen).

#include <QByteArray>

#include "design/PlotData.h"

namespace korvane::plot {

enum class TImageFormat { Svg, Png };

// The finished file's bytes: an SVG document or a PNG image, both 960 x 600.
// Empty when drawing failed.
QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format);

} // namespace korvane::plot
