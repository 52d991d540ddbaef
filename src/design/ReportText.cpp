// The report's typed blocks in English, as the text report writes them:
// the wordings, the words and the numbers in NumberWords' digits, the lines
// and the aligned tables.

#include "design/ReportModel.h"

#include <algorithm>
#include <string_view>

#include "design/NumberWords.h"

namespace korvane::design {

const char* KeyText(TKey key) {
    switch (key) {
    case TKey::Title:
        return "Filter report for R = %1 ohm, F = %2 Hz";
    case TKey::Blank:
        return "";
    case TKey::ColumnL:
        return "L (uH)";
    case TKey::ColumnC:
        return "C (uF)";
    case TKey::RowWindowShows:
        return "Window shows";
    case TKey::RowStoredValue:
        return "Stored value";
    case TKey::RowButterworth:
        return "Butterworth";
    case TKey::RowStoredVsButterworth:
        return "Stored vs Butterworth (%)";
    case TKey::RowInHand:
        return "In hand";
    case TKey::RowInHandVsButterworth:
        return "In hand vs Butterworth (%)";
    case TKey::Nominal:
        return "Nominal load, lossless: f0 = %1 Hz, Q = %2";
    case TKey::NominalInHand:
        return "Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2";
    case TKey::Zobel:
        return "Zobel network across the load (across a bridge): %1 ohm + %2 uF, in every "
               "response below.";
    case TKey::Dcr:
        return "DCR %1 ohm";
    case TKey::NoDcr:
        return "no DCR";
    case TKey::Loads:
        return "Loads, %1:";
    case TKey::LoadsInHand:
        return "Loads, parts in hand, %1:";
    case TKey::ColumnLoad:
        return "Load (ohm)";
    case TKey::ColumnQ:
        return "Q";
    case TKey::ColumnF0:
        return "f0 (Hz)";
    case TKey::ColumnGainAtF:
        return "Gain at F (dB)";
    case TKey::ColumnMinus3dB:
        return "-3 dB (Hz)";
    case TKey::ColumnPeak:
        return "Peak (dB)";
    case TKey::ColumnPeakAt:
        return "Peak at (Hz)";
    case TKey::LoadWithInductance:
        return "%1 + %2 uH";
    case TKey::BridgeIntro:
        return "Bridge-tied load (BTL), %1 modulation: the filter split over the two legs,\n"
               "  L/2 per leg and C across the load or 2C from each side to ground:";
    case TKey::ColumnLPerLeg:
        return "L per leg (uH)";
    case TKey::ColumnCAcross:
        return "C across (uF)";
    case TKey::ColumnCToGround:
        return "C to ground (uF)";
    case TKey::LayoutAcross:
        return "Split, C across";
    case TKey::LayoutToGround:
        return "Split, C to ground";
    case TKey::LayoutInHand:
        return "In hand";
    case TKey::BridgeF0Note:
        return "(f0 and Q: the differential mode at the nominal load, lossless)";
    case TKey::BridgeLoads:
        return "Loads across the bridge, either split, %1 in the two legs:";
    case TKey::BridgeLoadsInHand:
        return "Loads across the bridge in hand, %1 in the two legs:";
    case TKey::CommonMode:
        return "Common mode (both outputs together), %1 per leg:";
    case TKey::ColumnFcm:
        return "f_cm (Hz)";
    case TKey::ColumnQcm:
        return "Q_cm";
    case TKey::NoCommonMode:
        return "%1: a capacitor across the load filters no common mode.";
    case TKey::CommonModeAtF0:
        return "%1: f_cm lands on f0 (%2 Hz), the top of the pass band.";
    case TKey::StandardValues:
        return "Standard values (%1):";
    case TKey::RowNearest:
        return "Nearest";
    case TKey::RowBestNeighbour:
        return "Best neighbour";
    case TKey::RowLayoutNearest:
        return "%1, nearest";
    case TKey::RowLayoutBestNeighbour:
        return "%1, best neighbour";
    case TKey::StandardAcross:
        return "BTL, C across";
    case TKey::StandardToGround:
        return "BTL, C to ground";
    case TKey::NoNeighbour:
        return "No neighbouring pair has f0 within 10 % of F.";
    case TKey::LayoutNoNeighbour:
        return "%1: no neighbouring pair has f0 within 10 % of F.";
    case TKey::StandardBridgeNote:
        return "(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)";
    case TKey::Attenuation:
        return "Attenuation at the switching frequency %1 Hz, nominal load: %2 dB";
    case TKey::BridgeAttenuation:
        return "Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:";
    case TKey::ColumnDifferential:
        return "Differential (dB)";
    case TKey::ColumnCommonMode:
        return "Common mode (dB)";
    case TKey::Output:
        return "At the nominal load: the filter's output impedance seen from the load, the\n"
               "response's phase and group delay:";
    case TKey::OutputZobel:
        return "At the nominal load: the filter's output impedance seen from the load, the\n"
               "response's phase and group delay (with the Zobel network):";
    case TKey::ColumnSingleEnded:
        return "Single-ended";
    case TKey::ColumnBridgeEitherSplit:
        return "BTL, either split";
    case TKey::ColumnBridgeInHand:
        return "BTL in hand";
    case TKey::RowZout1kHz:
        return "|Z_out| at 1,000 Hz (ohm)";
    case TKey::RowZoutAt:
        return "|Z_out| at %1 Hz (ohm)";
    case TKey::RowPhaseAtF:
        return "Phase at F (deg)";
    case TKey::RowGroupDelayDc:
        return "Group delay at DC (us)";
    case TKey::RowGroupDelayF:
        return "Group delay at F (us)";
    case TKey::Ratings:
        return "Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,";
    case TKey::RatingsRest:
        return "%1:";
    case TKey::RatingsRestBridge:
        return "%1, bridge %2:";
    case TKey::RatingsRestRipple:
        return "%1; ripples peak to peak:";
    case TKey::RatingsRestBridgeRipple:
        return "%1, bridge %2; ripples peak to peak:";
    case TKey::ColumnBridgeAcross:
        return "BTL across";
    case TKey::ColumnBridgeToGround:
        return "BTL to ground";
    case TKey::RowPeakCurrent:
        return "Peak load current (A)";
    case TKey::RowPeakVoltage:
        return "Peak load voltage (V)";
    case TKey::RowSinePower:
        return "Sine power (W)";
    case TKey::RowDifferentialRipple:
        return "Differential ripple (A)";
    case TKey::RowRippleAt:
        return "at (Hz)";
    case TKey::RowCommonModeRipple:
        return "Common-mode ripple (A)";
    case TKey::RowInductorRipple:
        return "Inductor ripple (A)";
    case TKey::RowSaturation:
        return "Saturation, at least (A)";
    case TKey::RowInductorRms:
        return "Inductor RMS current (A)";
    case TKey::RowDcrLoss:
        return "DCR loss, each (W)";
    case TKey::RowZobelPower:
        return "Zobel resistor at F (W)";
    case TKey::RatingsNeedFsw:
        return "(the ripple, the saturation and RMS currents and the DCR loss need --fsw)";
    case TKey::ColumnCapacitors:
        return "Capacitors";
    case TKey::ColumnVoltage:
        return "Voltage (V)";
    case TKey::ColumnRmsAtF:
        return "RMS at F (A)";
    case TKey::ColumnRipple:
        return "Ripple (V p-p)";
    case TKey::RowBridgeAcross:
        return "BTL, across";
    case TKey::RowBridgeToGround:
        return "BTL, to ground (each)";
    case TKey::RowInHandAcross:
        return "In hand, across";
    case TKey::RowInHandToGround:
        return "In hand, to ground (each)";
    case TKey::VoltageBipolar:
        return "-%1 to %1";
    case TKey::VoltageUnipolar:
        return "0 to %1";
    case TKey::BipolarNote:
        return "(across a bridge's load the voltage reverses: a non-polarised part)";
    case TKey::TextbookNote:
        return "(the figures above follow the textbook conventions, a quick check that\n"
               "  errs low: a sine at audio frequencies into the nominal load alone, and\n"
               "  the ripple PVCC / (4 L fsw) of a constant output)";
    case TKey::WorstCase:
        return "Worst case of the circuit from %1 to %2 Hz over the loads, open aside\n"
               "(full-scale sines, the ripple at each instant's duty on top):";
    case TKey::WorstCaseNoRipple:
        return "Worst case of the circuit from %1 to %2 Hz over the loads, open aside\n"
               "(full-scale sines; the ripple needs --fsw):";
    case TKey::ColumnWorst:
        return "Worst";
    case TKey::ColumnAtHz:
        return "at (Hz)";
    case TKey::ColumnAtM:
        return "at m";
    case TKey::RowWorstInductorPeak:
        return "Inductor peak current (A)";
    case TKey::RowWorstInductorRms:
        return "Inductor RMS current (A)";
    case TKey::RowWorstLoadPeak:
        return "Load peak voltage (V)";
    case TKey::RowWorstZobel:
        return "Zobel resistor (W)";
    case TKey::RowAcrossHighest:
        return "Across the load, highest (V)";
    case TKey::RowAcrossLowest:
        return "Across the load, lowest (V)";
    case TKey::RowAcrossRms:
        return "Across the load, RMS (A)";
    case TKey::RowToGroundHighest:
        return "To ground, highest (V)";
    case TKey::RowToGroundLowest:
        return "To ground, lowest (V)";
    case TKey::RowToGroundRms:
        return "To ground, RMS (A)";
    case TKey::RowOpenInductorPeak:
        return "Open output, inductor peak (A)";
    case TKey::RowOpenOutputPeak:
        return "Open output, its peak voltage (V)";
    case TKey::OpenOutput:
        return "(an open output is rated apart: only the DCR and the Zobel network bound\n"
               "  its resonance)";
    case TKey::SteadyRipple:
        return "Ripple in the exact periodic steady state at %1 ohm, at its worst over the\n"
               "modulation index m from 0 to 1:";
    case TKey::RowSteadyInductor:
        return "Inductor ripple (A p-p)";
    case TKey::RowSteadyAcross:
        return "Across the load (V p-p)";
    case TKey::RowSteadyToGround:
        return "To ground (V p-p)";
    case TKey::RowResidual:
        return "Residual at the load (mV RMS)";
    case TKey::RowResidualDbv:
        return "Residual at the load (dBV)";
    case TKey::RowCommonResidual:
        return "Common-mode residual (mV RMS)";
    case TKey::RowCommonResidualDbv:
        return "Common-mode residual (dBV)";
    case TKey::TolerancesL:
        return "Tolerances L +-%1 %: the four corners at the nominal load,";
    case TKey::TolerancesC:
        return "Tolerances C +-%1 %: the four corners at the nominal load,";
    case TKey::TolerancesLC:
        return "Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,";
    case TKey::TolerancesRest:
        return "with the DCR:";
    case TKey::TolerancesRestZobel:
        return "with the DCR (the gain at F with the Zobel network):";
    case TKey::ColumnLowest:
        return "Lowest";
    case TKey::ColumnHighest:
        return "Highest";
    case TKey::ColumnCorner:
        return "Corner";
    case TKey::RowF0:
        return "f0 (Hz)";
    case TKey::RowQ:
        return "Q";
    case TKey::RowGainAtF:
        return "Gain at F (dB)";
    case TKey::CornerLHigh:
        return "L +%1 %";
    case TKey::CornerLLow:
        return "L -%1 %";
    case TKey::CornerCHigh:
        return "C +%1 %";
    case TKey::CornerCLow:
        return "C -%1 %";
    case TKey::CornerBoth:
        return "%1, %2";
    }
    return "";
}

namespace {

const char* WordText(TWord word) {
    switch (word) {
    case TWord::Unbounded:
        return "unbounded";
    case TWord::MinusUnbounded:
        return "-unbounded";
    case TWord::NotAvailable:
        return "n/a";
    case TWord::Open:
        return "open";
    case TWord::None:
        return "none";
    case TWord::Flat:
        return "flat";
    case TWord::NotFitted:
    case TWord::Missing:
        break;
    }
    return "-";
}

std::string NumberText(double value, TNumberStyle style, const TFormatSettings& settings) {
    switch (style) {
    case TNumberStyle::Part:
        return SignificantText(value, kPartDigits, settings);
    case TNumberStyle::Frequency:
    case TNumberStyle::Rating:
        return SignificantText(value, kFrequencyDigits, settings);
    case TNumberStyle::Standard:
        return CompactText(value, kPartDigits, settings);
    case TNumberStyle::Db:
        return FixedText(value, kDbDecimals, settings);
    case TNumberStyle::Load:
        return CompactText(value, kCompactDigits, settings);
    case TNumberStyle::Phase:
        break;
    }
    return FixedText(value, kPhaseDecimals, settings);
}

// Characters on the screen: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}
} // namespace

std::string CellText(const TReportCell& cell, const TFormatSettings& settings) {
    std::string out(static_cast<std::size_t>(2 * cell.indent), ' ');
    switch (cell.kind) {
    case TReportCell::TKind::Empty:
        return out;
    case TReportCell::TKind::Number:
        return out + NumberText(cell.value, cell.style, settings);
    case TReportCell::TKind::Word:
        return out + WordText(cell.word);
    case TReportCell::TKind::Text:
        return out + cell.text;
    case TReportCell::TKind::Phrase:
        break;
    }
    const std::string_view pattern = KeyText(cell.key);
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%' || pattern[i + 1] < '1' || pattern[i + 1] > '9')
            continue;
        out.append(pattern.substr(start, i - start));
        const auto arg = static_cast<std::size_t>(pattern[i + 1] - '1');
        if (arg < cell.args.size())
            out += CellText(cell.args[arg], settings);
        start = ++i + 1;
    }
    out.append(pattern.substr(start));
    return out;
}

std::string LineText(const TReportLine& line, const TFormatSettings& settings) {
    std::string out(static_cast<std::size_t>(line.indent), ' ');
    if (line.parts.size() == 2) {
        // A line that would pass 80 bytes breaks between its two parts.
        const std::string head = CellText(line.parts[0], settings);
        const std::string rest = CellText(line.parts[1], settings);
        return out + head + (head.size() + 1 + rest.size() > 80 ? "\n" : " ") + rest + '\n';
    }
    for (std::size_t i = 0; i < line.parts.size(); ++i)
        out += (i > 0 ? " " : "") + CellText(line.parts[i], settings);
    return out + '\n';
}

std::string TableText(const TReportTable& table, const TFormatSettings& settings) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(table.rows.size());
    for (const auto& row : table.rows) {
        std::vector<std::string> cells;
        cells.reserve(row.size());
        for (const TReportCell& cell : row)
            cells.push_back(CellText(cell, settings));
        rows.push_back(std::move(cells));
    }
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    }
    const std::string indent(static_cast<std::size_t>(table.indent), ' ');
    std::string out;
    for (const auto& row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - Width(row[i]), ' ');
            if (i == 0)
                line += row[i] + pad;
            else
                line += "  " + pad + row[i];
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
    }
    return out;
}
} // namespace korvane::design
