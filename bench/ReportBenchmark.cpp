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

// The same with what a designer checks before buying parts: two
// loudspeakers among the loads, a Zobel network across every one of them,
// the ratings and the tolerance corners. The loudspeakers' and the network's
// rows come from the exact response, their peaks and -3 dB points found
// numerically.
namespace {

TReportOptions PartsToBuyOptions() {
    TReportOptions options = FullOptions();
    options.loads = {4, TLoad{4, 40}, TLoad{8, 68}, kOpenLoad};
    options.zobel = TZobel{4, 2.2};
    options.supply_V = 24;
    options.rdson_ohm = 0.1;
    options.tolerance = TTolerance{20, 10};
    return options;
}

void BM_BuildReportPartsToBuy(benchmark::State& state) {
    const TReportOptions options = PartsToBuyOptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildReport(kR, kF, kL, kC, options));
}
BENCHMARK(BM_BuildReportPartsToBuy);

void BM_ReportTextPartsToBuy(benchmark::State& state) {
    const TReportOptions options = PartsToBuyOptions();
    for (auto _ : state) {
        const TReport report = BuildReport(kR, kF, kL, kC, options);
        benchmark::DoNotOptimize(FormatReportText(report, {"1.41", "45"}, {U'.', U','}));
    }
}
BENCHMARK(BM_ReportTextPartsToBuy);

} // namespace

// The designer's heaviest case: a BD bridge whose parts are in hand, with a
// supply, so that each of the three filters has its worst case over the band
// and the loads and its steady ripple over the modulation.
namespace {

void BM_BuildReportBridgeInHand(benchmark::State& state) {
    TReportOptions options = FullOptions();
    options.loads = {4, 2, 8, kOpenLoad};
    options.supply_V = 24;
    options.modulation = TModulation::BD;
    options.bridgeInHand = TBridge{10, 0.68, 0.47};
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildReport(47, kF, kL, kC, options));
}
BENCHMARK(BM_BuildReportBridgeInHand);

} // namespace
