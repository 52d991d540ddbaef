#pragma once

// The designer's window: the inputs on the left, the magnitude and phase
// charts and the report's tables on the right. Every keystroke makes the
// design again (Evaluation.h) and shows it; a bad value is marked at its
// field and the results keep their last good values, dimmed.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QMainWindow>

#include "reportrun/DesignInputs.h"
#include "reportrun/Evaluation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace Ui {
class DesignerWindow;
}

namespace korvane::designer {

class TLoadList;
class TReportView;
class TResponseChart;

class TDesignerWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TDesignerWindow(QWidget* parent = nullptr);
    ~TDesignerWindow() override;

    // Fills the fields and shows the design they make.
    void SetInputs(const reportrun::TDesignInputs& inputs);
    // What the fields hold now.
    reportrun::TDesignInputs Inputs() const;
    // The bridge's fields while the output is single-ended: they count for
    // nothing then, but are kept for when the bridge is chosen again.
    reportoptions::TOptionTexts IdleBridge() const;
    // Fills the bridge's fields that SetInputs left empty, for a
    // single-ended output.
    void SetIdleBridge(const reportoptions::TOptionTexts& texts);

    // The evaluation on screen: the last one made, good or bad.
    const reportrun::TEvaluation& Current() const { return current; }
    // True while the results shown are those of earlier inputs.
    bool Stale() const { return stale; }

    // The exports, to a named file; false (with the reason in the status
    // bar) when it could not be written. Each needs good inputs.
    bool ExportReportText(const QString& path);
    bool ExportReportJson(const QString& path);
    bool ExportChart(const QString& path); // SVG, or PNG for a name ending in .png
    // Puts the equivalent korvane-calc command line on the clipboard.
    void CopyCommand();
    // Fills the Zobel fields with the network for the first loudspeaker
    // among the loads (--zobel auto's choice); false, said in the status
    // bar, when there is none.
    bool SuggestZobel();

    // The tables of the report's parts, in their tabs' order, and the whole
    // report's page before them.
    QList<QTableWidget*> Tables() const;
    TReportView* Report() const;
    TLoadList* Loads() const;
    TResponseChart* MagnitudeChart() const;
    TResponseChart* PassBandChart() const;
    TResponseChart* PhaseChart() const;

    // The result tab shown, and a tab to show once the results have it (the
    // tab of the last run).
    int ShownTab() const;
    void ShowTab(int tab);

    // Shows a message in the status bar until the next one.
    void ShowStatus(const QString& message);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Connect();
    void Recompute();
    void ShowProblems(const reportrun::TEvaluation& evaluation);
    // The note that nothing is wrong, where no problem is listed.
    void ShowProblemsNote();
    void ShowResults(const reportrun::TEvaluation& evaluation);
    void SetStale(bool value);
    void FillTables(const reportrun::TEvaluation& evaluation);
    // The charts of the gain's and the phase's plot.
    void FillCharts(const design::TPlot& gain, const design::TPlot& phase);
    QString Reason(const reportrun::TInputProblem& problem) const;
    QString PairingReason(std::span<const reportoptions::TOption> wanted) const;
    // The label that names `field` in the form (its buddy); nullptr for none.
    QLabel* LabelOf(const QWidget* field) const;
    // A field's name as its label gives it, without mnemonic and colon.
    QString FieldName(const QWidget* field) const;

    // A field that holds one option's text.
    struct TOptionField {
        const reportoptions::TOptionInfo* info;
        QLineEdit* edit;
        QLabel* message;
    };
    const std::vector<TOptionField>& OptionFields() const;
    std::vector<QLineEdit*> TextFields() const;
    // The field of the load at `load` of the inputs, which leave the empty
    // fields out.
    int LoadField(std::size_t load) const;
    void EnableBridgeFields();
    bool WriteFile(const QString& path, const QByteArray& bytes);
    void AskAndExport(const QString& title, const QString& filter, const QString& suffix,
                      bool (TDesignerWindow::*exporter)(const QString&));

    std::unique_ptr<Ui::DesignerWindow> ui;
    TReportView* reportView = nullptr;
    QComboBox* panelCombo = nullptr;
    reportrun::TEvaluation current;
    std::optional<reportrun::TEvaluation> lastGood;
    bool stale = false;
    mutable std::optional<std::vector<TOptionField>> optionFields; // OptionFields()
    bool filling = false;        // SetInputs is writing the fields
    bool resultsPending = false; // inputs set while hidden, not yet evaluated
    int pendingTab = -1;         // ShowTab's tab, until the results have it
};

} // namespace korvane::designer
