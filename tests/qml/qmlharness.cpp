#include "qmlharness.h"

#include "connection/vpnconnection.h"
#include "ui/pagecontroller.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

namespace {

QmlHarness *current = nullptr;

} // namespace

QmlHarness::QmlHarness(const CoreController::Hosts &hosts)
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    current = this;
    m_previousHandler = qInstallMessageHandler(messageHandler);
    m_vpnConnection.reset(new VpnConnection());
    m_vpnConnection->moveToThread(&m_parkedThread);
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
    m_engine.reset();
    m_core.reset();
    m_vpnConnection.reset();
    qInstallMessageHandler(m_previousHandler);
    current = nullptr;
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

// The engine reports binding, script and loading errors with the file's URL first; console.warn
// comes in the "qml" and "js" categories.
void QmlHarness::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    const bool fromQml = message.startsWith(QLatin1String("qrc:/")) || message.startsWith(QLatin1String("file:/"))
        || category == QLatin1String("qml") || category == QLatin1String("js");
    // The stand-in's catalogue still spells one flag file unlike the shipped flags; any other
    // missing flag is a fault.
    const bool missingFlag = message.contains(QLatin1String("Cannot open: qrc:/images/countryFlags/United-States.png"));
    if (current && type >= QtWarningMsg && fromQml && !missingFlag)
        current->m_warnings << message;
    if (current && current->m_previousHandler)
        current->m_previousHandler(type, context, message);
}
