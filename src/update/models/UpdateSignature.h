#pragma once

// The check that the update list and a package were signed by the program's
// maker. A signature is Ed25519 over a context label, a zero byte and the
// SHA-256 of the signed file, so that the signature of a package can never
// pass for a list's or the other way round, and a package is hashed as it is
// read instead of held in memory whole.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace werdana {

enum class SignedFile { List, Package };

// The most of a signature file read from the server.
inline constexpr qint64 UpdateSignatureSizeLimit = 4096;

enum class SignatureVerdict {
    Valid,
    Missing,   // no signature could be fetched, or it is empty
    Malformed, // not 64 bytes
    NoKey,     // not one of the keys is a 32-byte base64 text
    Invalid,   // the signature matches no key
};

// The label each kind of file is signed under.
QByteArray SignatureContext(SignedFile kind);

// The program's own public keys (base64), newest first; more than one while
// a key is being replaced.
QStringList BuiltInUpdateKeys();

QByteArray Sha256(const QByteArray &data);
// Empty when the file cannot be read.
std::optional<QByteArray> Sha256OfFile(const QString &path);

// sha256: the 32-byte digest of the signed file; keys: base64 public keys,
// any one of which may have signed it.
SignatureVerdict VerifyUpdateSignature(SignedFile kind, const QByteArray &sha256, const QByteArray &signature,
    const QStringList &keys);

// A short Polish reason for the log.
QString SignatureVerdictText(SignatureVerdict verdict);

} // namespace werdana
