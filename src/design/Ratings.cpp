/*
 * Turns a power stage's supply and its output filter into the currents, voltages and losses the
 * parts must bear at full output. The single-ended and the bridge entry each work out their own
 * peak current and inductor ripple, then hand both to one shared routine that derives the
 * remaining figures. The circuit-based ratings are a separate step that writes into a result
 * already made, so it has to come after either entry.
 */
#include "design/Ratings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/FilterDesign.h"

namespace korvane::design {

namespace {

using Ld = long double;

constexpr Ld kPi = 3.141592653589793238462643383279502884L;
constexpr Ld kSqrt2 = 1.414213562373095048801688724209698079L;
constexpr Ld kMicro = 1e-6L;

// A part in SI units from uH or uF; NaN for one that describes no part.
Ld Part(double micro) {
    // NaN spreads through the arithmetic, so a zero, negative or infinite part yields NaN in the
    // figures that depend on it and leaves the others intact: a bad L spoils the ripple but not
    // the peak current.
    return micro > 0 && std::isfinite(micro) ? micro * kMicro
                                             : std::numeric_limits<Ld>::quiet_NaN();
}

// What the ratings of both outputs share once I_pk and dI are known.
struct TStageCurrents {
    Ld peak; // I_pk
    // Absent without a switching frequency; Rate relies on this when it reads fsw_Hz.
    std::optional<TRipple> ripple;
};

// Precondition: currents.ripple is set only when fsw_Hz is, because the capacitor loop
// dereferences fsw_Hz on the strength of the ripple alone.
TRatings Rate(const TStageCurrents& currents, double dcr_ohm, double R_ohm, double F_Hz,
              const std::optional<double>& fsw_Hz, const std::optional<TZobel>& zobel,
              const std::vector<std::pair<TCapacitorPlace, double>>& capacitors, double supply_V) {
    const Ld peak = currents.peak;
    const Ld voltage = peak * R_ohm;
    TRatings ratings{};
    ratings.peakCurrent_A = static_cast<double>(peak);
    ratings.fullScaleVoltage_V = static_cast<double>(voltage);
    ratings.fullScalePower_W = static_cast<double>(peak * peak * R_ohm / 2);
    ratings.ripple = currents.ripple;
    std::optional<Ld> ripple;
    if (currents.ripple) {
        ripple = currents.ripple->inductor_App;
        const Ld rms = std::sqrt(peak * peak / 2 + *ripple * *ripple / 12);
        ratings.saturationCurrent_A = static_cast<double>(peak + *ripple / 2);
        ratings.rmsCurrent_A = static_cast<double>(rms);
        ratings.dcrLoss_W = static_cast<double>(rms * rms * dcr_ohm);
    }
    const Ld w = 2 * kPi * F_Hz;
    for (const auto& [place, C_uF] : capacitors) {
        TCapacitorRating rating{};
        rating.place = place;
        rating.C_uF = C_uF;
        rating.peakVoltage_V = supply_V;
        rating.bipolar = place == TCapacitorPlace::AcrossLoad;
        // Each output of a bridge swings half the load's voltage.
        const Ld across = place == TCapacitorPlace::ToGround ? voltage / 2 : voltage;
        rating.rmsCurrentAtF_A = static_cast<double>(across * w * Part(C_uF) / kSqrt2);
        if (ripple)
            rating.rippleVoltage_Vpp =
                static_cast<double>(*ripple / (8 * Part(C_uF) * static_cast<Ld>(*fsw_Hz)));
        ratings.capacitors.push_back(rating);
    }
    if (zobel) {
        // The network is R and C in series across the load: its power is the squared rms voltage
        // times R / |Z|^2, taken at F.
        const Ld reactance = 1 / (w * (zobel->C_uF * kMicro));
        const Ld R = zobel->R_ohm;
        ratings.zobelPower_W =
            static_cast<double>(voltage * voltage / 2 * R / (R * R + reactance * reactance));
    }
    return ratings;
}

} // namespace

TRatings RateSingleEnded(const TPowerStage& stage, const TFilter& filter, double R_ohm, double F_Hz,
                         const std::optional<double>& fsw_Hz, const std::optional<TZobel>& zobel) {
    const Ld supply = stage.supply_V;
    TStageCurrents currents{
        supply / 2 / (static_cast<Ld>(R_ohm) + stage.rdson_ohm + filter.dcr_ohm), std::nullopt};
    // The ripple is largest at half duty: 24 V, 10 uH and 400 kHz give 24 / (4 * 10e-6 * 400e3) =
    // 1.5 A.
    if (fsw_Hz) {
        // A half bridge ripples at fsw whatever the modulation.
        const Ld ripple = supply / (4 * Part(filter.L_uH) * static_cast<Ld>(*fsw_Hz));
        currents.ripple = TRipple{static_cast<double>(ripple), *fsw_Hz, std::nullopt,
                                  static_cast<double>(ripple)};
    }
    return Rate(currents, filter.dcr_ohm, R_ohm, F_Hz, fsw_Hz, zobel,
                {{TCapacitorPlace::Output, filter.C_uF}}, stage.supply_V);
}

void AddCircuitRatings(TRatings& ratings, const TStageCircuit& circuit,
                       const std::vector<TLoad>& loads, double band_Hz) {
    ratings.worstCase = WorstCase(circuit, loads, circuit.load, band_Hz);
    if (circuit.fsw_Hz > 0)
        ratings.steadyRipple = SteadyRippleReport(circuit);
}

TRatings RateBridge(const TPowerStage& stage, const TBridge& bridge, double dcr_ohm, double R_ohm,
                    double F_Hz, const std::optional<double>& fsw_Hz,
                    const std::optional<TZobel>& zobel) {
    const Ld supply = stage.supply_V;
    // The load current passes two switches and two inductors, hence the doubled losses: 24 V into
    // 3.6 ohm with 0.1 ohm each of rdson and DCR gives 24 / 4 = 6 A.
    TStageCurrents currents{
        supply / (static_cast<Ld>(R_ohm) + 2 * (static_cast<Ld>(stage.rdson_ohm) + dcr_ohm)),
        std::nullopt};
    const bool toGround = bridge.Cground_uF > 0;
    if (fsw_Hz) {
        const Ld fsw = *fsw_Hz;
        const Ld L = Part(bridge.Lleg_uH);
        TRipple ripple{};
        if (stage.modulation == TModulation::BD) {
            ripple.differential_App = static_cast<double>(supply / (16 * L * fsw));
            ripple.differentialAt_Hz = static_cast<double>(2 * fsw);
            // Common-mode ripple needs capacitors to ground as its return path. At 24 V, 10 uH and
            // 400 kHz it is 1.5 A against 0.375 A differential, so it then sets the inductor's
            // rating.
            if (toGround)
                ripple.commonMode_App = static_cast<double>(supply / (4 * L * fsw));
        } else {
            ripple.differential_App = static_cast<double>(supply / (4 * L * fsw));
            ripple.differentialAt_Hz = *fsw_Hz;
        }
        // The larger of the two, not their sum.
        ripple.inductor_App =
            std::max(ripple.differential_App, ripple.commonMode_App.value_or(0.0));
        currents.ripple = ripple;
    }
    std::vector<std::pair<TCapacitorPlace, double>> capacitors;
    // A capacitor not given is 0 and gets no entry, rather than one full of NaN.
    if (bridge.Cacross_uF > 0)
        capacitors.emplace_back(TCapacitorPlace::AcrossLoad, bridge.Cacross_uF);
    if (toGround)
        capacitors.emplace_back(TCapacitorPlace::ToGround, bridge.Cground_uF);
    return Rate(currents, dcr_ohm, R_ohm, F_Hz, fsw_Hz, zobel, capacitors, stage.supply_V);
}

} // namespace korvane::design
