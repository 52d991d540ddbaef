// The report's typed blocks in English, as the text report writes them:
// the wordings, the words and the numbers in NumberWords' digits, the lines
// and the aligned tables.

#include "design/ReportModel.h"

#include <algorithm>
#include <string_view>

#include "design/NumberWords.h"

// The designer shows these wordings translated with Qt Linguist; lupdate
// finds them by Qt's own marker, which needs no Qt here.
#define QT_TRANSLATE_NOOP(context, text) text

namespace korvane::design {

// Maps each key to its English pattern, which CellText fills in. The results are string literals,
// so the pointer stays valid for the whole run and callers may keep a view of it. The switch has
// no default, so a compiler can warn when a new key has no wording. Markers are one digit, %1 to
// %9, and count the arguments from one in the order given beside the key in TKey; change a
// wording's markers and the code that builds its arguments together.
const char* KeyText(TKey key) {
    switch (key) {
    case TKey::Title:
        // The marker macro expands to its second argument alone, so it changes nothing at run
        // time. The wording has to stay a plain literal inside it, because lupdate reads the
        // source and cannot see a string put together elsewhere.
        return QT_TRANSLATE_NOOP("ReportKeys", "Filter report for R = %1 ohm, F = %2 Hz");
    case TKey::Blank:
        // Blank stays outside the marker, since there is nothing to translate. CellText gives only
        // the cell's indent for it.
        return "";
    case TKey::ColumnL:
        return QT_TRANSLATE_NOOP("ReportKeys", "L (uH)");
    case TKey::ColumnC:
        return QT_TRANSLATE_NOOP("ReportKeys", "C (uF)");
    case TKey::RowWindowShows:
        return QT_TRANSLATE_NOOP("ReportKeys", "Window shows");
    case TKey::RowStoredValue:
        return QT_TRANSLATE_NOOP("ReportKeys", "Stored value");
    case TKey::RowButterworth:
        return QT_TRANSLATE_NOOP("ReportKeys", "Butterworth");
    case TKey::RowStoredVsButterworth:
        return QT_TRANSLATE_NOOP("ReportKeys", "Stored vs Butterworth (%)");
    case TKey::RowInHand:
        return QT_TRANSLATE_NOOP("ReportKeys", "In hand");
    case TKey::RowInHandVsButterworth:
        return QT_TRANSLATE_NOOP("ReportKeys", "In hand vs Butterworth (%)");
    case TKey::Nominal:
        return QT_TRANSLATE_NOOP("ReportKeys", "Nominal load, lossless: f0 = %1 Hz, Q = %2");
    case TKey::NominalInHand:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2");
    case TKey::Zobel:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "Zobel network across the load (across a bridge): %1 ohm + %2 uF, in every "
            "response below.");
    case TKey::ZobelChosenFor:
        return QT_TRANSLATE_NOOP("ReportKeys", "Chosen by --zobel auto for %1:");
    case TKey::ZobelChosenRule:
        // With these values the network in parallel with R_e and L_e in series is purely
        // resistive, equal to R_e at every frequency. For 6 ohm and 360 uH, C = 0.00036 / 36 = 10
        // uF.
        return QT_TRANSLATE_NOOP("ReportKeys", "R = R_e, C = L_e / R_e^2;");
    case TKey::ZobelChosenLossyRule:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "R = R_e, C = (L_e + L_2) / R_e^2, approximate for the lossy coil;");
    case TKey::ZobelNearest:
        return QT_TRANSLATE_NOOP("ReportKeys", "nearest %1 parts: %2 ohm + %3 uF;");
    case TKey::ZobelDeviationAtF:
        // Only a per cent sign directly followed by 1 to 9 is a marker. The second one here is
        // followed by a space, so CellText copies it as it is and it needs no escape.
        return QT_TRANSLATE_NOOP("ReportKeys", "with it %1 % off R_e at F.");
    case TKey::Dcr:
        // A fragment without a capital or a full stop, because it and NoDcr are put into other
        // wordings as an argument: Loads with this phrase for 0.05 reads "Loads, DCR 0.05 ohm:".
        return QT_TRANSLATE_NOOP("ReportKeys", "DCR %1 ohm");
    case TKey::NoDcr:
        return QT_TRANSLATE_NOOP("ReportKeys", "no DCR");
    case TKey::Loads:
        return QT_TRANSLATE_NOOP("ReportKeys", "Loads, %1:");
    case TKey::LoadsInHand:
        return QT_TRANSLATE_NOOP("ReportKeys", "Loads, parts in hand, %1:");
    case TKey::ColumnLoad:
        return QT_TRANSLATE_NOOP("ReportKeys", "Load (ohm)");
    case TKey::ColumnQ:
        return QT_TRANSLATE_NOOP("ReportKeys", "Q");
    case TKey::ColumnF0:
        return QT_TRANSLATE_NOOP("ReportKeys", "f0 (Hz)");
    case TKey::ColumnGainAtF:
        return QT_TRANSLATE_NOOP("ReportKeys", "Gain at F (dB)");
    case TKey::ColumnMinus3dB:
        return QT_TRANSLATE_NOOP("ReportKeys", "-3 dB (Hz)");
    case TKey::ColumnPeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Peak (dB)");
    case TKey::ColumnPeakAt:
        return QT_TRANSLATE_NOOP("ReportKeys", "Peak at (Hz)");
    case TKey::LoadWithInductance:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1 + %2 uH");
    case TKey::LoadThieleSmall:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1 + %2 uH, fs %3 Hz");
    case TKey::LoadMeasured:
        return QT_TRANSLATE_NOOP("ReportKeys", "file %1");
    case TKey::MeasuredRange:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "File %1: measured %2 to %3 Hz; held below, the coil model above:");
    case TKey::MeasuredCoil:
        // The two leading spaces belong to the wording, so they are there whatever indent the line
        // is given. Translations need them too.
        return QT_TRANSLATE_NOOP("ReportKeys", "  R_e %1 ohm, L_e %2 uH, R_2 %3 ohm, L_2 %4 uH.");
    case TKey::BridgeIntro:
        // The line break and the spaces after it are part of the wording, since LineText indents
        // only the start of a line. The two splits act alike on the differential signal: the legs
        // are in series, L/2 + L/2 = L, and so are the two capacitors to ground, 2C with 2C giving
        // C. For 20 uH and 1 uF that is 10 uH per leg with 1 uF across or 2 uF on each side.
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "Bridge-tied load (BTL), %1 modulation: the filter split over the two legs,\n"
            "  L/2 per leg and C across the load or 2C from each side to ground:");
    case TKey::ColumnLPerLeg:
        return QT_TRANSLATE_NOOP("ReportKeys", "L per leg (uH)");
    case TKey::ColumnCAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "C across (uF)");
    case TKey::ColumnCToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "C to ground (uF)");
    case TKey::LayoutAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "Split, C across");
    case TKey::LayoutToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "Split, C to ground");
    case TKey::LayoutInHand:
        return QT_TRANSLATE_NOOP("ReportKeys", "In hand");
    case TKey::BridgeF0Note:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "(f0 and Q: the differential mode at the nominal load, lossless)");
    case TKey::BridgeLoads:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "Loads across the bridge, either split, %1 in the two legs:");
    case TKey::BridgeLoadsInHand:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "Loads across the bridge in hand, %1 in the two legs:");
    case TKey::CommonMode:
        return QT_TRANSLATE_NOOP("ReportKeys", "Common mode (both outputs together), %1 per leg:");
    case TKey::ColumnFcm:
        return QT_TRANSLATE_NOOP("ReportKeys", "f_cm (Hz)");
    case TKey::ColumnQcm:
        return QT_TRANSLATE_NOOP("ReportKeys", "Q_cm");
    case TKey::NoCommonMode:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "%1: a capacitor across the load filters no common mode.");
    case TKey::CommonModeOnF0:
        // Used when f_cm is not computable, so it names no ratio to F. With a NotAvailable word as
        // the second argument the bracket reads "(n/a Hz)".
        return QT_TRANSLATE_NOOP("ReportKeys", "%1: f_cm lands on f0 (%2 Hz).");
    case TKey::CommonModeInPassBand:
        // This wording and the next two take the same three arguments and differ only in their
        // ending. The text does not check the ratio in %3 against that ending, so whoever picks
        // the key must have compared f_cm with F.
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "%1: f_cm lands on f0 (%2 Hz), %3 times F, inside the pass band.");
    case TKey::CommonModeAtF:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "%1: f_cm lands on f0 (%2 Hz), %3 times F, the top of the pass band.");
    case TKey::CommonModeAboveF:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "%1: f_cm lands on f0 (%2 Hz), %3 times F, above the pass band.");
    case TKey::StandardValues:
        return QT_TRANSLATE_NOOP("ReportKeys", "Standard values (%1):");
    case TKey::RowNearest:
        return QT_TRANSLATE_NOOP("ReportKeys", "Nearest");
    case TKey::RowBestNeighbour:
        return QT_TRANSLATE_NOOP("ReportKeys", "Best neighbour");
    case TKey::RowLayoutNearest:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1, nearest");
    case TKey::RowLayoutBestNeighbour:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1, best neighbour");
    case TKey::StandardAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL, C across");
    case TKey::StandardToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL, C to ground");
    case TKey::NoNeighbour:
        return QT_TRANSLATE_NOOP("ReportKeys", "No neighbouring pair has f0 within 10 % of F.");
    case TKey::LayoutNoNeighbour:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1: no neighbouring pair has f0 within 10 % of F.");
    case TKey::StandardBridgeNote:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)");
    case TKey::Attenuation:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "Attenuation at the switching frequency %1 Hz, nominal load: %2 dB");
    case TKey::BridgeAttenuation:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:");
    case TKey::ColumnDifferential:
        return QT_TRANSLATE_NOOP("ReportKeys", "Differential (dB)");
    case TKey::ColumnCommonMode:
        return QT_TRANSLATE_NOOP("ReportKeys", "Common mode (dB)");
    case TKey::Output:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "At the nominal load: the filter's output impedance seen from the load, the\n"
            "response's phase and group delay:");
    case TKey::OutputZobel:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "At the nominal load: the filter's output impedance seen from the load, the\n"
            "response's phase and group delay (with the Zobel network):");
    case TKey::ColumnSingleEnded:
        return QT_TRANSLATE_NOOP("ReportKeys", "Single-ended");
    case TKey::ColumnBridgeEitherSplit:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL, either split");
    case TKey::ColumnBridgeInHand:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL in hand");
    case TKey::RowZout1kHz:
        return QT_TRANSLATE_NOOP("ReportKeys", "|Z_out| at 1,000 Hz (ohm)");
    case TKey::RowZoutAt:
        return QT_TRANSLATE_NOOP("ReportKeys", "|Z_out| at %1 Hz (ohm)");
    case TKey::RowPhaseAtF:
        return QT_TRANSLATE_NOOP("ReportKeys", "Phase at F (deg)");
    case TKey::RowGroupDelayDc:
        return QT_TRANSLATE_NOOP("ReportKeys", "Group delay at DC (us)");
    case TKey::RowGroupDelayF:
        return QT_TRANSLATE_NOOP("ReportKeys", "Group delay at F (us)");
    case TKey::Ratings:
        // Ends in a comma because one of the RatingsRest wordings completes the sentence. Kept as
        // two parts of one line, they let LineText break between them when the whole gets too
        // long.
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,");
    case TKey::RatingsRest:
        // Just the argument and a colon: the DCR phrase is rendered first by CellText calling
        // itself, so a DCR of 0.05 gives "DCR 0.05 ohm:".
        return QT_TRANSLATE_NOOP("ReportKeys", "%1:");
    case TKey::RatingsRestBridge:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1, bridge %2:");
    case TKey::RatingsRestRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1; ripples peak to peak:");
    case TKey::RatingsRestBridgeRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "%1, bridge %2; ripples peak to peak:");
    case TKey::ColumnBridgeAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL across");
    case TKey::ColumnBridgeToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL to ground");
    case TKey::RowPeakCurrent:
        return QT_TRANSLATE_NOOP("ReportKeys", "Peak load current (A)");
    case TKey::RowPeakVoltage:
        return QT_TRANSLATE_NOOP("ReportKeys", "Peak load voltage (V)");
    case TKey::RowSinePower:
        return QT_TRANSLATE_NOOP("ReportKeys", "Sine power (W)");
    case TKey::RowDifferentialRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "Differential ripple (A)");
    case TKey::RowRippleAt:
        return QT_TRANSLATE_NOOP("ReportKeys", "at (Hz)");
    case TKey::RowCommonModeRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "Common-mode ripple (A)");
    case TKey::RowInductorRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "Inductor ripple (A)");
    case TKey::RowSaturation:
        return QT_TRANSLATE_NOOP("ReportKeys", "Saturation, at least (A)");
    case TKey::RowInductorRms:
        return QT_TRANSLATE_NOOP("ReportKeys", "Inductor RMS current (A)");
    case TKey::RowDcrLoss:
        return QT_TRANSLATE_NOOP("ReportKeys", "DCR loss, each (W)");
    case TKey::RowZobelPower:
        return QT_TRANSLATE_NOOP("ReportKeys", "Zobel resistor at F (W)");
    case TKey::RatingsNeedFsw:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(the ripple, the saturation and RMS currents and the DCR loss need --fsw)");
    case TKey::ColumnCapacitors:
        return QT_TRANSLATE_NOOP("ReportKeys", "Capacitors");
    case TKey::ColumnVoltage:
        return QT_TRANSLATE_NOOP("ReportKeys", "Voltage (V)");
    case TKey::ColumnRmsAtF:
        return QT_TRANSLATE_NOOP("ReportKeys", "RMS at F (A)");
    case TKey::ColumnRipple:
        return QT_TRANSLATE_NOOP("ReportKeys", "Ripple (V p-p)");
    case TKey::RowBridgeAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL, across");
    case TKey::RowBridgeToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "BTL, to ground (each)");
    case TKey::RowInHandAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "In hand, across");
    case TKey::RowInHandToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "In hand, to ground (each)");
    case TKey::VoltageBipolar:
        // The same argument is used twice, which CellText allows since it looks each marker up by
        // number. The minus sign is in the wording, so the argument has to be the peak as a
        // positive size: 24 gives "-24 to 24".
        return QT_TRANSLATE_NOOP("ReportKeys", "-%1 to %1");
    case TKey::VoltageUnipolar:
        return QT_TRANSLATE_NOOP("ReportKeys", "0 to %1");
    case TKey::BipolarNote:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "(across a bridge's load the voltage reverses: a non-polarised part)");
    case TKey::TextbookNote:
        // The formula is the ripple of a half bridge, PVCC D (1 - D) / (L fsw), at a duty D of one
        // half, where it is largest. For 24 V, 10 uH and 400 kHz it gives 24 / (4 * 0.00001 *
        // 400000) = 1.5 A peak to peak.
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(the figures above follow the textbook conventions, a quick check that\n"
            "  errs low: a sine at audio frequencies into the nominal load alone, and\n"
            "  the ripple PVCC / (4 L fsw) of a constant output)");
    case TKey::WorstCase:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "Worst case of the circuit from %1 to %2 Hz over the loads, open aside\n"
                          "(full-scale sines, the ripple at each instant's duty on top):");
    case TKey::WorstCaseNoRipple:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "Worst case of the circuit from %1 to %2 Hz over the loads, open aside\n"
                          "(full-scale sines; the ripple needs --fsw):");
    case TKey::ColumnWorst:
        return QT_TRANSLATE_NOOP("ReportKeys", "Worst");
    case TKey::ColumnAtHz:
        return QT_TRANSLATE_NOOP("ReportKeys", "at (Hz)");
    case TKey::ColumnAtM:
        return QT_TRANSLATE_NOOP("ReportKeys", "at m");
    case TKey::RowWorstInductorPeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Inductor peak current (A)");
    case TKey::RowWorstInductorRms:
        return QT_TRANSLATE_NOOP("ReportKeys", "Inductor RMS current (A)");
    case TKey::RowWorstLoadPeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Load peak voltage (V)");
    case TKey::RowWorstZobel:
        return QT_TRANSLATE_NOOP("ReportKeys", "Zobel resistor (W)");
    case TKey::RowAcrossHighest:
        return QT_TRANSLATE_NOOP("ReportKeys", "Across the load, highest (V)");
    case TKey::RowAcrossLowest:
        return QT_TRANSLATE_NOOP("ReportKeys", "Across the load, lowest (V)");
    case TKey::RowAcrossRms:
        return QT_TRANSLATE_NOOP("ReportKeys", "Across the load, RMS (A)");
    case TKey::RowToGroundHighest:
        return QT_TRANSLATE_NOOP("ReportKeys", "To ground, highest (V)");
    case TKey::RowToGroundLowest:
        return QT_TRANSLATE_NOOP("ReportKeys", "To ground, lowest (V)");
    case TKey::RowToGroundRms:
        return QT_TRANSLATE_NOOP("ReportKeys", "To ground, RMS (A)");
    case TKey::RowOpenInductorPeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Open output, inductor peak (A)");
    case TKey::RowOpenOutputPeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Open output, its peak voltage (V)");
    case TKey::OpenOutput:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(an open output is rated apart: only the DCR and the Zobel network bound\n"
            "  its resonance)");
    case TKey::SteadyRipple:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "Ripple in the exact periodic steady state at %1 ohm, at its worst over the\n"
            "modulation index m from 0 to 1:");
    case TKey::RowSteadyInductor:
        return QT_TRANSLATE_NOOP("ReportKeys", "Inductor ripple (A p-p)");
    case TKey::RowSteadyAcross:
        return QT_TRANSLATE_NOOP("ReportKeys", "Across the load (V p-p)");
    case TKey::RowSteadyToGround:
        return QT_TRANSLATE_NOOP("ReportKeys", "To ground (V p-p)");
    case TKey::RowResidual:
        return QT_TRANSLATE_NOOP("ReportKeys", "Residual at the load (mV RMS)");
    case TKey::RowResidualDbv:
        // The same kind of figure as the row in mV, on a scale relative to 1 V RMS: 1 mV is -60
        // dBV, and ten times the voltage adds 20 dB.
        return QT_TRANSLATE_NOOP("ReportKeys", "Residual at the load (dBV)");
    case TKey::RowCommonResidual:
        return QT_TRANSLATE_NOOP("ReportKeys", "Common-mode residual (mV RMS)");
    case TKey::RowCommonResidualDbv:
        return QT_TRANSLATE_NOOP("ReportKeys", "Common-mode residual (dBV)");
    case TKey::InductorCurve:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "The inductor on its curve of L against current, at the worst-case peak\n"
            "current where that current and the L it gives agree, the filter at full\n"
            "power with that L at the nominal load:");
    case TKey::RowCurvePeak:
        return QT_TRANSLATE_NOOP("ReportKeys", "Peak current (A)");
    case TKey::RowCurveL:
        return QT_TRANSLATE_NOOP("ReportKeys", "L at the peak (uH)");
    case TKey::RowCurveL0:
        return QT_TRANSLATE_NOOP("ReportKeys", "L at 0 A (uH)");
    case TKey::CurveBeyond:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(the peak current %1 A is past the curve's last point at %2 A: L is held at\n"
            "  its last value there)");
    case TKey::CurveSaturated:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "(L at the peak is below %1 % of L at 0 A: the inductor saturates)");
    case TKey::CurveNotSettled:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "(the current and L did not agree after %1 steps: the last shown)");
    case TKey::CapacitorCurve:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "The capacitor at its DC voltage on its curve of C against voltage, the\n"
                          "filter with that C at the nominal load:");
    case TKey::RowCurveDc:
        return QT_TRANSLATE_NOOP("ReportKeys", "DC voltage (V)");
    case TKey::RowCurveC:
        return QT_TRANSLATE_NOOP("ReportKeys", "C there (uF)");
    case TKey::RowCurveC0:
        return QT_TRANSLATE_NOOP("ReportKeys", "C at 0 V (uF)");
    case TKey::CurveBeyondVoltage:
        return QT_TRANSLATE_NOOP(
            "ReportKeys",
            "(the DC voltage %1 V is past the curve's last point at %2 V: C is held at\n"
            "  its last value there)");
    case TKey::TolerancesL:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "Tolerances L +-%1 %: the four corners at the nominal load,");
    case TKey::TolerancesC:
        // Here %1 is the tolerance of C, while in the wording for both parts C's is %2. The
        // arguments therefore depend on which of the three keys is chosen, not on the part alone.
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "Tolerances C +-%1 %: the four corners at the nominal load,");
    case TKey::TolerancesLC:
        return QT_TRANSLATE_NOOP(
            "ReportKeys", "Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,");
    case TKey::TolerancesRest:
        return QT_TRANSLATE_NOOP("ReportKeys", "with the DCR:");
    case TKey::TolerancesRestZobel:
        return QT_TRANSLATE_NOOP("ReportKeys",
                                 "with the DCR (the gain at F with the Zobel network):");
    case TKey::ColumnLowest:
        return QT_TRANSLATE_NOOP("ReportKeys", "Lowest");
    case TKey::ColumnHighest:
        return QT_TRANSLATE_NOOP("ReportKeys", "Highest");
    case TKey::ColumnCorner:
        return QT_TRANSLATE_NOOP("ReportKeys", "Corner");
    case TKey::RowF0:
        return QT_TRANSLATE_NOOP("ReportKeys", "f0 (Hz)");
    case TKey::RowQ:
        return QT_TRANSLATE_NOOP("ReportKeys", "Q");
    case TKey::RowGainAtF:
        return QT_TRANSLATE_NOOP("ReportKeys", "Gain at F (dB)");
    case TKey::CornerLHigh:
        return QT_TRANSLATE_NOOP("ReportKeys", "L +%1 %");
    case TKey::CornerLLow:
        // The sign is in the wording, so the argument is the tolerance as a positive per cent. The
        // last per cent sign ends the pattern, and CellText copies it with the tail.
        return QT_TRANSLATE_NOOP("ReportKeys", "L -%1 %");
    case TKey::CornerCHigh:
        return QT_TRANSLATE_NOOP("ReportKeys", "C +%1 %");
    case TKey::CornerCLow:
        return QT_TRANSLATE_NOOP("ReportKeys", "C -%1 %");
    case TKey::CornerBoth:
        // Both arguments are corner phrases themselves: CornerLHigh with 10 and CornerCLow with 5
        // give "L +10 %, C -5 %".
        return QT_TRANSLATE_NOOP("ReportKeys", "%1, %2");
    }
    // Reached only by a value outside the enumerators. Without it such a value would run off the
    // end of the function, which is undefined.
    return "";
}

namespace {

// The English for the words that stand in place of a number. These are not marked for translation
// as the wordings above are; CellText uses them for the text report.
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
    // Both words share the dash below, so the text report does not tell a part that is not fitted
    // from a figure that is missing. Code that needs the difference has to read the cell's word.
    case TWord::NotFitted:
    case TWord::Missing:
        break;
    }
    return "-";
}

// Chooses the digits by style alone; the unit is not written, as the headings or the phrase around
// the number carry it. The value is expected to be finite, because NumberCell turns the others
// into words before they get here.
std::string NumberText(double value, TNumberStyle style, const TFormatSettings& settings) {
    switch (style) {
    case TNumberStyle::Part:
        return SignificantText(value, kPartDigits, settings);
    case TNumberStyle::Frequency:
    case TNumberStyle::Rating:
        // Ratings share the constant of the frequencies, so a change to kFrequencyDigits also
        // changes currents, voltages, powers, impedances and delays.
        return SignificantText(value, kFrequencyDigits, settings);
    case TNumberStyle::Standard:
        // Same number of digits as Part, but without trailing zeros, so that a standard part reads
        // as it is printed on the part: 10 rather than 10.0.
        return CompactText(value, kPartDigits, settings);
    case TNumberStyle::Db:
        return FixedText(value, kDbDecimals, settings);
    case TNumberStyle::Load:
        return CompactText(value, kCompactDigits, settings);
    case TNumberStyle::Phase:
        // Phase leaves the switch for the return below, so every path returns a value, even for a
        // style outside the enumerators.
        break;
    }
    return FixedText(value, kPhaseDecimals, settings);
}

// Characters on the screen: UTF-8 continuation bytes take no column.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    // A UTF-8 continuation byte has the top bits 10, which the mask 0xC0 leaves as 0x80; every
    // other byte counts as one. A two-byte letter such as C3 A9 gives C0, counted, then 80,
    // skipped: width 1, where size() would say 2. The cast keeps the sign of a plain char out of
    // the test. Each code point counts as one column, wide or combining ones too.
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}
} // namespace

// Renders one cell, and calls itself for the arguments of a phrase, so phrases may be nested. The
// settings matter only for numbers, at whatever depth they are found; words, texts and wordings
// pass unchanged.
std::string CellText(const TReportCell& cell, const TFormatSettings& settings) {
    // Two spaces for each level of a row's name. The indent must not be negative, as the cast
    // would make it a huge length. An argument's own indent would land in the middle of the
    // phrase, so arguments keep the default of 0.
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
    // The view is sound because KeyText returns a literal and not a temporary string.
    const std::string_view pattern = KeyText(cell.key);
    std::size_t start = 0;
    // Comparing i + 1 with the size, instead of i with size() - 1, keeps the empty pattern of
    // Blank from wrapping round to a huge bound. A per cent sign in the last place is never tested
    // as a marker and goes out with the tail.
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%' || pattern[i + 1] < '1' || pattern[i + 1] > '9')
            continue;
        out.append(pattern.substr(start, i - start));
        const auto arg = static_cast<std::size_t>(pattern[i + 1] - '1');
        // A marker with no argument behind it is dropped and leaves nothing in its place: %3 with
        // two arguments has index 2, which is not below 2.
        if (arg < cell.args.size())
            out += CellText(cell.args[arg], settings);
        // The increment moves i to the digit, start goes just past it, and the loop's own step
        // follows. In "-%1 to %1" the first marker is at 1, so start becomes 3, and the next
        // literal piece is " to ". The scan walks the pattern and not the output, so an argument
        // that itself contains "%1", such as a file name, is kept as it is.
        start = ++i + 1;
    }
    // The piece after the last marker, or the whole pattern when it has none. When a marker ends
    // the pattern, start equals its size, which substr accepts and answers with an empty view.
    out.append(pattern.substr(start));
    return out;
}

// Reads only the parts and the indent; the note flag and the filters are for other faces. Here one
// unit of indent is one space, where a cell's is two.
std::string LineText(const TReportLine& line, const TFormatSettings& settings) {
    std::string out(static_cast<std::size_t>(line.indent), ' ');
    if (line.parts.size() == 2) {
        // A line that would pass 80 bytes breaks between its two parts.
        const std::string head = CellText(line.parts[0], settings);
        const std::string rest = CellText(line.parts[1], settings);
        // The limit counts the bytes of both parts and the space between them: 40 and 39 make 80
        // and stay on one line, 40 and 40 make 81 and break. The line break takes the place of the
        // space, and the second part starts without indent.
        return out + head + (head.size() + 1 + rest.size() > 80 ? "\n" : " ") + rest + '\n';
    }
    // One part, or three and more, are joined by spaces and never broken, whatever their length.
    // With no parts the loop adds nothing and the result is a blank line.
    for (std::size_t i = 0; i < line.parts.size(); ++i)
        out += (i > 0 ? " " : "") + CellText(line.parts[i], settings);
    return out + '\n';
}

// Works in two passes, because the first row cannot be padded before the widest cell of each
// column is known. Only the rows and the table's indent are used; its kind and filters do not
// change the text.
std::string TableText(const TReportTable& table, const TFormatSettings& settings) {
    // The rendered cells are kept, so each is formatted once and the text measured is the very
    // text written.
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
        // Rows may differ in length: the list of widths grows to the longest row so far and never
        // shrinks, and a new column starts at 0.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    }
    const std::string indent(static_cast<std::size_t>(table.indent), ' ');
    std::string out;
    for (const auto& row : rows) {
        std::string line = indent;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Cannot go below zero, since the column's width is the largest Width over the same
            // strings. Measuring with size() in one of the two places would break that and the
            // alignment with it.
            const std::string pad(widths[i] - Width(row[i]), ' ');
            // Names are padded after the text and the other columns before it, so figures line up
            // at their right edge, two spaces apart at least. With widths 7 and 6, "Q" and "0.707"
            // give Q, six spaces, the gap of two, one space of padding, then 0.707.
            if (i == 0)
                line += row[i] + pad;
            else
                line += "  " + pad + row[i];
        }
        // Padding after a lone name, or empty cells at the end of a row, would leave spaces at the
        // line's end. A row with nothing but empty cells loses its indent as well and becomes a
        // blank line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
    }
    return out;
}
} // namespace korvane::design
