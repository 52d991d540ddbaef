#pragma once

// A PNG file of an image, written for speed: 8-bit RGB, no row filter,
// compressed by libdeflate at its fastest level. A chart is mostly runs of
// one colour, which that packs nearly as small as the best levels do, while
// Qt's own writer (libpng's row filters and zlib's default level) took
// three times as long as drawing the chart, and zlib's fastest level still
// as long. No alpha: the charts are drawn on white.

#include <QByteArray>
#include <QImage>

namespace korvane::plot {

// The PNG bytes of `image` (any format; alpha is dropped); empty for a
// null image or when memory runs out.
QByteArray EncodePng(const QImage& image);

} // namespace korvane::plot
