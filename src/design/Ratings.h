#pragma once

// What the parts must take before a designer buys them: the currents in the
// inductor, the voltages and currents of each capacitor, the power in a
// Zobel network's resistor. No Qt, no exceptions; figures that need the
// switching frequency are absent without it.
//
// Two sets of figures. The ratings to buy parts by are the circuit's own:
// its worst case over the band and the loads (WorstCase.h) and its ripple
// in the exact periodic steady state (SteadyRipple.h). The figures below,
// for a full-scale sine into the nominal load, follow the textbook
// conventions and stay as a quick check against an application note. They
// err low: they leave out the current the capacitors and the Zobel network
// take at high audio frequencies and the response's rise towards f0, and
// their ripple assumes a constant output, whose error grows as
// (f0 / fsw)^2.
//
// Definitions and conventions:
// - PVCC is the single supply of the power stage; rds the on-resistance of
//   each switch; r the DCR of each inductor; R the nominal load.
// - Full scale is the sine that just reaches the rails at audio
//   frequencies, where the filter passes it with the resistive divider
//   alone. Its peak load current:
//     single-ended (a half bridge swinging 0..PVCC): I_pk = (PVCC/2) / (R + rds + r)
//     bridge (one switch and one inductor in each leg): I_pk = PVCC / (R + 2 (rds + r))
//   its peak voltage across the load V_pk = I_pk R, its power P = I_pk^2 R / 2.
// - The inductor's ripple current, peak to peak, is the worst case over the
//   duty cycle (at 50 %), with L one inductor (per leg in a bridge):
//     half bridge, and bridge with AD (outputs in antiphase): dI = PVCC / (4 L fsw)
//     bridge with BD (outputs in phase): differential dI = PVCC / (16 L fsw), at
//       2 fsw; with capacitors to ground also the common-mode ripple
//       PVCC / (4 L fsw), at fsw, which each leg's inductor carries into its
//       capacitor to ground. The inductor's ripple is the larger of the two.
//   These follow from the voltage across the inductor during one switching
//   period: V (1 - D) for D T (T = 1 / fsw), with V and D those of the
//   two-level (half bridge, AD) or three-level (BD differential) waveform.
// - The inductor must not saturate below I_pk + dI/2; it carries the RMS
//   current sqrt(I_pk^2 / 2 + dI^2 / 12) (sine and triangle), which loses
//   I_rms^2 r in its DCR.
// - Each capacitor sees at most PVCC: a single-ended output's capacitor and
//   a capacitor to ground from 0 to PVCC, one across a bridge's load from
//   -PVCC to +PVCC, so that it must be non-polarised. At F and full scale it
//   carries the RMS current of the load's voltage V_pk across it,
//   V_pk 2 pi F C / sqrt 2, or of half of it for a capacitor to ground (each
//   output swings half the load's voltage). Its ripple voltage at fsw is
//   dV = dI / (8 C fsw), with dI the inductor's ripple: the whole ripple
//   current into this one capacitor at fsw. That is exact for a lone
//   capacitor at fsw and an upper bound elsewhere (capacitors across and to
//   ground share the differential ripple; BD's differential ripple is at
//   2 fsw), which is the side a rating must err on.
// - A Zobel network R_z + 1/(j w C_z) across the load takes from the
//   full-scale sine at F the power (V_pk^2 / 2) R_z / (R_z^2 + 1/(w C_z)^2).
// Sources: the half-bridge and full-bridge ripple and the capacitor ripple
// dV = dI / (8 C f) are the buck converter's, as in the class-D output
// filter application notes of the amplifier vendors (BD: three-level
// output, ripple at twice the switching frequency).
//
// An L that is not a positive finite number (one stored as 0) describes no
// inductor: its ripple and everything that needs it are NaN; so is what needs
// a C that is not one.
//
// Units: V, A, W, ohm, uH, uF, Hz; ripples peak to peak.

#include <optional>
#include <vector>

#include "design/Circuit.h"
#include "design/SteadyRipple.h"
#include "design/WorstCase.h"

namespace korvane::design {

// A bridge as built; FilterDesign.h, which includes this header, defines it.
struct TBridge;

// The power stage that drives the filter.
struct TPowerStage {
    double supply_V = 0;  // PVCC
    double rdson_ohm = 0; // each switch, 0 or more
    TModulation modulation = TModulation::AD;
};

enum class TCapacitorPlace {
    Output,     // a single-ended output's capacitor, across the load
    AcrossLoad, // across a bridge's load
    ToGround,   // from one output of a bridge to ground (one of two)
};

struct TCapacitorRating {
    TCapacitorPlace place;
    double C_uF;
    double peakVoltage_V; // PVCC
    bool bipolar;         // -PVCC to +PVCC: a non-polarised part
    double rmsCurrentAtF_A;
    std::optional<double> rippleVoltage_Vpp; // with fsw
};

struct TRipple {
    double differential_App;
    double differentialAt_Hz; // fsw, or 2 fsw for a bridge with BD
    // A bridge with BD and capacitors to ground; nullopt otherwise.
    std::optional<double> commonMode_App;
    double inductor_App; // the larger of the two: what each inductor carries
};

struct TRatings {
    double peakCurrent_A;      // I_pk
    double fullScaleVoltage_V; // V_pk = I_pk R, across the load
    double fullScalePower_W;   // I_pk^2 R / 2
    // With fsw only:
    std::optional<TRipple> ripple;
    std::optional<double> saturationCurrent_A; // I_pk + dI / 2
    std::optional<double> rmsCurrent_A;        // sqrt(I_pk^2 / 2 + dI^2 / 12)
    std::optional<double> dcrLoss_W;           // I_rms^2 r, each inductor
    // In the order: the output's, across the load, to ground (those fitted).
    std::vector<TCapacitorRating> capacitors;
    std::optional<double> zobelPower_W; // with a Zobel network
    // The circuit's own: its worst case over the band and the loads, and,
    // with fsw, its ripple at the nominal load.
    std::optional<TWorstCase> worstCase;
    std::optional<TSteadyRippleReport> steadyRipple;
};

// The worst case and the steady ripple of `circuit` (its load the nominal
// one) over `loads` and the band up to `band_Hz`, added to `ratings`.
void AddCircuitRatings(TRatings& ratings, const TStageCircuit& circuit,
                       const std::vector<TLoad>& loads, double band_Hz);

// A single-ended output: `filter` (L, C, DCR) driving R.
TRatings RateSingleEnded(const TPowerStage& stage, const TFilter& filter, double R_ohm, double F_Hz,
                         const std::optional<double>& fsw_Hz, const std::optional<TZobel>& zobel);

// A bridge as built: L per leg, the capacitors fitted (0: not fitted), the
// DCR of each leg's inductor, the load R across the bridge and a Zobel
// network across it.
TRatings RateBridge(const TPowerStage& stage, const TBridge& bridge, double dcr_ohm, double R_ohm,
                    double F_Hz, const std::optional<double>& fsw_Hz,
                    const std::optional<TZobel>& zobel);

} // namespace korvane::design
