#pragma once

// The parts of the output filter's circuit as data: the filter, what it
// drives, a Zobel network across that, and how a bridge switches. Shared by
// every computation of the design library. No Qt.
//
// Units: L in uH, C in uF, resistances in ohm, frequencies in Hz.

#include <memory>
#include <optional>
#include <string>

#include "impedancefile/ImpedanceFile.h"
#include "speaker/ThieleSmall.h"

namespace korvane::design {

// The load of an open output.
inline constexpr double kOpenLoad = __builtin_huge_val();

// 1/sqrt(2): the Q of a Butterworth response.
inline constexpr double kButterworthQ = 0.70710678118654752440;

// A filter as built: L (uH), C (uF) and the series resistance of L (ohm, 0 or
// more).
struct TFilter {
    double L_uH = 0;
    double C_uF = 0;
    double dcr_ohm = 0;
};

// What the filter drives: a resistance (kOpenLoad for an open output), a
// loudspeaker's voice coil, its resistance R_e in series with its inductance
// L_e (Z = R_e + j w L_e), or a whole loudspeaker in its Thiele-Small form
// (speaker/ThieleSmall.h), whose R_e and L_e are R_ohm and Le_uH, or a
// measured impedance read from a file (TMeasuredLoad), whose R_e and L_e are
// those of the coil model fitted to its top octave. A plain resistance
// converts to a load, so that a list of loads can be written as
// resistances.
//
// A measured load's points are shared and never change: a copy of the load
// copies a pointer, and two loads are the same when they share the reading
// of one file.
struct TMeasuredLoad {
    std::string file; // as given
    impedancefile::TImpedanceCurve curve;
};

struct TLoad {
    double R_ohm = kOpenLoad;
    double Le_uH = 0; // 0 for a plain resistance
    std::optional<speaker::TThieleSmall> thieleSmall;
    std::shared_ptr<const TMeasuredLoad> measured;
    constexpr TLoad(double resistance_ohm = kOpenLoad, double inductance_uH = 0)
        : R_ohm(resistance_ohm), Le_uH(inductance_uH) {}
    constexpr TLoad(const speaker::TThieleSmall& speaker)
        : R_ohm(speaker.Re_ohm), Le_uH(speaker.Le_uH), thieleSmall(speaker) {}
    explicit TLoad(std::shared_ptr<const TMeasuredLoad> file)
        : R_ohm(file->curve.Coil().Re_ohm), Le_uH(file->curve.Coil().Le_uH),
          measured(std::move(file)) {}
    friend bool operator==(const TLoad&, const TLoad&) = default;
};

// A Zobel network: a series R C across the load. In a bridge it sits across
// the bridge, in the differential mode.
struct TZobel {
    double R_ohm = 0;
    double C_uF = 0;
};

// A filter, what it drives and the optional network across that. In a
// bridge this is the circuit across the load (the differential mode): the
// filter of DifferentialMode, the Zobel network across the bridge.
struct TNetwork {
    TFilter filter;
    TLoad load;
    std::optional<TZobel> zobel;
};

// The peak of the response above its DC level.
struct TPeak {
    double height_dB; // above the DC gain; +infinity when undamped
    double f_Hz;      // where it is; f0 when undamped
};

// How the two outputs of a bridge switch. AD: in antiphase, the
// differential ripple is at fsw. BD: in phase, the differential ripple is at
// 2 fsw and the common-mode ripple at fsw. A single-ended output is a half
// bridge, its ripple at fsw either way.
enum class TModulation { AD, BD };

} // namespace korvane::design
