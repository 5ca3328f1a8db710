/*
 * Declares the abstract link to the background service: a subclass implements initialize,
 * activate, deactivate and the status and log requests, and reports each outcome through the
 * signals rather than through return values.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

// The link to the background service, as a protocol object sees it.
class ControllerImpl : public QObject
{
    Q_OBJECT

public:
    explicit ControllerImpl(QObject *parent = nullptr);
    ~ControllerImpl() override;

    virtual void initialize() = 0;
    virtual void activate(const QJsonObject &configuration) = 0;
    virtual void deactivate() = 0;
    virtual void requestStatus() = 0;
    virtual void requestBackendLogs(std::function<void(const QString &)> &&callback) = 0;
    virtual void cleanBackendLogs() = 0;

signals:
    // status tells whether the link came up; connected and connectionDate describe a tunnel that
    // was already up at that moment.
    void initialized(bool status, bool connected, QDateTime connectionDate);
    void connected(QString pubkey, QDateTime connectionTimestamp = QDateTime());
    void disconnected();
    void activationFailed();
    void backendFailure();
    void statusUpdated(QString serverIpv4Gateway, QString deviceIpv4Address, uint64_t txBytes, uint64_t rxBytes);
};
