#pragma once

// The circuit a design report analyses, as a netlist for ngspice (39 or
// later): every filter and load of the report, its figures measured by the
// simulator, so that a designer can carry the design on there. No Qt.
//
// `ngspice -b FILE` runs it and prints one line per figure, "name = value",
// a name being the circuit's and the figure's, in lower case:
//
//   se_4ohm_gain_at_f_db = -3.00834266178977e+00
//
// The circuits, one set of nodes each, named after the report's rows:
// - se_LOAD: the single-ended filter (the parts in hand, else the stored L
//   and C, with the DCR) driving one load of the report's load table;
// - bridge_across_LOAD, bridge_to_ground_LOAD, bridge_in_hand_LOAD: the
//   bridge split with C across the load, with 2 C from each side to ground,
//   and the bridge in hand, each leg L/2 (or the leg inductor) with the DCR,
//   driven in antiphase, the load across the two outputs;
// - bridge_across_cm, ...: the same bridge with both legs driven together
//   at the nominal load: its common mode;
// - the nominal load R of each filter is among them, added when the load
//   table does not hold it: the attenuation and the ripple are taken there.
// LOAD is "4ohm", "2p5ohm" (a point becomes "p"), "open", for a
// loudspeaker "8ohm_68uh", and for a Thiele-Small one "6p2ohm_450uh_fs38hz";
// a load named twice gets "_2", "_3"... A load is one subcircuit between
// the two output nodes (none for an open output), written by one function
// per kind of load: a Thiele-Small loudspeaker as its parts (speaker/
// ThieleSmall.h): Re, Le, the lossy coil's R2 || L2 when it has one, then
// the motional branch Res || Lces || Cmes. A measured load (--load-file) has
// no element in ngspice: its circuits are left out, a comment at the top
// naming the file. The Zobel network, when given,
// is across the load. A bridge without capacitors to ground has a leak of
// 1e9 ohm from each output to ground: nothing else sets the outputs' common
// level but two inductors that carry the same current, which leaves the
// transient's matrix singular; its effect on the figures is some 1e-9.
//
// Each output is driven by a switch node: an ideal source in series with
// the switch's on-resistance. That resistance is `.param rds`, written as
// the report's --rdson (0 without it) through a current-controlled source,
// so that rds = 0 is an exact short, which a resistor of 0 ohm is not in
// ngspice. The report's response takes rds as 0: its figures are reproduced
// with rds = 0.
//
// The response (.ac): a single-ended source has AC 1; a bridge's two sources
// AC 1/2 in antiphase, the response taken between the outputs; a common-mode
// bridge's both AC 1, the response taken at one output. The figures, as the
// report's (FilterDesign.h, ExactResponse.h): dc_gain_db (at 1 mHz, which
// differs from DC by far less than a double's last bit for any audio
// filter), gain_at_f_db, f_minus3db_hz (the last frequency where the gain
// falls through the DC gain less 10 log10 2 dB), peak_db above the DC gain
// and peak_hz (0 and 0 when the highest gain is at the lowest frequency of
// the sweep: flat), and attenuation_db, -gain at the circuit's ripple
// frequency: fsw for the single-ended filter and the common mode, fsw (AD)
// or 2 fsw (BD) for a bridge; with --fsw only. The gains at F and at the
// ripple are taken at those exact frequencies (.ac with one point); the
// -3 dB point and the peak are found on a sweep of 200 points a decade from
// F/1000 to 1000 F, then on a linear sweep of 201 points across the
// bracket found (two in turn for the peak, whose resonance can be narrow),
// the -3 dB point interpolated linearly there and the peak on the parabola
// through its three highest points: both within about 1e-8 of the exact
// figure. Below the report's 0.01 dB a peak is too flat to be placed that
// closely from gains in double precision: its height still is. An unbounded peak (an open load
// without DCR or Zobel) reads as a large height at the sweep's point nearest f0.
//
// The transient (.tran), with --supply and --fsw: each filter at its nominal
// load, its switch nodes driven by pulses between 0 and PVCC (`.param
// pvcc`) at fsw (`.param fsw`) with the duty `.param duty` (0.5: modulation
// index 0), edges of 1e-4 / fsw, each pulse centred on the middle of the
// period:
// - single-ended: a half bridge, high for duty / fsw;
// - AD: the positive leg as above, the negative leg its complement;
// - BD: the positive leg as above, the negative leg high for (1 - duty) / fsw,
//   centred on the same instant (at duty 0.5 both legs together: the
//   differential ripple is 0 and the common mode carries fsw; the
//   differential ripple is largest at duty 0.25 or 0.75).
// Printed, peak to peak over the last period once the start has died away:
// inductor_ripple_app (the inductor of the positive leg) and the ripple
// voltage of each capacitor: c_ripple_vpp (single-ended), c_across_ripple_vpp
// and c_to_ground_ripple_vpp (the positive side's). The run lasts twelve
// decay times of the slowest mode at the nominal load (pi f0 / Q of the
// filter; (DCR + rds) / 2 L_leg for a common mode BD drives), at least 20
// periods and at most 1000; a common mode without any resistance never
// settles, and the netlist says so. The transient integrates with Gear's
// second-order rule: the trapezoidal rule's own undamped ringing where two
// inductors alone hold a bridge's outputs collapses its time step. These figures are the exact
// periodic steady state, where the report's ratings give the textbook worst case PVCC / (4 L fsw)
// (Ratings.h).
//
// Numbers are written with std::to_chars: a point whatever the locale, the
// shortest text that reads back as the same double, values in SI units.

#include <string>

#include "design/Circuit.h"
#include "design/FilterDesign.h"

namespace korvane::spice {

// The netlist for `report`. Never throws but bad_alloc.
std::string SpiceNetlist(const design::TReport& report);

// One load between the nodes `a` and `b`: the subcircuit `name` that holds
// it and the line that places it, or only a comment for an open output.
// A new kind of load (a loudspeaker's motional branch, a measured
// impedance) is one more function of this shape.
struct TLoadCircuit {
    std::string definition; // ".subckt name a b" ... ".ends", or empty
    std::string instance;   // "Xname a b name", or a comment line
};
TLoadCircuit LoadCircuit(const std::string& name, const design::TLoad& load, const std::string& a,
                         const std::string& b);

// A circuit's name for a load: "4ohm", "2p5ohm", "open", "8ohm_68uh".
std::string LoadName(const design::TLoad& load);

// `value` as the shortest text that reads back as the same double, with a
// point whatever the locale.
std::string Number(double value);

} // namespace korvane::spice
