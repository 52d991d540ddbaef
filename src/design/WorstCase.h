#pragma once

// What the circuit does at its worst over the audio band and the loads:
// the ratings a designer buys parts by. No Qt, no exceptions; what cannot
// be computed is NaN.
//
// Definitions:
// - Full scale is the power stage at full modulation: a sine of amplitude
//   PVCC / 2 at a single-ended switch node (swinging 0..PVCC), PVCC across a
//   bridge's two switch nodes. Everything after the switch nodes follows
//   from the circuit (SteadyRipple.h): rds and the DCR in series with each
//   inductor, L, the capacitors, the load and the Zobel network, through
//   the network's exact response (TExactResponse::At): with H the output's
//   voltage per volt at the switch node, the inductor's current is
//   (1 - H) V_sw / (r + rds + j w L), a capacitor's jwC times its voltage,
//   the Zobel's the output's voltage over R_z + 1/(j w C_z). A bridge's
//   figures are the differential mode's (2 L, 2 (r + rds)); a capacitor to
//   ground carries half the load's voltage.
// - At each instant of the sine the switch nodes have the duty of that
//   instant (m = sin of the sine's phase) and the circuit carries the
//   ripple of that duty on top of the sine, as TSteadyRipple gives it for
//   the load (interpolated linearly between 41 indices from -1 to 1):
//   - the inductor's peak current is the largest instantaneous current over
//     the sine's period, sine plus the ripple above its mean at that
//     instant;
//   - RMS currents are sqrt(|I|^2 / 2 + the ripple's mean square over the
//     sine's period);
//   - a capacitor's highest and lowest voltage are its DC level (PVCC / 2
//     for a single-ended output's capacitor and a capacitor to ground, 0
//     across a bridge's load) plus its sine plus the ripple above or below
//     its mean at that instant;
//   - the Zobel resistor's power is the sine's plus the ripple's;
//   - the load's peak voltage is the largest instantaneous voltage.
//   Without fsw the ripple is left out: the figures are the sine's alone.
// - Each figure is the largest over the sine's frequency from kBandBottom_Hz
//   to the band's top (F, or --band) and over the loads, with the frequency
//   and the load where it happens. An open output is not among those loads:
//   only the DCR and the Zobel network bound its resonance, and it is given
//   on its own (TOpenOutput).
// - The search: 32 frequencies per decade on a log scale, both ends
//   included; the best of them for each load and figure is refined by golden
//   sections between its neighbours to a relative 1e-9 in frequency, which
//   finds every maximum that is the only one between two neighbouring
//   frequencies of the grid, to about 1e-12 of its value. Within the sine's
//   period, exactly: between two indices the excursion is linear in
//   m = sin theta, so the sum's largest is at an index or at the peak of a
//   sine, which every piece is checked for.
//
// Units: V, A, W, Hz, uH, uF, ohm.

#include <optional>
#include <vector>

#include "design/SteadyRipple.h"

namespace korvane::design {

inline constexpr double kBandBottom_Hz = 20;

struct TWorstFigure {
    double value;
    double f_Hz;
    TLoad load;
};

struct TCapacitorWorst {
    double C_uF;
    TWorstFigure highest_V;
    TWorstFigure lowest_V; // its lowest voltage: the least value
    TWorstFigure rms_A;
};

// An open output, at the worst over the band; without DCR, rds and Zobel
// network its resonance is unbounded: +infinity at f0 when f0 is in the
// band.
struct TOpenOutput {
    TWorstFigure inductorPeak_A;
    TWorstFigure outputPeak_V;
};

struct TWorstCase {
    double band_Hz; // the band's top
    bool withRipple;
    TWorstFigure inductorPeak_A;
    TWorstFigure inductorRms_A;
    TWorstFigure loadPeak_V;
    std::optional<TWorstFigure> zobelPower_W; // with a Zobel network
    std::vector<TCapacitorWorst> capacitors;  // as CapacitorsOf
    std::optional<TOpenOutput> open;          // an open output among the loads
};

// The worst case of `circuit` (its load ignored) over `loads` and the band
// from kBandBottom_Hz to `band_Hz`; with the ripple when circuit.fsw_Hz is
// above 0. Loads that are all open leave the rest at `nominal`.
TWorstCase WorstCase(const TStageCircuit& circuit, const std::vector<TLoad>& loads,
                     const TLoad& nominal, double band_Hz);

} // namespace korvane::design
