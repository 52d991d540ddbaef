/*
 * Turns an image into the bytes of a PNG file, built wholly in memory. The pixels are copied into
 * one buffer of rows, zlib packs that buffer in a single call, and the result goes out between a
 * header chunk and an end chunk. Nothing is kept between calls, and a null image or a zlib error
 * gives an empty array, not a partial file.
 */
#include "plot/PngEncoder.h"

#include <zlib.h>

#include <cstdint>

namespace korvane::plot {

namespace {

// Most significant byte first, as PNG wants whatever the machine's own order: 960 (0x3C0) becomes
// 00 00 03 C0.
void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC-32 of type and data.
void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, so that the CRC leaves the length out.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                           static_cast<uInt>(out.size() - start));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

QByteArray EncodePng(const QImage& source) {
    if (source.isNull())
        return {};
    // The row loop reads each pixel as a 32-bit QRgb, so other formats are converted first.
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());

    // Each row: filter type 0 (none), then red, green, blue of each pixel.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    // Left unfilled because the loop writes every byte: 960 by 600 pixels take 2881 * 600 =
    // 1728600.
    QByteArray raw(static_cast<qsizetype>(rowBytes * height), Qt::Uninitialized);
    auto* p = reinterpret_cast<unsigned char*>(raw.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *p++ = 0;
        for (int x = 0; x < image.width(); ++x) {
            *p++ = static_cast<unsigned char>(qRed(line[x]));
            *p++ = static_cast<unsigned char>(qGreen(line[x]));
            *p++ = static_cast<unsigned char>(qBlue(line[x]));
        }
    }

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return {};
    // Room for the worst case, so that one deflate call with Z_FINISH can complete the stream.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(raw.size()))),
                      Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(static_cast<qsizetype>(stream.total_out));
    // Before the result is checked, so that zlib's state is freed on failure too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return {};

    QByteArray header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The explicit length keeps the zero bytes, at which a plain string append would stop.
    header.append("\x08\x02\x00\x00\x00",
                  5); // 8 bits, RGB, deflate, no filter method, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace korvane::plot
