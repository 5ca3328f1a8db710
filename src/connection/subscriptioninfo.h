#pragma once

#include "connection/apiclient.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class ApplicationSettingsModel;
class QNetworkReply;

// The account's plan and its end date, asked of "/status/v3/" once per sign-in.
class SubscriptionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(bool trial READ trial NOTIFY changed)
    Q_PROPERTY(QString cycle READ cycle NOTIFY changed)
    Q_PROPERTY(QString expiration READ expiration NOTIFY changed)

public:
    // The account API origin is the build's unless a test hands in its own.
    explicit SubscriptionInfo(const QSharedPointer<ApplicationSettingsModel> &settings, QObject *parent = nullptr,
        const QUrl &apiOrigin = ApiClient::defaultApiOrigin());

    // The request carries this digest of the password, never the password itself.
    static QByteArray passwordDigest(const QString &password, const QByteArray &salt);
    static QString billingCycle(const QString &planName);

    Q_INVOKABLE void refreshIfNeeded();
    Q_INVOKABLE void reset();

    bool known() const { return m_known; }
    bool trial() const { return m_trial; }
    QString cycle() const { return m_cycle; }
    QString expiration() const;

signals:
    void changed();

private:
    void onReply(QNetworkReply *reply);

    QSharedPointer<ApplicationSettingsModel> m_settings;
    QNetworkAccessManager m_network;
    QNetworkReply *m_pendingReply = nullptr;
    bool m_requested = false;
    bool m_known = false;
    bool m_trial = false;
    QString m_cycle;
    QDate m_expiration;

    QUrl m_origin;
};
