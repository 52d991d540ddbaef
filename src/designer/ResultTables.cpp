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

QList<QStringList> LoadRows(const std::vector<design::TLoadResponse>& loads,
                            const design::TReportWords& w) {
    QList<QStringList> rows;
    for (const design::TLoadResponse& row : loads) {
        QString peak = Tr("none");
        QString peakAt = QStringLiteral("–");
        if (row.peak) {
            peak = Cell(w.Db(row.peak->height_dB));
            peakAt = Cell(w.Frequency(row.peak->f_Hz));
        }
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

} // namespace

QList<TResultTable> ResultTables(const design::TReport& report, const design::TWindowTexts& window,
                                 const TFormatSettings& settings) {
    const design::TReportWords w{settings};
    QList<TResultTable> tables;

    TResultTable summary{Tr("Summary"), {Tr("Figure"), Tr("Value")}, {}, {}};
    summary.rows.append({Tr("Load resistance R (Ω)"), Cell(w.Load(report.R_ohm))});
    summary.rows.append({Tr("Cut-off frequency F (Hz)"), Cell(w.Load(report.F_Hz))});
    summary.rows.append({Tr("f0 at R, lossless (Hz)"), Cell(w.Frequency(report.f0_Hz))});
    summary.rows.append({Tr("Q at R, lossless"), Cell(w.Part(report.Q))});
    if (report.dcr_ohm > 0)
        summary.rows.append({Tr("DCR of each inductor (Ω)"), Cell(w.Load(report.dcr_ohm))});
    if (report.fsw_Hz) {
        summary.rows.append(
            {Tr("Switching frequency fsw (Hz)"), Cell(w.Frequency(*report.fsw_Hz))});
        summary.rows.append(
            {Tr("Attenuation at fsw, nominal load (dB)"), Cell(w.Db(*report.attenuationAtFsw_dB))});
        if (report.bridge)
            summary.rows.append({Tr("Bridge: attenuation at fsw, nominal load (dB)"),
                                 Cell(w.Db(*report.bridge->attenuationAtFsw_dB))});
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
    tables.append(filter);

    tables.append(
        {Tr("Loads"), LoadColumns(), LoadRows(report.loads, w), DcrNote(report.dcr_ohm, w)});

    if (report.bridge) {
        const design::TBridgeReport& bridge = *report.bridge;
        TResultTable parts{Tr("Bridge"), {Tr("Figure"), Tr("Value")}, {}, {}};
        parts.rows.append({Tr("L per leg (µH)"), Cell(w.Part(bridge.parts.Lleg_uH))});
        parts.rows.append({Tr("C across the load (µF)"), Cell(w.Part(bridge.parts.Cacross_uF))});
        parts.rows.append(
            {Tr("or C from each side to ground (µF)"), Cell(w.Part(bridge.parts.Cground_uF))});
        parts.rows.append({Tr("f0 at R, lossless (Hz)"), Cell(w.Frequency(bridge.f0_Hz))});
        parts.rows.append({Tr("Q at R, lossless"), Cell(w.Part(bridge.Q))});
        parts.note = Tr("Butterworth at F.");
        tables.append(parts);
        tables.append({Tr("Bridge loads"), LoadColumns(), LoadRows(bridge.loads, w),
                       Tr("Across the bridge.") + QLatin1Char(' ') + DcrNote(report.dcr_ohm, w)});
    }

    const std::string_view series = design::SeriesName(report.parts.series);
    TResultTable standard{
        Tr("Standard values"),
        {QString(), Tr("L (µH)"), Tr("C (µF)"), Tr("f0 (Hz)"), Tr("Q")},
        {},
        Tr("Series %1.")
            .arg(QString::fromLatin1(series.data(), static_cast<qsizetype>(series.size())))};
    auto pairRow = [&](const QString& name, const design::TPartPair& pair) {
        standard.rows.append({name, Cell(w.Part(pair.L_uH)), Cell(w.Part(pair.C_uF)),
                              Cell(w.Frequency(pair.f0_Hz)), Cell(w.Part(pair.Q))});
    };
    pairRow(Tr("Nearest"), report.parts.nearest);
    if (report.parts.bestNeighbour)
        pairRow(Tr("Best neighbour"), *report.parts.bestNeighbour);
    else
        standard.note += QLatin1Char(' ') + Tr("No neighbouring pair has f0 within 10 % of F.");
    tables.append(standard);
    return tables;
}

} // namespace korvane::designer
