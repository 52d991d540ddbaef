// The designer's window on Qt's offscreen platform, typed into as a user
// types: its tables against the design library and the companion's report,
// bad values, exports, the command line, the language and the settings.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QValueAxis>

#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "design/FilterDesign.h"
#include "design/ReportFormat.h"
#include "designer/DesignerSettings.h"
#include "designer/Evaluation.h"
#include "designer/LoadList.h"
#include "designer/Program.h"
#include "designer/ResponseChart.h"
#include "designer/Translations.h"

#include "../support/InForce.h"
#include "DesignerTestSupport.h"

namespace korvane::designer::test {
namespace {

using korvane::test::InForce;

QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

// The figures of a report text: every number that is not a part of the
// report's fixed wording ("E12", "L/2", "2C", "-3 dB", "10 %").
QStringList Figures(const QString& report) {
    static const QRegularExpression number(
        QStringLiteral(R"((?<![\w/])-?\d(?:[\d.,\x{00A0}\x{202F}]*\d)?(?:E-?\d+)?(?![\w%]| %))"));
    QStringList figures;
    for (const QString& line : report.split(QLatin1Char('\n'))) {
        auto matches = number.globalMatch(line);
        while (matches.hasNext()) {
            const QString figure = matches.next().captured();
            if (figure != QLatin1String("-3"))
                figures.append(figure);
        }
    }
    return figures;
}

TEST_F(DesignerTest, TypingUpdatesTablesAndChartsWithTheLibrarysFigures) {
    auto* r = Child<QLineEdit>("rEdit");
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Type(Child<QLineEdit>("fswEdit"), QStringLiteral("400000"));
    Type(Child<QLineEdit>("dcrEdit"), InForce("0.05"));
    struct Case {
        const char* r;
        double R;
    };
    for (const Case& c : {Case{"8", 8}, Case{"2.2", 2.2}, Case{"4", 4}}) {
        SCOPED_TRACE(c.r);
        Type(r, InForce(c.r));
        ASSERT_FALSE(window->Stale());

        // The nominal row against the library, from the stored values.
        const double L = WorkingValues.L;
        const double C = WorkingValues.C;
        ASSERT_EQ(WorkingValues.R, c.R);
        const design::TLoadResponse row = design::AnalyseLoad({L, C, 0.05}, c.R, 20000);
        const design::TReportWords w{FormatSettings};
        const QString load = Words(w.Load(c.R));
        EXPECT_EQ(Cell("Loads", load, 1), Words(w.Part(row.Q)));
        EXPECT_EQ(Cell("Loads", load, 2), Words(w.Frequency(row.f0_Hz)));
        EXPECT_EQ(Cell("Loads", load, 3), Words(w.Db(row.gainAtF_dB)));
        EXPECT_EQ(Cell("Loads", load, 4), Words(w.Frequency(row.fMinus3dB_Hz)));

        // Every figure of korvane-calc's report for the same inputs is in a
        // table.
        const QString report = QString::fromUtf8(CompanionOutput(window->Inputs()));
        const QStringList cells = Cells();
        const QStringList figures = Figures(report);
        EXPECT_GT(figures.size(), 60);
        // A figure may stand in a cell of its own, in a row's name ("|Z_out|
        // at 1,000 Hz") or in the report's prose, always as a word.
        const QStringList shown = Figures(cells.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                          window->Report()->Prose().join(QLatin1Char('\n')));
        for (const QString& figure : figures)
            EXPECT_TRUE(shown.contains(figure)) << figure.toStdString() << " of\n"
                                                << report.toStdString();
        // The whole report's page holds the text's tables in its order.
        QStringList reportText;
        for (const TResultTableView* table : window->Report()->Tables())
            reportText.append(table->WholeText());
        EXPECT_GE(reportText.size(), 8);

        // Both charts of the same design, panel by panel as korvane-calc's
        // plot has them: the curves of the plot's data, the phase beside the
        // gain, titled with the new R.
        const design::TPlot gain = ResponsePlot(window->Current());
        const design::TPlot phase = PhasePlot(window->Current());
        auto* panels = Child<QComboBox>("panelCombo");
        ASSERT_EQ(panels->count(), 2);
        for (int panel = 0; panel < panels->count(); ++panel) {
            panels->setCurrentIndex(panel);
            const TChartData& magnitude = window->MagnitudeChart()->Data();
            const TChartData& angle = window->PhaseChart()->Data();
            EXPECT_TRUE(
                magnitude.title.contains(QStringLiteral("R = ") + load + QStringLiteral(" ohm")))
                << magnitude.title.toStdString();
            const auto& curves = gain.panels[static_cast<std::size_t>(panel)].curves;
            ASSERT_EQ(magnitude.curves.size(), curves.size());
            for (std::size_t i = 0; i < curves.size(); ++i) {
                EXPECT_EQ(magnitude.curves[i].label, Words(curves[i].label));
                ASSERT_EQ(magnitude.curves[i].points.size(),
                          static_cast<qsizetype>(curves[i].points.size()));
                EXPECT_EQ(magnitude.curves[i].points.back().y(), curves[i].points.back().gain_dB);
            }
            // The phase has no common-mode curve.
            EXPECT_EQ(angle.curves.size(),
                      phase.panels[static_cast<std::size_t>(panel)].curves.size());
            EXPECT_EQ(magnitude.marks.size(), 2u);
        }
        panels->setCurrentIndex(0);
    }
}

// However short a chart is made, its value labels are whole: Qt Charts cuts
// a label to "..." when the ticks leave it less height than its text, so a
// short chart takes fewer ticks.
TEST_F(DesignerTest, ValueLabelsStayWholeInAShortChart) {
    // A value label is a number: cut, it has "..." and no letter (a title
    // cut short in a tiny chart has letters left).
    const auto cut = [](const TResponseChart* chart) {
        QStringList labels;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QString shown = text->toPlainText();
            if (shown.contains(QStringLiteral("...")) &&
                std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
                labels.append(shown);
        }
        return labels;
    };
    // An open load's resonance stretches the gain axis over many ticks.
    for (const int height : {160, 220, 400}) {
        SCOPED_TRACE(height);
        for (TResponseChart* chart : {window->MagnitudeChart(), window->PhaseChart()}) {
            chart->setFixedHeight(height);
            chart->resize(chart->width(), height);
        }
        QApplication::processEvents();
        EXPECT_EQ(cut(window->MagnitudeChart()), QStringList());
        EXPECT_EQ(cut(window->PhaseChart()), QStringList());
    }
    // A tall chart keeps every step the data asks for.
    const auto* axis =
        qobject_cast<const QValueAxis*>(window->MagnitudeChart()->chart()->axes(Qt::Vertical)[0]);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->tickInterval(), window->MagnitudeChart()->Data().valueStep);
}

TEST_F(DesignerTest, PointingAtACurveReadsItsFrequencyAndGain) {
    TResponseChart* chart = window->MagnitudeChart();
    const TChartCurve& curve = chart->Data().curves.at(0);
    const QPointF sample = curve.points.at(curve.points.size() / 2);
    // The pointer a little off the sample, as a hand puts it.
    chart->ShowReadoutAt(0, {sample.x() * 1.001 / 1000, sample.y() + 0.2}, true);
    const design::TReportWords w{FormatSettings};
    EXPECT_EQ(chart->Readout(),
              QCoreApplication::translate("korvane::designer::TDesignerWindow", "%1: %2 Hz, %3 dB")
                  .arg(curve.label, Words(w.Frequency(sample.x())), Words(w.Db(sample.y()))));
    EXPECT_EQ(window->statusBar()->currentMessage(), chart->Readout());
    chart->ShowReadoutAt(0, {sample.x() / 1000, sample.y()}, false);
    EXPECT_TRUE(chart->Readout().isEmpty());
}

// A part given without the one it goes with: its own value is good, so the
// message asks for the partner rather than for a better value.
TEST_F(DesignerTest, APartWithoutItsPartnerAsksForIt) {
    struct Case {
        const char* field;
        const char* asks;
    };
    const Case cases[] = {
        {"inductorEdit", "Give the capacitor in hand too."},
        {"capacitorEdit", "Give the inductor in hand too."},
        {"acrossEdit", "Give the inductor per leg too."},
    };
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* field = Child<QLineEdit>(c.field);
        Type(field, InForce("4.7"));
        const QLabel* message =
            Child<QLabel>((std::string(c.field, std::strlen(c.field) - 4) + "Message").c_str());
        EXPECT_TRUE(window->Stale());
        EXPECT_EQ(message->text(),
                  QCoreApplication::translate("korvane::designer::TDesignerWindow", c.asks));
        Type(field, QString());
        EXPECT_FALSE(window->Stale());
    }
}

TEST_F(DesignerTest, ABadValueMarksItsFieldAndDimsTheResults) {
    window->Loads()->AddLoad();
    Type(window->Loads()->Field(0), QStringLiteral("8"));
    struct Case {
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        {"rEdit", "4x"},     {"rEdit", "0"},       {"fEdit", "-20000"}, {"fEdit", "1e400"},
        {"dcrEdit", "-0.1"}, {"dcrEdit", "1,2,3"}, {"fswEdit", "0"},    {"fswEdit", "fast"},
        {"load", "opn"},     {"load", "0"},        {"fEdit", "1e-300"},
    };
    const QStringList good = Cells();
    ASSERT_FALSE(good.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        QLineEdit* field = std::string_view(c.field) == "load" ? window->Loads()->Field(0)
                                                               : Child<QLineEdit>(c.field);
        const QString before = field->text();
        QLabel* message =
            std::string_view(c.field) == "load"
                ? window->Loads()->Message(0)
                : Child<QLabel>(
                      (std::string(c.field, std::strlen(c.field) - 4) + "Message").c_str());
        // Typed key by key, a text may be good on the way (1e40 of 1e400):
        // the results kept are those of the last good text.
        QStringList lastGood = good;
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        for (const char* key = c.text; *key != '\0'; ++key) {
            QTest::keyClick(field, *key);
            if (!window->Stale())
                lastGood = Cells();
        }
        EXPECT_TRUE(window->Stale());
        EXPECT_TRUE(field->property("invalid").toBool());
        EXPECT_TRUE(message->isVisible());
        EXPECT_FALSE(message->text().isEmpty());
        EXPECT_EQ(field->accessibleDescription(), message->text());
        // The last good values stay, dimmed, and are not exported.
        EXPECT_EQ(Cells(), lastGood);
        for (QTableWidget* table : window->Tables())
            EXPECT_TRUE(table->property("stale").toBool());
        EXPECT_LT(window->MagnitudeChart()->chart()->opacity(), 1.0);
        EXPECT_TRUE(Child<QLabel>("staleNotice")->isVisible());
        EXPECT_FALSE(window->ExportReportText(config.filePath("report.txt")));
        EXPECT_FALSE(QFile::exists(config.filePath("report.txt")));
        // Putting it right takes the marks away.
        Type(field, before);
        EXPECT_FALSE(window->Stale());
        EXPECT_FALSE(field->property("invalid").toBool());
        EXPECT_FALSE(message->isVisible());
        EXPECT_EQ(window->MagnitudeChart()->chart()->opacity(), 1.0);
    }
}

TEST_F(DesignerTest, ExportsAreTheCompanionsBytes) {
    struct Case {
        const char* name;
        TDesignInputs inputs;
    };
    std::vector<Case> cases;
    cases.push_back({"defaults", {}});
    TDesignInputs bridge;
    bridge.options.btl = true;
    bridge.options.fsw = "400000";
    bridge.options.dcr = InForce("0.05").toStdString();
    bridge.options.loads = {"8", "open", InForce("2.7").toStdString()};
    cases.push_back({"bridge", bridge});
    TDesignInputs parts;
    parts.options.btl = true;
    parts.options.modulation = "BD";
    parts.options.fsw = "400000";
    parts.options.inductor = "47";
    parts.options.capacitor = InForce("0.68").toStdString();
    parts.options.legInductor = "10";
    parts.options.toGround = InForce("0.68").toStdString();
    cases.push_back({"parts in hand, BD", parts});
    TDesignInputs series;
    series.r = InForce("6.8").toStdString();
    series.f = "35000";
    series.options.series = "E24";
    series.options.fsw = "30000";
    cases.push_back({"E24, fsw below F", series});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetInputs(c.inputs);
        ASSERT_FALSE(window->Stale());
        const QString text = config.filePath("report.txt");
        const QString json = config.filePath("report.json");
        ASSERT_TRUE(window->ExportReportText(text));
        ASSERT_TRUE(window->ExportReportJson(json));
        QFile textFile(text);
        QFile jsonFile(json);
        ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
        ASSERT_TRUE(jsonFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(textFile.readAll(), CompanionOutput(window->Inputs()));
        EXPECT_EQ(jsonFile.readAll(), CompanionOutput(window->Inputs(), {"--json"}));
    }
}

TEST_F(DesignerTest, TheChartExportsAsSvgAndPng) {
    const QString svg = config.filePath("chart.svg");
    const QString png = config.filePath("chart.png");
    ASSERT_TRUE(window->ExportChart(svg));
    ASSERT_TRUE(window->ExportChart(png));
    QFile svgFile(svg);
    QFile pngFile(png);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(pngFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    EXPECT_TRUE(svgBytes.contains("<svg")) << svgBytes.left(200).toStdString();
    EXPECT_TRUE(svgBytes.contains("R = 4 ohm"));
    EXPECT_TRUE(pngFile.readAll().startsWith("\x89PNG\r\n\x1a\n"));
    // A folder that is not there: said in the status bar, nothing left.
    EXPECT_FALSE(window->ExportChart(config.filePath("missing/chart.svg")));
    EXPECT_TRUE(window->statusBar()->currentMessage().contains(QStringLiteral("missing")));
}

// The exports write as the companion does: a FIFO's reader gets the
// report and the FIFO stays; a device that is full (made here, never the
// system's own) is a failure said in the status bar, never "Written"; a
// hard-linked file is written under both names.
TEST_F(DesignerTest, ExportsWriteThroughFifosAndDevicesAndSayWhatFailed) {
    const std::string fifo = QFile::encodeName(config.filePath("report.fifo")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Reads until the writer closes, or until ten seconds pass without one,
    // so that a FIFO replaced by a file cannot hang the test.
    auto reader = std::async(std::launch::async, [&] {
        QByteArray got;
        const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        bool writerSeen = false;
        for (pollfd ready{fd, POLLIN, 0}; fd >= 0 && poll(&ready, 1, 10000) > 0;) {
            char chunk[65536];
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n > 0) {
                writerSeen = true;
                got.append(chunk, static_cast<qsizetype>(n));
            } else if ((n == 0 && writerSeen) || (n < 0 && errno != EAGAIN)) {
                break;
            } else if (n == 0) {
                usleep(1000); // no writer yet
            }
        }
        if (fd >= 0)
            close(fd);
        return got;
    });
    const bool fifoWritten = window->ExportReportText(config.filePath("report.fifo"));
    EXPECT_TRUE(fifoWritten) << window->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(reader.get(), CompanionOutput(window->Inputs()));
    struct stat info {};
    EXPECT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QCoreApplication::translate("korvane::designer::TDesignerWindow", "Written: %1")
                  .arg(config.filePath("report.fifo")));

    const QString first = config.filePath("first.json");
    ASSERT_TRUE(window->ExportReportText(first));
    ASSERT_EQ(link(QFile::encodeName(first).constData(),
                   QFile::encodeName(config.filePath("second.json")).constData()),
              0);
    ASSERT_TRUE(window->ExportReportJson(first));
    QFile second(config.filePath("second.json"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), CompanionOutput(window->Inputs(), {"--json"}));

    const QString full = config.filePath("full.svg");
    if (mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "no device nodes here: " << std::strerror(errno);
    EXPECT_FALSE(window->ExportChart(full));
    EXPECT_EQ(
        window->statusBar()->currentMessage(),
        QCoreApplication::translate("korvane::designer::TDesignerWindow", "Could not write %1: %2")
            .arg(full, QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(lstat(QFile::encodeName(full).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(DesignerTest, TheCommandLinePrefillsTheFieldsAndCopyAsCommandGivesItBack) {
    const char* argv[] = {
        "korvane-designer", "--btl", "--load",       "8",      "--load", "open", "--dcr", "0.05",
        "--series",         "e24",   "--fsw=400000", "--json", "--",     "3.3",  "25000"};
    const TDesignerCommandLine line =
        ParseDesignerCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_EQ(line.action, TDesignerCommandLine::Action::Open) << line.error;
    Prepare(*window, line, {});
    EXPECT_EQ(Child<QLineEdit>("rEdit")->text(), QStringLiteral("3.3"));
    EXPECT_EQ(Child<QLineEdit>("fEdit")->text(), QStringLiteral("25000"));
    EXPECT_EQ(Child<QLineEdit>("dcrEdit")->text(), QStringLiteral("0.05"));
    EXPECT_EQ(Child<QLineEdit>("fswEdit")->text(), QStringLiteral("400000"));
    EXPECT_EQ(Child<QComboBox>("outputCombo")->currentIndex(), 1);
    EXPECT_EQ(Child<QComboBox>("seriesCombo")->currentText(), QStringLiteral("E24"));
    EXPECT_EQ(window->Loads()->Texts(), (QStringList{"8", "open"}));

    // The copied command, read back by a shell, opens the same design.
    window->CopyCommand();
    const QString command = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(command.startsWith(QStringLiteral("korvane-calc ")));
    QStringList words = QString::fromUtf8(ShellOutput("printf '%s\\n' " + command.toStdString()))
                            .split(QLatin1Char('\n'));
    words.removeLast();
    std::vector<std::string> storage;
    for (const QString& word : words)
        storage.push_back(word.toStdString());
    std::vector<const char*> again;
    for (const std::string& word : storage)
        again.push_back(word.c_str());
    const TDesignerCommandLine back =
        ParseDesignerCommandLine(static_cast<int>(again.size()), again.data());
    ASSERT_EQ(back.action, TDesignerCommandLine::Action::Open) << back.error;
    EXPECT_EQ(back.inputs.options.loads, window->Inputs().options.loads);
    EXPECT_EQ(back.inputs, window->Inputs());
}

TEST_F(DesignerTest, EveryControlHasAnAccessibleNameAndTabFollowsTheForm) {
    window->Loads()->AddLoad();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus ||
            widget->focusProxy() != nullptr || qobject_cast<QScrollBar*>(widget) != nullptr)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
    // Tab from R walks the inputs in the order they stand.
    Child<QLineEdit>("rEdit")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int i = 0; i < 8; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QLineEdit* load = window->Loads()->Field(0);
    EXPECT_EQ(order, (QStringList{"rEdit", "fEdit", "dcrEdit", "seriesCombo", load->objectName(),
                                  "removeLoadButton", "addLoadButton", "outputCombo"}));
    // A bridge's own fields join the order when the output is a bridge.
    Child<QComboBox>("outputCombo")->setCurrentIndex(1);
    Child<QLineEdit>("fswEdit")->setFocus(Qt::TabFocusReason);
    order.clear();
    for (int i = 0; i < 7; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"fswEdit", "inductorEdit", "capacitorEdit", "legInductorEdit",
                                  "acrossEdit", "toGroundEdit", "supplyEdit"}));
}

TEST_F(DesignerTest, MnemonicsAndShortcutsReachTheirControls) {
    // Each mnemonic as its label shows it, in whatever language is in force,
    // so that a translation's own letters are tried too.
    for (const char* label :
         {"fLabel", "dcrLabel", "rLabel", "fswLabel", "outputLabel", "seriesLabel"}) {
        const QLabel* caption = Child<QLabel>(label);
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption->text());
        ASSERT_FALSE(mnemonic.isEmpty()) << label;
        // With the letter's text given, a Cyrillic key goes through as typed.
        const Qt::Key key = mnemonic[0].key();
        QTest::sendKeyEvent(QTest::Click, window.get(), key,
                            QString(QChar(static_cast<char16_t>(key))).toLower(),
                            mnemonic[0].keyboardModifiers());
        EXPECT_EQ(QApplication::focusWidget(), caption->buddy()) << label;
    }
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(window->Loads()->Count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->Loads()->Field(0));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("korvane-calc")));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(DesignerTest, RussianTextsUnderARussianLocale) {
    if (!RussianMessages())
        GTEST_SKIP() << "runs under LANG=ru_RU.UTF-8 (ctest runs it as designer.Russian)";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane — проектировщик"));
    EXPECT_EQ(Child<QGroupBox>("filterGroup")->title(), QStringLiteral("Фильтр"));
    EXPECT_EQ(Child<QLabel>("fUnit")->text(), QStringLiteral("Гц"));
    EXPECT_EQ(window->Tables().at(2)->accessibleName(), QStringLiteral("Нагрузки"));
    Type(Child<QLineEdit>("rEdit"), QStringLiteral("0"));
    EXPECT_EQ(Child<QLabel>("rMessage")->text(), QStringLiteral("Должно быть больше нуля."));
    // Numbers keep the locale's separators.
    Type(Child<QLineEdit>("rEdit"), InForce("4.7"));
    EXPECT_FALSE(window->Stale());
    EXPECT_EQ(Cell("Summary", QStringLiteral("Сопротивление нагрузки R (Ом)"), 1), InForce("4.7"));
}

// Settings files as the designer may meet them.
class SettingsTest : public DesignerTest {
protected:
    QString Write(const QByteArray& contents) {
        const QString path = SettingsPath();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        return path;
    }
};

TEST_F(SettingsTest, ADamagedFileIsIgnoredAndSaidOnce) {
    struct Case {
        const char* name;
        QByteArray contents;
    };
    const Case cases[] = {
        {"binary", QByteArray("\x00\xff\xfe[\x01\x02=\x03\n\x7f", 11)},
        {"another layout", "[General]\nformat=7\n[inputs]\nr=4\nf=20000\n"},
        {"no F", "[General]\nformat=1\n[inputs]\nr=4\n"},
        {"a bad flag", "[General]\nformat=1\n[inputs]\nr=4\nf=20000\nbtl=maybe\n"},
        {"a list for R", "[General]\nformat=1\n[inputs]\nr=4, 5\nf=20000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(c.contents);
        QSettings settings(path, QSettings::IniFormat);
        const TRememberedInputs remembered = ReadRememberedInputs(settings);
        EXPECT_TRUE(remembered.damaged);
        EXPECT_FALSE(remembered.inputs.has_value());
        window->ShowStatus(QString());
        Prepare(*window, {}, remembered);
        EXPECT_EQ(window->Inputs(), TDesignInputs{});
        EXPECT_FALSE(window->Stale());
        const QString said = window->statusBar()->currentMessage();
        EXPECT_FALSE(said.isEmpty());
        // Once: typing goes on without saying it again.
        window->ShowStatus(QString());
        Type(Child<QLineEdit>("rEdit"), QStringLiteral("8"));
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    }
    // A folder where the file should be cannot be read either.
    QFile::remove(SettingsPath());
    ASSERT_TRUE(QDir().mkpath(SettingsPath()));
    QSettings folder(SettingsPath(), QSettings::IniFormat);
    EXPECT_TRUE(ReadRememberedInputs(folder).damaged);
}

TEST_F(SettingsTest, TheLastInputsComeBack) {
    TDesignInputs inputs;
    inputs.r = "6,8 x"; // kept as typed, bad or not
    inputs.f = "30000";
    inputs.options.loads = {"8"};
    inputs.options.btl = true;
    inputs.options.dcr = "0.1";
    inputs.options.series = "E6";
    // Every option with a value, each under its own name.
    inputs.options.modulation = "BD";
    inputs.options.fsw = "400000";
    inputs.options.inductor = "47";
    inputs.options.capacitor = "1.5";
    inputs.options.legInductor = "10";
    inputs.options.across = "0.68";
    inputs.options.toGround = "1,5 bad";
    inputs.options.supply = "24";
    inputs.options.rdson = "0.1";
    inputs.options.zobelR = "4";
    inputs.options.zobelC = "2.2";
    inputs.options.lTolerance = "20";
    inputs.options.cTolerance = "10";
    for (const auto& loads : {std::vector<std::string>{"8"}, std::vector<std::string>{"8", "open"},
                              std::vector<std::string>{}}) {
        inputs.options.loads = loads;
        {
            QSettings settings(SettingsPath(), QSettings::IniFormat);
            RememberInputs(settings, inputs);
        }
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        const TRememberedInputs remembered = ReadRememberedInputs(settings);
        EXPECT_FALSE(remembered.damaged);
        ASSERT_TRUE(remembered.inputs.has_value());
        EXPECT_EQ(*remembered.inputs, inputs);
    }
}

} // namespace
} // namespace korvane::designer::test
