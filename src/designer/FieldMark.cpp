#include "designer/FieldMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace korvane::designer {

namespace {

// A light red that keeps dark text readable, for the field, and a dark red
// for the reason in the list; a dark orange for a warning.
constexpr QRgb kBadFieldBase = 0xFFE3E3;
constexpr QRgb kReasonText = 0xB00020;
constexpr QRgb kWarningText = 0x8A5A00;

// The message lives away from its field; a click on it takes the user
// there.
class TFocusOnClick final : public QObject {
public:
    TFocusOnClick(QLabel* message, QWidget* target) : QObject(message), field(target) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && field != nullptr && field->isEnabled())
            field->setFocus(Qt::MouseFocusReason);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> field;
};

void SetMessage(QWidget* field, QLabel* message, const QString& name, const QString& text,
                QRgb colour) {
    if (message->findChild<TFocusOnClick*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        message->installEventFilter(new TFocusOnClick(message, field));
        message->setCursor(Qt::PointingHandCursor);
    }
    QPalette palette = message->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    message->setPalette(palette);
    message->setText(text.isEmpty() ? QString()
                                    : QCoreApplication::translate("FieldMark", "%1: %2",
                                                                  "a field's name and its problem")
                                          .arg(name, text));
    message->setVisible(!text.isEmpty());
}

} // namespace

void MarkField(QWidget* field, QLabel* message, const QString& name, const QString& reason) {
    const bool bad = !reason.isEmpty();
    const bool marked = field->property("invalid").toBool();
    if (!bad && !marked && message->isHidden())
        return;
    if (bad && marked && field->accessibleDescription() == reason && !message->isHidden())
        return;
    // The field's own help, from the form, comes back once the value is
    // put right.
    if (!field->property("help").isValid())
        field->setProperty("help", field->toolTip());
    const QString help = field->property("help").toString();
    field->setProperty("invalid", bad);
    QPalette palette =
        field->parentWidget() != nullptr ? field->parentWidget()->palette() : field->palette();
    if (bad)
        palette.setColor(QPalette::Base, QColor(kBadFieldBase));
    field->setPalette(palette);
    field->setAccessibleDescription(bad ? reason : help);
    field->setToolTip(bad ? reason : help);
    SetMessage(field, message, name, reason, kReasonText);
}

void ShowWarning(QWidget* field, QLabel* message, const QString& name, const QString& warning) {
    field->setAccessibleDescription(warning);
    SetMessage(field, message, name, warning, kWarningText);
}

} // namespace korvane::designer
