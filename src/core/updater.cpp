/*
 * Sets up WinSparkle once, with its appcast URL, EdDSA key, registry path and callbacks, and later
 * offers the user's own check. Because the framework calls plain static functions, the one
 * registered Updater is kept in an atomic pointer. Its callbacks reach it only by queuing work
 * onto the updater's thread. When an update is found, the appcast is fetched again through a
 * capped reply so that the offered version can be reported with updatePromptShown.
 */
#include "core/updater.h"

#include "core/buildconfig.h"
#include "core/clientidentity.h"
#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updateframework.h"
#include "core/replysizecap.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QVersionNumber>
#include <QXmlStreamReader>
#include <atomic>

namespace {

constexpr char appcastPath[] = "/app/windows/appcast.xml";
constexpr char registryPath[] = "Software\\MarluneOrg\\Marlune\\Updates";
constexpr int checkIntervalSeconds = 86400;
constexpr int feedTimeoutMs = 15000;

// Read on the framework's thread: atomic, and cleared only after the framework's thread has joined.
std::atomic<Updater *> registeredUpdater { nullptr };

} // namespace

// Every start element is looked at, so a version may come from a sparkle:version element's text or
// from an enclosure's attribute. Text that parses to no segments is skipped. Versions are compared
// as numbers: "2.10" beats "2.9".
QString latestVersionInFeed(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    QVersionNumber best;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        QString candidate;
        if (reader.qualifiedName() == QLatin1String("sparkle:version"))
            candidate = reader.readElementText();
        else if (reader.qualifiedName() == QLatin1String("enclosure"))
            candidate = reader.attributes().value(QLatin1String("sparkle:version")).toString();
        else
            continue;
        const QVersionNumber version = QVersionNumber::fromString(candidate);
        if (version.segmentCount() > 0 && (best.isNull() || version > best))
            best = version;
    }
    return best.isNull() ? QString() : best.toString();
}

Updater::Updater(QObject *parent, const QUrl &updateOrigin, const QByteArray &publicKey)
    : QObject(parent)
    , m_updateOrigin(updateOrigin.isEmpty() ? QUrl(QString::fromUtf8(marlune::build::updateOrigin)) : updateOrigin)
    , m_publicKey(publicKey.isEmpty() ? QByteArray(marlune::build::updatePublicKey) : publicKey)
{
    // Only the first instance takes the slot. A later one keeps a null m_started, and its start()
    // returns at once.
    Updater *expected = nullptr;
    if (!registeredUpdater.compare_exchange_strong(expected, this))
        qWarning("A second Updater was created, the first one keeps the callbacks");
}

Updater::~Updater()
{
    // Only the registered instance shuts the framework down. win_sparkle_cleanup runs before the
    // pointer is cleared, so a callback still running can find the updater.
    if (registeredUpdater.load() != this)
        return;
    if (m_started)
        win_sparkle_cleanup();
    registeredUpdater.store(nullptr);
}

void Updater::start()
{
    // Repeated calls do nothing, and so does a call on an unregistered instance. Without this,
    // init and the callbacks would be set up a second time.
    if (m_started || registeredUpdater.load() != this)
        return;

    // A build made without a key is one that offers no updates, not a fault.
    if (m_publicKey.isEmpty()) {
        qInfo("Updates: this build has no update key, updates are off");
        return;
    }
    // Checks and packages travel over https; plain http only to a loopback stand-in.
    if (!originIsAllowed(m_updateOrigin)) {
        qCritical().noquote() << "Updates: the update origin is refused, updates are off:" << m_updateOrigin.toString();
        return;
    }
    m_appcastUrl = m_updateOrigin.toString(QUrl::RemovePath | QUrl::StripTrailingSlash).toUtf8() + appcastPath;
    win_sparkle_set_appcast_url(m_appcastUrl.constData());

    // When the key is refused, m_started stays false. The destructor then skips cleanup, and
    // checkForUpdates only warns.
    if (!win_sparkle_set_eddsa_public_key(m_publicKey.constData())) {
        qCritical("WinSparkle rejected the EdDSA public key, updates are off");
        return;
    }
    win_sparkle_set_app_details(L"MarluneOrg", L"Marlune", L"3.3.0");
    win_sparkle_set_registry_path(registryPath);

    // Every callback and setting is given before win_sparkle_init, which starts the framework's
    // work.
    win_sparkle_set_error_callback(&Updater::onError);
    win_sparkle_set_can_shutdown_callback(&Updater::canShutdown);
    win_sparkle_set_shutdown_request_callback(&Updater::onShutdownRequest);
    win_sparkle_set_did_find_update_callback(&Updater::onUpdateFound);
    win_sparkle_set_did_not_find_update_callback(&Updater::onNoUpdate);

    win_sparkle_set_automatic_check_for_updates(1);
    win_sparkle_set_update_check_interval(checkIntervalSeconds);

    win_sparkle_init();
    m_started = true;

    qInfo().noquote() << QStringLiteral("Updates: %1, version %2")
                             .arg(QString::fromUtf8(m_appcastUrl), QLatin1String(marlune::build::version));
}

void Updater::checkForUpdates()
{
    if (!m_started) {
        qWarning("Update check asked for before the updater started");
        return;
    }
    win_sparkle_check_update_with_ui();
}

void Updater::fetchFeedVersion()
{
    // The manager is created on the first fetch and reused after it. Redirects may not leave the
    // appcast's origin.
    if (!m_feedManager) {
        m_feedManager = new QNetworkAccessManager(this);
        m_feedManager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest request(QUrl(QString::fromUtf8(m_appcastUrl)));
    request.setTransferTimeout(feedTimeoutMs);
    setClientIdentification(request);
    QNetworkReply *reply = m_feedManager->get(request);
    marlune::capReplySize(reply, maximumAppcastBytes);
    // The lambda captures the reply, so deleteLater defers its deletion until after this handler.
    // replyBody hands the body over only once.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const bool failed = marlune::replyFailed(reply);
        const QString version = failed ? QString() : latestVersionInFeed(marlune::replyBody(reply));
        if (version.isEmpty())
            qWarning().noquote() << "Update prompt: the feed could not be read for its version"
                                 << (failed ? marlune::replyFailureText(reply) : reply->errorString());
        // The signal is sent even when no version was read, with an empty toVersion, so the prompt
        // is still reported.
        emit updatePromptShown(QLatin1String(marlune::build::version), version);
    });
}

void Updater::emitShutdownRequested()
{
    emit shutdownRequested();
}

void Updater::invokeQueued(void (Updater::*method)())
{
    // This runs on the framework's thread. A queued call moves the work to the updater's thread,
    // and nothing happens once no updater is registered.
    if (Updater *updater = registeredUpdater.load())
        QMetaObject::invokeMethod(updater, method, Qt::QueuedConnection);
}

void Updater::onError()
{
    qWarning("Update check failed");
}

int Updater::canShutdown()
{
    // A shutdown for an install is always allowed.
    return 1;
}

void Updater::onShutdownRequest()
{
    invokeQueued(&Updater::emitShutdownRequested);
}

void Updater::onUpdateFound()
{
    qInfo("Update available");
    invokeQueued(&Updater::fetchFeedVersion);
}

void Updater::onNoUpdate()
{
    qInfo("No update available");
}
