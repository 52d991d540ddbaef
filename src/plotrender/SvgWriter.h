#pragma once

// A paint device that writes what is painted on it as a compact SVG
// document: one element per path, polygon or text, its style in its own
// attributes, coordinates with two decimals. It knows what a chart paints
// (solid colours, strokes with dashes, paths, text in any transform) and no
// more: gradients are painted in their first colour, pixmaps and images are
// left out, and clipping is ignored, so whatever is painted must lie in the
// page already (the plot keeps its curves inside their axes itself).
//
// It replaces Qt's SVG generator for the plot, which writes a group with a
// dozen attributes at every change of the painter's state, also where
// nothing is drawn before the next, and formats every number of it through
// a text stream: that cost as much as drawing the chart, and the file was
// three times the size.

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

namespace korvane::plot {

class SvgWriter final : public QPaintDevice {
public:
    // A page of `size` pixels on a white background, with `title`.
    SvgWriter(QSize size, const QString& title);
    ~SvgWriter() override;
    SvgWriter(const SvgWriter&) = delete;
    SvgWriter& operator=(const SvgWriter&) = delete;

    QPaintEngine* paintEngine() const override;

    // The document, complete once the painter on it has ended.
    QByteArray Document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};

} // namespace korvane::plot
