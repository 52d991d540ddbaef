// The main window: its form against the values it was designed with, its
// keyboard and mouse behaviour, and the Calculate command behind its button.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QScrollBar>
#include <QStyleHints>

#include <array>

#include "UiTestSupport.h"

namespace korvane::test {
namespace {

struct TControlRow {
    const char* name;
    const char* className;
    QRect place;       // left, top, width, height in the client area at 96 dpi
    const char* text;  // caption or text
    int measuredWidth; // labels only: the caption's width in Liberation Sans 16 px
};

// The designed form. The labels' sizes in the design were measured in a font
// that Linux does not have; here they are the captions' widths in Liberation
// Sans, measured once by hand and pinned.
constexpr int kLabel = 0;
const std::array<TControlRow, 13> kControls = {{
    {"Label1", "korvane::TLabel", {12, 12, 21, 20}, "R=", 21},
    {"Label2", "korvane::TLabel", {72, 12, 223, 20}, "Ом - сопротивление нагрузки", 218},
    {"Label3", "korvane::TLabel", {12, 40, 19, 20}, "F=", 19},
    {"Label4", "korvane::TLabel", {92, 40, 140, 20}, "Гц - частота среза", 135},
    {"Label5", "korvane::TLabel", {16, 108, 18, 20}, "L=", 18},
    {"Label6", "korvane::TLabel", {76, 108, 37, 20}, "мкГн", 35},
    {"Label7", "korvane::TLabel", {16, 136, 20, 20}, "C=", 21},
    {"Label8", "korvane::TLabel", {84, 136, 34, 20}, "мкФ", 30},
    {"Res", "korvane::TEdit", {36, 8, 33, 25}, "4", kLabel},
    {"Far", "korvane::TEdit", {36, 36, 53, 25}, "20000", kLabel},
    {"Cap", "korvane::TEdit", {36, 132, 45, 25}, "", kLabel},
    {"Button", "korvane::TButton", {36, 68, 177, 25}, "Рассчитать", kLabel},
    {"Ind", "korvane::TEdit", {36, 104, 37, 25}, "", kLabel},
}};

QString TextOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return qobject_cast<QAbstractButton*>(control)->text();
}

// --- The form as designed -------------------------------------------------

using FormDescription = WindowTest;

TEST_F(FormDescription, WindowHasItsTitlePlaceSizeAndFont) {
    EXPECT_EQ(Window->windowTitle(), "Korvane");
    EXPECT_EQ(Window->objectName(), "Window");
    // The outer frame, as the platform reports it; the client area is what
    // the frame leaves.
    EXPECT_EQ(Window->frameGeometry(), QRect(221, 161, 313, 217));
    EXPECT_EQ(Window->geometry(),
              Window->frameGeometry().marginsRemoved(Window->windowHandle()->frameMargins()));
    EXPECT_EQ(QFontInfo(Window->font()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(Window->font()).family(), "Liberation Sans");
}

TEST_F(FormDescription, EveryControlStandsAsDesigned) {
    for (const TControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        auto* control = Window->findChild<QWidget*>(row.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->parentWidget(), Window);
        EXPECT_EQ(TextOf(control), QString::fromUtf8(row.text));
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(control->isEnabled());
        // Each control has its own font of 16 pixels, not the window's 11.
        EXPECT_EQ(QFontInfo(control->font()).pixelSize(), 16);
        EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans");
        EXPECT_EQ(control->pos(), row.place.topLeft());
        if (row.measuredWidth == kLabel) {
            EXPECT_EQ(control->size(), row.place.size());
        } else {
            // Sized to the caption, one line high.
            EXPECT_EQ(control->width(), row.measuredWidth);
            EXPECT_EQ(control->height(), QFontMetrics(control->font()).height());
        }
    }
}

TEST_F(FormDescription, PublishedFieldsReferToTheirControlsInDeclaredOrder) {
    const QMetaObject* meta = Window->metaObject();
    std::vector<std::string> fields;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty field = meta->property(i);
        fields.emplace_back(field.name());
        EXPECT_EQ(field.read(Window).value<QObject*>(),
                  Window->findChild<QObject*>(field.name(), Qt::FindDirectChildrenOnly))
            << field.name();
    }
    std::vector<std::string> declared;
    for (const TControlRow& row : kControls)
        declared.emplace_back(row.name);
    EXPECT_EQ(fields, declared);
}

TEST_F(FormDescription, LabelsFitBetweenTheirNeighbours) {
    // With a substitute font a caption could run into the box beside it or
    // past the window's edge; this is what the choice of font rests on.
    const std::array<std::pair<QWidget*, int>, 8> rightLimits = {{
        {Window->Label1, Window->Res->x()},
        {Window->Label2, Window->width()},
        {Window->Label3, Window->Far->x()},
        {Window->Label4, Window->width()},
        {Window->Label5, Window->Ind->x()},
        {Window->Label6, Window->width()},
        {Window->Label7, Window->Cap->x()},
        {Window->Label8, Window->width()},
    }};
    // A label may reach the first column of the box beside it, where the box's
    // border is drawn over it: "C=" does so in the design too.
    for (const auto& [label, limit] : rightLimits) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->geometry().right(), limit);
    }
}

TEST_F(FormDescription, ControlsKeepTheirOwnFontWhenTheWindowsChanges) {
    QFont big = Window->font();
    big.setPixelSize(30);
    Window->setFont(big);
    EXPECT_EQ(QFontInfo(Window->Res->font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(Window->Label2->font()).pixelSize(), 16);
}

TEST_F(FormDescription, LabelFollowsANewCaption) {
    const int before = Window->Label6->width();
    Window->Label6->setText(QStringLiteral("мкГн мкГн"));
    EXPECT_GT(Window->Label6->width(), before);
    EXPECT_EQ(Window->Label6->pos(), QPoint(76, 108));
}

TEST_F(FormDescription, ScreenReaderTellsTheBoxesApart) {
    const std::array<std::pair<QWidget*, const char*>, 5> names = {{
        {Window->Res, "R, Ом"},
        {Window->Far, "F, Гц"},
        {Window->Cap, "C, мкФ"},
        {Window->Ind, "L, мкГн"},
        {Window->Button, "Рассчитать"},
    }};
    for (const auto& [control, name] : names) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Window->Button)->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Window->Res)->role(),
              QAccessible::EditableText);
}

// Run on its own without Liberation Sans (tests/ui/no-liberation.conf): the
// stand-in font is sized so that every caption fits the width its control
// has in the design.
using StandInFont = WindowTest;

TEST_F(StandInFont, EveryCaptionFitsItsWidth) {
    if (QFontDatabase::hasFamily("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is installed";
    int pixels = 0;
    for (const TControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        auto* control = Window->findChild<QWidget*>(row.name, Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr);
        const QFontInfo font(control->font());
        EXPECT_NE(font.family(), "Liberation Sans");
        EXPECT_LE(font.pixelSize(), 16);
        // One size for all of them.
        if (pixels == 0)
            pixels = font.pixelSize();
        EXPECT_EQ(font.pixelSize(), pixels);
        const int width = QFontMetrics(control->font()).horizontalAdvance(TextOf(control));
        if (row.measuredWidth != kLabel) {
            EXPECT_LE(control->width(), row.place.width());
            EXPECT_LE(control->geometry().right(), Window->width());
        } else if (auto* box = qobject_cast<TEdit*>(control)) {
            EXPECT_LE(width, box->CaptionRoom());
        } else {
            EXPECT_LE(width, Window->Button->CaptionRoom());
        }
    }
    // As large as fits: a pixel more (up to the designed 16) and some
    // caption would not.
    if (pixels < 16) {
        const QFontMetrics larger(DescribedFont("Liberation Sans", -(pixels + 1)));
        bool oneWouldNotFit = false;
        for (const TControlRow& row : kControls) {
            auto* control = Window->findChild<QWidget*>(row.name, Qt::FindDirectChildrenOnly);
            const auto* described = dynamic_cast<TFontDescription*>(control);
            oneWouldNotFit = oneWouldNotFit || larger.horizontalAdvance(described->Caption()) >
                                                   described->CaptionRoom();
        }
        EXPECT_TRUE(oneWouldNotFit);
    }
}

// At a higher density Qt scales the whole window: the places stay those of
// the design in logical pixels and the window is drawn with more pixels.
// Run on its own with QT_SCALE_FACTOR=1.5.
TEST_F(FormDescription, HighDensityScalesTheWholeWindow) {
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    EXPECT_DOUBLE_EQ(Window->devicePixelRatioF(), ratio);
    EXPECT_EQ(Window->logicalDpiX(), 96);
    EXPECT_EQ(Window->Button->geometry(), QRect(36, 68, 177, 25));
    const QPixmap image = Window->grab();
    EXPECT_EQ(image.size(), (QSizeF(Window->size()) * ratio).toSize());
}

// --- Keys and the mouse ---------------------------------------------------

using Keyboard = WindowTest;

TEST_F(Keyboard, FirstActivationFocusesResWithItsTextSelected) {
    EXPECT_EQ(Focused(), "Res");
    EXPECT_EQ(Window->Res->selectedText(), "4");
    // Typing replaces it.
    Type("8");
    EXPECT_EQ(Window->Res->text(), "8");
}

TEST_F(Keyboard, TabAndShiftTabWalkTheTabOrderAndWrap) {
    const QStringList forward = {"Far", "Cap", "Button", "Ind", "Res"};
    for (const QString& expected : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(Focused(), expected);
    }
    const QStringList backward = {"Ind", "Button", "Cap", "Far", "Res"};
    for (const QString& expected : backward) {
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), expected);
    }
}

TEST_F(Keyboard, EnteringABoxByKeyboardSelectsAllOfIt) {
    Window->Far->setSelection(1, 2); // a part selected from before
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "Far");
    EXPECT_EQ(Window->Far->selectedText(), "20000");
    Window->Ind->setText("123");
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), "Ind");
    EXPECT_EQ(Window->Ind->selectedText(), "123");
}

TEST_F(Keyboard, ClickPutsTheCaretWhereItFalls) {
    Click(Window->Far, QPoint(Window->Far->width() - 4, Window->Far->height() / 2));
    ASSERT_EQ(Focused(), "Far");
    EXPECT_FALSE(Window->Far->hasSelectedText());
    EXPECT_EQ(Window->Far->cursorPosition(), 5);
}

TEST_F(Keyboard, ArrowsMoveTheFocusOnlyFromTheButton) {
    struct TCase {
        Qt::Key key;
        const char* to;
    };
    for (const TCase& c : {TCase{Qt::Key_Left, "Cap"}, TCase{Qt::Key_Up, "Cap"},
                           TCase{Qt::Key_Right, "Ind"}, TCase{Qt::Key_Down, "Ind"}}) {
        Window->Button->setFocus(Qt::OtherFocusReason);
        Key(c.key);
        EXPECT_EQ(Focused(), c.to) << QKeySequence(c.key).toString().toStdString();
    }
    // In a box they move the caret.
    Window->Far->setFocus(Qt::TabFocusReason);
    Window->Far->setCursorPosition(2);
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focused(), "Far");
    EXPECT_EQ(Window->Far->cursorPosition(), 1);
}

TEST_F(Keyboard, OnlyTheFocusedButtonRunsTheCommand) {
    struct TCase {
        const char* focus;
        Qt::Key key;
        bool runs;
    };
    const TCase cases[] = {
        {"Res", Qt::Key_Return, false},   {"Far", Qt::Key_Enter, false},
        {"Cap", Qt::Key_Return, false},   {"Ind", Qt::Key_Return, false},
        {"Res", Qt::Key_Escape, false},   {"Button", Qt::Key_Escape, false},
        {"Button", Qt::Key_Return, true}, {"Button", Qt::Key_Enter, true},
        {"Button", Qt::Key_Space, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + QKeySequence(c.key).toString().toStdString());
        Window->Cap->SetText("");
        Window->Ind->SetText("");
        Window->findChild<QWidget*>(c.focus)->setFocus(Qt::OtherFocusReason);
        Key(c.key);
        EXPECT_EQ(Window->Cap->text(), c.runs ? InForce("1.41") : QString());
        EXPECT_EQ(Window->Ind->text(), c.runs ? "45" : "");
        EXPECT_TRUE(Window->isVisible());
    }
}

TEST_F(Keyboard, SpaceHeldDownPressesOnceOnRelease) {
    // However the platform reports a held key, the command runs once, when
    // the key is let go. Counted at the handler: a second run writes the
    // same texts again, which no text signal would tell.
    struct TCase {
        const char* how;
        bool repeatsReleases; // flagged release and press pairs, else presses alone
    };
    for (const TCase c : {TCase{"release and press pairs", true}, TCase{"presses", false}}) {
        SCOPED_TRACE(c.how);
        int runs = 0;
        const TNotifyEvent handler = Window->Button->OnClick;
        Window->Button->OnClick = [&runs, handler](TObject* Sender) {
            ++runs;
            handler(Sender);
        };
        Window->Button->setFocus(Qt::OtherFocusReason);
        QWindow* window = Window->windowHandle();
        const auto space = [window](bool press, bool repeat) {
            QTest::simulateEvent(window, press, Qt::Key_Space, Qt::NoModifier, " ", repeat);
        };
        space(true, false);
        for (int repeat = 0; repeat < 50; ++repeat) {
            if (c.repeatsReleases)
                space(false, true);
            space(true, c.repeatsReleases);
        }
        EXPECT_EQ(runs, 0) << "before the key is let go";
        space(false, false);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Window->Ind->text(), "45");
        Window->Button->OnClick = handler;
    }
}

TEST_F(Keyboard, EveryBoxTakesTypingWithoutLimit) {
    const QString longText(40000, QLatin1Char('7'));
    const std::array<std::pair<TEdit*, int>, 4> boxes = {
        {{Window->Res, 33}, {Window->Far, 53}, {Window->Cap, 45}, {Window->Ind, 37}}};
    for (const auto& [box, width] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::TabFocusReason);
        Type("12");
        EXPECT_EQ(box->text(), "12");
        box->setText(longText);
        Type("8");
        EXPECT_EQ(box->text().size(), longText.size() + 1);
        // A long text scrolls inside; the box keeps its width.
        EXPECT_EQ(box->width(), width);
    }
}

TEST_F(Keyboard, TypedResultsStayUntilTheNextCommandWritesThem) {
    Window->Cap->setFocus(Qt::TabFocusReason);
    Type("mine");
    Window->Ind->setFocus(Qt::TabFocusReason);
    Type("too");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Window->Cap->text(), "mine");
    EXPECT_EQ(Window->Ind->text(), "too");
    Click(Window->Button);
    EXPECT_EQ(Window->Cap->text(), InForce("1.41"));
    EXPECT_EQ(Window->Ind->text(), "45");
}

TEST_F(Keyboard, DoubleClickSelectsTheWholeNumberAndCopiesIt) {
    struct TCase {
        const char* box;
        const char* text;
        int clickAfter; // characters before the point clicked
        const char* selected;
    };
    const TCase cases[] = {
        {"Cap", "1.41", 1, "1.41"},
        {"Cap", "1.41", 3, "1.41"},
        {"Ind", "224,401", 2, "224,401"},
        {"Ind", "224.401", 3, "224.401"},
        {"Cap", "112,994.35", 2, "112,994.35"},
        {"Cap", "112.994,35", 3, "112.994,35"},
        {"Cap", "112\u00a0994,35", 2, "112\u00a0994,35"},
        {"Ind", "897\u202f602", 4, "897\u202f602"},
        {"Res", "-4.5e3", 2, "-4.5e3"},
        {"Far", "20 000", 1, "20"},
        {"Far", "20 000", 5, "000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text + " after " + std::to_string(c.clickAfter));
        auto* box = Window->findChild<TEdit*>(c.box);
        box->SetText(c.text);
        // Scrolled to its start as it shows.
        box->repaint();
        // The place between two characters, where the pointer is.
        int x = 0;
        while (x < box->width() && box->cursorPositionAt(QPoint(x, 0)) < c.clickAfter)
            ++x;
        ASSERT_EQ(box->cursorPositionAt(QPoint(x, 0)), c.clickAfter);
        const QPoint at = box->mapTo(Window, QPoint(x, box->height() / 2));
        QTest::mouseDClick(Window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(box->selectedText(), QString::fromUtf8(c.selected));
        QApplication::clipboard()->clear();
        Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.selected));
    }
}

TEST_F(Keyboard, APasteBringsInItsFirstLineOnly) {
    struct TCase {
        const char* before;
        int caret;
        const char* clipboard;
        const char* after;
    };
    const TCase cases[] = {
        {"", 0, "20000\n", "20000"},   {"", 0, "20000\r\n", "20000"}, {"1", 1, "5\n6\n7", "15"},
        {"12", 1, "34\u2029", "1342"}, {"", 0, "\n20000", ""},        {"4", 1, "\t2", "4\t2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.clipboard);
        Window->Far->setFocus(Qt::OtherFocusReason);
        Window->Far->SetText(c.before);
        Window->Far->setCursorPosition(c.caret);
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Window->Far->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(Window->Far->cursorPosition(),
                  QString::fromUtf8(c.after).size() - QString::fromUtf8(c.before).size() + c.caret);
    }
}

TEST_F(Keyboard, AFocusedBoxIdlesWithoutDrawingWhenItsTextIsLong) {
    // With the focus in a box and nothing else happening, the caret's
    // blinking is all that draws it; for a long text each blink lays out
    // and draws the whole line. The time it takes is measured by
    // bench/idle; here: a long text is not drawn while idle, a short one
    // still blinks.
    struct TCase {
        qsizetype length;
        bool blinks;
    };
    for (const TCase c : {TCase{4, true}, TCase{1 << 20, false}}) {
        SCOPED_TRACE(c.length);
        Window->Res->SetText(QString(c.length, QLatin1Char('7')).toStdString());
        Window->Res->setFocus(Qt::OtherFocusReason);
        QTest::qWait(50);
        struct TPaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        Window->Res->installEventFilter(&counter);
        // Two blinks at least.
        QTest::qWait(QGuiApplication::styleHints()->cursorFlashTime() + 200);
        Window->Res->removeEventFilter(&counter);
        if (c.blinks)
            EXPECT_GT(counter.paints, 0);
        else
            EXPECT_EQ(counter.paints, 0);
    }
}

TEST_F(Keyboard, EditMenuFollowsTheDesktopsLanguage) {
    struct TCase {
        const char* lcAll;
        QStringList texts;
    };
    const TCase cases[] = {
        {"ru_RU.UTF-8",
         {"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать", "В&ставить",
          "Удалить", "Выделить всё"}},
        {"C", {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.lcAll);
        QStringList texts;
        {
            TEnvironmentGuard lcAll("LC_ALL", c.lcAll);
            // What the application does when the desktop changes its
            // language, and when it starts.
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(qApp, &change);
            // The menu a right click opens, read while it is up.
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         Window->Res->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(Window->Res, &rightClick);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
            }
            menu->close();
        }
        EXPECT_EQ(texts, c.texts);
    }
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

// --- Resizing -------------------------------------------------------------

using Resizing = WindowTest;

TEST_F(Resizing, LargerOrMaximisedMovesNoControl) {
    for (const bool maximise : {false, true}) {
        if (maximise)
            Window->showMaximized();
        else
            Window->resize(700, 500);
        QTest::qWait(0);
        for (const TControlRow& row : kControls) {
            EXPECT_EQ(Window->findChild<QWidget*>(row.name)->pos(), row.place.topLeft())
                << row.name << (maximise ? " maximised" : " enlarged");
        }
    }
    EXPECT_FALSE(Window->findChild<QScrollBar*>()->isVisible());
}

TEST_F(Resizing, SmallerThanTheControlsBringsScrollBars) {
    Window->resize(150, 100);
    const QList<QScrollBar*> bars = Window->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    for (QScrollBar* bar : bars) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GT(bar->maximum(), 0);
    }
    // Scrolled to the far corner, the far ends of the controls meet the bars...
    for (QScrollBar* bar : bars)
        bar->setValue(bar->maximum());
    const int barThickness =
        bars[0]->orientation() == Qt::Horizontal ? bars[0]->height() : bars[0]->width();
    const QRect visible(0, 0, 150 - barThickness, 100 - barThickness);
    EXPECT_EQ(Window->Label2->geometry().right() + 1, visible.width());
    EXPECT_EQ(Window->Cap->geometry().bottom() + 1, visible.height());
    // ...and with room again the bars go and every control is back in place.
    Window->resize(313, 217);
    for (QScrollBar* bar : bars)
        EXPECT_FALSE(bar->isVisible());
    for (const TControlRow& row : kControls)
        EXPECT_EQ(Window->findChild<QWidget*>(row.name)->pos(), row.place.topLeft()) << row.name;
}

TEST_F(Resizing, CornerBetweenTheBarsIsTheWindowsFace) {
    Window->resize(150, 100);
    QTest::qWait(0);
    const QList<QScrollBar*> bars = Window->findChildren<QScrollBar*>();
    ASSERT_EQ(bars.size(), 2);
    const int barWidth =
        bars[0]->orientation() == Qt::Vertical ? bars[0]->width() : bars[1]->width();
    const int barHeight =
        bars[0]->orientation() == Qt::Horizontal ? bars[0]->height() : bars[1]->height();
    // Unscrolled, the button lies under the corner.
    const QRect corner(150 - barWidth, 100 - barHeight, barWidth, barHeight);
    ASSERT_TRUE(Window->Button->geometry().intersects(corner));
    const QImage image = Window->grab(corner).toImage();
    const QRgb face = Window->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(PixelsOtherThan(image, face), 0)
        << "of " << image.width() * image.height() << " pixels";
}

TEST_F(Resizing, TabbingToAHiddenControlScrollsItIntoView) {
    Window->resize(120, 80);
    Window->Ind->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    const QRect visible = Window->rect().adjusted(0, 0, -20, -20);
    EXPECT_TRUE(visible.contains(Window->Ind->geometry().topLeft())) << Window->Ind->geometry().y();
}

TEST_F(Resizing, MinimisingAndRestoringKeepsThePlace) {
    Window->showMinimized();
    EXPECT_TRUE(Window->isMinimized());
    Window->showNormal();
    EXPECT_EQ(Window->frameGeometry(), QRect(221, 161, 313, 217));
}

// --- The button runs the Calculate command -------------------------------

using Command = WindowTest;

TEST_F(Command, PressesShowTheResults) {
    struct TCase {
        const char* r;
        const char* f;
        const char* cap;
        const char* ind;
    };
    const TCase cases[] = {
        {"4", "20000", "1.41", "45"},       {"8", "20000", "0.71", "90"},
        {"4", "1", "28,248.59", "897,602"}, {"1", "1", "112,994.35", "224,401"},
        {"-4", "20000", "-1.41", "-45"},
    };
    for (const TCase& c : cases) {
        Press(c.r, c.f);
        EXPECT_EQ(Window->Cap->text(), InForce(c.cap)) << c.r << " " << c.f;
        EXPECT_EQ(Window->Ind->text(), InForce(c.ind)) << c.r << " " << c.f;
    }
}

TEST_F(Command, LongResultShowsItsFirstDigits) {
    Press("1", "1");
    EXPECT_EQ(Window->Cap->cursorPosition(), 0);
    EXPECT_EQ(Window->Cap->width(), 45);
}

} // namespace
} // namespace korvane::test
