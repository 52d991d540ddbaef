/*
 * Writes a report as one JSON object, straight from its fields and without the text model.
 * FormatReportJson opens the root and passes a single writer down through the helpers, which
 * append to whatever object or array is open at that moment, so the order of calls is the order of
 * the keys. Each function closes what it opens, with the matching bracket, before it returns. An
 * absent section usually keeps its key with null; the curves, the Thiele-Small and measured data
 * and the details of an automatic Zobel choice are left out instead.
 */
#include <cmath>

#include "design/JsonWriter.h"
#include "design/ReportFormat.h"

namespace korvane::design {

namespace {

using Json = TJsonWriter;

// Written once for the report itself and once for each bridge layout, with the same keys. The
// impedance is given at a fixed 1 kHz and at two points that move with F: for F = 40 kHz they are
// 20 and 40 kHz.
void OutputJson(Json& json, const TOutputResponse& output) {
    json.Open("output", '{');
    json.Number("Z_out_at_1kHz_ohm", output.zOutAt1kHz_ohm);
    json.Number("Z_out_at_half_F_ohm", output.zOutAtHalfF_ohm);
    json.Number("Z_out_at_F_ohm", output.zOutAtF_ohm);
    json.Number("phase_at_F_deg", output.phaseAtF_deg);
    json.Number("group_delay_at_DC_s", output.groupDelayAtDc_s);
    json.Number("group_delay_at_F_s", output.groupDelayAtF_s);
    json.Close('}');
}

// The switch has no default, so a compiler that checks enumerators can report a new one without a
// case. Until it gets a case, such a place would be written as to_ground, because ToGround shares
// the return after the switch.
const char* CapacitorPlaceKey(TCapacitorPlace place) {
    switch (place) {
    case TCapacitorPlace::Output:
        return "output";
    case TCapacitorPlace::AcrossLoad:
        return "across_load";
    case TCapacitorPlace::ToGround:
        break;
    }
    return "to_ground";
}

// Adds its two keys to the object already open and opens none itself. LoadsJson names the same
// inductance Le_uH, not load_Le_uH, so the two sets of keys cannot be swapped without changing
// what scripts read.
void LoadJson(Json& json, const TLoad& load) {
    json.Load("load_ohm", load.R_ohm);
    json.Number("load_Le_uH", load.Le_uH);
}

// A worst figure means little without the point where it occurs, so it becomes an object. A peak
// of 5.2 A at 20000 Hz into 4 ohm gives value 5.2, f_Hz 20000 and load_ohm 4, beside the load's
// inductance.
void WorstJson(Json& json, const char* key, const TWorstFigure& figure) {
    json.Open(key, '{');
    json.Number("value", figure.value);
    json.Number("f_Hz", figure.f_Hz);
    LoadJson(json, figure.load);
    json.Close('}');
}

void WorstCaseJson(Json& json, const std::optional<TWorstCase>& worst) {
    // Null is written and the function left before anything is opened, which keeps the brackets
    // balanced. The other sections that can be absent as a whole follow the same pattern.
    if (!worst) {
        json.Null("worst_case");
        return;
    }
    json.Open("worst_case", '{');
    json.Number("band_bottom_Hz", kBandBottom_Hz);
    json.Number("band_top_Hz", worst->band_Hz);
    json.Bool("with_ripple", worst->withRipple);
    WorstJson(json, "inductor_peak_A", worst->inductorPeak_A);
    WorstJson(json, "inductor_rms_A", worst->inductorRms_A);
    WorstJson(json, "load_peak_V", worst->loadPeak_V);
    if (worst->zobelPower_W)
        WorstJson(json, "zobel_power_W", *worst->zobelPower_W);
    else
        json.Null("zobel_power_W");
    json.Open("capacitors", '[');
    for (const TCapacitorWorst& c : worst->capacitors) {
        json.Open(nullptr, '{');
        json.Number("C_uF", c.C_uF);
        WorstJson(json, "highest_V", c.highest_V);
        WorstJson(json, "lowest_V", c.lowest_V);
        WorstJson(json, "rms_A", c.rms_A);
        json.Close('}');
    }
    json.Close(']');
    // These figures are written flat, a value key and a frequency key for each, without the load
    // that WorstJson would add.
    if (worst->open) {
        json.Open("open_output", '{');
        json.Number("inductor_peak_A", worst->open->inductorPeak_A.value);
        json.Number("inductor_peak_f_Hz", worst->open->inductorPeak_A.f_Hz);
        json.Number("output_peak_V", worst->open->outputPeak_V.value);
        json.Number("output_peak_f_Hz", worst->open->outputPeak_V.f_Hz);
        json.Close('}');
    } else {
        json.Null("open_output");
    }
    json.Close('}');
}

// A null key makes the object an element of an array, which is how the capacitors' ripples are
// written; with a name it is a member of the open object.
void ModulationJson(Json& json, const char* key, const TWorstOverModulation& figure) {
    json.Open(key, '{');
    json.Number("value", figure.value);
    json.Number("m", figure.m);
    json.Close('}');
}

void SteadyRippleJson(Json& json, const std::optional<TSteadyRippleReport>& ripple) {
    if (!ripple) {
        json.Null("steady_ripple");
        return;
    }
    json.Open("steady_ripple", '{');
    ModulationJson(json, "inductor_App", ripple->inductor_App);
    // The entries carry no capacitance or place, so a reader can tell the capacitors apart only by
    // position. The order of capacitors_Vpp in the report must therefore be kept.
    json.Open("capacitors_Vpp", '[');
    for (const TWorstOverModulation& c : ripple->capacitors_Vpp)
        ModulationJson(json, nullptr, c);
    json.Close(']');
    ModulationJson(json, "residual_Vrms", ripple->residual_Vrms);
    json.Number("residual_dBV", DbV(ripple->residual_Vrms.value));
    // The voltage and its level in dBV come from one optional and turn null together, so both keys
    // are present either way. On that scale 0.01 Vrms is -40 dBV.
    if (ripple->commonMode_Vrms) {
        ModulationJson(json, "common_mode_Vrms", *ripple->commonMode_Vrms);
        json.Number("common_mode_dBV", DbV(ripple->commonMode_Vrms->value));
    } else {
        json.Null("common_mode_Vrms");
        json.Null("common_mode_dBV");
    }
    json.Close('}');
}

void RatingsJson(Json& json, const std::optional<TRatings>& ratings) {
    if (!ratings) {
        json.Null("ratings");
        return;
    }
    const TRatings& r = *ratings;
    json.Open("ratings", '{');
    json.Number("peak_current_A", r.peakCurrent_A);
    json.Number("full_scale_voltage_V", r.fullScaleVoltage_V);
    json.Number("full_scale_power_W", r.fullScalePower_W);
    // Without a switching frequency the whole ripple object is null. With one, common_mode_App
    // alone may still be null, since it is passed on as an optional; the saturation current, RMS
    // current and DCR loss below are optionals handled the same way.
    if (r.ripple) {
        json.Open("ripple", '{');
        json.Number("differential_App", r.ripple->differential_App);
        json.Number("differential_at_Hz", r.ripple->differentialAt_Hz);
        json.Number("common_mode_App", r.ripple->commonMode_App);
        json.Number("inductor_App", r.ripple->inductor_App);
        json.Close('}');
    } else {
        json.Null("ripple");
    }
    json.Number("saturation_current_A", r.saturationCurrent_A);
    json.Number("rms_current_A", r.rmsCurrent_A);
    json.Number("dcr_loss_W", r.dcrLoss_W);
    json.Open("capacitors", '[');
    for (const TCapacitorRating& c : r.capacitors) {
        json.Open(nullptr, '{');
        json.String("place", CapacitorPlaceKey(c.place));
        json.Number("C_uF", c.C_uF);
        json.Number("peak_voltage_V", c.peakVoltage_V);
        json.Bool("bipolar", c.bipolar);
        json.Number("rms_current_at_F_A", c.rmsCurrentAtF_A);
        json.Number("ripple_voltage_Vpp", c.rippleVoltage_Vpp);
        json.Close('}');
    }
    json.Close(']');
    json.Number("zobel_power_W", r.zobelPower_W);
    // This note names a span of keys by its first and last, so it holds only while the textbook
    // figures stay between those two. A figure of another kind written in between would be
    // described wrongly; the circuit's own figures therefore come after it.
    json.String("textbook", "peak_current_A to zobel_power_W follow the textbook conventions, "
                            "a quick check that errs low");
    WorstCaseJson(json, r.worstCase);
    SteadyRippleJson(json, r.steadyRipple);
    json.Close('}');
}

void TolerancesJson(Json& json, const std::optional<TToleranceReport>& tolerances) {
    if (!tolerances) {
        json.Null("tolerances");
        return;
    }
    const TToleranceReport& t = *tolerances;
    const auto limit = [](TLimit l) { return std::string(l == TLimit::High ? "high" : "low"); };
    json.Open("tolerances", '{');
    json.Number("L_percent", t.tolerance.L_percent);
    json.Number("C_percent", t.tolerance.C_percent);
    json.Open("corners", '[');
    for (const TCorner& corner : t.corners) {
        json.Open(nullptr, '{');
        json.String("L", limit(corner.L));
        json.String("C", limit(corner.C));
        json.Number("L_uH", corner.filter.L_uH);
        json.Number("C_uF", corner.filter.C_uF);
        json.Number("f0_Hz", corner.f0_Hz);
        json.Number("Q", corner.Q);
        json.Number("gain_at_F_dB", corner.gainAtF_dB);
        json.Close('}');
    }
    json.Close(']');
    // The three ranges share one layout, so a table of key and pointer drives a single loop, and a
    // further range needs only another row. The pointers refer into the caller's report, which
    // outlives the loop.
    const std::pair<const char*, const TToleranceRange*> ranges[] = {
        {"f0_Hz", &t.f0_Hz}, {"Q", &t.Q}, {"gain_at_F_dB", &t.gainAtF_dB}};
    for (const auto& [key, range] : ranges) {
        json.Open(key, '{');
        json.Number("lowest", range->lowest.value);
        json.Number("lowest_corner", static_cast<double>(range->lowest.corner));
        json.Number("highest", range->highest.value);
        json.Number("highest_corner", static_cast<double>(range->highest.corner));
        json.Close('}');
    }
    json.Close('}');
}

// Only with a curve given: without one the JSON stays as it was.
void InductorCurveJson(Json& json, const std::optional<TInductorCurveReport>& curve) {
    if (!curve)
        return;
    json.Open("inductor_curve", '{');
    json.Number("peak_A", curve->atPeak.peak_A);
    json.Number("L_at_peak_uH", curve->atPeak.L_uH);
    json.Number("L_at_0A_uH", curve->L0_uH);
    json.Bool("beyond_curve", curve->atPeak.beyond);
    json.Bool("saturated", curve->saturated);
    // ReportWarnings has lines for the two flags above but none for this one, so a script that
    // relies on the figures at the peak has to check it here.
    json.Bool("converged", curve->atPeak.converged);
    json.Number("f0_Hz", curve->fullPower.f0_Hz);
    json.Number("Q", curve->fullPower.Q);
    json.Number("gain_at_F_dB", curve->fullPower.gainAtF_dB);
    json.Number("inductor_ripple_App", curve->ripple_App);
    json.Close('}');
}

// As with the inductor's curve, the key is left out rather than set to null when no curve was
// given, so a script must test for the key itself.
void CapacitorCurveJson(Json& json, const std::optional<TCapacitorCurveReport>& curve) {
    if (!curve)
        return;
    json.Open("capacitor_curve", '{');
    json.Number("dc_V", curve->dc_V);
    json.Number("C_uF", curve->C_uF.value);
    json.Number("C_at_0V_uF", curve->C0_uF);
    json.Bool("beyond_curve", curve->C_uF.beyond);
    json.Number("f0_Hz", curve->response.f0_Hz);
    json.Number("Q", curve->response.Q);
    json.Number("gain_at_F_dB", curve->response.gainAtF_dB);
    json.Close('}');
}

// A bridge layout's part of the above.
void LayoutPartsToBuyJson(Json& json, const TBridgeLayoutReport& layout) {
    // The same five helpers, in the same order, end PartsToBuyJson, so a layout and the report
    // itself carry equal keys for these parts. A section added to one has to be added to the other
    // to keep that so.
    OutputJson(json, layout.output);
    RatingsJson(json, layout.ratings);
    TolerancesJson(json, layout.tolerances);
    InductorCurveJson(json, layout.inductorCurve);
    CapacitorCurveJson(json, layout.capacitorCurve);
}

void PartsToBuyJson(Json& json, const TReport& report) {
    if (report.zobel) {
        json.Open("zobel", '{');
        json.Number("R_ohm", report.zobel->R_ohm);
        json.Number("C_uF", report.zobel->C_uF);
        // The key auto appears only when the network was chosen by the program, and then together
        // with the four that follow. For a network given by its values the object holds R_ohm and
        // C_uF alone; there is no auto set to false.
        if (const auto& choice = report.zobelChoice) {
            json.Bool("auto", true);
            json.Number("standard_R_ohm", choice->standardR_ohm);
            json.Number("standard_C_uF", choice->standardC_uF);
            json.Bool("approximate", choice->approximate);
            json.Number("deviation_at_F_percent", choice->deviationAtF_percent);
        }
        json.Close('}');
    } else {
        json.Null("zobel");
    }
    json.Number("supply_V", report.supply_V);
    json.Number("rdson_ohm", report.rdson_ohm);
    OutputJson(json, report.output);
    RatingsJson(json, report.ratings);
    TolerancesJson(json, report.tolerances);
    InductorCurveJson(json, report.inductorCurve);
    CapacitorCurveJson(json, report.capacitorCurve);
}

void LoadsJson(Json& json, const std::vector<TLoadResponse>& rows) {
    json.Open("loads", '[');
    for (const TLoadResponse& row : rows) {
        json.Open(nullptr, '{');
        json.Load("load_ohm", row.load_ohm);
        // A load with no single f0 or Q has none: null.
        json.Number("Q", row.secondOrder ? std::optional(row.Q) : std::nullopt);
        json.Number("f0_Hz", row.secondOrder ? std::optional(row.f0_Hz) : std::nullopt);
        json.Number("dc_gain_dB", row.dcGain_dB);
        json.Number("gain_at_F_dB", row.gainAtF_dB);
        json.Number("f_minus3dB_Hz", row.fMinus3dB_Hz);
        // The key peak holds a string or a boolean. A NaN height allows neither yes nor no and is
        // written as n/a, which has to be tested before IsPeaked is asked. A peak of 1.2 dB at
        // 18000 Hz fills peak_dB and peak_Hz below; with no peak at all both are null.
        if (row.peak && std::isnan(row.peak->height_dB))
            json.String("peak", "n/a");
        else
            json.Bool("peak", IsPeaked(row.peak));
        json.Number("peak_dB", row.peak ? std::optional(row.peak->height_dB) : std::nullopt);
        json.Number("peak_Hz", row.peak ? std::optional(row.peak->f_Hz) : std::nullopt);
        json.Number("Le_uH", row.loadLe_uH);
        if (const auto& s = row.thieleSmall) {
            json.Open("thiele_small", '{');
            json.Number("fs_Hz", s->fs_Hz);
            json.Number("Qms", s->Qms);
            json.Number("Qes", s->Qes);
            // Both elements of the lossy coil hang on the same test, so a reader finds either two
            // values or two nulls, not one of each.
            json.Number("L2_uH", s->HasLossyCoil() ? std::optional(s->L2_uH) : std::nullopt);
            json.Number("R2_ohm", s->HasLossyCoil() ? std::optional(s->R2_ohm) : std::nullopt);
            json.Close('}');
        }
        if (const auto& m = row.measured) {
            // Which stretches of the curve no point measured: held from DC,
            // the coil model above (its top open: null).
            const impedancefile::TImpedanceCurve& curve = m->curve;
            const impedancefile::TCoil& coil = curve.Coil();
            json.Open("measured", '{');
            json.String("file", m->file);
            json.Number("points", static_cast<double>(curve.Points().size()));
            // Stretches are arrays of two, start then end, hence the null keys. The modelled one
            // has no upper end, so its second element is null and the length stays two.
            json.Open("held_Hz", '[');
            json.Number(nullptr, curve.Held().from_Hz);
            json.Number(nullptr, curve.Held().to_Hz);
            json.Close(']');
            json.Open("modelled_Hz", '[');
            json.Number(nullptr, curve.Modelled().from_Hz);
            json.Null(nullptr);
            json.Close(']');
            json.Bool("Re_given", curve.ReGiven());
            json.Open("coil", '{');
            json.Number("Re_ohm", coil.Re_ohm);
            json.Number("Le_uH", coil.Le_uH);
            // L2 decides for both: with L2_uH = 0, R2_ohm is null as well, whatever value the coil
            // holds for it.
            json.Number("R2_ohm", coil.L2_uH > 0 ? std::optional(coil.R2_ohm) : std::nullopt);
            json.Number("L2_uH", coil.L2_uH > 0 ? std::optional(coil.L2_uH) : std::nullopt);
            json.Close('}');
            json.Close('}');
        }
        json.Close('}');
    }
    json.Close(']');
}

void PairJson(Json& json, const char* key, const TPartPair& pair) {
    json.Open(key, '{');
    json.Number("L_uH", pair.L_uH);
    json.Number("C_uF", pair.C_uF);
    json.Number("f0_Hz", pair.f0_Hz);
    json.Number("Q", pair.Q);
    json.Close('}');
}

// Adds to the object already open, so the caller supplies the enclosing one: standard in a bridge
// layout, series at the top level. There the name of the series stands beside these keys.
void ChoiceJson(Json& json, const TSeriesChoice& choice) {
    PairJson(json, "nearest", choice.nearest);
    if (choice.bestNeighbour)
        PairJson(json, "best_neighbour", *choice.bestNeighbour);
    else
        json.Null("best_neighbour");
}

// Called twice for a layout, once straight into the layout's object for its parts and once inside
// butterworth for the ideal ones, so the same keys can be compared. A capacitor of 0 is one not
// fitted, which is why both go through Fitted and the inductor through Number.
void BridgePartsJson(Json& json, const TBridge& parts) {
    json.Number("L_per_leg_uH", parts.Lleg_uH);
    json.Fitted("C_across_load_uF", parts.Cacross_uF);
    json.Fitted("C_each_side_to_ground_uF", parts.Cground_uF);
}

// Given shares the return after the switch, as ToGround does in CapacitorPlaceKey, so a new layout
// without a case would be written as in_hand.
const char* LayoutKey(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "across";
    case TBridgeLayout::ToGround:
        return "to_ground";
    case TBridgeLayout::Given:
        break;
    }
    return "in_hand";
}

void BridgeJson(Json& json, const TBridgeReport& bridge) {
    json.Open("btl", '{');
    json.String("modulation", std::string(ModulationName(bridge.modulation)));
    json.Number("differential_ripple_Hz", bridge.differentialRipple_Hz);
    json.Open("layouts", '[');
    for (const TBridgeLayoutReport& layout : bridge.layouts) {
        json.Open(nullptr, '{');
        json.String("layout", LayoutKey(layout.layout));
        BridgePartsJson(json, layout.parts);
        if (layout.butterworth) {
            json.Open("butterworth", '{');
            BridgePartsJson(json, *layout.butterworth);
            json.Close('}');
        } else {
            json.Null("butterworth");
        }
        if (layout.standard) {
            json.Open("standard", '{');
            ChoiceJson(json, *layout.standard);
            json.Close('}');
        } else {
            json.Null("standard");
        }
        // The two modes need objects of their own because both use the keys f0_Hz and Q. The loads
        // go inside this one, where their key does not clash with the loads of the report itself.
        json.Open("differential", '{');
        json.Number("f0_Hz", layout.f0_Hz);
        json.Number("Q", layout.Q);
        LoadsJson(json, layout.loads);
        json.Number("attenuation_dB", layout.differentialAttenuation_dB);
        json.Close('}');
        json.Open("common_mode", '{');
        json.Number("f0_Hz", layout.commonMode.f0_Hz);
        json.Number("Q", layout.commonMode.Q);
        json.Number("attenuation_at_fsw_dB", layout.commonMode.attenuationAtFsw_dB);
        json.Bool("at_differential_f0", layout.commonMode.atDifferentialF0);
        json.Close('}');
        LayoutPartsToBuyJson(json, layout);
        json.Close('}');
    }
    json.Close(']');
    json.Close('}');
}

} // namespace

std::string FormatReportJson(const TReport& report, const TWindowTexts& window) {
    Json json;
    json.Open(nullptr, '{');
    // Has to stay the first key, as kReportFormatVersion promises, and goes up when the layout
    // changes.
    json.Number("format_version", kReportFormatVersion);
    json.Number("R_ohm", report.R_ohm);
    json.Number("F_Hz", report.F_Hz);
    json.Number("dcr_ohm", report.dcr_ohm);
    // Holds the parts twice: the strings exactly as the window shows them, separators included,
    // and the report's own numbers for scripts to calculate with.
    json.Open("window", '{');
    json.String("L_text", window.L);
    json.String("C_text", window.C);
    json.Number("L_uH", report.L_uH);
    json.Number("C_uF", report.C_uF);
    json.Close('}');
    json.Open("butterworth", '{');
    json.Number("L_uH", report.butterworth.L_uH);
    json.Number("C_uF", report.butterworth.C_uF);
    json.Number("L_deviation_percent", report.Ldeviation_percent);
    json.Number("C_deviation_percent", report.Cdeviation_percent);
    json.Close('}');
    if (const auto& given = report.partsInHand) {
        json.Open("parts_in_hand", '{');
        json.Number("L_uH", given->parts.L_uH);
        json.Number("C_uF", given->parts.C_uF);
        json.Number("L_deviation_percent", given->Ldeviation_percent);
        json.Number("C_deviation_percent", given->Cdeviation_percent);
        json.Close('}');
    } else {
        json.Null("parts_in_hand");
    }
    json.Open("nominal", '{');
    json.Number("f0_Hz", report.f0_Hz);
    json.Number("Q", report.Q);
    json.Close('}');
    LoadsJson(json, report.loads);
    // Null here means that no bridge was calculated; the single-ended figures above and below are
    // written in either case.
    if (report.bridge)
        BridgeJson(json, *report.bridge);
    else
        json.Null("btl");
    json.Open("series", '{');
    json.String("name", std::string(SeriesName(report.parts.series)));
    ChoiceJson(json, report.parts);
    json.Close('}');
    json.Number("fsw_Hz", report.fsw_Hz);
    json.Number("attenuation_at_fsw_dB", report.attenuationAtFsw_dB);
    // Three answers are possible. Without a switching frequency the question does not arise, and
    // writing false would claim that one was given and lies above F.
    if (report.fsw_Hz)
        json.Bool("fsw_not_above_F", report.fswNotAboveF);
    else
        json.Null("fsw_not_above_F");
    PartsToBuyJson(json, report);
    json.Close('}');
    // The text is taken only after the root object is closed; before that it would not be complete
    // JSON.
    return json.Text();
}

} // namespace korvane::design
