#pragma once

// Draws a report's plot with Qt Charts: the magnitude response in dB over a
// log frequency axis, one chart per panel stacked from top to bottom, one
// labelled curve per load, the level and mark lines with their labels
// beside them, the frequency ticks as the plot names them, a legend that
// wraps to the panel's width, and in each panel's bottom left a chart of the
// pass band on its own scale. The value axes, the colours and dashes, where
// a curve leaves the top or the bottom and why nothing is drawn are the
// plot's own (design/PlotData.h): this only translates them to Qt Charts.
// Needs a QApplication (any platform; korvane-plot uses a windowless one).

#include <QByteArray>
#include <QGraphicsScene>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <vector>

#include "design/PlotData.h"

namespace korvane::plot {

enum class TImageFormat { Svg, Png };

// The pen of a curve style, as design::CurveLook describes it, and of any
// line the plot describes (design::LineLook).
QPen CurvePen(int style);
QPen LinePen(const design::TLineLook& look);
// The pen of a curve's dashed stretch (design::TPlotCurve::dashed): its
// colour and width, dashed, or dotted where the curve itself is dashed.
QPen DashedPen(int style);

// A curve's drawn points cut where it enters or leaves one of `dashed`
// (frequencies in the points' own unit): a segment is dashed when its middle
// on the log axis lies within one. One solid piece without stretches.
struct TCurvePiece {
    QList<QPointF> points;
    bool dashed = false;
};
std::vector<TCurvePiece> CurvePieces(const std::vector<design::TPlotCurve::TDashed>& dashed,
                                     const QList<QPointF>& points);

// The size of the drawing: 960 x 600 for one panel, 400 more for each
// further one.
QSize PlotSize(const design::TPlot& plot);

// The finished file's bytes: an SVG document or a PNG image of PlotSize,
// the text in Liberation Sans. Empty when the plot has no valid range, no
// panel or no value axis (more than 100 steps counts as none), or drawing
// failed.
QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format);

// The same, drawn in `scene` (empty), which keeps the charts: for a caller
// that shows them, or that ends right after and need not take them apart.
QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format, QGraphicsScene& scene);

} // namespace korvane::plot
