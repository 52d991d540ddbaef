#pragma once

// The one command of Korvane: two input texts in, two result texts out.

#include <string>
#include <string_view>

namespace korvane {

// The last stored load resistance (ohm), cut-off frequency (Hz), capacitance
// (uF) and inductance (uH). Zero at start-up; each is written only by a step
// of Calculate that succeeds, so a failed run leaves the later ones as they
// were.
struct TWorkingValues {
    double R = 0;
    double F = 0;
    double C = 0;
    double L = 0;
};
extern TWorkingValues WorkingValues;

// A place that shows a result text: an edit box of the window, a line of the
// companion's output, a test's recorder.
class TTextSlot {
public:
    virtual void SetText(std::string_view text) = 0;

protected:
    ~TTextSlot() = default;
};

struct TResultTarget {
    TTextSlot& Cap; // receives the C text
    TTextSlot& Ind; // receives the L text
};

// Runs, in this order: R = StoreDouble(StrToFloat(rText)); F likewise from
// fText; C = StoreDouble(Capacitance(R, F)); Cap <- C with 2 decimals;
// L = StoreDouble(Inductance(F, C)); Ind <- L with no decimals (FloatToStrF,
// ffNumber, precision 15). The C text is written before L is computed.
//
// Throws, at the first failing step and with nothing after it done:
// EConvertError (a text is not a number), EOverflow (R, F, C, W or L beyond
// the double range), EZeroDivide, EInvalidOp. Catches nothing.
void Calculate(std::string_view rText, std::string_view fText, TResultTarget target);

} // namespace korvane
