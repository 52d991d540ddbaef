/*
 * Collects painted shapes as SVG text in one growing string. The writer is the paint device and
 * owns an engine; QPainter reports its state to the engine through updateState and then calls the
 * draw methods, which append one element each from the state kept last. Points are mapped through
 * the transform before they are written, so the elements need no groups, except text that is
 * turned or scaled, which carries its own matrix. The page's head is written on construction and
 * its closing tag when the painter ends, so the document must be fetched after that.
 */
#include "plotrender/SvgWriter.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QColor>
#include <QFont>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <QTransform>

namespace korvane::plot {

namespace {

// The one resolution of the device: it is reported by metric and also turns point sizes of fonts
// into pixels, so layout and written text agree.
constexpr int kDpi = 96;
constexpr double kMillimetresPerInch = 25.4;

void AppendNumber(std::string& out, double value) {
    // Two decimals are a hundredth of a pixel; the zeros that end them say
    // nothing, and a tiny negative is no "-0".
    value = std::isfinite(value) ? std::round(value * 100) / 100 + 0.0 : 0.0;
    char buffer[32];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (error != std::errc())
        return;
    // The fixed format puts a point before the two decimals, and the loop stops there at the
    // latest, so the zeros of a whole number survive: "100.00" shrinks to "100." and then to
    // "100".
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    out.append(buffer, end);
}

void AppendPoint(std::string& out, const QPointF& p) {
    AppendNumber(out, p.x());
    out += ',';
    AppendNumber(out, p.y());
}

// Writes "#rrggbb" without the alpha, which goes into a separate opacity attribute
// (AppendOpacity).
void AppendColour(std::string& out, const QColor& colour) {
    static constexpr char kHex[] = "0123456789abcdef";
    const QRgb rgb = colour.rgb();
    out += '#';
    for (const int part : {qRed(rgb), qGreen(rgb), qBlue(rgb)}) {
        // The high four bits, then the low four: 200 is 12 * 16 + 8 and gives "c8".
        out += kHex[part >> 4];
        out += kHex[part & 15];
    }
}

// Works on the UTF-8 bytes: the bytes of a character beyond ASCII are 128 or more and cannot match
// one of the cases, so they pass unchanged. Quotes are escaped too because the same function fills
// attributes, such as the font family.
void AppendEscaped(std::string& out, const QString& text) {
    for (const char c : text.toStdString()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// The colour a brush paints: its own, or for a gradient its first stop.
QColor BrushColour(const QBrush& brush) {
    if (const QGradient* gradient = brush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().front().second;
    return brush.color();
}

} // namespace

// The engine keeps its own copy of the pen, brush, transform and opacity. AllFeatures tells
// QPainter that nothing needs emulating, so it hands over the shapes together with their state.
class SvgWriter::Engine final : public QPaintEngine {
public:
    Engine(QSize size, const QString& title) : QPaintEngine(AllFeatures), size_(size) {
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
        out_ += std::to_string(size.width()) + "\" height=\"" + std::to_string(size.height()) +
                "\" viewBox=\"0 0 " + std::to_string(size.width()) + " " +
                std::to_string(size.height()) + "\">\n<title>";
        AppendEscaped(out_, title);
        out_ += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    }

    // Nothing is reset here: the head stands in out_ already, and one writer serves one painting
    // session, since what is painted after end would follow the closing tag.
    bool begin(QPaintDevice*) override { return true; }

    // The flag keeps the closing tag single if end is called again.
    bool end() override {
        if (!ended_)
            out_ += "</svg>\n";
        ended_ = true;
        return true;
    }

    Type type() const override { return QPaintEngine::User; }

    // Copies just the properties marked as changed; the others keep their earlier values, on which
    // the draw methods rely.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen)
            pen_ = changed.pen();
        if (dirty & DirtyBrush)
            brush_ = changed.brush();
        if (dirty & DirtyTransform)
            transform_ = changed.transform();
        if (dirty & DirtyOpacity)
            opacity_ = changed.opacity();
    }

    void drawPath(const QPainterPath& path) override {
        if (path.isEmpty())
            return;
        out_ += "<path d=\"";
        // Qt stores a cubic curve as one CurveToElement and two CurveToDataElements, which are its
        // three points. With "C" before the first and a space before the others this gives, for
        // example, "M0,0C1,2 3,4 5,6".
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            const QPointF p = transform_.map(QPointF(e.x, e.y));
            switch (e.type) {
            case QPainterPath::MoveToElement:
                out_ += 'M';
                break;
            case QPainterPath::LineToElement:
                out_ += 'L';
                break;
            case QPainterPath::CurveToElement:
                out_ += 'C';
                break;
            case QPainterPath::CurveToDataElement:
                out_ += ' ';
                break;
            }
            AppendPoint(out_, p);
        }
        out_ += '"';
        // SVG fills by the nonzero rule unless told otherwise, so the odd-even rule alone must be
        // named.
        if (path.fillRule() == Qt::OddEvenFill)
            out_ += " fill-rule=\"evenodd\"";
        AppendStyle(true);
        out_ += "/>\n";
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count <= 0)
            return;
        // A polyline stays open and unfilled, while SVG closes a polygon by itself.
        const bool line = mode == PolylineMode;
        out_ += line ? "<polyline points=\"" : "<polygon points=\"";
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                out_ += ' ';
            AppendPoint(out_, transform_.map(points[i]));
        }
        out_ += '"';
        if (mode == OddEvenMode)
            out_ += " fill-rule=\"evenodd\"";
        AppendStyle(!line);
        out_ += "/>\n";
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text();
        if (text.isEmpty())
            return;
        const QFont font = item.font();
        // A font has its size in pixels or in points; Qt returns -1 for the pixel size of one set
        // in points. At 96 dpi 9 points are 9 * 96 / 72 = 12 pixels.
        const double pixels =
            font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDpi / 72.0;
        out_ += "<text x=\"";
        // A mere shift is folded into x and y. With a rotation or scale the glyphs themselves must
        // turn or grow, so the position stays unmapped and the matrix does the whole work; mapping
        // the point as well would apply the transform twice.
        if (transform_.type() <= QTransform::TxTranslate) {
            const QPointF at = transform_.map(p);
            AppendNumber(out_, at.x());
            out_ += "\" y=\"";
            AppendNumber(out_, at.y());
            out_ += '"';
        } else {
            AppendNumber(out_, p.x());
            out_ += "\" y=\"";
            AppendNumber(out_, p.y());
            out_ += "\" transform=\"matrix(";
            // SVG's matrix(a b c d e f) takes Qt's elements in just this order.
            for (const double v : {transform_.m11(), transform_.m12(), transform_.m21(),
                                   transform_.m22(), transform_.dx(), transform_.dy()}) {
                AppendNumber(out_, v);
                out_ += ' ';
            }
            // Overwrites the space left after the last number.
            out_.back() = ')';
            out_ += '"';
        }
        out_ += " font-family=\"";
        AppendEscaped(out_, font.family());
        out_ += ", Arial, Helvetica, sans-serif\" font-size=\"";
        AppendNumber(out_, pixels);
        out_ += '"';
        if (font.bold())
            out_ += " font-weight=\"bold\"";
        if (font.italic())
            out_ += " font-style=\"italic\"";
        out_ += " fill=\"";
        // Qt paints text with the pen's colour, which in SVG is the fill.
        AppendColour(out_, pen_.color());
        out_ += '"';
        AppendOpacity("fill-opacity", pen_.color());
        out_ += '>';
        AppendEscaped(out_, text);
        out_ += "</text>\n";
    }

    // A chart paints no pixmaps; a stray one is left out.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    QByteArray Document() const {
        return QByteArray(out_.data(), static_cast<qsizetype>(out_.size()));
    }

private:
    // The colour's alpha and the painter's opacity multiply: 0.5 and 0.5 give 0.25. Full opacity
    // is SVG's default and is not written.
    void AppendOpacity(const char* name, const QColor& colour) {
        const double opacity = colour.alphaF() * opacity_;
        if (opacity < 1) {
            out_ += ' ';
            out_ += name;
            out_ += "=\"";
            AppendNumber(out_, opacity);
            out_ += '"';
        }
    }

    // Adds the fill and stroke attributes to the element the caller has opened and will close. The
    // `filled` flag is false for polylines, whose brush must be ignored.
    void AppendStyle(bool filled) {
        out_ += " fill=\"";
        if (filled && brush_.style() != Qt::NoBrush) {
            const QColor colour = BrushColour(brush_);
            AppendColour(out_, colour);
            out_ += '"';
            AppendOpacity("fill-opacity", colour);
        } else {
            out_ += "none\"";
        }
        if (pen_.style() == Qt::NoPen) {
            out_ += " stroke=\"none\"";
            return;
        }
        const QColor colour = pen_.color();
        out_ += " stroke=\"";
        AppendColour(out_, colour);
        out_ += '"';
        AppendOpacity("stroke-opacity", colour);
        // A cosmetic pen keeps its width whatever the transform.
        const double scale = pen_.isCosmetic() ? 1 : std::sqrt(std::fabs(transform_.determinant()));
        // The points are written already mapped, so the width must be scaled here as well. The
        // root of the determinant is the mean scale of both axes: doubling both gives a
        // determinant of 4 and a factor of 2. A pen of width 0 is Qt's hairline and is drawn 1
        // pixel wide.
        const double width = (pen_.widthF() > 0 ? pen_.widthF() : 1) * scale;
        out_ += " stroke-width=\"";
        AppendNumber(out_, width);
        out_ += '"';
        switch (pen_.capStyle()) {
        case Qt::FlatCap:
            break; // SVG's own default, butt
        case Qt::RoundCap:
            out_ += " stroke-linecap=\"round\"";
            break;
        default:
            out_ += " stroke-linecap=\"square\"";
        }
        switch (pen_.joinStyle()) {
        case Qt::RoundJoin:
            out_ += " stroke-linejoin=\"round\"";
            break;
        case Qt::BevelJoin:
            out_ += " stroke-linejoin=\"bevel\"";
            break;
        default:
            break; // miter, SVG's own default
        }
        if (pen_.style() != Qt::SolidLine) {
            // Qt gives dashes in multiples of the pen's width, SVG in user units: the pattern 4, 2
            // with a width of 2 becomes "8,4".
            const QList<qreal> pattern = pen_.dashPattern();
            const double diagonal = std::hypot(size_.width(), size_.height());
            // A pattern whose first dash is longer than the page is solid.
            if (!pattern.isEmpty() && pattern.front() * width < diagonal) {
                out_ += " stroke-dasharray=\"";
                for (const qreal dash : pattern) {
                    AppendNumber(out_, dash * width);
                    out_ += ',';
                }
                // The quote that closes the attribute replaces the last comma.
                out_.back() = '"';
            }
        }
    }

    QSize size_;
    std::string out_;
    bool ended_ = false;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
};

SvgWriter::SvgWriter(QSize size, const QString& title)
    : size_(size), engine_(std::make_unique<Engine>(size, title)) {}

// Defined here, where Engine is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
SvgWriter::~SvgWriter() = default;

// Hands out the same engine each time; the writer owns it and must outlive the painter.
QPaintEngine* SvgWriter::paintEngine() const {
    return engine_.get();
}

QByteArray SvgWriter::Document() const {
    return engine_->Document();
}

int SvgWriter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Follows from the same resolution: 960 pixels are 960 * 25.4 / 96 = 254 mm.
        return static_cast<int>(std::lround(size_.width() * kMillimetresPerInch / kDpi));
    case PdmHeightMM:
        return static_cast<int>(std::lround(size_.height() * kMillimetresPerInch / kDpi));
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as an integer multiplied by its own fixed scale, so a ratio of 1
        // is that scale itself.
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace korvane::plot
