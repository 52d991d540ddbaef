// The report's prose labels remember their height at each width: a height
// kept past a change of text or font would cut the prose or leave a gap.

#include <algorithm>

#include <QFont>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include "designer/ProseLabel.h"

namespace korvane::designer {
namespace {

TEST(ProseLabel, HeightFollowsTheTextAndTheFontAsAPlainLabelsDoes) {
    TProseLabel label;
    QLabel plain;
    plain.setWordWrap(true);
    plain.setTextFormat(Qt::PlainText);
    plain.setTextInteractionFlags(label.textInteractionFlags());
    const auto same = [&](const QString& what) {
        for (const int width : {120, 200, 640})
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width))
                << what.toStdString() << " at " << width;
    };
    label.SetProse(QStringLiteral("f0 = 23.7 kHz"));
    plain.setText(label.text());
    same(QStringLiteral("a short line"));
    const int oneLine = label.heightForWidth(200);

    label.SetProse(QStringLiteral("The common mode resonates at f_cm, above F. ").repeated(12));
    plain.setText(label.text());
    same(QStringLiteral("a longer text"));
    EXPECT_GT(label.heightForWidth(200), 3 * oneLine);

    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    plain.setFont(larger);
    same(QStringLiteral("a larger font"));
}

// Its size hint: as wide as its longest line, 80 characters at most, and
// as tall as the text is there; kept past a change of text or font, it would
// leave the page's layout the old text's room.
TEST(ProseLabel, SizeHintIsTheLongestLineAndFollowsTheTextAndTheFont) {
    TProseLabel label;
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const QSize hint = label.sizeHint();
        EXPECT_EQ(hint.height(), label.heightForWidth(hint.width()));
        EXPECT_LE(hint.width(), 82 * label.fontMetrics().averageCharWidth());
        return hint;
    };
    const int oneLine = [&] {
        label.SetProse(QStringLiteral("f0 = 23.7 kHz"));
        return label.heightForWidth(10000);
    }();
    // Lines shorter than 80 characters each on a line of their own.
    for (const QString& text : {QStringLiteral("f0 = 23.7 kHz"),
                                QStringLiteral("f0 = 23.7 kHz\nThe common mode resonates at "
                                               "f_cm, above F.\nQ = 0.71")}) {
        label.SetProse(text);
        const QSize hint = check("lines of their own");
        EXPECT_EQ(hint.height(), label.heightForWidth(10000));
        EXPECT_EQ(hint.height(), static_cast<int>(text.count(u'\n') + 1) * oneLine);
    }
    const QSize lines = label.sizeHint();
    label.SetProse(QStringLiteral("The common mode resonates at f_cm, above F. ").repeated(12));
    const QSize wrapped = check("a text that wraps");
    EXPECT_GT(wrapped.width(), lines.width());
    EXPECT_GT(wrapped.height(), 2 * oneLine);
    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label.setFont(larger);
    const QSize large = check("a larger font");
    EXPECT_GT(large.width(), wrapped.width());
    EXPECT_GT(large.height(), wrapped.height());
}

} // namespace
} // namespace korvane::designer
