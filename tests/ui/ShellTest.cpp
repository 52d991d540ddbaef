// The application shell: the guard around every event, the error boxes and
// the math library's report, modality, locale reloads and the end of the
// loop.

#include <QRegularExpression>
#include <QTextLayout>

#include <stdexcept>

#include "UiTestSupport.h"
#include "core/Exceptions.h"
#include "settings/LocaleFormatSettings.h"

namespace korvane::test {
namespace {

// Puts the application's title back at the end of a test. One application object serves the whole
// run, and other tests here expect the caption "Korvane", so a title left changed would fail them.
// The destructor also runs when an ASSERT leaves the test early.
class TTitleGuard {
public:
    ~TTitleGuard() { Application->SetTitle(title); }

private:
    // Read when the guard is constructed, so the guard has to be declared before the test calls
    // SetTitle.
    std::string title = Application->Title();
};

// --- ShowException ---------------------------------------------------------

TEST(ShowException, AppendsAPeriodByTheLastCharacter) {
    struct TCase {
        const char* message;
        const char* shown;
    };
    // The rows fit a cut by character code: a last character up to '.' (0x2E), such as a line
    // break, a blank, '!', ')', ',' or '-', leaves the text alone, while '/' (0x2F) and higher
    // codes get a period. The Cyrillic row ends in the UTF-8 byte 0x96, which is negative as a
    // signed char, so comparing signed bytes would lose its period. An empty message stays empty.
    const TCase cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"range -", "range -"},
        {"a, b,", "a, b,"},
        {"trailing blank ", "trailing blank "},
        {"line\n", "line\n"},
        {"path/", "path/."},
        {"why?", "why?."},
        {"value:", "value:."},
        {"code 7", "code 7."},
        {"Ошибка в поле Ж", "Ошибка в поле Ж."},
        {"", ""},
    };
    // The watcher finds a box by its Show event, so it has to exist before the first
    // ShowException.
    TBoxWatcher boxes;
    for (const TCase& c : cases)
        Application->ShowException(Exception(c.message));
    ASSERT_TRUE(boxes.WaitFor(std::size(cases)));
    // WaitFor is also content with more boxes than asked for. The exact count rules out extra ones
    // and keeps the indexes below within range.
    ASSERT_EQ(boxes.seen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].message);
        EXPECT_EQ(boxes.seen[i].text, QString::fromUtf8(cases[i].shown));
        EXPECT_EQ(boxes.seen[i].caption, "Korvane");
        EXPECT_EQ(boxes.seen[i].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes.seen[i].buttons, 1);
        EXPECT_TRUE(boxes.seen[i].applicationModal);
    }
}

TEST(ShowException, CaptionIsTheTitleAtThatMoment) {
    TTitleGuard title;
    TBoxWatcher boxes;
    // Changed after the watcher is set up but before the error is shown: a caption stored when the
    // application started would still read "Korvane".
    Application->SetTitle("Другой");
    Application->ShowException(EZeroDivide());
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_EQ(boxes.seen[0].caption, "Другой");
}

TEST(ShowException, MarkupIsShownAsWritten) {
    TBoxWatcher boxes;
    Application->ShowException(EConvertError("'<b>1</b>' is not a valid floating point value"));
    ASSERT_TRUE(boxes.WaitFor(1));
    // The tags have to arrive character for character. Escaping them, or dropping them as
    // formatting, would change this text.
    EXPECT_EQ(boxes.seen[0].text, "'<b>1</b>' is not a valid floating point value.");
}

TEST(ShowException, QuotedTextCannotTurnTheMessageAround) {
    // A pasted right-to-left override inside the quoted input.
    const QString message =
        QString("'20") + QChar(0x202E) + "000' is not a valid floating point value";
    TBoxWatcher boxes;
    Application->ShowException(EConvertError(message.toStdString()));
    ASSERT_TRUE(boxes.WaitFor(1));
    // This text has the isolate marks taken out, so it shows that nothing else was added to or
    // removed from the message, the override included.
    EXPECT_EQ(boxes.seen[0].text, message + ".");
    // Laid out as the box lays it out, each character after the quote
    // stands to the right of the one before it.
    const QString& shown = boxes.seen[0].shown;
    // Uses the text with its isolate marks still in place, because they are what confines the
    // override to the quoted part.
    QTextLayout layout(shown, QApplication::font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The index of the closing quote. The search gives -1 if the text is missing, which the
    // assertion below catches before the loop uses it.
    const qsizetype tail = shown.indexOf("' is not");
    ASSERT_GT(tail, 0);
    // cursorToX(i) is the edge in front of character i, and i == size() is the end of the text,
    // hence the <=. If the override reached past the quote, the edges would move left as i grows.
    for (qsizetype i = tail + 1; i <= shown.size(); ++i)
        EXPECT_GT(line.cursorToX(i), line.cursorToX(i - 1)) << "at " << i;
}

// --- The guard around events ----------------------------------------------

using Guard = WindowTest;

TEST_F(Guard, ErrorsOfEveryDeliveryAreShownAndTheLoopGoesOn) {
    struct TCase {
        const char* delivery;
        std::function<void()> press;
    };
    // The four rows bring the same failure in by different events. animateClick releases the
    // button from a timer, so that click does not come from an input event.
    const TCase cases[] = {
        {"mouse", [] { Click(Window->Button); }},
        {"Enter",
         [] {
             Window->Button->setFocus(Qt::OtherFocusReason);
             Key(Qt::Key_Return);
         }},
        {"Space",
         [] {
             Window->Button->setFocus(Qt::OtherFocusReason);
             Key(Qt::Key_Space);
         }},
        {"timer", [] { Window->Button->animateClick(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.delivery);
        // A new watcher for each row starts the count at zero, so WaitFor(1) cannot be met by an
        // earlier row's box.
        TBoxWatcher boxes;
        // R is converted before F, so this text is refused whatever Far holds at that moment.
        Window->Res->SetText("x");
        c.press();
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ(boxes.seen[0].text, "'x' is not a valid floating point value.");
        EXPECT_EQ(boxes.seen[0].caption, "Korvane");
        // The loop is alive and the next press computes.
        Press("4", "20000");
        EXPECT_EQ(Window->Cap->text(), InForce("1.41"));
        EXPECT_EQ(Window->Ind->text(), "45");
        // Still one box: the good press that followed raised no error.
        EXPECT_EQ(boxes.seen.size(), 1u);
    }
}

TEST_F(Guard, AnErrorFromAnyEventHandlerReachesTheBox) {
    // Not through a control of ours: a timer's handler lets it escape.
    TBoxWatcher boxes;
    // The handler runs later, while WaitFor processes events, so the exception leaves through
    // event delivery and not through this test's own call.
    QTimer::singleShot(0, Window, [] { throw EOverflow(); });
    ASSERT_TRUE(boxes.WaitFor(1));
    EXPECT_EQ(boxes.seen[0].text, "Floating point overflow.");
    Press("4", "20000");
    EXPECT_EQ(Window->Ind->text(), "45");
}

TEST_F(Guard, AbortIsDroppedSilently) {
    TBoxWatcher boxes;
    // The replaced handler needs no restoring, since the fixture deletes the window after the
    // test.
    Window->Button->OnClick = [](TObject*) { throw EAbort("never shown"); };
    Click(Window->Button);
    QTimer::singleShot(0, Window, [] { throw EAbort("never shown"); });
    // There is no box to wait for here, so the events are run explicitly. Otherwise the timer
    // might not have fired yet and the checks below would pass without testing it.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
    // The watcher records message boxes alone; this also rules out a modal window of another
    // class.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Window->isActiveWindow());
}

// Has no base class, so a handler for Exception or std::exception does not catch it.
struct TNotAnException {};

TEST_F(Guard, OtherObjectsGetThePlainApplicationErrorBox) {
    struct TCase {
        std::function<void()> raise;
        QString type;
        QString module;
    };
    // Both throw statements stand in this test program, yet the first row expects the C++ library.
    // The module named is therefore not simply the one that contains the throw.
    const TCase cases[] = {
        {[] { throw std::runtime_error("lost"); }, "std::runtime_error", "libstdc++.so.6"},
        {[] { throw TNotAnException(); }, "korvane::test::(anonymous namespace)::TNotAnException",
         QString::fromStdString(TApplication::ProgramFileName())},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        TBoxWatcher boxes;
        Window->Button->OnClick = [&c](TObject*) { c.raise(); };
        Click(Window->Button);
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_EQ(boxes.seen[0].caption, "Application Error");
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
        // The address differs between runs, so it is matched as 16 upper-case hex digits. The
        // names are escaped because they contain pattern characters, such as the "++" in libstdc++
        // and the parentheses of the anonymous namespace.
        const QRegularExpression text("^Exception " + QRegularExpression::escape(c.type) +
                                      " in module " + QRegularExpression::escape(c.module) +
                                      " at [0-9A-F]{16}\\.\n\n$");
        EXPECT_TRUE(text.match(boxes.seen[0].text).hasMatch()) << boxes.seen[0].text.toStdString();
    }
}

// --- Failures of the Calculate command ------------------------------------

using Failures = WindowTest;

TEST_F(Failures, EachIsShownWhileTheBoxesShowWhatTheCommandWrote) {
    struct TCase {
        const char* r;
        const char* f;
        const char* message;
        const char* cap; // what Cap shows while the box is up and after
    };
    // Rows with "old C" fail before the command writes Cap; rows with "0.00" fail after that and
    // before Ind is written. In the second row both inputs are bad and R's overflow is reported,
    // so R is converted first. 1e-400 lies below the smallest double and ends like R = 0.
    const TCase cases[] = {
        {"abc", "20000", "'abc' is not a valid floating point value.", "old C"},
        {"1e400", "no number", "Floating point overflow.", "old C"},
        {"4", "x", "'x' is not a valid floating point value.", "old C"},
        {"4", "1e400", "Floating point overflow.", "old C"},
        {"0", "20000", "Floating point division by zero.", "old C"},
        {"4", "-0", "Floating point division by zero.", "old C"},
        {"1e-400", "20000", "Floating point division by zero.", "old C"},
        {"1e-300", "1e-300", "Floating point overflow.", "old C"},
        {"4", "3e307", "Floating point overflow.", "0.00"},
        {"1e300", "1e100", "Floating point division by zero.", "0.00"},
        {"1e305", "1", "Floating point overflow.", "0.00"},
        {"1e170", "1e-156", "Floating point division by zero.", "0.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " " + c.f);
        TBoxWatcher boxes;
        QString capWhileUp, indWhileUp;
        // Runs after the box has been recorded and before OK is clicked, so it sees the window at
        // the point where the command stopped.
        boxes.whileUp = [&](QMessageBox*) {
            capWhileUp = Window->Cap->text();
            indWhileUp = Window->Ind->text();
        };
        Press(c.r, c.f);
        ASSERT_TRUE(boxes.WaitFor(1));
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, c.message);
        EXPECT_EQ(boxes.seen[0].caption, "Korvane");
        EXPECT_EQ(capWhileUp, InForce(c.cap));
        EXPECT_EQ(indWhileUp, "old L");
        // The same value as while the box was up: dismissing it neither undoes the write to Cap
        // nor resumes the command.
        EXPECT_EQ(Window->Cap->text(), InForce(c.cap));
        EXPECT_EQ(Window->Ind->text(), "old L");
    }
}

TEST_F(Failures, FailingAndSucceedingPressesAlternateExactly) {
    struct TCase {
        const char* r;
        const char* f;
        const char* cap;
        const char* ind;
        bool fails;
    };
    // Good and failing presses take turns so that anything left behind by a failure would spoil
    // the next result. The good rows can be checked against each other: doubling R from 4 to 8 at
    // F = 20000 halves Cap from 1.41 to 0.71 and doubles Ind from 45 to 90. A negative R is
    // accepted and turns both signs.
    const TCase cases[] = {
        {"4", "20000", "1.41", "45", false},    {"0", "20000", "old C", "old L", true},
        {"4", "30000", "0.94", "30", false},    {"4", "3e307", "0.00", "old L", true},
        {"8", "20000", "0.71", "90", false},    {"1e200", "1e200", "0.00", "old L", true},
        {"4", "20000", "1.41", "45", false},    {"1,5", "1", "old C", "old L", true},
        {"-4", "20000", "-1.41", "-45", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " " + c.f);
        TBoxWatcher boxes;
        // R goes through InForce because some of these texts hold a decimal mark; none of the F
        // texts does. The temporary byte array lives until the end of the statement, so the
        // pointer stays valid throughout Press.
        Press(InForce(c.r).toUtf8().constData(), c.f);
        if (c.fails) {
            ASSERT_TRUE(boxes.WaitFor(1));
        }
        // After a good press nothing is waited for, so pending events are run to give an
        // unexpected box the chance to appear.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.seen.empty(), !c.fails);
        EXPECT_EQ(Window->Cap->text(), InForce(c.cap));
        EXPECT_EQ(Window->Ind->text(), InForce(c.ind));
    }
}

// --- The math library's report ---------------------------------------------

using PowReport = WindowTest;

TEST_F(PowReport, ShownAfterCapChangesAndBeforeIndDoes) {
    TBoxWatcher boxes;
    QString capWhileUp, indWhileUp;
    // Unlike an exception, the report interrupts the command without ending it. These values are
    // taken in that pause: Cap is already written and Ind is not.
    boxes.whileUp = [&](QMessageBox*) {
        capWhileUp = Window->Cap->text();
        indWhileUp = Window->Ind->text();
    };
    Press("4", "1e160");
    ASSERT_TRUE(boxes.WaitFor(1));
    ASSERT_EQ(boxes.seen.size(), 1u);
    // Captioned with the program's file name, not the title, and no ".".
    EXPECT_EQ(boxes.seen[0].caption, QString::fromStdString(TApplication::ProgramFileName()));
    EXPECT_NE(boxes.seen[0].caption, "Korvane");
    EXPECT_EQ(boxes.seen[0].text, "pow: OVERFLOW error");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].buttons, 1);
    EXPECT_TRUE(boxes.seen[0].applicationModal);
    EXPECT_EQ(capWhileUp, InForce("0.00"));
    EXPECT_EQ(indWhileUp, "old L");
    // The command went on after it.
    EXPECT_EQ(Window->Ind->text(), "0");
}

TEST_F(PowReport, ThenInvalidOperationWhenCIsZero) {
    TBoxWatcher boxes;
    std::vector<QString> indWhileUp;
    // Called once for each box, so the list gets one entry for the report and one for the error
    // after it.
    boxes.whileUp = [&](QMessageBox*) { indWhileUp.push_back(Window->Ind->text()); };
    Press("1e200", "1e200");
    ASSERT_TRUE(boxes.WaitFor(2));
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].text, "pow: OVERFLOW error");
    EXPECT_EQ(boxes.seen[1].text, "Invalid floating point operation.");
    EXPECT_EQ(boxes.seen[1].caption, "Korvane");
    EXPECT_EQ(indWhileUp, (std::vector<QString>{"old L", "old L"}));
    EXPECT_EQ(Window->Cap->text(), InForce("0.00"));
    // The second box comes from an exception, which ends the command before it writes Ind. With
    // the report alone, as in the test above, Ind would have changed.
    EXPECT_EQ(Window->Ind->text(), "old L");
}

// --- Modality -------------------------------------------------------------

using Modality = WindowTest;

TEST_F(Modality, TheWindowTakesNoInputWhileABoxIsUpAndGetsItsFocusBack) {
    struct TCase {
        const char* r;
        const char* f;
        const char* focus; // where the focus is when the command runs
        bool byTimer;      // pressed without moving the focus
    };
    // Both kinds of box, the error ("x") and the math report (1e160), are tried with the focus on
    // the button and elsewhere. A mouse click would move the focus to the button, so the last two
    // rows press it by animateClick.
    const TCase cases[] = {
        {"x", "20000", "Button", false},
        {"4", "1e160", "Button", false},
        {"x", "20000", "Far", true},
        {"4", "1e160", "Cap", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " " + c.f + " " + c.focus);
        TBoxWatcher boxes;
        // The starting values are the wrong answers, so the checks below fail if whileUp does not
        // run.
        bool activeWhileUp = true;
        std::size_t boxesWhileUp = 0;
        QStringList textsBefore, textsWhileUp;
        const auto texts = [] {
            return QStringList{Window->Res->text(), Window->Far->text(), Window->Cap->text(),
                               Window->Ind->text()};
        };
        boxes.whileUp = [&](QMessageBox* box) {
            activeWhileUp = Window->isActiveWindow();
            // Taken while the box is up and not before the press, because with 1e160 the command
            // has already changed Cap by then.
            textsBefore = texts();
            // A click on the button, typing and Tab, sent to the main window
            // as a user would try.
            Click(Window->Button);
            Type("99");
            Key(Qt::Key_Tab);
            // The box on show is recorded before whileUp runs, so 1 is expected. A click that got
            // through would run the command again and could add a second box.
            boxesWhileUp = boxes.seen.size();
            textsWhileUp = texts();
            EXPECT_TRUE(box->isVisible());
        };
        Window->Res->SetText(c.r);
        Window->Far->SetText(c.f);
        Window->findChild<QWidget*>(c.focus)->setFocus(Qt::OtherFocusReason);
        if (c.byTimer)
            Window->Button->animateClick();
        else
            Click(Window->Button);
        ASSERT_TRUE(boxes.WaitFor(1));
        EXPECT_FALSE(activeWhileUp);
        EXPECT_EQ(boxesWhileUp, 1u);
        EXPECT_EQ(textsWhileUp, textsBefore);
        EXPECT_EQ(boxes.seen.size(), 1u);
        // The window system hands activation back with a delay, and there is no focus widget to
        // read while none of the program's windows is active.
        ASSERT_TRUE(QTest::qWaitFor([] { return Window->isActiveWindow(); }));
        EXPECT_EQ(Focused(), c.focus);
    }
}

// --- Locale -----------------------------------------------------------------

using Locale = WindowTest;

TEST_F(Locale, ReloadedWhenTheDesktopAnnouncesAChange) {
    {
        // Lives to the end of the inner block, so the environment is back to the caller's before
        // the second change event is sent.
        TEnvironmentGuard locale("LC_ALL", "de_DE.UTF-8");
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers at once, so the new separators are in force before the press below.
        QCoreApplication::sendEvent(qApp, &change);
        Press("4", "1");
        EXPECT_EQ(Window->Cap->text(), "28.248,59");
        EXPECT_EQ(Window->Ind->text(), "897.602");
    }
    // Back under the caller's locale.
    QEvent change(QEvent::LocaleChange);
    // Restoring the variable does not by itself reload the settings; this event does.
    QCoreApplication::sendEvent(qApp, &change);
    Press("4", "1");
    EXPECT_EQ(Window->Cap->text(), InForce("28,248.59"));
}

TEST_F(Locale, StartedUnderALocaleTheWindowUsesItsSeparators) {
    struct TCase {
        const char* lcAll; // null: not set, so LANG decides
        const char* lang;
        const char* r;        // a decimal text in the locale's form
        const char* cap;      // for that R and F = 1
        const char* ind;      //
        const char* foreignR; // the same with the other decimal mark: refused
    };
    // LC_ALL wins over LANG, and the rows where the two disagree show it: "C" with a German LANG
    // still groups with commas. A null LC_ALL leaves the choice to LANG.
    const TCase cases[] = {
        {"ru_RU.UTF-8", "C.UTF-8", "4,0", "28\u00a0248,59", "897\u00a0602", "4.0"},
        {nullptr, "ru_RU.UTF-8", "4,0", "28\u00a0248,59", "897\u00a0602", "4.0"},
        {"de_DE.UTF-8", "C.UTF-8", "4,0", "28.248,59", "897.602", "4.0"},
        {nullptr, "de_DE.UTF-8", "4,0", "28.248,59", "897.602", "4.0"},
        {"en_US.UTF-8", "ru_RU.UTF-8", "4.0", "28,248.59", "897,602", "4,0"},
        {nullptr, "en_US.UTF-8", "4.0", "28,248.59", "897,602", "4,0"},
        {"C", "de_DE.UTF-8", "4.0", "28,248.59", "897,602", "4,0"},
        {nullptr, "C", "4.0", "28,248.59", "897,602", "4,0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + (c.lcAll != nullptr ? c.lcAll : "(unset)") +
                     " LANG=" + c.lang);
        {
            TEnvironmentGuard lcAll("LC_ALL", c.lcAll);
            // LC_NUMERIC ranks between LC_ALL and LANG. A value inherited from the caller would
            // decide the rows that have no LC_ALL.
            TEnvironmentGuard lcNumeric("LC_NUMERIC", nullptr);
            TEnvironmentGuard lang("LANG", c.lang);
            // What the application object does when it starts.
            LoadFormatSettings();
        }
        Press(c.r, "1");
        EXPECT_EQ(Window->Cap->text(), QString::fromUtf8(c.cap));
        EXPECT_EQ(Window->Ind->text(), QString::fromUtf8(c.ind));

        TBoxWatcher boxes;
        Press(c.foreignR, "1");
        ASSERT_TRUE(boxes.WaitFor(1));
        // The other mark is refused even where it is the locale's group separator: under de_DE
        // "4.0" is an error and is not read as 40.
        EXPECT_EQ(boxes.seen[0].text,
                  QString("'%1' is not a valid floating point value.").arg(c.foreignR));
        // Press marked the boxes again, so the old texts show that the refused input wrote nothing
        // over them.
        EXPECT_EQ(Window->Cap->text(), "old C");
        EXPECT_EQ(Window->Ind->text(), "old L");
    }
}

// --- Ending -----------------------------------------------------------------

using Ending = WindowTest;

TEST_F(Ending, ClosingTheMainWindowEndsTheLoopWithoutAQuestion) {
    // Closing a window ends the loop here because it is the main form, so that is made certain
    // before Run, which would otherwise not return.
    ASSERT_EQ(Application->MainForm(), Window);
    TBoxWatcher boxes;
    // Queued before Run so that the close happens inside the running loop.
    QTimer::singleShot(0, Window, [] { Window->close(); });
    Application->Run();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(boxes.seen.empty());
}

} // namespace
} // namespace korvane::test
