#include "designer/FieldMark.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace korvane::designer {

namespace {

// A light red that keeps dark text readable, for the field, and a dark red
// for the reason under it.
constexpr QRgb kBadFieldBase = 0xFFE3E3;
constexpr QRgb kReasonText = 0xB00020;

} // namespace

void MarkField(QWidget* field, QLabel* message, const QString& reason) {
    const bool bad = !reason.isEmpty();
    if (field->property("invalid").toBool() == bad && message->text() == reason)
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
    QPalette messagePalette = message->palette();
    messagePalette.setColor(QPalette::WindowText, QColor(kReasonText));
    message->setPalette(messagePalette);
    message->setText(reason);
    message->setVisible(bad);
}

} // namespace korvane::designer
