#include "designer/ResultTables.h"

#include <QCoreApplication>

namespace korvane::designer {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ResultTables", text);
}

// A figure in the library's words; the words it writes for what has no
// number are given in the user's language.
QString Cell(const std::string& text) {
    if (text == "unbounded")
        return Tr("unbounded");
    if (text == "-unbounded")
        return Tr("-unbounded");
    if (text == "n/a")
        return Tr("n/a");
    if (text == "open")
        return Tr("open");
    return QString::fromStdString(text);
}

QStringList LoadColumns() {
    return {Tr("Load (Ω)"),   Tr("Q"),         Tr("f0 (Hz)"),     Tr("Gain at F (dB)"),
            Tr("−3 dB (Hz)"), Tr("Peak (dB)"), Tr("Peak at (Hz)")};
}

// The library's words for a peak, with "none" and "flat" in the user's
// language.
std::pair<QString, QString> PeakCells(const std::optional<design::TPeak>& peak,
                                      const design::TReportWords& w) {
    const auto [height, at] = w.PeakCells(peak);
    const auto word = [](const std::string& text) {
        if (text == "none")
            return Tr("none");
        if (text == "flat")
            return Tr("flat");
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
    return dcr_ohm > 0 ? Tr("With a DCR of %1 Ω in each inductor.").arg(Cell(w.Load(dcr_ohm)))
                       : Tr("Without DCR.");
}

QString LayoutName(design::TBridgeLayout layout) {
    switch (layout) {
    case design::TBridgeLayout::Across:
        return Tr("Split, C across the load");
    case design::TBridgeLayout::ToGround:
        return Tr("Split, C from each side to ground");
    case design::TBridgeLayout::Given:
        break;
    }
    return Tr("In hand");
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
    TResultTable layouts{Tr("Bridge"),
                         {Tr("Layout"), Tr("L per leg (µH)"), Tr("C across (µF)"),
                          Tr("C to ground (µF)"), Tr("f0 (Hz)"), Tr("Q")},
                         {},
                         Tr("%1 modulation. The filter split over two legs is L/2 per leg and C "
                            "across the load or 2C from each side to ground; f0 and Q are the "
                            "differential mode's at the nominal load, lossless.")
                             .arg(Modulation(bridge.modulation))};
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        layouts.rows.append({LayoutName(layout.layout), Cell(w.Part(layout.parts.Lleg_uH)),
                             Fitted(layout.parts.Cacross_uF, w), Fitted(layout.parts.Cground_uF, w),
                             Cell(w.Frequency(layout.f0_Hz)), Cell(w.Part(layout.Q))});
        if (layout.butterworth)
            layouts.rows.append({Tr("  Butterworth"), Cell(w.Part(layout.butterworth->Lleg_uH)),
                                 Fitted(layout.butterworth->Cacross_uF, w),
                                 Fitted(layout.butterworth->Cground_uF, w), QString(), QString()});
    }
    tables.append(layouts);

    const QString legs =
        report.dcr_ohm > 0
            ? Tr("With a DCR of %1 Ω in the two legs.").arg(Cell(w.Load(2 * report.dcr_ohm)))
            : Tr("Without DCR.");
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        // The two splits share their differential mode: one table for both.
        if (layout.layout == design::TBridgeLayout::ToGround)
            continue;
        const bool given = layout.layout == design::TBridgeLayout::Given;
        tables.append(
            {given ? Tr("Bridge in hand: loads") : Tr("Bridge: loads"), LoadColumns(),
             LoadRows(layout.loads, w),
             (given ? Tr("Across the bridge in hand.") : Tr("Across the bridge, either split.")) +
                 QLatin1Char(' ') + legs});
    }

    TResultTable common{Tr("Common mode"), {Tr("Layout"), Tr("f_cm (Hz)"), Tr("Q_cm")}, {}, {}};
    QStringList notes;
    for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
        const design::TCommonModeReport& mode = layout.commonMode;
        if (!mode.f0_Hz) {
            common.rows.append({LayoutName(layout.layout), Tr("none"), QStringLiteral("–")});
            notes.append(Tr("%1: a capacitor across the load alone filters no common mode.")
                             .arg(LayoutName(layout.layout)));
            continue;
        }
        common.rows.append(
            {LayoutName(layout.layout), Cell(w.Frequency(*mode.f0_Hz)), Cell(w.Part(*mode.Q))});
        if (mode.atDifferentialF0)
            notes.append(Tr("%1: f_cm lands on the filter's own f0, %2 Hz, at the top of its pass "
                            "band.")
                             .arg(LayoutName(layout.layout), Cell(w.Frequency(*mode.f0_Hz))));
    }
    common.note = (Tr("Both outputs moving together.") + QLatin1Char(' ') +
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

    TResultTable summary{Tr("Summary"), {Tr("Figure"), Tr("Value")}, {}, {}};
    summary.rows.append({Tr("Load resistance R (Ω)"), Cell(w.Load(report.R_ohm))});
    summary.rows.append({Tr("Cut-off frequency F (Hz)"), Cell(w.Load(report.F_Hz))});
    summary.rows.append(
        {inHand ? Tr("f0 at R, lossless, parts in hand (Hz)") : Tr("f0 at R, lossless (Hz)"),
         Cell(w.Frequency(report.f0_Hz))});
    summary.rows.append({inHand ? Tr("Q at R, lossless, parts in hand") : Tr("Q at R, lossless"),
                         Cell(w.Part(report.Q))});
    if (report.dcr_ohm > 0)
        summary.rows.append({Tr("DCR of each inductor (Ω)"), Cell(w.Load(report.dcr_ohm))});
    if (report.fsw_Hz) {
        summary.rows.append(
            {Tr("Switching frequency fsw (Hz)"), Cell(w.Frequency(*report.fsw_Hz))});
        summary.rows.append(
            {Tr("Attenuation at fsw, nominal load (dB)"), Cell(w.Db(*report.attenuationAtFsw_dB))});
        if (report.bridge)
            summary.rows.append({Tr("Bridge: differential ripple at (Hz)"),
                                 Cell(w.Frequency(*report.bridge->differentialRipple_Hz))});
    }
    tables.append(summary);

    TResultTable filter{Tr("Filter"), {QString(), Tr("L (µH)"), Tr("C (µF)")}, {}, {}};
    filter.rows.append({Tr("Korvane's window shows"), QString::fromStdString(window.L),
                        QString::fromStdString(window.C)});
    filter.rows.append({Tr("Stored value"), Cell(w.Part(report.L_uH)), Cell(w.Part(report.C_uF))});
    filter.rows.append({Tr("Butterworth"), Cell(w.Part(report.butterworth.L_uH)),
                        Cell(w.Part(report.butterworth.C_uF))});
    filter.rows.append({Tr("Stored vs Butterworth (%)"), Cell(w.Part(report.Ldeviation_percent)),
                        Cell(w.Part(report.Cdeviation_percent))});
    if (const auto& given = report.partsInHand) {
        filter.rows.append(
            {Tr("In hand"), Cell(w.Part(given->parts.L_uH)), Cell(w.Part(given->parts.C_uF))});
        filter.rows.append({Tr("In hand vs Butterworth (%)"),
                            Cell(w.Part(given->Ldeviation_percent)),
                            Cell(w.Part(given->Cdeviation_percent))});
    }
    tables.append(filter);

    tables.append({Tr("Loads"), LoadColumns(), LoadRows(report.loads, w),
                   (inHand ? Tr("The parts in hand.") + QLatin1Char(' ') : QString()) +
                       DcrNote(report.dcr_ohm, w)});

    if (report.bridge)
        AddBridgeTables(tables, report, w);

    const std::string_view series = design::SeriesName(report.parts.series);
    TResultTable standard{
        Tr("Standard values"),
        {QString(), Tr("L (µH)"), Tr("C (µF)"), Tr("f0 (Hz)"), Tr("Q")},
        {},
        Tr("Series %1.")
            .arg(QString::fromLatin1(series.data(), static_cast<qsizetype>(series.size())))};
    auto choiceRows = [&](const QString& prefix, const design::TSeriesChoice& choice) {
        auto pairRow = [&](const QString& name, const design::TPartPair& pair) {
            standard.rows.append({prefix.isEmpty() ? name : prefix + QStringLiteral(", ") + name,
                                  Cell(w.Part(pair.L_uH)), Cell(w.Part(pair.C_uF)),
                                  Cell(w.Frequency(pair.f0_Hz)), Cell(w.Part(pair.Q))});
        };
        pairRow(Tr("nearest"), choice.nearest);
        if (choice.bestNeighbour)
            pairRow(Tr("best neighbour"), *choice.bestNeighbour);
        else
            standard.note +=
                QLatin1Char(' ') +
                (prefix.isEmpty()
                     ? Tr("No neighbouring pair has f0 within 10 % of F.")
                     : Tr("%1: no neighbouring pair has f0 within 10 % of F.").arg(prefix));
    };
    choiceRows(QString(), report.parts);
    if (report.bridge) {
        for (const design::TBridgeLayoutReport& layout : report.bridge->layouts) {
            if (layout.standard)
                choiceRows(layout.layout == design::TBridgeLayout::Across ? Tr("BTL, C across")
                                                                          : Tr("BTL, C to ground"),
                           *layout.standard);
        }
        standard.note += QLatin1Char(' ') + Tr("BTL: L per leg and the capacitor fitted, f0 and Q "
                                               "of the differential mode.");
    }
    tables.append(standard);

    if (report.fsw_Hz && report.bridge) {
        const design::TBridgeReport& bridge = *report.bridge;
        TResultTable switching{
            Tr("Switching"),
            {Tr("Layout"), Tr("Differential (dB)"), Tr("Common mode (dB)")},
            {},
            Tr("Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz.")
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
