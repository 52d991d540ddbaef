// The window in a real X server with a window manager, driven through the
// X server like a user (see with-x-server.sh). Screenshots go to the folder
// in KORVANE_SCREENSHOT_DIR for a person to look at.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "../UiTestSupport.h"
#include "app/Application.h"
#include "window/Unit1.h"

namespace korvane::test {
namespace {

// Runs an X tool to its end and returns what it printed.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Blocks without running this program's event loop, so it suits only tools that need no answer
    // from this program. A tool that does not start, or runs past ten seconds, fails the check
    // here.
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString();
    // Trimmed, so that the line end a tool prints does not get into comparisons and window ids.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Runs an X tool while this program's event loop runs as it does in the
// program, sleeping until an event arrives (the program may be the tool's
// peer: the owner of a selection, the window a held key goes to). Returns
// what the tool printed.
QString ToolServing(const QString& program, const QStringList& arguments,
                    const QByteArray& input = {}) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that cannot be started emits no finished signal, so the error signal has to end
    // the loop as well.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // The limit for a tool that hangs: the loop ends after 20 seconds with the process still
    // running, which the state check below reports. The loop is the timer's context, so a shot
    // still pending when this function returns is dropped.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    // Null, not empty, means no input was given. Closing the channel is what tells a tool that
    // reads to the end of its input, such as xclip -i, that the text is complete.
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    loop.exec();
    EXPECT_EQ(process.state(), QProcess::NotRunning) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString();
    // Not trimmed, unlike Tool: the clipboard comparisons are exact, and a stray line end has to
    // show up in them.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A left click where the X server's pointer is sent.
void ClickAt(QPoint global) {
    // The tool returns once the click is sent, before this program has handled it, so callers wait
    // for the effect with qWaitFor. The point is used as screen pixels, which holds at a device
    // pixel ratio of 1.
    Tool("xdotool",
         {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// The caption the window manager reads.
QString XCaption(QWidget* window) {
    // Returns the whole line xprop prints, property name and type included, so expected values are
    // written in that form.
    return Tool("xprop", {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
}

// The outer frame the window manager gives a window: its parent's place
// and size on the screen.
QRect XFrame(QWidget* window) {
    const QString tree = Tool("xwininfo", {"-id", QString::number(window->winId()), "-tree"});
    // Takes the word after the label: "Parent window id: 0x60001c (has no name)" gives "0x60001c".
    // This relies on a window manager that puts windows inside a frame window; otherwise the
    // parent is the root and the result is the whole screen.
    const QString parent = tree.section("Parent window id: ", 1).section(' ', 0, 0);
    const QString info = Tool("xwininfo", {"-id", parent});
    const auto field = [&info](const QString& name) {
        // Reads the number between the label and the end of its line: "Width: 313" gives 313. A
        // label that is not found gives 0.
        return info.section(name + ":", 1).section('\n', 0, 0).trimmed().toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

// Grabs the whole screen, so the frame and any box over the window are in the picture. A failed
// save marks the test as failed but leaves only this function; the calling test goes on.
void SaveScreenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG"));
    std::printf("screenshot: %s\n", qPrintable(path));
}

// A double-click with the X server's pointer.
void DoubleClickAt(QPoint global) {
    // The X server knows only single presses; Qt joins two into a double-click when they come
    // close enough together, hence the 60 ms between them.
    Tool("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y()), "click",
                     "--repeat", "2", "--delay", "60", "1"});
}

// Gives each test a fresh form in the global Window, shown and active before the body starts,
// because the keys xdotool sends go to the active window. The platform is checked first: on any
// other than xcb the X tools would find no window of this program.
class RealXServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Application->CreateForm(Window);
        Window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }
    void TearDown() override {
        // Runs even when SetUp stopped early; deleting a null pointer does nothing.
        delete Window;
        Window = nullptr;
    }

    static void ClickButton() {
        ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the form's
    // whole life.
    TCalculationStateGuard calculationState;
};

TEST_F(RealXServer, WindowMapsFramedAndAClickComputes) {
    // The window manager's frame comes out at the designed outer size.
    EXPECT_TRUE(QTest::qWaitFor([] {
        return Window->frameGeometry() == QRect(221, 161, 313, 217);
    })) << Window->frameGeometry().x()
        << "," << Window->frameGeometry().y() << " " << Window->frameGeometry().width() << "x"
        << Window->frameGeometry().height();
    // Margins exist only if a window manager really framed the window.
    EXPECT_FALSE(Window->windowHandle()->frameMargins().isNull());
    EXPECT_EQ(XCaption(Window), "_NET_WM_NAME(UTF8_STRING) = \"Korvane\"");

    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->Ind->text() == "45"; }));
    EXPECT_EQ(Window->Cap->text(), InForce("1.41"));
    EXPECT_EQ(Window->Ind->text(), "45");
    SaveScreenshot("korvane-xvfb.png");
}

TEST_F(RealXServer, PowBoxIsCaptionedWithTheFileNameAlone) {
    // The square of 1e160 is 1e320, past the largest double of about 1.8e308. The press is
    // expected to bring up a message box before Ind is written.
    Window->Far->SetText("1e160");
    QString caption;
    QString indWhileUp;
    // Runs inside the box's own loop: read it as the window manager sees it,
    // then dismiss it with the keyboard.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Waits until the box is active, since Return would otherwise go to another window. A
        // filled caption means the box was already answered: a second Return could reach the main
        // window's focused button and press it again.
        if (box == nullptr || !box->isActiveWindow() || !caption.isEmpty())
            return;
        caption = XCaption(box);
        indWhileUp = Window->Ind->text();
        SaveScreenshot("korvane-xvfb-pow.png");
        Tool("xdotool", {"key", "Return"});
    });
    poll.start();
    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    // The click is handled inside this wait, and the box's own loop runs within it until the
    // timer's Return closes the box.
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->Ind->text() == "0"; }));
    poll.stop();
    EXPECT_EQ(caption, "_NET_WM_NAME(UTF8_STRING) = \"" +
                           QString::fromStdString(TApplication::ProgramFileName()) + "\"");
    EXPECT_EQ(indWhileUp, "");
    EXPECT_EQ(Window->Cap->text(), InForce("0.00"));
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->isActiveWindow(); }));
}

TEST_F(RealXServer, PastedMegabyteGivesABoxWithinTheScreen) {
    const QString text(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(text);
    ClickAt(Window->Res->mapToGlobal(Window->Res->rect().center()));
    // Ctrl+A first, so the paste replaces the "4" the form starts with; otherwise the text would
    // be 1,048,577 characters long and the wait below would never match 1,048,576.
    Tool("xdotool", {"key", "--clearmodifiers", "ctrl+a", "ctrl+v"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window->Res->text().size() == text.size(); }, 30000));

    QRect frame;
    QString shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isActiveWindow() || !shown.isEmpty())
            return;
        // As read: the isolate marks around the quoted text show nothing.
        shown = box->text().remove(QChar(0x2068)).remove(QChar(0x2069));
        frame = XFrame(box);
        SaveScreenshot("korvane-xvfb-megabyte.png");
        Tool("xdotool", {"key", "Return"});
    });
    poll.start();
    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    // Both conditions are needed: before the click is handled there is no modal box either, so its
    // absence alone would end the wait at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 30000));
    poll.stop();
    EXPECT_TRUE(shown.startsWith("'777") &&
                shown.endsWith("7' is not a valid floating point value."))
        << shown.left(300).toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of a megabyte each.
    EXPECT_TRUE(Window->Res->text() == text);
    EXPECT_EQ(Window->Cap->text(), "");
    EXPECT_EQ(Window->Ind->text(), "");
}

TEST_F(RealXServer, SpaceHeldForTwoSecondsClicksOnceOnRelease) {
    // The X server repeats a held key; without repeat this test would
    // prove nothing.
    ASSERT_TRUE(Tool("xset", {"q"}).contains(QRegularExpression("auto repeat:\\s+on")));
    int runs = 0;
    // Stays -1 until a release is seen, so a key that never came up fails the check for 0.
    int runsWhileHeld = -1;
    int presses = 0;
    const TNotifyEvent handler = Window->Button->OnClick;
    Window->Button->OnClick = [&runs, handler](TObject* Sender) {
        ++runs;
        handler(Sender);
    };
    struct TSpaceWatcher : QObject {
        std::function<void(QEvent::Type)> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
                seen(event->type());
            return false;
        }
    } watcher;
    // The filter sees a release before the button does, so the count taken at the first one holds
    // only runs that presses caused.
    watcher.seen = [&](QEvent::Type type) {
        if (type == QEvent::KeyPress)
            ++presses;
        else if (runsWhileHeld < 0)
            runsWhileHeld = runs;
    };
    Window->Button->installEventFilter(&watcher);
    Window->Button->setFocus(Qt::OtherFocusReason);
    // The event loop has to run during the two seconds, so that repeats are handled as they arrive
    // and not in one heap after the key is up.
    ToolServing("sh", {"-c", "xdotool keydown space && sleep 2 && xdotool keyup space"});
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
    // Leaves time for a second, unwanted run to show itself.
    QTest::qWait(300);
    Window->Button->removeEventFilter(&watcher);
    // The wrapper refers to the local counter, so it must not stay on the button after this test's
    // body ends.
    Window->Button->OnClick = handler;
    EXPECT_GT(presses, 10) << "the key was not repeated";
    EXPECT_EQ(runsWhileHeld, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Window->Ind->text(), "45");
}

TEST_F(RealXServer, DoubleClickCopiesTheWholeResultInEachLocale) {
    struct TCase {
        const char* locale;
        const char* cap;
        const char* ind;
    };
    const TCase cases[] = {
        {"ru_RU.UTF-8", "112\u00a0994,35", "224\u00a0401"},
        {"de_DE.UTF-8", "112.994,35", "224.401"},
        {"en_US.UTF-8", "112,994.35", "224,401"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.locale);
        {
            TEnvironmentGuard lcAll("LC_ALL", c.locale);
            QEvent change(QEvent::LocaleChange);
            // Sent while LC_ALL is still set, so the application takes up this locale; the guard
            // then puts the environment back.
            QCoreApplication::sendEvent(qApp, &change);
        }
        Window->Res->SetText("1");
        Window->Far->SetText("1");
        ClickButton();
        // The three locales write Ind differently, so the previous round's text cannot satisfy
        // this wait.
        ASSERT_TRUE(
            QTest::qWaitFor([&c] { return Window->Ind->text() == QString::fromUtf8(c.ind); }));
        for (TEdit* box : {Window->Cap, Window->Ind}) {
            SCOPED_TRACE(box->objectName().toStdString());
            const QString expected = box->text();
            // On the first digit, and on the last one the box shows.
            for (const int x : {4, box->width() - 6}) {
                // Without this, the selection from the previous double-click would end the wait
                // below before the new one arrives. The points are x = 4 and, for Cap at 45 wide,
                // x = 39.
                box->deselect();
                DoubleClickAt(box->mapToGlobal(QPoint(x, box->height() / 2)));
                EXPECT_TRUE(QTest::qWaitFor([box] { return box->hasSelectedText(); }));
                EXPECT_EQ(box->selectedText(), expected);
                // What another program gets: the selection, and the
                // clipboard after Ctrl+C.
                EXPECT_EQ(ToolServing("xclip", {"-o", "-selection", "primary"}), expected);
                Tool("xdotool", {"key", "--clearmodifiers", "ctrl+c"});
                EXPECT_EQ(ToolServing("xclip", {"-o", "-selection", "clipboard"}), expected);
            }
        }
    }
    // With the guards gone, this returns the application to the locale of its own environment for
    // the tests that follow.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

TEST_F(RealXServer, PastedLinesBringTheFirstOnly) {
    // As copied from a terminal line or a spreadsheet cell, by another
    // program.
    ToolServing("xclip", {"-i", "-selection", "clipboard"}, "20000\r\n30000\n");
    // The form starts with "20000" here, the very text expected after the paste, so the wait would
    // pass without any paste.
    Window->Far->SetText("1");
    ClickAt(Window->Far->mapToGlobal(Window->Far->rect().center()));
    Tool("xdotool", {"key", "--clearmodifiers", "ctrl+a", "ctrl+v"});
    ASSERT_TRUE(QTest::qWaitFor([] { return Window->Far->text() == "20000"; }))
        << Window->Far->text().toStdString();
}

TEST_F(RealXServer, ShrunkWindowShowsItsFaceBetweenTheBars) {
    Tool("xdotool", {"windowsize", QString::number(Window->winId()), "150", "100"});
    ASSERT_TRUE(QTest::qWaitFor([] { return Window->size() == QSize(150, 100); }));
    // The size is known before the new layout is necessarily on the screen, and the screen is what
    // gets read below.
    QTest::qWait(300);
    SaveScreenshot("korvane-xvfb-shrunk.png");
    const QList<QScrollBar*> bars = Window->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    int barWidth = 0, barHeight = 0;
    for (QScrollBar* bar : bars) {
        ASSERT_TRUE(bar->isVisible());
        (bar->orientation() == Qt::Vertical ? barWidth : barHeight) =
            bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
    }
    // What the X server shows there.
    const QPoint corner = Window->mapToGlobal(QPoint(150 - barWidth, 100 - barHeight));
    // Read from the screen and not with Window->grab(), which would have the window draw itself
    // anew and miss what is really displayed.
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, corner.x(), corner.y(), barWidth, barHeight)
                             .toImage();
    const QRgb face = Window->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(PixelsOtherThan(image, face), 0)
        << "of " << image.width() * image.height() << " pixels";
}

} // namespace
} // namespace korvane::test
