// From a keystroke in R until the designer's tables and charts show the new
// design: the real window on Qt's offscreen platform (a 1920x1080 screen),
// the key posted to the event loop as a user's is, and the clock stopped
// once the field, the magnitude chart and the result tables have been
// painted with the new design. Two windows: the first size with a bridge,
// four loads, a supply and a switching frequency; and maximised with BD and
// a bridge in hand beside it, the most the window shows at once. Then the
// window opened with many loads, which the charts bound to 14 curves.

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "designer/DesignerWindow.h"
#include "designer/ResponseChart.h"
#include "settings/LocaleFormatSettings.h"

namespace {

using korvane::designer::TDesignerWindow;
using korvane::reportrun::TDesignInputs;

// Notes which of the watched widgets have been painted since the last
// reset, and when the first of them was.
class PaintWatch : public QObject {
public:
    void Watch(QWidget* widget) { watched.push_back(widget); }
    void Reset() {
        painted.assign(watched.size(), false);
        clock.start();
        firstPainted_ms = 0;
    }
    bool All() const {
        for (const bool p : painted)
            if (!p)
                return false;
        return true;
    }
    double firstPainted_ms = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            for (std::size_t i = 0; i < watched.size(); ++i) {
                if (object == watched[i]) {
                    if (i == 0 && !painted[0])
                        firstPainted_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                    painted[i] = true;
                }
            }
        }
        return false;
    }

private:
    QElapsedTimer clock;
    std::vector<QWidget*> watched;
    std::vector<bool> painted;
};

TDesignInputs Design(bool inHand) {
    TDesignInputs inputs;
    inputs.options.loads = {"4", "2", "8", "open"};
    inputs.options.btl = true;
    inputs.options.fsw = "400000";
    inputs.options.dcr = "0.05";
    inputs.options.supply = "24";
    if (inHand) {
        inputs.options.modulation = "BD";
        inputs.options.legInductor = "10";
        inputs.options.across = "0.68";
        inputs.options.toGround = "0.47";
    }
    return inputs;
}

void Keystrokes(benchmark::State& state, bool maximised) {
    TDesignerWindow window;
    window.SetInputs(Design(maximised));
    window.resize(1000, 700);
    if (maximised)
        window.showMaximized();
    else
        window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QTest::qWait(100);
    auto* r = window.findChild<QLineEdit*>(QStringLiteral("rEdit"));
    r->setFocus();
    r->end(false);
    // The chart's drawing area and the tab on show paint when the design is
    // new: the field first, as the character appears.
    PaintWatch watch;
    watch.Watch(r);
    watch.Watch(window.MagnitudeChart()->viewport());
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("resultTabs"));
    watch.Watch(tabs->currentWidget());
    qApp->installEventFilter(&watch);
    bool typed = false;
    double fieldShown_ms = 0;
    for (auto _ : state) {
        watch.Reset();
        // "4" -> "47" -> "4": every keystroke a new design.
        const int key = typed ? Qt::Key_Backspace : Qt::Key_7;
        const QString text = typed ? QString() : QStringLiteral("7");
        QCoreApplication::postEvent(r, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(r,
                                    new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
        typed = !typed;
        QElapsedTimer patience;
        patience.start();
        while (!watch.All()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (patience.elapsed() > 5000) {
                state.SkipWithError("the window was not repainted within 5 s");
                break;
            }
        }
        fieldShown_ms += watch.firstPainted_ms;
    }
    qApp->removeEventFilter(&watch);
    state.counters["field_shown_ms"] =
        benchmark::Counter(fieldShown_ms, benchmark::Counter::kAvgIterations);
    if (window.Stale() || window.MagnitudeChart()->Data().curves.empty())
        state.SkipWithError("the keystrokes did not make the design");
}

void BM_KeystrokeFirstSize(benchmark::State& state) {
    Keystrokes(state, false);
}
BENCHMARK(BM_KeystrokeFirstSize)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KeystrokeMaximisedBridgeInHand(benchmark::State& state) {
    Keystrokes(state, true);
}
BENCHMARK(BM_KeystrokeMaximisedBridgeInHand)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window opened with N loads, until it is shown with its results.
void BM_OpenWithLoads(benchmark::State& state) {
    TDesignInputs inputs;
    for (int64_t i = 0; i < state.range(0); ++i)
        inputs.options.loads.push_back(std::to_string(4 + i % 8));
    for (auto _ : state) {
        TDesignerWindow window;
        window.resize(1000, 700);
        window.SetInputs(inputs);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            state.SkipWithError("the window was not shown");
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(BM_OpenWithLoads)
    ->Arg(14)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVANE_BENCH_SCREEN);
    qputenv("LANG", "C");
    korvane::LoadFormatSettings();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
