/*
 * Renders the report's typed cells, lines and tables as translated strings and lays them out as
 * pages, one for a filter. ResultPages picks the filters and walks the model's pieces again for
 * each; FilterTable cuts a table down to that filter's rows and columns, and ReportCellText
 * renders the cells that remain. A phrase's arguments are cells themselves, so Phrase and
 * ReportCellText call each other. The strings are fixed when built: pages made before a translator
 * is installed keep their old language.
 */
#include "designer/ResultTables.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>

namespace korvane::designer {

namespace {

// The tables' own words, translated in their own context.
struct TTableWords {
    // The name in the parentheses is the translation context of tr(), so changing it cuts these
    // words off from their entries in the .ts sources.
    Q_DECLARE_TR_FUNCTIONS(TTableWords)
};

QString Key(design::TKey key) {
    // The text comes from a call, not a literal, so lupdate cannot collect it here; the keys have
    // to be marked for the "ReportKeys" context elsewhere. A key without a translation comes back
    // as its source text.
    return QCoreApplication::translate("ReportKeys", design::KeyText(key));
}

QString Word(design::TWord word) {
    switch (word) {
    case design::TWord::Unbounded:
        return TTableWords::tr("unbounded");
    case design::TWord::MinusUnbounded:
        return TTableWords::tr("-unbounded");
    case design::TWord::NotAvailable:
        return TTableWords::tr("n/a");
    case design::TWord::Open:
        return TTableWords::tr("open");
    case design::TWord::None:
        return TTableWords::tr("none");
    case design::TWord::Flat:
        return TTableWords::tr("flat");
    case design::TWord::NotFitted:
    case design::TWord::Missing:
        break;
    }
    // The dash is the same in all languages, so it bypasses tr(). With no default label above, the
    // compiler can warn when a new word lacks a case.
    return QStringLiteral("–");
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A phrase's arguments in place of its %1, %2...
QString Phrase(const design::TReportCell& cell, const TFormatSettings& settings) {
    QString text = Key(cell.key);
    QStringList args;
    for (const design::TReportCell& arg : cell.args)
        args.append(ReportCellText(arg, settings));
    // One arg() call with all the arguments fills the markers in a single pass. Chained calls
    // would search the text already put in, so an argument that itself contains "%2" would be
    // changed by the next one.
    switch (args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(args[0]);
    case 2:
        return text.arg(args[0], args[1]);
    default:
        // Reads exactly three arguments; a phrase with a fourth needs a case of its own.
        return text.arg(args[0], args[1], args[2]);
    }
}

} // namespace

QString ReportCellText(const design::TReportCell& cell, const TFormatSettings& settings) {
    using Kind = design::TReportCell::TKind;
    QString text;
    switch (cell.kind) {
    case Kind::Empty:
        break;
    case Kind::Number:
        text = Text(design::CellText(cell, settings));
        break;
    case Kind::Word:
        text = Word(cell.word);
        break;
    case Kind::Text:
        text = Text(cell.text);
        break;
    case Kind::Phrase:
        text = Phrase(cell, settings);
        break;
    }
    // The indent goes before any kind of cell, so an Empty cell with indent 1 gives two spaces,
    // not an empty string.
    return QString(2 * cell.indent, QLatin1Char(' ')) + text;
}

QString ReportLineText(const design::TReportLine& line, const TFormatSettings& settings) {
    QStringList parts;
    for (const design::TReportCell& part : line.parts)
        parts.append(ReportCellText(part, settings));
    // The text's own line breaks fit its columns; a label wraps by itself.
    static const QRegularExpression lineBreak(QStringLiteral("\n *"));
    // A line break and the spaces after it become one space: "a\n   b" reads "a b".
    return parts.join(QLatin1Char(' ')).replace(lineBreak, QStringLiteral(" "));
}

namespace {

QString TableTitle(design::TTableKind kind) {
    using design::TTableKind;
    switch (kind) {
    case TTableKind::Values:
        return TTableWords::tr("L and C");
    case TTableKind::Loads:
    // Both kinds read "Loads"; ReportTableName adds whose loads they are when it is given a
    // filter.
    case TTableKind::BridgeLoads:
        return TTableWords::tr("Loads");
    case TTableKind::BridgeParts:
        return TTableWords::tr("Parts");
    case TTableKind::CommonMode:
        return TTableWords::tr("Common mode");
    case TTableKind::StandardValues:
        return TTableWords::tr("Standard values");
    case TTableKind::Attenuation:
        return TTableWords::tr("Attenuation at fsw");
    case TTableKind::Output:
        return TTableWords::tr("Output impedance, phase and delay");
    case TTableKind::Ratings:
        return TTableWords::tr("Ratings");
    case TTableKind::Capacitors:
        return TTableWords::tr("Capacitor ratings");
    case TTableKind::WorstCase:
        return TTableWords::tr("Worst case of the circuit");
    case TTableKind::SteadyRipple:
        return TTableWords::tr("Ripple in the steady state");
    case TTableKind::Tolerances:
        break;
    }
    // Tolerances leaves the switch to end here, so a new kind without a case would carry this
    // title too.
    return TTableWords::tr("Tolerances");
}

QString PageTitle(design::TFilterKind filter) {
    switch (filter) {
    case design::TFilterKind::SingleEnded:
        return TTableWords::tr("Single-ended");
    case design::TFilterKind::BridgeSplit:
        return TTableWords::tr("Bridge, split");
    case design::TFilterKind::BridgeInHand:
        break;
    }
    return TTableWords::tr("Bridge in hand");
}

bool Belongs(const std::optional<design::TFilterKind>& mark, design::TFilterKind filter) {
    // No mark means the row or column is common to all filters.
    return !mark || *mark == filter;
}

// The part of a table that is the filter's: its rows and columns, or none.
std::optional<TResultTable> FilterTable(const design::TReportTable& table,
                                        design::TFilterKind filter,
                                        const TFormatSettings& settings) {
    if (table.filter && *table.filter != filter)
        return std::nullopt;
    std::vector<std::size_t> columns;
    // Row 0 is the heading and sets the width, so a table needs at least that row: front() on an
    // empty vector is undefined. The column marks, if there are any, must cover this width.
    const std::size_t width = table.rows.front().size();
    for (std::size_t c = 0; c < width; ++c)
        if (table.columnFilters.empty() || Belongs(table.columnFilters[c], filter))
            columns.push_back(c);
    // A column needs another beside it to be worth showing. With three columns marked none,
    // SingleEnded and BridgeSplit, the single-ended filter keeps the first two, while BridgeInHand
    // keeps just the first and so gets no table.
    if (columns.size() < 2)
        return std::nullopt;
    TResultTable result{ReportTableName(table.kind, filter), {}, {}, {}};
    for (std::size_t c : columns)
        result.columns.append(ReportCellText(table.rows.front()[c], settings));
    bool any = false;
    // Starts after the heading. The row marks use the same index as the rows, so entry 0 stands
    // for the heading and is not read.
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        if (!table.rowFilters.empty() && !Belongs(table.rowFilters[r], filter))
            continue;
        const auto& row = table.rows[r];
        QStringList cells;
        // A row shorter than the heading is filled up with empty strings, so that its cells stay
        // in line with the columns.
        for (std::size_t c : columns)
            cells.append(c < row.size() ? ReportCellText(row[c], settings) : QString());
        result.rows.append(cells);
        any = true;
    }
    if (!any)
        return std::nullopt;
    return result;
}

// The report's main figures, first on the single-ended page.
TResultTable Summary(const design::TReport& report, const TFormatSettings& settings) {
    using design::NumberCell;
    using design::TNumberStyle;
    using design::TUnit;
    TResultTable summary{
        TTableWords::tr("Summary"), {TTableWords::tr("Figure"), TTableWords::tr("Value")}, {}, {}};
    const auto add = [&](const QString& name, const design::TReportCell& cell) {
        summary.rows.append({name, ReportCellText(cell, settings)});
    };
    const bool inHand = report.partsInHand.has_value();
    add(TTableWords::tr("Load resistance R (Ω)"),
        NumberCell(report.R_ohm, TNumberStyle::Load, TUnit::Ohm));
    add(TTableWords::tr("Cut-off frequency F (Hz)"),
        NumberCell(report.F_Hz, TNumberStyle::Load, TUnit::Hz));
    // Parts in hand change the label alone; the figure is read from the same field either way.
    add(inHand ? TTableWords::tr("f0 at R, lossless, parts in hand (Hz)")
               : TTableWords::tr("f0 at R, lossless (Hz)"),
        NumberCell(report.f0_Hz, TNumberStyle::Frequency, TUnit::Hz));
    add(inHand ? TTableWords::tr("Q at R, lossless, parts in hand")
               : TTableWords::tr("Q at R, lossless"),
        NumberCell(report.Q, TNumberStyle::Part, TUnit::None));
    // A DCR of zero leaves out both rows. With 0.05 Ω an inductor, a report with a bridge also
    // shows 0.1 Ω for the two legs.
    if (report.dcr_ohm > 0) {
        add(TTableWords::tr("DCR of each inductor (Ω)"),
            NumberCell(report.dcr_ohm, TNumberStyle::Load, TUnit::Ohm));
        // The report's own figure for the bridge's two legs in series.
        if (report.bridge)
            add(TTableWords::tr("Bridge: DCR of the two legs (Ω)"),
                NumberCell(2 * report.dcr_ohm, TNumberStyle::Load, TUnit::Ohm));
    }
    // A report with a switching frequency must also hold the attenuation and, if it has a bridge,
    // the ripple frequency: both are dereferenced below without a test.
    if (report.fsw_Hz) {
        add(TTableWords::tr("Switching frequency fsw (Hz)"),
            NumberCell(*report.fsw_Hz, TNumberStyle::Frequency, TUnit::Hz));
        add(TTableWords::tr("Attenuation at fsw, nominal load (dB)"),
            NumberCell(*report.attenuationAtFsw_dB, TNumberStyle::Db, TUnit::dB));
        if (report.bridge)
            add(TTableWords::tr("Bridge: differential ripple at (Hz)"),
                NumberCell(*report.bridge->differentialRipple_Hz, TNumberStyle::Frequency,
                           TUnit::Hz));
    }
    return summary;
}

} // namespace

QString ReportTableName(design::TTableKind kind, std::optional<design::TFilterKind> filter) {
    if (!filter) {
        // The bridge's own tables, which hold its splits and the bridge in
        // hand together.
        switch (kind) {
        case design::TTableKind::BridgeParts:
            return TTableWords::tr("Parts of the bridge, layout by layout");
        case design::TTableKind::CommonMode:
            return TTableWords::tr("Common mode of the bridge");
        case design::TTableKind::Attenuation:
            return TTableWords::tr("Attenuation at fsw across the bridge");
        default:
            return TableTitle(kind);
        }
    }
    // The title is translated by itself and put in at %1, so a translation may place it anywhere
    // in the sentence but gets it in one form.
    const QString title = TableTitle(kind);
    switch (*filter) {
    case design::TFilterKind::SingleEnded:
        return TTableWords::tr("%1 of the single-ended filter").arg(title);
    case design::TFilterKind::BridgeSplit:
        return TTableWords::tr("%1 of the bridge's split filter").arg(title);
    case design::TFilterKind::BridgeInHand:
        break;
    }
    return TTableWords::tr("%1 of the bridge in hand").arg(title);
}

QList<TResultPage> ResultPages(const design::TReport& report, const design::TReportModel& model,
                               const TFormatSettings& settings) {
    QList<TResultPage> pages;
    std::vector<design::TFilterKind> filters{design::TFilterKind::SingleEnded};
    if (report.bridge) {
        // The filters are the outer loop, so the split page precedes the bridge in hand whatever
        // the order of the layouts.
        for (const auto filter :
             {design::TFilterKind::BridgeSplit, design::TFilterKind::BridgeInHand}) {
            for (const design::TBridgeLayoutReport& layout : report.bridge->layouts) {
                const bool given = layout.layout == design::TBridgeLayout::Given;
                // A Given layout calls for the BridgeInHand page, any other for BridgeSplit. The
                // first match is enough: one Given and two other layouts still make one page each.
                if (given == (filter == design::TFilterKind::BridgeInHand)) {
                    filters.push_back(filter);
                    break;
                }
            }
        }
    }
    for (const design::TFilterKind filter : filters) {
        TResultPage page{filter, PageTitle(filter), {}};
        if (filter == design::TFilterKind::SingleEnded)
            page.tables.append(Summary(report, settings));
        // A note follows the table it speaks of; a table left out of the
        // page takes its notes with it.
        bool shown = false;
        for (const design::TReportPiece& piece : model.pieces) {
            if (piece.table) {
                auto table = FilterTable(*piece.table, filter, settings);
                // Holds until the next table, so notes may be spread over several pieces. It
                // starts false, which keeps an early note off the Summary already on the page, and
                // when true it guarantees that back() below is the table just added.
                shown = table.has_value();
                if (shown)
                    page.tables.append(std::move(*table));
                // Lines are read just from pieces without a table.
                continue;
            }
            // A note without filters goes to each page that shows its table; a line that is not a
            // note is left out.
            for (const design::TReportLine& line : piece.lines)
                if (shown && line.note &&
                    (line.filters.empty() || std::find(line.filters.begin(), line.filters.end(),
                                                       filter) != line.filters.end()))
                    page.tables.back().notes.append(ReportLineText(line, settings));
        }
        // Added even if no table was left for the filter.
        pages.append(std::move(page));
    }
    return pages;
}

} // namespace korvane::designer
