#pragma once

// The report's typed blocks (design/ReportModel.h) in the user's language:
// every key and word through Qt Linguist, every number in the design
// library's own words with the separators in force. The pages lay the
// tables out one filter at a time: the single-ended filter, the bridge's
// splits, the bridge in hand. Nothing here computes, and nothing reads the
// report's English back.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/NumberText.h"
#include "design/FilterDesign.h"
#include "design/ReportModel.h"

namespace korvane::designer {

// A cell, a line of prose, in the user's language. A sub-row's name keeps
// its indent as two spaces a level.
QString ReportCellText(const design::TReportCell& cell, const TFormatSettings& settings);
QString ReportLineText(const design::TReportLine& line, const TFormatSettings& settings);

// What a table holds, as its accessible name and heading: "Loads of the
// single-ended filter"; a table that spans the filters (`filter` none) by
// its kind alone.
QString ReportTableName(design::TTableKind kind, std::optional<design::TFilterKind> filter);

struct TResultTable {
    QString name; // the heading and the table's accessible name
    QStringList columns;
    QList<QStringList> rows;
    QStringList notes; // the report's notes on the rows shown, a line each
};

// One filter's tables, in the report's order.
struct TResultPage {
    design::TFilterKind filter;
    QString title; // the tab's
    QList<TResultTable> tables;
};

// A page per filter the report analyses; the single-ended one first, with
// a summary of the report's main figures.
QList<TResultPage> ResultPages(const design::TReport& report, const design::TReportModel& model,
                               const TFormatSettings& settings);

} // namespace korvane::designer
