#include "widgets/BmpPicture.h"

#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <cstring>

namespace werdana {

namespace {

constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
constexpr int MaxSide = 8192;
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr uint32_t Uncompressed = 0;

uint16_t le16(const uchar *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t le32(const uchar *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

enum class Outcome { Decoded, NotPlain, Damaged };

Outcome decodePlain(const QByteArray &bytes, QImage &image)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return Outcome::Damaged;
    const uint32_t pixelOffset = le32(data + 10);
    const uchar *info = data + FileHeaderSize;
    const uint32_t infoSize = le32(info);
    if (infoSize < InfoHeaderSize)
        return Outcome::NotPlain;
    const int32_t width = int32_t(le32(info + 4));
    const int32_t signedHeight = int32_t(le32(info + 8));
    const uint16_t bitsPerPixel = le16(info + 14);
    const uint32_t compression = le32(info + 16);
    if (compression != Uncompressed || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return Outcome::NotPlain;
    // Rows are stored from the bottom up unless the height is negative.
    const bool topDown = signedHeight < 0;
    const int64_t height = topDown ? -int64_t(signedHeight) : signedHeight;
    if (width <= 0 || width > MaxSide || height <= 0 || height > MaxSide)
        return Outcome::Damaged;
    const int bytesPerPixel = bitsPerPixel / 8;
    const int64_t stride = (int64_t(width) * bitsPerPixel + 31) / 32 * 4;
    if (pixelOffset < int64_t(FileHeaderSize) + infoSize || pixelOffset + stride * height > size)
        return Outcome::Damaged;

    image = QImage(width, int(height), QImage::Format_RGB32);
    if (image.isNull())
        return Outcome::Damaged;
    for (int y = 0; y < height; ++y) {
        const uchar *source = data + pixelOffset + stride * (topDown ? y : height - 1 - y);
        auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += bytesPerPixel)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return Outcome::Decoded;
}

} // namespace

QImage ReadBmpPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize || file.error() != QFileDevice::NoError)
        return {};

    QImage image;
    switch (decodePlain(bytes, image)) {
    case Outcome::Decoded:
        return image;
    case Outcome::Damaged:
        return {};
    case Outcome::NotPlain:
        break;
    }
    file.close();
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace werdana
