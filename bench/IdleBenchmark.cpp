// A focused edit box holding a long text against one holding "4": the
// processor time one idle second costs with the focus in the box (the caret
// is all that moves), and the time from a click on another box until the
// focus has moved and the window is drawn again. The real window, on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another.
//
//   ./build/bench/korvane_idle_bench
//   tests/ui/xvfb/with-x-server.sh env QT_QPA_PLATFORM=xcb ./build/bench/korvane_idle_bench

#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "app/Application.h"
#include "window/Unit1.h"

namespace {

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Lets the window do whatever it does by itself for a while.
void Idle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void PutText(qsizetype length) {
    korvane::Window->Res->setText(QString(length, QLatin1Char('7')));
    korvane::Window->Res->setFocus(Qt::MouseFocusReason);
    Idle(300);
}

// Reported time: processor seconds per idle second.
void BM_IdleSecondWithTheFocusInTheBox(benchmark::State& state) {
    PutText(state.range(0));
    for (auto _ : state) {
        const double before = ProcessSeconds();
        Idle(1000);
        state.SetIterationTime(ProcessSeconds() - before);
    }
}
BENCHMARK(BM_IdleSecondWithTheFocusInTheBox)
    ->Arg(1)
    ->Arg(10 << 20)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Reported time: from the click on Far until the focus is there and the
// window has been drawn.
void BM_ClickElsewhereUntilTheFocusMoves(benchmark::State& state) {
    PutText(state.range(0));
    korvane::TEdit* res = korvane::Window->Res;
    korvane::TEdit* far = korvane::Window->Far;
    for (auto _ : state) {
        state.PauseTiming();
        res->setFocus(Qt::MouseFocusReason);
        Idle(100);
        state.ResumeTiming();
        QTest::mouseClick(korvane::Window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          far->geometry().center());
        QCoreApplication::processEvents();
        if (!far->hasFocus())
            state.SkipWithError("the focus did not move");
    }
}
BENCHMARK(BM_ClickElsewhereUntilTheFocusMoves)
    ->Arg(1)
    ->Arg(10 << 20)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C");
    korvane::TApplication application(argc, argv);
    korvane::Application->CreateForm(korvane::Window);
    korvane::Window->Show();
    if (!QTest::qWaitForWindowActive(korvane::Window))
        return EXIT_FAILURE;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
