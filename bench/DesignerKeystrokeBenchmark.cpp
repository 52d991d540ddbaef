// From a keystroke in R until the designer's tables and charts show the new
// design: the real window on Qt's offscreen platform, the key delivered as a
// user's is, and the whole window painted before the clock stops. Four
// loads, a bridge, a supply and a switching frequency, so that every table
// and curve is there to be redone.

#include <clocale>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "designer/DesignerWindow.h"
#include "designer/ResponseChart.h"
#include "settings/LocaleFormatSettings.h"

namespace {

korvane::designer::TDesignerWindow* window = nullptr;

void BM_KeystrokeToUpdated(benchmark::State& state) {
    auto* r = window->findChild<QLineEdit*>(QStringLiteral("rEdit"));
    r->setFocus();
    r->setText(QStringLiteral("4"));
    r->end(false);
    bool typed = false;
    for (auto _ : state) {
        // "4" -> "47" -> "4": every keystroke a new design.
        if (typed)
            QTest::keyClick(r, Qt::Key_Backspace);
        else
            QTest::keyClick(r, Qt::Key_7);
        typed = !typed;
        window->repaint();
    }
    // Four loads on the chart's panel, and their phase.
    if (window->Stale() || window->MagnitudeChart()->Data().curves.size() != 4 ||
        window->PhaseChart()->Data().curves.size() != 4)
        state.SkipWithError("the keystrokes did not make the design");
}
BENCHMARK(BM_KeystrokeToUpdated)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C");
    korvane::LoadFormatSettings();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    korvane::designer::TDesignerWindow designer;
    window = &designer;
    korvane::reportrun::TDesignInputs inputs;
    inputs.options.loads = {"4", "2", "8", "open"};
    inputs.options.btl = true;
    inputs.options.fsw = "400000";
    inputs.options.dcr = "0.05";
    inputs.options.supply = "24";
    designer.SetInputs(inputs);
    designer.resize(1000, 700);
    designer.show();
    if (!QTest::qWaitForWindowExposed(&designer))
        return EXIT_FAILURE;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
