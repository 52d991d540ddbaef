#pragma once

// One response chart of the designer: curves over a logarithmic frequency
// axis ticked in kHz, horizontal levels and labelled vertical marks, a
// legend, and a readout of the curve under the pointer. It draws what it is
// given and computes nothing: the curves come from the design library's
// plot data.

#include <functional>
#include <vector>

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>

class QGraphicsSimpleTextItem;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace korvane::designer {

struct TChartCurve {
    QString label;
    QList<QPointF> points; // (f in Hz, value); NaN values are left out
    int style = 0;         // the plot's curve style: its colour and dash
};

struct TChartLine {
    double at; // the value for a level, Hz for a mark
    QString label;
};

struct TChartData {
    QString title;
    QString valueTitle; // the vertical axis, e.g. "Gain (dB)"
    double fMin_Hz = 1;
    double fMax_Hz = 10;
    double valueLow = -1; // the vertical axis' range
    double valueHigh = 1;
    double valueStep = 1; // between grid lines
    std::vector<TChartCurve> curves;
    std::vector<TChartLine> levels;
    std::vector<TChartLine> marks;
};

class TResponseChart : public QChartView {
    Q_OBJECT

public:
    explicit TResponseChart(QWidget* parent = nullptr);

    // Shows new data, reusing the series already there.
    void SetData(const TChartData& data);
    const TChartData& Data() const { return data; }

    // How the readout writes a point: curve, frequency (Hz), value.
    using TReadout = std::function<QString(const QString& curve, double f_Hz, double value)>;
    void SetReadout(TReadout readout) { format = std::move(readout); }
    // The last readout shown, empty once the pointer has left the curves.
    QString Readout() const { return readoutText; }
    // Shows the readout for curve `curve` at the pointer's place `point`
    // (kHz, value), as hovering it does; false leaves it.
    void ShowReadoutAt(std::size_t curve, QPointF point, bool state) {
        ShowReadout(curve, point, state);
    }

    // Dims the chart: its data are no longer those of the inputs.
    void SetStale(bool stale);

signals:
    // The pointer is on a curve (text: the readout) or has left (empty).
    void PointedAt(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceMarkLabels();
    void FitValueTicks();
    void ShowReadout(std::size_t curve, QPointF point, bool state);

    TChartData data;
    QLogValueAxis* frequencyAxis = nullptr;
    QValueAxis* valueAxis = nullptr;
    std::vector<QLineSeries*> curveSeries;
    std::vector<QLineSeries*> levelSeries;
    std::vector<QLineSeries*> markSeries;
    std::vector<QGraphicsSimpleTextItem*> markLabels;
    QGraphicsSimpleTextItem* readoutItem = nullptr;
    QString readoutText;
    TReadout format;
};

} // namespace korvane::designer
