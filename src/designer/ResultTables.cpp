#include "designer/ResultTables.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>

namespace korvane::designer {

namespace {

// The tables' own words, translated in their own context.
struct TTableWords {
    Q_DECLARE_TR_FUNCTIONS(TTableWords)
};

// The report's fixed wording, for lupdate: the design library's English
// (design::KeyText) is the source text each key is translated from.
[[maybe_unused]] constexpr const char* kReportKeys[] = {
    QT_TRANSLATE_NOOP("ReportKeys", "Filter report for R = %1 ohm, F = %2 Hz"),
    QT_TRANSLATE_NOOP("ReportKeys", "L (uH)"),
    QT_TRANSLATE_NOOP("ReportKeys", "C (uF)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Window shows"),
    QT_TRANSLATE_NOOP("ReportKeys", "Stored value"),
    QT_TRANSLATE_NOOP("ReportKeys", "Butterworth"),
    QT_TRANSLATE_NOOP("ReportKeys", "Stored vs Butterworth (%)"),
    QT_TRANSLATE_NOOP("ReportKeys", "In hand"),
    QT_TRANSLATE_NOOP("ReportKeys", "In hand vs Butterworth (%)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Nominal load, lossless: f0 = %1 Hz, Q = %2"),
    QT_TRANSLATE_NOOP("ReportKeys", "Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2"),
    QT_TRANSLATE_NOOP("ReportKeys", "Zobel network across the load (across a bridge): %1 ohm + %2 "
                                    "uF, in every response below."),
    QT_TRANSLATE_NOOP("ReportKeys", "DCR %1 ohm"),
    QT_TRANSLATE_NOOP("ReportKeys", "no DCR"),
    QT_TRANSLATE_NOOP("ReportKeys", "Loads, %1:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Loads, parts in hand, %1:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Load (ohm)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Q"),
    QT_TRANSLATE_NOOP("ReportKeys", "f0 (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Gain at F (dB)"),
    QT_TRANSLATE_NOOP("ReportKeys", "-3 dB (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Peak (dB)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Peak at (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1 + %2 uH"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Bridge-tied load (BTL), %1 modulation: the filter split over the two "
                      "legs,\n  L/2 per leg and C across the load or 2C from each side to ground:"),
    QT_TRANSLATE_NOOP("ReportKeys", "L per leg (uH)"),
    QT_TRANSLATE_NOOP("ReportKeys", "C across (uF)"),
    QT_TRANSLATE_NOOP("ReportKeys", "C to ground (uF)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Split, C across"),
    QT_TRANSLATE_NOOP("ReportKeys", "Split, C to ground"),
    QT_TRANSLATE_NOOP("ReportKeys", "In hand"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "(f0 and Q: the differential mode at the nominal load, lossless)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Loads across the bridge, either split, %1 in the two legs:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Loads across the bridge in hand, %1 in the two legs:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Common mode (both outputs together), %1 per leg:"),
    QT_TRANSLATE_NOOP("ReportKeys", "f_cm (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Q_cm"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1: a capacitor across the load filters no common mode."),
    QT_TRANSLATE_NOOP("ReportKeys", "%1: f_cm lands on f0 (%2 Hz), the top of the pass band."),
    QT_TRANSLATE_NOOP("ReportKeys", "Standard values (%1):"),
    QT_TRANSLATE_NOOP("ReportKeys", "Nearest"),
    QT_TRANSLATE_NOOP("ReportKeys", "Best neighbour"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1, nearest"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1, best neighbour"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL, C across"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL, C to ground"),
    QT_TRANSLATE_NOOP("ReportKeys", "No neighbouring pair has f0 within 10 % of F."),
    QT_TRANSLATE_NOOP("ReportKeys", "%1: no neighbouring pair has f0 within 10 % of F."),
    QT_TRANSLATE_NOOP(
        "ReportKeys",
        "(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Attenuation at the switching frequency %1 Hz, nominal load: %2 dB"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Differential (dB)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Common mode (dB)"),
    QT_TRANSLATE_NOOP("ReportKeys", "At the nominal load: the filter's output impedance seen from "
                                    "the load, the\nresponse's phase and group delay:"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "At the nominal load: the filter's output impedance seen from the load, "
                      "the\nresponse's phase and group delay (with the Zobel network):"),
    QT_TRANSLATE_NOOP("ReportKeys", "Single-ended"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL, either split"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL in hand"),
    QT_TRANSLATE_NOOP("ReportKeys", "|Z_out| at 1,000 Hz (ohm)"),
    QT_TRANSLATE_NOOP("ReportKeys", "|Z_out| at %1 Hz (ohm)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Phase at F (deg)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Group delay at DC (us)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Group delay at F (us)"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1:"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1, bridge %2:"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1; ripples peak to peak:"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1, bridge %2; ripples peak to peak:"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL across"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL to ground"),
    QT_TRANSLATE_NOOP("ReportKeys", "Peak load current (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Peak load voltage (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Sine power (W)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Differential ripple (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "at (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Common-mode ripple (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Inductor ripple (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Saturation, at least (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Inductor RMS current (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "DCR loss, each (W)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Zobel resistor at F (W)"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "(the ripple, the saturation and RMS currents and the DCR loss need --fsw)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Capacitors"),
    QT_TRANSLATE_NOOP("ReportKeys", "Voltage (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "RMS at F (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Ripple (V p-p)"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL, across"),
    QT_TRANSLATE_NOOP("ReportKeys", "BTL, to ground (each)"),
    QT_TRANSLATE_NOOP("ReportKeys", "In hand, across"),
    QT_TRANSLATE_NOOP("ReportKeys", "In hand, to ground (each)"),
    QT_TRANSLATE_NOOP("ReportKeys", "-%1 to %1"),
    QT_TRANSLATE_NOOP("ReportKeys", "0 to %1"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "(across a bridge's load the voltage reverses: a non-polarised part)"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "(the figures above follow the textbook conventions, a quick check that\n  "
                      "errs low: a sine at audio frequencies into the nominal load alone, and\n  "
                      "the ripple PVCC / (4 L fsw) of a constant output)"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Worst case of the circuit from %1 to %2 Hz over the loads, open "
                      "aside\n(full-scale sines, the ripple at each instant's duty on top):"),
    QT_TRANSLATE_NOOP("ReportKeys", "Worst case of the circuit from %1 to %2 Hz over the loads, "
                                    "open aside\n(full-scale sines; the ripple needs --fsw):"),
    QT_TRANSLATE_NOOP("ReportKeys", "Worst"),
    QT_TRANSLATE_NOOP("ReportKeys", "at m"),
    QT_TRANSLATE_NOOP("ReportKeys", "Inductor peak current (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Load peak voltage (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Zobel resistor (W)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Across the load, highest (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Across the load, lowest (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Across the load, RMS (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "To ground, highest (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "To ground, lowest (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "To ground, RMS (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Open output, inductor peak (A)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Open output, its peak voltage (V)"),
    QT_TRANSLATE_NOOP("ReportKeys", "(an open output is rated apart: only the DCR and the Zobel "
                                    "network bound\n  its resonance)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Ripple in the exact periodic steady state at %1 ohm, at its "
                                    "worst over the\nmodulation index m from 0 to 1:"),
    QT_TRANSLATE_NOOP("ReportKeys", "Inductor ripple (A p-p)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Across the load (V p-p)"),
    QT_TRANSLATE_NOOP("ReportKeys", "To ground (V p-p)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Residual at the load (mV RMS)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Residual at the load (dBV)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Common-mode residual (mV RMS)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Common-mode residual (dBV)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Tolerances L +-%1 %: the four corners at the nominal load,"),
    QT_TRANSLATE_NOOP("ReportKeys", "Tolerances C +-%1 %: the four corners at the nominal load,"),
    QT_TRANSLATE_NOOP("ReportKeys",
                      "Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,"),
    QT_TRANSLATE_NOOP("ReportKeys", "with the DCR:"),
    QT_TRANSLATE_NOOP("ReportKeys", "with the DCR (the gain at F with the Zobel network):"),
    QT_TRANSLATE_NOOP("ReportKeys", "Lowest"),
    QT_TRANSLATE_NOOP("ReportKeys", "Highest"),
    QT_TRANSLATE_NOOP("ReportKeys", "Corner"),
    QT_TRANSLATE_NOOP("ReportKeys", "f0 (Hz)"),
    QT_TRANSLATE_NOOP("ReportKeys", "Q"),
    QT_TRANSLATE_NOOP("ReportKeys", "Gain at F (dB)"),
    QT_TRANSLATE_NOOP("ReportKeys", "L +%1 %"),
    QT_TRANSLATE_NOOP("ReportKeys", "L -%1 %"),
    QT_TRANSLATE_NOOP("ReportKeys", "C +%1 %"),
    QT_TRANSLATE_NOOP("ReportKeys", "C -%1 %"),
    QT_TRANSLATE_NOOP("ReportKeys", "%1, %2"),
};

QString Key(design::TKey key) {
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
    switch (args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(args[0]);
    case 2:
        return text.arg(args[0], args[1]);
    default:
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
    return QString(2 * cell.indent, QLatin1Char(' ')) + text;
}

QString ReportLineText(const design::TReportLine& line, const TFormatSettings& settings) {
    QStringList parts;
    for (const design::TReportCell& part : line.parts)
        parts.append(ReportCellText(part, settings));
    // The text's own line breaks fit its columns; a label wraps by itself.
    static const QRegularExpression lineBreak(QStringLiteral("\n *"));
    return parts.join(QLatin1Char(' ')).replace(lineBreak, QStringLiteral(" "));
}

namespace {

QString TableTitle(design::TTableKind kind) {
    using design::TTableKind;
    switch (kind) {
    case TTableKind::Values:
        return TTableWords::tr("L and C");
    case TTableKind::Loads:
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
    return !mark || *mark == filter;
}

// The part of a table that is the filter's: its rows and columns, or none.
std::optional<TResultTable> FilterTable(const design::TReportTable& table,
                                        design::TFilterKind filter,
                                        const TFormatSettings& settings) {
    if (table.filter && *table.filter != filter)
        return std::nullopt;
    std::vector<std::size_t> columns;
    const std::size_t width = table.rows.front().size();
    for (std::size_t c = 0; c < width; ++c)
        if (table.columnFilters.empty() || Belongs(table.columnFilters[c], filter))
            columns.push_back(c);
    if (columns.size() < 2)
        return std::nullopt;
    TResultTable result{ReportTableName(table.kind, filter), {}, {}, {}};
    for (std::size_t c : columns)
        result.columns.append(ReportCellText(table.rows.front()[c], settings));
    bool any = false;
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        if (!table.rowFilters.empty() && !Belongs(table.rowFilters[r], filter))
            continue;
        const auto& row = table.rows[r];
        QStringList cells;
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
    add(inHand ? TTableWords::tr("f0 at R, lossless, parts in hand (Hz)")
               : TTableWords::tr("f0 at R, lossless (Hz)"),
        NumberCell(report.f0_Hz, TNumberStyle::Frequency, TUnit::Hz));
    add(inHand ? TTableWords::tr("Q at R, lossless, parts in hand")
               : TTableWords::tr("Q at R, lossless"),
        NumberCell(report.Q, TNumberStyle::Part, TUnit::None));
    if (report.dcr_ohm > 0) {
        add(TTableWords::tr("DCR of each inductor (Ω)"),
            NumberCell(report.dcr_ohm, TNumberStyle::Load, TUnit::Ohm));
        // The report's own figure for the bridge's two legs in series.
        if (report.bridge)
            add(TTableWords::tr("Bridge: DCR of the two legs (Ω)"),
                NumberCell(2 * report.dcr_ohm, TNumberStyle::Load, TUnit::Ohm));
    }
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
        for (const auto filter :
             {design::TFilterKind::BridgeSplit, design::TFilterKind::BridgeInHand}) {
            for (const design::TBridgeLayoutReport& layout : report.bridge->layouts) {
                const bool given = layout.layout == design::TBridgeLayout::Given;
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
                shown = table.has_value();
                if (shown)
                    page.tables.append(std::move(*table));
                continue;
            }
            for (const design::TReportLine& line : piece.lines)
                if (shown && line.note &&
                    (line.filters.empty() || std::find(line.filters.begin(), line.filters.end(),
                                                       filter) != line.filters.end()))
                    page.tables.back().notes.append(ReportLineText(line, settings));
        }
        pages.append(std::move(page));
    }
    return pages;
}

} // namespace korvane::designer
