/*
 * Checks ReadAtMost, which reads a device from where it currently stands until its end or a byte
 * limit. The devices are a real file, a memory buffer, and a sequential device that gives short
 * reads. The tests cover exact content, a small buffer capacity for small files, stopping exactly
 * at the limit, and later calls carrying on from where the previous one stopped.
 */
#include "core/FileIO.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace werdana;

namespace {

// 8 MiB, far above every test size, so reads under this limit end at the device's end.
constexpr qint64 Limit = 8 * 1024 * 1024;

// A pipe-like device: no size, and each read gives at most a few bytes.
class Trickle : public QIODevice
{
public:
    // Opens itself read-only at once, so it can be read without a separate open call.
    explicit Trickle(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Each call gives at most 7 bytes and never passes the end; once all bytes are handed out
        // it returns 0.
        const qint64 n = std::min<qint64>({maxSize, 7, m_bytes.size() - m_at});
        std::copy_n(m_bytes.constData() + m_at, n, data);
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_at = 0;
};

// Repeats a to z, so a lost or shifted chunk shows up as a mismatch.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

TEST(ReadAtMost, ReadsWhatAFileHoldsUpToTheLimitWithoutSettingTheLimitAside)
{
    QTemporaryDir dir;
    // Sizes run from an empty file to 200 KiB, all far below Limit.
    for (const qint64 size : {qint64(0), qint64(1), qint64(500), qint64(64 * 1024), qint64(200 * 1024)}) {
        QFile file(dir.filePath(QStringLiteral("f%1").arg(size)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pattern(size));
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray read = ReadAtMost(file, Limit);
        EXPECT_EQ(read, pattern(size)) << size;
        // Megabytes are set aside only for a file that holds them.
        EXPECT_LT(read.capacity(), 512 * 1024) << size;
    }
}

TEST(ReadAtMost, StopsAtTheLimitAndReadsOnFromWhereTheDeviceStands)
{
    QByteArray bytes = pattern(100'000);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // One byte over the limit tells a caller the file is too large.
    EXPECT_EQ(ReadAtMost(buffer, 1001), bytes.left(1001));
    // The second call starts at byte 1001, where the first stopped; the third finds nothing left
    // and returns an empty array.
    EXPECT_EQ(ReadAtMost(buffer, Limit), bytes.mid(1001));
    EXPECT_TRUE(ReadAtMost(buffer, Limit).isEmpty());
}

TEST(ReadAtMost, ReadsADeviceOfUnknownSizeToItsEndOrTheLimit)
{
    const QByteArray bytes = pattern(150'000);
    Trickle whole(bytes);
    EXPECT_EQ(ReadAtMost(whole, Limit), bytes);
    Trickle cut(bytes);
    // With 7-byte reads, reaching a limit of 70 001 takes over ten thousand calls, and the result
    // must stop exactly at the limit.
    EXPECT_EQ(ReadAtMost(cut, 70'001), bytes.left(70'001));
}
