#pragma once

// The check that a downloaded update package was signed by the program's
// maker: a detached Ed25519 signature over the whole file.

#include <QByteArray>
#include <QString>

namespace werdana {

enum class SignatureVerdict {
    Valid,
    Missing,    // no signature could be fetched, or it is empty
    Malformed,  // not 64 bytes
    NoKey,      // the built-in public key is not a 32-byte base64 text
    Unreadable, // the package cannot be read
    Invalid,    // the signature does not match the file and the key
};

// publicKey: the 32 raw key bytes in base64.
SignatureVerdict VerifyUpdateSignature(const QString &packagePath, const QByteArray &signature,
    const QString &publicKey);

// A short Polish reason for the log.
QString SignatureVerdictText(SignatureVerdict verdict);

} // namespace werdana
