#pragma once

// What the window and shell tests share: a fixture that opens the main
// window as the program does, input sent through the window system like a
// user's, and a watcher that reads each message box and dismisses it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "core/Calculate.h"
#include "core/NumberText.h"
#include "window/Unit1.h"

#include "../support/InForce.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

// What a message box showed while it was up.
struct TBoxSeen {
    QString caption;
    QString text;  // as the user reads it: the invisible isolate marks left out
    QString shown; // the box's text as it is
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool applicationModal = false;
};

// Watches for message boxes. Each one that comes up is read, then `whileUp`
// runs (the box is still open and modal), then the box's OK button is
// clicked. Boxes are recorded in the order they appeared.
class TBoxWatcher : public QObject {
public:
    std::function<void(QMessageBox*)> whileUp;
    std::vector<TBoxSeen> seen;

    TBoxWatcher() { qApp->installEventFilter(this); }
    ~TBoxWatcher() override { qApp->removeEventFilter(this); }

    // Waits (bounded) until `count` boxes have been seen and dismissed.
    bool WaitFor(std::size_t count) {
        return QTest::qWaitFor(
            [&] { return seen.size() >= count && !QApplication::activeModalWidget(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show && !box->property(kSeen).toBool()) {
            box->setProperty(kSeen, true);
            QPointer<QMessageBox> guard = box;
            // Read it once its own loop runs, as a user would see it.
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    Dismiss(guard);
            });
        }
        return false;
    }

private:
    void Dismiss(QMessageBox* box) {
        // As the user meets it: up and active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        TBoxSeen record;
        record.caption = box->windowTitle();
        record.shown = box->text();
        record.text = record.shown;
        record.text.remove(QChar(0x2068)).remove(QChar(0x2069));
        record.icon = box->icon();
        record.buttons = static_cast<int>(box->buttons().size());
        record.applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen.push_back(record);
        if (whileUp)
            whileUp(box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    static constexpr const char* kSeen = "seenByTheTest";
};

// How many pixels of the image differ from the colour.
inline int PixelsOtherThan(const QImage& image, QRgb colour) {
    int others = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            others += image.pixel(x, y) != colour ? 1 : 0;
    }
    return others;
}

// Puts the calculation's global state back after a test.
class TCalculationStateGuard {
public:
    ~TCalculationStateGuard() {
        WorkingValues = workingValues;
        FormatSettings = formatSettings;
    }

private:
    TWorkingValues workingValues = WorkingValues;
    TFormatSettings formatSettings = FormatSettings;
};

// Sets (or, with a null value, removes) an environment variable for the
// guard's lifetime.
class TEnvironmentGuard {
public:
    TEnvironmentGuard(const char* name, const char* value)
        : variable(name), hadValue(qEnvironmentVariableIsSet(name)), oldValue(qgetenv(name)) {
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~TEnvironmentGuard() {
        if (hadValue)
            qputenv(variable, oldValue);
        else
            qunsetenv(variable);
    }
    TEnvironmentGuard(const TEnvironmentGuard&) = delete;
    TEnvironmentGuard& operator=(const TEnvironmentGuard&) = delete;

private:
    const char* variable;
    bool hadValue;
    QByteArray oldValue;
};

// The main window as the program makes it: created by the application
// object into Window, shown and active.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Application, nullptr);
        Application->CreateForm(Window);
        ASSERT_NE(Window, nullptr);
        Window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    }

    void TearDown() override {
        delete Window;
        Window = nullptr;
    }

    // Input through the window system, as a user's reaches the program:
    // keys go to the focused control, clicks to what lies under them, and
    // both are held back while a modal box is up.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window->windowHandle(), key, modifiers);
    }
    static void Click(QWidget* control, QPoint at = QPoint(-1, -1)) {
        if (at == QPoint(-1, -1))
            at = control->rect().center();
        QTest::mouseClick(Window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(Window, at));
    }
    static void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c)
            QTest::keyClick(Window->windowHandle(), *c);
    }
    static QString Focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }

    // Sets the inputs and marks the result boxes, then presses the button
    // with the mouse.
    static void Press(const char* r, const char* f, const char* oldCap = "old C",
                      const char* oldInd = "old L") {
        Window->Res->SetText(r);
        Window->Far->SetText(f);
        Window->Cap->SetText(oldCap);
        Window->Ind->SetText(oldInd);
        Click(Window->Button);
    }

    TCalculationStateGuard calculationState;
};

} // namespace korvane::test
