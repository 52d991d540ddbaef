// The texts of the message boxes: how much of a long text a box shows, the
// text for an error of a foreign kind, and quoted input set apart so that it
// cannot reorder the message around it.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/MessageText.h"

namespace korvane::test {
namespace {

const QChar kIsolate(0x2068);
const QChar kPop(0x2069);
const QChar kEllipsis(0x2026);

TEST(ApplicationErrorText, FillsEachPlaceOnce) {
    struct TCase {
        const char* className;
        const char* module;
        std::uintptr_t address;
        const char* text;
    };
    const TCase cases[] = {
        {"std::runtime_error", "libstdc++.so.6", 0x1a2b,
         "Exception std::runtime_error in module "
         "libstdc++.so.6 at 0000000000001A2B.\n\n"},
        // A module named with a place marker keeps it: filling the places
        // one after the other would put the address there.
        {"TError", "lib%1.so", 0xff,
         "Exception TError in module lib%1.so at 00000000000000FF.\n\n"},
        {"T%2", "m%3%1", 0, "Exception T%2 in module m%3%1 at 0000000000000000.\n\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ApplicationErrorText(c.className, c.module, c.address), QString(c.text))
            << c.module;
    }
}

TEST(WithQuoteIsolated, IsolatesTheQuotedPartOnly) {
    const QString rlo(QChar(0x202E));
    const QString rli(QChar(0x2067));
    const QString pdi(kPop);
    struct TCase {
        QString message;
        QString shown;
    };
    const TCase cases[] = {
        {"Floating point overflow", "Floating point overflow"},
        {"it's", "it's"},
        {"'x' is not a valid floating point value",
         "'" + QString(kIsolate) + "x" + pdi + "' is not a valid floating point value"},
        {"'a'b' is not", "'" + QString(kIsolate) + "a'b" + pdi + "' is not"},
        {"''", "'" + QString(kIsolate) + pdi + "'"},
        {"'1" + rlo + "2' end", "'" + QString(kIsolate) + "1" + rlo + "2" + pdi + "' end"},
        // A closing mark of the quote's own would end the isolate early; an
        // isolate it leaves open is closed.
        {"'1" + pdi + rlo + "2' end", "'" + QString(kIsolate) + "1" + rlo + "2" + pdi + "' end"},
        {"'" + rli + "2' end", "'" + QString(kIsolate) + rli + "2" + pdi + pdi + "' end"},
        {"'" + rli + "2" + pdi + "3' end",
         "'" + QString(kIsolate) + rli + "2" + pdi + "3" + pdi + "' end"},
        // A paragraph's end closes every isolate: each paragraph has its own.
        {"'1\n" + rlo + "2' end",
         "'" + QString(kIsolate) + "1" + pdi + "\n" + kIsolate + rlo + "2" + pdi + "' end"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WithQuoteIsolated(c.message), c.shown) << c.message.toStdString();
}

TEST(ShownText, ShowsWhatFitsAndCutsTheRest) {
    const QFontMetrics metrics(QApplication::font());
    const TTextRoom room{200, 100, 600, 5};
    struct TCase {
        const char* what;
        QString text;
        std::function<void(const QString&)> check;
    };
    const TCase cases[] = {
        {"fits", "'x' is not a valid floating point value.",
         [](const QString& shown) {
             EXPECT_EQ(shown, "'x' is not a valid floating point value.");
         }},
        {"a long word", "'" + QString(5000, '7') + "' is not",
         [&](const QString& shown) {
             EXPECT_TRUE(shown.startsWith("'77"));
             EXPECT_TRUE(shown.endsWith("7' is not"));
             EXPECT_TRUE(shown.contains(kEllipsis));
             EXPECT_LE(metrics.horizontalAdvance(shown.section(' ', 0, 0)), room.rowWidth);
         }},
        {"many lines", QString("line\n").repeated(100) + "last",
         [](const QString& shown) {
             const QStringList lines = shown.split('\n');
             EXPECT_EQ(lines.size(), 5);
             EXPECT_EQ(lines[0], "line");
             EXPECT_EQ(lines[2], QString(kEllipsis));
             EXPECT_EQ(lines[4], "last");
         }},
        {"a long line of words", QString("four ohms ").repeated(1000),
         [&](const QString& shown) {
             EXPECT_TRUE(shown.startsWith("four ohms"));
             EXPECT_LE(metrics.horizontalAdvance(shown), room.lineWidth);
         }},
        {"characters of two units", "1" + QString::fromUcs4(U"\U0001D7DC").repeated(3000),
         [](const QString& shown) {
             for (qsizetype i = 0; i < shown.size(); ++i) {
                 if (shown.at(i).isHighSurrogate())
                     EXPECT_TRUE(i + 1 < shown.size() && shown.at(++i).isLowSurrogate());
                 else
                     EXPECT_FALSE(shown.at(i).isLowSurrogate()) << "at " << i;
             }
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(ShownText(c.text, metrics, room));
    }
}

TEST(TextRoom, ShrinksToItsLeastAndThenStops) {
    TTextRoom room{600, 300, 1800, 20};
    int steps = 0;
    while (room.Shrink(true, true))
        ++steps;
    EXPECT_EQ(room.wordWidth, TTextRoom::kNarrowest);
    EXPECT_EQ(room.lineWidth, TTextRoom::kNarrowest);
    EXPECT_EQ(room.lines, TTextRoom::kFewestLines);
    EXPECT_LT(steps, 20);
}

} // namespace
} // namespace korvane::test
