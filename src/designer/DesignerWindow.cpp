/*
 * Turns what is typed in the form into a judged design and shows it as marked fields, a report,
 * tables and three charts. A changed field leads to Recompute, which reads the form through
 * Inputs(), evaluates it and hands the outcome to ShowProblems, then, if nothing is wrong, to
 * ShowResults. `current` holds the latest evaluation, good or bad, and `lastGood` the latest
 * without problems; while `stale` is set the old results stay on the screen, dimmed, and the
 * exports refuse. `filling` holds Recompute back while SetInputs writes the fields, and
 * `resultsPending` carries a calculation over until the window is shown.
 */
#include "designer/DesignerWindow.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/NumberText.h"
#include "design/ReportFormat.h"
#include "designer/FieldMark.h"
#include "designer/LoadList.h"
#include "designer/ProseLabel.h"
#include "designer/ReportView.h"
#include "designer/ResponseChart.h"
#include "designer/ResultTableView.h"
#include "designer/ResultTables.h"
#include "filewriter/FileWriter.h"
#include "plotrender/PlotRenderer.h"
#include "ui_DesignerWindow.h"

namespace korvane::designer {

namespace {

// The bytes are read as UTF-8, the encoding toStdString() writes on the way back, so a unit or
// separator outside ASCII survives the round trip.
QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A blank field becomes an option not given, rather than one given an empty text. Nothing is
// trimmed: a field holding just a space still counts as given and goes on to be judged.
std::optional<std::string> Optional(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

// The charts' words, translated in their own context, from what the plot's
// labels are made of: the companion's plot keeps its English.
struct TChartWords {
    // Gives a struct that is no QObject its own static tr(). The macro ends in a private section,
    // so the `public:` after it is needed for the functions to be called from outside.
    Q_DECLARE_TR_FUNCTIONS(TChartWords)

public:
    // Number and unit stand in one translatable text, so a language can set its own order and
    // spacing. Hertz leaves the switch and takes the last return, which also serves as the
    // function's end for a unit the switch does not name.
    static QString Frequency(double f_Hz) {
        const design::TScaledFrequency scaled = design::ScaleFrequency(f_Hz);
        const QString number = FromStd(design::CompactText(scaled.value, 4, FormatSettings));
        switch (scaled.unit) {
        case design::TFrequencyUnit::kHz:
            return tr("%1 kHz").arg(number);
        case design::TFrequencyUnit::MHz:
            return tr("%1 MHz").arg(number);
        case design::TFrequencyUnit::GHz:
            return tr("%1 GHz").arg(number);
        case design::TFrequencyUnit::Hz:
            break;
        }
        return tr("%1 Hz").arg(number);
    }

    // The frequency axis's labels: a printf format of the number in the unit.
    static QString AxisFormat(design::TFrequencyUnit unit) {
        // These texts do not go through arg(): the conversion stays in them for the axis to fill
        // in, so a translation has to keep the %.6g. FillCharts takes the divisor from the same
        // unit, which keeps the numbers and their unit in step.
        switch (unit) {
        case design::TFrequencyUnit::kHz:
            return tr("%.6g kHz");
        case design::TFrequencyUnit::MHz:
            return tr("%.6g MHz");
        case design::TFrequencyUnit::GHz:
            return tr("%.6g GHz");
        case design::TFrequencyUnit::Hz:
            break;
        }
        return tr("%.6g Hz");
    }

    // An infinite resistance is the open output, a load like the others, and gets a word instead
    // of a formatted infinity.
    static QString Resistance(double r_ohm) {
        return std::isinf(r_ohm)
                   ? tr("open")
                   : tr("%1 Ω").arg(FromStd(design::CompactText(r_ohm, 6, FormatSettings)));
    }

    // A curve of `panel`: its load, or the common mode of the panel's
    // bridge, and the curve it coincides with.
    static QString Curve(const design::TPlotCurve& curve, const design::TPlotPanel& panel) {
        QString label;
        // The first case that fits names the curve, so the order counts: a common mode goes by its
        // panel even if it has a load, and a measured load goes by its file rather than its
        // figures. With 8 ohms and 68 µH the third case gives “8 Ω + 68 µH”; with no inductance
        // just the resistance is left.
        if (curve.kind == design::TCurveKind::CommonMode)
            label = panel.kind == design::TPanelKind::BridgeInHand
                        ? tr("common mode of the bridge in hand")
                        : tr("common mode of the split to ground");
        else if (curve.network && curve.network->load.measured)
            label = tr("file %1").arg(QString::fromStdString(curve.network->load.measured->file));
        else if (curve.loadLe_uH > 0)
            label = tr("%1 + %2 µH")
                        .arg(Resistance(curve.load_ohm),
                             FromStd(design::CompactText(curve.loadLe_uH, 6, FormatSettings)));
        else
            label = Resistance(curve.load_ohm);
        // A negative sameAs means the curve coincides with no other; the cast value is used only
        // once that has been ruled out. The partner's name comes from this same function, so a
        // partner with a partner is spelled out too, and the links must not lead back to where
        // they began or the recursion would not end.
        const auto same = static_cast<std::size_t>(curve.sameAs);
        if (curve.sameAs >= 0 && same < panel.curves.size())
            label = tr("%1, same as %2").arg(label, Curve(panel.curves[same], panel));
        return label;
    }

    // An empty text means there is something to draw. FillCharts relies on that: a note that is
    // not empty also takes the place of the chart's description.
    static QString Note(const design::TPlot& plot) {
        switch (plot.nothingDrawn) {
        case design::TNothingDrawn::NoInductance:
            return tr("Nothing to draw: the filter's L is %1 µH.")
                .arg(FromStd(design::SignificantText(plot.heading.L_uH, 3, FormatSettings)));
        case design::TNothingDrawn::NoCapacitance:
            return tr("Nothing to draw: the filter's C is %1 µF.")
                .arg(FromStd(design::SignificantText(plot.heading.C_uF, 3, FormatSettings)));
        case design::TNothingDrawn::NoValue:
            return tr("Nothing to draw: no curve has a value in the range.");
        case design::TNothingDrawn::No:
            break;
        }
        return {};
    }

    static QString Line(const design::TPlotLine& line) {
        switch (line.kind) {
        case design::TLineKind::HalfPower:
            return tr("-3 dB");
        case design::TLineKind::F:
            return tr("F %1").arg(Frequency(line.value));
        // `at` is where the line stands on the chart and `value` the frequency it means. With the
        // range ending at 1 MHz and fsw at 2 MHz, `at` is 1 MHz, `value` is larger, and the label
        // carries the arrow; when the two are equal it does not.
        case design::TLineKind::Fsw:
            // Beyond the top of the range it is drawn at the edge.
            return line.value > line.at ? tr("fsw %1 →").arg(Frequency(line.value))
                                        : tr("fsw %1").arg(Frequency(line.value));
        case design::TLineKind::TwiceFsw:
            return line.value > line.at ? tr("2fsw %1 →").arg(Frequency(line.value))
                                        : tr("2fsw %1").arg(Frequency(line.value));
        case design::TLineKind::Tick:
            break;
        }
        return Frequency(line.value);
    }

    // What the "Chart of" choice names.
    static QString PanelName(design::TPanelKind kind) {
        // The names do more than label: FillCharts compares the list of them with what the combo
        // box holds to decide whether to refill it. Both single-ended kinds share one name, so a
        // change from one to the other leaves the box alone.
        switch (kind) {
        case design::TPanelKind::BridgeSplit:
            return tr("Bridge, differential");
        case design::TPanelKind::BridgeInHand:
            return tr("Bridge in hand, differential");
        case design::TPanelKind::Single:
        case design::TPanelKind::SingleEnded:
            break;
        }
        return tr("Single-ended");
    }

    // The chart's title: the report's R and F, then the parts of the
    // filter drawn, a bridge's own parts for a bridge's panel.
    static QString Title(const design::TPlot& plot, const design::TPlotPanel* panel) {
        const design::TPlotHeading& h = plot.heading;
        // Calculated parts are cut to 3 significant figures, while parts in hand go through
        // CompactText with 6, so a value the user gave is not shortened to the precision of a
        // calculated one.
        const auto computed = [](double v) {
            return FromStd(design::SignificantText(v, 3, FormatSettings));
        };
        const auto given = [](double v) {
            return FromStd(design::CompactText(v, 6, FormatSettings));
        };
        // The title grows piece by piece, each optional piece bringing its own leading comma, dash
        // or colon. A part that is left out therefore leaves no stray punctuation behind.
        QString title = (plot.quantity == design::TPlotQuantity::Phase ? tr("Phase response")
                                                                       : tr("Magnitude response")) +
                        tr(", R = %1, F = %2").arg(Resistance(h.R_ohm), Frequency(h.F_Hz));
        // A plot without panels gives a null `panel`, which counts as Single here. The two
        // branches below that read panel->parts ask for a bridge kind, so they are not reached
        // with a null pointer.
        const design::TPanelKind kind = panel ? panel->kind : design::TPanelKind::Single;
        if (kind == design::TPanelKind::BridgeSplit) {
            title += tr(" — %1: L per leg %2 µH, C %3 µF across or %4 µF from each side to ground")
                         .arg(PanelName(kind), computed(panel->parts.Lleg_uH),
                              computed(panel->parts.Cacross_uF), computed(panel->parts.Cground_uF));
        } else if (kind == design::TPanelKind::BridgeInHand) {
            title += tr(" — %1: L per leg %2 µH").arg(PanelName(kind), given(panel->parts.Lleg_uH));
            // A capacitance of zero stands for a part the bridge in hand does not have, and its
            // piece is left out. Either, both or neither of the two capacitor pieces can follow
            // the inductor's.
            if (panel->parts.Cacross_uF > 0)
                title += tr(", C %1 µF across").arg(given(panel->parts.Cacross_uF));
            if (panel->parts.Cground_uF > 0)
                title += tr(", %1 µF from each side to ground").arg(given(panel->parts.Cground_uF));
        } else if (h.partsInHand) {
            title += tr(": L = %1 µH, C = %2 µF (in hand)").arg(given(h.L_uH), given(h.C_uF));
        } else {
            title += tr(": L = %1 µH, C = %2 µF").arg(computed(h.L_uH), computed(h.C_uF));
        }
        if (h.dcr_ohm > 0)
            title += tr(", DCR %1").arg(Resistance(h.dcr_ohm));
        if (h.zobelR_ohm > 0)
            title += tr(", Zobel %1 + %2 µF").arg(Resistance(h.zobelR_ohm), given(h.zobelC_uF));
        // The count is passed as tr()'s third argument and not through arg(), because %n lets the
        // translation choose the plural form that fits the number.
        if (plot.curvesLeftOut > 0)
            title += tr(" (%n more curve(s) not drawn)", "", static_cast<int>(plot.curvesLeftOut));
        return title;
    }

    // The values that are no ordinary number get words before a formatter sees them. Minus
    // infinity is a real outcome for a gain, since an output of zero is minus infinity in
    // decibels. The unit follows plot.quantity, so one function serves the gain and the phase.
    static QString Value(const design::TPlot& plot, double value) {
        if (std::isnan(value))
            return tr("no value");
        if (std::isinf(value))
            return value > 0 ? tr("unbounded") : tr("-unbounded");
        const design::TReportWords w{FormatSettings};
        return plot.quantity == design::TPlotQuantity::Phase
                   ? tr("%1°").arg(FromStd(design::FixedText(value, 1, FormatSettings)))
                   : tr("%1 dB").arg(FromStd(w.Db(value)));
    }

    // In place of the picture, per curve: its value at F and its highest
    // point.
    static QString Description(const design::TPlot& plot, const design::TPlotPanel* panel) {
        QStringList parts;
        if (panel) {
            for (const design::TPlotCurve& curve : panel->curves) {
                const design::TCurveFigures figures =
                    design::CurveFigures(curve, plot.heading.F_Hz);
                QString text =
                    tr("%1: %2 at F").arg(Curve(curve, *panel), Value(plot, figures.atF));
                // The peak is optional, and without one the text ends after the value at F. For a
                // phase plot the member gain_dB holds degrees, as it does in the plot's points;
                // Value() picks the right unit from the plot.
                if (figures.peak)
                    text +=
                        tr(", highest %1 at %2")
                            .arg(Value(plot, figures.peak->gain_dB), Frequency(figures.peak->f_Hz));
                parts.append(text);
            }
        }
        if (plot.curvesLeftOut > 0)
            parts.append(
                tr("%n more curve(s) not drawn", "", static_cast<int>(plot.curvesLeftOut)));
        // The entries have commas inside them, so a semicolon parts them. With no panel and no
        // curve left out the list is empty and so is the description.
        return parts.join(QStringLiteral("; "));
    }
};

} // namespace

// Builds what the form file does not hold, then connects the signals, then fills in default
// inputs. The form has to be set up first, since each later step reaches into it. The window is
// not yet visible when SetInputs runs, so that call merely notes that results are due and
// showEvent has them made.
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
    // The tab order can be set only now: setTabOrder needs both widgets in the same window, and
    // the combo box, made without a parent, got one when its row was inserted into the results
    // layout. The same step gave the label and the box their owner.
    setTabOrder(ui->cToleranceEdit, panelCombo);
    setTabOrder(panelCombo, ui->magnitudeChart);
    // The inputs keep their width; the charts and tables take the rest.
    ui->mainSplitter->setStretchFactor(0, 0);
    ui->mainSplitter->setStretchFactor(1, 1);
    // The two sizes work as a ratio, which the splitter scales to the width it has: 330 of 1000
    // gives the inputs about a third at the start. The stretch factors above then send later
    // changes of width to the right side.
    ui->mainSplitter->setSizes({330, 670});
    // A narrow band of six decibels: shorter than the others, so that the
    // window keeps the smallest height it had before it.
    ui->passBandChart->setMinimumHeight(120);
    ui->resultsSplitter->setSizes({300, 160, 200, 260});
    // One function serves both gain charts, as both read in decibels; the phase chart gets its
    // own, in degrees with one decimal. They capture nothing of the window and format with the
    // separators in force at each call.
    const auto readout = [](const QString& curve, double f_Hz, double value) {
        const design::TReportWords w{FormatSettings};
        return tr("%1: %2 Hz, %3 dB").arg(curve, FromStd(w.Frequency(f_Hz)), FromStd(w.Db(value)));
    };
    ui->magnitudeChart->SetReadout(readout);
    ui->passBandChart->SetReadout(readout);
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
    // The report has to stay at index 0: FillTables places the result pages from tab 1 on, and
    // Tables() starts its search there.
    ui->resultTabs->insertTab(0, reportView, tr("Report"));
    // The problems are listed in a box of a fixed height under the form, in
    // the form's order, the loads' after the filter's: a message that comes
    // or goes moves no field.
    auto* loadMessages = new QVBoxLayout;
    loadMessages->setSpacing(ui->problemsLayout->spacing());
    // Inserting at the index of the output's message pushes that message down, so the loads'
    // messages come just before it and after those of the fields above.
    ui->problemsLayout->insertLayout(ui->problemsLayout->indexOf(ui->outputMessage), loadMessages);
    ui->loadList->SetMessageHome(loadMessages);
    const int lines = 4;
    // Room for four single-line messages. With a line spacing of 17, a layout spacing of 4,
    // margins of 6 and a frame of 1 this is 68 + 12 + 12 + 2 = 94 pixels. Three gaps lie between
    // four lines, hence the lines - 1, and the frame counts at top and bottom.
    ui->problemsArea->setFixedHeight(
        lines * fontMetrics().lineSpacing() + (lines - 1) * ui->problemsLayout->spacing() +
        ui->problemsLayout->contentsMargins().top() +
        ui->problemsLayout->contentsMargins().bottom() + 2 * ui->problemsArea->frameWidth());
    Connect();
    SetInputs(reportrun::TDesignInputs{});
}

void TDesignerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The results of inputs set while hidden are drawn once the window is
    // on the screen: the window maps without waiting for its charts.
    if (resultsPending)
        QTimer::singleShot(0, this, [this] {
            // Asked a second time because events can come between the show and the timer: a field
            // changed meanwhile has already been computed in the visible window and cleared the
            // flag, and the work would be done twice. The timer is tied to the window and does not
            // fire once it is gone.
            if (resultsPending)
                Recompute();
        });
}

// Defined here, where ui_DesignerWindow.h makes the form's class complete: the unique_ptr needs
// the complete type to delete it.
TDesignerWindow::~TDesignerWindow() = default;

// Runs once, from the constructor. A second call would connect each signal again, and every
// keystroke would then evaluate the design twice.
void TDesignerWindow::Connect() {
    // A field reached by its mnemonic, by Tab or from its problem's message
    // is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal is the whole application's: `now` is null when no widget has the focus and
        // may belong to a dialog, so just the widgets inside the form are followed. The tens are
        // the margin in pixels kept around the field.
        if (now != nullptr && ui->inputs->isAncestorOf(now))
            ui->inputsArea->ensureWidgetVisible(now, 10, 10);
    });
    for (QLineEdit* edit : TextFields())
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            // The character typed is on the screen before the design is
            // made again, however long that takes.
            if (edit->isVisible() && !filling)
                edit->repaint();
            Recompute();
        });
    for (QComboBox* combo : {ui->seriesCombo, ui->outputCombo, ui->modulationCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, &TDesignerWindow::Recompute);
    // Connected after Recompute and so called after it. The order does no harm, because Inputs()
    // goes by the combo box's index and not by whether the bridge's fields are enabled.
    connect(ui->outputCombo, &QComboBox::currentIndexChanged, this,
            &TDesignerWindow::EnableBridgeFields);
    // Another panel is another view of the same design, so nothing is evaluated again; the plots
    // are made anew from the last good inputs, also while the results are stale. Before the first
    // good evaluation there is nothing to draw and the choice is simply kept.
    connect(panelCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (lastGood)
            FillCharts(reportrun::ResponsePlot(*lastGood), reportrun::PhasePlot(*lastGood));
    });
    connect(ui->loadList, &TLoadList::Changed, this, &TDesignerWindow::Recompute);
    connect(ui->actionAddLoad, &QAction::triggered, ui->loadList, &TLoadList::AddLoad);
    connect(ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionCopyCommand, &QAction::triggered, this, &TDesignerWindow::CopyCommand);
    connect(ui->zobelSuggestButton, &QPushButton::clicked, this, &TDesignerWindow::SuggestZobel);
    connect(ui->actionExportReportText, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the report as text"), tr("Text files (*.txt)"),
                     QStringLiteral("txt"), &TDesignerWindow::ExportReportText);
    });
    connect(ui->actionExportReportJson, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the report as JSON"), tr("JSON files (*.json)"),
                     QStringLiteral("json"), &TDesignerWindow::ExportReportJson);
    });
    // Both chart entries lead to the same ExportChart, which takes the format from the ending of
    // the path. A name ending in .png given here therefore yields a PNG; the entry decides the
    // dialog's filter and the default ending.
    connect(ui->actionExportChartSvg, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the chart as SVG"), tr("SVG images (*.svg)"), QStringLiteral("svg"),
                     &TDesignerWindow::ExportChart);
    });
    connect(ui->actionExportChartPng, &QAction::triggered, this, [this] {
        AskAndExport(tr("Export the chart as PNG"), tr("PNG images (*.png)"), QStringLiteral("png"),
                     &TDesignerWindow::ExportChart);
    });
    for (TResponseChart* chart : {ui->magnitudeChart, ui->passBandChart, ui->phaseChart})
        connect(chart, &TResponseChart::PointedAt, this, [this](const QString& text) {
            // An empty text is dropped, so that it does not wipe the last readout or another
            // message, such as the outcome of an export.
            if (!text.isEmpty())
                statusBar()->showMessage(text);
        });
}

// R and F are not in the option table and are put in by hand. The loads are missing on purpose of
// the caller: their number varies, and the load list reports changes through its own signal.
std::vector<QLineEdit*> TDesignerWindow::TextFields() const {
    std::vector<QLineEdit*> edits{ui->rEdit, ui->fEdit};
    for (const TOptionField& field : OptionFields())
        edits.push_back(field.edit);
    return edits;
}

const std::vector<TDesignerWindow::TOptionField>& TDesignerWindow::OptionFields() const {
    // Every option the option table gives a text field, found by the names
    // the table gives it in the form; once, as the form's fields stay (a
    // search by name on every keystroke walked the whole window).
    if (optionFields)
        return *optionFields;
    // The first call fills the list for the life of the window. It comes from Connect, after
    // setupUi; a call before the form exists would find no fields and keep the empty list for
    // good.
    std::vector<TOptionField>& fields = optionFields.emplace();
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        if (info.text == nullptr || info.field.empty())
            continue;
        auto* edit = findChild<QLineEdit*>(QLatin1String(info.field));
        if (edit == nullptr)
            continue; // a choice, not a text: series, modulation
        // The address of the table's entry is kept, not a copy, so the table behind Options() has
        // to stay where it is as long as the window lives.
        fields.push_back({&info, edit, findChild<QLabel*>(QLatin1String(info.message))});
    }
    return fields;
}

// Index 1 of the output choice means the bridge, here and in the four functions below that read or
// set it, so the order of the entries in the form must not change. Fields are looked up as
// QWidget, which finds a combo box as well as a text field. They are disabled but not emptied;
// IdleBridge() still reads them.
void TDesignerWindow::EnableBridgeFields() {
    const bool bridge = ui->outputCombo->currentIndex() == 1;
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        if (!info.bridge)
            continue;
        if (auto* field = findChild<QWidget*>(QLatin1String(info.field))) {
            field->setEnabled(bridge);
            if (QLabel* label = LabelOf(field))
                label->setEnabled(bridge);
        }
    }
}

void TDesignerWindow::SetInputs(const reportrun::TDesignInputs& inputs) {
    // Each setText and setCurrentIndex below sends its change signal. Without the flag the design
    // would be evaluated for each of them, on inputs half old and half new.
    filling = true;
    ui->rEdit->setText(FromStd(inputs.r));
    ui->fEdit->setText(FromStd(inputs.f));
    QStringList loads;
    for (const std::string& load : inputs.options.loads)
        loads.append(FromStd(load));
    ui->loadList->SetTexts(loads);
    // An option the inputs do not give empties its field, so nothing of the previous design stays
    // behind. `text` is a pointer to a member of the option texts, which is how one loop can reach
    // them all.
    for (const TOptionField& field : OptionFields())
        field.edit->setText(FromStd((inputs.options.*field.info->text).value_or(std::string())));
    // The bridge in hand asks for the bridge, as on the companion's command
    // line.
    const bool bridge = inputs.options.btl || inputs.options.legInductor || inputs.options.across ||
                        inputs.options.toGround;
    ui->outputCombo->setCurrentIndex(bridge ? 1 : 0);
    // A name the companion would refuse is shown as given, to be marked.
    const auto choose = [](QComboBox* combo, const QString& name) {
        // The match ignores case, so “e12” selects E12. A name not in the list, such as “E48”, is
        // appended and chosen; Inputs() then passes it on as it stands, and the evaluation can
        // object to it.
        int index = combo->findText(name, Qt::MatchFixedString);
        if (index < 0) {
            combo->addItem(name);
            index = combo->count() - 1;
        }
        combo->setCurrentIndex(index);
    };
    choose(ui->seriesCombo, FromStd(inputs.options.series.value_or("E12")));
    choose(ui->modulationCombo, FromStd(inputs.options.modulation.value_or("AD")));
    // Called outright because the combo box sends no signal when the index it is given is the one
    // it already has, as can happen on the first filling.
    EnableBridgeFields();
    // Has to come before the call below: Recompute returns at once while the flag is set.
    filling = false;
    Recompute();
}

// The counterpart of SetInputs. Texts are taken as typed, without a check, since it is the
// evaluation that judges them. Loads that are blank are skipped, so a load's number in the result
// can differ from its place in the list; LoadField() turns the one back into the other.
reportrun::TDesignInputs TDesignerWindow::Inputs() const {
    reportrun::TDesignInputs inputs;
    inputs.r = ui->rEdit->text().toStdString();
    inputs.f = ui->fEdit->text().toStdString();
    // An empty load field is no load yet, as an empty option field is no
    // option: a load just added is not an error before anything is typed.
    for (const QString& load : ui->loadList->Texts())
        if (!load.isEmpty())
            inputs.options.loads.push_back(load.toStdString());
    const bool bridge = ui->outputCombo->currentIndex() == 1;
    for (const TOptionField& field : OptionFields()) {
        // The bridge's parts count only for a bridge; they stay in their
        // fields for the next time.
        if (!bridge && field.info->bridge)
            continue;
        inputs.options.*field.info->text = Optional(field.edit->text());
    }
    inputs.options.btl = bridge;
    // The companion's defaults are left out, as a user would type the
    // command.
    const QString series = ui->seriesCombo->currentText();
    // The default named here must be the one SetInputs falls back on for a missing series, and
    // likewise AD for the modulation below. If the two differed, inputs set and read back would
    // describe another design.
    if (series != QLatin1String("E12"))
        inputs.options.series = series.toStdString();
    const QString modulation = ui->modulationCombo->currentText();
    if (bridge && modulation != QLatin1String("AD"))
        inputs.options.modulation = modulation.toStdString();
    return inputs;
}

// Collects exactly what Inputs() leaves out while the output is single-ended. For a bridge the
// result is empty, as the same fields are then part of the inputs.
reportoptions::TOptionTexts TDesignerWindow::IdleBridge() const {
    reportoptions::TOptionTexts texts;
    if (ui->outputCombo->currentIndex() == 1)
        return texts;
    for (const TOptionField& field : OptionFields())
        if (field.info->bridge)
            texts.*field.info->text = Optional(field.edit->text());
    if (ui->modulationCombo->currentText() != QLatin1String("AD"))
        texts.modulation = ui->modulationCombo->currentText().toStdString();
    return texts;
}

// To be called after SetInputs, which decides the output and empties the fields of options not
// given; the other way round the restored texts would be lost. A field that already holds a text
// keeps it.
void TDesignerWindow::SetIdleBridge(const reportoptions::TOptionTexts& texts) {
    if (ui->outputCombo->currentIndex() == 1)
        return;
    // Signals are held back here and for each field below because these values do not count for a
    // single-ended output: a new evaluation would give the same results.
    const QSignalBlocker quiet(ui->modulationCombo);
    for (const TOptionField& field : OptionFields()) {
        const auto& text = texts.*field.info->text;
        if (field.info->bridge && text && field.edit->text().isEmpty()) {
            const QSignalBlocker quietField(field.edit);
            field.edit->setText(FromStd(*text));
        }
    }
    if (texts.modulation) {
        // An unknown name is dropped here, whereas SetInputs adds it to the list to be marked.
        // While the bridge is idle its modulation is not part of the inputs, so nothing would
        // judge the name.
        const int index =
            ui->modulationCombo->findText(FromStd(*texts.modulation), Qt::MatchFixedString);
        if (index >= 0)
            ui->modulationCombo->setCurrentIndex(index);
    }
}

// The one way from the form to the results. While the window is hidden the request is only noted,
// and however many changes are made before it is shown, they cost one evaluation.
void TDesignerWindow::Recompute() {
    if (filling)
        return;
    if (!isVisible()) {
        resultsPending = true;
        return;
    }
    resultsPending = false;
    current = reportrun::Evaluate(Inputs());
    // Has to come before ShowResults. It resets the mark of every field, that of fsw too, and
    // ShowResults may then set its warning on fsw; in the other order the warning would be wiped
    // at once.
    ShowProblems(current);
    if (current.problems.empty()) {
        ShowResults(current);
        // Kept before SetStale is called, which words its notice by whether there are good
        // results. When the inputs have problems this copy is left as it was and the tables and
        // charts are not touched.
        lastGood = current;
        SetStale(false);
    } else {
        SetStale(true);
    }
}

// Works in two stages. The kinds that speak for themselves return from the first switch; a problem
// of kind Option goes on, and its wording follows from the sort of argument the option takes, not
// from the option itself. One text so serves all options that take, say, a capacitance.
QString TDesignerWindow::Reason(const reportrun::TInputProblem& problem) const {
    const QString decimal = QString::fromStdString(EncodeUtf8(FormatSettings.DecimalSeparator));
    switch (problem.kind) {
    case reportrun::TProblemKind::NotANumber:
        return tr("Not a number: write digits with “%1” as the decimal separator, without "
                  "grouping.")
            .arg(decimal);
    case reportrun::TProblemKind::NotPositive:
        return tr("Must be above zero.");
    case reportrun::TProblemKind::OutOfRange:
        return tr("Out of range.");
    case reportrun::TProblemKind::Calculation:
        return tr("Korvane cannot compute this R and F: %1").arg(FromStd(problem.detail));
    case reportrun::TProblemKind::Pairing:
        return PairingReason(problem.wanted);
    case reportrun::TProblemKind::Option:
        break;
    }
    // The option library judged it; what the option's argument needs, in
    // the user's language.
    using reportoptions::TArgument;
    const QString separator =
        tr("with “%1” as the decimal separator", "what a number needs").arg(decimal);
    // A band that reads on its own is wrong only beside fsw.
    if (problem.option == reportoptions::TOption::Band) {
        reportoptions::TOptionTexts band;
        band.band = ui->bandEdit->text().toStdString();
        // The band is read again with no other option beside it. Take a band of 20000 with fsw at
        // 30000: alone it reads without error, so the fault lies in its relation to fsw, half of
        // which is 15000. A band that fails even alone falls through to the general text for a
        // frequency.
        if (!reportoptions::ReadOptions(band, FormatSettings).error)
            return tr("Must be at most half of fsw.");
    }
    // A curve's example in the separators in force.
    const QString parting = QChar::fromLatin1(reportoptions::CurvePointSeparator(FormatSettings));
    switch (reportoptions::Info(problem.option).argument) {
    case TArgument::Load:
        return tr("Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or "
                  "“open”, %1.")
            .arg(separator);
    case TArgument::ResistanceOrZero:
        return tr("Needs a resistance of 0 ohms or more, %1.").arg(separator);
    case TArgument::Resistance:
        return tr("Needs a positive resistance in ohms, %1.").arg(separator);
    case TArgument::Frequency:
        return tr("Needs a positive frequency in hertz, %1.").arg(separator);
    case TArgument::Inductance:
        return tr("Needs a positive inductance in microhenries, %1.").arg(separator);
    case TArgument::Capacitance:
        return tr("Needs a positive capacitance in microfarads, %1.").arg(separator);
    case TArgument::Voltage:
        return tr("Needs a positive voltage in volts, %1.").arg(separator);
    case TArgument::Percent:
        return tr("Needs a tolerance in per cent, above 0 and below 100, %1.").arg(separator);
    case TArgument::Series:
        return tr("Must be E6, E12 or E24.");
    case TArgument::Modulation:
        return tr("Must be AD or BD.");
    // The example is put together from the separators in force, so that it can be typed as shown.
    // With “.” for decimals and “,” between points it reads 10uH@0A,9.2uH@4A; with “,” and “;” it
    // reads 10uH@0A;9,2uH@4A.
    case TArgument::InductanceCurve:
        return tr("Needs points L@I parted by “%1”, such as %2: L in uH, mH or H, the first at "
                  "0 A equal to the inductor in hand, the currents in amperes rising, %3.")
            .arg(parting,
                 QStringLiteral("10uH@0A") + parting + u'9' + decimal + QStringLiteral("2uH@4A"),
                 separator);
    case TArgument::CapacitanceCurve:
        return tr("Needs points C@V parted by “%1”, such as %2: C in uF or nF, the first at 0 V "
                  "equal to the capacitor in hand, the voltages in volts rising, %3.")
            .arg(parting,
                 QStringLiteral("1uF@0V") + parting + u'0' + decimal + QStringLiteral("62uF@12V"),
                 separator);
    // These have no wording here, so the option library's own text is shown as it came. They are
    // listed rather than covered by a default, which lets a compiler warn when a new sort of
    // argument is added.
    case TArgument::None:
    case TArgument::File:
    case TArgument::Speaker:
    case TArgument::LoadFile:
    case TArgument::Auto:
        break;
    }
    return FromStd(problem.detail);
}

QString TDesignerWindow::PairingReason(std::span<const reportoptions::TOption> wanted) const {
    // The partners as their labels name them, in the language shown.
    QStringList partners;
    for (const reportoptions::TOption partner : wanted) {
        const auto* field = findChild<QWidget*>(QLatin1String(reportoptions::Info(partner).field));
        const QString name = field != nullptr ? FieldName(field) : QString();
        if (!name.isEmpty())
            partners.append(tr("“%1”", "a field's name").arg(name));
    }
    // The last partner is set apart from the rest: three partners A, B and C give “A”, “B” or “C”,
    // and two give “A” or “B”. Partners without a field or a name in the form were skipped above.
    if (partners.size() > 1)
        return tr("Give %1 or %2 too.", "the fields an option needs")
            .arg(partners.mid(0, partners.size() - 1).join(tr(", ")), partners.last());
    return tr("Give %1 too.", "the field an option needs").arg(partners.value(0));
}

// First sorts the reasons by field, then goes through all fields, with or without a reason. That
// second pass is what takes the mark off a field that has been corrected.
void TDesignerWindow::ShowProblems(const reportrun::TEvaluation& evaluation) {
    // The loads are cleared together up front, because the loop below visits just those that have
    // a problem.
    ui->loadList->ClearMarks();
    std::map<std::pair<reportrun::TInput, reportoptions::TOption>, QString> reasons;
    for (const reportrun::TInputProblem& problem : evaluation.problems) {
        // The problem counts the loads that were passed on, while the list counts its fields,
        // blank ones included, hence the translation by LoadField. For the other fields the map
        // keeps the first reason for each input and option; later ones are dropped.
        if (problem.load)
            ui->loadList->Mark(LoadField(*problem.load), Reason(problem));
        else
            reasons.try_emplace({problem.input, problem.option}, Reason(problem));
    }
    const auto mark = [&](reportrun::TInput input, reportoptions::TOption option, QWidget* field,
                          QLabel* message) {
        const auto reason = reasons.find({input, option});
        if (reason != reasons.end())
            MarkField(field, message, FieldName(field), reason->second);
        else
            MarkField(field, message, QString(), QString());
    };
    using reportoptions::TOption;
    // R and F are no options, yet the key has an option in it. Report stands in for it, so the
    // evaluation has to leave that same value in the problems of R and F, or their marks would not
    // appear.
    mark(reportrun::TInput::R, TOption::Report, ui->rEdit, ui->rMessage);
    mark(reportrun::TInput::F, TOption::Report, ui->fEdit, ui->fMessage);
    mark(reportrun::TInput::Option, TOption::Series, ui->seriesCombo, ui->seriesMessage);
    mark(reportrun::TInput::Option, TOption::Modulation, ui->modulationCombo,
         ui->modulationMessage);
    for (const TOptionField& field : OptionFields())
        mark(reportrun::TInput::Option, field.info->option, field.edit, field.message);
    ShowProblemsNote();
}

void TDesignerWindow::ShowProblemsNote() {
    bool any = false;
    // Asks isHidden() and not isVisible(): the latter is false for every label while the window
    // itself is not shown, and the note would then appear beside real messages. The search goes
    // into nested widgets, so the messages of the loads count too.
    for (const QLabel* message : ui->problems->findChildren<QLabel*>())
        any = any || (message != ui->problemsNote && !message->isHidden());
    ui->problemsNote->setVisible(!any);
}

QString TDesignerWindow::FieldName(const QWidget* field) const {
    const QLabel* label = LabelOf(field);
    if (label == nullptr)
        return field->accessibleName();
    QString name = label->text();
    // Removes an ampersand unless another follows it: “C&hart of:” becomes “Chart of:” and then,
    // without its colon, “Chart of”. A doubled ampersand loses its second half and is left as the
    // single one the user sees.
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

// Expects an evaluation without problems, since the report is dereferenced. Widgets are touched on
// the calling thread alone; the other threads compute the plots.
void TDesignerWindow::ShowResults(const reportrun::TEvaluation& evaluation) {
    // The curves are sampled on other threads while the tables are filled.
    auto gain = std::async(std::launch::async, reportrun::ResponsePlot, std::cref(evaluation));
    // std::async copies its arguments unless given std::cref, which here saves copying the whole
    // evaluation twice. The reference holds because both plots are fetched before the function
    // returns, and if something throws earlier, the futures' destructors wait for their threads.
    auto phase = std::async(std::launch::async, reportrun::PhasePlot, std::cref(evaluation));
    FillTables(evaluation);
    FillCharts(gain.get(), phase.get());
    if (pendingTab >= 0 && pendingTab < ui->resultTabs->count()) {
        // A tab asked for before its page existed is shown now that FillTables has made the pages.
        // If it is still out of range it goes on waiting. Once used it is forgotten, so that later
        // results do not pull the user away from another tab.
        ui->resultTabs->setCurrentIndex(pendingTab);
        pendingTab = -1;
    }
    // A warning, as korvane-calc gives one: the value is good, the design
    // is not.
    if (evaluation.report->fswNotAboveF) {
        ShowWarning(ui->fswEdit, ui->fswMessage, FieldName(ui->fswEdit),
                    tr("Not above F: the filter does not attenuate the ripple at fsw."));
        // ShowProblems settled the note before this warning existed, so it has to be settled
        // again.
        ShowProblemsNote();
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
    // Tables() collects result table views and nothing else, which is what makes the downward cast
    // hold.
    for (QTableWidget* table : Tables())
        static_cast<TResultTableView*>(table)->SetStale(stale);
    reportView->SetStale(stale);
    ui->magnitudeChart->SetStale(stale);
    ui->passBandChart->SetStale(stale);
    ui->phaseChart->SetStale(stale);
    for (QAction* action : {ui->actionExportReportText, ui->actionExportReportJson,
                            ui->actionExportChartSvg, ui->actionExportChartPng})
        action->setEnabled(!stale);
}

// Brings the pages in line with the new results and reuses the widgets that fit, adding or
// removing only what differs. Rebuilding everything on each keystroke would be slower and would
// lose the user's place.
void TDesignerWindow::FillTables(const reportrun::TEvaluation& evaluation) {
    const design::TReportModel model = reportrun::ReportModel(evaluation);
    reportView->SetModel(model, FormatSettings);
    const QList<TResultPage> pages = ResultPages(*evaluation.report, model, FormatSettings);
    QTabWidget* tabs = ui->resultTabs;
    // The tab is remembered by its title, not its index, because pages can be added or dropped. If
    // its page is gone, the choice is left to the tab widget.
    const QString shown =
        tabs->currentIndex() >= 0 ? tabs->tabText(tabs->currentIndex()) : QString();
    // The report's own page stays first; a page per filter follows it, its
    // tables stacked, each as tall as its rows, the page scrolling.
    constexpr int first = 1;
    for (int i = 0; i < pages.size(); ++i) {
        const TResultPage& page = pages[i];
        const int tab = first + i;
        if (tab >= tabs->count()) {
            auto* scroll = new QScrollArea;
            auto* content = new QWidget;
            auto* layout = new QVBoxLayout(content);
            layout->setContentsMargins(4, 4, 4, 4);
            // The stretch stays the last item of the layout and takes up the spare height, which
            // keeps the tables at the top. New widgets are therefore inserted at count() - 1, just
            // before it.
            layout->addStretch(1);
            scroll->setWidget(content);
            scroll->setWidgetResizable(true);
            tabs->addTab(scroll, page.title);
        }
        auto* scroll = static_cast<QScrollArea*>(tabs->widget(tab));
        scroll->setObjectName(QStringLiteral("resultPage%1").arg(i));
        scroll->setAccessibleName(page.title);
        tabs->setTabText(tab, page.title);
        QWidget* content = scroll->widget();
        auto* layout = static_cast<QVBoxLayout*>(content->layout());
        // Each table under its heading, its notes under it.
        QList<TResultTableView*> views = content->findChildren<TResultTableView*>();
        if (views.size() != page.tables.size()) {
            // Deleted at once and not with deleteLater(): the new widgets take the same object
            // names, and the lookups by name further down could otherwise find the old ones.
            qDeleteAll(content->findChildren<QLabel*>());
            qDeleteAll(views);
            views.clear();
            for (int t = 0; t < page.tables.size(); ++t) {
                // The heading and the notes are found again through this name. The second table of
                // the first page is table0_1, with table0_1Heading and table0_1Notes beside it.
                const QString name = QStringLiteral("table%1_%2").arg(i).arg(t);
                auto* heading = new QLabel(content);
                heading->setObjectName(name + QStringLiteral("Heading"));
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                auto* view = new TResultTableView(content);
                view->setObjectName(name);
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                heading->setBuddy(view);
                auto* notes = new TProseLabel(content);
                notes->setObjectName(name + QStringLiteral("Notes"));
                notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
                for (QWidget* widget : {static_cast<QWidget*>(heading), static_cast<QWidget*>(view),
                                        static_cast<QWidget*>(notes)})
                    layout->insertWidget(layout->count() - 1, widget);
                views.append(view);
            }
        }
        for (int t = 0; t < page.tables.size(); ++t) {
            const TResultTable& table = page.tables[t];
            TResultTableView* view = views[t];
            content->findChild<QLabel*>(view->objectName() + QStringLiteral("Heading"))
                ->setText(table.name);
            auto* notes =
                content->findChild<TProseLabel*>(view->objectName() + QStringLiteral("Notes"));
            notes->SetProse(table.notes.join(QLatin1Char('\n')));
            notes->setVisible(!table.notes.isEmpty());
            view->setAccessibleName(table.name);
            view->SetContents(table.columns, table.rows);
            // Comes after SetContents, as the height depends on the new rows. A header of 24, rows
            // adding up to 100 and a frame of 1 give 126. The table's own vertical scroll bar is
            // off, so a smaller height would put rows out of reach.
            view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                                 view->verticalHeader()->length() + 2 * view->frameWidth());
        }
    }
    // Surplus pages go from the end, which leaves the indexes of the others unchanged. removeTab()
    // takes the page out without deleting it, hence the delete.
    while (tabs->count() > first + pages.size()) {
        QWidget* page = tabs->widget(tabs->count() - 1);
        tabs->removeTab(tabs->count() - 1);
        delete page;
    }
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == shown)
            tabs->setCurrentIndex(i);
    }
}

void TDesignerWindow::FillCharts(const design::TPlot& gain, const design::TPlot& phase) {
    // One panel at a time: the single-ended filter, the bridge, the bridge
    // in hand, whose curves would otherwise lie on each other.
    QStringList panels;
    for (const design::TPlotPanel& panel : gain.panels)
        panels.append(TChartWords::PanelName(panel.kind));
    QStringList listed;
    for (int i = 0; i < panelCombo->count(); ++i)
        listed.append(panelCombo->itemText(i));
    // The box is refilled only if the names differ, so an ordinary edit does not disturb it. The
    // choice is kept by index and falls back to the first panel when that index is gone, as when
    // index 2 was chosen and one panel is left.
    if (listed != panels) {
        const int kept = panelCombo->currentIndex();
        // Without this, clearing and filling the box would send its change signal, and the handler
        // would call this function again with the plots of the previous good inputs.
        const QSignalBlocker quiet(panelCombo);
        panelCombo->clear();
        panelCombo->addItems(panels);
        panelCombo->setCurrentIndex(kept >= 0 && kept < panels.size() ? kept : 0);
    }
    panelCombo->setEnabled(panels.size() > 1);
    // An empty box has the index -1, which becomes 0 here; the size checks below then give a null
    // panel. The same index is used for the gain and the phase, so both plots have to list their
    // panels in the same order.
    const std::size_t panel = static_cast<std::size_t>(std::max(panelCombo->currentIndex(), 0));

    // Everything but the words is the plot's, as korvane-plot draws it.
    const auto chartOf = [&](const design::TPlot& plot, const QString& valueTitle) {
        const design::TPlotPanel* shown =
            panel < plot.panels.size() ? &plot.panels[panel] : nullptr;
        TChartData chart;
        chart.title = TChartWords::Title(plot, shown);
        chart.valueTitle = valueTitle;
        chart.fMin_Hz = plot.fMin_Hz;
        chart.fMax_Hz = plot.fMax_Hz;
        chart.unit_Hz = design::UnitHz(plot.axisUnit);
        chart.unitFormat = TChartWords::AxisFormat(plot.axisUnit);
        chart.valueLow = plot.axis.low;
        chart.valueHigh = plot.axis.high;
        chart.valueStep = plot.axis.step;
        if (shown) {
            for (const design::TPlotCurve& curve : shown->curves) {
                TChartCurve drawn;
                drawn.label = TChartWords::Curve(curve, *shown);
                drawn.style = curve.style;
                drawn.offTop = design::LeavesTop(curve, plot.axis);
                drawn.offBottom_Hz = design::LeavesBottom(curve, plot.axis);
                drawn.dashed = curve.dashed;
                drawn.points.reserve(static_cast<qsizetype>(curve.points.size()));
                for (const design::TPlotPoint& p : curve.points)
                    drawn.points.append({p.f_Hz, p.gain_dB});
                chart.curves.push_back(std::move(drawn));
            }
        }
        for (const design::TPlotLine& level : plot.levels)
            chart.levels.push_back({level.at, TChartWords::Line(level), level.kind});
        for (const design::TPlotLine& mark : plot.marks)
            chart.marks.push_back({mark.at, TChartWords::Line(mark), mark.kind});
        chart.unboundedLabel = TChartWords::tr("unbounded");
        chart.description = TChartWords::Description(plot, shown);
        chart.note = TChartWords::Note(plot);
        // With nothing to draw there are no figures to tell, so the reason is given to readers of
        // the description as well.
        if (!chart.note.isEmpty())
            chart.description = chart.note;
        return chart;
    };
    ui->magnitudeChart->SetData(chartOf(gain, tr("Gain (dB)")));
    // The pass band on its own scale, where a peak of a decibel shows: the
    // gain's band points, range and scale, F and the -3 dB level.
    TChartData band = chartOf(gain, tr("Gain (dB)"));
    band.title = tr("Pass band, ±%1 dB").arg(gain.bandAxis.high);
    band.compact = true;
    band.fMin_Hz = gain.bandMin_Hz;
    band.fMax_Hz = gain.bandMax_Hz;
    band.valueLow = gain.bandAxis.low;
    band.valueHigh = gain.bandAxis.high;
    band.valueStep = gain.bandAxis.step;
    const design::TPlotPanel* shownGain =
        panel < gain.panels.size() ? &gain.panels[panel] : nullptr;
    // The copy was made from this same panel, so the curves match by index and keep their labels
    // and styles. Their points are replaced by those of the band, and a temporary curve holding
    // just these lets LeavesTop and LeavesBottom judge them against the band's own axis rather
    // than the full one.
    for (std::size_t i = 0; i < band.curves.size() && shownGain; ++i) {
        design::TPlotCurve curve;
        curve.points = shownGain->curves[i].band;
        band.curves[i].points.clear();
        for (const design::TPlotPoint& p : curve.points)
            band.curves[i].points.append({p.f_Hz, p.gain_dB});
        band.curves[i].offTop = design::LeavesTop(curve, gain.bandAxis);
        band.curves[i].offBottom_Hz = design::LeavesBottom(curve, gain.bandAxis);
    }
    // Takes out fsw, 2fsw and the plain frequency ticks. The levels are held in another list and
    // all stay.
    std::erase_if(band.marks,
                  [](const TChartLine& mark) { return mark.kind != design::TLineKind::F; });
    ui->passBandChart->SetData(band);
    ui->phaseChart->SetData(chartOf(phase, tr("Phase (°)")));
}

QList<QTableWidget*> TDesignerWindow::Tables() const {
    QList<QTableWidget*> tables;
    for (int i = 1; i < ui->resultTabs->count(); ++i)
        for (TResultTableView* table : ui->resultTabs->widget(i)->findChildren<TResultTableView*>())
            tables.append(table);
    return tables;
}

TReportView* TDesignerWindow::Report() const {
    return reportView;
}

// Goes through the window's labels for the one whose buddy is the field. A field without such a
// label gives null, which the callers check for.
QLabel* TDesignerWindow::LabelOf(const QWidget* field) const {
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

int TDesignerWindow::ShownTab() const {
    return ui->resultTabs->currentIndex();
}

// A tab that does not exist yet is kept for ShowResults, as when tab 3 is restored while just the
// report's page is there. A negative number means no wish and is ignored there.
void TDesignerWindow::ShowTab(int tab) {
    if (tab >= 0 && tab < ui->resultTabs->count())
        ui->resultTabs->setCurrentIndex(tab);
    else
        pendingTab = tab;
}

// Finds the field of the load with this number among those that are not blank. For the texts “8”,
// blank, “4” and load 1: the first field is counted as 0, the blank one is passed over without
// counting, and the third matches, so the result is 2. Without a match it is -1.
int TDesignerWindow::LoadField(std::size_t load) const {
    const QStringList texts = ui->loadList->Texts();
    std::size_t seen = 0;
    for (int i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty() && seen++ == load)
            return i;
    return -1;
}

TLoadList* TDesignerWindow::Loads() const {
    return ui->loadList;
}

TResponseChart* TDesignerWindow::MagnitudeChart() const {
    return ui->magnitudeChart;
}

TResponseChart* TDesignerWindow::PassBandChart() const {
    return ui->passBandChart;
}

TResponseChart* TDesignerWindow::PhaseChart() const {
    return ui->phaseChart;
}

void TDesignerWindow::ShowStatus(const QString& message) {
    statusBar()->showMessage(message);
}

// The path is encoded the way the file system expects, and the bytes are passed with their length,
// because a PNG contains zero bytes that would end a plain C string. An empty text from the writer
// means success; otherwise it is the system's message, in the local encoding.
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
    // `stale` rules out inputs with problems; the missing report covers the time before the first
    // evaluation. The other two exports ask the same, since each can be called without its menu
    // entry, which is disabled while stale.
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    return WriteFile(path, QByteArray::fromStdString(reportrun::ReportText(current)));
}

bool TDesignerWindow::ExportReportJson(const QString& path) {
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    return WriteFile(path, QByteArray::fromStdString(reportrun::ReportJson(current)));
}

bool TDesignerWindow::ExportChart(const QString& path) {
    if (stale || !current.report) {
        ShowStatus(tr("Nothing exported: correct the marked fields first."));
        return false;
    }
    // PNG for a path ending in .png, in either case of letters, and SVG for any other ending. The
    // picture is drawn from the whole gain plot, not from the panel chosen on the screen.
    const auto format = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                            ? plot::TImageFormat::Png
                            : plot::TImageFormat::Svg;
    const QByteArray bytes = plot::RenderPlot(reportrun::ResponsePlot(current), format);
    // Stops before the file is touched, so a failed drawing does not replace an existing picture
    // with an empty file.
    if (bytes.isEmpty()) {
        ShowStatus(tr("The chart could not be drawn."));
        return false;
    }
    return WriteFile(path, bytes);
}

// Reads the fields afresh instead of using the last evaluation, so it also works on inputs that
// have problems and gives them as typed.
void TDesignerWindow::CopyCommand() {
    const QString command = FromStd(reportrun::CompanionCommand(Inputs(), FormatSettings));
    QGuiApplication::clipboard()->setText(command);
    ShowStatus(tr("Copied: %1").arg(command));
}

// Only the loads are read, apart from the other options, so a mistake in another field does not
// stand in the way. Loads that cannot be read are treated like having no loudspeaker: the fields
// stay as they are and the status bar says so.
bool TDesignerWindow::SuggestZobel() {
    reportoptions::TOptionTexts loads;
    loads.loads = Inputs().options.loads;
    const reportoptions::TReadOptions read = reportoptions::ReadOptions(loads, FormatSettings);
    const auto choice = read.error
                            ? std::nullopt
                            : design::ChooseZobel(read.options.loads, design::TSeries::E12, 1000);
    if (!choice) {
        ShowStatus(tr("No loudspeaker among the loads to suggest a Zobel network for"));
        return false;
    }
    // Each setText triggers a recalculation of its own, so the design is evaluated once with the
    // new resistance and the old capacitance before the pair is complete. The numbers are written
    // with the separators in force, as the fields are read with them.
    ui->zobelREdit->setText(FromStd(design::CompactText(choice->zobel.R_ohm, 6, FormatSettings)));
    ui->zobelCEdit->setText(FromStd(design::CompactText(choice->zobel.C_uF, 6, FormatSettings)));
    return true;
}

// Cancelling leaves everything untouched. The ending is added to a name typed without one, which
// matters for the charts, where it decides the format. The exporter reports success or failure in
// the status bar itself, so its result is not needed here.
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
        // This renews the texts that come from the form. Reasons, tables and chart labels are made
        // in code, so the evaluation after it words them again; in a hidden window that waits
        // until it is shown.
        ui->retranslateUi(this);
        Recompute();
    }
    QMainWindow::changeEvent(event);
}

} // namespace korvane::designer
