// The icon resource target links into a program and serves both images at
// the paths the window loads them from.

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct IconImage {
    const char* path;
    int size;
};

TEST(IconResource, ServesBothImagesAtTheirSizes) {
    for (const IconImage image :
         {IconImage{":/icons/korvane-16.png", 16}, IconImage{":/icons/korvane-48.png", 48}}) {
        SCOPED_TRACE(image.path);
        const QImage loaded(QString::fromLatin1(image.path));
        ASSERT_FALSE(loaded.isNull());
        EXPECT_EQ(loaded.width(), image.size);
        EXPECT_EQ(loaded.height(), image.size);
        EXPECT_TRUE(loaded.hasAlphaChannel());
    }
}

} // namespace
