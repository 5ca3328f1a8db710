/*
 * Asks the account service for the subscription status once per sign-in and keeps the answer for
 * display. refreshIfNeeded posts the stored username and a digest of the stored password. onReply
 * turns an accepted answer into the known, trial, cycle and expiration fields and emits changed.
 * m_requested blocks repeats: it is set when a request goes out and cleared by a failed answer or
 * by reset, so a later refreshIfNeeded tries again. Only the reply held in m_pendingReply is acted
 * on.
 */
#include "connection/subscriptioninfo.h"

#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/clientidentity.h"
#include "core/jsonrequest.h"
#include "core/replysizecap.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkReply>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <utility>

namespace {

// The answer is a few fields; this is far above any real one.
constexpr qint64 maximumReplyBytes = qint64(1) << 20;

} // namespace

SubscriptionInfo::SubscriptionInfo(
    const QSharedPointer<ApplicationSettingsModel> &settings, QObject *parent, const QUrl &apiOrigin)
    : QObject(parent)
    , m_settings(settings)
    , m_origin(ApiClient::checkedApiOrigin(apiOrigin))
{
    // Every reply of this manager, stale ones included, arrives in onReply.
    connect(&m_network, &QNetworkAccessManager::finished, this, &SubscriptionInfo::onReply);
}

QByteArray SubscriptionInfo::passwordDigest(const QString &password, const QByteArray &salt)
{
    // PBKDF2 with SHA-256 over 1102 rounds gives 50 bytes, hex-encoded to 100 ASCII characters,
    // which the caller reads with fromLatin1.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, 1102, 50).toHex();
}

// Order matters: "36-Month Plan" becomes "36monthplan", which also contains "6month" and "month",
// so the triennial test must come first; "Semi-Annual" is caught before "annu". A name matching
// nothing gives an empty text.
QString SubscriptionInfo::billingCycle(const QString &planName)
{
    QString name = planName.toLower();
    name.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    if (name.contains(QLatin1String("semi")))
        return QStringLiteral("semiannual");
    if (name.contains(QLatin1String("36month")))
        return QStringLiteral("triennial");
    if (name.contains(QLatin1String("6month")))
        return QStringLiteral("semiannual");
    if (name.contains(QLatin1String("trien")) || name.contains(QLatin1String("3year")))
        return QStringLiteral("triennial");
    if (name.contains(QLatin1String("month")))
        return QStringLiteral("monthly");
    if (name.contains(QLatin1String("annu")) || name.contains(QLatin1String("year")))
        return QStringLiteral("annual");
    return QString();
}

QString SubscriptionInfo::expiration() const
{
    if (!m_expiration.isValid())
        return QString();
    // The long format without its weekday field and the comma and blanks after it.
    static const QRegularExpression weekday(QStringLiteral("d{4}[,\u060C]?\\s*"));
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::LongFormat).remove(weekday).trimmed();
    return locale.toString(m_expiration, format);
}

void SubscriptionInfo::refreshIfNeeded()
{
    if (m_requested)
        return;
    const QString username = m_settings->value(QStringLiteral("username")).toString();
    const QString password = m_settings->value(QStringLiteral("password")).toString();
    // Without both credentials nothing is sent and m_requested stays false, so a later call tries
    // again.
    if (username.isEmpty() || password.isEmpty())
        return;
    m_requested = true;

    const QJsonObject body {
        { QStringLiteral("username"), username },
        { QStringLiteral("password"),
            QString::fromLatin1(passwordDigest(password, QByteArray(marlune::build::subscriptionSalt))) },
    };
    const QNetworkRequest request
        = marlune::jsonRequest(marlune::serviceUrl(m_origin, QStringLiteral("/status/v3/")), 15000);
    m_pendingReply = m_network.post(request, marlune::jsonBody(body, QJsonDocument::Compact));
    marlune::capReplySize(m_pendingReply, maximumReplyBytes);
}

void SubscriptionInfo::onReply(QNetworkReply *reply)
{
    // Scheduled before any check, so stale replies are freed too.
    reply->deleteLater();
    // A reply aborted by reset, or any other stale one, changes nothing.
    if (reply != m_pendingReply)
        return;
    m_pendingReply = nullptr;

    // A body past its cap is never read.
    const QJsonObject answer = QJsonDocument::fromJson(marlune::replyBody(reply)).object();
    const QString status = answer.value(QLatin1String("status")).toString();
    const QDate date
        = QDate::fromString(answer.value(QLatin1String("expiration")).toString(), QStringLiteral("yyyy-MM-dd"));

    // A trial has no billing cycle. A missing or malformed date leaves m_expiration invalid, so
    // expiration() gives an empty text.
    if (!marlune::replyFailed(reply) && (status == QLatin1String("success") || status == QLatin1String("trial"))) {
        m_known = true;
        m_trial = status == QLatin1String("trial");
        m_cycle = m_trial ? QString() : billingCycle(answer.value(QLatin1String("subscription")).toString());
        m_expiration = date;
        emit changed();
        return;
    }
    qInfo() << "Subscription status not known:" << (status.isEmpty() ? marlune::replyFailureText(reply) : status);
    // The fields stay as they were and changed is not emitted; clearing the flag lets the next
    // refreshIfNeeded retry.
    m_requested = false;
}

void SubscriptionInfo::reset()
{
    // abort() finishes the reply at once; it must no longer be the pending one by then.
    if (QNetworkReply *pending = std::exchange(m_pendingReply, nullptr))
        pending->abort();
    m_requested = false;
    m_known = false;
    m_trial = false;
    m_cycle.clear();
    m_expiration = QDate();
    emit changed();
}
