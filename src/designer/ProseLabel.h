#pragma once

// A label of selectable, word-wrapped plain text that remembers its height
// at each width until its text, font or style changes. A selectable QLabel
// lays its whole text document out twice whenever a layout asks its height,
// and a page of them is asked many times over by each pass of its scroll
// area's layout: on every keystroke, with the report's prose, that was most
// of the window's work.

#include <QHash>
#include <QLabel>

namespace korvane::designer {

class TProseLabel : public QLabel {
    Q_OBJECT

public:
    explicit TProseLabel(QWidget* parent = nullptr);

    // setText, forgetting the heights of the old text.
    void SetProse(const QString& text);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<int, int> heights;
};

} // namespace korvane::designer
