// The report's prose labels remember their height at each width: a height
// kept past a change of text or font would cut the prose or leave a gap.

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

} // namespace
} // namespace korvane::designer
