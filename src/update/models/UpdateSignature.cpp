#include "update/models/UpdateSignature.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace werdana {

namespace {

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

} // namespace

SignatureVerdict VerifyUpdateSignature(const QString &packagePath, const QByteArray &signature,
    const QString &publicKey)
{
    if (signature.isEmpty())
        return SignatureVerdict::Missing;
    if (signature.size() != Ed25519SignatureSize)
        return SignatureVerdict::Malformed;
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Ed25519KeySize)
        return SignatureVerdict::NoKey;
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
        reinterpret_cast<const unsigned char *>(decoded.decoded.constData()), Ed25519KeySize));
    if (!key)
        return SignatureVerdict::NoKey;

    // Ed25519 signs the whole message at once; the file is mapped, not copied.
    QFile file(packagePath);
    if (!file.open(QIODevice::ReadOnly))
        return SignatureVerdict::Unreadable;
    static const unsigned char empty = 0;
    const qint64 size = file.size();
    const unsigned char *data = size > 0 ? file.map(0, size) : &empty;
    if (!data)
        return SignatureVerdict::Unreadable;

    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    const bool valid = context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               Ed25519SignatureSize, data, static_cast<size_t>(size)) == 1;
    return valid ? SignatureVerdict::Valid : SignatureVerdict::Invalid;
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
        return QStringLiteral("nieprawidłowy klucz publiczny w ustawieniu \"Klucz aktualizacji\"");
    case SignatureVerdict::Unreadable:
        return QStringLiteral("nie można odczytać pobranego pliku");
    case SignatureVerdict::Invalid:
        return QStringLiteral("podpis nie pasuje do pliku");
    }
    return {};
}

} // namespace werdana
