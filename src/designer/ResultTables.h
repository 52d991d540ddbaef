#pragma once

// The report's figures as the designer's tables: every figure of
// korvane-calc's text report, each written by the same words of the design
// library (TReportWords), under headings in the user's language. Nothing
// here computes: it only lays out what the report holds.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/ReportFormat.h"

namespace korvane::designer {

struct TResultTable {
    QString name; // the tab's title and the table's accessible name
    QStringList columns;
    QList<QStringList> rows;
    QString note; // a line under the table, or empty
};

QList<TResultTable> ResultTables(const design::TReport& report, const design::TWindowTexts& window,
                                 const TFormatSettings& settings);

} // namespace korvane::designer
