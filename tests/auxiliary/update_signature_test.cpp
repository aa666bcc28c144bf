#include "TestSigningKey.h"

#include "update/models/UpdateSignature.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class UpdateSignature : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    QTemporaryDir dir;
    TestSigningKey maker;
    const QByteArray package = QByteArray("!<arch>\ndebian-binary   ") + QByteArray(3000, 'x');
};

TEST_F(UpdateSignature, AcceptsOnlyTheMakersSignatureOverTheWholeFile)
{
    const QByteArray signature = maker.sign(package);
    const QString path = write(QStringLiteral("w.deb"), package);
    EXPECT_EQ(VerifyUpdateSignature(path, signature, maker.publicKey()), SignatureVerdict::Valid);

    QByteArray flipped = package;
    flipped[1500] = flipped[1500] ^ 0x01;
    EXPECT_EQ(VerifyUpdateSignature(write(QStringLiteral("flipped.deb"), flipped), signature, maker.publicKey()),
        SignatureVerdict::Invalid);
    EXPECT_EQ(VerifyUpdateSignature(write(QStringLiteral("short.deb"), package.left(2000)), signature,
                  maker.publicKey()),
        SignatureVerdict::Invalid);
    EXPECT_EQ(VerifyUpdateSignature(path, signature, TestSigningKey().publicKey()), SignatureVerdict::Invalid);

    QByteArray badSignature = signature;
    badSignature[10] = badSignature[10] ^ 0x40;
    EXPECT_EQ(VerifyUpdateSignature(path, badSignature, maker.publicKey()), SignatureVerdict::Invalid);
}

TEST_F(UpdateSignature, NamesWhatIsMissingOrBroken)
{
    const QByteArray signature = maker.sign(package);
    const QString path = write(QStringLiteral("w.deb"), package);
    EXPECT_EQ(VerifyUpdateSignature(path, {}, maker.publicKey()), SignatureVerdict::Missing);
    EXPECT_EQ(VerifyUpdateSignature(path, signature.left(63), maker.publicKey()), SignatureVerdict::Malformed);
    EXPECT_EQ(VerifyUpdateSignature(path, signature + '\n', maker.publicKey()), SignatureVerdict::Malformed);
    EXPECT_EQ(VerifyUpdateSignature(path, signature, QString()), SignatureVerdict::NoKey);
    EXPECT_EQ(VerifyUpdateSignature(path, signature, QStringLiteral("to nie klucz!")), SignatureVerdict::NoKey);
    EXPECT_EQ(VerifyUpdateSignature(path, signature, QStringLiteral("AAAA")), SignatureVerdict::NoKey);
    EXPECT_EQ(VerifyUpdateSignature(dir.filePath(QStringLiteral("brak.deb")), signature, maker.publicKey()),
        SignatureVerdict::Unreadable);
}

// The release tool signs with openssl what the program then accepts, and
// prints the public key in the setting's form.
TEST_F(UpdateSignature, ReleaseToolSignsWhatTheProgramAccepts)
{
    const QString tool = QStringLiteral(WERDANA_SOURCE_DIR "/tools/release/sign-update.sh");
    const QString key = dir.filePath(QStringLiteral("klucz.pem"));
    ASSERT_TRUE(maker.writePrivatePem(key));
    const QString path = write(QStringLiteral("werdana_4.0.0.2_amd64.deb"), package);

    QProcess sign;
    sign.start(QStringLiteral("bash"), {tool, QStringLiteral("sign"), key, path});
    ASSERT_TRUE(sign.waitForFinished(20000));
    ASSERT_EQ(sign.exitCode(), 0) << sign.readAllStandardError().toStdString();
    QProcess publicKey;
    publicKey.start(QStringLiteral("bash"), {tool, QStringLiteral("public-key"), key});
    ASSERT_TRUE(publicKey.waitForFinished(20000));
    EXPECT_EQ(QString::fromLatin1(publicKey.readAllStandardOutput()).trimmed(), maker.publicKey());

    QFile signature(path + QStringLiteral(".sig"));
    ASSERT_TRUE(signature.open(QIODevice::ReadOnly));
    EXPECT_EQ(VerifyUpdateSignature(path, signature.readAll(), maker.publicKey()), SignatureVerdict::Valid);
}

} // namespace
