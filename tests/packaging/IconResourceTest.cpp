// The icon resource target links into a program and serves the raw pixels
// the window builds its icon from: each image whole, and the same picture
// as the PNG of its size that the icon theme gets.

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(IconResource, ServesThePixelsOfEachThemeImage) {
    for (const int size : {16, 48}) {
        const QString name = QStringLiteral("korvane-%1").arg(size);
        SCOPED_TRACE(name.toStdString());
        // Read the way the application reads it.
        const QResource pixels(QStringLiteral(":/icons/") + name + QStringLiteral(".rgba"));
        const QByteArray bytes = pixels.uncompressedData();
        ASSERT_EQ(bytes.size(), size * size * 4);
        const QImage icon(reinterpret_cast<const uchar*>(bytes.constData()), size, size,
                          QImage::Format_RGBA8888);

        const QImage drawn(QStringLiteral(KORVANE_PACKAGING_DIR "/") + name +
                           QStringLiteral(".png"));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(icon, drawn.convertToFormat(QImage::Format_RGBA8888));
    }
}

} // namespace
