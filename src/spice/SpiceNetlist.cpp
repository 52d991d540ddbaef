/*
 * Turns a design report into the text of an ngspice netlist that measures the report's figures
 * itself. SpiceNetlist first flattens the report's filters, bridge layouts and loads into a list
 * of TCircuit records with unique names, then writes one independent set of nodes per record, then
 * a control script that runs over all of them. Node, element and figure names are built from the
 * circuit's name, so the functions that write parts and those that write measurements must agree
 * on the suffixes. The script's order matters: the 1 mHz run comes first, the coarse sweep
 * precedes the -3 dB and peak searches, and the transient comes last. Numbers go through Number,
 * which keeps the text independent of the locale.
 */
#include "spice/SpiceNetlist.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace korvane::spice {

namespace {

using design::TBridge;
using design::TBridgeLayout;
using design::TFilter;
using design::TLoad;
using design::TModulation;
using design::TReport;

// 10 log10 2: the -3 dB point's distance below the DC gain, as the report's.
constexpr const char* kHalfPowerDb = "3.010299956639812";

// Selects which of TCircuit's part fields are read, how the switch nodes are driven and where the
// response is taken.
enum class TDrive { SingleEnded, Differential, CommonMode };

// One circuit to simulate. SingleEnded reads `filter`, with the DCR inside it; the two bridge
// drives read `bridge` and `dcr_ohm`. `name` prefixes the circuit's nodes, elements and printed
// figures, so two records with the same name would be wired together.
struct TCircuit {
    std::string name;
    std::string label; // the report's words for it
    TDrive drive = TDrive::SingleEnded;
    TFilter filter; // single-ended
    TBridge bridge; // a bridge
    double dcr_ohm = 0;
    TLoad load;
    // Empty when the report gives no such frequency; the circuit then gets no attenuation figure.
    std::optional<double> ripple_Hz; // where its attenuation is taken
    // Adds the pulses to the sources and the ripple figures to the script. Common-mode records
    // leave it false.
    bool transient = false;          // the nominal load, with a supply and fsw
    TModulation modulation = TModulation::AD;
};

std::string Name(const std::string& circuit, const char* part) {
    return circuit + "_" + part;
}

// What the circuit's response is measured on.
std::string Output(const TCircuit& c) {
    // The sources are scaled so that these voltages are the gain itself: 0.5 and 0.5 at 180
    // degrees make a drive of 1 between the legs, and in common mode each leg has 1, so one output
    // is enough.
    switch (c.drive) {
    case TDrive::SingleEnded:
        return "v(" + Name(c.name, "out") + ")";
    case TDrive::Differential:
        return "(v(" + Name(c.name, "p") + ") - v(" + Name(c.name, "n") + "))";
    case TDrive::CommonMode:
        break;
    }
    return "v(" + Name(c.name, "p") + ")";
}

std::string Microhenry(double uH) {
    return Number(uH * 1e-6);
}

std::string Microfarad(double uF) {
    return Number(uF * 1e-6);
}

// A pulse of the switch node, high for `high` of the period, centred on
// its middle; `inverted`: low then instead of high (AD's negative leg).
std::string Pulse(const char* high, bool inverted) {
    // Traced for high = 0.5 and a period T: the delay is T/4 - tr/2, each edge takes tr and the
    // flat top lasts T/2 - tr. The pulse thus crosses half height at T/4 and 3T/4, which is
    // exactly T/2 wide and centred on T/2. The delay and the flat top stay positive while `high`
    // is above 1e-4 and below 1 - 1e-4, as tr is 1e-4 of the period. The braces leave the
    // arithmetic to ngspice, so an edited .param takes effect.
    const std::string levels = inverted ? "{pvcc} 0" : "0 {pvcc}";
    return " PULSE(" + levels + " {(1 - " + high + ") / (2 * fsw) - tr / 2} {tr} {tr} {" + high +
           " / fsw - tr} {1 / fsw})";
}

// One leg: the switch node `sw` through rds, the DCR and L to `out`.
void Leg(std::string& text, const std::string& c, const std::string& leg, double L_uH,
         double dcr_ohm) {
    // With leg "p" the chain of nodes is swp, sp, dp, lp and the output p; with an empty leg it is
    // sw, s, d, l and out. Output() and CircuitLines use the same output names, so a change here
    // must be made there too.
    const std::string sw = Name(c, ("sw" + leg).c_str());
    const std::string s = Name(c, ("s" + leg).c_str());
    const std::string d = Name(c, ("d" + leg).c_str());
    const std::string l = Name(c, ("l" + leg).c_str());
    const std::string out = leg.empty() ? Name(c, "out") : Name(c, leg.c_str());
    // A source of 0 V acts as an ammeter. Its current, positive from the switch node towards the
    // output, controls the H source below, which drops rds times that current, and
    // TransientControl reads the inductor ripple from it.
    text += "V" + Name(c, ("il" + leg).c_str()) + " " + sw + " " + s + " 0\n";
    text += "H" + Name(c, ("rds" + leg).c_str()) + " " + s + " " + d + " V" +
            Name(c, ("il" + leg).c_str()) + " {rds}\n";
    // A resistor of 0 ohm would be made 1 mohm: none without a DCR.
    const std::string before = dcr_ohm > 0 ? l : d;
    // The node l exists only with a DCR; otherwise the inductor starts at d, so no node is left
    // dangling.
    if (dcr_ohm > 0)
        text +=
            "R" + Name(c, ("dcr" + leg).c_str()) + " " + d + " " + l + " " + Number(dcr_ohm) + "\n";
    text += "L" + Name(c, ("l" + leg).c_str()) + " " + before + " " + out + " " + Microhenry(L_uH) +
            "\n";
}

// A resistor and a capacitor in series between `a` and `b`, meeting at the node z. Writes nothing
// when the report has no Zobel network.
void Zobel(std::string& text, const std::string& c, const std::optional<design::TZobel>& zobel,
           const std::string& a, const std::string& b) {
    if (!zobel)
        return;
    const std::string mid = Name(c, "z");
    text += "R" + Name(c, "zr") + " " + a + " " + mid + " " + Number(zobel->R_ohm) + "\n";
    text += "C" + Name(c, "zc") + " " + mid + " " + b + " " + Microfarad(zobel->C_uF) + "\n";
}

// Writes the sources, legs, capacitors, load and Zobel of one circuit. `a` and `b` are the two
// ends of the load: the output and ground when single-ended, the two outputs for a bridge.
void CircuitLines(std::string& text, const TCircuit& c,
                  const std::optional<design::TZobel>& zobel) {
    text += "\n* " + c.name + ": " + c.label + "\n";
    std::string a;
    std::string b;
    if (c.drive == TDrive::SingleEnded) {
        // AC 1 makes the output voltage equal to the gain. The pulse is read by the transient
        // alone and does not touch the AC runs.
        text += "V" + Name(c.name, "sw") + " " + Name(c.name, "sw") + " 0 DC 0 AC 1" +
                (c.transient ? Pulse("duty", false) : "") + "\n";
        Leg(text, c.name, "", c.filter.L_uH, c.filter.dcr_ohm);
        a = Name(c.name, "out");
        b = "0";
        text += "C" + Name(c.name, "c") + " " + a + " 0 " + Microfarad(c.filter.C_uF) + "\n";
    } else {
        const bool common = c.drive == TDrive::CommonMode;
        const bool bd = c.modulation == TModulation::BD;
        text += "V" + Name(c.name, "swp") + " " + Name(c.name, "swp") + " 0 DC 0 AC " +
                (common ? "1" : "0.5") + (c.transient ? Pulse("duty", false) : "") + "\n";
        // BD at duty 0.25: the positive leg is high from 0.375 to 0.625 of the period, the
        // negative one from 0.125 to 0.875. Their difference is -pvcc from 0.125 to 0.375 and
        // again from 0.625 to 0.875, two equal pulses half a period apart, hence a ripple at 2
        // fsw. In AD the negative leg mirrors the positive one, so the difference swings between
        // +pvcc and -pvcc once a period.
        text += "V" + Name(c.name, "swn") + " " + Name(c.name, "swn") + " 0 DC 0 AC " +
                (common ? "1" : "0.5 180") +
                (c.transient ? (bd ? Pulse("(1 - duty)", false) : Pulse("duty", true)) : "") + "\n";
        Leg(text, c.name, "p", c.bridge.Lleg_uH, c.dcr_ohm);
        Leg(text, c.name, "n", c.bridge.Lleg_uH, c.dcr_ohm);
        a = Name(c.name, "p");
        b = Name(c.name, "n");
        if (c.bridge.Cacross_uF > 0)
            text += "C" + Name(c.name, "across") + " " + a + " " + b + " " +
                    Microfarad(c.bridge.Cacross_uF) + "\n";
        if (!(c.bridge.Cground_uF > 0)) {
            // Without capacitors to ground nothing but the two inductors,
            // which carry the same current, sets the outputs' common level,
            // and the transient's matrix is singular: a leak of 1e9 ohm
            // from each output, whose effect is far below anything shown.
            text += "R" + Name(c.name, "leakp") + " " + a + " 0 1e9\n";
            text += "R" + Name(c.name, "leakn") + " " + b + " 0 1e9\n";
        }
        // One equal capacitor per side; the legs must stay symmetrical for the differential and
        // common modes to be independent of each other.
        if (c.bridge.Cground_uF > 0) {
            text +=
                "C" + Name(c.name, "gp") + " " + a + " 0 " + Microfarad(c.bridge.Cground_uF) + "\n";
            text +=
                "C" + Name(c.name, "gn") + " " + b + " 0 " + Microfarad(c.bridge.Cground_uF) + "\n";
        }
    }
    // The subcircuit takes the circuit's unique name plus "load", so two circuits with the same
    // load do not define it twice. For an open output the definition is empty and the instance is
    // a comment line.
    const TLoadCircuit load = LoadCircuit(Name(c.name, "load"), c.load, a, b);
    text += load.definition + load.instance;
    Zobel(text, c.name, zobel, a, b);
}

// The response's figures of one circuit, after the runs at 1 mHz (plot
// ac1), at F and at the ripple frequencies, and the coarse sweep (its plot
// in $coarse).
void ResponseControl(std::string& text, const TCircuit& c) {
    const std::string out = Output(c);
    const std::string halfPower = kHalfPowerDb;
    // Each analysis opens a new plot and makes it current, so the DC gain has to be named with its
    // plot, ac1, the first AC run of the script.
    const std::string dc = "ac1." + Name(c.name, "dc_gain_db");
    const std::string f3 = Name(c.name, "f_minus3db_hz");
    const std::string peakDb = Name(c.name, "peak_db");
    const std::string peakHz = Name(c.name, "peak_hz");
    text += "* " + c.name + ": the -3 dB point and the peak\n";
    // The searches of the circuit before left their own linear sweep as the current plot.
    text += "setplot $coarse\n";
    text += "let g = db(" + out + ") - " + dc + "\n";
    // vector(n) holds 0 to n - 1, the index of each point, which lets vecmax and vecmin search for
    // positions.
    text += "let k = vector(length(g))\n";
    text += "let f = real(frequency)\n";
    // The product is the index where the gain is at or above the half-power level and 0 elsewhere,
    // so its maximum is the last such point, even if the gain dips below the level and returns
    // earlier. The crossing lies between i and i + 1, which requires the sweep to end below the
    // level.
    text += "let i = vecmax(k * ((g + " + halfPower + ") ge 0))\n";
    // The bracket is widened by 1e-5 on each side so that rounding, as the limits pass through
    // text, cannot leave the crossing outside it.
    text += "let lo = f[i] * 0.99999\n";
    text += "let hi = f[i + 1] * 1.00001\n";
    // A vector belongs to its plot and would be out of reach after the next run; a shell variable
    // survives and can stand in the arguments of `ac`.
    text += "set lo = \"$&lo\"\n";
    text += "set hi = \"$&hi\"\n";
    text += "let top = vecmax(g)\n";
    // Adding the length to each point below the top leaves the first highest point as the minimum.
    // For g = 0, 1, 3, 2 the sum is 4, 5, 2, 7 and ip is 2.
    text += "let ip = vecmin(k + length(g) * (g lt top))\n";
    // 1 when the highest point has a neighbour on both sides, else 0. Used as an offset below, it
    // keeps the indices in range: without a peak both limits are f[ip] itself.
    text += "let peaked = (ip gt 0) * (ip lt length(g) - 1)\n";
    text += "let plo = f[ip - peaked]\n";
    text += "let phi = f[ip + peaked]\n";
    text += "set plo = \"$&plo\"\n";
    text += "set phi = \"$&phi\"\n";
    text += "set peaked = \"$&peaked\"\n";
    text += "ac lin 201 $lo $hi\n";
    text += "let g = db(" + out + ") - " + dc + " + " + halfPower + "\n";
    text += "let k = vector(length(g))\n";
    text += "let f = real(frequency)\n";
    text += "let i = vecmax(k * (g ge 0))\n";
    // `g` is now 0 at the crossing. With g[i] = 0.002 and g[i + 1] = -0.006 the fraction is 0.002
    // / 0.008, a quarter of the way to the next point.
    text += "let " + f3 + " = f[i] + (f[i + 1] - f[i]) * g[i] / (g[i] - g[i + 1])\n";
    text += "print " + f3 + "\n";
    text += "if $peaked\n";
    // Twice: a resonance of high Q is too narrow for a parabola through
    // points of the first linear sweep.
    for (int round = 0; round < 2; ++round) {
        text += "  ac lin 201 $plo $phi\n";
        text += "  let g = db(" + out + ") - " + dc + "\n";
        text += "  let k = vector(length(g))\n";
        text += "  let f = real(frequency)\n";
        text += "  let top = vecmax(g)\n";
        text += "  let j = vecmin(k + length(g) * (g lt top))\n";
        // Moves a highest point at either end one step inwards, 0 to 1 and 200 to 199, because its
        // two neighbours are read next.
        text += "  let j = j + (j eq 0) - (j eq length(g) - 1)\n";
        if (round == 0) {
            // Narrows the bracket from 200 steps to the two around the highest point, a hundred
            // times finer for the second round. That round sets no new limits: its g, f and j feed
            // the parabola.
            text += "  let plo = f[j - 1]\n";
            text += "  let phi = f[j + 1]\n";
            text += "  set plo = \"$&plo\"\n";
            text += "  set phi = \"$&phi\"\n";
        }
    }
    text += "  let gm = g[j - 1]\n";
    text += "  let g0 = g[j]\n";
    text += "  let gp = g[j + 1]\n";
    // The vertex of the parabola through three equally spaced points. For gm = 1, g0 = 3 and gp =
    // 2 the curve is -3, the peak lies (1 - 2) / -6 = 1/6 of a step above f[j], and its height is
    // 3 + 1/24.
    text += "  let curve = gm - 2 * g0 + gp\n";
    text += "  let " + peakHz + " = f[j] + (f[j + 1] - f[j]) * (gm - gp) / (2 * curve)\n";
    text += "  let " + peakDb + " = g0 - (gm - gp) * (gm - gp) / (8 * curve)\n";
    text += "else\n";
    text += "  let " + peakHz + " = 0\n";
    text += "  let " + peakDb + " = 0\n";
    text += "end\n";
    text += "print " + peakDb + "\n";
    text += "print " + peakHz + "\n";
}

// How long the transient runs before its last period is measured: twelve
// decay times of the slowest mode of the circuits, from 20 to 1000 periods.
struct TRunLength {
    long periods = 20;
    // The limit of 1000 periods cut the run short, which the netlist then states in a comment.
    bool capped = false;
};

// Finds the slowest decay among the circuits with a transient and converts it into whole periods.
// R_ohm can stand for their load because `transient` is set for the nominal load alone.
TRunLength RunLength(const std::vector<TCircuit>& circuits, double R_ohm, double fsw_Hz,
                     double rds_ohm) {
    double slowest = HUGE_VAL; // the smallest decay rate, 1/s
    for (const TCircuit& c : circuits) {
        if (!c.transient)
            continue;
        // rds is in series with the DCR and damps the filter in the same way, so the two are
        // added. A bridge is first reduced to its equivalent differential filter.
        const TFilter filter =
            c.drive == TDrive::SingleEnded
                ? TFilter{c.filter.L_uH, c.filter.C_uF, c.filter.dcr_ohm + rds_ohm}
                : design::DifferentialMode(c.bridge, c.dcr_ohm + rds_ohm);
        const design::TSecondOrder form = design::SecondOrder(filter, R_ohm);
        // The envelope of a second-order mode falls as exp(-pi f0 t / Q). With f0 = 30 kHz, Q = 1
        // and fsw = 400 kHz the rate is about 94248 per second, and twelve decay times are 50.9
        // periods, rounded up to 51.
        slowest = std::min(slowest, std::numbers::pi * form.f0_Hz / std::sqrt(form.q2));
        // AD's legs always add up to pvcc, so they do not excite the common mode; BD's do. With
        // capacitors to ground each leg then rings at a rate of its resistance over 2 L, which is
        // 0 without any resistance.
        if (c.drive != TDrive::SingleEnded && c.modulation == TModulation::BD &&
            c.bridge.Cground_uF > 0)
            slowest = std::min(slowest, (c.dcr_ohm + rds_ohm) / (2 * c.bridge.Lleg_uH * 1e-6));
    }
    TRunLength length;
    const double periods = std::ceil(12 / slowest * fsw_Hz);
    // Written as a negation so that infinity, from a decay rate of 0, and NaN also take the capped
    // branch and never reach the cast to long.
    if (!(periods <= 1000)) {
        length.periods = 1000;
        length.capped = true;
    } else {
        length.periods = std::max(20L, static_cast<long>(periods));
    }
    return length;
}

// Must follow the `tran` run, whose plot is current and holds the last period alone, so maximum
// less minimum is the peak-to-peak value of one full cycle.
void TransientControl(std::string& text, const TCircuit& c) {
    const bool single = c.drive == TDrive::SingleEnded;
    const std::string il = "i(V" + Name(c.name, single ? "il" : "ilp") + ")";
    const auto ripple = [&](const std::string& name, const std::string& of) {
        text += "let " + name + " = vecmax(" + of + ") - vecmin(" + of + ")\n";
        text += "print " + name + "\n";
    };
    ripple(Name(c.name, "inductor_ripple_app"), il);
    if (single) {
        ripple(Name(c.name, "c_ripple_vpp"), Output(c));
        return;
    }
    if (c.bridge.Cacross_uF > 0)
        ripple(Name(c.name, "c_across_ripple_vpp"), Output(c));
    // Taken from one output to ground rather than between the outputs, as that is the voltage
    // across this capacitor; it includes the common-mode ripple.
    if (c.bridge.Cground_uF > 0)
        ripple(Name(c.name, "c_to_ground_ripple_vpp"), "v(" + Name(c.name, "p") + ")");
}

// These words become part of the names of nodes and printed figures, so they hold no spaces or
// signs, unlike those of LayoutLabel, which go into comments.
std::string LayoutName(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "bridge_across";
    case TBridgeLayout::ToGround:
        return "bridge_to_ground";
    case TBridgeLayout::Given:
        break;
    }
    return "bridge_in_hand";
}

std::string LayoutLabel(TBridgeLayout layout) {
    switch (layout) {
    case TBridgeLayout::Across:
        return "Split, C across";
    case TBridgeLayout::ToGround:
        return "Split, C to ground";
    case TBridgeLayout::Given:
        break;
    }
    return "In hand";
}

std::string LoadLabel(const TLoad& load) {
    if (std::isinf(load.R_ohm))
        return "open";
    std::string label = Number(load.R_ohm) + " ohm";
    if (load.Le_uH > 0)
        label += " + " + Number(load.Le_uH) + " uH";
    if (load.thieleSmall)
        label += ", fs " + Number(load.thieleSmall->fs_Hz) + " Hz";
    return label;
}

// Why a measured load has no circuit: ngspice has no element for a table of
// points, and a network fitted to it would not give the report's figures.
// The file's name on one line, whatever it holds.
std::string MeasuredLeftOut(const TLoad& load) {
    // A line break in the name would end the comment, and ngspice would read the rest as a netlist
    // line. `load.measured` must be set.
    std::string file = load.measured->file;
    std::replace_if(
        file.begin(), file.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, '?');
    return "measured load '" + file + "': no ngspice element for a table of points, left out";
}

// The report's loads for one filter, and its nominal load if they miss it.
std::vector<TLoad> CircuitLoads(const std::vector<design::TLoadResponse>& rows, double R_ohm) {
    std::vector<TLoad> loads;
    for (const design::TLoadResponse& row : rows) {
        if (row.thieleSmall)
            loads.emplace_back(*row.thieleSmall);
        else if (row.measured)
            loads.emplace_back(row.measured);
        else
            loads.emplace_back(row.load_ohm, row.loadLe_uH);
    }
    // SpiceNetlist gives the transient to the circuit whose load equals the plain resistor R_ohm,
    // so that load has to be in the list even when the report's table lacks it.
    if (std::find(loads.begin(), loads.end(), TLoad(R_ohm)) == loads.end())
        loads.emplace_back(R_ohm);
    return loads;
}

} // namespace

// The shortest form of a double takes at most 24 characters, so the buffer cannot run out and the
// error code needs no check. to_chars writes no terminating zero, hence the end pointer. Infinity
// would come out as "inf", which is why the load functions test for an open output first.
std::string Number(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string LoadName(const TLoad& load) {
    if (std::isinf(load.R_ohm))
        return "open";
    // Signs and points would be read as operators or break a vector's name in the script's
    // expressions. 2.5 becomes "2p5", 1e-05 becomes "1em05" and 1e+20 becomes "1e20".
    const auto word = [](double value) {
        std::string text = Number(value);
        for (char& ch : text) {
            if (ch == '.')
                ch = 'p';
            else if (ch == '-')
                ch = 'm';
        }
        std::erase(text, '+');
        return text;
    };
    if (load.measured)
        return "file";
    std::string name = word(load.R_ohm) + "ohm";
    if (load.Le_uH > 0)
        name += "_" + word(load.Le_uH) + "uh";
    if (load.thieleSmall)
        name += "_fs" + word(load.thieleSmall->fs_Hz) + "hz";
    return name;
}

// The cases are tested in order: open, measured, Thiele-Small, voice coil, plain resistor. The
// nodes a, b and m... are local to the subcircuit, so they cannot clash between circuits.
TLoadCircuit LoadCircuit(const std::string& name, const TLoad& load, const std::string& a,
                         const std::string& b) {
    if (std::isinf(load.R_ohm))
        return {"", "* open output: no load\n"};
    if (load.measured)
        return {"", "* " + MeasuredLeftOut(load) + "\n"};
    TLoadCircuit circuit;
    circuit.definition = ".subckt " + name + " a b\n";
    if (const auto& ts = load.thieleSmall) {
        // The loudspeaker of ThieleSmall.h part by part: R_e, L_e, the lossy
        // coil's R_2 || L_2, then the motional branch R_es || L_ces || C_mes.
        const double ws = 2 * std::numbers::pi * ts->fs_Hz;
        // For Re = 6 ohm, Qms = 4, Qes = 0.5 and fs = 40 Hz: Res = 48 ohm, Cmes = 332 uF and Lces
        // = 47.7 mH. Lces and Cmes resonate at fs, where they cancel and leave Res in series with
        // the coil. The values are already in henry and farad, so they go to Number directly. fs,
        // Re and Qes must not be 0.
        const double Res = ts->Re_ohm * ts->Qms / ts->Qes;
        const double Cmes = ts->Qes / (ws * ts->Re_ohm);
        const double Lces = 1 / (ws * ws * Cmes);
        circuit.definition += "Re a m1 " + Number(ts->Re_ohm) + "\n";
        circuit.definition += "Le m1 m2 " + Microhenry(ts->Le_uH) + "\n";
        std::string motion = "m2";
        if (ts->HasLossyCoil()) {
            circuit.definition += "R2 m2 m3 " + Number(ts->R2_ohm) + "\n";
            circuit.definition += "L2 m2 m3 " + Microhenry(ts->L2_uH) + "\n";
            motion = "m3";
        }
        circuit.definition += "Res " + motion + " b " + Number(Res) + "\n";
        circuit.definition += "Lces " + motion + " b " + Number(Lces) + "\n";
        circuit.definition += "Cmes " + motion + " b " + Number(Cmes) + "\n";
    } else if (load.Le_uH > 0) {
        // A voice coil: R_e in series with L_e.
        circuit.definition += "Re a m " + Number(load.R_ohm) + "\n";
        circuit.definition += "Le m b " + Microhenry(load.Le_uH) + "\n";
    } else {
        circuit.definition += "R1 a b " + Number(load.R_ohm) + "\n";
    }
    circuit.definition += ".ends " + name + "\n";
    // The nodes are given in the order of the subcircuit's a and b: "Xse_4ohm_load se_4ohm_out 0
    // se_4ohm_load".
    circuit.instance = "X" + name + " " + a + " " + b + " " + name + "\n";
    return circuit;
}

std::string SpiceNetlist(const TReport& report) {
    const double R = report.R_ohm;
    const double F = report.F_Hz;
    // The pulses need both their height and their frequency; with either missing, the netlist has
    // the AC figures alone.
    const bool transient = report.supply_V && report.fsw_Hz;
    const std::optional<double>& fsw = report.fsw_Hz;

    // The circuits, each name once.
    std::vector<TCircuit> circuits;
    std::set<std::string> names;
    const auto add = [&](TCircuit c) {
        std::string name = c.name;
        // Counts up until the name is free, so a second "se_4ohm" becomes "se_4ohm_2". The
        // report's order is kept.
        for (int n = 2; names.contains(name); ++n)
            name = c.name + "_" + std::to_string(n);
        c.name = name;
        names.insert(name);
        circuits.push_back(std::move(c));
    };
    // Collected while the circuits are built, but written in the heading, before the first of
    // them.
    std::string leftOut;
    for (const TLoad& load : CircuitLoads(report.loads, R)) {
        if (load.measured) {
            leftOut += "* single-ended, " + MeasuredLeftOut(load) + "\n";
            continue;
        }
        TCircuit c;
        c.name = "se_" + LoadName(load);
        c.label = "single-ended, load " + LoadLabel(load);
        c.filter = report.filter;
        c.load = load;
        c.ripple_Hz = fsw;
        c.transient = transient && load == TLoad(R);
        add(c);
    }
    if (report.bridge) {
        const design::TBridgeReport& bridge = *report.bridge;
        for (const design::TBridgeLayoutReport& layout : bridge.layouts) {
            const std::string prefix = LayoutName(layout.layout);
            for (const TLoad& load : CircuitLoads(layout.loads, R)) {
                if (load.measured) {
                    leftOut += "* bridge, " + LayoutLabel(layout.layout) + ", " +
                               MeasuredLeftOut(load) + "\n";
                    continue;
                }
                TCircuit c;
                c.name = prefix + "_" + LoadName(load);
                c.label = "bridge, " + LayoutLabel(layout.layout) + " (" +
                          std::string(design::ModulationName(bridge.modulation)) + "), load " +
                          LoadLabel(load);
                c.drive = TDrive::Differential;
                c.bridge = layout.parts;
                c.dcr_ohm = report.dcr_ohm;
                c.load = load;
                c.ripple_Hz = bridge.differentialRipple_Hz;
                c.transient = transient && load == TLoad(R);
                c.modulation = bridge.modulation;
                add(c);
            }
            // One per layout rather than one per load: with identical legs driven alike there is
            // no voltage across the load, so its value does not matter.
            TCircuit cm;
            cm.name = prefix + "_cm";
            cm.label = "bridge, " + LayoutLabel(layout.layout) +
                       ": common mode (both outputs together), load " + LoadLabel(TLoad(R));
            cm.drive = TDrive::CommonMode;
            cm.bridge = layout.parts;
            cm.dcr_ohm = report.dcr_ohm;
            cm.load = TLoad(R);
            cm.ripple_Hz = fsw;
            cm.modulation = bridge.modulation;
            add(cm);
        }
    }

    std::string text;
    // ngspice takes the first line of a file as its title, whatever it holds, so this line must
    // stay first.
    text += "* Korvane: the output filter for R = " + Number(R) + " ohm, F = " + Number(F) +
            " Hz, every filter and load of its report\n";
    text += "* Run: ngspice -b THIS_FILE\n";
    text += "* It prints one line per figure, \"circuit_figure = value\" (dB, Hz, A, V):\n";
    text += "*   dc_gain_db, gain_at_f_db, f_minus3db_hz, peak_db (above the DC gain),\n";
    text += "*   peak_hz (0 and 0: flat), attenuation_db (at the ripple frequency);\n";
    text += "*   with a supply and fsw, at the nominal load and the duty below, peak to\n";
    text += "*   peak: inductor_ripple_app, c_ripple_vpp, c_across_ripple_vpp,\n";
    text += "*   c_to_ground_ripple_vpp (the exact steady state; the report rates the\n";
    text += "*   textbook worst case).\n";
    text += "* rds: each switch's on-resistance (--rdson). The report's response takes it\n";
    text += "* as 0: its figures are reproduced with rds=0.\n";
    text += leftOut;
    text += ".param rds=" + Number(report.rdson_ohm) + "\n";
    TRunLength length;
    if (transient) {
        length = RunLength(circuits, R, *fsw, report.rdson_ohm);
        text += "* The transient's switch nodes: 0 to pvcc at fsw, high for duty of the period\n";
        text += "* (0 < duty < 1; 0.5 is modulation index 0). The .tran below is written for\n";
        text += "* this fsw: change its times with it.\n";
        text += ".param pvcc=" + Number(*report.supply_V) + "\n";
        text += ".param fsw=" + Number(*fsw) + "\n";
        text += ".param duty=0.5\n";
        text += ".param tr={1e-4 / fsw}\n";
    }
    for (const TCircuit& c : circuits)
        CircuitLines(text, c, report.zobel);

    text += "\n.control\n";
    text += "set numdgt=15\n";
    text += "* The DC gain (1 mHz), the gain at F and at the ripple frequencies.\n";
    // Must remain the first analysis, since ResponseControl looks for the DC gain in the plot ac1.
    text += "ac lin 1 1e-3 1e-3\n";
    for (const TCircuit& c : circuits) {
        if (c.drive == TDrive::CommonMode)
            continue;
        text += "let " + Name(c.name, "dc_gain_db") + " = db(" + Output(c) + ")\n";
        text += "print " + Name(c.name, "dc_gain_db") + "\n";
    }
    text += "ac lin 1 " + Number(F) + " " + Number(F) + "\n";
    for (const TCircuit& c : circuits) {
        if (c.drive == TDrive::CommonMode)
            continue;
        text += "let " + Name(c.name, "gain_at_f_db") + " = db(" + Output(c) + ")\n";
        text += "print " + Name(c.name, "gain_at_f_db") + "\n";
    }
    // A set, so circuits that share a ripple frequency share one run.
    std::set<double> ripples;
    for (const TCircuit& c : circuits)
        if (c.ripple_Hz)
            ripples.insert(*c.ripple_Hz);
    for (const double f : ripples) {
        text += "ac lin 1 " + Number(f) + " " + Number(f) + "\n";
        for (const TCircuit& c : circuits) {
            // An exact comparison is enough because `f` is a copy of one of these very values; an
            // empty ripple_Hz never equals it.
            if (c.ripple_Hz != f)
                continue;
            text += "let " + Name(c.name, "attenuation_db") + " = -db(" + Output(c) + ")\n";
            text += "print " + Name(c.name, "attenuation_db") + "\n";
        }
    }
    text += "ac dec 200 " + Number(F / 1000) + " " + Number(F * 1000) + "\n";
    // Has to come right after the sweep: the name of the current plot is kept here before the
    // linear sweeps open others.
    text += "set coarse = \"$curplot\"\n";
    for (const TCircuit& c : circuits)
        if (c.drive != TDrive::CommonMode)
            ResponseControl(text, c);
    if (transient) {
        const double period = 1 / *fsw;
        const double step = period / 100;
        // With 51 periods at 400 kHz the run stops at 52 x 2.5 us = 130 us, and saving starts at
        // 127.5 us.
        const double stop = static_cast<double>(length.periods + 1) * period;
        text += "* The switching ripple: " + std::to_string(length.periods) +
                " periods to settle, then one measured.\n";
        if (length.capped)
            text += "* A mode without resistance (a common mode without DCR or rds) never\n"
                    "* settles: its ripple here still carries the start's ringing.\n";
        // The table of the first time point is no figure of the report.
        text += "option noinit\n";
        // The trapezoidal rule keeps ringing, undamped, where two inductors
        // alone hold a bridge's outputs, until the time step collapses; the
        // second-order Gear rule damps what is no part of the circuit.
        text += "option method=gear\n";
        // The arguments are the print step, the end, the start of saving and the largest internal
        // step. The last holds the solver to a hundredth of a period, so it cannot stride over the
        // ripple's extremes.
        text += "tran " + Number(step) + " " + Number(stop) + " " + Number(stop - period) + " " +
                Number(step) + "\n";
        for (const TCircuit& c : circuits)
            if (c.transient)
                TransientControl(text, c);
    }
    text += ".endc\n";
    text += ".end\n";
    return text;
}

} // namespace korvane::spice
