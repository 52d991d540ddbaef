#pragma once

// A loudspeaker's Thiele-Small parameters as people type them:
// "Re=6.2,Le=0.45mH,fs=38,Qms=3.1,Qes=0.41". No Qt, no exceptions.
//
// - name=value pairs, in any order, each name once; the names Re, Le, fs,
//   Qms, Qes, L2 and R2 in upper or lower case; Re, Le, fs, Qms and Qes
//   are needed, L2 and R2 (the lossy voice coil) go together;
// - the pairs are separated by ";" always, and by "," too unless "," is
//   the decimal separator in force ("Re=6,2;Le=0,45mH;..." under a locale
//   that writes 6,2): the list separator is never the decimal one;
// - a value is a number as R_TEXT is read (core's StrToFloat with the
//   separators in force: blanks around it, no grouping), above 0 and
//   finite; Le and L2 end in their unit, H, mH, uH or µH, and the others
//   have none.
//
// Units of the result as in ThieleSmall.h: uH, ohm, Hz.

#include <optional>
#include <string>
#include <string_view>

#include "core/NumberText.h"
#include "speaker/ThieleSmall.h"

namespace korvane::speaker {

// The parameters, or what is wrong with the text: `problem` completes a
// sentence that starts with the option's name, without a final period,
// e.g. "has no parameter 'Vas'" or "needs Qes".
struct TSpeakerText {
    std::optional<TThieleSmall> speaker;
    std::string problem;
};
TSpeakerText ReadSpeaker(std::string_view text, const TFormatSettings& settings);

// An inductance's value split into its number and its unit (H, mH, uH or
// µH), blanks around the value left out; none without one of the units.
struct TInductanceText {
    std::string_view number; // a part of the value given
    long double uH;          // the unit's size in microhenries
};
std::optional<TInductanceText> SplitInductance(std::string_view value);

// Whether `c` parts two pairs under `settings`: ";", and "," unless it is
// the decimal separator.
bool IsListSeparator(char c, const TFormatSettings& settings);

} // namespace korvane::speaker
