#include "designer/DesignerWindow.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "design/ReportFormat.h"
#include "designer/FieldMark.h"
#include "designer/LoadList.h"
#include "designer/ReportView.h"
#include "designer/ResponseChart.h"
#include "designer/ResultTableView.h"
#include "designer/ResultTables.h"
#include "filewriter/FileWriter.h"
#include "plot/PlotRenderer.h"
#include "ui_DesignerWindow.h"

namespace korvane::designer {

namespace {

bool IsBridgeOption(reportoptions::TOption option) {
    using reportoptions::TOption;
    return option == TOption::LegInductor || option == TOption::Across ||
           option == TOption::ToGround;
}

constexpr double kTopLimit_dB = 40;      // an undamped resonance would flatten the rest
constexpr double kBottomLimit_dB = -120; // below that nothing is of interest
constexpr double kGridStep_dB = 10;
constexpr double kPhaseStep_deg = 45;
constexpr QRgb kWarningText = 0x8A5A00; // a dark amber, apart from a bad value's red

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

std::optional<std::string> Optional(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

// The gain axis: from the lowest to the highest finite gain of the curves,
// within the limits above, on whole grid steps.
void SetGainRange(TChartData& chart) {
    double low = 0;
    double high = 0;
    for (const TChartCurve& curve : chart.curves) {
        for (const QPointF& p : curve.points) {
            if (std::isfinite(p.y())) {
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
    }
    low = std::max(low, kBottomLimit_dB);
    high = std::min(high, kTopLimit_dB) + 3;
    chart.valueLow = std::floor(low / kGridStep_dB) * kGridStep_dB;
    chart.valueHigh = std::ceil(high / kGridStep_dB) * kGridStep_dB;
    chart.valueStep = chart.valueHigh - chart.valueLow > 100 ? 2 * kGridStep_dB : kGridStep_dB;
}

// The phase axis: whole multiples of 45 degrees around the finite phases.
void SetPhaseRange(TChartData& chart) {
    double low = 0;
    double high = 0;
    for (const TChartCurve& curve : chart.curves) {
        for (const QPointF& p : curve.points) {
            if (std::isfinite(p.y())) {
                low = std::min(low, p.y());
                high = std::max(high, p.y());
            }
        }
    }
    chart.valueStep = kPhaseStep_deg;
    chart.valueLow = std::floor(low / kPhaseStep_deg) * kPhaseStep_deg;
    chart.valueHigh = std::max(std::ceil(high / kPhaseStep_deg) * kPhaseStep_deg,
                               chart.valueLow + kPhaseStep_deg);
}

} // namespace

TDesignerWindow::TDesignerWindow(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::DesignerWindow>()) {
    ui->setupUi(this);
    // Which panel of the plot the charts show.
    auto* panelRow = new QHBoxLayout;
    auto* panelLabel = new QLabel(tr("C&hart of:"));
    panelCombo = new QComboBox;
    panelCombo->setObjectName(QStringLiteral("panelCombo"));
    panelCombo->setAccessibleName(tr("Chart of"));
    panelCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    panelLabel->setBuddy(panelCombo);
    panelRow->addWidget(panelLabel);
    panelRow->addWidget(panelCombo, 1);
    ui->resultsLayout->insertLayout(1, panelRow);
    setTabOrder(ui->cToleranceEdit, panelCombo);
    setTabOrder(panelCombo, ui->magnitudeChart);
    // The inputs keep their width; the charts and tables take the rest.
    ui->mainSplitter->setStretchFactor(0, 0);
    ui->mainSplitter->setStretchFactor(1, 1);
    ui->mainSplitter->setSizes({330, 670});
    ui->resultsSplitter->setSizes({300, 200, 260});
    const auto readout = [](const QString& curve, double f_Hz, double value) {
        const design::TReportWords w{FormatSettings};
        return tr("%1: %2 Hz, %3 dB").arg(curve, FromStd(w.Frequency(f_Hz)), FromStd(w.Db(value)));
    };
    ui->magnitudeChart->SetReadout(readout);
    ui->phaseChart->SetReadout([](const QString& curve, double f_Hz, double value) {
        const design::TReportWords w{FormatSettings};
        return tr("%1: %2 Hz, %3°")
            .arg(curve, FromStd(w.Frequency(f_Hz)),
                 FromStd(design::FixedText(value, 1, FormatSettings)));
    });
    // The whole report first, then the tables of its parts.
    reportView = new TReportView;
    reportView->setObjectName(QStringLiteral("reportView"));
    reportView->setAccessibleName(tr("Report"));
    ui->resultTabs->insertTab(0, reportView, tr("Report"));
    Connect();
    SetInputs(TDesignInputs{});
}

void TDesignerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The results of inputs set while hidden are drawn once the window is
    // on the screen: the window maps without waiting for its charts.
    if (resultsPending)
        QTimer::singleShot(0, this, [this] {
            if (resultsPending)
                Recompute();
        });
}

TDesignerWindow::~TDesignerWindow() = default;

void TDesignerWindow::Connect() {
    for (QLineEdit* edit : TextFields())
        connect(edit, &QLineEdit::textChanged, this, &TDesignerWindow::Recompute);
    for (QComboBox* combo : {ui->seriesCombo, ui->outputCombo, ui->modulationCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &TDesignerWindow::Recompute);
    connect(ui->outputCombo, &QComboBox::currentIndexChanged, this,
            &TDesignerWindow::EnableBridgeFields);
    connect(panelCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (lastGood)
            FillCharts(*lastGood);
    });
    connect(ui->loadList, &TLoadList::Changed, this, &TDesignerWindow::Recompute);
    connect(ui->actionAddLoad, &QAction::triggered, ui->loadList, &TLoadList::AddLoad);
    connect(ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionCopyCommand, &QAction::triggered, this, &TDesignerWindow::CopyCommand);
    connect(ui->actionExportReportText, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the report as text"), tr("Text files (*.txt)"),
                     QStringLiteral("txt"), &TDesignerWindow::ExportReportText);
    });
    connect(ui->actionExportReportJson, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the report as JSON"), tr("JSON files (*.json)"),
                     QStringLiteral("json"), &TDesignerWindow::ExportReportJson);
    });
    connect(ui->actionExportChartSvg, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the chart as SVG"), tr("SVG images (*.svg)"), QStringLiteral("svg"),
                     &TDesignerWindow::ExportChart);
    });
    connect(ui->actionExportChartPng, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the chart as PNG"), tr("PNG images (*.png)"), QStringLiteral("png"),
                     &TDesignerWindow::ExportChart);
    });
    for (TResponseChart* chart : {ui->magnitudeChart, ui->phaseChart})
        connect(chart, &TResponseChart::PointedAt, this, [this](const QString& text) {
            if (!text.isEmpty())
                statusBar()->showMessage(text);
        });
}

std::vector<QLineEdit*> TDesignerWindow::TextFields() const {
    return {ui->rEdit,           ui->fEdit,        ui->dcrEdit,
            ui->fswEdit,         ui->inductorEdit, ui->capacitorEdit,
            ui->legInductorEdit, ui->acrossEdit,   ui->toGroundEdit};
}

std::vector<TDesignerWindow::TOptionField> TDesignerWindow::OptionFields() const {
    using reportoptions::TOption;
    using reportoptions::TOptionTexts;
    return {
        {TOption::Dcr, &TOptionTexts::dcr, ui->dcrEdit, ui->dcrMessage},
        {TOption::Fsw, &TOptionTexts::fsw, ui->fswEdit, ui->fswMessage},
        {TOption::Inductor, &TOptionTexts::inductor, ui->inductorEdit, ui->inductorMessage},
        {TOption::Capacitor, &TOptionTexts::capacitor, ui->capacitorEdit, ui->capacitorMessage},
        {TOption::LegInductor, &TOptionTexts::legInductor, ui->legInductorEdit,
         ui->legInductorMessage},
        {TOption::Across, &TOptionTexts::across, ui->acrossEdit, ui->acrossMessage},
        {TOption::ToGround, &TOptionTexts::toGround, ui->toGroundEdit, ui->toGroundMessage},
        {TOption::Supply, &TOptionTexts::supply, ui->supplyEdit, ui->supplyMessage},
        {TOption::Rdson, &TOptionTexts::rdson, ui->rdsonEdit, ui->rdsonMessage},
        {TOption::ZobelR, &TOptionTexts::zobelR, ui->zobelREdit, ui->zobelRMessage},
        {TOption::ZobelC, &TOptionTexts::zobelC, ui->zobelCEdit, ui->zobelCMessage},
        {TOption::LTolerance, &TOptionTexts::lTolerance, ui->lToleranceEdit, ui->lToleranceMessage},
        {TOption::CTolerance, &TOptionTexts::cTolerance, ui->cToleranceEdit, ui->cToleranceMessage},
    };
}

void TDesignerWindow::EnableBridgeFields() {
    const bool bridge = ui->outputCombo->currentIndex() == 1;
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->modulationCombo), static_cast<QWidget*>(ui->modulationLabel),
          static_cast<QWidget*>(ui->legInductorEdit), static_cast<QWidget*>(ui->legInductorLabel),
          static_cast<QWidget*>(ui->acrossEdit), static_cast<QWidget*>(ui->acrossLabel),
          static_cast<QWidget*>(ui->toGroundEdit), static_cast<QWidget*>(ui->toGroundLabel)})
        widget->setEnabled(bridge);
}

void TDesignerWindow::SetInputs(const TDesignInputs& inputs) {
    filling = true;
    ui->rEdit->setText(FromStd(inputs.r));
    ui->fEdit->setText(FromStd(inputs.f));
    QStringList loads;
    for (const std::string& load : inputs.options.loads)
        loads.append(FromStd(load));
    ui->loadList->SetTexts(loads);
    for (const TOptionField& field : OptionFields())
        field.edit->setText(FromStd((inputs.options.*field.text).value_or(std::string())));
    // The bridge in hand asks for the bridge, as on the companion's command
    // line.
    const bool bridge = inputs.options.btl || inputs.options.legInductor || inputs.options.across ||
                        inputs.options.toGround;
    ui->outputCombo->setCurrentIndex(bridge ? 1 : 0);
    // A name the companion would refuse is shown as given, to be marked.
    const auto choose = [](QComboBox* combo, const QString& name) {
        int index = combo->findText(name, Qt::MatchFixedString);
        if (index < 0) {
            combo->addItem(name);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    };
    choose(ui->seriesCombo, FromStd(inputs.options.series.value_or("E12")));
    choose(ui->modulationCombo, FromStd(inputs.options.modulation.value_or("AD")));
    decimalSeparator = inputs.decimalSeparator;
    thousandSeparator = inputs.thousandSeparator;
    EnableBridgeFields();
    filling = false;
    Recompute();
}

TDesignInputs TDesignerWindow::Inputs() const {
    TDesignInputs inputs;
    inputs.r = ui->rEdit->text().toStdString();
    inputs.f = ui->fEdit->text().toStdString();
    for (const QString& load : ui->loadList->Texts())
        inputs.options.loads.push_back(load.toStdString());
    const bool bridge = ui->outputCombo->currentIndex() == 1;
    for (const TOptionField& field : OptionFields()) {
        // The bridge's parts count only for a bridge; they stay in their
        // fields for the next time.
        if (!bridge && IsBridgeOption(field.option))
            continue;
        inputs.options.*field.text = Optional(field.edit->text());
    }
    inputs.options.btl = bridge;
    // The companion's defaults are left out, as a user would type the
    // command.
    const QString series = ui->seriesCombo->currentText();
    if (series != QLatin1String("E12"))
        inputs.options.series = series.toStdString();
    const QString modulation = ui->modulationCombo->currentText();
    if (bridge && modulation != QLatin1String("AD"))
        inputs.options.modulation = modulation.toStdString();
    inputs.decimalSeparator = decimalSeparator;
    inputs.thousandSeparator = thousandSeparator;
    return inputs;
}

void TDesignerWindow::Recompute() {
    if (filling)
        return;
    if (!isVisible()) {
        resultsPending = true;
        return;
    }
    resultsPending = false;
    current = Evaluate(Inputs());
    ShowProblems(current);
    if (current.problems.empty()) {
        ShowResults(current);
        lastGood = current;
        SetStale(false);
    } else {
        SetStale(true);
    }
}

QString TDesignerWindow::Reason(const TInputProblem& problem) const {
    const QString decimal = QString::fromStdString(EncodeUtf8(FormatSettings.DecimalSeparator));
    switch (problem.kind) {
    case TProblemKind::NotANumber:
        return tr("Not a number: write digits with “%1” as the decimal separator, without "
                  "grouping.")
            .arg(decimal);
    case TProblemKind::NotPositive:
        return tr("Must be above zero.");
    case TProblemKind::OutOfRange:
        return tr("Out of range.");
    case TProblemKind::Calculation:
        return tr("Korvane cannot compute this R and F: %1").arg(FromStd(problem.detail));
    case TProblemKind::Pairing:
        return PairingReason(problem.option);
    case TProblemKind::Option:
        break;
    }
    // The option library judged it; what each option needs, in the user's
    // language.
    using reportoptions::TOption;
    switch (problem.option) {
    case TOption::Load:
        return tr("Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or "
                  "“open”, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::Dcr:
        return tr("Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::Fsw:
        return tr("Needs a positive frequency in hertz, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::Series:
        return tr("Must be E6, E12 or E24.");
    case TOption::Modulation:
        return tr("Must be AD or BD.");
    case TOption::Inductor:
    case TOption::LegInductor:
        return tr("Needs a positive inductance in microhenries, with “%1” as the decimal "
                  "separator.")
            .arg(decimal);
    case TOption::Capacitor:
    case TOption::Across:
    case TOption::ToGround:
    case TOption::ZobelC:
        return tr("Needs a positive capacitance in microfarads, with “%1” as the decimal "
                  "separator.")
            .arg(decimal);
    case TOption::Supply:
        return tr("Needs a positive voltage in volts, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::Rdson:
        return tr("Needs a resistance of 0 ohms or more, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::ZobelR:
        return tr("Needs a positive resistance in ohms, with “%1” as the decimal separator.")
            .arg(decimal);
    case TOption::LTolerance:
    case TOption::CTolerance:
        return tr("Needs a tolerance in per cent, above 0 and below 100, with “%1” as the "
                  "decimal separator.")
            .arg(decimal);
    default:
        break;
    }
    return FromStd(problem.detail);
}

QString TDesignerWindow::PairingReason(reportoptions::TOption option) const {
    using reportoptions::TOption;
    switch (option) {
    case TOption::Inductor:
        return tr("Give the capacitor in hand too.");
    case TOption::Capacitor:
        return tr("Give the inductor in hand too.");
    case TOption::LegInductor:
        return tr("Give a capacitor across or to ground too.");
    case TOption::ZobelR:
        return tr("Give the Zobel network's capacitor too.");
    case TOption::ZobelC:
        return tr("Give the Zobel network's resistor too.");
    default:
        return tr("Give the inductor per leg too.");
    }
}

void TDesignerWindow::ShowProblems(const TEvaluation& evaluation) {
    ui->loadList->ClearMarks();
    std::map<std::pair<TInput, reportoptions::TOption>, QString> reasons;
    for (const TInputProblem& problem : evaluation.problems) {
        if (problem.load)
            ui->loadList->Mark(static_cast<int>(*problem.load), Reason(problem));
        else
            reasons.try_emplace({problem.input, problem.option}, Reason(problem));
    }
    const auto mark = [&](TInput input, reportoptions::TOption option, QWidget* field,
                          QLabel* message) {
        const auto reason = reasons.find({input, option});
        MarkField(field, message, reason != reasons.end() ? reason->second : QString());
    };
    using reportoptions::TOption;
    mark(TInput::R, TOption::Report, ui->rEdit, ui->rMessage);
    mark(TInput::F, TOption::Report, ui->fEdit, ui->fMessage);
    mark(TInput::Option, TOption::Series, ui->seriesCombo, ui->seriesMessage);
    mark(TInput::Option, TOption::Modulation, ui->modulationCombo, ui->modulationMessage);
    for (const TOptionField& field : OptionFields())
        mark(TInput::Option, field.option, field.edit, field.message);
}

void TDesignerWindow::ShowResults(const TEvaluation& evaluation) {
    FillTables(evaluation);
    FillCharts(evaluation);
    // A warning, as korvane-calc gives one: the value is good, the design
    // is not.
    if (evaluation.report->fswNotAboveF) {
        QPalette palette = ui->fswMessage->palette();
        palette.setColor(QPalette::WindowText, QColor(kWarningText));
        ui->fswMessage->setPalette(palette);
        ui->fswMessage->setText(
            tr("Not above F: the filter does not attenuate the ripple at fsw."));
        ui->fswMessage->setVisible(true);
        ui->fswEdit->setAccessibleDescription(ui->fswMessage->text());
    }
}

void TDesignerWindow::SetStale(bool value) {
    stale = value;
    // Without any good results yet there is nothing to dim: say what is
    // missing instead.
    ui->staleNotice->setText(lastGood ? tr("These are the results of the last good inputs: "
                                           "correct the marked field.")
                                      : tr("Correct the marked field to see the results."));
    ui->staleNotice->setVisible(stale);
    ui->resultsPanel->setProperty("stale", stale);
    for (QTableWidget* table : Tables())
        static_cast<TResultTableView*>(table)->SetStale(stale);
    reportView->SetStale(stale);
    ui->magnitudeChart->SetStale(stale);
    ui->phaseChart->SetStale(stale);
    for (QAction* action : {ui->actionExportReportText, ui->actionExportReportJson,
                            ui->actionExportChartSvg, ui->actionExportChartPng})
        action->setEnabled(!stale);
}

void TDesignerWindow::FillTables(const TEvaluation& evaluation) {
    reportView->SetBlocks(ReportBlocks(evaluation));
    const QList<TResultTable> tables =
        ResultTables(*evaluation.report, evaluation.window, FormatSettings);
    QTabWidget* tabs = ui->resultTabs;
    const QString shown =
        tabs->currentIndex() >= 0 ? tabs->tabText(tabs->currentIndex()) : QString();
    // The report's own page stays first; the parts' tables follow it.
    constexpr int first = 1;
    for (int i = 0; i < tables.size(); ++i) {
        const TResultTable& table = tables[i];
        const int tab = first + i;
        if (tab >= tabs->count()) {
            auto* page = new QWidget;
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(2, 2, 2, 2);
            auto* view = new TResultTableView(page);
            auto* note = new QLabel(page);
            note->setWordWrap(true);
            note->setTextInteractionFlags(Qt::TextSelectableByMouse);
            layout->addWidget(view);
            layout->addWidget(note);
            tabs->addTab(page, table.name);
        }
        QWidget* page = tabs->widget(tab);
        tabs->setTabText(tab, table.name);
        auto* view = page->findChild<TResultTableView*>();
        view->setObjectName(QStringLiteral("table%1").arg(i));
        view->setAccessibleName(table.name);
        view->SetContents(table.columns, table.rows);
        auto* note = page->findChild<QLabel*>();
        note->setText(table.note);
        note->setVisible(!table.note.isEmpty());
    }
    while (tabs->count() > first + tables.size()) {
        QWidget* page = tabs->widget(tabs->count() - 1);
        tabs->removeTab(tabs->count() - 1);
        delete page;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == shown)
            tabs->setCurrentIndex(i);
    }
}

void TDesignerWindow::FillCharts(const TEvaluation& evaluation) {
    const design::TPlot gain = ResponsePlot(evaluation);
    const design::TPlot phase = PhasePlot(evaluation);
    // One panel at a time: the single-ended filter, the bridge, the bridge
    // in hand, whose curves would otherwise lie on each other.
    QStringList panels;
    for (const design::TPlotPanel& panel : gain.panels)
        panels.append(panel.title.empty() ? tr("Single-ended") : FromStd(panel.title));
    QStringList listed;
    for (int i = 0; i < panelCombo->count(); ++i)
        listed.append(panelCombo->itemText(i));
    if (listed != panels) {
        const int kept = panelCombo->currentIndex();
        const QSignalBlocker quiet(panelCombo);
        panelCombo->clear();
        panelCombo->addItems(panels);
        panelCombo->setCurrentIndex(kept >= 0 && kept < panels.size() ? kept : 0);
    }
    panelCombo->setEnabled(panels.size() > 1);
    const std::size_t panel = static_cast<std::size_t>(std::max(panelCombo->currentIndex(), 0));

    const auto chartOf = [&](const design::TPlot& plot, const QString& valueTitle) {
        TChartData chart;
        chart.title = FromStd(plot.title);
        if (panel < plot.panels.size() && !plot.panels[panel].title.empty())
            chart.title += QStringLiteral(" — ") + FromStd(plot.panels[panel].title);
        chart.valueTitle = valueTitle;
        chart.fMin_Hz = plot.fMin_Hz;
        chart.fMax_Hz = plot.fMax_Hz;
        if (panel < plot.panels.size()) {
            for (const design::TPlotCurve& curve : plot.panels[panel].curves) {
                TChartCurve shown;
                shown.label = FromStd(curve.label);
                shown.style = curve.style;
                shown.points.reserve(static_cast<qsizetype>(curve.points.size()));
                for (const design::TPlotPoint& p : curve.points)
                    shown.points.append({p.f_Hz, p.gain_dB});
                chart.curves.push_back(std::move(shown));
            }
        }
        for (const design::TPlotLine& level : plot.levels)
            chart.levels.push_back({level.at, FromStd(level.label)});
        for (const design::TPlotLine& mark : plot.marks)
            chart.marks.push_back({mark.at, FromStd(mark.label)});
        return chart;
    };
    TChartData magnitude = chartOf(gain, tr("Gain (dB)"));
    SetGainRange(magnitude);
    ui->magnitudeChart->SetData(magnitude);
    TChartData phaseChart = chartOf(phase, tr("Phase (°)"));
    SetPhaseRange(phaseChart);
    ui->phaseChart->SetData(phaseChart);
}

QList<QTableWidget*> TDesignerWindow::Tables() const {
    QList<QTableWidget*> tables;
    for (int i = 1; i < ui->resultTabs->count(); ++i)
        tables.append(ui->resultTabs->widget(i)->findChild<TResultTableView*>());
    return tables;
}

TReportView* TDesignerWindow::Report() const {
    return reportView;
}

TLoadList* TDesignerWindow::Loads() const {
    return ui->loadList;
}

TResponseChart* TDesignerWindow::MagnitudeChart() const {
    return ui->magnitudeChart;
}

TResponseChart* TDesignerWindow::PhaseChart() const {
    return ui->phaseChart;
}

void TDesignerWindow::ShowStatus(const QString& message) {
    statusBar()->showMessage(message);
}

bool TDesignerWindow::WriteFile(const QString& path, const QByteArray& bytes) {
    // The companion's way of writing a file (filewriter/FileWriter.h): a
    // device or a FIFO is written through, a hard-linked file in place, and
    // a failure, a full disk too, leaves the old file whole.
    const std::string failure = filewriter::WriteFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!failure.empty()) {
        ShowStatus(tr("Could not write %1: %2")
                       .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(failure)));
        return false;
    }
    ShowStatus(tr("Written: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool TDesignerWindow::ExportReportText(const QString& path) {
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    return WriteFile(path, QByteArray::fromStdString(ReportText(current)));
}

bool TDesignerWindow::ExportReportJson(const QString& path) {
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    return WriteFile(path, QByteArray::fromStdString(ReportJson(current)));
}

bool TDesignerWindow::ExportChart(const QString& path) {
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    const auto format = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                            ? plot::TImageFormat::Png
                            : plot::TImageFormat::Svg;
    const QByteArray bytes = plot::RenderPlot(ResponsePlot(current), format);
    if (bytes.isEmpty()) {
        ShowStatus(tr("The chart could not be drawn."));
        return false;
    }
    return WriteFile(path, bytes);
}

void TDesignerWindow::CopyCommand() {
    const QString command = FromStd(CompanionCommand(Inputs()));
    QGuiApplication::clipboard()->setText(command);
    ShowStatus(tr("Copied: %1").arg(command));
}

void TDesignerWindow::AskAndExport(const QString& title, const QString& filter,
                                   const QString& suffix,
                                   bool (TDesignerWindow::*exporter)(const QString&)) {
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QStringLiteral("korvane-report.") + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    (this->*exporter)(dialog.selectedFiles().constFirst());
}

void TDesignerWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        Recompute();
    }
    QMainWindow::changeEvent(event);
}

} // namespace korvane::designer
