// The design report for one R and F: every load, the bridge, the standard
// parts and the switching frequency, computed and written as text or JSON,
// and the curves of its plot. What korvane-calc --report adds to a plain run.

#include <string>

#include <benchmark/benchmark.h>

#include "design/FilterDesign.h"
#include "design/PlotData.h"
#include "design/ReportFormat.h"

namespace {

using namespace korvane::design;

constexpr double kR = 4;
constexpr double kF = 20000;
constexpr double kL = 44.88011684043977;
constexpr double kC = 1.4124293785310735;

TReportOptions FullOptions() {
    TReportOptions options;
    options.btl = true;
    options.dcr_ohm = 0.05;
    options.fsw_Hz = 400000;
    options.series = TSeries::E24;
    return options;
}

void BM_BuildReport(benchmark::State& state) {
    const TReportOptions options = FullOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildReport(kR, kF, kL, kC, options));
}
BENCHMARK(BM_BuildReport);

void BM_ReportText(benchmark::State& state) {
    const TReportOptions options = FullOptions();
    for (auto _ : state) {
        const TReport report = BuildReport(kR, kF, kL, kC, options);
        benchmark::DoNotOptimize(FormatReportText(report, {"1.41", "45"}, {U'.', U','}));
    }
}
BENCHMARK(BM_ReportText);

void BM_ReportJson(benchmark::State& state) {
    const TReportOptions options = FullOptions();
    for (auto _ : state) {
        const TReport report = BuildReport(kR, kF, kL, kC, options);
        benchmark::DoNotOptimize(FormatReportJson(report, {"1.41", "45"}));
    }
}
BENCHMARK(BM_ReportJson);

// The curves and their text, the part of --plot done in korvane-calc.
void BM_PlotCurves(benchmark::State& state) {
    const TReport report = BuildReport(kR, kF, kL, kC, FullOptions());
    for (auto _ : state)
        benchmark::DoNotOptimize(SerializePlot(MakePlot(report, {U'.', U','})));
}
BENCHMARK(BM_PlotCurves);

} // namespace
