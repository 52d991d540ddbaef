#pragma once

// A table of the designer's results: read-only cells that can be selected
// and copied (Ctrl+C, or the context menu) as tab-separated lines, ready
// for a spreadsheet.

#include <QHash>
#include <QTableWidget>

namespace korvane::designer {

class TResultTableView : public QTableWidget {
    Q_OBJECT

public:
    explicit TResultTableView(QWidget* parent = nullptr);

    // The selected cells, or the whole table with its headings, as lines of
    // tab-separated cells.
    QString SelectedText() const;
    QString WholeText() const;

    // Replaces headings and cells, keeping the widget's state otherwise.
    void SetContents(const QStringList& columns, const QList<QStringList>& rows);

    // Greys the cells out: they are those of earlier inputs.
    void SetStale(bool stale);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitColumns();

    bool fitPending = false; // SetContents while out of sight
    // Column widths that texts need, cells' and headings'.
    QHash<QString, int> textWidths, headingWidths;
};

} // namespace korvane::designer
