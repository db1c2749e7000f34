#include "media/png_reader.h"

#include <QImage>

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = 8;
// Beyond this the picture is left to the ordinary reader and its limits.
constexpr qint64 kMaxPixels = 400LL * 1000 * 1000;

quint32 bigEndian(const uchar* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

struct Header
{
    int width = 0;
    int height = 0;
    // From pHYs in pixels per metre, as Qt's reader takes them; 0 if none.
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

// The chunks in order, each checked against its CRC: the header, then the
// compressed stream gathered into `stream`, the resolution. Any other chunk
// (colour space, transparency, text, ...) changes what Qt's reader gives,
// so it is left to that reader.
bool gatherChunks(const QByteArray& png, Header* header, QByteArray* stream)
{
    const uchar* data = reinterpret_cast<const uchar*>(png.constData());
    const qint64 size = png.size();
    if (size < kSignatureSize || std::memcmp(data, kSignature, kSignatureSize) != 0)
        return false;
    qint64 at = kSignatureSize;
    int streamSize = 0;
    bool sawHeader = false;
    bool sawData = false;
    while (at + 12 <= size) {
        const quint32 length = bigEndian(data + at);
        if (length > quint32(size - at - 12))
            return false;
        const uchar* type = data + at + 4;
        const uchar* body = data + at + 8;
        if (bigEndian(body + length) != quint32(libdeflate_crc32(0, type, length + 4)))
            return false;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // 8-bit RGB (colour type 2), deflate, adaptive filters, no interlace.
            if (sawHeader || length != 13 || body[8] != 8 || body[9] != 2 || body[10] != 0 || body[11] != 0
                || body[12] != 0)
                return false;
            header->width = int(qMin<quint32>(bigEndian(body), 0x7fffffffu));
            header->height = int(qMin<quint32>(bigEndian(body + 4), 0x7fffffffu));
            sawHeader = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!sawHeader)
                return false;
            if (stream->size() < streamSize + int(length))
                stream->resize(streamSize + int(length));
            std::memcpy(stream->data() + streamSize, body, length);
            streamSize += int(length);
            sawData = true;
        } else if (std::memcmp(type, "pHYs", 4) == 0) {
            if (length != 9)
                return false;
            if (body[8] == 1) {
                header->dotsPerMeterX = int(qMin<quint32>(bigEndian(body), 0x7fffffffu));
                header->dotsPerMeterY = int(qMin<quint32>(bigEndian(body + 4), 0x7fffffffu));
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!sawData)
                return false;
            stream->resize(streamSize);
            return true;
        } else {
            return false;
        }
        at += 12 + qint64(length);
    }
    return false;
}

uchar paeth(int left, int up, int upLeft)
{
    const int p = left + up - upLeft;
    const int pa = qAbs(p - left);
    const int pb = qAbs(p - up);
    const int pc = qAbs(p - upLeft);
    if (pa <= pb && pa <= pc)
        return uchar(left);
    return uchar(pb <= pc ? up : upLeft);
}

// The filter of a row that needs the row above (Up, Average, Paeth) undone:
// `row` from the filtered bytes `in`, with `prior` the row above (all zero
// for the first). False for any other filter.
bool unfilterRowFromAbove(uchar filter, const uchar* in, const uchar* prior, uchar* row, int bytes)
{
    constexpr int kPixel = 3;
    switch (filter) {
    case 2:
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(in[i] + prior[i]);
        return true;
    case 3:
        for (int i = 0; i < kPixel && i < bytes; ++i)
            row[i] = uchar(in[i] + (prior[i] >> 1));
        for (int i = kPixel; i < bytes; ++i)
            row[i] = uchar(in[i] + ((row[i - kPixel] + prior[i]) >> 1));
        return true;
    case 4:
        for (int i = 0; i < kPixel && i < bytes; ++i)
            row[i] = uchar(in[i] + prior[i]);
        for (int i = kPixel; i < bytes; ++i)
            row[i] = uchar(in[i] + paeth(row[i - kPixel], prior[i], prior[i - kPixel]));
        return true;
    default:
        return false;
    }
}

void rgbToRgb32(const uchar* rgb, quint32* out, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3)
        out[x] = 0xff000000u | (quint32(rgb[0]) << 16) | (quint32(rgb[1]) << 8) | quint32(rgb[2]);
}

void rgb32ToRgb(const quint32* pixels, uchar* rgb, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3) {
        rgb[0] = uchar(pixels[x] >> 16);
        rgb[1] = uchar(pixels[x] >> 8);
        rgb[2] = uchar(pixels[x]);
    }
}

// A row filtered with None or Sub needs no row above, so it goes straight
// from its filtered bytes to pixels; a photo's answer is mostly such rows.
// Each pixel's bytes are read before the pixel is written: the pixel rows
// stay behind the filtered bytes still to be read, even in the last rows.
void subRowToRgb32(const uchar* in, quint32* out, int width)
{
    uchar red = 0;
    uchar green = 0;
    uchar blue = 0;
    for (int x = 0; x < width; ++x, in += 3) {
        red = uchar(red + in[0]);
        green = uchar(green + in[1]);
        blue = uchar(blue + in[2]);
        out[x] = 0xff000000u | (quint32(red) << 16) | (quint32(green) << 8) | quint32(blue);
    }
}

struct DecompressorFree
{
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

} // namespace

bool read_plain_rgb_png(const QByteArray& png, QImage* target, QByteArray* stream)
{
    Header header;
    QByteArray local;
    QByteArray* compressed = stream ? stream : &local;
    if (!gatherChunks(png, &header, compressed) || header.width < 1 || header.height < 1
        || qint64(header.width) * header.height > kMaxPixels)
        return false;
    const int width = header.width;
    const int height = header.height;
    if (target->size() != QSize(width, height) || target->format() != QImage::Format_RGB32 || !target->isDetached())
        *target = QImage(width, height, QImage::Format_RGB32);
    if (target->isNull() || target->bytesPerLine() != width * 4)
        return false;

    // The filtered rows are inflated into the end of the picture's own
    // memory and turned into pixels from the top: each row of pixels is
    // written below the filtered rows still to be read, so no second
    // buffer of the picture's size is needed.
    const qint64 rowBytes = qint64(width) * 3;
    const qint64 filtered = (rowBytes + 1) * height;
    const qint64 total = qint64(target->bytesPerLine()) * height;
    uchar* bits = target->bits();
    uchar* raw = bits + (total - filtered);
    std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    if (!inflater)
        return false;
    size_t inflated = 0;
    if (libdeflate_zlib_decompress(inflater.get(), compressed->constData(), size_t(compressed->size()), raw,
                                   size_t(filtered), &inflated)
            != LIBDEFLATE_SUCCESS
        || qint64(inflated) != filtered)
        return false;

    std::vector<uchar> rows(size_t(rowBytes) * 2, 0);
    uchar* prior = rows.data();
    uchar* row = rows.data() + rowBytes;
    // After a None or Sub row the row above is read back from its pixels,
    // and only when a row's filter needs it.
    bool priorInPixels = false;
    const auto pixelRow = [bits, target](int y) {
        return reinterpret_cast<quint32*>(bits + qint64(target->bytesPerLine()) * y);
    };
    for (int y = 0; y < height; ++y) {
        const uchar* in = raw + (rowBytes + 1) * y;
        if (in[0] == 0 || in[0] == 1) {
            (in[0] == 0 ? rgbToRgb32 : subRowToRgb32)(in + 1, pixelRow(y), width);
            priorInPixels = true;
            continue;
        }
        if (priorInPixels) {
            rgb32ToRgb(pixelRow(y - 1), prior, width);
            priorInPixels = false;
        }
        if (!unfilterRowFromAbove(in[0], in + 1, prior, row, int(rowBytes)))
            return false;
        rgbToRgb32(row, pixelRow(y), width);
        std::swap(prior, row);
    }
    if (header.dotsPerMeterX > 0 && header.dotsPerMeterY > 0) {
        target->setDotsPerMeterX(header.dotsPerMeterX);
        target->setDotsPerMeterY(header.dotsPerMeterY);
    }
    return true;
}
