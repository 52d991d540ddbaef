#pragma once

// The whole text report of korvane-calc as the window shows it: its prose
// as lines of selectable text and its tables as tables, in the report's
// order, from the design library's own blocks (FormatReportBlocks). Every
// figure of the text is here, in the same words; the headings and row names
// the designer knows are given in the user's language.

#include <vector>

#include <QScrollArea>

#include "design/ReportFormat.h"

class QLabel;
class QVBoxLayout;

namespace korvane::designer {

class TResultTableView;

class TReportView : public QScrollArea {
    Q_OBJECT

public:
    explicit TReportView(QWidget* parent = nullptr);

    // Shows the blocks, reusing the widgets already there where the blocks
    // are of the same kinds.
    void SetBlocks(const std::vector<design::TReportBlock>& blocks);

    // The tables and the prose shown, in order.
    QList<TResultTableView*> Tables() const;
    QStringList Prose() const;

    void SetStale(bool stale);

private:
    QWidget* content = nullptr;
    QVBoxLayout* layout = nullptr;
    std::vector<QWidget*> shown; // a QLabel or a TResultTableView per block
};

// A heading or a row's name of the report in the user's language; other
// texts (numbers, names of parts) as they are.
QString ReportWords(const std::string& text);

} // namespace korvane::designer
