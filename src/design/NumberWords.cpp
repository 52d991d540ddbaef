/*
 * Turns numbers into the report's text. SignificantText does the main work: it rounds with
 * to_chars, reads the decimal exponent back and picks a scientific, whole-number or fractional
 * layout. CompactText trims its result, while FixedText formats directly. The TReportWords methods
 * choose a digit count for each kind of figure and pass their separators on.
 */
#include "design/NumberWords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace korvane::design {

namespace {

// Fifteen significant decimal digits are what a double is sure to hold.
constexpr int kPrecision = 15;

std::optional<std::string> NonFiniteWord(double value) {
    if (std::isnan(value))
        return "n/a";
    if (std::isinf(value))
        return value > 0 ? "unbounded" : "-unbounded";
    return std::nullopt;
}

} // namespace

std::string TReportWords::Part(double v) const {
    return SignificantText(v, kPartDigits, settings);
}

std::string TReportWords::Frequency(double v) const {
    return SignificantText(v, kFrequencyDigits, settings);
}

std::string TReportWords::Standard(double v) const {
    return CompactText(v, kPartDigits, settings);
}

std::string TReportWords::Db(double v) const {
    return FixedText(v, kDbDecimals, settings);
}

std::string TReportWords::Load(double v) const {
    // Infinity is caught here first, since CompactText would write "unbounded".
    return std::isinf(v) ? "open" : CompactText(v, kCompactDigits, settings);
}

std::string TReportWords::Fitted(double v) const {
    return v > 0 ? Part(v) : "-";
}

std::pair<std::string, std::string>
TReportWords::PeakCells(const std::optional<TPeak>& peak) const {
    if (!peak)
        return {"none", "-"};
    // NaN is tested first so that an uncomputable peak shows "n/a" whatever IsPeaked returns.
    if (std::isnan(peak->height_dB) || IsPeaked(peak))
        return {Db(peak->height_dB), Frequency(peak->f_Hz)};
    return {"flat", "-"};
}

std::string SignificantText(double value, int significant, const TFormatSettings& settings) {
    if (auto word = NonFiniteWord(value))
        return *word;
    significant = std::clamp(significant, 1, kPrecision);
    // Zero is below the 1e-6 limit and would otherwise come out in scientific form.
    if (value == 0)
        return FloatToStrF(0.0L, ffNumber, kPrecision, 0, settings);
    // The digits and the decimal exponent after rounding to `significant`,
    // in the C locale's form ("4.49e+01") whatever the process's locale.
    char buffer[40];
    // The precision counts digits after the point, hence one less than the significant digits.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, significant - 1);
    const std::string_view digits(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = digits.find('e');
    int exponent = 0;
    // from_chars does not accept a leading plus sign, so it is skipped; a minus is left in place.
    const char* exponentStart = buffer + e + 1 + (digits[e + 1] == '+');
    std::from_chars(exponentStart, written.ptr, exponent);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-6) {
        std::string out;
        for (const char c : digits.substr(0, e))
            out += c == '.' ? EncodeUtf8(settings.DecimalSeparator) : std::string(1, c);
        return out + "E" + std::to_string(exponent);
    }
    // No decimals are left, and the rounding may fall left of the point. 19998.3 to 3 digits is
    // "2.00e+04", which is read back as 20000 before grouping.
    if (exponent >= significant - 1) {
        double rounded = value;
        std::from_chars(buffer, written.ptr, rounded);
        return FloatToStrF(rounded, ffNumber, kPrecision, 0, settings);
    }
    // The exponent is taken after rounding, so a carry costs a decimal: 9.996 to 3 digits becomes
    // 1.00e+01, which leaves 3 - 1 - 1 = 1 place. For 0.01758 the exponent is -2, giving 4 places.
    return FloatToStrF(value, ffNumber, kPrecision, significant - 1 - exponent, settings);
}

std::string CompactText(double value, int significant, const TFormatSettings& settings) {
    std::string text = SignificantText(value, significant, settings);
    const std::string separator = EncodeUtf8(settings.DecimalSeparator);
    const std::size_t mark = separator.empty() ? std::string::npos : text.find(separator);
    // Without a fraction the final zeros carry value, as in 20,000, and in scientific form they
    // may belong to the exponent.
    if (mark == std::string::npos || text.find('E') != std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    // If the whole fraction was zeros the separator is now last, and it goes too: "4.000" to "4."
    // to "4".
    if (text.size() - mark == separator.size())
        text.resize(mark);
    return text;
}

std::string FixedText(double value, int decimals, const TFormatSettings& settings) {
    if (auto word = NonFiniteWord(value))
        return *word;
    return FloatToStrF(value, ffNumber, kPrecision, decimals, settings);
}

std::string RoundTripText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return {buffer, result.ptr};
}

} // namespace korvane::design
