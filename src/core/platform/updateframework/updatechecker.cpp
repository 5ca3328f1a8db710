#include "core/platform/updateframework/updatechecker.h"

#include "core/clientidentity.h"
#include "core/platform/updateframework/updatesignature.h"
#include "core/replysizecap.h"
#include "core/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

namespace {

// A package is bounded by the length the feed gives, and that by this.
constexpr qint64 maximumPackageBytes = qint64(512) << 20;
// Without a byte for this long a transfer is given up.
constexpr int transferTimeoutMs = 30000;
// The download's progress is shown this often at most.
constexpr qint64 progressIntervalMs = 100;

constexpr QLatin1String checkForUpdatesKey("CheckForUpdates");
constexpr QLatin1String lastCheckTimeKey("LastCheckTime");
constexpr QLatin1String skipThisVersionKey("SkipThisVersion");

// A file name for the package from its address, with nothing in it a shell or a file manager reads
// as more than a name.
QString packageFileName(const AppcastItem &item, const QString &appName)
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,127}$"));
    const QString name = item.url.fileName();
    if (safeName.match(name).hasMatch())
        return name;
    return QStringLiteral("%1-%2.package").arg(appName, item.version.toString());
}

// The file type's whole suffix: ".deb", and ".tar.gz" for a compressed tarball, not ".gz".
QString packageSuffix(const QString &fileName)
{
    const QFileInfo name(fileName);
    if (name.suffix().isEmpty())
        return {};
    const QString suffix = QLatin1Char('.') + name.suffix();
    const QString tar = QStringLiteral(".tar");
    const QString base = name.completeBaseName();
    return base.endsWith(tar, Qt::CaseInsensitive) && base.size() > tar.size() ? tar + suffix : suffix;
}

// Reserves a name in the folder that no file has: the package's own, else "<name> (1).<suffix>" and
// up. Reserving it (an empty file, made only if none is there) keeps a user's file of that name,
// or one made meanwhile, from ever being replaced.
QString reserveFreePath(const QString &folder, const QString &fileName, QString &error)
{
    const QString suffix = packageSuffix(fileName);
    const QString base = fileName.chopped(suffix.size());
    constexpr int maximumTries = 1000;
    for (int number = 0; number < maximumTries; ++number) {
        const QString candidate
            = number == 0 ? fileName : QStringLiteral("%1 (%2)%3").arg(base).arg(number).arg(suffix);
        const QString path = folder + QLatin1Char('/') + candidate;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // A link to nowhere holds the name too.
        if (const QFileInfo taken(path); !taken.exists() && !taken.isSymLink()) {
            error = file.errorString();
            return {};
        }
    }
    error = QStringLiteral("no free name");
    return {};
}

QString packageFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/updates");
    return folder;
}

} // namespace

UpdateChecker::UpdateChecker(const UpdateFrameworkSettings &settings)
    : m_settings(settings)
{
}

UpdateChecker::~UpdateChecker() = default;

QString UpdateChecker::platform()
{
    return QStringLiteral("linux");
}

void UpdateChecker::start()
{
    // Created here, so that the manager, its sockets and the timer belong to this thread.
    m_network = new QNetworkAccessManager(this);
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    m_automaticCheck = new QTimer(this);
    m_automaticCheck->setSingleShot(true);
    connect(m_automaticCheck, &QTimer::timeout, this, [this] { check(false); });

    if (!m_settings.statePath.isEmpty()) {
        m_state = std::make_unique<QSettings>(m_settings.statePath, QSettings::IniFormat);
        m_state->setValue(checkForUpdatesKey, m_settings.automaticChecks ? 1 : 0);
    }
    armAutomaticCheck();
}

void UpdateChecker::armAutomaticCheck()
{
    if (!m_settings.automaticChecks)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 last = m_state ? m_state->value(lastCheckTimeKey).toLongLong() : 0;
    // A clock set back must not push the next check years away.
    const qint64 due = (last > now) ? now : last + m_settings.checkIntervalSeconds;
    m_automaticCheck->start(int(std::clamp<qint64>(due - now, 1, m_settings.checkIntervalSeconds) * 1000));
}

QNetworkReply *UpdateChecker::get(const QUrl &url, qint64 sizeCap)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
        QStringLiteral("%1/%2").arg(m_settings.appName, m_settings.runningVersion.toString()));
    setClientIdentification(request);
    QNetworkReply *reply = m_network->get(request);
    marlune::capReplySize(reply, sizeCap);
    return reply;
}

void UpdateChecker::check(bool userAsked)
{
    m_userWaiting = m_userWaiting || userAsked;
    if (m_checkReply)
        return;
    if (!originIsAllowed(m_settings.appcastUrl)) {
        failCheck(QStringLiteral("the appcast address is refused: %1").arg(m_settings.appcastUrl.toString()));
        return;
    }
    m_checkReply = get(m_settings.appcastUrl, maximumAppcastBytes);
    connect(m_checkReply, &QNetworkReply::finished, this, &UpdateChecker::onCheckFinished);
}

void UpdateChecker::failCheck(const QString &reason)
{
    qWarning().noquote() << "Updates: the check failed:" << reason;
    if (m_settings.onError)
        m_settings.onError();
    if (m_userWaiting)
        emit checkFailed();
    m_userWaiting = false;
    armAutomaticCheck();
}

void UpdateChecker::onCheckFinished()
{
    QNetworkReply *reply = m_checkReply;
    m_checkReply = nullptr;
    reply->deleteLater();

    if (m_state)
        m_state->setValue(lastCheckTimeKey, QDateTime::currentSecsSinceEpoch());

    if (marlune::replyFailed(reply)) {
        failCheck(marlune::replyFailureText(reply));
        return;
    }
    const QByteArray body = marlune::replyBody(reply);
    QString parseError;
    const auto items = parseAppcast(body, &parseError);
    if (!items) {
        failCheck(QStringLiteral("the appcast is not well-formed: %1").arg(parseError));
        return;
    }

    const bool userAsked = m_userWaiting;
    m_userWaiting = false;
    std::optional<AppcastItem> update = newestUpdate(*items, platform(), m_settings.runningVersion);
    // A version the user chose to skip is not offered again by itself, only when asked.
    if (update && !userAsked && m_state
        && UpdateVersion::fromString(m_state->value(skipThisVersionKey).toString()) == update->version)
        update.reset();

    const QString running = m_settings.runningVersion.toString();
    if (update) {
        qInfo().noquote() << "Updates:" << m_settings.appName << update->displayVersion << "is available";
        if (m_settings.onUpdateFound)
            m_settings.onUpdateFound();
        emit updateFound(*update, running);
    } else {
        if (m_settings.onNoUpdate)
            m_settings.onNoUpdate();
        if (userAsked)
            emit upToDate(running);
    }
    armAutomaticCheck();
}

void UpdateChecker::skipVersion(const QString &version)
{
    if (m_state)
        m_state->setValue(skipThisVersionKey, version);
}

void UpdateChecker::install(const AppcastItem &item)
{
    if (m_downloadReply)
        return;
    if (!originIsAllowed(item.url)) {
        refuse(
            item, UpdateRefusal::NotDownloaded, QStringLiteral("its address is refused: %1").arg(item.url.toString()));
        return;
    }
    // Without a length that bounds it, a package is not asked for at all.
    if (item.length < 0) {
        refuse(item, UpdateRefusal::NotDownloaded, QStringLiteral("the feed gives no length for it"));
        return;
    }
    if (item.length > maximumPackageBytes) {
        refuse(item, UpdateRefusal::NotDownloaded,
            QStringLiteral("its length of %1 bytes is past the largest package, %2 bytes")
                .arg(item.length)
                .arg(maximumPackageBytes));
        return;
    }
    qInfo().noquote() << "Updates: downloading" << item.url.toString();
    // The package may come as slowly as a steady link brings it; the reader ends a stalled one.
    m_downloadReply = get(item.url, item.length);
    connect(m_downloadReply, &QNetworkReply::downloadProgress, this,
        [this, length = item.length](qint64 received) { onDownloadProgress(received, length); });
    connect(m_downloadReply, &QNetworkReply::finished, this, [this, item] { onDownloadFinished(item); });
    m_sinceProgressShown.invalidate();
    emit downloadStarted(item.displayVersion, item.length);
}

void UpdateChecker::onDownloadProgress(qint64 received, qint64 length)
{
    received = std::clamp<qint64>(received, 0, length);
    if (received < length && m_sinceProgressShown.isValid() && m_sinceProgressShown.elapsed() < progressIntervalMs)
        return;
    m_sinceProgressShown.start();
    emit downloadProgressed(received, length);
}

void UpdateChecker::cancelDownload()
{
    QNetworkReply *reply = std::exchange(m_downloadReply, nullptr);
    if (!reply)
        return;
    // Disconnected first: the abort finishes the reply at once, which is no failed download.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    qInfo().noquote() << "Updates: the download was cancelled";
}

void UpdateChecker::refuse(const AppcastItem &item, UpdateRefusal refusal, const QString &reason)
{
    qWarning().noquote() << "Updates: refused" << m_settings.appName << item.displayVersion << "from"
                         << item.url.toString() << "because" << reason;
    emit refused(item.displayVersion, refusal);
}

void UpdateChecker::onDownloadFinished(const AppcastItem &item)
{
    QNetworkReply *reply = m_downloadReply;
    m_downloadReply = nullptr;
    reply->deleteLater();

    // A download cut at the feed's length is refused for its length, not as a network fault.
    const bool tooBig = marlune::replyPassedSizeCap(reply);
    const QByteArray package = marlune::replyBody(reply);
    if (reply->error() != QNetworkReply::NoError && !tooBig) {
        qWarning().noquote() << "Updates: the download failed:" << marlune::replyFailureText(reply);
        emit downloadFailed(item.displayVersion);
        return;
    }
    const qint64 length = tooBig ? -1 : item.length;
    const PackageCheck verdict = checkUpdatePackage(package, length, item.edSignature, m_settings.publicKey);
    if (verdict != PackageCheck::Verified) {
        refuse(item,
            verdict == PackageCheck::LengthMismatch ? UpdateRefusal::NotTheAnnouncedSize : UpdateRefusal::NotSigned,
            packageCheckText(verdict));
        return;
    }

    const QString folder = packageFolder();
    QString error;
    const QString path
        = QDir().mkpath(folder) ? reserveFreePath(folder, packageFileName(item, m_settings.appName), error) : QString();
    if (path.isEmpty() || saveFileAtomically(path, package, error) != SaveFailure::None) {
        qWarning().noquote() << "Updates: the downloaded update could not be saved in" << folder << error;
        if (!path.isEmpty())
            QFile::remove(path);
        emit downloadFailed(item.displayVersion);
        return;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    qInfo().noquote() << "Updates: signature verified, saved as" << path
                      << "for the system's package manager to install";

    // Installing needs root: the user gets the folder and the file's name, then the application
    // gets out of the way.
    emit packageSaved(item.displayVersion, folder, path);
}

void UpdateChecker::requestShutdown()
{
    if (m_settings.canShutdown && !m_settings.canShutdown())
        return;
    if (m_settings.onShutdownRequest)
        m_settings.onShutdownRequest();
}
