<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Korvane Designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R, load resistance in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nominal load resistance, read as Korvane&apos;s window reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F (cu&amp;t-off):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, cut-off frequency in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cut-off frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DCR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCR, resistance of each inductor in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series resistance of each inductor; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series of standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The E series the standard parts are chosen from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge (BTL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output: single-ended or bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single-ended output, or a bridge-tied load with an inductor in each leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modulation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation of the bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the bridge switches: AD, or BD with both outputs in phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fs&amp;w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fsw, switching frequency in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The switching frequency; empty for none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts i&amp;n hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L (&amp;inductor):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor in hand in microhenries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An inductor you have, analysed with the capacitor below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C (&amp;capacitor):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor in hand in microfarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A capacitor you have, analysed with the inductor above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L per le&amp;g:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge in hand: inductor per leg in microhenries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bridge as built: the inductor in each leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C across (&amp;x):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge in hand: capacitor across the load in microfarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bridge as built: the capacitor across the load; empty when not fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C to gro&amp;und:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge in hand: capacitor from each side to ground in microfarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bridge as built: the capacitor from each side to ground; empty when not fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply, Zobel network, tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply &amp;PVCC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply PVCC in volts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power stage&apos;s supply: the parts&apos; ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Switch rds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on-resistance rds in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each switch&apos;s on-resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zo&amp;bel R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel network resistance in ohms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Zobel network across the load: its resistor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zobel C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel network capacitance in microfarads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Zobel network across the load: its capacitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L tolerance (&amp;v):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor tolerance in per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inductors&apos; tolerance: the four corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C tolerance (&amp;k):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor tolerance in per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacitors&apos; tolerance: the four corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems with the inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every input is good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude response chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase response chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export report as &amp;text…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export report as &amp;JSON…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart as &amp;SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart as &amp;PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy as command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a &amp;load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest for the loudspeaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a Zobel network for the first loudspeaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills in R_e and L_e / R_e² of the first loudspeaker among the loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass band chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L(I) curve (&amp;j):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor curve: L against DC current, points L@I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inductor in hand&apos;s L against its DC current (or each leg&apos;s), as points L@I: 10uH@0A,9.2uH@4A, or where the decimal separator is a comma, parted by semicolons: 10uH@0A;9,2uH@4A. L is taken at the peak current, with the supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C(V) curve (&amp;q):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor curve: C against DC voltage, points C@V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacitor in hand&apos;s C against its DC voltage (in a bridge, each one to ground), as points C@V: 1uF@0V,0.62uF@12V, or where the decimal separator is a comma, parted by semicolons: 1uF@0V;0,62uF@12V. C is taken at PVCC/2, with the supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band top (&amp;y):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the band the ratings cover, in hertz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest frequency the parts&apos; ratings cover; empty for F, and at most half of fsw</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldMark</name>
    <message>
        <source>%1: %2</source>
        <comment>a field&apos;s name and its problem</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportKeys</name>
    <message>
        <source>Filter report for R = %1 ohm, F = %2 Hz</source>
        <translation>Filter report for R = %1 Ω, F = %2 Hz</translation>
    </message>
    <message>
        <source>L (uH)</source>
        <translation>L (µH)</translation>
    </message>
    <message>
        <source>C (uF)</source>
        <translation>C (µF)</translation>
    </message>
    <message>
        <source>Window shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored vs Butterworth (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hand vs Butterworth (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal load, lossless: f0 = %1 Hz, Q = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal load, lossless, parts in hand: f0 = %1 Hz, Q = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel network across the load (across a bridge): %1 ohm + %2 uF, in every response below.</source>
        <translation>Zobel network across the load (across a bridge): %1 Ω + %2 µF, in every response below.</translation>
    </message>
    <message>
        <source>DCR %1 ohm</source>
        <translation>DCR %1 Ω</translation>
    </message>
    <message>
        <source>no DCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads, parts in hand, %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load (ohm)</source>
        <translation>Load (Ω)</translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f0 (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain at F (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 dB (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak at (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 uH</source>
        <translation>%1 + %2 µH</translation>
    </message>
    <message>
        <source>Bridge-tied load (BTL), %1 modulation: the filter split over the two legs,
  L/2 per leg and C across the load or 2C from each side to ground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L per leg (uH)</source>
        <translation>L per leg (µH)</translation>
    </message>
    <message>
        <source>C across (uF)</source>
        <translation>C across (µF)</translation>
    </message>
    <message>
        <source>C to ground (uF)</source>
        <translation>C to ground (µF)</translation>
    </message>
    <message>
        <source>Split, C across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split, C to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(f0 and Q: the differential mode at the nominal load, lossless)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads across the bridge, either split, %1 in the two legs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads across the bridge in hand, %1 in the two legs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common mode (both outputs together), %1 per leg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f_cm (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q_cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a capacitor across the load filters no common mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard values (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best neighbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, best neighbour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL, C across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL, C to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No neighbouring pair has f0 within 10 % of F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no neighbouring pair has f0 within 10 % of F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(BTL: L per leg and the capacitor fitted, f0 and Q of the differential mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation at the switching frequency %1 Hz, nominal load: %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the bridge, %1: differential ripple at %2 Hz, common mode at %3 Hz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common mode (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the nominal load: the filter&apos;s output impedance seen from the load, the
response&apos;s phase and group delay (with the Zobel network):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL, either split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|Z_out| at 1,000 Hz (ohm)</source>
        <translation>|Z_out| at 1,000 Hz (Ω)</translation>
    </message>
    <message>
        <source>|Z_out| at %1 Hz (ohm)</source>
        <translation>|Z_out| at %1 Hz (Ω)</translation>
    </message>
    <message>
        <source>Phase at F (deg)</source>
        <translation>Phase at F (°)</translation>
    </message>
    <message>
        <source>Group delay at DC (us)</source>
        <translation>Group delay at DC (µs)</translation>
    </message>
    <message>
        <source>Group delay at F (us)</source>
        <translation>Group delay at F (µs)</translation>
    </message>
    <message>
        <source>Ratings for a full-scale sine into %1 ohm, PVCC = %2 V, rds = %3 ohm,</source>
        <translation>Ratings for a full-scale sine into %1 Ω, PVCC = %2 V, rds = %3 Ω,</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bridge %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; ripples peak to peak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, bridge %2; ripples peak to peak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak load current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak load voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine power (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differential ripple (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common-mode ripple (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor ripple (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation, at least (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor RMS current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCR loss, each (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel resistor at F (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the ripple, the saturation and RMS currents and the DCR loss need --fsw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMS at F (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple (V p-p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL, across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTL, to ground (each)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hand, across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In hand, to ground (each)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-%1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(across a bridge&apos;s load the voltage reverses: a non-polarised part)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerances L +-%1 %: the four corners at the nominal load,</source>
        <translation>Tolerances L ±%1 %: the four corners at the nominal load,</translation>
    </message>
    <message>
        <source>Tolerances C +-%1 %: the four corners at the nominal load,</source>
        <translation>Tolerances C ±%1 %: the four corners at the nominal load,</translation>
    </message>
    <message>
        <source>Tolerances L +-%1 %, C +-%2 %: the four corners at the nominal load,</source>
        <translation>Tolerances L ±%1 %, C ±%2 %: the four corners at the nominal load,</translation>
    </message>
    <message>
        <source>with the DCR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the DCR (the gain at F with the Zobel network):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L +%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L -%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C +%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C -%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen by --zobel auto for %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = R_e, C = L_e / R_e^2;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R = R_e, C = (L_e + L_2) / R_e^2, approximate for the lossy coil;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nearest %1 parts: %2 ohm + %3 uF;</source>
        <translation>nearest %1 parts: %2 Ω + %3 µF;</translation>
    </message>
    <message>
        <source>with it %1 % off R_e at F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 uH, fs %3 Hz</source>
        <translation>%1 + %2 µH, fs %3 Hz</translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, inside the pass band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, the top of the pass band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: f_cm lands on f0 (%2 Hz), %3 times F, above the pass band.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the figures above follow the textbook conventions, a quick check that
  errs low: a sine at audio frequencies into the nominal load alone, and
  the ripple PVCC / (4 L fsw) of a constant output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst case of the circuit from %1 to %2 Hz over the loads, open aside
(full-scale sines, the ripple at each instant&apos;s duty on top):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst case of the circuit from %1 to %2 Hz over the loads, open aside
(full-scale sines; the ripple needs --fsw):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inductor peak current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load peak voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobel resistor (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the load, highest (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the load, lowest (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the load, RMS (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ground, highest (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ground, lowest (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ground, RMS (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output, inductor peak (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output, its peak voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(an open output is rated apart: only the DCR and the Zobel network bound
  its resonance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple in the exact periodic steady state at %1 ohm, at its worst over the
modulation index m from 0 to 1:</source>
        <translation>Ripple in the exact periodic steady state at %1 Ω, at its worst over the
modulation index m from 0 to 1:</translation>
    </message>
    <message>
        <source>Inductor ripple (A p-p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the load (V p-p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To ground (V p-p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual at the load (mV RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual at the load (dBV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common-mode residual (mV RMS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common-mode residual (dBV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1: measured %2 to %3 Hz; held below, the coil model above:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  R_e %1 ohm, L_e %2 uH, R_2 %3 ohm, L_2 %4 uH.</source>
        <translation>  R_e %1 Ω, L_e %2 µH, R_2 %3 Ω, L_2 %4 µH.</translation>
    </message>
    <message>
        <source>The inductor on its curve of L against current, at the worst-case peak
current where that current and the L it gives agree, the filter at full
power with that L at the nominal load:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak current (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L at the peak (uH)</source>
        <translation>L at the peak (µH)</translation>
    </message>
    <message>
        <source>L at 0 A (uH)</source>
        <translation>L at 0 A (µH)</translation>
    </message>
    <message>
        <source>(the peak current %1 A is past the curve&apos;s last point at %2 A: L is held at
  its last value there)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(L at the peak is below %1 % of L at 0 A: the inductor saturates)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the current and L did not agree after %1 steps: the last shown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacitor at its DC voltage on its curve of C against voltage, the
filter with that C at the nominal load:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC voltage (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C there (uF)</source>
        <translation>C there (µF)</translation>
    </message>
    <message>
        <source>C at 0 V (uF)</source>
        <translation>C at 0 V (µF)</translation>
    </message>
    <message>
        <source>(the DC voltage %1 V is past the curve&apos;s last point at %2 V: C is held at
  its last value there)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartWords</name>
    <message>
        <source>%1 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.6g kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.6g MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.6g GHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%.6g Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2 µH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-3 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fsw %1 →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fsw %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge, differential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge in hand, differential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, R = %1, F = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — %1: L per leg %2 µH, C %3 µF across or %4 µF from each side to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — %1: L per leg %2 µH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, C %1 µF across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 µF from each side to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: L = %1 µH, C = %2 µF (in hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: L = %1 µH, C = %2 µF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, DCR %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Zobel %1 + %2 µF</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n more curve(s) not drawn)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-unbounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 at F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, highest %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more curve(s) not drawn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>common mode of the bridge in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common mode of the split to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, same as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to draw: the filter&apos;s L is %1 µH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to draw: the filter&apos;s C is %1 µF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to draw: no curve has a value in the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2fsw %1 →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2fsw %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTableWords</name>
    <message>
        <source>unbounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-unbounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L and C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation at fsw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output impedance, phase and delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitor ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge, split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load resistance R (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut-off frequency F (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f0 at R, lossless, parts in hand (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f0 at R, lossless (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q at R, lossless, parts in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q at R, lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCR of each inductor (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge: DCR of the two legs (Ω)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching frequency fsw (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation at fsw, nominal load (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge: differential ripple at (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the bridge, layout by layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common mode of the bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attenuation at fsw across the bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the single-ended filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the bridge&apos;s split filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the bridge in hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worst case of the circuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple in the steady state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::designer::TDesignerWindow</name>
    <message>
        <source>C&amp;hart of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Hz, %3 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 Hz, %3°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the report as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the report as JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a number: write digits with “%1” as the decimal separator, without grouping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane cannot compute this R and F: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with “%1” as the decimal separator</source>
        <comment>what a number needs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, a loudspeaker as ohms+µH (8+68uH), or “open”, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a resistance of 0 ohms or more, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive resistance in ohms, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive frequency in hertz, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive inductance in microhenries, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive capacitance in microfarads, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a positive voltage in volts, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a tolerance in per cent, above 0 and below 100, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be E6, E12 or E24.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be AD or BD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>a field&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give %1 or %2 too.</source>
        <comment>the fields an option needs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give %1 too.</source>
        <comment>the field an option needs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not above F: the filter does not attenuate the ripple at fsw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are the results of the last good inputs: correct the marked field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the marked field to see the results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing exported: correct the marked fields first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read and was ignored: starting from the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: the inputs will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No loudspeaker among the loads to suggest a Zobel network for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass band, ±%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be at most half of fsw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs points L@I parted by “%1”, such as %2: L in uH, mH or H, the first at 0 A equal to the inductor in hand, the currents in amperes rising, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs points C@V parted by “%1”, such as %2: C in uF or nF, the first at 0 V equal to the capacitor in hand, the voltages in volts rising, %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::designer::TLoadList</name>
    <message>
        <source>Load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1: ohms, ohms+µH for a loudspeaker, or open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohms, 8+68uH or open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None given: R, R/2, 2R and open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResponseChart</name>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::designer::TResultTableView</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the &amp;whole table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
