#pragma once

// The switching ripple as the circuit carries it: the PWM waveform at the
// switch nodes put through the whole output circuit (rds, DCR, L, the
// capacitors, the load and a Zobel network), in its exact periodic steady
// state, with the duty held fixed over the switching period. No Qt, no
// exceptions; what cannot be computed is NaN.
//
// The switch nodes. With the modulation index m (-1..1), the carrier a
// triangle, each output is PVCC for a pulse centred on the carrier's trough
// and 0 otherwise:
// - single-ended (a half bridge): one pulse of duty D = (1 + m) / 2;
// - bridge, AD: output A with D = (1 + m) / 2, output B its complement;
// - bridge, BD: A with D_A = (1 + m) / 2 and B with D_B = (1 - m) / 2, both
//   centred on the same instant (the differential waveform is three-level
//   and ripples at 2 fsw; the common mode (v_A + v_B) / 2 at fsw).
// The local mean of a switch node is D PVCC: m = 1 is full modulation.
//
// The circuit. A single-ended output is one loop, the inductor L with the
// DCR r and rds driving the output's capacitor, the load and the Zobel
// network, whose response is TExactResponse's with r + rds as the DCR. A
// bridge splits exactly into its two modes: the differential one, driven by
// v_A - v_B through 2 L and 2 (r + rds) into C_across + C_ground / 2, the
// load and the Zobel network (DifferentialMode), and the common mode, driven
// by (v_A + v_B) / 2 through L and r + rds into C_ground alone (CommonMode;
// without capacitors to ground nothing carries it and the outputs follow the
// switch nodes). Output A's inductor carries i_d + i_cm, its capacitor to
// ground v_d / 2 + v_cm, the capacitor across v_d, the load v_d.
//
// The solution. Each switch node is a sum of its harmonics at k fsw; each
// harmonic goes through the mode's exact response H, and the inductor's
// current is (V_sw - V_out) / (r + rds + j w L). The inductor's current
// converges slowly (its harmonics fall as 1/k^2, the corners of a
// triangle): the part V_sw / (j w L) of each harmonic, the integral of the
// switch waveform over L, is summed in closed form (a piecewise-linear
// waveform) and only the rest, falling as 1/k^3, by harmonics. With
// kHarmonics harmonics the waveforms agree with a transient simulation of
// the switching circuit at the same duty to 0.05 % (RatingsTest). The
// inductor's current is read at every switching instant, where its corners
// are, and on a grid of kTimePoints over the period; a capacitor's voltage,
// smooth, has its extremes from the parabola through the three samples
// around each. RMS values follow from the harmonics (Parseval), without the
// DC. These are the waveforms a transient simulation settles to at the same
// fixed duty.
//
// Units: V, A, Hz, uH, uF, ohm; ripples peak to peak; dBV is
// 20 log10(V_rms / 1 V).

#include <complex>
#include <optional>
#include <vector>

#include "design/Circuit.h"

namespace korvane::design {

inline constexpr int kHarmonics = 96;
inline constexpr int kTimePoints = 24;

// The circuit behind the switch nodes: the power stage, the filter, what
// it drives.
struct TStageCircuit {
    double supply_V = 0;  // PVCC
    double rdson_ohm = 0; // each switch
    TModulation modulation = TModulation::AD;
    bool bridge = false;
    double L_uH = 0;       // single-ended: L; bridge: each leg's
    double C_uF = 0;       // single-ended: the output's; bridge: across the load (0: none)
    double Cground_uF = 0; // bridge: from each output to ground (0: none)
    double dcr_ohm = 0;    // each inductor's
    TLoad load;
    std::optional<TZobel> zobel;
    double fsw_Hz = 0;
};

// The capacitors in the order of TRatings::capacitors: the output's, or
// across the load and to ground (those fitted).
std::vector<double> CapacitorsOf(const TStageCircuit& circuit);

// The AC part of one switching period at a fixed duty: its highest and
// lowest value about the mean and its RMS.
struct TWave {
    double up = 0;   // max - mean, 0 or more
    double down = 0; // min - mean, 0 or less
    double rms = 0;  // of the AC part
    double PeakToPeak() const { return up - down; }
};

// One switching period at modulation index m. Every figure of a bridge is
// output A's (output B's at m is output A's at -m).
struct TSwitchingPeriod {
    TWave inductor;                // output A's inductor current
    std::vector<TWave> capacitorV; // each capacitor's voltage, in the order
    std::vector<TWave> capacitorI; // of TRatings::capacitors; its current
    TWave load;                    // the load's voltage (the differential residual)
    double commonModeRms_V = 0;    // a bridge's outputs moving together
    double zobelPower_W = 0;       // the ripple's power in the Zobel resistor
};

// The period at -m from the one at m: every wave turned over, its
// excursions above and below the mean traded. Every output stage's period
// at -m is its period at m negated and half a period later, which At
// computes to rounding: a pulse of duty 1 - D is the complement of a pulse
// of duty D shifted by half a period, so a half bridge's waves and an AD
// bridge's difference turn over (AD's common mode does not move); with BD
// the outputs trade duties, which turns the difference over, and as their
// duties add up to 1 the difference repeats every half period while the
// common mode turns over.
TSwitchingPeriod TurnedOver(TSwitchingPeriod period);

class TSteadyRipple {
public:
    explicit TSteadyRipple(const TStageCircuit& circuit);
    TSwitchingPeriod At(double m) const;

private:
    struct THarmonic {
        double w = 0; // rad/s
        // Each mode's inductor current per volt, less 1 / (j w L), and its
        // output voltage per volt.
        std::complex<double> Yd, Yc, Hd, Hc;
        std::complex<double> zobel; // the Zobel's current per volt across it
    };
    TStageCircuit circuit_;
    bool valid_ = false;
    std::vector<THarmonic> harmonics_;
    double Ld_H_ = 0; // the differential mode's inductance (L single-ended)
    double Lc_H_ = 0; // the common mode's; 0 where nothing carries it
};

// The ripple at the nominal load, each figure at its worst over the
// modulation index from 0 to 1, with the index where it happens.
struct TWorstOverModulation {
    double value;
    double m;
};
struct TSteadyRippleReport {
    TWorstOverModulation inductor_App;
    std::vector<TWorstOverModulation> capacitors_Vpp;    // as TRatings::capacitors
    TWorstOverModulation residual_Vrms;                  // differential: what the load sees
    std::optional<TWorstOverModulation> commonMode_Vrms; // a bridge: what radiates
};
TSteadyRippleReport SteadyRippleReport(const TStageCircuit& circuit);

// 20 log10(V / 1 V).
double DbV(double volts_rms);

} // namespace korvane::design
