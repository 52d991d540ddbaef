// The window in a real X server with a window manager, driven through the
// X server like a user (see with-x-server.sh). Screenshots go to the folder
// in KORVANE_SCREENSHOT_DIR for a person to look at.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "app/Application.h"
#include "window/Unit1.h"

namespace korvane::test {
namespace {

// Runs an X tool to its end and returns what it printed.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A left click where the X server's pointer is sent.
void ClickAt(QPoint global) {
    Tool("xdotool",
         {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
}

// The caption the window manager reads.
QString XCaption(QWidget* window) {
    return Tool("xprop", {"-id", QString::number(window->winId()), "_NET_WM_NAME"});
}

// The outer frame the window manager gives a window: its parent's place
// and size on the screen.
QRect XFrame(QWidget* window) {
    const QString tree = Tool("xwininfo", {"-id", QString::number(window->winId()), "-tree"});
    const QString parent = tree.section("Parent window id: ", 1).section(' ', 0, 0);
    const QString info = Tool("xwininfo", {"-id", parent});
    const auto field = [&info](const QString& name) {
        return info.section(name + ":", 1).section('\n', 0, 0).trimmed().toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
            field("Height")};
}

void SaveScreenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("KORVANE_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG"));
    std::printf("screenshot: %s\n", qPrintable(path));
}

class RealXServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Application->CreateForm(Window);
        Window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }
    void TearDown() override {
        delete Window;
        Window = nullptr;
    }
};

TEST_F(RealXServer, WindowMapsFramedAndAClickComputes) {
    // The window manager's frame comes out at the designed outer size.
    EXPECT_TRUE(QTest::qWaitFor([] {
        return Window->frameGeometry() == QRect(221, 161, 313, 217);
    })) << Window->frameGeometry().x()
        << "," << Window->frameGeometry().y() << " " << Window->frameGeometry().width() << "x"
        << Window->frameGeometry().height();
    EXPECT_FALSE(Window->windowHandle()->frameMargins().isNull());
    EXPECT_EQ(XCaption(Window), "_NET_WM_NAME(UTF8_STRING) = \"Korvane\"");

    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->Ind->text() == "45"; }));
    EXPECT_EQ(Window->Cap->text(), "1.41");
    EXPECT_EQ(Window->Ind->text(), "45");
    SaveScreenshot("korvane-xvfb.png");
}

TEST_F(RealXServer, PowBoxIsCaptionedWithTheFileNameAlone) {
    Window->Far->SetText("1e160");
    QString caption;
    QString indWhileUp;
    // Runs inside the box's own loop: read it as the window manager sees it,
    // then dismiss it with the keyboard.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isActiveWindow() || !caption.isEmpty())
            return;
        caption = XCaption(box);
        indWhileUp = Window->Ind->text();
        SaveScreenshot("korvane-xvfb-pow.png");
        Tool("xdotool", {"key", "Return"});
    });
    poll.start();
    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->Ind->text() == "0"; }));
    poll.stop();
    EXPECT_EQ(caption, "_NET_WM_NAME(UTF8_STRING) = \"" +
                           QString::fromStdString(TApplication::ProgramFileName()) + "\"");
    EXPECT_EQ(indWhileUp, "");
    EXPECT_EQ(Window->Cap->text(), "0.00");
    EXPECT_TRUE(QTest::qWaitFor([] { return Window->isActiveWindow(); }));
}

TEST_F(RealXServer, PastedMegabyteGivesABoxWithinTheScreen) {
    const QString text(1 << 20, QLatin1Char('7'));
    QApplication::clipboard()->setText(text);
    ClickAt(Window->Res->mapToGlobal(Window->Res->rect().center()));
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
        shown = box->text();
        frame = XFrame(box);
        SaveScreenshot("korvane-xvfb-megabyte.png");
        Tool("xdotool", {"key", "Return"});
    });
    poll.start();
    ClickAt(Window->Button->mapToGlobal(Window->Button->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 30000));
    poll.stop();
    EXPECT_TRUE(shown.startsWith("'777") &&
                shown.endsWith("7' is not a valid floating point value."))
        << shown.left(300).toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_TRUE(Window->Res->text() == text);
    EXPECT_EQ(Window->Cap->text(), "");
    EXPECT_EQ(Window->Ind->text(), "");
}

} // namespace
} // namespace korvane::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    korvane::TApplication application(argc, argv);
    application.SetTitle("Korvane");
    return RUN_ALL_TESTS();
}
