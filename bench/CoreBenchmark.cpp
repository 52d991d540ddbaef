// Speed of the calculation core: the whole command, texts in and texts out,
// and the two conversions it rests on.

#include <string>

#include <benchmark/benchmark.h>

#include "core/Calculate.h"
#include "core/NumberText.h"

namespace {

class DiscardedText final : public korvane::TTextSlot {
public:
    void SetText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_Calculate(benchmark::State& state, const char* r, const char* f) {
    DiscardedText cap;
    DiscardedText ind;
    for (auto _ : state)
        korvane::Calculate(r, f, {cap, ind});
}
BENCHMARK_CAPTURE(BM_Calculate, initial_texts, "4", "20000");
BENCHMARK_CAPTURE(BM_Calculate, grouped_results, "1", "1");
BENCHMARK_CAPTURE(BM_Calculate, long_texts, "15.566569104117394140", "20000.000000000000000001");

void BM_StrToFloat(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::StrToFloat(text));
}
BENCHMARK_CAPTURE(BM_StrToFloat, short, "20000");
BENCHMARK_CAPTURE(BM_StrToFloat, fraction, "4.7");
BENCHMARK_CAPTURE(BM_StrToFloat, long_digits, "15.566569104117394140");
BENCHMARK_CAPTURE(BM_StrToFloat, large_exponent, "1e300");

void BM_FloatToStrF(benchmark::State& state, double value, int digits) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::FloatToStrF(value, korvane::ffNumber, 15, digits));
}
BENCHMARK_CAPTURE(BM_FloatToStrF, capacitance, 1.4124293785310735, 2);
BENCHMARK_CAPTURE(BM_FloatToStrF, inductance, 44.88011684043977, 0);
BENCHMARK_CAPTURE(BM_FloatToStrF, grouped, 897602.3368087955, 0);
BENCHMARK_CAPTURE(BM_FloatToStrF, tiny, 2.824858757062147e-156, 2);

} // namespace
