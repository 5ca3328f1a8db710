/*
 * Talks newline-delimited JSON with the background service over a local socket. initialize queues
 * the first connectToDaemon. Once the pipe server is checked, a "status" request goes out, and its
 * first answer moves the state from Connecting to Ready, emits initialized and sends any pending
 * activation. Socket errors while connecting schedule retries through a single-shot timer; later
 * errors end in backendFailure or initialized(false) and then disconnected. receive splits
 * incoming bytes into capped lines, parseCommand dispatches each line by "type", and writeCommand
 * is the only writer.
 */
#include "connection/localsocketcontroller.h"

#include "connection/activationrequest.h"
#include "core/logger.h"
#include "core/platform/servicesocket.h"
#include "core/utils.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace {

Logger &logger()
{
    static Logger instance(QStringLiteral("LocalSocketController"));
    return instance;
}

// The count is compared before it is incremented, so counts 0 to 9 each schedule a retry: the
// first attempt plus ten retries, eleven attempts in all.
constexpr int maxRetries = 10;

// Process-wide and mutable, so every controller shares one interval (500 ms by default) and tests
// can shorten it.
int &retryInterval()
{
    static int interval = 500;
    return interval;
}

// For example, command("status") is written as {"type":"status"}.
QJsonObject command(const char *type)
{
    return QJsonObject { { QStringLiteral("type"), QLatin1String(type) } };
}

// A byte counter of the service: a whole, non-negative JSON number, nothing else.
bool readCounter(const QJsonValue &value, uint64_t &counter)
{
    if (!value.isDouble())
        return false;
    // toInteger(-1) yields -1 for a double that is not a whole qint64. For example, 1024.0 passes
    // as 1024, while 1.5 and -3 both fail the check below.
    const qint64 number = value.toInteger(-1);
    if (number < 0)
        return false;
    counter = uint64_t(number);
    return true;
}

} // namespace

LocalSocketController::LocalSocketController(const QString &serviceSocketDir, QObject *parent)
    : ControllerImpl(parent)
    , m_pipeName(pipeName(serviceSocketDir))
    , m_socket(new QLocalSocket(this))
    , m_reconnectTimer(new QTimer(this))
{
    // With a single shot, each error schedules at most one next attempt, and onSocketError stops
    // any pending one first.
    m_reconnectTimer->setSingleShot(true);

    connect(m_socket, &QLocalSocket::connected, this, &LocalSocketController::daemonConnected);
    // A peer that closes the pipe goes through onSocketError, so it takes the same retry and
    // failure path as an error.
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { onSocketError(QLocalSocket::PeerClosedError); });
    connect(m_socket, &QLocalSocket::errorOccurred, this, &LocalSocketController::onSocketError);
    connect(m_socket, &QLocalSocket::readyRead, this, &LocalSocketController::onReadyRead);
    connect(m_reconnectTimer, &QTimer::timeout, this, &LocalSocketController::connectToDaemon);
}

LocalSocketController::~LocalSocketController()
{
    // Closing the socket in ~QObject must not call back into a half-destroyed controller.
    m_socket->disconnect(this);
}

QString LocalSocketController::pipeName(const QString &serviceSocketDir)
{
    return platform::serviceSocketPath(serviceSocketDir, QStringLiteral("\\\\.\\pipe\\MarluneDaemon"));
}

void LocalSocketController::setRetryIntervalForTesting(int milliseconds)
{
    retryInterval() = milliseconds;
}

void LocalSocketController::initialize()
{
    logger().info() << "Initializing";
    // Resetting the count gives each initialize the full set of retries.
    m_connectionRetries = 0;
    // A local socket connects (or fails) inside connectToServer: the first attempt runs from the
    // event loop, after the owner of this controller has connected to its signals.
    m_daemonState = Connecting;
    QMetaObject::invokeMethod(this, &LocalSocketController::connectToDaemon, Qt::QueuedConnection);
}

// The request is built once. While the link is not ready, it is stored as pending, and a later
// activate replaces it. In Ready, the in-progress flag lets a "disconnected" reply report
// activationFailed and a socket error report backendFailure. Any other state writes without the
// flag, and writeCommand drops the write after a refusal.
void LocalSocketController::activate(const QJsonObject &configuration)
{
    const QJsonObject message = buildActivationRequest(configuration);

    switch (m_daemonState) {
    case NotStarted:
    case Connecting:
        logger().info() << "Daemon not ready yet, activation is pending";
        m_pendingActivation = message;
        m_activationInProgress = true;
        break;
    case Ready:
        m_activationInProgress = true;
        writeCommand(message);
        break;
    default:
        m_activationInProgress = false;
        writeCommand(message);
        break;
    }
}

// Clearing the pending request and the in-progress flag first keeps a late "disconnected" reply or
// error from reporting a failed activation. disconnected is emitted on both branches without
// waiting for the service.
void LocalSocketController::deactivate()
{
    logger().info() << "Deactivating";
    m_pendingActivation = QJsonObject();
    m_activationInProgress = false;

    if (m_daemonState != Ready) {
        logger().info() << "No disconnect, controller is not ready";
        emit disconnected();
        return;
    }
    writeCommand(command("deactivate"));
    emit disconnected();
}

// Also sent while Connecting, because the answer to a status request is what completes
// initialization.
void LocalSocketController::requestStatus()
{
    if (m_daemonState == Connecting || m_daemonState == Ready)
        writeCommand(command("status"));
}

// A callback still waiting is answered with empty text first, so at most one callback waits at a
// time. When the link is not ready, the new callback gets empty text at once.
void LocalSocketController::requestBackendLogs(std::function<void(const QString &)> &&callback)
{
    logger().info() << "Backend logs";
    answerLogsCallback(QString());

    if (m_daemonState != Ready) {
        callback(QString());
        return;
    }
    m_logCallback = std::move(callback);
    writeCommand(command("logs"));
}

void LocalSocketController::cleanBackendLogs()
{
    logger().info() << "Cleanup logs";
    answerLogsCallback(QString());
    if (m_daemonState == Ready)
        writeCommand(command("cleanlogs"));
}

// std::exchange empties the member before the call, so a callback that asks for logs again finds
// nothing to answer and can install a new callback.
void LocalSocketController::answerLogsCallback(const QString &logs)
{
    if (!m_logCallback)
        return;
    auto callback = std::exchange(m_logCallback, nullptr);
    callback(logs);
}

// Aborting under a signal blocker keeps the dropped connection from emitting disconnected or
// errorOccurred. Without it, onSocketError would run again and use up a retry.
void LocalSocketController::connectToDaemon()
{
    m_daemonState = Connecting;
    // Bytes of an earlier pipe connection are no part of this one.
    m_buffer.clear();
    m_skippingLongLine = false;
    {
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
    }

    logger().info() << "Connecting to:" << m_pipeName;
    m_socket->connectToServer(m_pipeName, QIODevice::ReadWrite);
}

// An accepted pipe gets a status request, whose answer finishes initialization. A refused pipe
// sets the state to Refused, which makes writeCommand write nothing until connectToDaemon sets
// Connecting again.
void LocalSocketController::daemonConnected()
{
    logger().info() << "Daemon connected";

    QString reason;
    if (pipeServerIsService(m_socket->socketDescriptor(), reason)) {
        if (m_daemonState == Connecting || m_daemonState == Ready)
            writeCommand(command("status"));
        return;
    }

    logger().error() << "Refusing the daemon pipe:" << reason;
    m_daemonState = Refused;
    m_pendingActivation = QJsonObject();
    m_activationInProgress = false;
    {
        // The refusal is reported once, below; the closing socket must not report it as a loss.
        const QSignalBlocker blocker(m_socket);
        m_socket->abort();
    }
    emit initialized(false, false, QDateTime());
    emit disconnected();
}

// While Connecting, each error schedules one more attempt. For example, at count 10 the test 10 <
// 10 fails, so the pending activation is dropped and initialized(false) is emitted. In every
// state, an activation still in progress is reported as backendFailure before disconnected.
void LocalSocketController::onSocketError(QLocalSocket::LocalSocketError error)
{
    logger().error() << "Error occurred:" << quint64(error) << m_socket->errorString();
    m_reconnectTimer->stop();

    if (m_daemonState == Connecting) {
        if (m_connectionRetries++ < maxRetries) {
            m_reconnectTimer->start(retryInterval());
            return;
        }
        m_pendingActivation = QJsonObject();
        m_activationInProgress = false;
        emit initialized(false, false, QDateTime());
    }

    if (m_activationInProgress) {
        m_activationInProgress = false;
        emit backendFailure();
    }

    qCritical() << "ControllerError";
    disconnectInternal();
}

// Sets the state to Ready, not Connecting, so parseCommand keeps accepting messages. While the
// socket is closed, writeCommand skips every write.
void LocalSocketController::disconnectInternal()
{
    logger().info() << "disconnectInternal";
    m_daemonState = Ready;
    m_connectionRetries = 0;
    m_reconnectTimer->stop();
    emit disconnected();
}

void LocalSocketController::onReadyRead()
{
    receive(m_socket->readAll());
}

void LocalSocketController::receiveForTesting(const QByteArray &bytes)
{
    receive(bytes);
}

// Bytes collect until a newline arrives. For example, the input {"type":"status"}\n{"ty parses the
// first line and keeps {"ty for the next call.
void LocalSocketController::receive(const QByteArray &bytes)
{
    m_buffer.append(bytes);

    qsizetype newline;
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 1);
        // The first newline after an overflow ends the tail of the dropped line, and that fragment
        // is discarded whatever its length.
        if (std::exchange(m_skippingLongLine, false))
            continue;
        if (line.size() > maxLineLength) {
            logger().error() << "Dropping an over-long line of" << quint64(line.size()) << "bytes";
            continue;
        }
        line = line.trimmed();
        if (!line.isEmpty())
            parseCommand(line);
    }

    // An unterminated remainder over the limit is dropped, and the flag discards the rest of that
    // line. For example, 1 MiB + 1 bytes with no newline clear the buffer; a next chunk
    // abc\n{...}\n then drops abc and parses the object.
    if (m_buffer.size() > maxLineLength) {
        logger().error() << "Dropping an over-long line of" << quint64(m_buffer.size()) << "bytes";
        m_buffer.clear();
        m_skippingLongLine = true;
    }
}

// Only a JSON object with a string "type" is handled. While Connecting, only a status is accepted.
// In NotStarted or Refused, every message is dropped.
void LocalSocketController::parseCommand(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) {
        logger().error() << "Invalid JSON - object expected";
        return;
    }
    const QJsonObject message = document.object();
    const QJsonValue typeValue = message.value(QLatin1String("type"));
    if (!typeValue.isString()) {
        logger().error() << "Invalid JSON - no type";
        return;
    }
    const QString type = typeValue.toString();
    if (type != QLatin1String("status"))
        logger().info() << "Parse command:" << type;

    if (m_daemonState == Connecting && type == QLatin1String("status")) {
        parseStatusWhileConnecting(message);
        return;
    }
    if (m_daemonState != Ready) {
        logger().error() << "Unexpected command";
        return;
    }

    if (type == QLatin1String("status")) {
        parseStatus(message);
    } else if (type == QLatin1String("disconnected")) {
        // A "disconnected" reply during an activation emits activationFailed before disconnected.
        if (m_activationInProgress) {
            m_activationInProgress = false;
            emit activationFailed();
        }
        disconnectInternal();
    } else if (type == QLatin1String("connected")) {
        const QJsonValue pubkey = message.value(QLatin1String("pubkey"));
        if (!pubkey.isString()) {
            logger().error() << "Unexpected pubkey value";
            return;
        }
        logger().info() << "Handshake completed with:" << pubkey.toString();
        // The in-progress flag is cleared on success, so a later loss is not reported as
        // backendFailure. No connection date is passed.
        m_activationInProgress = false;
        emit connected(pubkey.toString(), QDateTime());
    } else if (type == QLatin1String("backendFailure")) {
        parseBackendFailure(message);
    } else if (type == QLatin1String("logs")) {
        parseLogs(message);
    } else {
        logger().warning() << "Invalid command received:" << line;
    }
}

void LocalSocketController::parseStatusWhileConnecting(const QJsonObject &message)
{
    // The first status answer makes the link ready even when it is malformed.
    m_daemonState = Ready;

    // A malformed field returns before initialized is emitted, and the pending activation is then
    // not sent.
    const QJsonValue connectedValue = message.value(QLatin1String("connected"));
    if (!connectedValue.isBool()) {
        logger().error() << "Invalid JSON for status - connected expected";
        return;
    }
    const bool tunnelUp = connectedValue.toBool();
    QDateTime date;
    if (tunnelUp) {
        const QJsonValue dateValue = message.value(QLatin1String("date"));
        if (!dateValue.isString()) {
            logger().error() << "Invalid JSON for status - date expected";
            return;
        }
        // A date is required only when the tunnel is up, and it must parse in Qt::TextDate form.
        date = QDateTime::fromString(dateValue.toString(), Qt::TextDate);
        if (!date.isValid()) {
            logger().error() << "Invalid JSON for status - date is invalid";
            return;
        }
    }

    logger().info() << "Initialized";
    emit initialized(true, tunnelUp, date);

    if (!m_pendingActivation.isEmpty()) {
        logger().info() << "Sending the pending activation";
        // std::exchange empties the pending request as it is written, so it is sent only once.
        writeCommand(std::exchange(m_pendingActivation, QJsonObject()));
    }
}

// Every field is checked before the signal is emitted, and one bad field drops the whole update.
void LocalSocketController::parseStatus(const QJsonObject &message)
{
    const QJsonValue gateway = message.value(QLatin1String("serverIpv4Gateway"));
    if (!gateway.isString()) {
        logger().error() << "Unexpected serverIpv4Gateway value";
        return;
    }
    const QJsonValue deviceAddress = message.value(QLatin1String("deviceIpv4Address"));
    if (!deviceAddress.isString()) {
        logger().error() << "Unexpected deviceIpv4Address value";
        return;
    }
    uint64_t txBytes = 0;
    if (!readCounter(message.value(QLatin1String("txBytes")), txBytes)) {
        logger().error() << "Unexpected txBytes value";
        return;
    }
    uint64_t rxBytes = 0;
    if (!readCounter(message.value(QLatin1String("rxBytes")), rxBytes)) {
        logger().error() << "Unexpected rxBytes value";
        return;
    }
    emit statusUpdated(gateway.toString(), deviceAddress.toString(), txBytes, rxBytes);
}

// The code is only logged, and no signal is emitted. For example, 258 & 0xFF gives 2, a
// split-tunnel failure: 0 to 1 is generic, 2 to 4 is split tunnel, and 5 to 255 is invalid.
void LocalSocketController::parseBackendFailure(const QJsonObject &message)
{
    const QJsonValue errorCode = message.value(QLatin1String("errorCode"));
    if (errorCode.isUndefined()) {
        logger().error() << "generic backend failure error";
        return;
    }
    // Only the low eight bits carry the code; toInteger keeps a fraction or a huge number defined.
    const quint8 code = quint8(quint64(errorCode.toInteger()) & 0xFF);
    if (code <= 1)
        logger().error() << "generic backend failure error (fatal or error none)";
    else if (code <= 4)
        logger().error() << "split tunnel backend failure error";
    else
        logger().error() << "invalid backend failure error code";
}

// Without a waiting callback, the reply is ignored. '|' separators become newlines, and a
// non-string value is answered with empty text.
void LocalSocketController::parseLogs(const QJsonObject &message)
{
    logger().info() << "Have logs";
    if (!m_logCallback)
        return;
    const QJsonValue logs = message.value(QLatin1String("logs"));
    answerLogsCallback(logs.isString() ? logs.toString().replace(QLatin1Char('|'), QLatin1Char('\n')) : QString());
}

// Writes one compact JSON object followed by a newline, the same framing that receive splits on.
// flush sends the bytes immediately.
void LocalSocketController::writeCommand(const QJsonObject &message)
{
    if (m_daemonState == Refused) {
        logger().error() << "Not writing" << message.value(QLatin1String("type")).toString()
                         << "to a pipe that was refused";
        return;
    }
    // What is written while the pipe is closed is lost; skipping it spares Qt's warning.
    if (m_socket->state() != QLocalSocket::ConnectedState)
        return;
    m_socket->write(QJsonDocument(message).toJson(QJsonDocument::Compact));
    m_socket->write("\n");
    m_socket->flush();
}
