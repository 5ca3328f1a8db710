#include "qmlharness.h"

#include "corecontroller.h"
#include "pagecontroller.h"
#include "vpnconnection.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace {

QmlHarness *current = nullptr;

} // namespace

QmlHarness::QmlHarness()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    current = this;
    m_previousHandler = qInstallMessageHandler(messageHandler);
    // The connection stays on this thread and is never asked to connect: no service is reached.
    m_core = std::make_unique<CoreController>(QSharedPointer<VpnConnection>::create(), m_engine.get(), nullptr);
}

QmlHarness::~QmlHarness()
{
    m_engine.reset();
    m_core.reset();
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
    if (current && type >= QtWarningMsg && fromQml)
        current->m_warnings << message;
    if (current && current->m_previousHandler)
        current->m_previousHandler(type, context, message);
}
