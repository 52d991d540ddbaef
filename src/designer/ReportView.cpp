/*
 * Keeps one widget per report piece in a scrolling column, with shown[i] displaying pieces[i].
 * SetModel first compares the kinds of the pieces with the widgets it has, rebuilds all of them on
 * any difference, and then fills them in one pass that serves old and new widgets alike. Tables,
 * Prose and SetStale walk the same list and tell the kinds apart by cast.
 */
#include "designer/ReportView.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "designer/ProseLabel.h"
#include "designer/ResultTableView.h"
#include "designer/ResultTables.h"

namespace korvane::designer {

TReportView::TReportView(QWidget* parent) : QScrollArea(parent) {
    content = new QWidget;
    layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    // The stretch stays the last item and takes the spare height, so that a short report sits at
    // the top.
    layout->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
}

void TReportView::SetModel(const design::TReportModel& model, const TFormatSettings& settings) {
    const std::vector<design::TReportPiece>& pieces = model.pieces;
    // The sizes are compared first, which keeps shown[i] in range, and the loop stops at the first
    // difference. Prose, table against prose, table is the same even if the table has gained rows;
    // prose, table, prose is not.
    bool same = shown.size() == pieces.size();
    for (std::size_t i = 0; same && i < pieces.size(); ++i)
        same = (qobject_cast<QLabel*>(shown[i]) != nullptr) == !pieces[i].table;
    if (!same) {
        // A deleted widget leaves its parent and the layout by itself, so only the stretch
        // remains.
        for (QWidget* widget : shown)
            delete widget;
        shown.clear();
        int table = 0;
        for (const design::TReportPiece& piece : pieces) {
            QWidget* widget = nullptr;
            if (!piece.table) {
                widget = new TProseLabel(content);
            } else {
                auto* view = new TResultTableView(content);
                // Counts tables alone: in prose, table, prose, table the names are reportTable1
                // and reportTable2.
                view->setObjectName(QStringLiteral("reportTable%1").arg(++table));
                view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                widget = view;
            }
            // Just before the closing stretch, which keeps the pieces in the report's order.
            layout->insertWidget(layout->count() - 1, widget);
            shown.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const design::TReportPiece& piece = pieces[i];
        if (auto* label = qobject_cast<TProseLabel*>(shown[i])) {
            // The text's blank lines part the sections; here the layout does.
            QStringList lines;
            for (const design::TReportLine& line : piece.lines)
                if (!line.parts.empty())
                    lines.append(ReportLineText(line, settings));
            label->SetProse(lines.join(QLatin1Char('\n')));
            // A piece with nothing but blank lines is hidden, so that it leaves no gap in the
            // column.
            label->setVisible(!label->text().isEmpty());
            continue;
        }
        // Set for certain here: the comparison or the rebuild above has matched each widget's kind
        // to its piece.
        const design::TReportTable& table = *piece.table;
        auto* view = static_cast<TResultTableView*>(shown[i]);
        view->setAccessibleName(ReportTableName(table.kind, table.filter));
        QStringList columns;
        // The first row holds the headings, so a table must have at least that row; the body
        // starts at index 1.
        for (const design::TReportCell& heading : table.rows.front())
            columns.append(ReportCellText(heading, settings));
        QList<QStringList> rows;
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            QStringList cells;
            for (const design::TReportCell& cell : table.rows[r])
                cells.append(ReportCellText(cell, settings));
            rows.append(cells);
        }
        // Filled before the height is fixed, because the vertical header's length is the sum of
        // the row heights. A heading of 24, five rows of 20 and a frame of 1 give 24 + 100 + 2 =
        // 126.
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
    // Hidden labels count too, so a prose piece without text yields an empty string.
    for (QWidget* widget : shown)
        if (auto* label = qobject_cast<QLabel*>(widget))
            prose.append(label->text());
    return prose;
}

// SetModel does not reset the labels' state: a reused label stays disabled until this is called
// with false, while a rebuilt one starts enabled.
void TReportView::SetStale(bool stale) {
    for (TResultTableView* view : Tables())
        view->SetStale(stale);
    for (QWidget* widget : shown)
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setEnabled(!stale);
}

} // namespace korvane::designer
