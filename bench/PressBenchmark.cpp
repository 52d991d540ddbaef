// From a click on the button until both result boxes show their texts: the
// real window on Qt's offscreen platform, clicked through Qt's event
// delivery and the application's error guard, as a user's click would be.

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include <QTest>

#include "app/Application.h"
#include "window/Unit1.h"

namespace {

void BM_PressToResult(benchmark::State& state) {
    korvane::Window->Res->setText("4");
    korvane::Window->Far->setText("20000");
    for (auto _ : state) {
        state.PauseTiming();
        korvane::Window->Cap->clear();
        korvane::Window->Ind->clear();
        state.ResumeTiming();
        QTest::mouseClick(korvane::Window->Button, Qt::LeftButton);
    }
    if (korvane::Window->Cap->text() != "1.41" || korvane::Window->Ind->text() != "45")
        state.SkipWithError("the press did not compute");
}
BENCHMARK(BM_PressToResult);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C");
    korvane::TApplication application(argc, argv);
    korvane::Application->CreateForm(korvane::Window);
    korvane::Window->show();
    if (!QTest::qWaitForWindowExposed(korvane::Window))
        return EXIT_FAILURE;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
