#include "plotrender/PlotRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QValueAxis>

#include "plotrender/PngEncoder.h"
#include "plotrender/SvgWriter.h"

namespace korvane::plot {

namespace {

constexpr int kWidth = 960;
constexpr int kSinglePanelHeight = 600;
constexpr int kFurtherPanelHeight = 400;
// Room of a panel around its plot area: the gain labels and title on the
// left, the panel's title above, the frequency labels, the axis title and
// the legend below.
constexpr double kLeftRoom = 78;
constexpr double kRightRoom = 28;
constexpr double kTopRoom = 44;
constexpr double kBottomRoom = 96;
constexpr double kHeadingRoom = 44; // the plot's title above several panels
// The legend: a piece of each curve and its label, the entries in rows as
// wide as the plot area, each row centred under it; kBottomRoom has room for
// one row, more take theirs from the plot area.
constexpr double kLegendRowHeight = 18;
constexpr double kLegendSample = 24; // the piece of the curve
constexpr double kLegendSampleGap = 6;
constexpr double kLegendEntryGap = 18;

// The pass band's view: an inset in the bottom left of each panel's plot
// area, which a low-pass response leaves empty (its curves are near 0 dB
// there), over the main curves; its own room for its labels.
constexpr double kInsetWidth = 0.4;  // of the plot area
constexpr double kInsetHeight = 0.5; // of the plot area
constexpr double kInsetMargin = 10;
constexpr double kInsetLeftRoom = 30;
constexpr double kInsetTopRoom = 22;
constexpr double kInsetRightRoom = 10;
constexpr double kInsetBottomRoom = 20;
constexpr double kInsetZ = 9; // over the curves, under the texts
constexpr QRgb kInsetGridColour = 0xe4e4e4;
constexpr double kTickLength = 5;
// In pen widths: far longer than the diagonal of any plot.
constexpr double kSolidDash = 1e6;

// Pixel sizes, so that the SVG's text has the size the layout measured
// whatever resolution the platform claims.
constexpr int kTextPixels = 12;
constexpr int kTitlePixels = 13;
constexpr int kHeadingPixels = 16;

// Stacking order within a chart: the grid under the lines under the curves
// (Qt Charts puts its line series at 5), the texts on top.
constexpr double kGridZ = 2;
constexpr double kLinesZ = 3;
constexpr double kTextZ = 10;

constexpr QRgb kTextColour = design::kPlotTextRgb;

QFont PlotFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Without the font's hinting program, which FreeType would otherwise
    // run for every glyph: an SVG has no pixel grid, and in the PNG the
    // glyphs keep their design shapes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The points of a curve as drawn, within the axis (the SVG is not clipped):
// held at the top, where its points lie so close (SampleCurve refines
// there) that the point held at the edge is less than a hundredth of a
// pixel from the crossing, and ended at the bottom (design::DrawnCurve).
QList<QPointF> DrawnPoints(const design::TPlotCurve& curve, const design::TValueAxis& axis) {
    QList<QPointF> points;
    const std::vector<design::TPlotPoint> drawn = design::DrawnCurve(curve, axis);
    points.reserve(static_cast<qsizetype>(drawn.size()));
    for (const auto& p : drawn)
        points.append({p.f_Hz, p.gain_dB});
    return points;
}

// Every text of a panel in one item, each laid out once: a text item of
// its own would lay its text out again to paint it, and laying out text
// (shaping it into glyphs) is most of what drawing a panel costs.
class TextLayer final : public QGraphicsItem {
public:
    explicit TextLayer(QGraphicsItem* parent) : QGraphicsItem(parent) { setZValue(kTextZ); }

    // Adds `text`, its box placed by `at` and `alignment` (left, right or
    // centred; top, bottom or centred on `at`), and returns the box. A
    // rotated text (degrees, clockwise) turns about the box's top left.
    QRectF Add(const QString& text, QPointF at, Qt::Alignment alignment, QRgb colour,
               int pixels = kTextPixels, bool bold = false, double rotation = 0) {
        auto layout = std::make_unique<QTextLayout>(text, PlotFont(pixels, bold));
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setPosition({0, 0});
        layout->endLayout();
        const QSizeF size(line.naturalTextWidth(), line.height());
        QPointF corner = at;
        if (alignment & Qt::AlignRight)
            corner.rx() -= size.width();
        else if (alignment & Qt::AlignHCenter)
            corner.rx() -= size.width() / 2;
        if (alignment & Qt::AlignBottom)
            corner.ry() -= size.height();
        else if (!(alignment & Qt::AlignTop))
            corner.ry() -= size.height() / 2;
        texts_.push_back({std::move(layout), corner, QColor(colour), rotation});
        return {corner, size};
    }

    // Moves the text added last.
    void MoveLast(QPointF by) { texts_.back().corner += by; }

    // Call once every text is in.
    void Close() {
        prepareGeometryChange();
        bounds_ = {};
        for (const Text& text : texts_) {
            QTransform turn;
            turn.translate(text.corner.x(), text.corner.y());
            turn.rotate(text.rotation);
            bounds_ |= turn.mapRect(text.layout->boundingRect());
        }
    }

    QRectF boundingRect() const override { return bounds_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        for (const Text& text : texts_) {
            painter->setPen(text.colour);
            if (text.rotation == 0) {
                text.layout->draw(painter, text.corner);
                continue;
            }
            painter->save();
            painter->translate(text.corner);
            painter->rotate(text.rotation);
            text.layout->draw(painter, {0, 0});
            painter->restore();
        }
    }

private:
    struct Text {
        std::unique_ptr<QTextLayout> layout;
        QPointF corner;
        QColor colour;
        double rotation;
    };
    std::vector<Text> texts_;
    QRectF bounds_;
};

struct LegendEntry {
    QString label;
    int style;
    double width; // the sample, its gap and the label
};
using LegendRow = std::vector<LegendEntry>;

double RowWidth(const LegendRow& row) {
    double width = 0;
    for (const LegendEntry& entry : row)
        width += entry.width;
    return width + kLegendEntryGap * static_cast<double>(row.size() - 1);
}

// A panel's entries in rows no wider than `width`: a row takes entries
// while they fit, and one too wide alone has a row of its own.
std::vector<LegendRow> LegendRows(const design::TPlotPanel& panel, double width) {
    const QFontMetricsF metrics(PlotFont(kTextPixels));
    std::vector<LegendRow> rows;
    for (const auto& curve : panel.curves) {
        const QString label = QString::fromStdString(curve.label);
        LegendEntry entry{label, curve.style,
                          kLegendSample + kLegendSampleGap + metrics.horizontalAdvance(label)};
        if (rows.empty() || RowWidth(rows.back()) + kLegendEntryGap + entry.width > width)
            rows.emplace_back();
        rows.back().push_back(std::move(entry));
    }
    return rows;
}

QGraphicsPathItem* Lines(QGraphicsItem& parent, const QPainterPath& path, const QPen& pen,
                         double z) {
    auto* item = new QGraphicsPathItem(path, &parent);
    item->setPen(pen);
    item->setZValue(z);
    return item;
}

// One panel: Qt Charts lays out the plot area, draws the axes, the curves
// and the legend. The grid, the lines and every text are drawn here, by the
// same coordinates: the axes cannot write "1 kHz", and each of their grid
// lines and labels is an item of its own, painted one by one, which made the
// grid and labels cost more than the curves.
class PanelChart {
public:
    // `legendRows`: the most rows of any panel's legend, so that the panels
    // line up.
    PanelChart(const design::TPlot& plot, const design::TPlotPanel& panel, const QString& title,
               const design::TValueAxis& range, const QRectF& geometry, std::size_t legendRows)
        : plot_(plot), panel_(panel), title_(title), range_(range), chart_(new QChart) {
        chart_->setAnimationOptions(QChart::NoAnimation);
        chart_->setBackgroundVisible(false);
        chart_->setBackgroundRoundness(0);
        // The legend is drawn here, in rows that wrap: Qt Charts' lays its
        // entries out in one row, cut at the chart's edge.
        chart_->legend()->hide();
        const double extraRows = static_cast<double>(std::max<std::size_t>(legendRows, 1) - 1);
        area_ = QRectF(kLeftRoom, kTopRoom, geometry.width() - kLeftRoom - kRightRoom,
                       geometry.height() - kTopRoom - kBottomRoom - extraRows * kLegendRowHeight);
        legend_ = LegendRows(panel, area_.width());

        x_ = new QLogValueAxis;
        x_->setBase(10);
        x_->setRange(plot.fMin_Hz, plot.fMax_Hz);
        y_ = new QValueAxis;
        y_->setRange(range.low, range.high);
        // The axes give the curves their scales and are drawn here.
        x_->setVisible(false);
        y_->setVisible(false);
        chart_->addAxis(x_, Qt::AlignBottom);
        chart_->addAxis(y_, Qt::AlignLeft);

        for (const auto& curve : panel.curves) {
            // A curve in pieces where stretches of it are dashed; the legend,
            // drawn here, names the curve once.
            const std::vector<TCurvePiece> pieces =
                CurvePieces(curve.dashed, DrawnPoints(curve, range));
            const QPen pen = CurvePen(curve.style);
            for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
                auto* series = new QLineSeries(chart_);
                series->setName(QString::fromStdString(curve.label));
                series->setPen(piece->dashed ? DashedPen(curve.style) : pen);
                series->replace(piece->points);
                chart_->addSeries(series);
                series->attachAxis(x_);
                series->attachAxis(y_);
            }
            if (const auto off = design::LeavesTop(curve, range))
                offTop_.push_back({*off, pen.color()});
            if (const auto off = design::LeavesBottom(curve, range))
                offBottom_.push_back({*off, pen.color()});
        }
        // Laid out once, now that it holds everything: the fixed plot area
        // makes the panels line up and places what is added below.
        chart_->setPlotArea(area_);
        chart_->setGeometry(geometry);
    }

    QChart* Chart() const { return chart_; }

    // The grid, the lines and the texts. Call once the chart is in its
    // scene.
    void Decorate() {
        texts_ = new TextLayer(chart_);
        AddGrid();
        AddLines();
        AddTexts();
        for (const auto& off : offTop_)
            MarkOffTop(off);
        for (const auto& [f_Hz, colour] : offBottom_)
            MarkOffBottom(f_Hz, colour);
        AddPassBand(panel_);
        if (!plot_.note.empty())
            texts_->Add(QString::fromStdString(plot_.note), area_.center(), Qt::AlignCenter,
                        kTextColour, kTitlePixels, true);
        texts_->Close();
    }

private:
    struct OffTopMark {
        design::TOffTop at;
        QColor colour;
    };

    double X(double f_Hz) const {
        const double t = std::log(f_Hz / plot_.fMin_Hz) / std::log(plot_.fMax_Hz / plot_.fMin_Hz);
        return area_.left() + t * area_.width();
    }
    double Y(double dB) const {
        return area_.bottom() - (dB - range_.low) / (range_.high - range_.low) * area_.height();
    }

    // Decades and every dB step in one path, the 2..9 of each decade in a
    // lighter one.
    void AddGrid() {
        QPainterPath major;
        QPainterPath minor;
        const double first = std::floor(std::log10(plot_.fMin_Hz));
        for (double decade = first; std::pow(10.0, decade) <= plot_.fMax_Hz; ++decade) {
            for (int k = 1; k < 10; ++k) {
                const double f = k * std::pow(10.0, decade);
                if (f < plot_.fMin_Hz || f > plot_.fMax_Hz)
                    continue;
                QPainterPath& path = k == 1 ? major : minor;
                path.moveTo(X(f), area_.top());
                path.lineTo(X(f), area_.bottom());
            }
        }
        QPainterPath axes;
        for (double decade = std::ceil(std::log10(plot_.fMin_Hz));
             std::pow(10.0, decade) <= plot_.fMax_Hz; ++decade) {
            axes.moveTo(X(std::pow(10.0, decade)), area_.bottom());
            axes.lineTo(X(std::pow(10.0, decade)), area_.bottom() + kTickLength);
        }
        for (double dB = range_.low; dB <= range_.high; dB += range_.step) {
            major.moveTo(area_.left(), Y(dB));
            major.lineTo(area_.right(), Y(dB));
            axes.moveTo(area_.left() - kTickLength, Y(dB));
            axes.lineTo(area_.left(), Y(dB));
        }
        axes.moveTo(area_.topLeft());
        axes.lineTo(area_.bottomLeft());
        axes.lineTo(area_.bottomRight());
        Lines(*chart_, minor, LinePen(design::kMinorGridLook), kGridZ);
        Lines(*chart_, major, LinePen(design::kMajorGridLook), kGridZ);
        Lines(*chart_, axes, LinePen(design::kAxisLook), kLinesZ);
    }

    void AddLines() {
        for (const auto& level : plot_.levels) {
            if (level.at <= range_.low || level.at >= range_.high)
                continue;
            QPainterPath path;
            path.moveTo(area_.left(), Y(level.at));
            path.lineTo(area_.right(), Y(level.at));
            Lines(*chart_, path, LinePen(design::LineLook(level.kind)), kLinesZ);
        }
        for (const auto& line : plot_.marks) {
            if (line.at < plot_.fMin_Hz || line.at > plot_.fMax_Hz)
                continue;
            QPainterPath path;
            path.moveTo(X(line.at), area_.top());
            path.lineTo(X(line.at), area_.bottom());
            Lines(*chart_, path, LinePen(design::LineLook(line.kind)), kLinesZ);
        }
    }

    void AddTexts() {
        TextLayer& texts = *texts_;
        const auto text = [](const std::string& s) { return QString::fromStdString(s); };
        const double below = area_.bottom() + kTickLength + 8;
        for (const auto& tick : plot_.ticks) {
            if (tick.at >= plot_.fMin_Hz && tick.at <= plot_.fMax_Hz)
                texts.Add(text(tick.label), {X(tick.at), below}, Qt::AlignHCenter, kTextColour);
        }
        texts.Add(QStringLiteral("Frequency"), {area_.center().x(), below + 19}, Qt::AlignHCenter,
                  kTextColour, kTextPixels, true);
        for (double dB = range_.low; dB <= range_.high; dB += range_.step)
            texts.Add(QString::number(dB), {area_.left() - 6, Y(dB)}, Qt::AlignRight, kTextColour);
        // Turned to read upwards, centred on the axis.
        const QRectF gain =
            texts.Add(QStringLiteral("Gain (dB)"), {0, 0}, Qt::AlignLeft | Qt::AlignTop,
                      kTextColour, kTextPixels, true, -90);
        texts.MoveLast({area_.left() - 58, area_.center().y() + gain.width() / 2});
        texts.Add(title_, {area_.center().x(), area_.top() - 16},
                  Qt::AlignHCenter | Qt::AlignBottom, kTextColour, kTitlePixels, true);

        // Each row centred under the plot.
        double rowY = below + 34 + kLegendRowHeight / 2;
        for (const LegendRow& row : legend_) {
            double x = area_.center().x() - RowWidth(row) / 2;
            for (const LegendEntry& entry : row) {
                QPainterPath sample;
                sample.moveTo(x, rowY);
                sample.lineTo(x + kLegendSample, rowY);
                Lines(*chart_, sample, CurvePen(entry.style), kLinesZ);
                texts.Add(entry.label, {x + kLegendSample + kLegendSampleGap, rowY},
                          Qt::AlignLeft | Qt::AlignVCenter, kTextColour);
                x += entry.width + kLegendEntryGap;
            }
            rowY += kLegendRowHeight;
        }

        // At the high end, which the curves have left far below.
        for (const auto& level : plot_.levels) {
            if (level.at > range_.low && level.at < range_.high)
                texts.Add(text(level.label), {area_.right() - 4, Y(level.at) - 9}, Qt::AlignRight,
                          design::LineLook(level.kind).rgb);
        }
        // F and fsw beside their lines at the top, on the right of the line
        // unless the label would leave the plot there.
        std::size_t mark = 0;
        for (const auto& line : plot_.marks) {
            const QRgb colour = design::LineLook(line.kind).rgb;
            const double y = area_.top() + 10 + 16 * static_cast<double>(mark++);
            if (line.at < plot_.fMin_Hz || line.at > plot_.fMax_Hz)
                continue;
            const double x = X(line.at);
            const QRectF box = texts.Add(text(line.label), {x + 4, y}, Qt::AlignLeft, colour);
            if (box.right() > area_.right() - 2)
                texts.MoveLast({-8 - box.width(), 0});
        }
    }

    // A triangle at the top edge where a curve leaves the plot, and the word
    // for an unbounded value.
    void MarkOffTop(const OffTopMark& off) {
        const double x = X(off.at.f_Hz);
        const double top = area_.top();
        QPainterPath triangle;
        triangle.addPolygon(
            QPolygonF({QPointF(x - 5, top - 1), QPointF(x + 5, top - 1), QPointF(x, top - 9)}));
        triangle.closeSubpath();
        auto* item = Lines(*chart_, triangle, Qt::NoPen, kTextZ);
        item->setBrush(off.colour);
        if (off.at.unbounded)
            texts_->Add(QString::fromLatin1(design::kUnboundedLabel), {x + 8, top - 6},
                        Qt::AlignLeft, off.colour.rgb());
    }

    // A triangle under the bottom edge, pointing down, where a curve falls
    // through it.
    void MarkOffBottom(double f_Hz, const QColor& colour) {
        const double x = X(f_Hz);
        const double bottom = area_.bottom();
        QPainterPath triangle;
        triangle.addPolygon(QPolygonF(
            {QPointF(x - 5, bottom + 1), QPointF(x + 5, bottom + 1), QPointF(x, bottom + 9)}));
        triangle.closeSubpath();
        Lines(*chart_, triangle, Qt::NoPen, kTextZ)->setBrush(colour);
    }

    // The pass band's view: a chart of its own in the bottom left of the
    // plot area, the band points of each curve on the plot's pass-band
    // scale, its grid, F and labels drawn as the panel's are.
    void AddPassBand(const design::TPlotPanel& panel) {
        const design::TValueAxis& axis = plot_.bandAxis;
        const double fMin = plot_.bandMin_Hz;
        const double fMax = plot_.bandMax_Hz;
        if (!(fMax > fMin) || !(fMin > 0) || !(axis.step > 0) || !(axis.high > axis.low) ||
            panel.curves.empty())
            return;
        const QRectF frame(
            area_.left() + kInsetMargin,
            area_.bottom() - kInsetMargin - std::round(area_.height() * kInsetHeight),
            std::round(area_.width() * kInsetWidth), std::round(area_.height() * kInsetHeight));
        const QRectF inner(kInsetLeftRoom, kInsetTopRoom,
                           frame.width() - kInsetLeftRoom - kInsetRightRoom,
                           frame.height() - kInsetTopRoom - kInsetBottomRoom);
        auto* inset = new QChart(chart_);
        inset->setAnimationOptions(QChart::NoAnimation);
        inset->setBackgroundVisible(false);
        inset->legend()->hide();
        inset->setZValue(kInsetZ);
        auto* x = new QLogValueAxis;
        x->setBase(10);
        x->setRange(fMin, fMax);
        auto* y = new QValueAxis;
        y->setRange(axis.low, axis.high);
        x->setVisible(false);
        y->setVisible(false);
        inset->addAxis(x, Qt::AlignBottom);
        inset->addAxis(y, Qt::AlignLeft);
        for (const auto& curve : panel.curves) {
            design::TPlotCurve band;
            band.points = curve.band;
            QList<QPointF> points;
            for (const auto& p : design::DrawnCurve(band, axis))
                points.append({p.f_Hz, p.gain_dB});
            auto* series = new QLineSeries(inset);
            series->setPen(CurvePen(curve.style));
            series->replace(points);
            inset->addSeries(series);
            series->attachAxis(x);
            series->attachAxis(y);
        }
        inset->setPlotArea(inner);
        inset->setGeometry(frame);

        const auto X = [&](double f) {
            return inner.left() + std::log(f / fMin) / std::log(fMax / fMin) * inner.width();
        };
        const auto Y = [&](double dB) {
            return inner.bottom() - (dB - axis.low) / (axis.high - axis.low) * inner.height();
        };
        // White under it all, so that the panel's grid does not show
        // through, and framed.
        QPainterPath sheet;
        sheet.addRect(QRectF(QPointF(0, 0), frame.size()));
        Lines(*inset, sheet, QPen(QColor(kTextColour), 1), -10)->setBrush(Qt::white);
        auto* texts = new TextLayer(inset);
        QPainterPath grid;
        QPainterPath marks;
        for (double decade = std::floor(std::log10(fMin)); std::pow(10.0, decade) <= fMax;
             ++decade) {
            for (int k = 1; k < 10; ++k) {
                const double f = k * std::pow(10.0, decade);
                if (f < fMin || f > fMax)
                    continue;
                grid.moveTo(X(f), inner.top());
                grid.lineTo(X(f), inner.bottom());
                if (k == 1)
                    texts->Add(QString::fromStdString(design::FrequencyLabel(f, {U'.', U','})),
                               {X(f), inner.bottom() + 3}, Qt::AlignHCenter | Qt::AlignTop,
                               kTextColour);
            }
        }
        for (double dB = axis.low; dB <= axis.high; dB += axis.step) {
            grid.moveTo(inner.left(), Y(dB));
            grid.lineTo(inner.right(), Y(dB));
            texts->Add(QString::number(dB), {inner.left() - 4, Y(dB)}, Qt::AlignRight, kTextColour);
        }
        Lines(*inset, grid, QPen(QColor(kInsetGridColour), 1), kGridZ);
        for (const auto& line : plot_.marks) {
            if (line.kind != design::TLineKind::F || line.at < fMin || line.at > fMax)
                continue;
            marks.moveTo(X(line.at), inner.top());
            marks.lineTo(X(line.at), inner.bottom());
            Lines(*inset, marks, LinePen(design::LineLook(line.kind)), kLinesZ);
        }
        texts->Add(QStringLiteral("Pass band, \u00b1%1 dB").arg(axis.high), {inner.left(), 4},
                   Qt::AlignLeft | Qt::AlignTop, kTextColour, kTextPixels, true);
        texts->Close();
    }

    const design::TPlot& plot_;
    const design::TPlotPanel& panel_;
    QString title_;
    design::TValueAxis range_;
    QChart* chart_;
    QRectF area_;
    QLogValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    std::vector<OffTopMark> offTop_;
    std::vector<std::pair<double, QColor>> offBottom_;
    std::vector<LegendRow> legend_;
    TextLayer* texts_ = nullptr; // the chart owns it
};

void Paint(QGraphicsScene& scene, QPaintDevice& device, const QRectF& target) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, target, scene.sceneRect());
}

} // namespace

QPen LinePen(const design::TLineLook& look) {
    const Qt::PenStyle style = look.dash == design::TDash::Dashed   ? Qt::DashLine
                               : look.dash == design::TDash::Dotted ? Qt::DotLine
                                                                    : Qt::SolidLine;
    return QPen(QColor(static_cast<QRgb>(look.rgb)), look.width, style);
}

QPen DashedPen(int style) {
    const design::TLineLook look = design::CurveLook(style);
    return QPen(QColor(static_cast<QRgb>(look.rgb)), look.width,
                look.dash == design::TDash::Solid ? Qt::DashLine : Qt::DotLine);
}

std::vector<TCurvePiece> CurvePieces(const std::vector<design::TPlotCurve::TDashed>& dashed,
                                     const QList<QPointF>& points) {
    if (dashed.empty() || points.size() < 2)
        return {{points, false}};
    const auto within = [&](double f) {
        return std::any_of(dashed.begin(), dashed.end(),
                           [f](const auto& d) { return f > d.from_Hz && f < d.to_Hz; });
    };
    std::vector<TCurvePiece> pieces;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const bool d = within(std::sqrt(points[i].x() * points[i + 1].x()));
        if (pieces.empty() || pieces.back().dashed != d)
            pieces.push_back({{points[i]}, d});
        pieces.back().points.append(points[i + 1]);
    }
    return pieces;
}

QPen CurvePen(int style) {
    const design::TLineLook look = design::CurveLook(style);
    if (look.dash != design::TDash::Solid)
        return LinePen(look);
    const QColor colour(static_cast<QRgb>(look.rgb));
    // Qt Charts strokes a solid line series segment by segment (an SVG
    // element and a stroke for each), but a patterned one as one path. A
    // pattern whose one dash is longer than any curve is solid, and drawn
    // in one stroke with joined corners, at a fraction of the cost.
    QPen pen(colour, look.width, Qt::CustomDashLine);
    pen.setDashPattern({kSolidDash, kSolidDash * 1e-12});
    return pen;
}

QSize PlotSize(const design::TPlot& plot) {
    const int further = std::max(static_cast<int>(plot.panels.size()), 1) - 1;
    return {kWidth, kSinglePanelHeight + further * kFurtherPanelHeight};
}

QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format) {
    QGraphicsScene scene;
    return RenderPlot(plot, format, scene);
}

QByteArray RenderPlot(const design::TPlot& plot, TImageFormat format, QGraphicsScene& scene) {
    if (!(plot.fMin_Hz > 0) || !(plot.fMax_Hz > plot.fMin_Hz) || !std::isfinite(plot.fMax_Hz) ||
        plot.panels.empty() || !(plot.axis.step > 0) || !(plot.axis.high > plot.axis.low) ||
        (plot.axis.high - plot.axis.low) / plot.axis.step > 100)
        return {};
    const QSize size = PlotSize(plot);
    const design::TValueAxis& range = plot.axis;
    scene.setSceneRect(0, 0, size.width(), size.height());

    // One panel: the plot's title is the chart's. More: the plot's title
    // above them all and each chart titled by its panel.
    const bool single = plot.panels.size() == 1;
    const QString title = QString::fromStdString(plot.title);
    double top = 0;
    if (!single) {
        auto* heading = new TextLayer(nullptr);
        heading->Add(title, {size.width() / 2.0, 12}, Qt::AlignHCenter | Qt::AlignTop, kTextColour,
                     kHeadingPixels, true);
        heading->Close();
        scene.addItem(heading);
        top = kHeadingRoom;
    }
    // A legend that needs more rows than one takes its room from every
    // panel's plot area alike.
    std::size_t legendRows = 1;
    for (const auto& panel : plot.panels)
        legendRows =
            std::max(legendRows, LegendRows(panel, size.width() - kLeftRoom - kRightRoom).size());
    std::vector<std::unique_ptr<PanelChart>> charts;
    const double height = single ? kSinglePanelHeight
                                 : (size.height() - top) / static_cast<double>(plot.panels.size());
    for (const auto& panel : plot.panels) {
        const QRectF geometry(0, top + height * static_cast<double>(charts.size()), size.width(),
                              height);
        charts.push_back(std::make_unique<PanelChart>(
            plot, panel, single ? title : QString::fromStdString(panel.title), range, geometry,
            legendRows));
        scene.addItem(charts.back()->Chart()); // the scene owns the chart
    }
    for (const auto& chart : charts)
        chart->Decorate();

    const QRectF target(0, 0, size.width(), size.height());
    if (format == TImageFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        Paint(scene, image, target);
        return EncodePng(image);
    }
    SvgWriter svg(size, title);
    Paint(scene, svg, target);
    return svg.Document();
}

} // namespace korvane::plot
