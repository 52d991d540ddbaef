#pragma once

// A PNG file of an image, written for speed: 8-bit RGB, no filter, zlib's
// fastest level. A chart is mostly runs of one colour, which the fastest
// level packs nearly as small as the best, and the row filters and the
// default level of the usual encoder cost several times the drawing of the
// chart itself. No alpha: the charts are drawn on white.

#include <QByteArray>
#include <QImage>

namespace korvane::plot {

// The PNG bytes of `image` (any format; alpha is dropped); empty for a
// null image or when zlib fails.
QByteArray EncodePng(const QImage& image);

} // namespace korvane::plot
