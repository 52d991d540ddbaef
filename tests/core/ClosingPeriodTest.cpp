/*
 * Checks by example that WithClosingPeriod appends a full stop only when the last character's code
 * is above that of '.', 0x2E, and leaves an empty message empty.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"

#include "core/Exceptions.h"

namespace korvane {
namespace {

struct PeriodCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the
    // struct's bytes.
    friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
    const char* message;
    const char* shown;
};

class ClosingPeriod : public testing::TestWithParam<PeriodCase> {};

TEST_P(ClosingPeriod, IsAddedAfterCharactersAboveTheFullStop) {
    EXPECT_EQ(WithClosingPeriod(GetParam().message), GetParam().shown);
}

// '-' (0x2D) and '/' (0x2F) pin the limit from both sides. The Cyrillic and U+20AC texts end in
// UTF-8 bytes above 0x7F, which would fall below '.' if compared as signed char.
const PeriodCase kPeriodCases[] = {
    {"Letter", "Floating point division by zero", "Floating point division by zero."},
    {"FullStop", "Done.", "Done."},
    {"Exclamation", "Stop!", "Stop!"},
    {"Parenthesis", "(R)", "(R)"},
    {"Hyphen", "R -", "R -"},
    {"Comma", "a,", "a,"},
    {"Blank", "a ", "a "},
    {"LineBreak", "a\n", "a\n"},
    {"Slash", "a/", "a/."},
    {"Question", "a?", "a?."},
    {"Colon", "a:", "a:."},
    {"Digit", "R=4", "R=4."},
    {"Cyrillic", "Ошибка", "Ошибка."},
    {"ThreeByteCharacter", "a\u20AC", "a\u20AC."},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, ClosingPeriod, testing::ValuesIn(kPeriodCases), CaseName());

} // namespace
} // namespace korvane
