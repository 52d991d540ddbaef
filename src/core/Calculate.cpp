#include "core/Calculate.h"

#include "core/FilterFormulas.h"
#include "core/NumberText.h"

namespace korvane {

TWorkingValues WorkingValues;

void Calculate(std::string_view rText, std::string_view fText, TResultTarget target) {
    constexpr int kPrecision = 15;
    constexpr int kCapacitanceDecimals = 2;
    constexpr int kInductanceDecimals = 0;

    // Each value is read back from its stored double, never from the wider
    // intermediate it came from.
    WorkingValues.R = StoreDouble(StrToFloat(rText));
    WorkingValues.F = StoreDouble(StrToFloat(fText));
    WorkingValues.C = StoreDouble(Capacitance(WorkingValues.R, WorkingValues.F));
    target.Cap.SetText(
        FloatToText(WorkingValues.C, ffNumber, kPrecision, kCapacitanceDecimals).View());
    WorkingValues.L = StoreDouble(Inductance(WorkingValues.F, WorkingValues.C));
    target.Ind.SetText(
        FloatToText(WorkingValues.L, ffNumber, kPrecision, kInductanceDecimals).View());
}

} // namespace korvane
