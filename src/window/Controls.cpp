#include "window/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <utility>

#include "core/Exceptions.h"

namespace korvane {

namespace {

TEventErrorHandler& EventErrorHandler() {
    static TEventErrorHandler handler;
    return handler;
}

void WriteUnhandled() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korvane: unhandled error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "korvane: unhandled error\n");
    }
}

} // namespace

TEventErrorHandler SetEventErrorHandler(TEventErrorHandler handler) {
    return std::exchange(EventErrorHandler(), std::move(handler));
}

void HandleEventError(TObject* Sender) noexcept {
    try {
        if (const auto& handler = EventErrorHandler())
            handler(Sender);
        else
            WriteUnhandled();
    } catch (...) {
        // Showing the error failed (no memory for the box, say); Qt must not
        // see this one either.
        WriteUnhandled();
    }
}

namespace {

// The installed family for a described one: itself, or the desktop's sans
// serif. Asking fontconfig whether a family exists costs about a
// millisecond, and a form asks for the same family for each of its
// controls: the answer is kept for the run.
const QString& ResolvedFamily(const QString& name) {
    static QHash<QString, QString> resolvedFamilies;
    auto family = resolvedFamilies.constFind(name);
    if (family == resolvedFamilies.cend()) {
        family = resolvedFamilies.insert(
            name, QFontDatabase::hasFamily(name)
                      ? name
                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    }
    return *family;
}

} // namespace

QFont DescribedFont(const QString& name, int height) {
    QFont font;
    font.setFamily(ResolvedFamily(name));
    font.setStyleHint(QFont::SansSerif);
    if (height != 0)
        font.setPixelSize(height < 0 ? -height : height);
    return font;
}

bool FontFamilyMissing(const QString& name) {
    return !name.isEmpty() && ResolvedFamily(name) != name;
}

void TFontDescription::SetFontName(const QString& name) {
    fontName = name;
    widget->setFont(DescribedFont(fontName, fontHeight));
}

void TFontDescription::SetFontHeight(int height) {
    fontHeight = height;
    widget->setFont(DescribedFont(fontName, fontHeight));
}

// --- TLabel ---------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : QLabel(parent), TFontDescription(this) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
}

void TLabel::SetAutoSize(bool value) {
    autoSize = value;
    AdjustBounds();
}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    // Measuring shapes the whole caption; while the form is read, the font
    // name, height and caption each arrive separately, so the form measures
    // once when all are there.
    const auto* form = qobject_cast<const TForm*>(parentWidget());
    if (form != nullptr && form->Loading()) {
        designedWidth = width();
        return;
    }
    if (!autoSize)
        return;
    // One line in the label's own font: the sum of the characters' advances,
    // as text extents are measured on other desktops too; tabs expanded.
    const QFontMetrics metrics(font());
    const QString caption = text();
    const int width = caption.contains(QLatin1Char('\t'))
                          ? metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, caption).width()
                          : metrics.horizontalAdvance(caption);
    resize(width, metrics.height());
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustBounds();
}

// --- TEdit ----------------------------------------------------------------

namespace {

// Characters that end a line of text.
bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1C: // the information separators count as paragraph ends too
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// A blank between two runs of text. The no-break spaces are not: they hold
// a number's digit groups together, as in "112 994,35".
bool IsBlank(QChar c) {
    switch (c.unicode()) {
    case 0xA0:
    case 0x2007:
    case 0x202F:
        return false;
    default:
        return c.isSpace();
    }
}

// Keeps only the first line of what comes into a box. Every change of the
// text passes here; the text before it held no line break, so a break lies
// in the inserted part, which ends at the caret.
class TFirstLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        const auto lineBreak = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
        if (lineBreak == input.cend())
            return Acceptable;
        const auto start = static_cast<int>(lineBreak - input.cbegin());
        const int end = pos > start ? pos : static_cast<int>(input.size());
        input.remove(start, end - start);
        pos = start;
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), TFontDescription(this) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new TFirstLineValidator(this));
    // Qt's text control is the one child QObject that is not a widget or
    // the validator; its timer makes the caret blink.
    for (QObject* child : children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) {
            lineControl = child;
            lineControl->installEventFilter(this);
        }
    }
}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(std::string_view text) {
    setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // A long result shows its first digits, as a freshly set text should.
    setCursorPosition(0);
}

void TEdit::SetAutoSize(bool value) {
    autoSize = value;
    FitHeight();
}

int TEdit::CaptionRoom() const {
    // Where QLineEdit draws its text: the frame's contents less the text
    // margins and its own two pixels on either side.
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * 2;
}

void TEdit::FitHeight() {
    if (autoSize)
        resize(width(), sizeHint().height());
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Qt selects all only when nothing is selected; entering by keyboard
    // selects the whole text whatever was selected before.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
    // Qt restarts the caret's blinking on the release of every key, after
    // the press has already done so. Each restart measures the caret's place
    // and repaints it, and Qt lays out the whole line for both: with a pasted
    // megabyte in the box that is a good part of a second for each key let
    // go. So a release only ends the key, as Qt's does.
    event->accept();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Qt selects a word by the locale's word boundaries, which end at a
    // decimal or grouping separator: "1" of "1.41". A number is what the
    // user wants here, so the selection is the whole run between blanks.
    const QString content = text();
    const int at = cursorPositionAt(event->position().toPoint());
    int start = at;
    while (start > 0 && !IsBlank(content.at(start - 1)))
        --start;
    int end = at;
    while (end < content.size() && !IsBlank(content.at(end)))
        ++end;
    if (start < end)
        setSelection(start, end - start);
}

bool TEdit::eventFilter(QObject* watched, QEvent* event) {
    // Every change of the text or the caret's place shows the caret and
    // restarts its blinking, so a long text keeps a caret that stays shown.
    if (watched == lineControl && event->type() == QEvent::Timer &&
        text().size() > kSteadyCaretLength)
        return true;
    return QLineEdit::eventFilter(watched, event);
}

void TEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitHeight();
}

// --- TButton --------------------------------------------------------------

TButton::TButton(QWidget* parent) : QPushButton(parent), TFontDescription(this) {
    // Enter presses the button while it has the focus; no button is the
    // window's default, so Enter in an edit box does nothing.
    setAutoDefault(true);
    setDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::DoClick);
}

int TButton::CaptionRoom() const {
    // The caption is drawn within the frame and the style's margins.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return width() - 2 * (frame + margin);
}

void TButton::DoClick() {
    // Called from inside Qt's button code: nothing may unwind past here.
    if (OnClick)
        GuardedCall(this, [this] { OnClick(this); });
}

// --- TForm ----------------------------------------------------------------

TForm::TForm(TComponent* /*Owner*/) : QWidget(nullptr), TFontDescription(this) {
    // The scroll bars of AutoScroll belong to the form, not to its
    // description; they never take the focus.
    horizontalBar = new QScrollBar(Qt::Horizontal, this);
    verticalBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontalBar, verticalBar}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    // Without it the controls would show through between the two bars.
    corner = new QWidget(this);
    corner->setAutoFillBackground(true);
    corner->hide();
    connect(horizontalBar, &QScrollBar::valueChanged, this, [this](int x) {
        ScrollTo({x, scrollOffset.y()});
    });
    connect(verticalBar, &QScrollBar::valueChanged, this, [this](int y) {
        ScrollTo({scrollOffset.x(), y});
    });
    focusTracking = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { ScrollInView(now); });
}

TForm::~TForm() {
    // Qt moves the focus while it takes the window down, after this part of
    // the form is gone.
    disconnect(focusTracking);
}

int TForm::Left() const {
    return x();
}

void TForm::SetLeft(int value) {
    designedFrame.moveLeft(value);
    move(value, y());
}

int TForm::Top() const {
    return y();
}

void TForm::SetTop(int value) {
    designedFrame.moveTop(value);
    move(x(), value);
}

int TForm::Width() const {
    return frameGeometry().width();
}

void TForm::SetWidth(int value) {
    designedFrame.setWidth(value);
    resize(value - (frameGeometry().width() - width()), height());
}

int TForm::Height() const {
    return frameGeometry().height();
}

void TForm::SetHeight(int value) {
    designedFrame.setHeight(value);
    resize(width(), value - (frameGeometry().height() - height()));
}

void TForm::SetAutoScroll(bool value) {
    autoScroll = value;
    UpdateScrollBars();
}

void TForm::Show() {
    show();
    activateWindow();
}

void TForm::Loaded() {
    BindFields();
    BindHandlers();
    FitStandInFont();
    for (TLabel* label : findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
        label->AdjustBounds();
    // The scroll bars and their corner lie above the controls.
    horizontalBar->raise();
    verticalBar->raise();
    corner->raise();
    UpdateScrollBars();
}

void TForm::BindFields() {
    const QMetaObject* meta = metaObject();
    // Only the derived class's own properties are published fields; TForm's
    // are the window's settings.
    for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        QMetaProperty field = meta->property(i);
        if (!(field.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        QObject* control =
            findChild<QObject*>(QString::fromLatin1(field.name()), Qt::FindDirectChildrenOnly);
        if (control == nullptr || !field.write(this, QVariant::fromValue(control)))
            throw Exception(std::string("Error reading ") + meta->className() + "." + field.name() +
                            ": no control of that name and class");
    }
}

void TForm::BindHandlers() {
    for (TButton* button : findChildren<TButton*>(Qt::FindDirectChildrenOnly)) {
        if (!button->OnClickName().isEmpty())
            button->OnClick = Handler(button->OnClickName());
    }
}

TNotifyEvent TForm::Handler(const QString& name) {
    // A handler is an invokable method of the form with one TObject*
    // argument, named in the description.
    const QMetaObject* meta = metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name.toLatin1() || method.parameterCount() != 1 ||
            method.parameterMetaType(0) != QMetaType::fromType<TObject*>())
            continue;
        const int index = method.methodIndex();
        return [this, index](TObject* Sender) {
            void* arguments[] = {nullptr, &Sender};
            QMetaObject::metacall(this, QMetaObject::InvokeMetaMethod, index, arguments);
        };
    }
    throw Exception("Error reading " + objectName().toStdString() + ": method '" +
                    name.toStdString() + "' not found");
}

QList<QWidget*> TForm::Controls() const {
    QList<QWidget*> controls;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != horizontalBar && child != verticalBar && child != corner && !child->isWindow())
            controls.append(child);
    }
    return controls;
}

void TForm::FitStandInFont() {
    // The places and sizes of the description were made for its font. Where
    // that family is missing, the stand-in is often wider: a caption would
    // run past the window's edge or a number out of its box. So the
    // stand-in gets the largest pixel size, up to the described one, at
    // which every caption fits the width its control has.
    QList<TFontDescription*> standIns;
    int size = 0;
    for (QWidget* control : Controls()) {
        auto* described = dynamic_cast<TFontDescription*>(control);
        if (described == nullptr || !FontFamilyMissing(described->FontName()))
            continue;
        standIns.append(described);
        size = std::max(size, std::abs(described->FontHeight()));
    }
    const auto fits = [&standIns](int pixels) {
        return std::all_of(standIns.cbegin(), standIns.cend(), [pixels](TFontDescription* c) {
            const QFontMetrics metrics(DescribedFont(c->FontName(), -pixels));
            return metrics.horizontalAdvance(c->Caption()) <= c->CaptionRoom();
        });
    };
    constexpr int kSmallest = 6;
    while (size > kSmallest && !fits(size))
        --size;
    for (TFontDescription* control : standIns) {
        if (std::abs(control->FontHeight()) > size)
            control->SetFontHeight(-size);
    }
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
        FitFrame();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::WindowActivate && !activated) {
        activated = true;
        // The first activation puts the focus on the first control of the tab
        // order as if the user had tabbed into it, so that an edit box
        // selects its whole text. Qt would give the focus for the
        // activation, which selects nothing.
        if (focusWidget() == nullptr) {
            for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
                if (w->window() == this && w->isVisibleTo(this) && w->isEnabled() &&
                    (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    return handled;
}

void TForm::FitFrame() {
    // The description gives the outer frame. The frame's thickness is known
    // only once the window manager has framed the window; from then on the
    // client area is sized so that the frame comes out at the described size.
    // Without a window manager there is no frame and the client area has the
    // described size from the start.
    if (frameFitted || !isVisible() || windowHandle() == nullptr)
        return;
    const QMargins margins = windowHandle()->frameMargins();
    if (margins.isNull())
        return;
    frameFitted = true;
    if (isMaximized() || isMinimized() || isFullScreen())
        return;
    resize(designedFrame.width() - margins.left() - margins.right(),
           designedFrame.height() - margins.top() - margins.bottom());
    move(designedFrame.topLeft());
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateScrollBars();
}

void TForm::UpdateScrollBars() {
    // The extent of the controls where they would stand unscrolled.
    QRect extent;
    for (QWidget* control : Controls()) {
        if (control->isVisibleTo(this))
            extent |= control->geometry().translated(scrollOffset);
    }
    const int contentWidth = autoScroll ? extent.right() + 1 : 0;
    const int contentHeight = autoScroll ? extent.bottom() + 1 : 0;
    const int barWidth = verticalBar->sizeHint().width();
    const int barHeight = horizontalBar->sizeHint().height();

    bool needHorizontal = contentWidth > width();
    const bool needVertical = contentHeight > height() - (needHorizontal ? barHeight : 0);
    needHorizontal = contentWidth > width() - (needVertical ? barWidth : 0);
    const int visibleWidth = width() - (needVertical ? barWidth : 0);
    const int visibleHeight = height() - (needHorizontal ? barHeight : 0);

    horizontalBar->setVisible(needHorizontal);
    verticalBar->setVisible(needVertical);
    corner->setVisible(needHorizontal && needVertical);
    corner->setGeometry(width() - barWidth, height() - barHeight, barWidth, barHeight);
    horizontalBar->setGeometry(0, height() - barHeight, visibleWidth, barHeight);
    verticalBar->setGeometry(width() - barWidth, 0, barWidth, visibleHeight);
    horizontalBar->setRange(0, needHorizontal ? contentWidth - visibleWidth : 0);
    verticalBar->setRange(0, needVertical ? contentHeight - visibleHeight : 0);
    horizontalBar->setPageStep(std::max(1, visibleWidth));
    verticalBar->setPageStep(std::max(1, visibleHeight));
    // setRange clamps the values, which scrolls back through valueChanged.
}

void TForm::ScrollTo(QPoint offset) {
    const QPoint delta = offset - scrollOffset;
    if (delta.isNull())
        return;
    scrollOffset = offset;
    for (QWidget* control : Controls())
        control->move(control->pos() - delta);
}

void TForm::ScrollInView(QWidget* control) {
    if (control == nullptr || control->parentWidget() != this || !autoScroll)
        return;
    const int visibleWidth = width() - (verticalBar->isVisible() ? verticalBar->width() : 0);
    const int visibleHeight = height() - (horizontalBar->isVisible() ? horizontalBar->height() : 0);
    const QRect place = control->geometry();
    QPoint offset = scrollOffset;
    if (place.left() < 0)
        offset.rx() += place.left();
    else if (place.right() >= visibleWidth)
        offset.rx() += place.right() + 1 - visibleWidth;
    if (place.top() < 0)
        offset.ry() += place.top();
    else if (place.bottom() >= visibleHeight)
        offset.ry() += place.bottom() + 1 - visibleHeight;
    horizontalBar->setValue(offset.x());
    verticalBar->setValue(offset.y());
}

} // namespace korvane
