// The program's entry, run whole in this process: start-up failures are
// shown and the result is 0; a normal run ends when the window is closed.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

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

int RunEntry(auto*& mainForm) {
    seen.clear();
    int argc = 2;
    char name[] = "korvane";
    char ignored[] = "--an-argument-with-no-effect";
    char* argv[] = {name, ignored, nullptr};
    return Project(argc, argv, mainForm);
}

TEST(Entry, MissingDescriptionIsShownAndTheResultIsZero) {
    TMissingDescription* form = nullptr;
    EXPECT_EQ(RunEntry(form), 0);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Korvane");
    EXPECT_EQ(seen[0].text, "Resource TWindow not found.");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].visibleWindows, 0);
}

TEST(Entry, FailureOfAnotherKindShowsAnEmptyBox) {
    TFailingWindow* form = nullptr;
    EXPECT_EQ(RunEntry(form), 0);
    EXPECT_EQ(form, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "Korvane");
    EXPECT_EQ(seen[0].text, "");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].visibleWindows, 0);
}

TEST(Entry, RunsUntilTheWindowIsClosed) {
    TSelfClosingWindow* form = nullptr;
    EXPECT_EQ(RunEntry(form), 0);
    EXPECT_EQ(TSelfClosingWindow::titleAtCreation, "Korvane");
    EXPECT_TRUE(TSelfClosingWindow::shownByRun);
    EXPECT_TRUE(seen.empty());
    // Destroyed with the application object.
    EXPECT_EQ(form, nullptr);
}

} // namespace
} // namespace korvane::test
