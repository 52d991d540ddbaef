// Drawing the report's plot with Qt Charts, in the process as korvane-plot
// does it after reading its curves: eight curves (four loads, single-ended
// and bridge), the -3 dB line and the F and fsw marks.

#include <QApplication>

#include <benchmark/benchmark.h>

#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "plotrender/PlotRenderer.h"

namespace {

using namespace korvane;

design::TPlot FullPlot() {
    design::TReportOptions options;
    options.btl = true;
    options.fsw_Hz = 400000;
    const design::TReport report =
        design::BuildReport(4, 20000, 44.88011684043977, 1.4124293785310735, options);
    return design::MakePlot(report, {U'.', U','});
}

void BM_RenderPlot(benchmark::State& state, plot::TImageFormat format) {
    const design::TPlot curves = FullPlot();
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = static_cast<std::size_t>(plot::RenderPlot(curves, format).size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(BM_RenderPlot, svg, plot::TImageFormat::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPlot, png, plot::TImageFormat::Png)->Unit(benchmark::kMillisecond);

void BM_ParsePlot(benchmark::State& state) {
    const std::string text = design::SerializePlot(FullPlot());
    for (auto _ : state)
        benchmark::DoNotOptimize(design::ParsePlot(text));
}
BENCHMARK(BM_ParsePlot);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
