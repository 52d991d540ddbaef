#include "designer/ResponseChart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include "plotrender/PlotRenderer.h"

namespace korvane::designer {

namespace {

// A line of the plot's look as a hairline: the same single pixel as a pen
// of width 1, which is stroked as a polygon, at a fraction of the cost.
QPen Hairline(const design::TLineLook& look) {
    QPen pen = plot::LinePen(look);
    pen.setWidth(0);
    return pen;
}

} // namespace

// The grid under the curves, in the plot's looks. Qt Charts draws each grid
// line as an item of its own, smoothed, and its minor lines dashed: some
// fifty lines per chart, redrawn at every keystroke, took a third of the
// charts' painting. Lines along the pixel grid need no smoothing, and are
// as sharp without it.
class TChartGrid : public QGraphicsItem {
public:
    explicit TChartGrid(QGraphicsItem* parent) : QGraphicsItem(parent) {
        // Over the plot area's background, under the axes and the series.
        setZValue(2);
    }
    void Set(const QRectF& area, QList<QLineF> major, QList<QLineF> minor) {
        prepareGeometryChange();
        bounds = area.adjusted(-1, -1, 1, 1);
        majorLines = std::move(major);
        minorLines = std::move(minor);
    }
    const QList<QLineF>& Lines(bool major) const { return major ? majorLines : minorLines; }
    QRectF boundingRect() const override { return bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Hairline(design::kMinorGridLook));
        painter->drawLines(minorLines);
        painter->setPen(Hairline(design::kMajorGridLook));
        painter->drawLines(majorLines);
    }

private:
    QRectF bounds;
    QList<QLineF> majorLines, minorLines;
};

namespace {

constexpr double kStaleOpacity = 0.35;

QColor Colour(std::uint32_t rgb) {
    return QColor(static_cast<QRgb>(rgb));
}

bool Drawable(const TChartData& data) {
    const double steps = (data.valueHigh - data.valueLow) / data.valueStep;
    return data.fMin_Hz > 0 && data.fMax_Hz > data.fMin_Hz && std::isfinite(data.fMax_Hz) &&
           data.fMax_Hz / data.fMin_Hz <= kMaxChartSpan && data.unit_Hz > 0 &&
           std::isfinite(data.valueLow) && std::isfinite(data.valueHigh) &&
           data.valueHigh > data.valueLow && data.valueStep > 0 && steps <= kMaxValueSteps;
}

} // namespace

TResponseChart::TResponseChart(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    // On the right, one entry per line: below the chart a dozen entries
    // would be cut to a few letters each.
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The axes' labels through the locale: Qt Charts passes an unlocalized
    // format through Latin-1, which loses a unit such as "кГц". The numbers
    // without grouping, as the report writes its figures on an axis.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    frequencyAxis = new QLogValueAxis(chart);
    frequencyAxis->setBase(10);
    frequencyAxis->setMinorTickCount(8);
    valueAxis = new QValueAxis(chart);
    valueAxis->setTickType(QValueAxis::TicksDynamic);
    valueAxis->setTickAnchor(0);
    valueAxis->setLabelFormat("%.6g");
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    // The axes in the plot's look; the grid is the chart's own (TChartGrid).
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLinePen(Hairline(design::kAxisLook));
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
    }
    grid = new TChartGrid(chart);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    // Every item moves when the design changes: an index of where items
    // are would be rebuilt at each keystroke, for pointing only.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setMinimumHeight(160);
    readoutItem = new QGraphicsSimpleTextItem(chart);
    readoutItem->setZValue(10);
    readoutItem->setBrush(Qt::black);
    noteItem = new QGraphicsSimpleTextItem(chart);
    noteItem->setZValue(10);
    noteItem->setBrush(Qt::black);
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        FitValueTicks();
        PlaceMarkLabels();
        PlaceGrid();
        // Curves thinned for a much smaller area would show their corners.
        if (!refused && (area.width() > 1.25 * thinnedFor.width() ||
                         area.height() > 1.25 * thinnedFor.height()))
            SetData(TChartData(data));
    });
}

void TResponseChart::Refuse() {
    refused = true;
    for (auto* pool : {&curveSeries, &levelSeries, &markSeries, &stretchSeries}) {
        for (QLineSeries* series : *pool) {
            series->setVisible(false);
            series->clear();
            for (QLegendMarker* marker : chart()->legend()->markers(series))
                marker->setVisible(false);
        }
    }
    for (auto* items : {&markLabels, &offTopLabels})
        for (QGraphicsSimpleTextItem* item : *items)
            item->setVisible(false);
    for (auto* marks : {&offTopMarks, &offBottomMarks})
        for (QGraphicsPolygonItem* item : *marks)
            item->setVisible(false);
    readoutItem->setText(QString());
    readoutText.clear();
}

void TResponseChart::SetData(const TChartData& newData) {
    QChart* chart = this->chart();
    // Each change lays the chart out again: only changes are made.
    if (chart->title() != newData.title)
        chart->setTitle(newData.title);
    setAccessibleDescription(newData.description);
    if (!Drawable(newData)) {
        // The axes keep their last good ranges: a log axis handed a range it
        // cannot lay out does not come back.
        data = newData;
        data.curves.clear();
        data.levels.clear();
        data.marks.clear();
        Refuse();
        return;
    }
    refused = false;
    data = newData;
    frequencyAxis->setTitleText(tr("Frequency"));
    frequencyAxis->setTitleVisible(!data.compact);
    valueAxis->setTitleVisible(!data.compact);
    chart->legend()->setVisible(!data.compact);
    if (frequencyAxis->labelFormat() != data.unitFormat)
        frequencyAxis->setLabelFormat(data.unitFormat);
    valueAxis->setTitleText(data.valueTitle);
    frequencyAxis->setRange(data.fMin_Hz / data.unit_Hz, data.fMax_Hz / data.unit_Hz);
    // The axis lays out a label per tick at once: the last chart's step over
    // the new range (1 dB of a pass band over a resonance's 200) would make
    // hundreds of them. One tick until the range is set, then the fitted
    // step; a range that stays (most keystrokes) is left, its labels too.
    if (valueAxis->min() != data.valueLow || valueAxis->max() != data.valueHigh) {
        const double widest = std::max(std::fabs(valueAxis->max() - valueAxis->min()),
                                       std::fabs(data.valueHigh - data.valueLow));
        if (std::isfinite(widest) && widest > 0 && valueAxis->tickInterval() < widest)
            valueAxis->setTickInterval(widest);
        valueAxis->setRange(data.valueLow, data.valueHigh);
    }
    FitValueTicks();

    thinnedFor = chart->plotArea().size();

    // Series are made as they are first needed and never taken away: the
    // ones not needed are hidden, so that a keystroke only replaces points
    // and a chart that loses curves leaves nothing behind in Qt Charts.
    const auto use = [&](std::vector<QLineSeries*>& pool, std::size_t count, bool inLegend) {
        while (pool.size() < count) {
            auto* series = new QLineSeries(chart);
            chart->addSeries(series);
            series->attachAxis(frequencyAxis);
            series->attachAxis(valueAxis);
            pool.push_back(series);
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            const bool used = i < count;
            pool[i]->setVisible(used);
            if (!used)
                pool[i]->clear();
            for (QLegendMarker* marker : chart->legend()->markers(pool[i]))
                marker->setVisible(used && inLegend);
        }
    };
    const std::size_t known = curveSeries.size();
    use(curveSeries, data.curves.size(), true);
    for (std::size_t i = known; i < curveSeries.size(); ++i)
        connect(curveSeries[i], &QLineSeries::hovered, this, [this, i](QPointF point, bool state) {
            if (i < data.curves.size())
                ShowReadout(i, point, state);
        });
    use(levelSeries, data.levels.size(), true);
    // A mark is written beside its line instead of in the legend.
    use(markSeries, data.marks.size(), false);

    // Points beyond the axis are held at its edge, as in korvane-plot's
    // drawing, so that a resonance leaves the chart at its top instead of
    // stretching the axis.
    const design::TValueAxis axis{data.valueLow, data.valueHigh, data.valueStep};
    // A curve with dashed stretches is drawn in pieces: its series, in the
    // legend and pointed at, holds the first solid piece (a measured load's
    // measured part), the others are stretches outside the legend.
    std::vector<std::pair<std::size_t, plot::TCurvePiece>> stretches;
    for (std::size_t i = 0; i < data.curves.size(); ++i) {
        const TChartCurve& curve = data.curves[i];
        design::TPlotCurve given;
        given.points.reserve(static_cast<std::size_t>(curve.points.size()));
        for (const QPointF& p : curve.points)
            given.points.push_back({p.x(), p.y()});
        QList<QPointF> points;
        points.reserve(curve.points.size());
        for (const design::TPlotPoint& p : design::DrawnCurve(given, axis))
            points.append({p.f_Hz / data.unit_Hz, p.gain_dB});
        curveSeries[i]->setName(curve.label);
        // The looks of korvane-calc's plot, so that a load looks the same in
        // both; on the screen a solid curve is drawn segment by segment with
        // a plain pen, a third of the painting time of the plot's one-path
        // pen, which is made for the SVG.
        curveSeries[i]->setPen(plot::LinePen(design::CurveLook(curve.style)));
        if (curve.dashed.empty()) {
            curveSeries[i]->replace(OnScreen(points));
            continue;
        }
        std::vector<design::TPlotCurve::TDashed> dashed = curve.dashed;
        for (auto& d : dashed) {
            d.from_Hz /= data.unit_Hz;
            d.to_Hz /= data.unit_Hz;
        }
        std::vector<plot::TCurvePiece> pieces = plot::CurvePieces(dashed, points);
        const auto named = std::find_if(pieces.begin(), pieces.end(),
                                        [](const plot::TCurvePiece& p) { return !p.dashed; });
        const auto main = named != pieces.end() ? named : pieces.begin();
        curveSeries[i]->replace(OnScreen(main->points));
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
            if (piece != main)
                stretches.emplace_back(i, std::move(*piece));
    }
    use(stretchSeries, stretches.size(), false);
    for (std::size_t k = 0; k < stretches.size(); ++k) {
        const TChartCurve& curve = data.curves[stretches[k].first];
        stretchSeries[k]->setPen(stretches[k].second.dashed
                                     ? plot::DashedPen(curve.style)
                                     : plot::LinePen(design::CurveLook(curve.style)));
        stretchSeries[k]->replace(OnScreen(stretches[k].second.points));
    }
    const double left = data.fMin_Hz / data.unit_Hz;
    const double right = data.fMax_Hz / data.unit_Hz;
    for (std::size_t l = 0; l < data.levels.size(); ++l) {
        QLineSeries* series = levelSeries[l];
        series->setName(data.levels[l].label);
        series->setPen(plot::LinePen(design::LineLook(data.levels[l].kind)));
        series->replace({{left, data.levels[l].at}, {right, data.levels[l].at}});
    }
    for (std::size_t m = 0; m < data.marks.size(); ++m) {
        QLineSeries* series = markSeries[m];
        const double at = data.marks[m].at / data.unit_Hz;
        series->setName(data.marks[m].label);
        series->setPen(plot::LinePen(design::LineLook(data.marks[m].kind)));
        series->replace({{at, data.valueLow}, {at, data.valueHigh}});
    }
    while (markLabels.size() < data.marks.size()) {
        auto* label = new QGraphicsSimpleTextItem(chart);
        label->setZValue(5);
        markLabels.push_back(label);
    }
    for (std::size_t m = 0; m < markLabels.size(); ++m) {
        markLabels[m]->setVisible(m < data.marks.size());
        if (m < data.marks.size()) {
            markLabels[m]->setText(data.marks[m].label);
            markLabels[m]->setBrush(Colour(design::LineLook(data.marks[m].kind).rgb));
        }
    }
    while (offBottomMarks.size() < data.curves.size()) {
        auto* triangle = new QGraphicsPolygonItem(
            QPolygonF({QPointF(-5, 1), QPointF(5, 1), QPointF(0, 9)}), chart);
        triangle->setPen(Qt::NoPen);
        triangle->setZValue(6);
        offBottomMarks.push_back(triangle);
    }
    for (std::size_t i = 0; i < offBottomMarks.size(); ++i) {
        const bool off = i < data.curves.size() && data.curves[i].offBottom_Hz.has_value();
        offBottomMarks[i]->setVisible(off);
        if (off)
            offBottomMarks[i]->setBrush(Colour(design::CurveLook(data.curves[i].style).rgb));
    }
    noteItem->setText(data.note);
    noteItem->setVisible(!data.note.isEmpty());
    while (offTopMarks.size() < data.curves.size()) {
        auto* triangle = new QGraphicsPolygonItem(
            QPolygonF({QPointF(-5, -1), QPointF(5, -1), QPointF(0, -9)}), chart);
        triangle->setPen(Qt::NoPen);
        triangle->setZValue(6);
        offTopMarks.push_back(triangle);
        auto* label = new QGraphicsSimpleTextItem(chart);
        label->setZValue(6);
        offTopLabels.push_back(label);
    }
    for (std::size_t i = 0; i < offTopMarks.size(); ++i) {
        const bool off = i < data.curves.size() && data.curves[i].offTop.has_value();
        offTopMarks[i]->setVisible(off);
        offTopLabels[i]->setVisible(off && data.curves[i].offTop->unbounded);
        if (!off)
            continue;
        const QColor colour = Colour(design::CurveLook(data.curves[i].style).rgb);
        offTopMarks[i]->setBrush(colour);
        offTopLabels[i]->setBrush(colour);
        offTopLabels[i]->setText(data.unboundedLabel);
    }
    PlaceMarkLabels();
    PlaceGrid();
}

QList<QPointF> TResponseChart::OnScreen(const QList<QPointF>& points) const {
    // The curves are sampled finely enough for a large picture; on the
    // screen a point within a quarter of a pixel of the line through its
    // neighbours adds nothing but a segment to draw (Douglas-Peucker).
    constexpr double kTolerance_px = 0.25;
    const QSizeF area = thinnedFor;
    const double left = std::log10(data.fMin_Hz / data.unit_Hz);
    const double decades = std::log10(data.fMax_Hz / data.fMin_Hz);
    const double span = data.valueHigh - data.valueLow;
    if (points.size() < 3 || area.width() < 50 || area.height() < 50 || !(decades > 0) ||
        !(span > 0))
        return points;
    QList<QPointF> pixels;
    pixels.reserve(points.size());
    for (const QPointF& p : points)
        pixels.append({(std::log10(p.x()) - left) / decades * area.width(),
                       (p.y() - data.valueLow) / span * area.height()});
    std::vector<bool> kept(static_cast<std::size_t>(points.size()), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> pieces{{0, points.size() - 1}};
    while (!pieces.empty()) {
        const auto [first, last] = pieces.back();
        pieces.pop_back();
        const QPointF a = pixels[first], b = pixels[last];
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        double furthest = 0;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF d = pixels[i] - a;
            const double off = length > 0
                                   ? std::fabs(along.x() * d.y() - along.y() * d.x()) / length
                                   : std::hypot(d.x(), d.y());
            if (!(off <= furthest)) { // NaN kept too
                furthest = off;
                at = i;
            }
        }
        if (at >= 0 && !(furthest <= kTolerance_px)) {
            kept[static_cast<std::size_t>(at)] = true;
            pieces.push_back({first, at});
            pieces.push_back({at, last});
        }
    }
    QList<QPointF> thinned;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (kept[static_cast<std::size_t>(i)])
            thinned.append(points[i]);
    return thinned;
}

void TResponseChart::SetStale(bool stale) {
    chart()->setOpacity(stale ? kStaleOpacity : 1.0);
    setProperty("stale", stale);
}

void TResponseChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    PlaceMarkLabels();
}

void TResponseChart::PlaceGrid() {
    // Where the axes are, as they are: their ranges and the value axis'
    // ticks from its anchor, 0, at its interval.
    const QRectF area = chart()->plotArea();
    QList<QLineF> major, minor;
    const double fMin = frequencyAxis->min(), fMax = frequencyAxis->max();
    const double decades = std::log10(fMax) - std::log10(fMin);
    if (area.isValid() && fMin > 0 && decades > 0 && std::isfinite(decades)) {
        const auto x = [&](double f) {
            return area.left() + (std::log10(f) - std::log10(fMin)) / decades * area.width();
        };
        for (double decade = std::floor(std::log10(fMin)); std::pow(10.0, decade) <= fMax;
             ++decade) {
            for (int k = 1; k < 10; ++k) {
                const double f = k * std::pow(10.0, decade);
                if (f >= fMin && f <= fMax)
                    (k == 1 ? major : minor).append({x(f), area.top(), x(f), area.bottom()});
            }
        }
    }
    const double low = valueAxis->min(), high = valueAxis->max();
    const double step = valueAxis->tickInterval();
    if (area.isValid() && high > low && step > 0 && (high - low) / step <= kMaxValueSteps) {
        const auto y = [&](double v) {
            return area.bottom() - (v - low) / (high - low) * area.height();
        };
        // A tick at the top itself, rounding apart.
        const double top = high + 1e-9 * (high - low);
        for (double k = std::ceil(low / step - 1e-9); k * step <= top; ++k)
            major.append({area.left(), y(k * step), area.right(), y(k * step)});
    }
    grid->Set(area, std::move(major), std::move(minor));
}

QList<QLineF> TResponseChart::GridLines(bool major) const {
    return grid->Lines(major);
}

// The data's step, doubled until every value label has the height of its
// text and some room: Qt Charts cuts a label that has less to "...", which a
// short chart with a resonance's long axis would show on every label.
void TResponseChart::FitValueTicks() {
    const double span = data.valueHigh - data.valueLow;
    if (!(data.valueStep > 0) || !(span > 0))
        return;
    const double height = chart()->plotArea().height();
    const double labelHeight = 1.5 * QFontMetricsF(valueAxis->labelsFont()).height();
    double step = data.valueStep;
    while (height > 0 && (span / step + 1) * labelHeight > height && step < span)
        step *= 2;
    // Only a change, so that the layout it causes settles at once.
    if (valueAxis->tickInterval() != step)
        valueAxis->setTickInterval(step);
}

void TResponseChart::PlaceMarkLabels() {
    QChart* chart = this->chart();
    const QRectF area = chart->plotArea();
    if (refused)
        return;
    for (std::size_t m = 0; m < data.marks.size() && m < markLabels.size(); ++m) {
        const double at = data.marks[m].at / data.unit_Hz;
        const QPointF top = chart->mapToPosition({at, data.valueHigh},
                                                 curveSeries.empty() ? nullptr : curveSeries[0]);
        // Beside the line, inside the plot area, staggered so that two
        // marks do not cover each other.
        QPointF place(top.x() + 4, area.top() + 4 + 16 * static_cast<double>(m));
        const double width = markLabels[m]->boundingRect().width();
        if (place.x() + width > area.right())
            place.setX(top.x() - 4 - width);
        markLabels[m]->setPos(place);
    }
    // On the top edge, the word beside the triangle.
    for (std::size_t i = 0; i < data.curves.size() && i < offTopMarks.size(); ++i) {
        if (!data.curves[i].offTop)
            continue;
        const double x =
            chart
                ->mapToPosition({data.curves[i].offTop->f_Hz / data.unit_Hz, data.valueHigh},
                                curveSeries.empty() ? nullptr : curveSeries[0])
                .x();
        offTopMarks[i]->setPos(x, area.top());
        offTopLabels[i]->setPos(x + 8,
                                area.top() - 6 - offTopLabels[i]->boundingRect().height() / 2);
    }
    for (std::size_t i = 0; i < data.curves.size() && i < offBottomMarks.size(); ++i) {
        if (!data.curves[i].offBottom_Hz)
            continue;
        const double x =
            chart
                ->mapToPosition({*data.curves[i].offBottom_Hz / data.unit_Hz, data.valueLow},
                                curveSeries.empty() ? nullptr : curveSeries[0])
                .x();
        offBottomMarks[i]->setPos(x, area.bottom());
    }
    const QRectF note = noteItem->boundingRect();
    noteItem->setPos(area.center().x() - note.width() / 2, area.center().y() - note.height() / 2);
}

void TResponseChart::ShowReadout(std::size_t curve, QPointF point, bool state) {
    if (curve >= data.curves.size())
        return;
    // The pointer's place is near the line, not on a computed point: the
    // readout shows the curve's own sample nearest in frequency.
    const QList<QPointF>& points = data.curves[curve].points;
    const QPointF* nearest = nullptr;
    const double pointer_Hz = point.x() * data.unit_Hz;
    for (const QPointF& p : points) {
        if (!std::isnan(p.y()) &&
            (nearest == nullptr || std::abs(std::log(p.x() / pointer_Hz)) <
                                       std::abs(std::log(nearest->x() / pointer_Hz))))
            nearest = &p;
    }
    if (!state || nearest == nullptr) {
        readoutItem->setText(QString());
        readoutText.clear();
        emit PointedAt(QString());
        return;
    }
    const QString& label = data.curves[curve].label;
    readoutText = format ? format(label, nearest->x(), nearest->y()) : label;
    readoutItem->setText(readoutText);
    const QPointF at = chart()->mapToPosition(
        {nearest->x() / data.unit_Hz, std::clamp(nearest->y(), data.valueLow, data.valueHigh)},
        curveSeries[curve]);
    const QRectF area = chart()->plotArea();
    QPointF place(at.x() + 8, at.y() - 20);
    const QRectF box = readoutItem->boundingRect();
    if (place.x() + box.width() > area.right())
        place.setX(at.x() - 8 - box.width());
    if (place.y() < area.top())
        place.setY(at.y() + 8);
    readoutItem->setPos(place);
    emit PointedAt(readoutText);
}

} // namespace korvane::designer
