/*
 * Turns an image into a complete PNG file in memory. The pixels are laid out as RGB rows in one
 * buffer, the buffer is deflated by a single library call, and the result goes out as one IDAT
 * chunk between the header and the end chunk. A step that fails returns an empty array, so a
 * caller never gets a half-written file.
 */
#include "plotrender/PngEncoder.h"

#include <libdeflate.h>

#include <cstdint>

namespace korvane::plot {

namespace {

// libdeflate's fastest level: a chart is mostly runs of one colour, which
// it packs nearly as small as the slower ones.
constexpr int kLevel = 1;

// PNG stores its integers with the high byte first, so the value is split by shifts and does not
// depend on the machine's byte order: 960 is 0x03C0 and becomes 00 00 03 C0.
void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC-32 of type and data.
void AppendChunk(QByteArray& out, const char (&type)[5], const QByteArray& data) {
    // The length counts the data alone, neither the type nor the CRC.
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Marks where the type begins, after the length, so that the CRC can be taken over the bytes
    // already appended.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto crc =
        libdeflate_crc32(0, out.constData() + start, static_cast<std::size_t>(out.size() - start));
    AppendBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

QByteArray EncodePng(const QImage& source) {
    if (source.isNull())
        return {};
    // The loop below reads 32-bit QRgb pixels, so another format is converted first.
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());

    // Each row: filter type 0 (none), then red, green, blue of each pixel.
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    // The buffer may start uninitialized because the loops below write exactly rowBytes * height
    // bytes: an image of 2 x 2 has rows of 7 bytes, 14 in total.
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

    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kLevel);
    if (!compressor)
        return {};
    // Room for the worst case, so the compressed stream fits even when the pixels do not compress;
    // the surplus is cut off below.
    QByteArray packed(static_cast<qsizetype>(libdeflate_zlib_compress_bound(
                          compressor, static_cast<std::size_t>(raw.size()))),
                      Qt::Uninitialized);
    const std::size_t size =
        libdeflate_zlib_compress(compressor, raw.constData(), static_cast<std::size_t>(raw.size()),
                                 packed.data(), static_cast<std::size_t>(packed.size()));
    libdeflate_free_compressor(compressor);
    // libdeflate reports a failure as size 0.
    if (size == 0)
        return {};
    packed.resize(static_cast<qsizetype>(size));

    QByteArray header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // The explicit length is needed: the literal holds zero bytes, where a plain C string would
    // end.
    header.append("\x08\x02\x00\x00\x00",
                  5); // 8 bits, RGB, deflate, no filter method, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace korvane::plot
