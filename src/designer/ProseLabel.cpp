/*
 * Caches a label's size hint and its height per width, filling both on demand in const methods and
 * dropping them together when the text or the look changes. Text has to come in through SetProse:
 * setText is not virtual and would leave the old sizes in place.
 */
#include "designer/ProseLabel.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>

namespace korvane::designer {

TProseLabel::TProseLabel(QWidget* parent) : QLabel(parent) {
    // Keeps Qt from reading report text that resembles markup as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TProseLabel::SetProse(const QString& text) {
    // Unchanged text keeps its cached sizes and causes no new layout.
    if (text == this->text())
        return;
    heights.clear();
    hint.reset();
    setText(text);
}

QSize TProseLabel::sizeHint() const {
    if (!hint) {
        const QFontMetrics metrics(font());
        int widest = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // With an average character of 7 pixels, a longest line of 900 is cut to 560, and the hint
        // is 574 wide plus margins.
        const QMargins margins = contentsMargins();
        // Two characters of room: the selectable text's own document keeps
        // a margin on each side.
        const int width = std::min(widest, 80 * metrics.averageCharWidth()) +
                          2 * metrics.averageCharWidth() + margins.left() + margins.right() +
                          2 * margin();
        hint = QSize(width, heightForWidth(width));
    }
    return *hint;
}

QSize TProseLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {0, fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin()};
}

int TProseLabel::heightForWidth(int width) const {
    const auto known = heights.constFind(width);
    if (known != heights.constEnd())
        return *known;
    const int height = QLabel::heightForWidth(width);
    heights.insert(width, height);
    return height;
}

void TProseLabel::changeEvent(QEvent* event) {
    // These events can change the height at an unchanged width; the others leave the cache valid.
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LanguageChange:
        heights.clear();
        hint.reset();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace korvane::designer
