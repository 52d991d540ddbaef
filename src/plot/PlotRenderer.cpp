/*
 * Builds a Qt chart from a plot's data and returns it as SVG or PNG bytes without showing a
 * window. The gain axis is fixed first from the curves, because the clamping of points and the
 * length of the mark lines depend on it. Curves, level lines and mark lines then become series
 * tied to the same two axes. Finally the scene is laid out at a fixed size and painted into an
 * in-memory buffer.
 */
#include "plot/PlotRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QValueAxis>

namespace korvane::plot {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 600;
// Twice the pixels would be sharper but costs about three times the
// drawing and encoding time (measured with korvane_plot_bench).
constexpr int kPngScale = 1;
constexpr double kTopLimit_dB = 40;      // an undamped resonance would flatten the rest
constexpr double kBottomLimit_dB = -120; // below that nothing is of interest
constexpr double kGridStep_dB = 10;

// Colours told apart by most readers, the colour-blind included.
constexpr QRgb kCurveColours[] = {0x0072B2, 0xD55E00, 0x009E73, 0xCC79A7,
                                  0xE69F00, 0x56B4E9, 0x000000, 0xF0E442};

struct YRange {
    double low;
    double high;
};

// Both ends start at 0, so the 0 dB line is always on the axis, even without curves. Gains from
// -47 to 12 dB give -50 to 20: the low end is rounded down to the grid, the high end gets 3 dB of
// headroom and is rounded up. A 70 dB peak is cut to 40, and the axis ends at 50.
YRange GainRange(const design::TPlot& plot) {
    double low = 0;
    double high = 0;
    for (const auto& curve : plot.curves) {
        for (const auto& p : curve.points) {
            if (std::isfinite(p.gain_dB)) {
                low = std::min(low, p.gain_dB);
                high = std::max(high, p.gain_dB);
            }
        }
    }
    low = std::max(low, kBottomLimit_dB);
    high = std::min(high, kTopLimit_dB) + 3;
    return {std::floor(low / kGridStep_dB) * kGridStep_dB,
            std::ceil(high / kGridStep_dB) * kGridStep_dB};
}

// The series gets the chart as its parent but is not yet shown; the caller must still attach it.
QLineSeries* StraightLine(QChart& chart, const QString& name, QPointF from, QPointF to,
                          const QColor& colour, Qt::PenStyle style) {
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    series->append(from);
    series->append(to);
    QPen pen(colour, 1.5, style);
    series->setPen(pen);
    return series;
}

// The painter ends when it goes out of scope, which completes the SVG document in its output
// device before the caller returns the bytes.
void Paint(QGraphicsScene& scene, QPaintDevice& device, const QRectF& target) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, scene.sceneRect());
}

} // namespace

QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format) {
    // A log axis needs limits above 0. The negated tests turn away NaN limits too.
    if (!(plot.fMin_Hz > 0) || !(plot.fMax_Hz > plot.fMin_Hz))
        return {};
    auto* chart = new QChart;
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart, the chart its series
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QString::fromStdString(plot.title));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setBackgroundRoundness(0);

    auto* x = new QLogValueAxis;
    x->setBase(10);
    x->setLabelFormat("%g");
    x->setMinorTickCount(8);
    x->setTitleText("Frequency (Hz)");
    x->setRange(plot.fMin_Hz, plot.fMax_Hz);
    auto* y = new QValueAxis;
    const YRange range = GainRange(plot);
    y->setRange(range.low, range.high);
    y->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0 dB, so they fall on multiples of the interval whatever the range's
    // ends are.
    y->setTickAnchor(0);
    // A range of -120 to 20 dB spans 140 and gets a line every 20 dB; -50 to 20 dB spans 70 and
    // gets one every 10.
    y->setTickInterval(range.high - range.low > 100 ? 2 * kGridStep_dB : kGridStep_dB);
    y->setLabelFormat("%g");
    y->setTitleText("Gain (dB)");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto attach = [&](QLineSeries* series) {
        // The series has to be in the chart before it can be attached to the chart's axes.
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    // Points beyond the axis are pulled to just outside it, so a resonance
    // leaves the plot at its top instead of stretching the axis.
    const double clampLow = range.low - kGridStep_dB;
    const double clampHigh = range.high + kGridStep_dB;
    // Maps a load's label to its place in the palette, in order of first appearance.
    std::map<std::string, std::size_t> colourOfLoad;
    for (const auto& curve : plot.curves) {
        auto* series = new QLineSeries(chart);
        series->setName(QString::fromStdString(curve.label));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.points.size()));
        for (const auto& p : curve.points) {
            // NaN has no place in the clamp's ordering, so such points are dropped and the line
            // joins their neighbours. Infinite gains are kept at the bound: minus infinity on an
            // axis starting at -50 is drawn at -60.
            if (!std::isnan(p.gain_dB))
                points.append({p.f_Hz, std::clamp(p.gain_dB, clampLow, clampHigh)});
        }
        series->replace(points);
        // A bridge's curve is dashed in the colour of the same load's
        // single-ended curve.
        const bool bridge = curve.label.starts_with("BTL ");
        const auto load = bridge ? curve.label.substr(4) : curve.label;
        // Inserts only a load not seen before, with the number of loads so far as its index.
        // Labels "A", "BTL A" and "B" get 0, 0 and 1, and a bridge listed first sets the colour
        // for its pair.
        const auto [entry, added] = colourOfLoad.try_emplace(load, colourOfLoad.size());
        // The palette has eight colours, so a ninth load starts again with the first.
        series->setPen(QPen(QColor(kCurveColours[entry->second % std::size(kCurveColours)]), 2,
                            bridge ? Qt::DashLine : Qt::SolidLine));
        attach(series);
    }
    for (const auto& level : plot.levels)
        attach(StraightLine(*chart, QString::fromStdString(level.label), {plot.fMin_Hz, level.at},
                            {plot.fMax_Hz, level.at}, Qt::darkGray, Qt::DashLine));
    // F black, the switching frequency (when marked) dark red.
    const QColor markColours[] = {Qt::black, Qt::darkRed};
    // Counts the marks drawn; the index is capped at 1, so any mark after the second is dark red
    // as well.
    std::size_t mark = 0;
    for (const auto& line : plot.marks)
        attach(StraightLine(*chart, QString::fromStdString(line.label), {line.at, range.low},
                            {line.at, range.high}, markColours[std::min<std::size_t>(mark++, 1)],
                            Qt::DotLine));

    // No view lays the chart out, so its size is set by hand. The scene rectangle is set to match,
    // as Paint maps exactly that area onto the device.
    chart->setGeometry(0, 0, kWidth, kHeight);
    scene.setSceneRect(0, 0, kWidth, kHeight);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == TImageFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize({kWidth, kHeight});
        svg.setViewBox(QRect(0, 0, kWidth, kHeight));
        svg.setTitle(QString::fromStdString(plot.title));
        Paint(scene, svg, QRectF(0, 0, kWidth, kHeight));
    } else {
        QImage image(kPngScale * kWidth, kPngScale * kHeight, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is filled before painting.
        image.fill(Qt::white);
        Paint(scene, image, QRectF(image.rect()));
        if (!image.save(&buffer, "PNG"))
            return {};
    }
    return bytes;
}

} // namespace korvane::plot
