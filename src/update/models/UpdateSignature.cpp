/*
 * Checks Ed25519 signatures with OpenSSL and hashes bytes or files with Qt. VerifyUpdateSignature
 * builds the signed message from the kind's label, a zero byte and the digest, then tries each
 * base64 key in the given order and returns Valid at the first that verifies. Keys that do not
 * decode to 32 bytes are skipped, and the verdict is NoKey only when none of them decoded. OpenSSL
 * objects live in unique_ptr with custom deleters, so every return path frees them.
 */
#include "update/models/UpdateSignature.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace werdana {

namespace {

// These are the raw sizes of an Ed25519 public key and signature. They are checked before OpenSSL
// is called.
constexpr int Ed25519KeySize = 32;
constexpr int Ed25519SignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, PkeyFree>;

Key readKey(const QString &base64)
{
    // The text is trimmed first, so a trailing newline or space from the site file does not spoil
    // the key. With AbortOnBase64DecodingErrors, a stray character fails the decode instead of
    // being skipped.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Ed25519KeySize)
        return nullptr;
    // This can still be null if OpenSSL refuses the bytes; callers treat null as an unusable key.
    return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
        reinterpret_cast<const unsigned char *>(decoded.decoded.constData()), Ed25519KeySize));
}

// Ed25519 signs the whole message in one call, without a digest of its own.
bool verifies(EVP_PKEY *key, const QByteArray &message, const QByteArray &signature)
{
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // Ed25519 needs the one-shot EVP_DigestVerify with no digest named. Only a result of 1 counts:
    // 0 (mismatch) and negative values (errors) both give false.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               static_cast<size_t>(signature.size()), reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<size_t>(message.size()))
        == 1;
}

} // namespace

QByteArray SignatureContext(SignedFile kind)
{
    return kind == SignedFile::List ? QByteArrayLiteral("Werdana update list v1")
                                    : QByteArrayLiteral("Werdana update package v1");
}

QStringList BuiltInUpdateKeys()
{
    return {QStringLiteral("i+oJ2DBaTb23rNyvP3czSen9KNqykB1FuJVS7JUF6MY=")};
}

QByteArray Sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

std::optional<QByteArray> Sha256OfFile(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData(&file) reads the file in chunks, so a large package is never held whole in memory. A
    // read failure gives nullopt.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

SignatureVerdict VerifyUpdateSignature(SignedFile kind, const QByteArray &sha256, const QByteArray &signature,
    const QStringList &keys)
{
    // The emptiness check comes first, so an empty fetch reads as Missing rather than Malformed; a
    // 63-byte signature gives Malformed.
    if (signature.isEmpty())
        return SignatureVerdict::Missing;
    if (signature.size() != Ed25519SignatureSize)
        return SignatureVerdict::Malformed;
    // For a list the message is the 22-byte label, the zero byte and the 32-byte digest, 55 bytes
    // in all; a package's 25-byte label makes it 58.
    const QByteArray message = SignatureContext(kind) + '\0' + sha256;
    bool anyKey = false;
    for (const QString &text : keys) {
        const Key key = readKey(text);
        if (!key)
            continue;
        anyKey = true;
        if (verifies(key.get(), message, signature))
            return SignatureVerdict::Valid;
    }
    // Invalid means at least one key decoded but none matched.
    return anyKey ? SignatureVerdict::Invalid : SignatureVerdict::NoKey;
}

QString SignatureVerdictText(SignatureVerdict verdict)
{
    switch (verdict) {
    case SignatureVerdict::Valid:
        return QStringLiteral("podpis prawidłowy");
    case SignatureVerdict::Missing:
        return QStringLiteral("brak podpisu");
    case SignatureVerdict::Malformed:
        return QStringLiteral("uszkodzony podpis");
    case SignatureVerdict::NoKey:
        return QStringLiteral("brak prawidłowego klucza publicznego");
    case SignatureVerdict::Invalid:
        return QStringLiteral("podpis nie pasuje do pliku");
    }
    // This is reached only for a value outside the enum and returns an empty text.
    return {};
}

} // namespace werdana
