#pragma once

// A label of selectable, word-wrapped plain text that remembers its height
// at each width until its text, font or style changes. A selectable QLabel
// lays its whole text document out twice whenever a layout asks its height,
// and a page of them is asked many times over by each pass of its scroll
// area's layout: on every keystroke, with the report's prose, that was most
// of the window's work.

#include <optional>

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
    // A plain label's hints lay its whole text out three times, at widths of
    // their own choosing, after every change of text: here the hint is as
    // wide as the longest line (80 characters at most, and two of room) and
    // as tall as the text there, and prose can be made as narrow as its page,
    // a line tall.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<int, int> heights;
    mutable std::optional<QSize> hint;
};

} // namespace korvane::designer
