#include "designer/ResultTableView.h"

#include <cmath>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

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
    // Fitted to the texts by FitColumns when they change.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
    if (columnCount() != columns.size())
        setColumnCount(static_cast<int>(columns.size()));
    for (int column = 0; column < columns.size(); ++column) {
        const QTableWidgetItem* heading = horizontalHeaderItem(column);
        if (heading == nullptr || heading->text() != columns[column]) {
            setHorizontalHeaderLabels(columns);
            break;
        }
    }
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
    // A table on a page out of sight is fitted when it comes into view: a
    // keystroke changes the cells of every page.
    if (isVisible())
        FitColumns();
    else
        fitPending = true;
}

void TResultTableView::FitColumns() {
    // Each column as wide as its widest text, as Qt's fitting to contents
    // makes it, from the texts' advances: Qt's own fitting lays out every
    // cell's text through the style, a good part of a keystroke's time.
    QHeaderView* header = horizontalHeader();
    const QFontMetricsF metrics(font());
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
        (showGrid() ? 1 : 0);
    // The texts repeat from one design to the next: the names of rows and
    // many figures. The widths are kept for a while, not for ever.
    if (textWidths.size() > 4096)
        textWidths.clear();
    const auto width = [&](const QString& text) {
        auto known = textWidths.constFind(text);
        if (known == textWidths.cend())
            known = textWidths.insert(
                text, static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + margins);
        return *known;
    };
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* heading = horizontalHeaderItem(column);
        const QString headingText = heading != nullptr ? heading->text() : QString();
        auto headingWidth = headingWidths.constFind(headingText);
        if (headingWidth == headingWidths.cend())
            headingWidth = headingWidths.insert(headingText, header->sectionSizeHint(column));
        int fitted = *headingWidth;
        for (int row = 0; row < rowCount(); ++row)
            if (const QTableWidgetItem* cell = item(row, column))
                fitted = std::max(fitted, width(cell->text()));
        if (header->sectionSize(column) != fitted)
            header->resizeSection(column, fitted);
    }
}

void TResultTableView::showEvent(QShowEvent* event) {
    if (fitPending) {
        fitPending = false;
        FitColumns();
    }
    QTableWidget::showEvent(event);
}

void TResultTableView::changeEvent(QEvent* event) {
    // Widths measured in another font or style no longer hold.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        textWidths.clear();
        headingWidths.clear();
        if (isVisible())
            FitColumns();
    }
    QTableWidget::changeEvent(event);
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
