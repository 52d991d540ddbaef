#include "designer/ReportView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "designer/ResultTableView.h"

namespace korvane::designer {

namespace {

// The report's words the designer translates, for lupdate; the text report
// itself stays in English, as korvane-calc writes it.
constexpr const char* kReportWords[] = {
    QT_TRANSLATE_NOOP("ReportWords", "Window shows"),
    QT_TRANSLATE_NOOP("ReportWords", "Stored value"),
    QT_TRANSLATE_NOOP("ReportWords", "Butterworth"),
    QT_TRANSLATE_NOOP("ReportWords", "Stored vs Butterworth (%)"),
    QT_TRANSLATE_NOOP("ReportWords", "In hand"),
    QT_TRANSLATE_NOOP("ReportWords", "In hand vs Butterworth (%)"),
    QT_TRANSLATE_NOOP("ReportWords", "L (uH)"),
    QT_TRANSLATE_NOOP("ReportWords", "C (uF)"),
    QT_TRANSLATE_NOOP("ReportWords", "Load (ohm)"),
    QT_TRANSLATE_NOOP("ReportWords", "f0 (Hz)"),
    QT_TRANSLATE_NOOP("ReportWords", "Gain at F (dB)"),
    QT_TRANSLATE_NOOP("ReportWords", "-3 dB (Hz)"),
    QT_TRANSLATE_NOOP("ReportWords", "Peak (dB)"),
    QT_TRANSLATE_NOOP("ReportWords", "Peak at (Hz)"),
    QT_TRANSLATE_NOOP("ReportWords", "L per leg (uH)"),
    QT_TRANSLATE_NOOP("ReportWords", "C across (uF)"),
    QT_TRANSLATE_NOOP("ReportWords", "C to ground (uF)"),
    QT_TRANSLATE_NOOP("ReportWords", "Split, C across the load"),
    QT_TRANSLATE_NOOP("ReportWords", "Split, C from each side to ground"),
    QT_TRANSLATE_NOOP("ReportWords", "f_cm (Hz)"),
    QT_TRANSLATE_NOOP("ReportWords", "Q_cm"),
    QT_TRANSLATE_NOOP("ReportWords", "Nearest"),
    QT_TRANSLATE_NOOP("ReportWords", "Best neighbour"),
    QT_TRANSLATE_NOOP("ReportWords", "Differential (dB)"),
    QT_TRANSLATE_NOOP("ReportWords", "Common mode (dB)"),
    QT_TRANSLATE_NOOP("ReportWords", "Single-ended"),
    QT_TRANSLATE_NOOP("ReportWords", "Lowest"),
    QT_TRANSLATE_NOOP("ReportWords", "Highest"),
    QT_TRANSLATE_NOOP("ReportWords", "Corner"),
    QT_TRANSLATE_NOOP("ReportWords", "Voltage (V)"),
    QT_TRANSLATE_NOOP("ReportWords", "Polarity"),
    QT_TRANSLATE_NOOP("ReportWords", "RMS at F (A)"),
    QT_TRANSLATE_NOOP("ReportWords", "Ripple (V p-p)"),
    QT_TRANSLATE_NOOP("ReportWords", "Peak load current (A)"),
    QT_TRANSLATE_NOOP("ReportWords", "Peak load voltage (V)"),
    QT_TRANSLATE_NOOP("ReportWords", "Sine power (W)"),
    QT_TRANSLATE_NOOP("ReportWords", "Differential ripple (A p-p)"),
    QT_TRANSLATE_NOOP("ReportWords", "Common-mode ripple (A p-p)"),
    QT_TRANSLATE_NOOP("ReportWords", "Inductor ripple (A p-p)"),
    QT_TRANSLATE_NOOP("ReportWords", "Saturation current, at least (A)"),
    QT_TRANSLATE_NOOP("ReportWords", "Inductor RMS current (A)"),
    QT_TRANSLATE_NOOP("ReportWords", "DCR loss, each inductor (W)"),
    QT_TRANSLATE_NOOP("ReportWords", "Zobel resistor at F (W)"),
    QT_TRANSLATE_NOOP("ReportWords", "Phase at F (deg)"),
    QT_TRANSLATE_NOOP("ReportWords", "Group delay at DC (us)"),
    QT_TRANSLATE_NOOP("ReportWords", "Group delay at F (us)"),
    QT_TRANSLATE_NOOP("ReportWords", "none"),
    QT_TRANSLATE_NOOP("ReportWords", "flat"),
    QT_TRANSLATE_NOOP("ReportWords", "open"),
    QT_TRANSLATE_NOOP("ReportWords", "unbounded"),
};

} // namespace

QString ReportWords(const std::string& text) {
    for (const char* word : kReportWords) {
        if (text == word)
            return QCoreApplication::translate("ReportWords", word);
    }
    return QString::fromStdString(text);
}

TReportView::TReportView(QWidget* parent) : QScrollArea(parent) {
    content = new QWidget;
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
}

void TReportView::SetBlocks(const std::vector<design::TReportBlock>& blocks) {
    bool same = shown.size() == blocks.size();
    for (std::size_t i = 0; same && i < blocks.size(); ++i)
        same = (qobject_cast<QLabel*>(shown[i]) != nullptr) == blocks[i].rows.empty();
    if (!same) {
        for (QWidget* widget : shown)
            delete widget;
        shown.clear();
        int table = 0;
        for (const design::TReportBlock& block : blocks) {
            QWidget* widget = nullptr;
            if (block.rows.empty()) {
                auto* label = new QLabel(content);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                               Qt::TextSelectableByKeyboard);
                label->setTextFormat(Qt::PlainText);
                widget = label;
            } else {
                auto* view = new TResultTableView(content);
                view->setObjectName(QStringLiteral("reportTable%1").arg(++table));
                view->setAccessibleName(tr("Report table %1").arg(table));
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                widget = view;
            }
            layout->insertWidget(layout->count() - 1, widget);
            shown.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const design::TReportBlock& block = blocks[i];
        if (auto* label = qobject_cast<QLabel*>(shown[i])) {
            // The text's blank lines part the sections; here the layout does.
            label->setText(QString::fromStdString(block.prose).trimmed());
            label->setVisible(!label->text().isEmpty());
            continue;
        }
        auto* view = static_cast<TResultTableView*>(shown[i]);
        QStringList columns;
        for (const std::string& heading : block.rows.front())
            columns.append(ReportWords(heading));
        QList<QStringList> rows;
        for (std::size_t r = 1; r < block.rows.size(); ++r) {
            QStringList cells;
            for (const std::string& cell : block.rows[r])
                cells.append(ReportWords(cell));
            rows.append(cells);
        }
        view->SetContents(columns, rows);
        // Every row in view: the page scrolls, not each table.
        view->setFixedHeight(view->horizontalHeader()->sizeHint().height() +
                             view->verticalHeader()->length() + 2 * view->frameWidth());
    }
}

QList<TResultTableView*> TReportView::Tables() const {
    QList<TResultTableView*> tables;
    for (QWidget* widget : shown)
        if (auto* view = qobject_cast<TResultTableView*>(widget))
            tables.append(view);
    return tables;
}

QStringList TReportView::Prose() const {
    QStringList prose;
    for (QWidget* widget : shown)
        if (auto* label = qobject_cast<QLabel*>(widget))
            prose.append(label->text());
    return prose;
}

void TReportView::SetStale(bool stale) {
    for (TResultTableView* view : Tables())
        view->SetStale(stale);
    for (QWidget* widget : shown)
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setEnabled(!stale);
}

} // namespace korvane::designer
