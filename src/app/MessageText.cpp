#include "app/MessageText.h"

#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace korvane {

bool TTextRoom::Shrink(bool tooWide, bool tooTall) {
    const TTextRoom before = *this;
    if (tooWide) {
        wordWidth = std::max(kNarrowest, wordWidth * 2 / 3);
        rowWidth = std::min(rowWidth, wordWidth);
    }
    if (tooTall && lines > kFewestLines)
        lines = std::max(kFewestLines, lines / 2);
    else if (tooTall)
        lineWidth = std::max(kNarrowest, lineWidth / 2);
    return wordWidth != before.wordWidth || lineWidth != before.lineWidth || lines != before.lines;
}

namespace {

const QChar kEllipsis(0x2026);

// The first and last characters of a text of more than `keep` of them, with
// "…" between. No glyph is narrower than a pixel here, so a text of more
// characters than the pixels it may take is cut this way first: measuring
// it whole would cost as much as laying it out.
QString CutMiddle(const QString& text, qsizetype keep) {
    keep = std::max<qsizetype>(keep, 2);
    if (text.size() <= keep)
        return text;
    qsizetype headEnd = keep / 2;
    qsizetype tailStart = text.size() - keep / 2;
    // Never split a character outside the basic plane.
    if (text.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    if (text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(headEnd) + kEllipsis + text.mid(tailStart);
}

// The text itself when it is at most `limit` pixels wide, else its start,
// "…" and its end in `width` pixels.
QString ElidedToWidth(const QString& text, const QFontMetrics& metrics, int limit, int width) {
    const QString cut = CutMiddle(text, limit);
    if (cut.size() == text.size() && metrics.horizontalAdvance(text) <= limit)
        return text;
    return metrics.elidedText(CutMiddle(cut, width), Qt::ElideMiddle, width);
}

} // namespace

QString ShownText(const QString& text, const QFontMetrics& metrics, const TTextRoom& room) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > room.lines) {
        const qsizetype head = (room.lines - 1) / 2;
        const qsizetype tail = room.lines - 1 - head;
        QStringList kept = lines.mid(0, head);
        kept.append(QString(kEllipsis));
        kept.append(lines.mid(lines.size() - tail));
        lines = kept;
    }
    for (QString& line : lines) {
        QStringList words = CutMiddle(line, room.lineWidth).split(QLatin1Char(' '));
        for (QString& word : words) {
            if (word.size() > 1)
                word = ElidedToWidth(word, metrics, room.wordWidth, room.rowWidth);
        }
        const QString shortened = words.join(QLatin1Char(' '));
        line = ElidedToWidth(shortened, metrics, room.lineWidth, room.lineWidth);
    }
    return lines.join(QLatin1Char('\n'));
}

QString ApplicationErrorText(const QString& className, const QString& module,
                             std::uintptr_t address) {
    const QString digits =
        QStringLiteral("%1").arg(static_cast<qulonglong>(address), 16, 16, QLatin1Char('0'));
    // One arg call: a "%1" in a module's file name stays as it is.
    return QStringLiteral("Exception %1 in module %2 at %3.\n\n")
        .arg(className, module, digits.toUpper());
}

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool IsIsolateInitiator(char16_t c) {
    return c == 0x2066 || c == 0x2067 || c == kFirstStrongIsolate;
}

bool EndsParagraph(char16_t c) {
    return c == u'\n' || c == u'\r' || c == 0x1C || c == 0x1D || c == 0x1E || c == 0x85 ||
           c == 0x2029;
}

// One paragraph of quoted text inside an isolate of its own. A closing
// isolate mark of its own that matches no opening one would end ours early,
// so it is left out (it shows nothing); isolates it leaves open are closed.
void AppendIsolated(QString& out, QStringView piece) {
    out += QChar(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : piece) {
        if (c.unicode() == kPopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        } else if (IsIsolateInitiator(c.unicode())) {
            ++open;
        }
        out += c;
    }
    out += QString(open + 1, QChar(kPopDirectionalIsolate));
}

} // namespace

QString WithQuoteIsolated(const QString& message) {
    const qsizetype first = message.indexOf(QLatin1Char('\''));
    const qsizetype last = message.lastIndexOf(QLatin1Char('\''));
    if (first < 0 || last <= first)
        return message;
    QString shown;
    shown.reserve(message.size() + 4);
    shown += QStringView(message).left(first + 1);
    // A paragraph's end ends every isolate too: each paragraph of the quote
    // gets its own.
    qsizetype start = first + 1;
    for (qsizetype i = start; i <= last; ++i) {
        if (i == last || EndsParagraph(message.at(i).unicode())) {
            AppendIsolated(shown, QStringView(message).mid(start, i - start));
            if (i < last)
                shown += message.at(i);
            start = i + 1;
        }
    }
    shown += QStringView(message).mid(last);
    return shown;
}

TMessageBoxWindow::TMessageBoxWindow(QScreen* target, const QString& caption, const QString& text,
                                     QMessageBox::Icon icon)
    : screenArea(target != nullptr ? target->availableGeometry() : QRect()) {
    // Qt sizes a box for the screen it stands on.
    if (target != nullptr)
        move(screenArea.center() - rect().center());
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    SetMessage(text);
    setIcon(icon);
    setStandardButtons(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
}

void TMessageBoxWindow::SetMessage(const QString& text) {
    message = text;
    // Qt wraps a box's text at half the screen's width (500 pixels at
    // most) and widens the box for a longer word up to the whole width
    // of a small screen (1000 pixels at most); beside the text go the
    // icon and the margins. The first try leaves every word whole that
    // Qt itself would and lines of a few rows, about as many as fill half
    // the screen's height; showEvent takes it from there.
    const QSize area = screenArea.isEmpty() ? QSize(640, 480) : screenArea.size();
    const int wrapWidth = std::min(area.width() / 2, 500);
    const int widest = area.width() <= 1024 ? area.width() : std::min(area.width() - 480, 1000);
    const int beside = std::min(100, wrapWidth / 3);
    const int lineHeight = std::max(fontMetrics().lineSpacing(), 1);
    room.wordWidth = std::max(widest - beside, TTextRoom::kNarrowest);
    room.rowWidth = std::max(wrapWidth - beside, TTextRoom::kNarrowest);
    room.lineWidth = 6 * room.rowWidth;
    room.lines = std::clamp(area.height() / (2 * 3 * lineHeight), TTextRoom::kFewestLines, 30);
    setText(WithQuoteIsolated(ShownText(message, fontMetrics(), room)));
}

void TMessageBoxWindow::showEvent(QShowEvent* event) {
    // Qt gives the box its final size here.
    QMessageBox::showEvent(event);
    if (screenArea.isEmpty())
        return;
    // Show less until the box fits, with room left for the window
    // manager's frame. Each setText sizes the box again.
    const QSize fit = screenArea.size() - QSize(16, 64);
    while (room.Shrink(width() > fit.width(), height() > fit.height()))
        setText(WithQuoteIsolated(ShownText(message, fontMetrics(), room)));
    QRect place(QPoint(), size());
    place.moveCenter(screenArea.center());
    // Never past the top left corner, whatever the style adds.
    place.moveTopLeft(
        QPoint(std::max(place.left(), screenArea.left()), std::max(place.top(), screenArea.top())));
    move(place.topLeft());
}

} // namespace korvane
