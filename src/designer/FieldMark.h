#pragma once

// A field's mark for a bad value: a tinted field, the reason as the field's
// accessible description and tooltip, so that a screen reader says it with
// the field, and the field's name with the reason in the list of problems
// under the form. The list has a height of its own, so that a message that
// comes or goes never moves a field the user is about to click. No modal
// box.

#include <QString>

class QLabel;
class QWidget;

namespace korvane::designer {

// Marks `field` as bad with `reason`, shown in `message` as "NAME: REASON",
// or clears the mark when `reason` is empty, giving the field back the help
// it had from the form as its tooltip and accessible description. The
// field's property "invalid" tells which it is. A click on the message puts
// the focus in the field.
void MarkField(QWidget* field, QLabel* message, const QString& name, const QString& reason);

// A message of the list that is not a problem of the value but of the
// design (fsw not above F), in the colour of a warning.
void ShowWarning(QWidget* field, QLabel* message, const QString& name, const QString& warning);

} // namespace korvane::designer
