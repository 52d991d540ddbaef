// The program's entry, run whole in this process: start-up failures are
// shown and the result is 0; a normal run ends when the window is closed.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QStyle>
#include <QTemporaryFile>
#include <QTimer>
#include <QWindow>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/CaseName.h"

#include "app/Project.h"
#include "window/Unit1.h"

namespace korvane::test {
namespace {

struct TSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int visibleWindows = 0; // other top-level windows shown meanwhile
};
std::vector<TSeen> seen;

// Reads the error box once it is up and dismisses it. Started from inside
// the entry, once the application object exists.
void DismissTheBoxWhenItComesUp() {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            DismissTheBoxWhenItComesUp();
            return;
        }
        TSeen record{box->windowTitle(), box->text(), box->icon(), 0};
        for (QWidget* window : QApplication::topLevelWidgets())
            record.visibleWindows += window != box && window->isVisible() ? 1 : 0;
        seen.push_back(record);
        box->done(QMessageBox::Ok);
    });
}

// A window whose description is missing.
class TMissingDescription : public TForm {
public:
    explicit TMissingDescription(TComponent* Owner) : TForm(Owner) {
        DismissTheBoxWhenItComesUp();
        throw EResNotFound("Resource TWindow not found");
    }
};

// A window whose construction fails with something that is no Exception.
class TFailingWindow : public TForm {
public:
    explicit TFailingWindow(TComponent* Owner) : TForm(Owner) {
        DismissTheBoxWhenItComesUp();
        throw std::bad_alloc();
    }
};

// A window that checks how it was made and closes itself once shown.
class TSelfClosingWindow : public TWindow {
public:
    explicit TSelfClosingWindow(TComponent* Owner) : TWindow(Owner) {
        titleAtCreation = Application->Title();
        QTimer::singleShot(0, this, [this] {
            shownByRun = isVisible();
            close();
        });
    }
    static inline std::string titleAtCreation;
    static inline bool shownByRun = false;
};

int RunEntry(auto*& mainForm,
             std::vector<std::string> arguments = {"--an-argument-with-no-effect"}) {
    seen.clear();
    arguments.insert(arguments.begin(), "korvane");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return Project(static_cast<int>(arguments.size()), argv.data(), mainForm);
}

// What Qt's own options would change, read once the window is up.
struct TLook {
    QString title;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString style;
    QString styleSheet;
    bool operator==(const TLook&) const = default;
};

class TLookRecordingWindow : public TWindow {
public:
    explicit TLookRecordingWindow(TComponent* Owner) : TWindow(Owner) {
        QTimer::singleShot(0, this, [this] {
            look = {windowHandle()->title(), qApp->layoutDirection(), qApp->style()->name(),
                    qApp->styleSheet()};
            close();
        });
    }
    static inline TLook look;
};

// A main form whose construction fails: the entry shows the error in one
// box captioned with the title, before any window is shown, and returns 0.
struct TStartFailure {
    const char* name;
    friend void PrintTo(const TStartFailure& c, std::ostream* os) { *os << c.name; }
    // Runs the entry: its result, and the form's reference afterwards.
    std::pair<int, const void*> (*run)();
    const char* text;
};

template <class TFormClass> std::pair<int, const void*> RunFailingEntry() {
    TFormClass* form = nullptr;
    const int result = RunEntry(form);
    return {result, form};
}

class EntryFailure : public testing::TestWithParam<TStartFailure> {};

TEST_P(EntryFailure, IsShownAndTheResultIsZero) {
    const auto [result, form] = GetParam().run();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Korvane");
    EXPECT_EQ(seen[0].text, GetParam().text);
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].visibleWindows, 0);
}

const TStartFailure kStartFailures[] = {
    {"MissingDescription", RunFailingEntry<TMissingDescription>, "Resource TWindow not found."},
    // Not an Exception: the box has no text.
    {"FailureOfAnotherKind", RunFailingEntry<TFailingWindow>, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, EntryFailure, testing::ValuesIn(kStartFailures), CaseName());

TEST(Entry, RunsUntilTheWindowIsClosed) {
    TSelfClosingWindow* form = nullptr;
    EXPECT_EQ(RunEntry(form), 0);
    EXPECT_EQ(TSelfClosingWindow::titleAtCreation, "Korvane");
    EXPECT_TRUE(TSelfClosingWindow::shownByRun);
    EXPECT_TRUE(seen.empty());
    // Destroyed with the application object.
    EXPECT_EQ(form, nullptr);
}

TEST(Entry, QtsOwnOptionsChangeNothing) {
    TLookRecordingWindow* form = nullptr;
    ASSERT_EQ(RunEntry(form, {}), 0);
    const TLook plain = TLookRecordingWindow::look;
    ASSERT_EQ(plain.title, "Korvane");

    QTemporaryFile styleSheet;
    ASSERT_TRUE(styleSheet.open());
    styleSheet.write("* { color: red; }");
    styleSheet.flush();
    const std::vector<std::vector<std::string>> commandLines = {
        {"-qwindowtitle", "Foo"},
        {"-reverse"},
        {"-style", plain.style == "windows" ? "fusion" : "windows"},
        {"-stylesheet", styleSheet.fileName().toStdString()},
        {"-qwindowtitle", "Foo", "-reverse", "-style=windows",
         "-stylesheet=" + styleSheet.fileName().toStdString()},
    };
    for (const auto& arguments : commandLines) {
        SCOPED_TRACE(arguments.front());
        TLookRecordingWindow::look = {};
        EXPECT_EQ(RunEntry(form, arguments), 0);
        EXPECT_EQ(TLookRecordingWindow::look.title, plain.title);
        EXPECT_EQ(TLookRecordingWindow::look.direction, Qt::LeftToRight);
        EXPECT_EQ(TLookRecordingWindow::look.style, plain.style);
        EXPECT_EQ(TLookRecordingWindow::look.styleSheet, "");
    }
}

} // namespace
} // namespace korvane::test
