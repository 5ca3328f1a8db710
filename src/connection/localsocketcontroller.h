#pragma once

#include "connection/controllerimpl.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <functional>

class QTimer;

// The JSON-lines client of the background service's pipe.
class LocalSocketController : public ControllerImpl
{
    Q_OBJECT

public:
    // The service's sockets lie in serviceSocketDir.
    explicit LocalSocketController(const QString &serviceSocketDir, QObject *parent = nullptr);
    ~LocalSocketController() override;

    void initialize() override;
    void activate(const QJsonObject &configuration) override;
    void deactivate() override;
    void requestStatus() override;
    void requestBackendLogs(std::function<void(const QString &)> &&callback) override;
    void cleanBackendLogs() override;

    static QString pipeName(const QString &serviceSocketDir);

    // Tests wait for fewer than the ten half-second retries.
    static void setRetryIntervalForTesting(int milliseconds);

    // Bytes as if the pipe had delivered them; the fuzzer reaches the parser without a service.
    void receiveForTesting(const QByteArray &bytes);

    // A line longer than this is dropped: the service never sends one.
    static constexpr qsizetype maxLineLength = 1024 * 1024;

private:
    enum DaemonState { NotStarted = 0, Connecting = 1, Ready = 2, Refused = 3 };

    void connectToDaemon();
    void daemonConnected();
    void onSocketError(QLocalSocket::LocalSocketError error);
    void disconnectInternal();
    void onReadyRead();
    void receive(const QByteArray &bytes);
    void parseCommand(const QByteArray &line);
    void parseStatusWhileConnecting(const QJsonObject &message);
    void parseStatus(const QJsonObject &message);
    void parseBackendFailure(const QJsonObject &message);
    void parseLogs(const QJsonObject &message);
    void writeCommand(const QJsonObject &message);
    void answerLogsCallback(const QString &logs);

    const QString m_pipeName;
    int m_daemonState = NotStarted;
    QLocalSocket *m_socket = nullptr;
    QByteArray m_buffer;
    QJsonObject m_pendingActivation;
    bool m_activationInProgress = false;
    std::function<void(const QString &)> m_logCallback;
    QTimer *m_reconnectTimer = nullptr;
    int m_connectionRetries = 0;
    bool m_skippingLongLine = false;
};
