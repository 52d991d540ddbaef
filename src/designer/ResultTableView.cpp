#include "designer/ResultTableView.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace korvane::designer {

TResultTableView::TResultTableView(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false); // Tab leaves the table, as in a form
    verticalHeader()->setVisible(false);
    // Rows as high as a line of text needs, not the style's roomy default.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(false);
    setWordWrap(false);
}

QString TResultTableView::SelectedText() const {
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return WholeText();
    int top = rowCount();
    int bottom = -1;
    int left = columnCount();
    int right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QString text;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int column = left; column <= right; ++column) {
            const QTableWidgetItem* cell = item(row, column);
            cells.append(cell != nullptr && cell->isSelected() ? cell->text() : QString());
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString TResultTableView::WholeText() const {
    QString text;
    QStringList headings;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* heading = horizontalHeaderItem(column);
        headings.append(heading != nullptr ? heading->text() : QString());
    }
    text += headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column) {
            const QTableWidgetItem* cell = item(row, column);
            cells.append(cell != nullptr ? cell->text() : QString());
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void TResultTableView::SetContents(const QStringList& columns, const QList<QStringList>& rows) {
    // The columns are fitted to their contents once, when every cell is
    // set: fitted at each cell, a keystroke's new design measured every
    // column again for every cell it changed.
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    if (columnCount() != columns.size())
        setColumnCount(static_cast<int>(columns.size()));
    setHorizontalHeaderLabels(columns);
    if (rowCount() != rows.size())
        setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < columns.size(); ++column) {
            const QString text = rows[row].value(column);
            QTableWidgetItem* cell = item(row, column);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                // Figures line up on the right, the names on the left.
                if (column > 0)
                    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                setItem(row, column, cell);
            }
            if (cell->text() != text)
                cell->setText(text);
        }
    }
    // A table on a page out of sight is fitted when it comes into view:
    // fitting measures the text of every cell, and a keystroke changes the
    // cells of every page.
    if (isVisible())
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
    else
        fitPending = true;
}

void TResultTableView::showEvent(QShowEvent* event) {
    if (fitPending) {
        fitPending = false;
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    QTableWidget::showEvent(event);
}

void TResultTableView::SetStale(bool stale) {
    QPalette shades = QApplication::palette(this);
    if (stale)
        shades.setColor(QPalette::Text, shades.color(QPalette::Disabled, QPalette::Text));
    setPalette(shades);
    setProperty("stale", stale);
}

void TResultTableView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(SelectedText());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TResultTableView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("&Copy"), QKeySequence::Copy,
                   [this] { QApplication::clipboard()->setText(SelectedText()); });
    menu.addAction(tr("Copy the &whole table"),
                   [this] { QApplication::clipboard()->setText(WholeText()); });
    menu.exec(event->globalPos());
}

} // namespace korvane::designer
