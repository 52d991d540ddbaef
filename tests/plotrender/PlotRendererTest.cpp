// The drawn plot, read back by other means: the PNG decoded by Qt's own
// reader, the SVG parsed as XML, and what a reader must find in them.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "plotrender/PlotRenderer.h"
#include "plotrender/PngEncoder.h"
#include "plotrender/SvgWriter.h"
#include "support/FilterValues.h"

namespace korvane::plot {
namespace {

constexpr double kL = test::kWindowL_uH;
constexpr double kC = test::kWindowC_uF;

QImage Decoded(const QByteArray& png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image;
}

TEST(PngEncoder, DecodesToTheSamePixels) {
    std::mt19937 random(20261215);
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(960, 600)}) {
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Grayscale8}) {
            QImage image(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    // Runs of one colour, as a chart has, and noise.
                    image.setPixel(x, y, x % 50 < 40 ? 0xffffffffu : random());
            image = image.convertToFormat(format);
            const QImage back = Decoded(EncodePng(image));
            ASSERT_EQ(back.size(), size);
            // Alpha is dropped: the colours stay as they were.
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                      image.convertToFormat(QImage::Format_RGB32))
                << size.width() << "x" << size.height() << " format " << format;
        }
    }
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
}

struct Element {
    QString name;
    std::map<QString, QString> attributes;
    QString text;
};

std::vector<Element> Elements(const QByteArray& svg) {
    std::vector<Element> elements;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            Element e{xml.name().toString(), {}, {}};
            for (const auto& a : xml.attributes())
                e.attributes[a.name().toString()] = a.value().toString();
            if (e.name == "text" || e.name == "title")
                e.text = xml.readElementText();
            elements.push_back(e);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return elements;
}

// What a painter puts on the writer comes out as elements in page
// coordinates, styled by their own attributes.
TEST(SvgWriter, WritesWhatIsPainted) {
    SvgWriter svg({200, 100}, "a <plot> & more");
    {
        QPainter painter(&svg);
        painter.translate(10, 20);
        painter.setPen(QPen(QColor(0x12, 0x34, 0x56), 2, Qt::DashLine));
        painter.drawLine(QPointF(0, 0), QPointF(30, 40));
        QPen solid(Qt::red, 2, Qt::CustomDashLine);
        solid.setDashPattern({1e6, 1e-6});
        painter.setPen(solid);
        QPainterPath path;
        path.moveTo(1, 2);
        path.cubicTo(3, 4, 5, 6, 7, 8);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 255, 0, 128));
        painter.drawRect(QRectF(0, 0, 4, 5));
        QFont font("Liberation Sans");
        font.setPixelSize(12);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::blue);
        painter.drawText(QPointF(5, 6), "1 < 2 & \"3\"");
        painter.rotate(-90);
        painter.drawText(QPointF(0, 0), "up");
    }
    const auto elements = Elements(svg.Document());
    ASSERT_GE(elements.size(), 7u);
    EXPECT_EQ(elements[0].name, "svg");
    EXPECT_EQ(elements[0].attributes.at("viewBox"), "0 0 200 100");
    EXPECT_EQ(elements[1].text, "a <plot> & more");
    EXPECT_EQ(elements[2].attributes.at("fill"), "#ffffff"); // the page

    std::vector<Element> drawn(elements.begin() + 3, elements.end());
    auto is = [](const char* name) { return [name](const Element& e) { return e.name == name; }; };
    const auto line = std::find_if(drawn.begin(), drawn.end(), is("polyline"));
    ASSERT_NE(line, drawn.end());
    EXPECT_EQ(line->attributes.at("points"), "10,20 40,60");
    EXPECT_EQ(line->attributes.at("stroke"), "#123456");
    EXPECT_EQ(line->attributes.at("stroke-width"), "2");
    EXPECT_EQ(line->attributes.at("stroke-dasharray"), "8,4"); // Qt's dash, in pen widths
    const auto curve = std::find_if(drawn.begin(), drawn.end(), [](const Element& e) {
        return e.name == "path" && e.attributes.at("stroke") == "#ff0000";
    });
    ASSERT_NE(curve, drawn.end());
    EXPECT_EQ(curve->attributes.at("d"), "M11,22C13,24 15,26 17,28");
    EXPECT_EQ(curve->attributes.count("stroke-dasharray"), 0u); // the one long dash is solid
    const auto box = std::find_if(drawn.begin(), drawn.end(), [](const Element& e) {
        return e.attributes.count("fill") && e.attributes.at("fill") == "#00ff00";
    });
    ASSERT_NE(box, drawn.end());
    EXPECT_EQ(box->attributes.at("fill-opacity"), "0.5");
    EXPECT_EQ(box->attributes.at("stroke"), "none");
    std::vector<Element> texts;
    std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(texts), is("text"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1 < 2 & \"3\"");
    EXPECT_EQ(texts[0].attributes.at("x"), "15");
    EXPECT_EQ(texts[0].attributes.at("y"), "26");
    EXPECT_EQ(texts[0].attributes.at("font-size"), "12");
    EXPECT_EQ(texts[0].attributes.at("font-weight"), "bold");
    EXPECT_EQ(texts[0].attributes.at("fill"), "#0000ff");
    EXPECT_EQ(texts[1].text, "up");
    EXPECT_EQ(texts[1].attributes.at("transform"), "matrix(0 -1 1 0 10 20)");
}

design::TPlot ReportPlot(double dcr, double fsw_Hz = 400000) {
    design::TReportOptions options;
    options.btl = true;
    options.fsw_Hz = fsw_Hz;
    options.dcr_ohm = dcr;
    return design::MakePlot(design::BuildReport(4, 20000, kL, kC, options), {U'.', U','});
}

// A legend's piece of a curve: a short level line under the last grid.
bool IsLegendSample(const std::vector<QPointF>& points, const std::vector<QRectF>& grids) {
    return points.size() == 2 && points[0].y() == points[1].y() && !grids.empty() &&
           points[0].y() > grids.back().bottom() + 20;
}

std::vector<QPointF> Coordinates(const QString& text) {
    std::vector<QPointF> points;
    QString numbers = text;
    for (QChar& c : numbers)
        if (c.isLetter() || c == ',')
            c = ' ';
    const QStringList parts = numbers.split(' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        points.emplace_back(parts[i].toDouble(), parts[i + 1].toDouble());
    return points;
}

// A reader finds every text the plot names, each curve once in the legend
// of each panel, and no curve drawn outside its panel's grid (the SVG is
// not clipped): an unbounded peak leaves the plot at its top with a mark.
TEST(RenderPlot, SvgHoldsEveryTextAndKeepsCurvesInTheirGrid) {
    const design::TPlot plot = ReportPlot(0);
    EXPECT_EQ(PlotSize(plot), QSize(960, 1000));
    const auto elements = Elements(RenderPlot(plot, TImageFormat::Svg));
    std::multiset<std::string> texts;
    std::set<QString> curveColours;
    for (int style = 0; style < 9; ++style)
        curveColours.insert(CurvePen(style).color().name());
    std::vector<QRectF> grids;
    int curves = 0;
    int samples = 0;
    for (const Element& e : elements) {
        if (e.name == "text")
            texts.insert(e.text.toStdString());
        if (e.name != "path")
            continue;
        const auto points = Coordinates(e.attributes.at("d"));
        const QString stroke = e.attributes.at("stroke");
        if (stroke == "#d0d0d0") { // a panel's grid: its plot area
            QPointF low = points.front();
            QPointF high = points.front();
            for (const QPointF& p : points) {
                low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
                high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
            }
            grids.push_back(QRectF(low, high).adjusted(-0.01, -0.01, 0.01, 0.01));
        } else if (curveColours.count(stroke) && e.attributes.at("stroke-width") == "2" &&
                   IsLegendSample(points, grids)) {
            ++samples;
        } else if (curveColours.count(stroke) && e.attributes.at("stroke-width") == "2") {
            ++curves;
            ASSERT_FALSE(grids.empty());
            for (const QPointF& p : points)
                ASSERT_TRUE(grids.back().contains(p)) << p.x() << ", " << p.y();
        }
    }
    EXPECT_EQ(grids.size(), 2u);
    EXPECT_EQ(curves, 18); // and again in each pass band's view
    EXPECT_EQ(samples, 9); // the legend's

    for (const char* label : {"100 kHz", "F 20 kHz", "fsw 400 kHz", "-3 dB", "Frequency",
                              "Gain (dB)", "Pass band, \u00b16 dB"})
        EXPECT_EQ(texts.count(label), 2u) << label; // in each panel
    for (const char* label : {"1 kHz", "10 kHz"})
        EXPECT_EQ(texts.count(label), 4u) << label; // and its pass band's view
    // The open load in both panels and the bridge's common mode.
    EXPECT_EQ(texts.count("unbounded"), 3u);
    EXPECT_EQ(texts.count("common mode of the split to ground, same as open"), 1u);
    EXPECT_EQ(texts.count("Single-ended"), 1u);
    for (const char* label : {"4 ohm", "2 ohm", "8 ohm", "open"})
        EXPECT_EQ(texts.count(label), 1u * 2) << label;
    EXPECT_EQ(texts.count(plot.title), 1u);
    EXPECT_EQ(texts.count(plot.panels[1].title), 1u);

    // With the DCR the open load's 41 dB fit under the top: no mark.
    const auto damped = Elements(RenderPlot(ReportPlot(0.05), TImageFormat::Svg));
    EXPECT_EQ(std::count_if(damped.begin(), damped.end(),
                            [](const Element& e) { return e.text == "unbounded"; }),
              0);
}

// A measured load's stretch without points is drawn dashed in the curve's
// colour, joined to the solid rest at the stretch's end, and the curve is
// named once in the legend.
TEST(RenderPlot, DrawsAStretchNotMeasuredDashed) {
    const auto plot = design::ParsePlot("korvane-plot 4\ntitle t\nrange 100 10000\n"
                                        "tick 1000 1 kHz\npanel p\ncurve 5 0 0 file a.zma\n"
                                        "100 0\n300 0\n1000 -1\n3000 -3\n10000 -10\n"
                                        "dashed 1000 inf\nend\n");
    ASSERT_TRUE(plot);
    const QString colour = CurvePen(0).color().name();
    std::vector<std::vector<QPointF>> solid, dashed;
    int names = 0;
    for (const Element& e : Elements(RenderPlot(*plot, TImageFormat::Svg))) {
        names += e.name == "text" && e.text == "file a.zma";
        if (e.name != "path" || e.attributes.at("stroke") != colour ||
            e.attributes.at("stroke-width") != "2")
            continue;
        // Not the legend's sample of the line, two points.
        if (const auto points = Coordinates(e.attributes.at("d")); points.size() > 2)
            (e.attributes.count("stroke-dasharray") ? dashed : solid).push_back(points);
    }
    EXPECT_EQ(names, 1);
    ASSERT_EQ(dashed.size(), 1u);
    ASSERT_FALSE(solid.empty());
    // Left of the stretch solid, right of it dashed, meeting at 1 kHz.
    double solidRight = -1;
    for (const auto& path : solid)
        for (const QPointF& p : path)
            solidRight = std::max(solidRight, p.x());
    double dashedLeft = std::numeric_limits<double>::infinity();
    for (const QPointF& p : dashed[0])
        dashedLeft = std::min(dashedLeft, p.x());
    EXPECT_NEAR(solidRight, dashedLeft, 0.01);
}

// Each curve can be seen in each panel: pixels of its own colour in both
// halves of the image, though the bridge's curves fall on the single-ended
// ones.
TEST(RenderPlot, PngShowsEveryCurveInItsPanel) {
    const design::TPlot plot = ReportPlot(0.05);
    const QImage image = Decoded(RenderPlot(plot, TImageFormat::Png));
    ASSERT_EQ(image.size(), PlotSize(plot));
    for (int panel = 0; panel < 2; ++panel) {
        std::map<QRgb, int> pixels;
        const int top = panel * image.height() / 2;
        for (int y = top; y < top + image.height() / 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                ++pixels[image.pixel(x, y) & 0xffffff];
        // More than the legend's sample of a line has: the curve itself.
        for (const auto& curve : plot.panels[static_cast<std::size_t>(panel)].curves)
            EXPECT_GT(pixels[CurvePen(curve.style).color().rgb() & 0xffffff], 60)
                << "panel " << panel << ", " << curve.label;
    }
}

TEST(CurvePen, EveryStyleHasAColourAndDashOfItsOwn) {
    std::set<std::pair<QRgb, int>> seen;
    for (int style = 0; style < static_cast<int>(design::kMaxPlotCurves); ++style) {
        const QPen pen = CurvePen(style);
        seen.insert({pen.color().rgb(), pen.style() == Qt::DashLine});
    }
    EXPECT_EQ(seen.size(), design::kMaxPlotCurves);
}

TEST(RenderPlot, RefusesWhatHasNoAxis) {
    design::TPlot plot = ReportPlot(0);
    plot.fMax_Hz = plot.fMin_Hz;
    EXPECT_TRUE(RenderPlot(plot, TImageFormat::Svg).isEmpty());
    plot = ReportPlot(0);
    plot.panels.clear();
    EXPECT_TRUE(RenderPlot(plot, TImageFormat::Png).isEmpty());
    // A value axis that cannot be laid out: none, upside down, or of more
    // grid lines than a drawing has pixels for.
    for (const design::TValueAxis axis :
         {design::TValueAxis{}, design::TValueAxis{10, -10, 10}, design::TValueAxis{-1e6, 10, 1},
          design::TValueAxis{-10, std::numeric_limits<double>::infinity(), 10}}) {
        plot = ReportPlot(0);
        plot.axis = axis;
        EXPECT_TRUE(RenderPlot(plot, TImageFormat::Svg).isEmpty()) << axis.low << " " << axis.high;
    }
}

// An fsw beyond the plot's top, as far as a double goes, is drawn: its
// mark at the right edge of each panel, in the fsw's colour, its label
// naming it.
TEST(RenderPlot, AFarSwitchingFrequencyIsMarkedAtTheEdge) {
    for (const double fsw : {3e7, 1e308, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(fsw);
        const design::TPlot plot = ReportPlot(0.05, fsw);
        const auto elements = Elements(RenderPlot(plot, TImageFormat::Svg));
        ASSERT_FALSE(elements.empty());
        const QString fswColour =
            QColor(static_cast<QRgb>(design::LineLook(design::TLineKind::Fsw).rgb)).name();
        double gridRight = 0;
        std::vector<double> marks;
        int labels = 0;
        for (const Element& e : elements) {
            if (e.name == "text" && e.text.toStdString() == plot.marks[1].label)
                ++labels;
            if (e.name != "path")
                continue;
            const auto points = Coordinates(e.attributes.at("d"));
            for (const QPointF& p : points) {
                if (e.attributes.at("stroke") == "#d0d0d0")
                    gridRight = std::max(gridRight, p.x());
                else if (e.attributes.at("stroke") == fswColour)
                    marks.push_back(p.x());
            }
        }
        EXPECT_EQ(labels, 2);
        ASSERT_EQ(marks.size(), 4u); // a line in each panel
        for (const double x : marks)
            EXPECT_NEAR(x, gridRight, 0.01);
    }
}

// Six loudspeakers' long labels and the common mode's do not fit in one row
// under a panel: the legend wraps, every entry within the drawing, each
// panel's below its own grid, and the panels still line up.
TEST(RenderPlot, ALongLegendWraps) {
    design::TReportOptions options;
    options.btl = true;
    for (const double Le : {680.0, 470.0, 1000.0, 2200.0, 150.0, 820.0})
        options.loads.push_back(design::TLoad(8, Le));
    const design::TPlot plot =
        design::MakePlot(design::BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    const QSize size = PlotSize(plot);
    const auto elements = Elements(RenderPlot(plot, TImageFormat::Svg));
    std::set<QString> curveColours;
    for (int style = 0; style < 9; ++style)
        curveColours.insert(CurvePen(style).color().name());
    std::vector<QRectF> grids;
    std::vector<double> rows;
    int samples = 0;
    for (const Element& e : elements) {
        if (e.name != "path")
            continue;
        const auto points = Coordinates(e.attributes.at("d"));
        if (e.attributes.at("stroke") == "#d0d0d0") {
            double bottom = 0;
            for (const QPointF& p : points)
                bottom = std::max(bottom, p.y());
            grids.push_back(QRectF(0, 0, 1, bottom));
        } else if (curveColours.count(e.attributes.at("stroke")) && IsLegendSample(points, grids)) {
            ++samples;
            for (const QPointF& p : points) {
                EXPECT_GE(p.x(), 0);
                EXPECT_LE(p.x(), size.width());
                EXPECT_LT(p.y(), grids.size() == 1 ? size.height() / 2.0 : size.height());
            }
            if (std::find(rows.begin(), rows.end(), points[0].y()) == rows.end())
                rows.push_back(points[0].y());
        }
    }
    EXPECT_EQ(samples, 13);
    EXPECT_EQ(rows.size(), 3u); // one row, then two
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_NEAR(grids[1].bottom() - grids[0].bottom(), (size.height() - 44) / 2.0, 0.01);
}

// A curve that falls through the bottom of the axis ends there, a triangle
// of its colour under the edge, rather than running along it to the end.
TEST(RenderPlot, ACurveLeavesTheBottom) {
    design::TReportOptions options;
    options.loads = {design::TLoad(4)};
    design::TPlot plot =
        design::MakePlot(design::BuildReport(4, 20000, kL, kC, options), {U'.', U','});
    plot.axis.low = -20; // the 4 ohm curve goes down to -40 dB
    const auto elements = Elements(RenderPlot(plot, TImageFormat::Svg));
    const QString colour = CurvePen(0).color().name();
    double gridRight = 0;
    double gridBottom = 0;
    double curveRight = 0;
    int triangles = 0;
    for (const Element& e : elements) {
        if (e.name != "path")
            continue;
        const auto points = Coordinates(e.attributes.at("d"));
        if (e.attributes.at("stroke") == "#d0d0d0") {
            for (const QPointF& p : points) {
                gridRight = std::max(gridRight, p.x());
                gridBottom = std::max(gridBottom, p.y());
            }
        } else if (e.attributes.at("stroke") == colour && points.size() > 2) {
            for (const QPointF& p : points) {
                curveRight = std::max(curveRight, p.x());
                EXPECT_LE(p.y(), gridBottom + 0.01);
            }
        } else if (e.attributes.count("fill") && e.attributes.at("fill") == colour) {
            ++triangles;
            for (const QPointF& p : points)
                EXPECT_GE(p.y(), gridBottom);
        }
    }
    EXPECT_EQ(triangles, 1);
    EXPECT_LT(curveRight, gridRight - 100);
}

// With nothing to draw the plot says why in its panel, and lists no curve.
TEST(RenderPlot, NothingToDrawSaysWhy) {
    const design::TPlot plot =
        design::MakePlot(design::BuildReport(4, 1e160, 0, 2.8e-156, {}), {U'.', U','});
    const auto elements = Elements(RenderPlot(plot, TImageFormat::Svg));
    ASSERT_FALSE(elements.empty());
    std::set<std::string> texts;
    for (const Element& e : elements)
        if (e.name == "text")
            texts.insert(e.text.toStdString());
    EXPECT_EQ(texts.count(plot.note), 1u);
    for (const char* label : {"4 ohm", "open"})
        EXPECT_EQ(texts.count(label), 0u) << label;
}

} // namespace
} // namespace korvane::plot

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
