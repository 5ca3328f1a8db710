/*
 * Checks a downloaded package against the feed: its length first, then whether a signature is
 * given, whether it and the key decode to libsodium's exact sizes, and last the Ed25519
 * verification over the whole package.
 */
#include "core/platform/updateframework/updatesignature.h"

#include <sodium.h>

namespace {

std::optional<QByteArray> decodeExactly(const QByteArray &base64, qsizetype size)
{
    // Any character outside base64 fails the decoding instead of being skipped, and the size must
    // match exactly.
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

std::optional<QByteArray> decodeEdPublicKey(const QByteArray &base64)
{
    return decodeExactly(base64.trimmed(), crypto_sign_PUBLICKEYBYTES);
}

PackageCheck checkUpdatePackage(
    const QByteArray &package, qint64 declaredLength, const QByteArray &signatureBase64, const QByteArray &publicKey)
{
    // A negative announced length never matches.
    if (declaredLength < 0 || package.size() != declaredLength)
        return PackageCheck::LengthMismatch;
    // A blank signature is told apart from a malformed one.
    if (signatureBase64.trimmed().isEmpty())
        return PackageCheck::SignatureMissing;
    const auto signature = decodeExactly(signatureBase64.trimmed(), crypto_sign_BYTES);
    if (!signature || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return PackageCheck::SignatureMalformed;
    // sodium_init returns 1 when already initialised, so calling it for each package is fine; only
    // a negative result means failure.
    if (sodium_init() < 0)
        return PackageCheck::SignatureWrong;
    const int result = crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature->constData()),
        reinterpret_cast<const unsigned char *>(package.constData()), size_t(package.size()),
        reinterpret_cast<const unsigned char *>(publicKey.constData()));
    return result == 0 ? PackageCheck::Verified : PackageCheck::SignatureWrong;
}

QString packageCheckText(PackageCheck check)
{
    switch (check) {
    case PackageCheck::Verified:
        return QStringLiteral("signature verified");
    case PackageCheck::LengthMismatch:
        return QStringLiteral("its length is not the one the feed gives");
    case PackageCheck::SignatureMissing:
        return QStringLiteral("the feed gives no signature for it");
    case PackageCheck::SignatureMalformed:
        return QStringLiteral("its signature is malformed");
    case PackageCheck::SignatureWrong:
        return QStringLiteral("its signature does not match the build's key");
    }
    return {};
}
