#include "widgets/BmpPicture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>

using namespace werdana;

namespace {

// A BMP written byte by byte: 14-byte file header, 40-byte info header,
// then the rows as given (each already padded to four bytes).
QByteArray bmp(int32_t width, int32_t height, uint16_t bits, uint32_t compression, const QByteArray &rows)
{
    QByteArray bytes;
    auto put16 = [&bytes](uint16_t v) { bytes.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xff));
    };
    bytes.append("BM");
    put32(uint32_t(54 + rows.size()));
    put32(0);
    put32(54);
    put32(40);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(bits);
    put32(compression);
    put32(uint32_t(rows.size()));
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    return bytes + rows;
}

// Two rows of two pixels, 24-bit: blue, green / red, white. Each row is
// 6 bytes of colour and 2 of padding.
const QByteArray TwoByTwo24 = QByteArray::fromHex("ff0000" "00ff00" "0000" "0000ff" "ffffff" "0000");

class BmpPictureTest : public ::testing::Test
{
protected:
    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("picture%1.bmp").arg(++m_count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

TEST_F(BmpPictureTest, PlainPicturesReadRowByRowInTheirOrder)
{
    // Stored bottom-up: the first row in the file is the lowest on screen.
    const QImage bottomUp = ReadBmpPicture(write(bmp(2, 2, 24, 0, TwoByTwo24)));
    ASSERT_EQ(bottomUp.size(), QSize(2, 2));
    EXPECT_EQ(bottomUp.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(bottomUp.pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(bottomUp.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bottomUp.pixel(1, 0), qRgb(255, 255, 255));

    // A negative height stores the rows top-down.
    const QImage topDown = ReadBmpPicture(write(bmp(2, -2, 24, 0, TwoByTwo24)));
    ASSERT_EQ(topDown.size(), QSize(2, 2));
    EXPECT_EQ(topDown.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(topDown.pixel(1, 1), qRgb(255, 255, 255));

    // 32-bit pixels: blue, green, red and an unused byte; the picture is
    // opaque whatever that byte holds.
    const QImage wide = ReadBmpPicture(write(bmp(1, 1, 32, 0, QByteArray::fromHex("10203000"))));
    ASSERT_EQ(wide.size(), QSize(1, 1));
    ASSERT_EQ(wide.format(), QImage::Format_RGB32);
    EXPECT_EQ(reinterpret_cast<const QRgb *>(wide.constScanLine(0))[0], qRgb(0x30, 0x20, 0x10));
}

TEST_F(BmpPictureTest, ReadsAsQtsOwnReaderDoesWhateverKindOfBmp)
{
    auto colours = [](int width) {
        QImage image(width, 5, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7, y * 50, (x * y + 90) % 256));
        return image;
    };
    // Qt writes 24-bit pictures: 37 pixels leave a byte of padding after a
    // row, 4 pixels none. An indexed one has a palette and goes to Qt's
    // reader.
    for (const QImage &original :
        {colours(37), colours(4), colours(1), colours(37).convertToFormat(QImage::Format_Indexed8)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.bmp"));
        ASSERT_TRUE(original.save(path, "BMP"));
        const QImage read = ReadBmpPicture(path);
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), QImage(path).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(BmpPictureTest, DamagedFilesGiveNoPicture)
{
    const QByteArray good = bmp(2, 2, 24, 0, TwoByTwo24);
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a BMP", QByteArray("PNG and more bytes than the headers of a BMP would take up in the file")},
        {"rows cut short", good.left(good.size() - 3)},
        {"headers cut short", good.left(30)},
        {"zero width", bmp(0, 2, 24, 0, TwoByTwo24)},
        {"huge width", bmp(1 << 30, 1, 24, 0, TwoByTwo24)},
        {"huge height", bmp(2, INT32_MIN, 24, 0, TwoByTwo24)},
        {"rows claimed beyond the file", bmp(2, 4000, 24, 0, TwoByTwo24)},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(ReadBmpPicture(write(c.bytes)).isNull()) << c.what;
    EXPECT_TRUE(ReadBmpPicture(QStringLiteral("/nonexistent/picture.bmp")).isNull());
}

} // namespace
