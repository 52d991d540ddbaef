#pragma once

// The program's message boxes and the texts they show: the box itself, how
// much of a long text it shows, the text of the box for an error of a foreign
// kind, and quoted input kept from reordering the message around it.

#include <QFontMetrics>
#include <QMessageBox>
#include <QRect>
#include <QString>

class QScreen;

#include <cstdint>

namespace korvane {

// How much of a text a message box shows: words up to `wordWidth` pixels
// wide (a wider one is cut to a row of `rowWidth`), lines up to `lineWidth`
// pixels long (Qt wraps them at their blanks), and `lines` lines.
struct TTextRoom {
    int wordWidth = 0;
    int rowWidth = 0;
    int lineWidth = 0;
    int lines = 0;

    static constexpr int kFewestLines = 5; // two first, "…", two last
    static constexpr int kNarrowest = 40;

    // Less room after a try that came out too wide or too tall; false once
    // there is no less.
    bool Shrink(bool tooWide, bool tooTall);
};

// The part of a text that a message box shows. Qt lays a box out to fit its
// whole text: a line of a megabyte (a pasted text quoted in an error) makes
// the box thousands of pixels wide or tall and takes seconds to lay out. So
// a word or a line longer than the room for it is shown as its start, "…"
// and its end, and of a text of too many lines only the first and the last
// ones are shown, with a line "…" between them. A text that fits is shown as
// it is.
QString ShownText(const QString& text, const QFontMetrics& metrics, const TTextRoom& room);

// "Exception CLASS in module MODULE at ADDRESS." and two line breaks, the
// address in 16 upper-case hexadecimal digits.
QString ApplicationErrorText(const QString& className, const QString& module,
                             std::uintptr_t address);

// The message with its quoted part (from the first "'" to the last) set
// apart for display as a first-strong isolate, so that no direction
// control inside it (a pasted right-to-left override, say) can turn the
// rest of the message around. A message with no quoted part comes back as
// it is.
QString WithQuoteIsolated(const QString& message);

// The program's message box: captioned, its text shown as plain text with
// one OK button, modal to the whole program (it has no owner), so no mouse or
// keyboard input reaches any other window of it while the box is up. It
// stays on its screen: a long text is shortened for showing (the caller's
// text itself is untouched, see ShownText) and, once Qt has sized the box, it
// is centred on the screen's free area. Without a screen (none is connected)
// Qt places the box itself.
class TMessageBoxWindow : public QMessageBox {
public:
    TMessageBoxWindow(QScreen* target, const QString& caption, const QString& text,
                      QMessageBox::Icon icon);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMessage(const QString& text);

    QRect screenArea;
    QString message;
    TTextRoom room;
};

} // namespace korvane
