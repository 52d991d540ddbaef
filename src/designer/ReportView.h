#pragma once

// The whole report of korvane-calc as the window shows it: its prose as
// lines of selectable text and its tables as tables, in the report's order,
// from the design library's typed blocks (design/ReportModel.h). Every
// figure of the text is here; its wording is in the user's language.

#include <vector>

#include <QScrollArea>

#include "core/NumberText.h"
#include "design/ReportModel.h"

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
    void SetModel(const design::TReportModel& model, const TFormatSettings& settings);

    // The tables and the prose shown, in order.
    QList<TResultTableView*> Tables() const;
    QStringList Prose() const;

    void SetStale(bool stale);

private:
    QWidget* content = nullptr;
    QVBoxLayout* layout = nullptr;
    std::vector<QWidget*> shown; // a QLabel or a TResultTableView per block
};

} // namespace korvane::designer
