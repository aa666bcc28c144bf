#pragma once

// An Ed25519 key pair made for one test, standing in for the maker's key,
// and the labels a release signs the update list and packages under.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

class TestSigningKey
{
public:
    TestSigningKey()
    {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY *key = nullptr;
        if (context && EVP_PKEY_keygen_init(context) == 1)
            EVP_PKEY_keygen(context, &key);
        EVP_PKEY_CTX_free(context);
        m_key.reset(key);
    }

    // The public half as the setting holds it: 32 bytes in base64.
    QString publicKey() const
    {
        QByteArray raw(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char *>(raw.data()), &size);
        return QString::fromLatin1(raw.toBase64());
    }

    QByteArray sign(const QByteArray &data) const
    {
        QByteArray signature(64, '\0');
        size_t size = 64;
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key.get());
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
            reinterpret_cast<const unsigned char *>(data.constData()), data.size());
        EVP_MD_CTX_free(context);
        return signature;
    }

    // A detached signature as the release tool makes it: over the label, a
    // zero byte and the file's SHA-256.
    QByteArray signList(const QByteArray &list) const { return signLabelled("Werdana update list v1", list); }
    QByteArray signPackage(const QByteArray &package) const
    {
        return signLabelled("Werdana update package v1", package);
    }

    // The private key as a PEM file, for the release signing tool.
    bool writePrivatePem(const QString &path) const
    {
        FILE *file = std::fopen(QFile::encodeName(path).constData(), "w");
        if (!file)
            return false;
        const bool written = PEM_write_PrivateKey(file, m_key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
        std::fclose(file);
        return written;
    }

private:
    QByteArray signLabelled(const QByteArray &label, const QByteArray &data) const
    {
        return sign(label + '\0' + QCryptographicHash::hash(data, QCryptographicHash::Sha256));
    }

    struct Free
    {
        void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Free> m_key;
};
