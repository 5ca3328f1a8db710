/*
 * Seals and opens byte arrays with libsodium's secretbox under a per-user key kept in a single
 * file in the application's config folder. protectData reads the key, creating it only when the
 * file does not exist, and lays out its output as the four-byte magic, then a random nonce, then
 * the MAC and ciphertext. unprotectData checks the size and magic, reads the key without ever
 * creating it, and authenticates while it decrypts. Each call reads the key into its own KeyGuard,
 * and sodium is initialised once, on first use.
 */
#include "core/platform/dataprotection.h"

#include "core/platform/keyguard.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char magic[] = { 'M', 'L', 'P', '1' };
constexpr int magicSize = int(sizeof(magic));
// Everything before the sealed bytes: the magic followed by the nonce, which opening reads back
// from the same place.
constexpr int headerSize = magicSize + int(crypto_secretbox_NONCEBYTES);

using Key = KeyGuard::Key;

bool sodiumReady()
{
    // sodium_init returns 0 on its first success and 1 when already initialised, both accepted;
    // the static keeps the first call's outcome, failure included, for every later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Reads the key, refusing one that someone else could have read or planted.
int readKey(const QString &path, Key &key)
{
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail on a symbolic link in the last path component, so the key is
    // read from this file itself.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    struct stat info
    {
    };
    // The refusals are ordered: not a regular file or not exactly the key's size gives EINVAL,
    // another owner or any group or other permission bit gives EPERM.
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (!S_ISREG(info.st_mode) || info.st_size != off_t(key.size()))
        error = EINVAL;
    else if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        error = EPERM;
    else if (::read(fd, key.data(), key.size()) != ssize_t(key.size()))
        error = errno ? errno : EIO;
    ::close(fd);
    return error;
}

// Writes a new key beside its final name and links it into place, so a crash never leaves a short
// key and two processes creating it at once end up with one.
int createKey(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return EACCES;
    const QByteArray nativeFolder = QFile::encodeName(folder);
    // The folder is narrowed to the owner every time a key is made, even when it already existed.
    if (::chmod(nativeFolder.constData(), 0700) != 0)
        return errno;

    QByteArray temp = QFile::encodeName(path) + ".XXXXXX";
    // mkostemp replaces the XXXXXX with a unique suffix and creates the file exclusively, so
    // concurrent creators never share a temporary file.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    KeyGuard fresh;
    randombytes_buf(fresh.key.data(), fresh.key.size());
    if (::fchmod(fd, 0600) != 0 || ::write(fd, fresh.key.data(), fresh.key.size()) != ssize_t(fresh.key.size())
        || ::fsync(fd) != 0)
        error = errno ? errno : EIO;
    ::close(fd);
    // EEXIST means another process linked its key first, which is not an error: the next readKey
    // reads that key. The temporary name is unlinked in every case.
    if (error == 0 && ::link(temp.constData(), QFile::encodeName(path).constData()) != 0 && errno != EEXIST)
        error = errno;
    ::unlink(temp.constData());
    return error;
}

} // namespace

QString dataProtectionKeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/data.key");
}

bool protectData(const QByteArray &plain, QByteArray &encrypted)
{
    if (!sodiumReady())
        return false;
    const QString path = dataProtectionKeyPath();
    KeyGuard guard;
    int error = readKey(path, guard.key);
    // Only a missing key is created; any other refusal, such as a wrong owner or size, is reported
    // rather than replaced.
    if (error == ENOENT) {
        error = createKey(path);
        if (error == 0)
            error = readKey(path, guard.key);
    }
    if (error != 0) {
        qWarning() << "Data protection key not usable:" << path << QString::fromLocal8Bit(std::strerror(error));
        return false;
    }

    // Header, MAC and plaintext; an empty plain still gives headerSize plus MAC bytes.
    QByteArray out(headerSize + int(crypto_secretbox_MACBYTES) + plain.size(), Qt::Uninitialized);
    auto *bytes = reinterpret_cast<unsigned char *>(out.data());
    std::memcpy(bytes, magic, magicSize);
    randombytes_buf(bytes + magicSize, crypto_secretbox_NONCEBYTES);
    // The nonce just written into the header is the one used, and the MAC and ciphertext go right
    // after the header.
    crypto_secretbox_easy(bytes + headerSize, reinterpret_cast<const unsigned char *>(plain.constData()),
        quint64(plain.size()), bytes + magicSize, guard.key.data());
    encrypted = out;
    return true;
}

bool unprotectData(const QByteArray &encrypted, QByteArray &plain, int &error)
{
    error = 0;
    if (!sodiumReady())
        return false;
    // Anything shorter than header plus MAC cannot hold a sealed message; EINVAL keeps this apart
    // from a key failure or a failed check.
    if (encrypted.size() < headerSize + int(crypto_secretbox_MACBYTES)
        || std::memcmp(encrypted.constData(), magic, magicSize) != 0) {
        error = EINVAL;
        return false;
    }
    KeyGuard guard;
    error = readKey(dataProtectionKeyPath(), guard.key);
    if (error != 0)
        return false;

    const auto *bytes = reinterpret_cast<const unsigned char *>(encrypted.constData());
    QByteArray out(encrypted.size() - headerSize - int(crypto_secretbox_MACBYTES), Qt::Uninitialized);
    // The length passed covers MAC and ciphertext; a different key or any changed byte makes the
    // open fail, reported as EBADMSG, and plain is left untouched.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(out.data()), bytes + headerSize,
            quint64(encrypted.size() - headerSize), bytes + magicSize, guard.key.data())
        != 0) {
        error = EBADMSG;
        return false;
    }
    plain = out;
    return true;
}

QString systemErrorMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform
