#include "qmlharness.h"

#include "connection/vpnconnection.h"
#include "ui/pagecontroller.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace {

QmlHarness *current = nullptr;

} // namespace

QmlHarness::QmlHarness(const CoreController::Hosts &hosts, const QString &serviceSocketDir)
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    current = this;
    m_previousHandler = qInstallMessageHandler(messageHandler);
    m_vpnConnection.reset(new VpnConnection(serviceSocketDir));
    m_vpnConnection->moveToWorkerThread(&m_parkedThread);
    CoreController::Hosts closed = hosts;
    // A closed loopback port: events stay queued, where the tests read them.
    if (closed.eventsOrigin.isEmpty())
        closed.eventsOrigin = QUrl(QStringLiteral("http://127.0.0.1:9"));
    if (closed.apiOrigin.isEmpty())
        closed.apiOrigin = closed.eventsOrigin;
    m_core = std::make_unique<CoreController>(m_vpnConnection, m_engine.get(), nullptr, closed);
}

QmlHarness::~QmlHarness()
{
    // As at the client's quit: the worker closes what it opened before the graph goes.
    if (m_parkedThread.isRunning()) {
        m_parkedThread.quit();
        m_parkedThread.wait(3000);
    }
    m_engine.reset();
    m_core.reset();
    m_vpnConnection.reset();
    qInstallMessageHandler(m_previousHandler);
    current = nullptr;
}

void QmlHarness::startConnectionThread()
{
    m_parkedThread.start();
}

bool QmlHarness::load()
{
    m_engine->load(QUrl(QStringLiteral("qrc:/ui/qml/main.qml")));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    return m_window != nullptr;
}

QObject *QmlHarness::contextObject(const QString &name) const
{
    return m_engine->rootContext()->contextProperty(name).value<QObject *>();
}

PageController *QmlHarness::pageController() const
{
    return qobject_cast<PageController *>(contextObject(QStringLiteral("PageController")));
}

QQuickItem *QmlHarness::item(const QString &objectName) const
{
    return m_window ? m_window->findChild<QQuickItem *>(objectName) : nullptr;
}

QStringList QmlHarness::takeWarnings()
{
    return std::exchange(m_warnings, {});
}

// Every warning raised on the GUI thread counts: the engine's binding, script and loading errors,
// "Component is not ready", the scene graph's and console.warn alike. Only the declared exemptions
// below pass.
void QmlHarness::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool onGuiThread = QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    // Events go to a closed port on purpose, so that they stay queued for the tests to read.
    const bool eventsRefused = message.startsWith(QLatin1String("Analytics: request failed"));
    // The headless platform has no tray window to follow; its tray icon says so once when shown.
    const bool headlessTray = message.contains(QLatin1String("QPlatformNativeInterface::systemTrayWindowChanged"));
    // QtInfoMsg sorts above the warnings in the enumeration.
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (current && warning && onGuiThread && !headlessTray && !eventsRefused)
        current->m_warnings << message;
    if (current && current->m_previousHandler)
        current->m_previousHandler(type, context, message);
}
