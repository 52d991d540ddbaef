// Any bytes as the curve text that korvane-plot reads on its standard input:
// - ParsePlot never crashes, and a plot it accepts keeps within what the
//   text may hold: at most kMaxPlotCurves curves, each under a panel, each
//   of at most kMaxCurvePoints points by strictly rising finite frequency
//   and of a style below kMaxPlotCurves, every other frequency finite (the
//   range, ticks, marks), every mark of a kind (F, fsw or 2fsw), a pass
//   band's range finite and rising from above 0 and its points as a
//   curve's, no title, note or label with a line break in it, and a value
//   axis that a drawing can lay out (finite, rising, on whole steps within
//   the gain's limits);
// - a plot at a bound (kMaxPlotCurves curves, a curve or its pass band of
//   kMaxCurvePoints points) is refused once written with one curve or one
//   point more;
// - the text SerializePlot writes for an accepted plot reads back as the
//   same plot, compared field by field (NaN as NaN, the sign of a zero, an
//   infinity and a NaN kept), and writing that plot again gives the very
//   same bytes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/PlotData.h"

namespace {

using namespace korvane::design;

// The same double as the text writes it: NaN matches NaN of the same sign
// (its payload is not written), every other value itself, -0 apart from 0.
bool SameNumber(double a, double b) {
    if (std::signbit(a) != std::signbit(b))
        return false;
    return std::isnan(a) ? std::isnan(b) : a == b;
}

bool SameLines(const std::vector<TPlotLine>& a, const std::vector<TPlotLine>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameNumber(a[i].at, b[i].at) || a[i].label != b[i].label || a[i].kind != b[i].kind)
            return false;
    return true;
}

bool SamePoints(const std::vector<TPlotPoint>& a, const std::vector<TPlotPoint>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameNumber(a[i].f_Hz, b[i].f_Hz) || !SameNumber(a[i].gain_dB, b[i].gain_dB))
            return false;
    return true;
}

bool SameCurve(const TPlotCurve& a, const TPlotCurve& b) {
    return a.label == b.label && a.style == b.style && SamePoints(a.points, b.points) &&
           SamePoints(a.band, b.band) && a.dashed == b.dashed;
}

bool SamePlot(const TPlot& a, const TPlot& b) {
    if (a.title != b.title || !SameNumber(a.fMin_Hz, b.fMin_Hz) ||
        !SameNumber(a.fMax_Hz, b.fMax_Hz) || !SameLines(a.ticks, b.ticks) ||
        !SameLines(a.levels, b.levels) || !SameLines(a.marks, b.marks) || a.note != b.note ||
        !SameNumber(a.bandMin_Hz, b.bandMin_Hz) || !SameNumber(a.bandMax_Hz, b.bandMax_Hz) ||
        a.panels.size() != b.panels.size())
        return false;
    for (std::size_t i = 0; i < a.panels.size(); ++i) {
        const TPlotPanel& pa = a.panels[i];
        const TPlotPanel& pb = b.panels[i];
        if (pa.title != pb.title || pa.curves.size() != pb.curves.size())
            return false;
        for (std::size_t j = 0; j < pa.curves.size(); ++j)
            if (!SameCurve(pa.curves[j], pb.curves[j]))
                return false;
    }
    return true;
}

bool OneLine(std::string_view text) {
    return text.find('\n') == std::string_view::npos;
}

// What the text may hold, whatever it was handed.
bool WithinBounds(const TPlot& plot) {
    if (!OneLine(plot.title) || !OneLine(plot.note) || !std::isfinite(plot.fMin_Hz) ||
        !std::isfinite(plot.fMax_Hz))
        return false;
    if (plot.bandMax_Hz != 0 && !(plot.bandMin_Hz > 0 && plot.bandMax_Hz > plot.bandMin_Hz &&
                                  std::isfinite(plot.bandMax_Hz)))
        return false;
    for (const auto* lines : {&plot.ticks, &plot.levels, &plot.marks})
        for (const TPlotLine& line : *lines)
            if (!OneLine(line.label))
                return false;
    // A level is in dB and may be anything.
    for (const auto* lines : {&plot.ticks, &plot.marks})
        for (const TPlotLine& line : *lines)
            if (!std::isfinite(line.at))
                return false;
    for (const TPlotLine& mark : plot.marks)
        if (mark.kind != TLineKind::F && mark.kind != TLineKind::Fsw &&
            mark.kind != TLineKind::TwiceFsw)
            return false;
    const TValueAxis& axis = plot.axis;
    if (!(axis.step > 0) || !(axis.high > axis.low) || axis.low < kGainBottomLimit_dB ||
        axis.high > kGainTopLimit_dB + 2 * kGainStep_dB || (axis.high - axis.low) / axis.step > 100)
        return false;
    std::size_t curves = 0;
    for (const TPlotPanel& panel : plot.panels) {
        if (!OneLine(panel.title))
            return false;
        for (const TPlotCurve& curve : panel.curves) {
            if (++curves > kMaxPlotCurves || curve.points.size() > kMaxCurvePoints ||
                curve.band.size() > kMaxCurvePoints || curve.style < 0 ||
                static_cast<std::size_t>(curve.style) >= kMaxPlotCurves || !OneLine(curve.label))
                return false;
            for (const auto* points : {&curve.points, &curve.band})
                for (std::size_t i = 0; i < points->size(); ++i)
                    if (!std::isfinite((*points)[i].f_Hz) ||
                        (i > 0 && !((*points)[i].f_Hz > (*points)[i - 1].f_Hz)))
                        return false;
            // Dashed stretches: finite starts, each above its start, rising
            // and apart.
            for (std::size_t i = 0; i < curve.dashed.size(); ++i)
                if (!std::isfinite(curve.dashed[i].from_Hz) ||
                    !(curve.dashed[i].to_Hz > curve.dashed[i].from_Hz) ||
                    (i > 0 && !(curve.dashed[i].from_Hz >= curve.dashed[i - 1].to_Hz)))
                    return false;
        }
    }
    return true;
}

// A plot at a bound goes past it by one more curve or point.
void CheckBoundsAreExact(const TPlot& plot) {
    std::size_t curves = 0;
    for (const TPlotPanel& panel : plot.panels)
        curves += panel.curves.size();
    if (curves == kMaxPlotCurves) {
        TPlot more = plot;
        more.panels.back().curves.push_back({"one more", 0, {}});
        if (ParsePlot(SerializePlot(more)))
            std::abort();
    }
    for (std::size_t i = 0; i < plot.panels.size(); ++i) {
        for (std::size_t j = 0; j < plot.panels[i].curves.size(); ++j) {
            for (auto part : {&TPlotCurve::points, &TPlotCurve::band}) {
                if ((plot.panels[i].curves[j].*part).size() != kMaxCurvePoints)
                    continue;
                TPlot more = plot;
                auto& points = more.panels[i].curves[j].*part;
                points.push_back({points.back().f_Hz * 2, 0});
                if (ParsePlot(SerializePlot(more)))
                    std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TPlot> plot = ParsePlot(text);
    if (!plot)
        return 0;
    if (!WithinBounds(*plot))
        std::abort();
    CheckBoundsAreExact(*plot);
    const std::string written = SerializePlot(*plot);
    const std::optional<TPlot> back = ParsePlot(written);
    if (!back || !SamePlot(*plot, *back) || SerializePlot(*back) != written)
        std::abort();
    return 0;
}
