#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Whether a downloaded update package is the one its publisher signed.
enum class PackageCheck { Verified, LengthMismatch, SignatureMissing, SignatureMalformed, SignatureWrong };

// The 32 bytes of an Ed25519 public key given as base64 text, or nothing.
std::optional<QByteArray> decodeEdPublicKey(const QByteArray &base64);

// The package must be as long as the feed says and carry the publisher's Ed25519 signature
// (base64, over the whole file).
PackageCheck checkUpdatePackage(
    const QByteArray &package, qint64 declaredLength, const QByteArray &signatureBase64, const QByteArray &publicKey);

// For the log: why a package was refused.
QString packageCheckText(PackageCheck check);
