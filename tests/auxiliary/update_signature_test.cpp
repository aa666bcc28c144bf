/*
 * Tests the update signature check. The fixture hashes bytes with Sha256 and passes the digest, a
 * signature and the candidate public keys to VerifyUpdateSignature, and each test compares the
 * SignatureVerdict it returns. TestSigningKey signs the same bytes separately for package use and
 * for list use, and the tests check that each signature is accepted only under its own SignedFile.
 * The last test runs the release shell script with a private key written by the fixture's key. It
 * checks that the script's outputs verify and that its list line parses with ParseUpdateEntry.
 */
#include "TestSigningKey.h"
#include "TestUpdatePackage.h"

#include "update/models/UpdateList.h"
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
    // Writes data into the fixture's temporary folder and returns the full path. A failed open is
    // reported as a test failure, but the path is returned either way.
    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    SignatureVerdict verify(SignedFile kind, const QByteArray &data, const QByteArray &signature,
        const QStringList &keys)
    {
        // Verification sees only the SHA-256 digest of data, so changing any byte of data changes
        // what the signature must match.
        return VerifyUpdateSignature(kind, Sha256(data), signature, keys);
    }

    QTemporaryDir dir;
    TestSigningKey maker;
    // Starts with the ar archive magic and a debian-binary member name, then 3000 filler bytes.
    // Offset 1500 therefore lies in the filler, and left(2000) cuts the file short.
    const QByteArray package = QByteArray("!<arch>\ndebian-binary   ") + QByteArray(3000, 'x');
};

TEST_F(UpdateSignature, AcceptsOnlyTheMakersSignatureOverTheWholeFileForItsUse)
{
    const QStringList keys {maker.publicKey()};
    const QByteArray signature = maker.signPackage(package);
    EXPECT_EQ(verify(SignedFile::Package, package, signature, keys), SignatureVerdict::Valid);

    QByteArray flipped = package;
    // Flipping the lowest bit of a single byte must already be enough for Invalid.
    flipped[1500] = flipped[1500] ^ 0x01;
    EXPECT_EQ(verify(SignedFile::Package, flipped, signature, keys), SignatureVerdict::Invalid);
    // A prefix of the signed file is rejected too, because the signature must cover the whole
    // file.
    EXPECT_EQ(verify(SignedFile::Package, package.left(2000), signature, keys), SignatureVerdict::Invalid);
    // The same signature checked only against another TestSigningKey's public key must be Invalid.
    EXPECT_EQ(verify(SignedFile::Package, package, signature, {TestSigningKey().publicKey()}),
        SignatureVerdict::Invalid);
    QByteArray badSignature = signature;
    // The damaged signature keeps its length, so the verdict is Invalid rather than Malformed.
    badSignature[10] = badSignature[10] ^ 0x40;
    EXPECT_EQ(verify(SignedFile::Package, package, badSignature, keys), SignatureVerdict::Invalid);

    // A signature made for one use is worth nothing for the other.
    EXPECT_EQ(verify(SignedFile::List, package, signature, keys), SignatureVerdict::Invalid);
    // signList output offered as a package signature fails, while the next line accepts it as a
    // list signature with the same bytes and key.
    EXPECT_EQ(verify(SignedFile::Package, package, maker.signList(package), keys), SignatureVerdict::Invalid);
    EXPECT_EQ(verify(SignedFile::List, package, maker.signList(package), keys), SignatureVerdict::Valid);
}

// Keys rotate: any one of those given may have signed, and a broken key
// among them does not stop the others.
TEST_F(UpdateSignature, AnyOfTheKeysMaySign)
{
    const TestSigningKey next;
    // The key list mixes a string that is not a key with two real keys. The verdict must still be
    // Valid for either signer.
    const QStringList keys {QStringLiteral("to nie klucz!"), maker.publicKey(), next.publicKey()};
    EXPECT_EQ(verify(SignedFile::List, package, maker.signList(package), keys), SignatureVerdict::Valid);
    EXPECT_EQ(verify(SignedFile::List, package, next.signList(package), keys), SignatureVerdict::Valid);
    // A signer outside the list gets Invalid, not NoKey, because usable keys are present.
    EXPECT_EQ(verify(SignedFile::List, package, TestSigningKey().signList(package), keys), SignatureVerdict::Invalid);
    EXPECT_FALSE(BuiltInUpdateKeys().isEmpty());
    // Every built-in key must decode from base64 to exactly 32 bytes, and the offending key is
    // printed on failure.
    for (const QString &key : BuiltInUpdateKeys())
        EXPECT_EQ(QByteArray::fromBase64(key.toLatin1()).size(), 32) << key.toStdString();
}

TEST_F(UpdateSignature, NamesWhatIsMissingOrBroken)
{
    const QStringList keys {maker.publicKey()};
    const QByteArray signature = maker.signPackage(package);
    // An empty signature is Missing, which is kept apart from a signature of the wrong form.
    EXPECT_EQ(verify(SignedFile::Package, package, {}, keys), SignatureVerdict::Missing);
    // A shortened signature and one with a trailing newline are both Malformed, so the form is
    // checked strictly, with no trimming.
    EXPECT_EQ(verify(SignedFile::Package, package, signature.left(63), keys), SignatureVerdict::Malformed);
    EXPECT_EQ(verify(SignedFile::Package, package, signature + '\n', keys), SignatureVerdict::Malformed);
    // With no keys, or only an unusable entry, the verdict is NoKey even though the signature
    // itself is right.
    EXPECT_EQ(verify(SignedFile::Package, package, signature, {}), SignatureVerdict::NoKey);
    EXPECT_EQ(verify(SignedFile::Package, package, signature, {QStringLiteral("AAAA")}), SignatureVerdict::NoKey);
    // A file that doesn't exist gives nullopt rather than a digest.
    EXPECT_EQ(Sha256OfFile(dir.filePath(QStringLiteral("brak.deb"))), std::nullopt);
    EXPECT_EQ(Sha256OfFile(write(QStringLiteral("w.deb"), package)), Sha256(package));
}

// The release tool signs with openssl what the program then accepts, the
// list and the package each for its own use, prints the public key as the
// program holds it and the list line the program reads.
TEST_F(UpdateSignature, ReleaseToolSignsWhatTheProgramAccepts)
{
    // WERDANA_SOURCE_DIR is a string macro, and literal concatenation joins it with the script's
    // path inside the source tree.
    const QString tool = QStringLiteral(WERDANA_SOURCE_DIR "/tools/release/sign-update.sh");
    const QString key = dir.filePath(QStringLiteral("klucz.pem"));
    // ASSERT stops the test here, so the script never runs without a key file.
    ASSERT_TRUE(maker.writePrivatePem(key));
    const QByteArray deb = TestUpdatePackage(QStringLiteral("4.0.0.2-1"));
    const QString path = write(QStringLiteral("werdana_4.0.0.2-1_amd64.deb"), deb);
    const QString list = write(QStringLiteral("update.ini"), "4.0.0=werdana_4.0.0.2-1_amd64.deb\n");

    // Runs the script through bash and returns its trimmed standard output. A 20 second timeout or
    // a nonzero exit fails the test and shows the script's standard error.
    const auto runTool = [&](const QStringList &arguments) {
        QProcess process;
        process.start(QStringLiteral("bash"), QStringList {tool} + arguments);
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
    };
    // The reads below expect sign and sign-list to leave path.sig and list.sig beside their
    // inputs.
    runTool({QStringLiteral("sign"), key, path});
    runTool({QStringLiteral("sign-list"), key, list});
    // The printed public key must equal the exact string form used in key lists.
    EXPECT_EQ(runTool({QStringLiteral("public-key"), key}), maker.publicKey());
    const QString line = runTool({QStringLiteral("entry"), path});

    const auto read = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QStringList keys {maker.publicKey()};
    EXPECT_EQ(verify(SignedFile::Package, deb, read(path + QStringLiteral(".sig")), keys), SignatureVerdict::Valid);
    EXPECT_EQ(verify(SignedFile::List, read(list), read(list + QStringLiteral(".sig")), keys), SignatureVerdict::Valid);
    // The package signature offered as a list signature fails, so the script keeps the two uses
    // apart.
    EXPECT_EQ(verify(SignedFile::List, deb, read(path + QStringLiteral(".sig")), keys), SignatureVerdict::Invalid);

    ASSERT_TRUE(line.startsWith(QStringLiteral("4.0.0="))) << line.toStdString();
    // The line must begin with "4.0.0=", and mid(6) drops exactly those six characters before
    // parsing the entry.
    const std::optional<UpdateEntry> entry = ParseUpdateEntry(line.mid(6));
    ASSERT_TRUE(entry) << line.toStdString();
    EXPECT_EQ(entry->file, QStringLiteral("werdana_4.0.0.2-1_amd64.deb"));
    EXPECT_EQ(entry->version, QStringLiteral("4.0.0.2-1"));
    // The size and sha256 must describe the exact .deb bytes the script was given.
    EXPECT_EQ(entry->size, deb.size());
    EXPECT_EQ(entry->sha256, Sha256(deb));
}

} // namespace
