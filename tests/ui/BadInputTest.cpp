// Bad input through the window as a user gives it: a megabyte pasted into an
// input box, and a long run of presses alternating failures and successes.

#include <QClipboard>
#include <QScreen>

#include "UiTestSupport.h"

namespace korvane::test {
namespace {

// Records the error that reaches the application, then shows it as the
// program does.
class TErrorRecorder {
public:
    std::vector<std::string> messages;

    TErrorRecorder() : previous(Application->OnException) {
        Application->OnException = [this](TObject*, const Exception& E) {
            messages.push_back(E.Message);
            Application->ShowException(E);
        };
    }
    ~TErrorRecorder() { Application->OnException = previous; }
    TErrorRecorder(const TErrorRecorder&) = delete;
    TErrorRecorder& operator=(const TErrorRecorder&) = delete;

private:
    TExceptionEvent previous;
};

// Every UTF-16 surrogate is half of a pair.
bool WellFormed(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

QString Repeated(const QString& piece, qsizetype utf8Bytes) {
    return piece.repeated(utf8Bytes / piece.toUtf8().size());
}

// --- A megabyte pasted ------------------------------------------------------

using Pasted = WindowTest;

TEST_F(Pasted, MegabyteGivesAnErrorBoxOnTheScreenAndChangesNothingElse) {
    constexpr qsizetype kMegabyte = 1 << 20;
    struct TCase {
        const char* what;
        const char* into;
        QString text;
    };
    const TCase cases[] = {
        // One word of digits, a number too large to read.
        {"digits", "Res", Repeated("7", kMegabyte)},
        // A row of values on one line (a line break would not come in).
        {"row", "Far", Repeated("20000;", kMegabyte)},
        // Words that Qt wraps at their blanks.
        {"words", "Res", Repeated("four ohms ", kMegabyte)},
        // Characters of two UTF-16 units each, after one of one unit: the
        // box never shows half of one, wherever it cuts.
        {"astral", "Far", "1" + Repeated(QString::fromUcs4(U"\U0001D7DC"), kMegabyte)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TEdit* target = Window->findChild<TEdit*>(c.into);
        TEdit* other = target == Window->Res ? Window->Far : Window->Res;
        Window->Res->SetText("4");
        Window->Far->SetText("20000");
        Window->Cap->SetText("old C");
        Window->Ind->SetText("old L");
        const QString otherText = other->text();

        // Into the box, all of it selected, and the clipboard pasted over it.
        QApplication::clipboard()->setText(c.text);
        Click(target);
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(target->text() == c.text)
            << "pasted " << target->text().size() << " of " << c.text.size() << " characters";

        TErrorRecorder errors;
        TBoxWatcher boxes;
        QRect boxPlace, screenArea;
        QStringList textsWhileUp;
        boxes.whileUp = [&](QMessageBox* box) {
            boxPlace = box->frameGeometry();
            screenArea = box->screen()->availableGeometry();
            textsWhileUp = {Window->Cap->text(), Window->Ind->text(), other->text()};
        };
        Click(Window->Button);
        ASSERT_TRUE(boxes.WaitFor(1));
        ASSERT_EQ(boxes.seen.size(), 1u);

        // The error holds the whole text.
        ASSERT_EQ(errors.messages.size(), 1u);
        const std::string expected =
            "'" + c.text.toStdString() + "' is not a valid floating point value";
        EXPECT_TRUE(errors.messages[0] == expected)
            << "the message has " << errors.messages[0].size() << " bytes, not " << expected.size();

        // The box shows its start and its end, and stands within the screen.
        const QString& shown = boxes.seen[0].text;
        const std::string start = shown.left(300).toStdString();
        EXPECT_LT(shown.size(), 2000);
        EXPECT_TRUE(shown.startsWith("'" + c.text.left(4))) << start;
        EXPECT_TRUE(shown.endsWith(c.text.right(2) + "' is not a valid floating point value."))
            << start;
        EXPECT_TRUE(WellFormed(shown)) << start;
        EXPECT_EQ(boxes.seen[0].caption, "Korvane");
        EXPECT_TRUE(screenArea.contains(boxPlace)) << boxPlace.x() << "," << boxPlace.y() << " "
                                                   << boxPlace.width() << "x" << boxPlace.height();

        // Nothing else changed, while the box was up or after.
        const QStringList unchanged = {"old C", "old L", otherText};
        EXPECT_EQ(textsWhileUp, unchanged);
        EXPECT_EQ(QStringList({Window->Cap->text(), Window->Ind->text(), other->text()}),
                  unchanged);
        EXPECT_TRUE(target->text() == c.text);
    }
}

// --- A long run of presses --------------------------------------------------

using LongRun = WindowTest;

TEST_F(LongRun, AlternatingFailuresAndSuccessesStayExact) {
    struct TCase {
        const char* r;
        const char* f;
        const char* cap;
        const char* ind;
        const char* message; // null: the press succeeds
    };
    // Each failure comes between two successes, and each kind of failure
    // leaves the result boxes as they were, or only Cap written.
    const TCase cycle[] = {
        {"4", "20000", "1.41", "45", nullptr},
        {"0", "20000", "old C", "old L", "Floating point division by zero."},
        {"8", "20000", "0.71", "90", nullptr},
        {"x", "20000", "old C", "old L", "'x' is not a valid floating point value."},
        {"4", "1", "28,248.59", "897,602", nullptr},
        {"4", "3e307", "0.00", "old L", "Floating point overflow."},
        {"-4", "20000", "-1.41", "-45", nullptr},
        {"4", "1e400", "old C", "old L", "Floating point overflow."},
    };
    // Long enough for a leak or a drift to show, short enough for the
    // sanitizer build (about 15 s there).
    constexpr int presses = 10000;
    const auto windowsBefore = QApplication::allWidgets().size();
    TBoxWatcher boxes;
    std::size_t failures = 0;
    for (int press = 0; press < presses; ++press) {
        const TCase& c = cycle[press % std::size(cycle)];
        Press(c.r, c.f);
        if (c.message != nullptr) {
            ++failures;
            ASSERT_TRUE(boxes.WaitFor(failures)) << "press " << press;
            ASSERT_EQ(boxes.seen.back().text, c.message) << "press " << press;
        }
        ASSERT_EQ(boxes.seen.size(), failures) << "press " << press;
        ASSERT_EQ(Window->Cap->text(), InForce(c.cap)) << "press " << press;
        ASSERT_EQ(Window->Ind->text(), InForce(c.ind)) << "press " << press;
    }
    // Every box is gone with its widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::allWidgets().size(), windowsBefore);
}

} // namespace
} // namespace korvane::test
