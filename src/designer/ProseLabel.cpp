#include "designer/ProseLabel.h"

#include <QEvent>

namespace korvane::designer {

TProseLabel::TProseLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TProseLabel::SetProse(const QString& text) {
    if (text == this->text())
        return;
    heights.clear();
    setText(text);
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
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
    case QEvent::LanguageChange:
        heights.clear();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

} // namespace korvane::designer
