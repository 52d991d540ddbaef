// Any two texts through the whole command. The run either completes or
// throws one of the core's errors, and agrees with a step-by-step
// recomputation in what it stores, what it shows and what it throws. The C
// text comes before the pow report, which comes before the L text. Each text
// has the shape the window shows: grouped with 2 (C) or 0 (L) decimals below
// 10^15, the scientific form from there on, and it reads back as the stored
// value to within its rounding.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Calculate.h"
#include "core/Exceptions.h"
#include "core/FilterFormulas.h"
#include "core/NumberText.h"

namespace {

using namespace korvane;

constexpr int kPrecision = 15;
constexpr double kNotStored = std::numeric_limits<double>::quiet_NaN();

// Everything one run shows, in order.
std::vector<std::string>* shown = nullptr;

class Box final : public TTextSlot {
public:
    explicit Box(const char* tag) : tag_(tag) {}
    void SetText(std::string_view text) override { shown->push_back(tag_ + std::string(text)); }

private:
    std::string tag_;
};

bool SameStored(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "-"? d{1,3} (","ddd)* ("." d{decimals})?, no "-" on an all-zero text, no
// leading zero but a lone one.
bool HasFixedShape(std::string_view t, int decimals) {
    std::size_t i = t.starts_with('-') ? 1 : 0;
    const std::size_t start = i;
    while (i < t.size() && IsDigit(t[i]))
        ++i;
    const std::size_t lead = i - start;
    if (lead < 1 || lead > 3 || (t[start] == '0' && lead > 1))
        return false;
    while (i < t.size() && t[i] == ',') {
        if (t[start] == '0' || i + 4 > t.size() || !IsDigit(t[i + 1]) || !IsDigit(t[i + 2]) ||
            !IsDigit(t[i + 3]))
            return false;
        i += 4;
    }
    if (decimals > 0) {
        if (i >= t.size() || t[i] != '.')
            return false;
        ++i;
        for (int k = 0; k < decimals; ++k, ++i)
            if (i >= t.size() || !IsDigit(t[i]))
                return false;
    }
    if (i != t.size())
        return false;
    const bool negative = start == 1;
    return !negative || t.find_first_of("123456789") != std::string_view::npos;
}

// "-"? d ("." d* with no trailing zero)? "E" exponent of 15 or more, and no
// more than 15 significant digits.
bool HasScientificShape(std::string_view t) {
    std::size_t i = t.starts_with('-') ? 1 : 0;
    if (i >= t.size() || t[i] < '1' || t[i] > '9')
        return false;
    ++i;
    int significant = 1;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const std::size_t fraction = i;
        for (; i < t.size() && IsDigit(t[i]); ++i)
            ++significant;
        if (i == fraction || t[i - 1] == '0')
            return false;
    }
    if (significant > kPrecision || i >= t.size() || t[i] != 'E')
        return false;
    ++i;
    const std::string_view exponent = t.substr(i);
    if (exponent.empty() || exponent.size() > 3 || exponent[0] == '0')
        return false;
    for (const char c : exponent)
        if (!IsDigit(c))
            return false;
    return std::stoi(std::string(exponent)) >= kPrecision;
}

// The text reads back as the stored value to within its last written digit.
void CheckText(const std::string& text, double stored, int decimals) {
    const bool fixed = HasFixedShape(text, decimals);
    if (!fixed && !HasScientificShape(text))
        std::abort();
    std::string plain;
    for (const char c : text)
        if (c != ',')
            plain += c;
    const long double read = StrToFloat(plain, TFormatSettings{U'.', 0});
    const long double magnitude = std::fabs(static_cast<long double>(stored));
    // Scientific exactly from 10^15 on, the rounded magnitude deciding.
    if (fixed != (std::fabs(read) < 1e15L))
        std::abort();
    const long double unit = fixed ? std::pow(10.0L, -decimals) : 0;
    const long double allowed = std::fmax(unit / 2, magnitude * 1e-14L) * 1.000001L;
    if (std::fabs(read - stored) > allowed)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        FormatSettings = {U'.', U','};
        SetMathErrorHandler([](const std::string& report) { shown->push_back("pow:" + report); });
        return true;
    }();
    (void)ready;
    // The first two bytes split the rest into the R text and the F text, so
    // that either may be longer than 255 bytes.
    if (size < 2)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t split = (data[0] | std::size_t{data[1]} << 8) % (rest.size() + 1);
    const std::string_view rText = rest.substr(0, split);
    const std::string_view fText = rest.substr(split);

    std::vector<std::string> events;
    shown = &events;
    WorkingValues = {kNotStored, kNotStored, kNotStored, kNotStored};
    Box cap("C:");
    Box ind("L:");
    const char* failure = "";
    try {
        Calculate(rText, fText, {cap, ind});
    } catch (const EConvertError& e) {
        failure = typeid(e).name();
    } catch (const EMathError& e) {
        failure = typeid(e).name();
    }
    const TWorkingValues stored = WorkingValues;

    // The same steps one by one.
    std::vector<std::string> expectedEvents;
    shown = &expectedEvents;
    TWorkingValues expected{kNotStored, kNotStored, kNotStored, kNotStored};
    const char* expectedFailure = "";
    try {
        expected.R = StoreDouble(StrToFloat(rText));
        expected.F = StoreDouble(StrToFloat(fText));
        expected.C = StoreDouble(Capacitance(expected.R, expected.F));
        expectedEvents.push_back("C:" + FloatToStrF(expected.C, ffNumber, kPrecision, 2));
        expected.L = StoreDouble(Inductance(expected.F, expected.C));
        expectedEvents.push_back("L:" + FloatToStrF(expected.L, ffNumber, kPrecision, 0));
    } catch (const EConvertError& e) {
        expectedFailure = typeid(e).name();
    } catch (const EMathError& e) {
        expectedFailure = typeid(e).name();
    }
    shown = nullptr;

    if (events != expectedEvents || std::string_view(failure) != expectedFailure)
        std::abort();
    if (!SameStored(stored.R, expected.R) || !SameStored(stored.F, expected.F) ||
        !SameStored(stored.C, expected.C) || !SameStored(stored.L, expected.L))
        std::abort();

    // The order: C, then at most one pow report, then L.
    std::size_t next = 0;
    if (next < events.size() && events[next].starts_with("C:"))
        CheckText(events[next++].substr(2), stored.C, 2);
    if (next < events.size() && events[next].starts_with("pow:")) {
        if (next != 1)
            std::abort();
        ++next;
    }
    if (next < events.size() && events[next].starts_with("L:")) {
        if (next == 0)
            std::abort();
        CheckText(events[next++].substr(2), stored.L, 0);
    }
    if (next != events.size())
        std::abort();
    return 0;
}
