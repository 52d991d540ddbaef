#pragma once

// One response chart of the designer: curves over a logarithmic frequency
// axis, horizontal levels and labelled vertical marks, a legend, and a
// readout of the curve under the pointer. It draws what it is given and
// computes nothing: the curves, the value axis, the looks of every line and
// where a curve leaves the top come from the design library's plot
// (design/PlotData.h), as korvane-plot draws them.

#include <functional>
#include <optional>
#include <vector>

#include <QChartView>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "design/PlotData.h"

class QGraphicsPolygonItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace korvane::designer {

class TChartGrid;

struct TChartCurve {
    QString label;
    QList<QPointF> points; // (f in Hz, value); NaN values are left out
    int style = 0;         // the plot's curve style: its colour and dash
    // Where it leaves the top of the value axis (design::LeavesTop): a
    // triangle of its colour there, and `unboundedLabel` for an unbounded
    // value.
    std::optional<design::TOffTop> offTop;
    // Where it falls through the bottom (design::LeavesBottom): it ends
    // there, a triangle of its colour under the edge.
    std::optional<double> offBottom_Hz;
    // Stretches drawn dashed (design::TPlotCurve::dashed): a measured load's
    // parts not measured.
    std::vector<design::TPlotCurve::TDashed> dashed = {};
};

struct TChartLine {
    double at; // the value for a level, Hz for a mark
    QString label;
    design::TLineKind kind = design::TLineKind::HalfPower; // its look
};

struct TChartData {
    QString title;
    QString valueTitle; // the vertical axis, e.g. "Gain (dB)"
    double fMin_Hz = 1;
    double fMax_Hz = 10;
    // The frequency axis runs in this unit, its labels by this printf
    // format of a double ("%.6g kHz": Qt Charts localizes only a format with a
    // precision).
    double unit_Hz = 1000;
    QString unitFormat = QStringLiteral("%.6g kHz");
    double valueLow = -1; // the vertical axis' range
    double valueHigh = 1;
    double valueStep = 1; // between grid lines
    std::vector<TChartCurve> curves;
    std::vector<TChartLine> levels;
    std::vector<TChartLine> marks;
    QString unboundedLabel;
    // Why nothing is drawn, written across the plot area; empty otherwise.
    QString note;
    // A short chart beside one that names the same curves in the same
    // colours: no axis titles and no legend, so that its labels keep their
    // room.
    bool compact = false;
    // The chart's accessible description: what a screen reader says in
    // place of the picture.
    QString description;
};

// The widest frequency range a chart draws, as fMax / fMin: Qt Charts' log
// axis does not settle on a range far wider (it recursed until the stack ran
// out for 1e308 Hz).
inline constexpr double kMaxChartSpan = 1e12;
// The most value grid lines a chart draws.
inline constexpr double kMaxValueSteps = 1000;

class TResponseChart : public QChartView {
    Q_OBJECT

public:
    explicit TResponseChart(QWidget* parent = nullptr);

    // Shows new data, reusing the series already there. Data whose
    // frequency range is not finite, not rising or wider than kMaxChartSpan,
    // or whose value axis is not finite, not rising, without a step or of
    // more than kMaxValueSteps steps, is refused: the chart then shows its
    // title and no curve, and Refused() is true until good data come.
    void SetData(const TChartData& data);
    bool Refused() const { return refused; }
    const TChartData& Data() const { return data; }

    // How the readout writes a point: curve, frequency (Hz), value.
    using TReadout = std::function<QString(const QString& curve, double f_Hz, double value)>;
    void SetReadout(TReadout readout) { format = std::move(readout); }
    // The last readout shown, empty once the pointer has left the curves.
    QString Readout() const { return readoutText; }
    // Shows the readout for curve `curve` at the pointer's place `point`
    // (in the axis's unit, value), as hovering it does; false leaves it.
    void ShowReadoutAt(std::size_t curve, QPointF point, bool state) {
        ShowReadout(curve, point, state);
    }

    // Dims the chart: its data are no longer those of the inputs.
    void SetStale(bool stale);

    // The grid as drawn, in the chart's coordinates: a line at each decade
    // and at each of the value axis' ticks (major), and at 2..9 of each
    // decade (minor), over the axes' ranges.
    QList<QLineF> GridLines(bool major) const;

signals:
    // The pointer is on a curve (text: the readout) or has left (empty).
    void PointedAt(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMarkLabels();
    void PlaceGrid();
    // The points of a curve (frequency in the axis' unit, value) that the
    // plot area of size `thinnedFor` shows apart from the line between
    // their neighbours.
    QList<QPointF> OnScreen(const QList<QPointF>& points) const;
    void Refuse();
    void FitValueTicks();
    void ShowReadout(std::size_t curve, QPointF point, bool state);

    TChartData data;
    QLogValueAxis* frequencyAxis = nullptr;
    QValueAxis* valueAxis = nullptr;
    std::vector<QLineSeries*> curveSeries;
    std::vector<QLineSeries*> levelSeries;
    std::vector<QLineSeries*> markSeries;
    // The dashed stretches of the curves, outside the legend.
    std::vector<QLineSeries*> stretchSeries;
    std::vector<QGraphicsSimpleTextItem*> markLabels;
    std::vector<QGraphicsPolygonItem*> offTopMarks;    // one per curve
    std::vector<QGraphicsPolygonItem*> offBottomMarks; // one per curve
    QGraphicsSimpleTextItem* noteItem = nullptr;
    std::vector<QGraphicsSimpleTextItem*> offTopLabels;
    TChartGrid* grid = nullptr;
    QSizeF thinnedFor;
    bool refused = false;
    QGraphicsSimpleTextItem* readoutItem = nullptr;
    QString readoutText;
    TReadout format;
};

} // namespace korvane::designer
