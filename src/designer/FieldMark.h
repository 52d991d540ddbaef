#pragma once

// A field's mark for a bad value: the reason in a line under the field, a
// tinted field, and the reason as the field's accessible description, so
// that a screen reader says it with the field. No modal box.

#include <QString>

class QLabel;
class QWidget;

namespace korvane::designer {

// Marks `field` as bad with `reason` shown in `message`, or clears the mark
// when `reason` is empty, giving the field back the help it had from the
// form as its tooltip and accessible description. The field's property
// "invalid" tells which it is.
void MarkField(QWidget* field, QLabel* message, const QString& reason);

} // namespace korvane::designer
