#pragma once

// The few classes a form of Korvane is made of, as a thin layer over Qt
// Widgets: a form built from a Qt Designer description, labels that size
// themselves to their captions, edit boxes that take the command's results,
// and a button whose click handler is named in the description.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>

#include "core/Calculate.h"

class QScrollBar;

namespace korvane {

using TObject = QObject;
using TComponent = QObject;

// A handler of a control's event; Sender is the control that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Qt's widget libraries are built without exception support: an error that
// unwinds through them skips their clean-ups and leaves Qt in a broken
// state. So wherever Qt calls into our code, the call runs in GuardedCall,
// which catches everything and hands it to the event error handler while
// still inside the catch block (so that the handler can rethrow it to look
// at it). The application object installs its HandleException there.
using TEventErrorHandler = std::function<void(TObject* Sender)>;

// Installs a handler and returns the previous one; an empty function
// restores the default, which writes the error to standard error.
TEventErrorHandler SetEventErrorHandler(TEventErrorHandler handler);

// Hands the error being handled to the event error handler. Call only from
// inside a catch block. Never throws: an error of the handler itself is
// written to standard error.
void HandleEventError(TObject* Sender) noexcept;

template <class F> void GuardedCall(TObject* Sender, F&& call) noexcept {
    try {
        call();
    } catch (...) {
        HandleEventError(Sender);
    }
}

// The font a control asks for in its description: a family and a height in
// pixels (negative: the character height without internal leading, which is
// what Qt calls the pixel size). A family that is not installed falls back
// to the desktop's sans serif.
QFont DescribedFont(const QString& name, int height);

// True when the family is not installed and DescribedFont gives a stand-in.
bool FontFamilyMissing(const QString& name);

// The font properties of a form and its controls (FontName, FontHeight),
// applied to the widget as they arrive. A control also tells which caption
// must fit in how many pixels, so that a form can size a stand-in font.
class TFontDescription {
public:
    explicit TFontDescription(QWidget* owner) : widget(owner) {}
    virtual ~TFontDescription() = default;
    TFontDescription(const TFontDescription&) = delete;
    TFontDescription& operator=(const TFontDescription&) = delete;

    QString FontName() const { return fontName; }
    void SetFontName(const QString& name);
    int FontHeight() const { return fontHeight; }
    void SetFontHeight(int height);

    // The text the control shows in its font and the width it has for it;
    // none for the form itself.
    virtual QString Caption() const { return {}; }
    virtual int CaptionRoom() const { return 0; }

private:
    QWidget* widget;
    QString fontName;
    int fontHeight = 0;
};

// A label with one line of plain text, sized to its caption while AutoSize
// is on (the default), keeping its left and top.
class TLabel : public QLabel, public TFontDescription {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TLabel(QWidget* parent = nullptr);

    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);

    // Hides QLabel::setText, which is not virtual, so that a new caption
    // resizes the label.
    void setText(const QString& text);

    // Fits the size to the caption when AutoSize is on.
    void AdjustBounds();

    QString Caption() const override { return text(); }
    int CaptionRoom() const override { return designedWidth; }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool autoSize = true;
    // The width the description gives, before the label fits its caption.
    int designedWidth = 0;
};

// A one-line edit box. The Calculate command writes its results straight
// into it through TTextSlot. No length limit; a text wider than the box
// scrolls inside it. Entering the box by keyboard selects its whole text; a
// double-click selects the whole blank-delimited run under the pointer (a
// number with its separators); of a pasted text only the first line comes
// in.
class TEdit : public QLineEdit, public TTextSlot, public TFontDescription {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The text in UTF-8.
    std::string Text() const;
    // Replaces the text and shows it from its start.
    void SetText(std::string_view text) override;

    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);

    QString Caption() const override { return text(); }
    int CaptionRoom() const override;

    // Above this many characters the caret stops blinking: each blink
    // measures and draws the whole line, which for a pasted megabyte keeps a
    // processor busy while the box merely has the focus.
    static constexpr qsizetype kSteadyCaretLength = 4096;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitHeight();

    bool autoSize = true;
    // Qt's text control inside the box, which runs the caret's blinking.
    QObject* lineControl = nullptr;
};

// A push button. Its description names the click handler (OnClick), a method
// of the form that the form finds by name. Enter and Space press it only
// while it has the focus; it is never a default button.
class TButton : public QPushButton, public TFontDescription {
    Q_OBJECT
    Q_PROPERTY(QString OnClick READ OnClickName WRITE SetOnClickName)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

    QString OnClickName() const { return onClickName; }
    void SetOnClickName(const QString& name) { onClickName = name; }

    QString Caption() const override { return text(); }
    int CaptionRoom() const override;

private:
    void DoClick();

    QString onClickName;
};

// A top-level window built from a Qt Designer description (see
// ReadDescription). Left, Top, Width and Height are the outer frame as the
// window system reports it. Controls keep their places when the window is
// resized; when the client area is smaller than the controls' extent, scroll
// bars appear (AutoScroll).
class TForm : public QWidget, public TFontDescription {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(bool AutoScroll READ AutoScroll WRITE SetAutoScroll)

public:
    // The owner is the object that destroys the form (the application
    // object); a form is always a top-level window.
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    bool AutoScroll() const { return autoScroll; }
    void SetAutoScroll(bool value);

    // The control area scrolled out of view, (0, 0) when not scrolled.
    QPoint ScrollOffset() const { return scrollOffset; }

    // Shows the window at its place and size, active.
    void Show();

    // True while the description is being read: the controls' properties
    // are still arriving, so work that depends on several of them waits.
    bool Loading() const { return loading; }

protected:
    // Builds the window from the description compiled from a .ui file
    // (TDescription is uic's Ui class), then finishes it as Loaded says.
    template <class TDescription> void ReadDescription() {
        TDescription description;
        loading = true;
        description.setupUi(this);
        loading = false;
        Loaded();
    }

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills the published fields (properties of the derived class holding a
    // pointer to a QObject) with the controls of the same name, binds the
    // event handlers that the controls name, and fits the labels.
    void Loaded();
    void BindFields();
    void BindHandlers();
    TNotifyEvent Handler(const QString& name);

    // The controls: the children that are not the form's own scroll bars.
    QList<QWidget*> Controls() const;
    void FitStandInFont();
    void FitFrame();
    void UpdateScrollBars();
    void ScrollTo(QPoint offset);
    void ScrollInView(QWidget* control);

    QRect designedFrame;
    bool loading = false;
    bool frameFitted = false;
    bool activated = false;
    bool autoScroll = true;
    QPoint scrollOffset;
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;
    // The square where the two bars meet, in the window's face colour.
    QWidget* corner = nullptr;
    QMetaObject::Connection focusTracking;
};

} // namespace korvane
