#include "widgets/BmpPicture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace werdana {

namespace {

constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
constexpr int MaxSide = 8192;
constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr uint32_t Uncompressed = 0;

struct PlainLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    qint64 pixelOffset = 0;
};

enum class Outcome { Plain, NotPlain, Damaged };

Outcome readHeaders(QFile &file, PlainLayout &layout)
{
    uchar headers[FileHeaderSize + InfoHeaderSize];
    if (file.read(reinterpret_cast<char *>(headers), sizeof headers) != qint64(sizeof headers) || headers[0] != 'B'
        || headers[1] != 'M')
        return Outcome::Damaged;
    const uchar *info = headers + FileHeaderSize;
    const uint32_t infoSize = qFromLittleEndian<quint32>(info);
    if (infoSize < InfoHeaderSize)
        return Outcome::NotPlain;
    const uint16_t bitsPerPixel = qFromLittleEndian<quint16>(info + 14);
    if (qFromLittleEndian<quint32>(info + 16) != Uncompressed || (bitsPerPixel != 24 && bitsPerPixel != 32))
        return Outcome::NotPlain;
    const qint32 width = qFromLittleEndian<qint32>(info + 4);
    const qint32 signedHeight = qFromLittleEndian<qint32>(info + 8);
    // Rows are stored from the bottom up unless the height is negative.
    const int64_t height = signedHeight < 0 ? -int64_t(signedHeight) : signedHeight;
    if (width <= 0 || width > MaxSide || height <= 0 || height > MaxSide)
        return Outcome::Damaged;
    layout = {width, int(height), signedHeight < 0, bitsPerPixel, qint64(qFromLittleEndian<quint32>(headers + 10))};
    if (layout.pixelOffset < int64_t(FileHeaderSize) + infoSize)
        return Outcome::Damaged;
    return Outcome::Plain;
}

// One stored row of blue, green, red (and for 32 bits an unused byte) into
// opaque RGB32 pixels: each pixel is one little-endian load with the alpha
// byte set, except a 24-bit row's last one, whose fourth byte may lie past
// the row.
void convertRow(const uchar *source, QRgb *target, int width, int bytesPerPixel)
{
    const int loaded = bytesPerPixel == 4 ? width : width - 1;
    for (int x = 0; x < loaded; ++x, source += bytesPerPixel) {
        quint32 pixel;
        std::memcpy(&pixel, source, sizeof pixel);
        target[x] = qFromLittleEndian(pixel) | 0xff000000u;
    }
    if (loaded < width)
        target[loaded] = qRgb(source[2], source[1], source[0]);
}

// Decodes row by row into the format of the window's own pixels, so that
// showing the picture is a plain copy (a conversion when drawn would be
// split over Qt's painting threads and wait for them).
QImage readPlainPixels(QFile &file, const PlainLayout &layout)
{
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull() || !file.seek(layout.pixelOffset))
        return {};
    const int bytesPerPixel = layout.bitsPerPixel / 8;
    const qint64 stride = (qint64(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
    QByteArray row(stride, Qt::Uninitialized);
    for (int stored = 0; stored < layout.height; ++stored) {
        if (file.read(row.data(), stride) != stride)
            return {};
        convertRow(reinterpret_cast<const uchar *>(row.constData()),
            reinterpret_cast<QRgb *>(image.scanLine(layout.topDown ? stored : layout.height - 1 - stored)),
            layout.width, bytesPerPixel);
    }
    return image;
}

} // namespace

QImage ReadBmpPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return {};
    PlainLayout layout;
    switch (readHeaders(file, layout)) {
    case Outcome::Plain:
        return readPlainPixels(file, layout);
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
