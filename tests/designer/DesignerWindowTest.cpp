// The designer's window on Qt's offscreen platform, typed into as a user
// types: its tables against the design library and the companion's report,
// bad values, exports, the command line, the language and the settings.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <numbers>
#include <sys/stat.h>

#include <QAbstractAxis>
#include <QAccessible>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QValueAxis>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "design/FilterDesign.h"
#include "design/ReportFormat.h"
#include "designer/DesignerSettings.h"
#include "designer/LoadList.h"
#include "designer/Program.h"
#include "designer/ResponseChart.h"
#include "designer/ResultTables.h"
#include "designer/Translations.h"
#include "plotrender/PlotRenderer.h"
#include "reportoptions/ReportOptions.h"
#include "reportrun/Evaluation.h"

#include "../support/InForce.h"
#include "../support/SeparatorsInForce.h"
#include "DesignerTestSupport.h"

namespace korvane::designer::test {
namespace {

using korvane::test::InForce;
using korvane::test::SeparatorsInForce;

QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

// A part's curve written with "." and "," between its points, in the
// separators in force: the points parted by ";" where "," is the decimal
// separator.
QString CurveInForce(const char* cForm) {
    QString text;
    for (const char* c = cForm; *c != '\0'; ++c) {
        if (*c == '.')
            text += QString::fromUcs4(&FormatSettings.DecimalSeparator, 1);
        else if (*c == ',')
            text += QLatin1Char(reportoptions::CurvePointSeparator(FormatSettings));
        else
            text += QLatin1Char(*c);
    }
    return text;
}

// A field's text in the separators in force: a curve's or a number's.
QString TypedInForce(const char* field, const char* cForm) {
    return std::string_view(field).ends_with("CurveEdit") ? CurveInForce(cForm) : InForce(cForm);
}

// The figures of a report text: every number that is not a part of the
// report's fixed wording ("E12", "L/2", "2C", "-3 dB", "10 %", "|Z_out| at
// 1,000 Hz", which a translation may word its own way).
QStringList Figures(const QString& report) {
    static const QRegularExpression number(
        QStringLiteral(R"((?<![\w/])-?\d(?:[\d.,\x{00A0}\x{202F}]*\d)?(?:E-?\d+)?(?![\w%]| %))"));
    QStringList figures;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        auto matches = number.globalMatch(line);
        while (matches.hasNext()) {
            const QString figure = matches.next().captured();
            if (figure != QLatin1String("-3") && figure != QLatin1String("1,000"))
                figures.append(figure);
        }
    }
    return figures;
}

TEST_F(DesignerTest, TypingUpdatesTablesAndChartsWithTheLibrarysFigures) {
    auto* r = Child<QLineEdit>("rEdit");
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("400000"));
    Type(Child<QLineEdit>("dcrEdit"), InForce("0.05"));
    struct Case {
        const char* r;
        double R;
    };
    for (const Case& c : {Case{"8", 8}, Case{"2.2", 2.2}, Case{"4", 4}}) {
        SCOPED_TRACE(c.r);
        Type(r, InForce(c.r));
        ASSERT_FALSE(window->Stale());

        // The nominal row against the library, from the stored values.
        const double L = WorkingValues.L;
        const double C = WorkingValues.C;
        ASSERT_EQ(WorkingValues.R, c.R);
        const design::TLoadResponse row = design::AnalyseLoad({L, C, 0.05}, c.R, 20000);
        const design::TReportWords w{FormatSettings};
        const QString load = Words(w.Load(c.R));
        const QString loads =
            ReportTableName(design::TTableKind::Loads, design::TFilterKind::SingleEnded);
        EXPECT_EQ(Cell(loads, load, 1), Words(w.Part(row.Q)));
        EXPECT_EQ(Cell(loads, load, 2), Words(w.Frequency(row.f0_Hz)));
        EXPECT_EQ(Cell(loads, load, 3), Words(w.Db(row.gainAtF_dB)));
        EXPECT_EQ(Cell(loads, load, 4), Words(w.Frequency(row.fMinus3dB_Hz)));

        // Every figure of korvane-calc's report for the same inputs is in a
        // table.
        const QString report = QString::fromUtf8(CompanionOutput(window->Inputs()));
        const QStringList cells = Cells();
        const QStringList figures = Figures(report);
        EXPECT_GT(figures.size(), 60);
        // A figure may stand in a cell of its own, in a row's name ("|Z_out|
        // at 1,000 Hz") or in the report's prose, always as a word.
        const QStringList shown = Figures(cells.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                          window->Report()->Prose().join(QLatin1Char('\n')));
        for (const QString& figure : figures)
            EXPECT_TRUE(shown.contains(figure)) << figure.toStdString() << " of\n"
                                                << report.toStdString();
        // The whole report's page holds the text's tables in its order.
        QStringList reportText;
        for (const TResultTableView* table : window->Report()->Tables())
            reportText.append(table->WholeText());
        EXPECT_GE(reportText.size(), 8);

        // Both charts of the same design, panel by panel as korvane-calc's
        // plot has them: the curves of the plot's data, the phase beside the
        // gain, titled with the new R.
        const design::TPlot gain = reportrun::ResponsePlot(window->Current());
        const design::TPlot phase = reportrun::PhasePlot(window->Current());
        auto* panels = Child<QComboBox>("panelCombo");
        ASSERT_EQ(panels->count(), 2);
        for (int panel = 0; panel < panels->count(); ++panel) {
            panels->setCurrentIndex(panel);
            const TChartData& magnitude = window->MagnitudeChart()->Data();
            const TChartData& angle = window->PhaseChart()->Data();
            EXPECT_TRUE(magnitude.title.contains(QStringLiteral("R = ") + load + QChar(' ')))
                << magnitude.title.toStdString();
            const auto& curves = gain.panels[static_cast<std::size_t>(panel)].curves;
            ASSERT_EQ(magnitude.curves.size(), curves.size());
            // The plot's value axis, whatever the panel.
            EXPECT_EQ(magnitude.valueLow, gain.axis.low);
            EXPECT_EQ(magnitude.valueHigh, gain.axis.high);
            EXPECT_EQ(angle.valueStep, phase.axis.step);
            for (std::size_t i = 0; i < curves.size(); ++i) {
                // The companion's own words in English, translated otherwise.
                if (!RussianMessages() && curves[i].kind == design::TCurveKind::Load &&
                    curves[i].loadLe_uH == 0 && std::isfinite(curves[i].load_ohm)) {
                    EXPECT_EQ(
                        magnitude.curves[i].label,
                        Words(curves[i].label).replace(QStringLiteral("ohm"), QStringLiteral("Ω")));
                }
                ASSERT_EQ(magnitude.curves[i].points.size(),
                          static_cast<qsizetype>(curves[i].points.size()));
                EXPECT_EQ(magnitude.curves[i].points.back().y(), curves[i].points.back().gain_dB);
            }
            // The phase has no common-mode curve.
            EXPECT_EQ(angle.curves.size(),
                      phase.panels[static_cast<std::size_t>(panel)].curves.size());
            EXPECT_EQ(magnitude.marks.size(), 2u);
        }
        panels->setCurrentIndex(0);
    }
}

// However short a chart is made, its value labels are whole: Qt Charts cuts
// a label to "..." when the ticks leave it less height than its text, so a
// short chart takes fewer ticks.
TEST_F(DesignerTest, ValueLabelsStayWholeInAShortChart) {
    // A value label is a number: cut, it has "..." and no letter (a title
    // cut short in a tiny chart has letters left).
    const auto cut = [](const TResponseChart* chart) {
        QStringList labels;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QString shown = text->toPlainText();
            if (shown.contains(QStringLiteral("...")) &&
                std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
                labels.append(shown);
        }
        return labels;
    };
    // An open load's resonance stretches the gain axis over many ticks.
    // The pass band's chart is the shortest: 120 pixels at the least.
    for (const int height : {120, 160, 220, 400}) {
        SCOPED_TRACE(height);
        const std::vector<TResponseChart*> charts{window->PassBandChart(), window->MagnitudeChart(),
                                                  window->PhaseChart()};
        for (TResponseChart* chart : charts) {
            if (height < 160 && chart != window->PassBandChart())
                continue;
            chart->setFixedHeight(height);
            chart->resize(chart->width(), height);
        }
        QApplication::processEvents();
        for (const TResponseChart* chart : charts)
            EXPECT_EQ(cut(chart), QStringList()) << chart->accessibleName().toStdString();
    }
    // A tall chart keeps every step the data asks for.
    const auto* axis =
        qobject_cast<const QValueAxis*>(window->MagnitudeChart()->chart()->axes(Qt::Vertical)[0]);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->tickInterval(), window->MagnitudeChart()->Data().valueStep);
}

TEST_F(DesignerTest, PointingAtACurveReadsItsFrequencyAndGain) {
    TResponseChart* chart = window->MagnitudeChart();
    const TChartCurve& curve = chart->Data().curves.at(0);
    const QPointF sample = curve.points.at(curve.points.size() / 2);
    // The pointer a little off the sample, as a hand puts it.
    chart->ShowReadoutAt(0, {sample.x() * 1.001 / 1000, sample.y() + 0.2}, true);
    const design::TReportWords w{FormatSettings};
    EXPECT_EQ(chart->Readout(),
              QCoreApplication::translate("korvane::designer::TDesignerWindow", "%1: %2 Hz, %3 dB")
                  .arg(curve.label, Words(w.Frequency(sample.x())), Words(w.Db(sample.y()))));
    EXPECT_EQ(window->statusBar()->currentMessage(), chart->Readout());
    chart->ShowReadoutAt(0, {sample.x() / 1000, sample.y()}, false);
    EXPECT_TRUE(chart->Readout().isEmpty());
}

// Words of the chart's own context, as the window translates them.
QString ChartWords(const char* text, int n = -1) {
    return QCoreApplication::translate("TChartWords", text, nullptr, n);
}

// The visible line series of a chart with a pen of this colour.
int SeriesOfColour(const TResponseChart* chart, std::uint32_t rgb) {
    int count = 0;
    for (const QAbstractSeries* series : chart->chart()->series()) {
        const auto* line = qobject_cast<const QLineSeries*>(series);
        if (line && line->isVisible() && line->pen().color() == QColor(static_cast<QRgb>(rgb)))
            ++count;
    }
    return count;
}

// A switching frequency far above F, as typed key by key: each keystroke
// draws, and the charts' range stays finite and bounded, the fsw marked at
// the top edge. Qt Charts' log axis used to recurse until the stack ran out.
TEST_F(DesignerTest, AFarSwitchingFrequencyIsMarkedAtTheChartsEdge) {
    auto* fsw = Child<QLineEdit>("fswEdit");
    struct Case {
        const char* name;
        QString text;
        bool accepted;
    };
    const Case cases[] = {
        {"1e308", QStringLiteral("1e308"), true},
        {"above twice F a thousand", QStringLiteral("30000000"), true},
        // Good for every keystroke up to 308 digits, out of range after.
        {"400 nines", QString(400, QLatin1Char('9')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Type(fsw, c.text);
        EXPECT_EQ(window->Stale(), !c.accepted);
        // The last good inputs' charts: 308 nines at least when refused.
        for (TResponseChart* chart : {window->MagnitudeChart(), window->PhaseChart()}) {
            const TChartData& data = chart->Data();
            EXPECT_FALSE(chart->Refused());
            EXPECT_EQ(data.fMax_Hz, 20000 * design::kMaxPlotTopPerF);
            ASSERT_EQ(data.marks.size(), 2u);
            EXPECT_EQ(data.marks[1].kind, design::TLineKind::Fsw);
            EXPECT_EQ(data.marks[1].at, data.fMax_Hz);
            EXPECT_TRUE(data.marks[1].label.endsWith(QStringLiteral(" →")))
                << data.marks[1].label.toStdString();
        }
        // Laid out and painted.
        EXPECT_FALSE(window->grab().isNull());
    }
}

// A chart's data over fMin..fMax Hz and low..high in steps, with one curve.
TChartData OneCurve(double fMin_Hz, double fMax_Hz, double low, double high, double step,
                    QList<QPointF> points, std::optional<double> offBottom_Hz = {}) {
    TChartData data;
    data.fMin_Hz = fMin_Hz;
    data.fMax_Hz = fMax_Hz;
    data.valueLow = low;
    data.valueHigh = high;
    data.valueStep = step;
    data.curves.push_back({QStringLiteral("a"), std::move(points), 0, {}, offBottom_Hz});
    return data;
}

// The chart refuses a range that it cannot lay out, whoever hands it one,
// and draws again once good data come.
TEST_F(DesignerTest, AChartRefusesRangesItCannotLayOut) {
    TResponseChart chart;
    chart.resize(600, 300);
    chart.show();
    TChartData good = OneCurve(200, 200000, -60, 10, 10, {{200, 0}, {20000, -3}, {200000, -40}});
    good.marks.push_back({20000, QStringLiteral("F"), design::TLineKind::F});
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double fMin, fMax, low, high, step;
    };
    const Case cases[] = {
        {"infinite top", 200, inf, -60, 10, 10},
        {"no bottom", 0, 200000, -60, 10, 10},
        {"upside down", 200000, 200, -60, 10, 10},
        {"as wide as a double", 200, 1e308, -60, 10, 10},
        {"no value step", 200, 200000, -60, 10, 0},
        {"no value range", 200, 200000, 10, 10, 10},
        {"a value not a number", 200, 200000, nan, 10, 10},
        {"too many value steps", 200, 200000, -1e9, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TChartData bad = good;
        bad.title = QString::fromLatin1(c.name);
        bad.fMin_Hz = c.fMin;
        bad.fMax_Hz = c.fMax;
        bad.valueLow = c.low;
        bad.valueHigh = c.high;
        bad.valueStep = c.step;
        chart.SetData(bad);
        EXPECT_TRUE(chart.Refused());
        EXPECT_EQ(chart.chart()->title(), bad.title);
        EXPECT_EQ(SeriesOfColour(&chart, design::CurveLook(0).rgb), 0);
        EXPECT_FALSE(chart.grab().isNull());
        chart.SetData(good);
        EXPECT_FALSE(chart.Refused());
        EXPECT_EQ(SeriesOfColour(&chart, design::CurveLook(0).rgb), 1);
    }
}

// The charts draw what korvane-plot draws, in its looks: each curve's pen,
// the level's and the marks' (F and fsw apart), a curve leaving the top
// marked with a triangle of its colour and the word for unbounded.
TEST_F(DesignerTest, ChartsTakeThePlotsLooks) {
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("400000"));
    const TResponseChart* chart = window->MagnitudeChart();
    const design::TPlot plot = reportrun::ResponsePlot(window->Current());
    for (const design::TPlotCurve& curve : plot.panels[0].curves)
        EXPECT_GE(SeriesOfColour(chart, design::CurveLook(curve.style).rgb), 1) << curve.label;
    for (const design::TLineKind kind :
         {design::TLineKind::HalfPower, design::TLineKind::F, design::TLineKind::Fsw})
        EXPECT_EQ(SeriesOfColour(chart, design::LineLook(kind).rgb), 1);
    for (const QAbstractSeries* series : chart->chart()->series()) {
        const auto* line = qobject_cast<const QLineSeries*>(series);
        if (line->isVisible() &&
            line->pen().color() ==
                QColor(static_cast<QRgb>(design::LineLook(design::TLineKind::Fsw).rgb))) {
            EXPECT_EQ(line->pen().style(), Qt::DotLine);
        }
    }
    // The open load's resonance: the mark and its word in the curve's colour.
    const QString unbounded = ChartWords("unbounded");
    const QColor open(static_cast<QRgb>(design::CurveLook(3).rgb));
    int triangles = 0;
    int words = 0;
    for (const QGraphicsItem* item : chart->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (const auto* polygon = dynamic_cast<const QGraphicsPolygonItem*>(item))
            triangles += polygon->brush().color() == open;
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            words += text->text() == unbounded && text->brush().color() == open;
    }
    EXPECT_EQ(triangles, 1);
    EXPECT_EQ(words, 1);
}

// A bridge's common mode is named by its bridge in the chart's legend, and
// says which curve it falls on; a BD bridge's chart marks 2 fsw, where its
// differential ripple is.
TEST_F(DesignerTest, ChartsNameEachCommonModeAndMarkTheBridgesRipple) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Child<QComboBox>("modulationCombo")->setCurrentIndex(1);
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("400000"));
    Type(Child<QLineEdit>("legInductorEdit"), InForce("10"));
    Type(Child<QLineEdit>("toGroundEdit"), InForce("0.68"));
    ASSERT_FALSE(window->Stale());
    ASSERT_EQ(window->Current().report->bridge->modulation, design::TModulation::BD);
    auto* panels = Child<QComboBox>("panelCombo");
    ASSERT_EQ(panels->count(), 3);
    const struct {
        int panel;
        const char* commonMode;
    } cases[] = {{1, "common mode of the split to ground"},
                 {2, "common mode of the bridge in hand"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commonMode);
        panels->setCurrentIndex(c.panel);
        const TChartData& data = window->MagnitudeChart()->Data();
        ASSERT_FALSE(data.curves.empty());
        // Both bridges fall on their open load (no capacitor across).
        EXPECT_EQ(data.curves.back().label,
                  ChartWords("%1, same as %2").arg(ChartWords(c.commonMode), ChartWords("open")));
        ASSERT_EQ(data.marks.size(), 3u);
        EXPECT_EQ(data.marks[2].kind, design::TLineKind::TwiceFsw);
        EXPECT_EQ(data.marks[2].at, 800000);
    }
}

// A measured load's curve is dashed where its file has no points, in the
// window as in the plot file: solid over the measured octaves, in the
// legend once.
TEST_F(DesignerTest, AMeasuredLoadIsDashedWhereItIsNotMeasured) {
    const QString path = config.filePath(QStringLiteral("coil.zma"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 8 ohm + 68 uH from 200 Hz to 10 kHz, 10 points a decade.
        for (int i = 0; i <= 17; ++i) {
            const double f = 200 * std::pow(10.0, i / 10.0);
            const std::complex<double> z(8, 2 * std::numbers::pi * f * 68e-6);
            file.write(QByteArray::number(f, 'g', 17) + ' ' +
                       QByteArray::number(std::abs(z), 'g', 17) + ' ' +
                       QByteArray::number(std::arg(z) * 180 / std::numbers::pi, 'g', 17) + '\n');
        }
    }
    reportrun::TDesignInputs inputs;
    inputs.options.loads = {"file:" + path.toStdString()};
    window->SetInputs(inputs);
    ASSERT_FALSE(window->Stale());
    const QPen solid = plot::LinePen(design::CurveLook(0));
    int solidSeries = 0;
    int dashedSeries = 0;
    int named = 0;
    for (QAbstractSeries* series : window->MagnitudeChart()->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(series);
        if (line == nullptr || !line->isVisible() || line->count() < 2 ||
            line->pen().color() != solid.color())
            continue;
        const bool dashed = line->pen().style() != solid.style();
        (dashed ? dashedSeries : solidSeries) += 1;
        // Named after its file, and so in the legend and the readout, once.
        named += !line->name().isEmpty();
        if (!dashed) {
            EXPECT_TRUE(line->name().endsWith(QStringLiteral("coil.zma")))
                << line->name().toStdString();
        }
    }
    EXPECT_EQ(solidSeries, 1);
    EXPECT_GE(dashedSeries, 1);
    EXPECT_EQ(named, 1);
}

// On the screen a curve keeps the points that show: every sampled point
// lies within half a pixel of the line drawn, at the size drawn and after the
// window grows, and the drawn line has fewer points than a resonance's
// samples.
TEST_F(DesignerTest, ACurveOnTheScreenStaysWithinHalfAPixel) {
    reportrun::TDesignInputs inputs;
    inputs.options.loads = {"4", "8", "open", "8+68uH"};
    window->SetInputs(inputs);
    window->resize(1000, 700);
    for (const QSize size : {QSize(1000, 700), QSize(1900, 1050)}) {
        window->resize(size);
        QApplication::processEvents();
        TResponseChart* chart = window->MagnitudeChart();
        const TChartData& data = chart->Data();
        std::size_t sampled = 0, drawn = 0;
        for (std::size_t i = 0; i < data.curves.size(); ++i) {
            const auto* series = qobject_cast<const QLineSeries*>(
                chart->chart()->series().at(static_cast<qsizetype>(i)));
            ASSERT_NE(series, nullptr);
            const auto at = [&](QPointF p) {
                return chart->chart()->mapToPosition(p, const_cast<QLineSeries*>(series));
            };
            QList<QPointF> line;
            for (const QPointF& p : series->points())
                line.append(at(p));
            sampled += static_cast<std::size_t>(data.curves[i].points.size());
            drawn += static_cast<std::size_t>(line.size());
            for (const QPointF& p : data.curves[i].points) {
                const double x = p.x() / data.unit_Hz;
                if (!std::isfinite(p.y()) || p.y() > data.valueHigh || p.y() < data.valueLow)
                    continue;
                const QPointF q = at({x, p.y()});
                double nearest = 1e9;
                for (qsizetype k = 0; k + 1 < line.size(); ++k) {
                    const QLineF segment(line[k], line[k + 1]);
                    const QPointF d = segment.p2() - segment.p1();
                    const double t = std::clamp(QPointF::dotProduct(q - segment.p1(), d) /
                                                    std::max(QPointF::dotProduct(d, d), 1e-12),
                                                0.0, 1.0);
                    nearest = std::min(nearest, QLineF(q, segment.p1() + t * d).length());
                }
                EXPECT_LE(nearest, 0.5) << size.width() << " curve " << i << " at " << x;
            }
        }
        EXPECT_LT(drawn, sampled);
    }
}

// The grid where the axes put their ticks: a major line at each decade and
// each step of the value axis, top and bottom included, a minor one at
// 2..9 of each decade, partial decades too; where the plot area is after a
// resize, and after the value axis' step is widened to fit a short chart.
TEST_F(DesignerTest, TheChartsGridIsWhereTheAxesTicksAre) {
    TResponseChart chart;
    chart.resize(700, 400);
    chart.show();
    chart.SetData(OneCurve(20, 200000, -80, 20, 20, {{20, 0}, {200000, -60}}));
    for (const QSize size : {QSize(700, 400), QSize(900, 250), QSize(500, 170)}) {
        chart.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(size.height());
        const auto* series = chart.chart()->series().at(0);
        const auto at = [&](double kHz, double dB) {
            return chart.chart()->mapToPosition({kHz, dB}, const_cast<QAbstractSeries*>(series));
        };
        std::vector<double> majorX, majorY, minorX;
        for (const QLineF& line : chart.GridLines(true))
            (line.x1() == line.x2() ? majorX : majorY)
                .push_back(line.x1() == line.x2() ? line.x1() : line.y1());
        for (const QLineF& line : chart.GridLines(false)) {
            EXPECT_EQ(line.x1(), line.x2());
            minorX.push_back(line.x1());
        }
        // 0.1 to 100 kHz.
        ASSERT_EQ(majorX.size(), 4u);
        for (std::size_t k = 0; k < majorX.size(); ++k)
            EXPECT_NEAR(majorX[k], at(std::pow(10.0, static_cast<double>(k) - 1), 0).x(), 0.01);
        // 20..90 Hz, then 2..9 of three decades, then 200 kHz.
        ASSERT_EQ(minorX.size(), 33u);
        EXPECT_NEAR(minorX.front(), at(0.02, 0).x(), 0.01);
        EXPECT_NEAR(minorX[8], at(0.2, 0).x(), 0.01);
        EXPECT_NEAR(minorX.back(), at(200, 0).x(), 0.01);
        const auto* axis = qobject_cast<const QValueAxis*>(chart.chart()->axes(Qt::Vertical).at(0));
        const double step = axis->tickInterval();
        // The ticks are at whole steps from 0.
        std::vector<double> ticks;
        for (double dB = -80; dB <= 20; dB += 20)
            if (std::fmod(dB, step) == 0)
                ticks.push_back(dB);
        ASSERT_EQ(majorY.size(), ticks.size()) << step;
        for (std::size_t k = 0; k < majorY.size(); ++k)
            EXPECT_NEAR(majorY[k], at(1, ticks[k]).y(), 0.01);
    }
}

// A curve that falls through the bottom of the axis ends there with a
// triangle of its colour; a chart with nothing to draw says why across it.
TEST_F(DesignerTest, AChartEndsACurveAtItsBottomAndSaysWhyItIsEmpty) {
    TResponseChart chart;
    chart.resize(600, 300);
    chart.show();
    const TChartData data =
        OneCurve(200, 200000, -60, 10, 10, {{200, 0}, {20000, -40}, {200000, -100}},
                 20000 * std::pow(10.0, 1.0 / 3));
    chart.SetData(data);
    const QColor colour(static_cast<QRgb>(design::CurveLook(0).rgb));
    double right = 0;
    for (const QAbstractSeries* series : chart.chart()->series()) {
        const auto* line = qobject_cast<const QLineSeries*>(series);
        if (line && line->isVisible() && line->pen().color() == colour)
            for (const QPointF& p : line->points()) {
                right = std::max(right, p.x());
                EXPECT_GE(p.y(), data.valueLow);
            }
    }
    // -40 to -100 dB over a decade crosses -60 a third of the way along.
    EXPECT_NEAR(right, 20 * std::pow(10.0, 1.0 / 3), 1e-9);
    int triangles = 0;
    for (const QGraphicsItem* item : chart.scene()->items())
        if (const auto* polygon = dynamic_cast<const QGraphicsPolygonItem*>(item))
            triangles += polygon->isVisible() && polygon->brush().color() == colour;
    EXPECT_EQ(triangles, 1);

    // Far enough for the window's curves to fall through -120 dB.
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("1e9"));
    const design::TPlot plot = reportrun::ResponsePlot(window->Current());
    const TChartData& far = window->MagnitudeChart()->Data();
    ASSERT_EQ(far.curves.size(), plot.panels[0].curves.size());
    int offBottom = 0;
    for (std::size_t i = 0; i < far.curves.size(); ++i) {
        EXPECT_EQ(far.curves[i].offBottom_Hz,
                  design::LeavesBottom(plot.panels[0].curves[i], plot.axis));
        offBottom += far.curves[i].offBottom_Hz.has_value();
    }
    EXPECT_GT(offBottom, 0);

    Type(Child<QLineEdit>("fEdit"), QStringLiteral("1e160"));
    ASSERT_FALSE(window->Stale());
    const TChartData& empty = window->MagnitudeChart()->Data();
    EXPECT_TRUE(empty.curves.empty());
    EXPECT_TRUE(empty.note.startsWith(ChartWords("Nothing to draw: the filter's L is %1 µH.")
                                          .section(QStringLiteral("%1"), 0, 0)))
        << empty.note.toStdString();
    EXPECT_EQ(window->MagnitudeChart()->accessibleDescription(), empty.note);
    int notes = 0;
    for (const QGraphicsItem* item : window->MagnitudeChart()->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            notes += text->isVisible() && text->text() == empty.note;
    EXPECT_EQ(notes, 1);
}

// The pass band has a chart of its own, on a scale where a peak of a
// decibel shows: the plot's band points of the panel shown, from 20 Hz to
// 2 F at +-6 dB, with F marked.
TEST_F(DesignerTest, ThePassBandHasAChartOfItsOwn) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    ASSERT_FALSE(window->Stale());
    const design::TPlot plot = reportrun::ResponsePlot(window->Current());
    auto* panels = Child<QComboBox>("panelCombo");
    for (int panel = 0; panel < panels->count(); ++panel) {
        SCOPED_TRACE(panel);
        panels->setCurrentIndex(panel);
        const TResponseChart* chart = window->PassBandChart();
        EXPECT_FALSE(chart->Refused());
        const TChartData& data = chart->Data();
        EXPECT_EQ(data.fMin_Hz, 20);
        EXPECT_EQ(data.fMax_Hz, 40000);
        EXPECT_EQ(data.valueLow, -6);
        EXPECT_EQ(data.valueHigh, 6);
        const auto& curves = plot.panels[static_cast<std::size_t>(panel)].curves;
        ASSERT_EQ(data.curves.size(), curves.size());
        for (std::size_t i = 0; i < curves.size(); ++i) {
            ASSERT_EQ(data.curves[i].points.size(), static_cast<qsizetype>(curves[i].band.size()));
            EXPECT_EQ(data.curves[i].points.front().x(), 20);
            EXPECT_EQ(data.curves[i].points.back().x(), 40000);
        }
        // Where the band's curves fall through its bottom, as the plot says.
        int offBottom = 0;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            design::TPlotCurve band;
            band.points = curves[i].band;
            EXPECT_EQ(data.curves[i].offBottom_Hz, design::LeavesBottom(band, plot.bandAxis));
            offBottom += data.curves[i].offBottom_Hz.has_value();
        }
        EXPECT_GT(offBottom, 0);
        ASSERT_EQ(data.marks.size(), 1u);
        EXPECT_EQ(data.marks[0].kind, design::TLineKind::F);
        EXPECT_EQ(data.title, QCoreApplication::translate("korvane::designer::TDesignerWindow",
                                                          "Pass band, ±%1 dB")
                                  .arg(6));
    }
}

// Each panel's chart names the filter it draws: the bridge in hand its own
// leg inductor and capacitors, not the computed filter's L and C.
TEST_F(DesignerTest, EachChartIsTitledWithItsOwnParts) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Type(Child<QLineEdit>("legInductorEdit"), InForce("12.5"));
    Type(Child<QLineEdit>("toGroundEdit"), InForce("0.68"));
    ASSERT_FALSE(window->Stale());
    auto* panels = Child<QComboBox>("panelCombo");
    ASSERT_EQ(panels->count(), 3);
    const design::TReportWords w{FormatSettings};
    const QString filterL = Words(w.Part(window->Current().report->filter.L_uH));
    for (int panel = 0; panel < panels->count(); ++panel) {
        panels->setCurrentIndex(panel);
        for (const TResponseChart* chart : {window->MagnitudeChart(), window->PhaseChart()}) {
            const QString title = chart->Data().title;
            SCOPED_TRACE(title.toStdString());
            EXPECT_TRUE(title.contains(panels->itemText(panel)) || panel == 0);
            // The computed filter's L only where that filter is drawn.
            EXPECT_EQ(title.contains(filterL), panel == 0);
            EXPECT_EQ(title.contains(InForce("12.5")), panel == 2);
            EXPECT_EQ(title.contains(InForce("0.68")), panel == 2);
        }
    }
}

// However many loads are given, a chart draws at most the plot's bound and
// says how many it left out.
TEST_F(DesignerTest, ChartsDrawAtMostTheBoundOfCurves) {
    reportrun::TDesignInputs inputs = window->Inputs();
    for (int i = 1; i <= 40; ++i)
        inputs.options.loads.push_back(std::to_string(i));
    window->SetInputs(inputs);
    ASSERT_FALSE(window->Stale());
    const TChartData& data = window->MagnitudeChart()->Data();
    EXPECT_EQ(data.curves.size(), design::kMaxPlotCurves);
    EXPECT_TRUE(data.title.endsWith(ChartWords(" (%n more curve(s) not drawn)", 26)))
        << data.title.toStdString();
    EXPECT_TRUE(window->MagnitudeChart()->accessibleDescription().endsWith(
        ChartWords("%n more curve(s) not drawn", 26)));
    int visible = 0;
    for (const QAbstractSeries* series : window->MagnitudeChart()->chart()->series())
        visible += series->isVisible();
    EXPECT_EQ(visible, static_cast<int>(design::kMaxPlotCurves) + 2); // with the level and F
}

// A screen reader hears the curves' key figures in place of the picture:
// each curve's gain at F and its highest point, kept up with the inputs.
TEST_F(DesignerTest, ChartsDescribeTheirCurves) {
    Type(Child<QLineEdit>("rEdit"), QStringLiteral("8"));
    const design::TPlot plot = reportrun::ResponsePlot(window->Current());
    const design::TReportWords w{FormatSettings};
    for (TResponseChart* chart : {window->MagnitudeChart(), window->PhaseChart()}) {
        const QString description = chart->accessibleDescription();
        for (const TChartCurve& curve : chart->Data().curves)
            EXPECT_TRUE(description.contains(curve.label + QStringLiteral(": ")))
                << curve.label.toStdString();
        EXPECT_EQ(description, chart->Data().description);
    }
    // The nominal 8 ohm load's gain at F, as the table gives it.
    const QString description = window->MagnitudeChart()->accessibleDescription();
    const design::TCurveFigures nominal = design::CurveFigures(plot.panels[0].curves[0], 20000);
    EXPECT_TRUE(description.startsWith(window->MagnitudeChart()->Data().curves[0].label +
                                       QStringLiteral(": ") +
                                       ChartWords("%1 dB").arg(Words(w.Db(nominal.atF)))))
        << description.toStdString();
    Type(Child<QLineEdit>("rEdit"), QStringLiteral("2"));
    EXPECT_NE(window->MagnitudeChart()->accessibleDescription(), description);
}

// The label that names `field` in the form (its buddy); nullptr for none.
const QLabel* CaptionOf(const QWidget* field) {
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// A field's label as the form shows it, without its mnemonic's "&" and
// its colon: what a message names the field by.
QString LabelOf(const QWidget* field) {
    const QLabel* caption = CaptionOf(field);
    if (caption == nullptr)
        return {};
    QString name = caption->text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

// Presses `mnemonic` as the keyboard gives it: with the letter's text, so
// that a Cyrillic key goes through as typed.
void PressMnemonic(QWidget* window, const QKeySequence& mnemonic) {
    const Qt::Key key = mnemonic[0].key();
    QTest::sendKeyEvent(QTest::Click, window, key,
                        QString(QChar(static_cast<char16_t>(key))).toLower(),
                        mnemonic[0].keyboardModifiers());
}

// A part given without the one it goes with: its own value is good, so the
// message asks for the partner rather than for a better value.

TEST_F(DesignerTest, APartWithoutItsPartnerAsksForIt) {
    struct Case {
        const char* field;
        std::vector<const char*> partners;
        const char* text = "4.7";
    };
    const Case cases[] = {
        {"inductorEdit", {"capacitorEdit"}},
        {"capacitorEdit", {"inductorEdit"}},
        {"acrossEdit", {"legInductorEdit"}},
        {"legInductorEdit", {"acrossEdit", "toGroundEdit"}},
        {"zobelREdit", {"zobelCEdit"}},
        {"zobelCEdit", {"zobelREdit"}},
        {"inductorCurveEdit", {"inductorEdit", "legInductorEdit"}, "4.7uH@0A"},
        {"capacitorCurveEdit", {"capacitorEdit", "toGroundEdit"}, "4.7uF@0V"},
    };
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* field = Child<QLineEdit>(c.field);
        Type(field, TypedInForce(c.field, c.text));
        const QLabel* message =
            Child<QLabel>((std::string(c.field, std::strlen(c.field) - 4) + "Message").c_str());
        EXPECT_TRUE(window->Stale());
        // The message names every field that would do, by its label in the
        // language shown.
        for (const char* partner : c.partners) {
            const QString name = LabelOf(Child<QLineEdit>(partner));
            ASSERT_FALSE(name.isEmpty()) << partner;
            EXPECT_TRUE(message->text().contains(name)) << message->text().toStdString();
        }
        const QString help = field->property("help").toString();
        EXPECT_FALSE(help.isEmpty());
        EXPECT_NE(field->toolTip(), help);
        Type(field, QString());
        EXPECT_FALSE(window->Stale());
        // Put right, the field has its help back.
        EXPECT_TRUE(message->isHidden());
        EXPECT_EQ(field->toolTip(), help);
        EXPECT_EQ(field->accessibleDescription(), help);
    }
}

// Every field of the option table, typed into key by key as a user types:
// each changes the report at once, and the report is korvane-calc's for
// the same options.
TEST_F(DesignerTest, EveryFieldTypedIntoRemakesTheCompanionsReport) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    struct Case {
        const char* field;
        const char* text;
        bool waitsForPartner;
    };
    const Case cases[] = {
        {"dcrEdit", "0.05", false},
        {"fswEdit", "400000", false},
        {"inductorEdit", "22", true},
        {"capacitorEdit", "0.68", false},
        {"legInductorEdit", "10", true},
        {"acrossEdit", "0.68", false},
        {"toGroundEdit", "0.47", false},
        {"supplyEdit", "24", false},
        {"rdsonEdit", "0.1", false},
        {"bandEdit", "10000", false},
        {"zobelREdit", "4", true},
        {"zobelCEdit", "2.2", false},
        {"lToleranceEdit", "20", false},
        {"cToleranceEdit", "10", false},
        // The curves of the bridge's parts in hand, which they begin at.
        {"inductorCurveEdit", "10uH@0A,9.2uH@4A,7uH@8A", false},
        {"capacitorCurveEdit", "0.47uF@0V,0.3uF@12V", false},
    };
    std::string before = reportrun::ReportText(window->Current());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Type(Child<QLineEdit>(c.field), TypedInForce(c.field, c.text));
        EXPECT_EQ(window->Stale(), c.waitsForPartner);
        if (c.waitsForPartner)
            continue;
        const std::string now = reportrun::ReportText(window->Current());
        EXPECT_NE(now, before);
        EXPECT_EQ(QByteArray::fromStdString(now), CompanionOutput(window->Inputs()));
        before = now;
    }
    // Every field the table names is on the form, and was typed above.
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        if (info.field.empty())
            continue;
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(info.field)), nullptr) << info.name;
        if (info.field.ends_with("Edit")) {
            EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
                return info.field == c.field;
            })) << info.name;
        }
    }
    // Without the supply the curves have nothing to be read at: each asks
    // for it by its label.
    Type(Child<QLineEdit>("supplyEdit"), QString());
    EXPECT_TRUE(window->Stale());
    for (const char* curve : {"inductorCurveMessage", "capacitorCurveMessage"})
        EXPECT_TRUE(Child<QLabel>(curve)->text().contains(LabelOf(Child<QLineEdit>("supplyEdit"))))
            << curve << ": " << Child<QLabel>(curve)->text().toStdString();
    // Clearing them too takes the ratings away again.
    Type(Child<QLineEdit>("inductorCurveEdit"), QString());
    Type(Child<QLineEdit>("capacitorCurveEdit"), QString());
    ASSERT_FALSE(window->Stale());
    EXPECT_EQ(QByteArray::fromStdString(reportrun::ReportText(window->Current())),
              CompanionOutput(window->Inputs()));
    EXPECT_EQ(reportrun::ReportText(window->Current()).find("PVCC"), std::string::npos);
}

// A load just added is empty, and no load yet: nothing to mark. A bad load
// after it is marked at its own field.
TEST_F(DesignerTest, AnEmptyLoadIsNoLoadYet) {
    window->Loads()->AddLoad();
    EXPECT_FALSE(window->Stale());
    EXPECT_FALSE(window->Loads()->Field(0)->property("invalid").toBool());
    EXPECT_TRUE(window->Inputs().options.loads.empty());
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(1), QStringLiteral("0"));
    EXPECT_TRUE(window->Stale());
    EXPECT_FALSE(window->Loads()->Field(0)->property("invalid").toBool());
    EXPECT_TRUE(window->Loads()->Field(1)->property("invalid").toBool());
}

// A loudspeaker typed into the load list as the companion's --speaker
// ("speaker:" before its parameters), and the Zobel network suggested for
// it: R_e and L_e / R_e^2 in the fields, the report the companion's.
TEST_F(DesignerTest, SuggestFillsTheZobelFieldsForTheFirstLoudspeaker) {
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(0), QStringLiteral("8"));
    EXPECT_FALSE(window->SuggestZobel()); // a resistor: nothing to suggest
    EXPECT_TRUE(Child<QLineEdit>("zobelREdit")->text().isEmpty());
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(1), QStringLiteral("speaker:Re=") + InForce("6.2") +
                                        QStringLiteral(";Le=") + InForce("0.45") +
                                        QStringLiteral("mH;fs=38;Qms=") + InForce("3.1") +
                                        QStringLiteral(";Qes=") + InForce("0.41"));
    ASSERT_FALSE(window->Stale());
    // Ohms are the resistor's unit, not the loudspeaker's parameters'.
    const auto unitShown = [&](int row) {
        return !window->Loads()
                    ->Field(row)
                    ->parentWidget()
                    ->findChild<QLabel*>("loadUnit")
                    ->isHidden();
    };
    EXPECT_TRUE(unitShown(0));
    EXPECT_FALSE(unitShown(1));
    QTest::mouseClick(Child<QPushButton>("zobelSuggestButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLineEdit>("zobelREdit")->text(), InForce("6.2"));
    EXPECT_EQ(Child<QLineEdit>("zobelCEdit")->text(), InForce("11.7066"));
    ASSERT_FALSE(window->Stale());
    ASSERT_TRUE(window->Current().report->zobel);
    EXPECT_EQ(QByteArray::fromStdString(reportrun::ReportText(window->Current())),
              CompanionOutput(window->Inputs()));
}

TEST_F(DesignerTest, ABadValueMarksItsFieldAndDimsTheResults) {
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(0), QStringLiteral("8"));
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("400000"));
    struct Case {
        const char* field;
        const char* text;
        QString says = {}; // what the reason says, where it has more to say than the others
    };
    const Case cases[] = {
        {"rEdit", "4x"},
        {"rEdit", "0"},
        {"fEdit", "-20000"},
        {"fEdit", "1e400"},
        {"dcrEdit", "-0.1"},
        {"dcrEdit", "1,2,3"},
        {"fswEdit", "0"},
        {"fswEdit", "fast"},
        {"load", "opn"},
        {"load", "0"},
        {"fEdit", "1e-300"},
        {"bandEdit", "0"},
        // A number, but above half of fsw.
        {"bandEdit", "300000", TDesignerWindow::tr("Must be at most half of fsw.")},
        // Each curve's example in the separators in force.
        {"inductorCurveEdit", "10uH@0A;9uH", CurveInForce("10uH@0A,9.2uH@4A")},
        {"capacitorCurveEdit", "1uF@0V;-1uF@2V", CurveInForce("1uF@0V,0.62uF@12V")},
    };
    const QStringList good = Cells();
    ASSERT_FALSE(good.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        QLineEdit* field = std::string_view(c.field) == "load" ? window->Loads()->Field(0)
                                                               : Child<QLineEdit>(c.field);
        const QString before = field->text();
        QLabel* message =
            std::string_view(c.field) == "load"
                ? window->Loads()->Message(0)
                : Child<QLabel>(
                      (std::string(c.field, std::strlen(c.field) - 4) + "Message").c_str());
        // Typed key by key, a text may be good on the way (1e40 of 1e400):
        // the results kept are those of the last good text.
        QStringList lastGood = good;
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const char* key = c.text; *key != '\0'; ++key) {
            QTest::keyClick(field, *key);
            if (!window->Stale())
                lastGood = Cells();
        }
        EXPECT_TRUE(window->Stale());
        EXPECT_TRUE(field->property("invalid").toBool());
        EXPECT_TRUE(message->isVisible());
        EXPECT_FALSE(message->text().isEmpty());
        EXPECT_TRUE(message->text().endsWith(QStringLiteral(": ") + field->accessibleDescription()))
            << message->text().toStdString();
        EXPECT_TRUE(message->text().contains(c.says)) << message->text().toStdString();
        // The last good values stay, dimmed, and are not exported.
        EXPECT_EQ(Cells(), lastGood);
        for (QTableWidget* table : window->Tables())
            EXPECT_TRUE(table->property("stale").toBool());
        EXPECT_LT(window->MagnitudeChart()->chart()->opacity(), 1.0);
        EXPECT_TRUE(Child<QLabel>("staleNotice")->isVisible());
        EXPECT_FALSE(window->ExportReportText(config.filePath("report.txt")));
        EXPECT_FALSE(QFile::exists(config.filePath("report.txt")));
        // Putting it right takes the marks away.
        Type(field, before);
        EXPECT_FALSE(window->Stale());
        EXPECT_FALSE(field->property("invalid").toBool());
        EXPECT_FALSE(message->isVisible());
        EXPECT_EQ(window->MagnitudeChart()->chart()->opacity(), 1.0);
    }
}

// A problem is listed under the form, in a box of its own height: the
// fields stay where they are while messages come and go, which matters to
// a user who is about to click the next one, and a click on a message
// takes the user to its field.
TEST_F(DesignerTest, AProblemMovesNoFieldAndItsMessageLeadsToTheField) {
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(0), QStringLiteral("8"));
    auto* inputs = Child<QWidget>("inputs");
    QList<QWidget*> fields;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisibleTo(window.get()) && inputs->isAncestorOf(edit))
            fields.append(edit);
    ASSERT_GE(fields.size(), 15);
    const auto places = [&] {
        QList<QPoint> found;
        for (QWidget* field : fields)
            found.append(field->mapTo(inputs, QPoint()));
        return found;
    };
    const QList<QPoint> before = places();
    const QString bad = QStringLiteral("x");
    for (QWidget* widget : fields) {
        auto* field = static_cast<QLineEdit*>(widget);
        if (!field->isEnabled())
            continue;
        SCOPED_TRACE(field->objectName().toStdString() + " " +
                     field->accessibleName().toStdString());
        const QString text = field->text();
        Type(field, bad);
        ASSERT_TRUE(field->property("invalid").toBool());
        EXPECT_EQ(places(), before);
        // The message names the field, and leads to it.
        QLabel* message = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window.get()) &&
                label->text().endsWith(QStringLiteral(": ") + field->accessibleDescription()))
                message = label;
        ASSERT_NE(message, nullptr);
        window->Loads()->AddButton()->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(message, Qt::LeftButton);
        EXPECT_TRUE(field->hasFocus());
        Type(field, text);
        EXPECT_FALSE(message->isVisibleTo(window.get()));
        EXPECT_EQ(places(), before);
    }
}

TEST_F(DesignerTest, ExportsAreTheCompanionsBytes) {
    struct Case {
        const char* name;
        reportrun::TDesignInputs inputs;
    };
    std::vector<Case> cases;
    cases.push_back({"defaults", {}});
    reportrun::TDesignInputs bridge;
    bridge.options.btl = true;
    bridge.options.fsw = "400000";
    bridge.options.dcr = InForce("0.05").toStdString();
    bridge.options.loads = {"8", "open", InForce("2.7").toStdString()};
    cases.push_back({"bridge", bridge});
    reportrun::TDesignInputs parts;
    parts.options.btl = true;
    parts.options.modulation = "BD";
    parts.options.fsw = "400000";
    parts.options.inductor = "47";
    parts.options.capacitor = InForce("0.68").toStdString();
    parts.options.legInductor = "10";
    parts.options.toGround = InForce("0.68").toStdString();
    cases.push_back({"parts in hand, BD", parts});
    reportrun::TDesignInputs series;
    series.r = InForce("6.8").toStdString();
    series.f = "35000";
    series.options.series = "E24";
    series.options.fsw = "30000";
    cases.push_back({"E24, fsw below F", series});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetInputs(c.inputs);
        ASSERT_FALSE(window->Stale());
        const QString text = config.filePath("report.txt");
        const QString json = config.filePath("report.json");
        ASSERT_TRUE(window->ExportReportText(text));
        ASSERT_TRUE(window->ExportReportJson(json));
        QFile textFile(text);
        QFile jsonFile(json);
        ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
        ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(textFile.readAll(), CompanionOutput(window->Inputs()));
        EXPECT_EQ(jsonFile.readAll(), CompanionOutput(window->Inputs(), {"--json"}));
    }
}

TEST_F(DesignerTest, TheChartExportsAsSvgAndPng) {
    const QString svg = config.filePath("chart.svg");
    const QString png = config.filePath("chart.png");
    ASSERT_TRUE(window->ExportChart(svg));
    ASSERT_TRUE(window->ExportChart(png));
    QFile svgFile(svg);
    QFile pngFile(png);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    EXPECT_TRUE(svgBytes.contains("<svg")) << svgBytes.left(200).toStdString();
    EXPECT_TRUE(svgBytes.contains("R = 4 ohm"));
    EXPECT_TRUE(pngFile.readAll().startsWith("\x89PNG\r\n\x1a\n"));
    // A folder that is not there: said in the status bar, nothing left.
    EXPECT_FALSE(window->ExportChart(config.filePath("missing/chart.svg")));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("missing")));
}

// The exports write as the companion does: a FIFO's reader gets the
// report and the FIFO stays; a device that is full (made here, never the
// system's own) is a failure said in the status bar, never "Written"; a
// hard-linked file is written under both names.
TEST_F(DesignerTest, ExportsWriteThroughFifosAndDevicesAndSayWhatFailed) {
    const std::string fifo = QFile::encodeName(config.filePath("report.fifo")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Reads until the writer closes, or until ten seconds pass without one,
    // so that a FIFO replaced by a file cannot hang the test.
    auto reader = std::async(std::launch::async, [&] {
        QByteArray got;
        const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        bool writerSeen = false;
        for (pollfd ready{fd, POLLIN, 0}; fd >= 0 && poll(&ready, 1, 10000) > 0;) {
            char chunk[65536];
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n > 0) {
                writerSeen = true;
                got.append(chunk, static_cast<qsizetype>(n));
            } else if ((n == 0 && writerSeen) || (n < 0 && errno != EAGAIN)) {
                break;
            } else if (n == 0) {
                usleep(1000); // no writer yet
            }
        }
        if (fd >= 0)
            close(fd);
        return got;
    });
    const bool fifoWritten = window->ExportReportText(config.filePath("report.fifo"));
    EXPECT_TRUE(fifoWritten) << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(reader.get(), CompanionOutput(window->Inputs()));
    struct stat info {};
    EXPECT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QCoreApplication::translate("korvane::designer::TDesignerWindow", "Written: %1")
                  .arg(config.filePath("report.fifo")));

    const QString first = config.filePath("first.json");
    ASSERT_TRUE(window->ExportReportText(first));
    ASSERT_EQ(link(QFile::encodeName(first).constData(),
                   QFile::encodeName(config.filePath("second.json")).constData()),
              0);
    ASSERT_TRUE(window->ExportReportJson(first));
    QFile second(config.filePath("second.json"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), CompanionOutput(window->Inputs(), {"--json"}));

    const QString full = config.filePath("full.svg");
    if (mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
    EXPECT_FALSE(window->ExportChart(full));
    EXPECT_EQ(
        window->statusBar()->currentMessage(),
        QCoreApplication::translate("korvane::designer::TDesignerWindow", "Could not write %1: %2")
            .arg(full, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(lstat(QFile::encodeName(full).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(DesignerTest, TheCommandLinePrefillsTheFieldsAndCopyAsCommandGivesItBack) {
    const char* argv[] = {
        "korvane-designer", "--btl", "--load",       "8",      "--load", "open", "--dcr", "0.05",
        "--series",         "e24",   "--fsw=400000", "--json", "--",     "3.3",  "25000"};
    const reportrun::TDesignerCommandLine line =
        reportrun::ParseDesignerCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_EQ(line.action, reportrun::TDesignerCommandLine::Action::Open) << line.error;
    Prepare(*window, line, {});
    EXPECT_EQ(Child<QLineEdit>("rEdit")->text(), QStringLiteral("3.3"));
    EXPECT_EQ(Child<QLineEdit>("fEdit")->text(), QStringLiteral("25000"));
    EXPECT_EQ(Child<QLineEdit>("dcrEdit")->text(), QStringLiteral("0.05"));
    EXPECT_EQ(Child<QLineEdit>("fswEdit")->text(), QStringLiteral("400000"));
    EXPECT_EQ(Child<QComboBox>("outputCombo")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("seriesCombo")->currentText(), QStringLiteral("E24"));
    EXPECT_EQ(window->Loads()->Texts(), (QStringList{"8", "open"}));

    // The copied command, read back by a shell, opens the same design.
    window->CopyCommand();
    const QString command = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(command.startsWith(QStringLiteral("korvane-calc ")));
    QStringList words = QString::fromUtf8(ShellOutput("printf '%s\\n' " + command.toStdString()))
                            .split(QLatin1Char('\n'));
    words.removeLast();
    std::vector<std::string> storage;
    for (const QString& word : words)
        storage.push_back(word.toStdString());
    std::vector<const char*> again;
    for (const std::string& word : storage)
        again.push_back(word.c_str());
    const reportrun::TDesignerCommandLine back =
        reportrun::ParseDesignerCommandLine(static_cast<int>(again.size()), again.data());
    ASSERT_EQ(back.action, reportrun::TDesignerCommandLine::Action::Open) << back.error;
    EXPECT_EQ(back.inputs.options.loads, window->Inputs().options.loads);
    EXPECT_EQ(back.inputs, window->Inputs());
}

// The copied command names the separators the texts are typed in, so that
// it gives the window's report under any locale, the C locale's included.
// A part's curve too, its points parted by ";" where "," is the decimal
// separator.
TEST_F(DesignerTest, CopyAsCommandGivesTheSameReportUnderTheCLocale) {
    window->Loads()->AddLoad();
    SeparatorsInForce separators(FormatSettings);
    for (const TFormatSettings settings : {FormatSettings, TFormatSettings{U',', U'\u00A0'}}) {
        separators.Set(settings);
        SCOPED_TRACE(InForce("0.5").toStdString());
        Type(Child<QLineEdit>("rEdit"), InForce("4.7"));
        Type(Child<QLineEdit>("dcrEdit"), InForce("0.05"));
        Type(Child<QLineEdit>("supplyEdit"), InForce("24.5"));
        Type(Child<QLineEdit>("bandEdit"), InForce("12500.5"));
        Type(Child<QLineEdit>("inductorEdit"), InForce("22.5"));
        Type(Child<QLineEdit>("capacitorEdit"), InForce("0.68"));
        Type(Child<QLineEdit>("inductorCurveEdit"), CurveInForce("22.5uH@0A,18.5uH@3.5A"));
        Type(Child<QLineEdit>("capacitorCurveEdit"), CurveInForce("0.68uF@0V,0.5uF@12.25V"));
        Type(window->Loads()->Field(0), InForce("6.8+68.5") + QStringLiteral("uH"));
        ASSERT_FALSE(window->Stale());
        ASSERT_TRUE(window->Current().report->inductorCurve);
        window->CopyCommand();
        const QString command = QGuiApplication::clipboard()->text();
        ASSERT_TRUE(command.startsWith(QStringLiteral("korvane-calc ")));
        const std::string program =
            command.mid(static_cast<qsizetype>(std::strlen("korvane-calc"))).toStdString();
        EXPECT_EQ(ShellOutput("LC_ALL=C LANG=C " + std::string(KORVANE_CALC) + program),
                  QByteArray::fromStdString(reportrun::ReportText(window->Current())));
    }
}

TEST_F(DesignerTest, EveryControlHasAnAccessibleNameAndTabFollowsTheForm) {
    window->Loads()->AddLoad();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus ||
            widget->focusProxy() != nullptr || qobject_cast<QScrollBar*>(widget) != nullptr)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // Tab from R walks the inputs in the order they stand.
    Child<QLineEdit>("rEdit")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QLineEdit* load = window->Loads()->Field(0);
    EXPECT_EQ(order, (QStringList{"rEdit", "fEdit", "dcrEdit", "seriesCombo", load->objectName(),
                                  "removeLoadButton", "addLoadButton", "outputCombo"}));
    // A bridge's own fields join the order when the output is a bridge.
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Child<QLineEdit>("fswEdit")->setFocus(Qt::TabFocusReason);
    order.clear();
    for (int i = 0; i < 12; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order,
              (QStringList{"fswEdit", "inductorEdit", "inductorCurveEdit", "capacitorEdit",
                           "capacitorCurveEdit", "legInductorEdit", "acrossEdit", "toGroundEdit",
                           "supplyEdit", "rdsonEdit", "bandEdit", "zobelREdit"}));
}

TEST_F(DesignerTest, MnemonicsAndShortcutsReachTheirControls) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    // Each mnemonic as its label shows it, in whatever language is in force,
    // so that a translation's own letters are tried too: R, F and every
    // field of the option table.
    std::vector<const QWidget*> fields{Child<QLineEdit>("rEdit"), Child<QLineEdit>("fEdit")};
    for (const reportoptions::TOptionInfo& info : reportoptions::Options())
        if (!info.field.empty() && info.option != reportoptions::TOption::Load)
            fields.push_back(Child<QWidget>(std::string(info.field).c_str()));
    QList<QKeySequence> seen;
    for (const QWidget* field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QLabel* caption = CaptionOf(field);
        ASSERT_NE(caption, nullptr);
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption->text());
        ASSERT_FALSE(mnemonic.isEmpty());
        EXPECT_FALSE(seen.contains(mnemonic)) << mnemonic.toString().toStdString();
        seen.append(mnemonic);
        PressMnemonic(window.get(), mnemonic);
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The English form's letters are the option table's.
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        if (!RussianMessages() && info.mnemonic != 0 &&
            info.option != reportoptions::TOption::Load) {
            EXPECT_TRUE(seen.contains(
                QKeySequence::fromString(QStringLiteral("Alt+") + QChar(info.mnemonic).toUpper())))
                << info.name;
        }
    }
    // The chart's export is not the text field's end of line.
    Child<QLineEdit>("fEdit")->setFocus();
    for (const QAction* action : window->findChildren<QAction*>())
        EXPECT_NE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E))
            << action->objectName().toStdString();
    Child<QComboBox>("outputCombo")->setCurrentIndex(0);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->Loads()->Count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->Loads()->Field(0));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("korvane-calc")));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

// In a window too short for every field, a field reached by its mnemonic
// is scrolled into view.
TEST_F(DesignerTest, AFieldReachedByItsMnemonicIsScrolledIntoView) {
    window->resize(1000, 420);
    QApplication::processEvents();
    auto* area = Child<QScrollArea>("inputsArea");
    auto* field = Child<QLineEdit>("cToleranceEdit");
    const auto shown = [&] {
        const QRect place(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
        return area->viewport()->rect().contains(place);
    };
    ASSERT_FALSE(shown());
    const QLabel* caption = CaptionOf(field);
    ASSERT_NE(caption, nullptr);
    PressMnemonic(window.get(), QKeySequence::mnemonic(caption->text()));
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(shown());
}

// At the first window size, with the most the window shows (a bridge in
// hand), no label, tab or heading is cut, in whatever language is in force.
TEST_F(DesignerTest, NothingIsCutAtTheFirstSize) {
    reportrun::TDesignInputs inputs;
    inputs.options.loads = {"4", "2", "8", "open", "8+68uH"};
    inputs.options.fsw = "400000";
    inputs.options.supply = "24";
    inputs.options.dcr = InForce("0.05").toStdString();
    inputs.options.modulation = "BD";
    inputs.options.legInductor = "10";
    inputs.options.across = InForce("0.68").toStdString();
    inputs.options.toGround = InForce("0.47").toStdString();
    inputs.options.zobelR = "4";
    inputs.options.zobelC = InForce("2.2").toStdString();
    inputs.options.lTolerance = "10";
    inputs.options.cTolerance = "10";
    inputs.options.band = "10000";
    inputs.options.inductorCurve = CurveInForce("10uH@0A,9.2uH@4A").toStdString();
    inputs.options.capacitorCurve = CurveInForce("0.47uF@0V,0.3uF@12V").toStdString();
    window->SetInputs(inputs);
    window->resize(1000, 700);
    ASSERT_FALSE(window->Stale());
    auto* tabs = Child<QTabWidget>("resultTabs");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        SCOPED_TRACE(tabs->tabText(tab).toStdString());
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
                continue;
            EXPECT_GE(label->width(), label->sizeHint().width())
                << label->objectName().toStdString() << " '" << label->text().toStdString() << "'";
        }
        // Every cell and heading as wide as its text, on pages filled while
        // out of sight too.
        for (const TResultTableView* table : window->findChildren<TResultTableView*>()) {
            if (!table->isVisible())
                continue;
            for (int row = -1; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QTableWidgetItem* cell =
                        row < 0 ? table->horizontalHeaderItem(column) : table->item(row, column);
                    if (cell == nullptr)
                        continue;
                    EXPECT_GE(table->columnWidth(column),
                              table->fontMetrics().horizontalAdvance(cell->text()))
                        << table->objectName().toStdString() << " '" << cell->text().toStdString()
                        << "'";
                }
            }
            // And as wide as Qt's own fitting to the contents would make it,
            // margins included, so that no text is elided.
            const QAbstractItemView* view = table;
            for (int column = 0; column < table->columnCount(); ++column)
                EXPECT_GE(table->columnWidth(column),
                          std::max(view->sizeHintForColumn(column),
                                   table->horizontalHeader()->sectionSizeHint(column)))
                    << table->objectName().toStdString() << " column " << column;
        }
    }
    // Each chart's value axis title whole along its axis, which Qt Charts
    // would cut to "...".
    QApplication::processEvents();
    for (TResponseChart* chart :
         {window->MagnitudeChart(), window->PassBandChart(), window->PhaseChart()}) {
        for (const QAbstractAxis* axis : chart->chart()->axes(Qt::Vertical)) {
            if (!axis->isTitleVisible() || axis->titleText().isEmpty())
                continue;
            EXPECT_LE(QFontMetricsF(axis->titleFont()).horizontalAdvance(axis->titleText()),
                      chart->chart()->plotArea().height())
                << axis->titleText().toStdString();
        }
    }
    // Every tab's title whole, without scrolling the tab bar: the last tab
    // ends within the bar, and no tab is narrower than its title.
    const QTabBar* bar = tabs->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab)
        EXPECT_GE(bar->tabRect(tab).width(),
                  bar->fontMetrics().horizontalAdvance(bar->tabText(tab).remove(u'&')))
            << bar->tabText(tab).toStdString();
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());
}

TEST_F(DesignerTest, RussianTextsUnderARussianLocale) {
    if (!RussianMessages())
        GTEST_SKIP() << "runs under LANG=ru_RU.UTF-8 (ctest runs it as designer.Russian)";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane — проектировщик"));
    EXPECT_EQ(Child<QGroupBox>("filterGroup")->title(), QStringLiteral("Фильтр"));
    EXPECT_EQ(Child<QLabel>("fUnit")->text(), QStringLiteral("Гц"));
    EXPECT_EQ(window->Tables().at(2)->accessibleName(),
              QStringLiteral("Нагрузки однотактного фильтра"));
    Type(Child<QLineEdit>("rEdit"), QStringLiteral("0"));
    EXPECT_EQ(Child<QLabel>("rMessage")->text(), QStringLiteral("R: Должно быть больше нуля."));
    // Numbers keep the locale's separators.
    Type(Child<QLineEdit>("rEdit"), InForce("4.7"));
    EXPECT_FALSE(window->Stale());
    EXPECT_EQ(Cell(QStringLiteral("Сводка"), QStringLiteral("Сопротивление нагрузки R (Ом)"), 1),
              InForce("4.7"));
    // The charts in Russian: their titles, legends, tick units and choices.
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    const TChartData& data = window->MagnitudeChart()->Data();
    EXPECT_TRUE(data.title.startsWith(QStringLiteral("АЧХ, R = ") + InForce("4.7") +
                                      QStringLiteral(" Ом, F = 20 кГц")))
        << data.title.toStdString();
    EXPECT_TRUE(window->PhaseChart()->Data().title.startsWith(QStringLiteral("ФЧХ")));
    EXPECT_EQ(data.unitFormat, QStringLiteral("%.6g кГц"));
    // As drawn: Qt Charts would write an unlocalized format's unit as "???".
    QApplication::processEvents();
    int ticks = 0;
    for (const QGraphicsItem* item : window->MagnitudeChart()->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && text->toPlainText().endsWith(QStringLiteral(" кГц")))
            ++ticks;
    }
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(data.curves.back().label, QStringLiteral("обрыв"));
    EXPECT_EQ(data.marks[0].label, QStringLiteral("F 20 кГц"));
    auto* panels = Child<QComboBox>("panelCombo");
    ASSERT_EQ(panels->count(), 2);
    EXPECT_EQ(panels->itemText(0), QStringLiteral("Однотактный"));
    EXPECT_EQ(panels->itemText(1), QStringLiteral("Мост, дифференциальный"));
}

// Designs that bring every table, row and note of the report: the bridge's
// splits and the bridge in hand, loudspeaker and open loads, ratings with
// and without fsw, a Zobel network, tolerances, parts in hand.
std::vector<reportrun::TDesignInputs> WholeReports() {
    std::vector<reportrun::TDesignInputs> designs(3);
    reportoptions::TOptionTexts& full = designs[0].options;
    full.btl = true;
    full.loads = {"8", "8+68uH", "open"};
    full.dcr = InForce("0.05").toStdString();
    full.fsw = "400000";
    full.supply = "24";
    full.zobelR = "4";
    full.zobelC = InForce("2.2").toStdString();
    full.lTolerance = "20";
    full.cTolerance = "10";
    reportoptions::TOptionTexts& inHand = designs[1].options;
    inHand.inductor = "22";
    inHand.capacitor = InForce("2.2").toStdString();
    inHand.legInductor = "10";
    inHand.across = InForce("0.47").toStdString();
    inHand.modulation = "BD";
    inHand.supply = "30";
    inHand.cTolerance = "5";
    reportoptions::TOptionTexts& toGround = designs[2].options;
    toGround.legInductor = "10";
    toGround.toGround = InForce("0.47").toStdString();
    toGround.fsw = "10000";
    toGround.lTolerance = "5";
    return designs;
}

// Every text of the report's tables, as a user sees them.
QStringList TableTexts(const QTableWidget* table) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column))
            texts.append(heading->text());
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const QTableWidgetItem* item = table->item(row, column))
                texts.append(item->text());
    return texts;
}

// What the report's tab shows in words: the whole report's prose, every
// table's cells and name, the tabs' titles and the notes.
QStringList ShownReportTexts(const TDesignerWindow& window) {
    QStringList texts = window.Report()->Prose();
    for (const TResultTableView* table : window.Report()->Tables())
        texts += TableTexts(table) << table->accessibleName();
    for (QTableWidget* table : window.Tables())
        texts += TableTexts(table) << table->accessibleName();
    const auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("resultTabs"));
    for (int i = 0; i < tabs->count(); ++i)
        texts.append(tabs->tabText(i));
    for (const QLabel* label : tabs->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

// The report's wordings keep ASCII units for the companion's text, which
// scripts read; the window shows their symbols, in either language.
TEST_F(DesignerTest, TheReportShowsUnitSymbols) {
    static const QRegularExpression ascii(QStringLiteral("\\b(uH|uF|ohm|us|deg)\\b|\\+-"));
    for (const reportrun::TDesignInputs& inputs : WholeReports()) {
        SCOPED_TRACE(reportrun::CompanionCommand(inputs, FormatSettings));
        window->SetInputs(inputs);
        ASSERT_FALSE(window->Stale());
        const QStringList texts = ShownReportTexts(*window);
        if (!RussianMessages()) {
            EXPECT_TRUE(texts.join(u'\n').contains(QStringLiteral("µH")));
        }
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(ascii)) << text.toStdString();
    }
}

TEST_F(DesignerTest, RussianReportHasNoEnglishWords) {
    if (!RussianMessages())
        GTEST_SKIP() << "runs under LANG=ru_RU.UTF-8 (ctest runs it as designer.Russian)";
    // Symbols and names that are the same in every language.
    static const QStringList allowed{"AD",  "BD",   "BTL", "DCR",   "Q",   "Q_cm", "f0", "f_cm",
                                     "L",   "C",    "F",   "R",     "fsw", "E",    "E6", "E12",
                                     "E24", "PVCC", "rds", "Z_out", "uH",  "uF",   "m"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_]*"));
    for (const reportrun::TDesignInputs& inputs : WholeReports()) {
        SCOPED_TRACE(reportrun::CompanionCommand(inputs, FormatSettings));
        window->SetInputs(inputs);
        ASSERT_FALSE(window->Stale());
        for (const QString& text : ShownReportTexts(*window)) {
            auto matches = word.globalMatch(text);
            while (matches.hasNext()) {
                const QString found = matches.next().captured();
                EXPECT_TRUE(allowed.contains(found))
                    << found.toStdString() << " in " << text.toStdString();
            }
        }
    }
}

// Every wording of the report has its Russian, with the same arguments: a
// translation that loses a %2 loses a figure.
TEST_F(DesignerTest, RussianReportWordingsKeepTheirArguments) {
    if (!RussianMessages())
        GTEST_SKIP() << "runs under LANG=ru_RU.UTF-8 (ctest runs it as designer.Russian)";
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        auto matches = placeholder.globalMatch(text);
        while (matches.hasNext())
            found.append(matches.next().captured());
        found.sort();
        found.removeDuplicates();
        return found;
    };
    for (int i = static_cast<int>(design::TKey::Title);
         i <= static_cast<int>(design::TKey::CornerBoth); ++i) {
        const char* english = design::KeyText(static_cast<design::TKey>(i));
        if (*english == '\0')
            continue;
        const QString russian = QCoreApplication::translate("ReportKeys", english);
        SCOPED_TRACE(english);
        EXPECT_EQ(placeholders(russian), placeholders(QString::fromUtf8(english)));
        // Only wordings of symbols alone read the same in both languages.
        if (russian == QString::fromUtf8(english)) {
            EXPECT_FALSE(QString::fromUtf8(english).contains(
                QRegularExpression(QStringLiteral("[a-z]{3,}"))));
        }
    }
}

// Each table is found by what it holds: its accessible name, also its
// heading, names the table's kind and, on a filter's page, the filter; no two
// tables of a page share a name, and the ratings, output and tolerances
// stand as tables of their own beside the loads.
TEST_F(DesignerTest, TablesAreNamedByWhatTheyHold) {
    window->SetInputs(WholeReports()[0]);
    ASSERT_FALSE(window->Stale());
    auto* tabs = Child<QTabWidget>("resultTabs");
    // The whole report, the single-ended filter, the bridge's splits.
    ASSERT_EQ(tabs->count(), 3);
    const std::pair<design::TFilterKind, int> pages[] = {{design::TFilterKind::SingleEnded, 1},
                                                         {design::TFilterKind::BridgeSplit, 2}};
    for (const auto& [filter, tab] : pages) {
        SCOPED_TRACE(tab);
        QStringList names;
        for (const TResultTableView* table : tabs->widget(tab)->findChildren<TResultTableView*>()) {
            EXPECT_FALSE(names.contains(table->accessibleName()))
                << table->accessibleName().toStdString();
            names.append(table->accessibleName());
            EXPECT_GT(table->rowCount(), 0);
        }
        for (const design::TTableKind kind :
             {design::TTableKind::StandardValues, design::TTableKind::Output,
              design::TTableKind::Ratings, design::TTableKind::Capacitors,
              design::TTableKind::Tolerances})
            EXPECT_TRUE(names.contains(ReportTableName(kind, filter)))
                << ReportTableName(kind, filter).toStdString();
        const design::TTableKind loads = filter == design::TFilterKind::SingleEnded
                                             ? design::TTableKind::Loads
                                             : design::TTableKind::BridgeLoads;
        EXPECT_TRUE(names.contains(ReportTableName(loads, filter)));
        // Each heading names the table under it.
        for (const TResultTableView* table : tabs->widget(tab)->findChildren<TResultTableView*>()) {
            const auto* heading =
                tabs->widget(tab)->findChild<QLabel*>(table->objectName() + "Heading");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(heading->text(), table->accessibleName());
            EXPECT_EQ(heading->buddy(), table);
        }
    }
    // A table that spans the filters shows each page its own columns: the
    // ratings' single-ended one, the two splits'.
    const auto columns = [&](design::TTableKind kind, design::TFilterKind filter) {
        for (const QTableWidget* table : window->Tables())
            if (table->accessibleName() == ReportTableName(kind, filter))
                return table->columnCount();
        return -1;
    };
    EXPECT_EQ(columns(design::TTableKind::Ratings, design::TFilterKind::SingleEnded), 2);
    EXPECT_EQ(columns(design::TTableKind::Ratings, design::TFilterKind::BridgeSplit), 3);
    EXPECT_EQ(columns(design::TTableKind::Output, design::TFilterKind::BridgeSplit), 2);
    // A note goes with its table to the filter's page: the bridge's note on
    // its parts, and without fsw the ratings' own.
    const auto notes = [&](design::TTableKind kind, design::TFilterKind filter) {
        for (int tab = 1; tab < tabs->count(); ++tab)
            for (const TResultTableView* table :
                 tabs->widget(tab)->findChildren<TResultTableView*>())
                if (table->accessibleName() == ReportTableName(kind, filter))
                    return tabs->widget(tab)
                        ->findChild<QLabel*>(table->objectName() + "Notes")
                        ->text();
        return QStringLiteral("no table");
    };
    const auto note = [](design::TKey key) {
        return ReportCellText(design::PhraseCell(key), FormatSettings);
    };
    EXPECT_EQ(notes(design::TTableKind::BridgeParts, design::TFilterKind::BridgeSplit),
              note(design::TKey::BridgeF0Note));
    EXPECT_EQ(notes(design::TTableKind::Ratings, design::TFilterKind::SingleEnded), QString());
    window->SetInputs(WholeReports()[1]);
    ASSERT_FALSE(window->Stale());
    EXPECT_EQ(notes(design::TTableKind::Ratings, design::TFilterKind::SingleEnded),
              note(design::TKey::RatingsNeedFsw));
    // Under the capacitors, what the textbook's figures are (its line
    // breaks folded, as a label wraps by itself); a bridge in hand's
    // capacitor across reverses.
    const QString textbook =
        note(design::TKey::TextbookNote).replace(QRegularExpression(QStringLiteral("\n *")), " ");
    EXPECT_EQ(notes(design::TTableKind::Capacitors, design::TFilterKind::SingleEnded), textbook);
    EXPECT_EQ(notes(design::TTableKind::Capacitors, design::TFilterKind::BridgeInHand),
              note(design::TKey::BipolarNote) + QLatin1Char('\n') + textbook);
    // The whole report's tables are named the same way, not by number.
    for (const TResultTableView* table : window->Report()->Tables()) {
        EXPECT_FALSE(table->accessibleName().isEmpty());
        EXPECT_FALSE(table->accessibleName().contains(QRegularExpression(QStringLiteral("\\d"))));
    }
    EXPECT_EQ(ReportTableName(design::TTableKind::Loads, design::TFilterKind::SingleEnded),
              QCoreApplication::translate("TTableWords", "%1 of the single-ended filter")
                  .arg(QCoreApplication::translate("TTableWords", "Loads")));
}

// Settings files as the designer may meet them.
class SettingsTest : public DesignerTest {
protected:
    QString Write(const QByteArray& contents) {
        const QString path = SettingsPath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        return path;
    }
};

TEST_F(SettingsTest, ADamagedFileIsIgnoredAndSaidOnce) {
    struct Case {
        const char* name;
        QByteArray contents;
    };
    const Case cases[] = {
        {"binary", QByteArray("\x00\xff\xfe[\x01\x02=\x03\n\x7f", 11)},
        {"another layout", "[General]\nformat=7\n[inputs]\nr=4\nf=20000\n"},
        {"no F", "[General]\nformat=1\n[inputs]\nr=4\n"},
        {"a bad flag", "[General]\nformat=1\n[inputs]\nr=4\nf=20000\nbtl=maybe\n"},
        {"a list for R", "[General]\nformat=1\n[inputs]\nr=4, 5\nf=20000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.contents);
        QSettings settings(path, QSettings::IniFormat);
        const TRememberedInputs remembered = ReadRememberedInputs(settings);
        EXPECT_TRUE(remembered.damaged);
        EXPECT_FALSE(remembered.inputs.has_value());
        window->ShowStatus(QString());
        Prepare(*window, {}, remembered);
        EXPECT_EQ(window->Inputs(), reportrun::TDesignInputs{});
        EXPECT_FALSE(window->Stale());
        const QString said = window->statusBar()->currentMessage();
        EXPECT_FALSE(said.isEmpty());
        // Once: typing goes on without saying it again.
        window->ShowStatus(QString());
        Type(Child<QLineEdit>("rEdit"), QStringLiteral("8"));
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    }
    // A folder where the file should be cannot be read either.
    QFile::remove(SettingsPath());
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    QSettings folder(SettingsPath(), QSettings::IniFormat);
    EXPECT_TRUE(ReadRememberedInputs(folder).damaged);
}

TEST_F(SettingsTest, TheLastInputsComeBack) {
    reportrun::TDesignInputs inputs;
    inputs.r = "6,8 x"; // kept as typed, bad or not
    inputs.f = "30000";
    inputs.options.loads = {"8"};
    inputs.options.btl = true;
    inputs.options.dcr = "0.1";
    inputs.options.series = "E6";
    // Every option with a value, each under its own name.
    inputs.options.modulation = "BD";
    inputs.options.fsw = "400000";
    inputs.options.inductor = "47";
    inputs.options.capacitor = "1.5";
    inputs.options.legInductor = "10";
    inputs.options.across = "0.68";
    inputs.options.toGround = "1,5 bad";
    inputs.options.supply = "24";
    inputs.options.rdson = "0.1";
    inputs.options.zobelR = "4";
    inputs.options.zobelC = "2.2";
    inputs.options.lTolerance = "20";
    inputs.options.cTolerance = "10";
    inputs.options.band = "15000";
    inputs.options.inductorCurve = "47uH@0A,40uH@5A";
    inputs.options.capacitorCurve = "1.5uF@0V;1uF@12V";
    for (const auto& loads : {std::vector<std::string>{"8"}, std::vector<std::string>{"8", "open"},
                              std::vector<std::string>{}}) {
        inputs.options.loads = loads;
        {
            QSettings settings(SettingsPath(), QSettings::IniFormat);
            RememberInputs(settings, inputs);
        }
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        const TRememberedInputs remembered = ReadRememberedInputs(settings);
        EXPECT_FALSE(remembered.damaged);
        ASSERT_TRUE(remembered.inputs.has_value());
        EXPECT_EQ(*remembered.inputs, inputs);
    }
}

// Numbers are kept in one form: a design saved under one locale opens under
// another with the same values in that locale's separators.
TEST_F(SettingsTest, NumbersReadBackUnderAnotherLocale) {
    SeparatorsInForce separators({U',', U'\u00A0'});
    reportrun::TDesignInputs inputs;
    inputs.r = "4,7";
    inputs.f = "20000";
    inputs.options.loads = {"8", "6,8+68,5uH", "open", "8 x"};
    inputs.options.across = "0,68";
    inputs.options.toGround = "1,5 bad"; // kept as typed
    inputs.options.lTolerance = "1e1";
    inputs.options.band = "12500,5";
    inputs.options.inductorCurve = "10uH@0A;9,2uH@4A";
    inputs.options.capacitorCurve = "1uF@0V,0,62uF@12V"; // kept as typed
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        RememberInputs(settings, inputs);
    }
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("inputs/across")).toString(), QStringLiteral("0.68"));
    EXPECT_EQ(settings.value(QStringLiteral("inputs/inductor-curve")).toString(),
              QStringLiteral("10uH@0A;9.2uH@4A"));
    separators.Set({U'.', U','});
    const TRememberedInputs remembered = ReadRememberedInputs(settings);
    ASSERT_TRUE(remembered.inputs.has_value());
    EXPECT_EQ(remembered.inputs->r, "4.7");
    EXPECT_EQ(remembered.inputs->options.loads,
              (std::vector<std::string>{"8", "6.8+68.5uH", "open", "8 x"}));
    EXPECT_EQ(remembered.inputs->options.across, "0.68");
    EXPECT_EQ(remembered.inputs->options.toGround, "1,5 bad");
    EXPECT_EQ(remembered.inputs->options.lTolerance, "1e1");
    EXPECT_EQ(remembered.inputs->options.band, "12500.5");
    EXPECT_EQ(remembered.inputs->options.inductorCurve, "10uH@0A;9.2uH@4A");
    EXPECT_EQ(remembered.inputs->options.capacitorCurve, "1uF@0V,0,62uF@12V");
    // Saved so, a curve typed with "," between its points comes back with
    // ";" where "," is the decimal separator.
    {
        reportrun::TDesignInputs english = *remembered.inputs;
        english.options.inductorCurve = "10uH@0A,9.2uH@4A";
        QSettings again(SettingsPath(), QSettings::IniFormat);
        RememberInputs(again, english);
    }
    separators.Set({U',', U'\u00A0'});
    EXPECT_EQ(ReadRememberedInputs(settings).inputs->options.inductorCurve, "10uH@0A;9,2uH@4A");
    // A file of the first layout kept the texts as typed: they come back so.
    settings.setValue(QStringLiteral("format"), 1);
    settings.sync();
    EXPECT_EQ(ReadRememberedInputs(settings).inputs->r, "4.7");
    separators.Set({U',', U'.'});
    EXPECT_EQ(ReadRememberedInputs(settings).inputs->r, "4.7");
}

// The window comes back as it was left: its size, maximised or not, the
// tab shown, and the bridge's values kept aside while single-ended.
TEST_F(SettingsTest, TheWindowComesBackAsItWasLeft) {
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Type(Child<QLineEdit>("legInductorEdit"), QStringLiteral("10"));
    Type(Child<QLineEdit>("acrossEdit"), InForce("0.68"));
    Child<QComboBox>("modulationCombo")->setCurrentIndex(1);
    Child<QComboBox>("outputCombo")->setCurrentIndex(0);
    EXPECT_FALSE(window->Inputs().options.legInductor.has_value());
    window->resize(900, 650);
    window->ShowTab(1);
    const int tab = window->ShownTab();
    ASSERT_GT(tab, 0);
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        TRememberedInputs kept;
        kept.idleBridge = window->IdleBridge();
        kept.geometry = window->saveGeometry();
        kept.tab = tab;
        RememberInputs(settings, window->Inputs(), kept);
    }
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    const TRememberedInputs remembered = ReadRememberedInputs(settings);
    ASSERT_TRUE(remembered.inputs.has_value());
    EXPECT_FALSE(remembered.inputs->options.btl);

    TDesignerWindow again;
    Prepare(again, {}, remembered);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    QTest::qWait(50); // the results of inputs set while hidden come after the first paint
    EXPECT_EQ(again.size(), QSize(900, 650));
    EXPECT_EQ(again.ShownTab(), tab);
    auto* output = again.findChild<QComboBox*>(QStringLiteral("outputCombo"));
    EXPECT_EQ(output->currentIndex(), 0);
    output->setCurrentIndex(1);
    const reportrun::TDesignInputs bridge = again.Inputs();
    EXPECT_EQ(bridge.options.legInductor, "10");
    EXPECT_EQ(bridge.options.across, InForce("0.68").toStdString());
    EXPECT_EQ(bridge.options.modulation, "BD");
}

// A settings file that is not a regular file is neither read nor written:
// a FIFO would hold the start up for ever.
TEST_F(SettingsTest, OnlyARegularFileIsUsed) {
    const QString path = SettingsPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(SettingsFileUsable(path)); // missing: made at the end
    Write("[General]\nformat=2\n");
    EXPECT_TRUE(SettingsFileUsable(path));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(SettingsFileUsable(path));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
    EXPECT_FALSE(SettingsFileUsable(path));
}

} // namespace
} // namespace korvane::designer::test
