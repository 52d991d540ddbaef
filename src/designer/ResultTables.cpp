#include "designer/ResultTables.h"

#include <QCoreApplication>

namespace korvane::designer {

namespace {

// The tables' words, translated in their own context.
struct TTableWords {
    Q_DECLARE_TR_FUNCTIONS(TTableWords)
};

// A figure in the library's words; the words it writes for what has no
// number are given in the user's language.
QString Cell(const std::string& text) {
    if (text == "unbounded")
        return TTableWords::tr("unbounded");
    if (text == "-unbounded")
        return TTableWords::tr("-unbounded");
    if (text == "n/a")
        return TTableWords::tr("n/a");
    if (text == "open")
        return TTableWords::tr("open");
    return QString::fromStdString(text);
}

QStringList LoadColumns() {
    return {TTableWords::tr("Load (Ω)"),    TTableWords::tr("Q"),
            TTableWords::tr("f0 (Hz)"),     TTableWords::tr("Gain at F (dB)"),
            TTableWords::tr("−3 dB (Hz)"),  TTableWords::tr("Peak (dB)"),
            TTableWords::tr("Peak at (Hz)")};
}

// The library's words for a peak, with "none" and "flat" in the user's
// language.
std::pair<QString, QString> PeakCells(const std::optional<design::TPeak>& peak,
                                      const design::TReportWords& w) {
    const auto [height, at] = w.PeakCells(peak);
    const auto word = [](const std::string& text) {
        if (text == "none")
            return TTableWords::tr("none");
        if (text == "flat")
            return TTableWords::tr("flat");
        if (text == "-")
            return QStringLiteral("–");
        return Cell(text);
    };
    return {word(height), word(at)};
}

QList<QStringList> LoadRows(const std::vector<design::TLoadResponse>& loads,
                            const design::TReportWords& w) {
    QList<QStringList> rows;
    for (const design::TLoadResponse& row : loads) {
        const auto [peak, peakAt] = PeakCells(row.peak, w);
        rows.append({Cell(w.Load(row.load_ohm)), Cell(w.Part(row.Q)), Cell(w.Frequency(row.f0_Hz)),
                     Cell(w.Db(row.gainAtF_dB)), Cell(w.Frequency(row.fMinus3dB_Hz)), peak,
                     peakAt});
    }
    return rows;
}

QString DcrNote(double dcr_ohm, const design::TReportWords& w) {
    return dcr_ohm > 0
               ? TTableWords::tr("With a DCR of %1 Ω in each inductor.").arg(Cell(w.Load(dcr_ohm)))
               : TTableWords::tr("Without DCR.");
}

QString LayoutName(design::TBridgeLayout layout) {
    switch (layout) {
    case design::TBridgeLayout::Across:
        return TTableWords::tr("Split, C across the load");
    case design::TBridgeLayout::ToGround:
        return TTableWords::tr("Split, C from each side to ground");
    case design::TBridgeLayout::Given:
        break;
    }
    return TTableWords::tr("In hand");
}

QString Fitted(double value, const design::TReportWords& w) {
    return value > 0 ? Cell(w.Fitted(value)) : QStringLiteral("–");
}

QString Modulation(design::TModulation modulation) {
    const std::string_view name = design::ModulationName(modulation);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void AddBridgeTables(QList<TResultTable>& tables, const design::TReport& report,
                     const design::TReportWords& w) {
    const design::TBridgeReport& bridge = *report.bridge;
    TResultTable layouts{
        TTableWords::tr("Bridge"),
        {TTableWords::tr("Layout"), TTableWords::tr("L per leg (µH)"),
         TTableWords::tr("C across (µF)"), TTableWords::tr("C to ground (µF)"),
         TTableWords::tr("f0 (Hz)"), TTableWords::tr("Q")},
        {},
        TTableWords::tr("%1 modulation. The filter split over two legs is L/2 per leg and C "
                        "across the load or 2C from each side to ground; f0 and Q are the "
                        "differential mode's at the nominal load, lossless.")
            .arg(Modulation(bridge.modulation))};
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        layouts.rows.append({LayoutName(layout.layout), Cell(w.Part(layout.parts.Lleg_uH)),
                             Fitted(layout.parts.Cacross_uF, w), Fitted(layout.parts.Cground_uF, w),
                             Cell(w.Frequency(layout.f0_Hz)), Cell(w.Part(layout.Q))});
        if (layout.butterworth)
            layouts.rows.append({TTableWords::tr("  Butterworth"),
                                 Cell(w.Part(layout.butterworth->Lleg_uH)),
                                 Fitted(layout.butterworth->Cacross_uF, w),
                                 Fitted(layout.butterworth->Cground_uF, w), QString(), QString()});
    }
    tables.append(layouts);

    const QString legs = report.dcr_ohm > 0 ? TTableWords::tr("With a DCR of %1 Ω in the two legs.")
                                                  .arg(Cell(w.Load(2 * report.dcr_ohm)))
                                            : TTableWords::tr("Without DCR.");
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        // The two splits share their differential mode: one table for both.
        if (layout.layout == design::TBridgeLayout::ToGround)
            continue;
        const bool given = layout.layout == design::TBridgeLayout::Given;
        tables.append(
            {given ? TTableWords::tr("Bridge in hand: loads") : TTableWords::tr("Bridge: loads"),
             LoadColumns(), LoadRows(layout.loads, w),
             (given ? TTableWords::tr("Across the bridge in hand.")
                    : TTableWords::tr("Across the bridge, either split.")) +
                 QLatin1Char(' ') + legs});
    }

    TResultTable common{
        TTableWords::tr("Common mode"),
        {TTableWords::tr("Layout"), TTableWords::tr("f_cm (Hz)"), TTableWords::tr("Q_cm")},
        {},
        {}};
    QStringList notes;
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        const design::TCommonModeReport& mode = layout.commonMode;
        if (!mode.f0_Hz) {
            common.rows.append(
                {LayoutName(layout.layout), TTableWords::tr("none"), QStringLiteral("–")});
            notes.append(
                TTableWords::tr("%1: a capacitor across the load alone filters no common mode.")
                    .arg(LayoutName(layout.layout)));
            continue;
        }
        common.rows.append(
            {LayoutName(layout.layout), Cell(w.Frequency(*mode.f0_Hz)), Cell(w.Part(*mode.Q))});
        if (mode.atDifferentialF0)
            notes.append(TTableWords::tr(
                             "%1: f_cm lands on the filter's own f0, %2 Hz, at the top of its pass "
                             "band.")
                             .arg(LayoutName(layout.layout), Cell(w.Frequency(*mode.f0_Hz))));
    }
    common.note = (TTableWords::tr("Both outputs moving together.") + QLatin1Char(' ') +
                   DcrNote(report.dcr_ohm, w) + QLatin1Char(' ') + notes.join(QLatin1Char(' ')))
                      .trimmed();
    tables.append(common);
}

} // namespace

QList<TResultTable> ResultTables(const design::TReport& report, const design::TWindowTexts& window,
                                 const TFormatSettings& settings) {
    const design::TReportWords w{settings};
    QList<TResultTable> tables;
    const bool inHand = report.partsInHand.has_value();

    TResultTable summary{
        TTableWords::tr("Summary"), {TTableWords::tr("Figure"), TTableWords::tr("Value")}, {}, {}};
    summary.rows.append({TTableWords::tr("Load resistance R (Ω)"), Cell(w.Load(report.R_ohm))});
    summary.rows.append({TTableWords::tr("Cut-off frequency F (Hz)"), Cell(w.Load(report.F_Hz))});
    summary.rows.append({inHand ? TTableWords::tr("f0 at R, lossless, parts in hand (Hz)")
                                : TTableWords::tr("f0 at R, lossless (Hz)"),
                         Cell(w.Frequency(report.f0_Hz))});
    summary.rows.append({inHand ? TTableWords::tr("Q at R, lossless, parts in hand")
                                : TTableWords::tr("Q at R, lossless"),
                         Cell(w.Part(report.Q))});
    if (report.dcr_ohm > 0) {
        summary.rows.append(
            {TTableWords::tr("DCR of each inductor (Ω)"), Cell(w.Load(report.dcr_ohm))});
        // The report's own figure for the bridge's two legs in series.
        if (report.bridge)
            summary.rows.append({TTableWords::tr("Bridge: DCR of the two legs (Ω)"),
                                 Cell(w.Load(2 * report.dcr_ohm))});
    }
    if (report.fsw_Hz) {
        summary.rows.append(
            {TTableWords::tr("Switching frequency fsw (Hz)"), Cell(w.Frequency(*report.fsw_Hz))});
        summary.rows.append({TTableWords::tr("Attenuation at fsw, nominal load (dB)"),
                             Cell(w.Db(*report.attenuationAtFsw_dB))});
        if (report.bridge)
            summary.rows.append({TTableWords::tr("Bridge: differential ripple at (Hz)"),
                                 Cell(w.Frequency(*report.bridge->differentialRipple_Hz))});
    }
    tables.append(summary);

    TResultTable filter{TTableWords::tr("Filter"),
                        {QString(), TTableWords::tr("L (µH)"), TTableWords::tr("C (µF)")},
                        {},
                        {}};
    filter.rows.append({TTableWords::tr("Korvane's window shows"), QString::fromStdString(window.L),
                        QString::fromStdString(window.C)});
    filter.rows.append(
        {TTableWords::tr("Stored value"), Cell(w.Part(report.L_uH)), Cell(w.Part(report.C_uF))});
    filter.rows.append({TTableWords::tr("Butterworth"), Cell(w.Part(report.butterworth.L_uH)),
                        Cell(w.Part(report.butterworth.C_uF))});
    filter.rows.append({TTableWords::tr("Stored vs Butterworth (%)"),
                        Cell(w.Part(report.Ldeviation_percent)),
                        Cell(w.Part(report.Cdeviation_percent))});
    if (const auto& given = report.partsInHand) {
        filter.rows.append({TTableWords::tr("In hand"), Cell(w.Part(given->parts.L_uH)),
                            Cell(w.Part(given->parts.C_uF))});
        filter.rows.append({TTableWords::tr("In hand vs Butterworth (%)"),
                            Cell(w.Part(given->Ldeviation_percent)),
                            Cell(w.Part(given->Cdeviation_percent))});
    }
    tables.append(filter);

    tables.append({TTableWords::tr("Loads"), LoadColumns(), LoadRows(report.loads, w),
                   (inHand ? TTableWords::tr("The parts in hand.") + QLatin1Char(' ') : QString()) +
                       DcrNote(report.dcr_ohm, w)});

    if (report.bridge)
        AddBridgeTables(tables, report, w);

    const std::string_view series = design::SeriesName(report.parts.series);
    TResultTable standard{
        TTableWords::tr("Standard values"),
        {QString(), TTableWords::tr("L (µH)"), TTableWords::tr("C (µF)"),
         TTableWords::tr("f0 (Hz)"), TTableWords::tr("Q")},
        {},
        TTableWords::tr("Series %1.")
            .arg(QString::fromLatin1(series.data(), static_cast<qsizetype>(series.size())))};
    auto choiceRows = [&](const QString& prefix, const design::TSeriesChoice& choice) {
        auto pairRow = [&](const QString& name, const design::TPartPair& pair) {
            standard.rows.append({prefix.isEmpty() ? name : prefix + QStringLiteral(", ") + name,
                                  Cell(w.Part(pair.L_uH)), Cell(w.Part(pair.C_uF)),
                                  Cell(w.Frequency(pair.f0_Hz)), Cell(w.Part(pair.Q))});
        };
        pairRow(TTableWords::tr("nearest"), choice.nearest);
        if (choice.bestNeighbour)
            pairRow(TTableWords::tr("best neighbour"), *choice.bestNeighbour);
        else
            standard.note +=
                QLatin1Char(' ') +
                (prefix.isEmpty()
                     ? TTableWords::tr("No neighbouring pair has f0 within 10 % of F.")
                     : TTableWords::tr("%1: no neighbouring pair has f0 within 10 % of F.")
                           .arg(prefix));
    };
    choiceRows(QString(), report.parts);
    if (report.bridge) {
        for (const design::TBridgeLayoutReport& layout : report.bridge->layouts) {
            if (layout.standard)
                choiceRows(layout.layout == design::TBridgeLayout::Across
                               ? TTableWords::tr("BTL, C across")
                               : TTableWords::tr("BTL, C to ground"),
                           *layout.standard);
        }
        standard.note +=
            QLatin1Char(' ') + TTableWords::tr("BTL: L per leg and the capacitor fitted, f0 and Q "
                                               "of the differential mode.");
    }
    tables.append(standard);

    if (report.fsw_Hz && report.bridge) {
        const design::TBridgeReport& bridge = *report.bridge;
        TResultTable switching{
            TTableWords::tr("Switching"),
            {TTableWords::tr("Layout"), TTableWords::tr("Differential (dB)"),
             TTableWords::tr("Common mode (dB)")},
            {},
            TTableWords::tr(
                "Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz.")
                .arg(Modulation(bridge.modulation),
                     Cell(w.Frequency(*bridge.differentialRipple_Hz)),
                     Cell(w.Frequency(*report.fsw_Hz)))};
        for (const design::TBridgeLayoutReport& layout : bridge.layouts)
            switching.rows.append({LayoutName(layout.layout),
                                   Cell(w.Db(*layout.differentialAttenuation_dB)),
                                   Cell(w.Db(*layout.commonMode.attenuationAtFsw_dB))});
        tables.append(switching);
    }
    return tables;
}

} // namespace korvane::designer
