// Speed of the calculation core: the whole command, texts in and texts out,
// and the two conversions it rests on, each beside the C library doing the
// same job in the same run. The last lines print core time / C library time.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Calculate.h"
#include "core/DecimalRounding.h"
#include "core/NumberText.h"

namespace {

class DiscardedText final : public korvane::TTextSlot {
public:
    void SetText(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
};

// Texts the window sees: its initial pair, a pair whose results are grouped,
// an ordinary pair with fractions, and texts of more than 19 digits, which
// StrToFloat reads on big integers (no target for those).
#define KORVANE_CALCULATE_PAIRS(X)                                                                 \
    X(initial_texts, "4", "20000")                                                                 \
    X(grouped_results, "1", "1")                                                                   \
    X(ordinary, "8", "33000")                                                                      \
    X(fractions, "4.7", "12500.5")                                                                 \
    X(long_texts_read_exactly, "15.566569104117394140", "20000.000000000000000001")

void BM_Calculate(benchmark::State& state, const char* r, const char* f) {
    DiscardedText cap;
    DiscardedText ind;
    for (auto _ : state)
        korvane::Calculate(r, f, {cap, ind});
}

// The same job with the C library: both texts read by strtold, the two
// formulas in extended precision stored as doubles, and both results
// written by snprintf into the same kind of text slot.
void BM_GlibcCalculate(benchmark::State& state, const char* r, const char* f) {
    DiscardedText cap;
    DiscardedText ind;
    char buffer[64];
    for (auto _ : state) {
        const double R = static_cast<double>(std::strtold(r, nullptr));
        const double F = static_cast<double>(std::strtold(f, nullptr));
        const double C = static_cast<double>(1.0L / (8.85e-06L * F * R));
        std::snprintf(buffer, sizeof buffer, "%.2Lf", static_cast<long double>(C));
        cap.SetText(buffer);
        const double W = static_cast<double>(6.28L * F);
        const double L = static_cast<double>(1e12L / (static_cast<long double>(W) * W * C));
        std::snprintf(buffer, sizeof buffer, "%.0Lf", static_cast<long double>(L));
        ind.SetText(buffer);
    }
}

#define KORVANE_REGISTER_PAIR(name, r, f)                                                          \
    BENCHMARK_CAPTURE(BM_Calculate, name, r, f);                                                   \
    BENCHMARK_CAPTURE(BM_GlibcCalculate, name, r, f);
KORVANE_CALCULATE_PAIRS(KORVANE_REGISTER_PAIR)

void BM_StrToFloat(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::StrToFloat(text));
}
void BM_GlibcStrToFloat(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(text, nullptr));
}
#define KORVANE_REGISTER_TEXT(name, text)                                                          \
    BENCHMARK_CAPTURE(BM_StrToFloat, name, text);                                                  \
    BENCHMARK_CAPTURE(BM_GlibcStrToFloat, name, text);
KORVANE_REGISTER_TEXT(short, "20000")
KORVANE_REGISTER_TEXT(fraction, "4.7")
KORVANE_REGISTER_TEXT(long_digits, "15.566569104117394140")
KORVANE_REGISTER_TEXT(large_exponent, "1e300")

void BM_FloatToStrF(benchmark::State& state, long double value, int digits) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::FloatToStrF(value, korvane::ffNumber, 15, digits));
}
void BM_GlibcFloatToStrF(benchmark::State& state, long double value, int digits) {
    char buffer[8192]; // %Lf of the largest extended value has 4933 digits
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "%.*Lf", digits, value);
        benchmark::DoNotOptimize(std::string(buffer));
    }
}
// Ordinary results first, then the extremes of the double and extended
// ranges, where an exact expansion is longest.
#define KORVANE_REGISTER_VALUE(name, value, digits)                                                \
    BENCHMARK_CAPTURE(BM_FloatToStrF, name, value, digits);                                        \
    BENCHMARK_CAPTURE(BM_GlibcFloatToStrF, name, value, digits);
KORVANE_REGISTER_VALUE(capacitance, 1.4124293785310735, 2)
KORVANE_REGISTER_VALUE(inductance, 44.88011684043977, 0)
KORVANE_REGISTER_VALUE(grouped, 897602.3368087955, 0)
KORVANE_REGISTER_VALUE(fraction, 0.0123456789, 2)
KORVANE_REGISTER_VALUE(tiny, 2.824858757062147e-156, 2)
KORVANE_REGISTER_VALUE(largest_double, 1.7976931348623157e308, 0)
KORVANE_REGISTER_VALUE(smallest_normal_double, 2.2250738585072014e-308, 2)
KORVANE_REGISTER_VALUE(smallest_subnormal_double, 4.9406564584124654e-324, 2)
KORVANE_REGISTER_VALUE(extended_1e_minus_1000, 1e-1000L, 2)
KORVANE_REGISTER_VALUE(extended_1e_minus_4940, 1e-4940L, 2)
KORVANE_REGISTER_VALUE(smallest_subnormal_extended, 0x1p-16445L, 2)
KORVANE_REGISTER_VALUE(largest_extended, 1.18973149535723176502e4932L, 0)

// The big-integer path alone, which the fast one falls back to near a tie:
// its worst cases are the ends of each range.
void BM_EighteenDigitsExactly(benchmark::State& state, long double value) {
    for (auto _ : state)
        benchmark::DoNotOptimize(korvane::detail::RoundToEighteenDigitsExactly(value));
}
BENCHMARK_CAPTURE(BM_EighteenDigitsExactly, capacitance, 1.4124293785310735L);
BENCHMARK_CAPTURE(BM_EighteenDigitsExactly, largest_double, 1.7976931348623157e308L);
BENCHMARK_CAPTURE(BM_EighteenDigitsExactly, smallest_subnormal_double, 4.9406564584124654e-324L);
BENCHMARK_CAPTURE(BM_EighteenDigitsExactly, largest_extended, 1.18973149535723176502e4932L);
BENCHMARK_CAPTURE(BM_EighteenDigitsExactly, smallest_subnormal_extended, 0x1p-16445L);

// Collects the CPU time of every run so that each core benchmark can be set
// against its C library twin at the end.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                nanoseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nCore time / C library time. Targets: at most 1.0 for Calculate on ordinary "
                    "texts,\n1.5 for FloatToStrF on ordinary values, 20 us for FloatToStrF on any "
                    "double:\n");
        for (const auto& [name, core] : nanoseconds_) {
            const std::string twin = "BM_Glibc" + name.substr(3);
            const auto found = nanoseconds_.find(twin);
            if (name.starts_with("BM_Glibc") || found == nanoseconds_.end())
                continue;
            std::printf("  %-55s %10.1f ns / %10.1f ns = %6.2f\n", name.c_str(), core,
                        found->second, core / found->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
