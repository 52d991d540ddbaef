#pragma once

// The report's curves as CSV, for other programs (a spreadsheet, a script):
// every curve the magnitude plot draws (MakePlot), with its gain and its
// phase, on one column of frequencies. No Qt.
//
// - The first line names the columns: "f (Hz)", then for each curve, in the
//   plot's order, "<label> gain (dB)" and "<label> phase (deg)"; when the
//   plot has panels of its own (a bridge), the label is preceded by
//   "<panel title>: ". The labels are written with "." and no grouping
//   whatever the locale, as the numbers are.
// - Then one line per frequency: every frequency at which MakePlot samples
//   any curve, of the magnitude plot or of the phase plot, each once, by
//   rising frequency. Each curve is evaluated there from its exact response
//   (TPlotCurve::network), so that a curve's column passes through its
//   plot's points exactly and holds its true values between them. A
//   common mode, which the phase plot leaves out, has its phase here too.
// - Numbers are the shortest decimal texts that read back as the same
//   double (std::to_chars): a dot, never a thousands separator; "inf" for
//   the unbounded gain of an undamped resonance, "nan" for a value that
//   cannot be computed.
// - Fields are separated by commas; a field holding a comma, a double
//   quote, a CR or an LF is quoted, its quotes doubled (RFC 4180). Lines
//   end in LF, the last one included.

#include <string>

#include "design/FilterDesign.h"

namespace korvane::design {

std::string FormatCurvesCsv(const TReport& report);

// A CSV field as written above: quoted only when it needs to be.
std::string CsvField(const std::string& text);

} // namespace korvane::design
