#include "app/marluneapplication.h"

#include "app/corecontroller.h"
#include "connection/connectionstate.h"
#include "connection/protocolenum.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "core/buildconfig.h"
#include "core/logger.h"
#include "globe/globeview.h"
#include "globe/tunnelcord.h"
#include "ui/afterfirstframe.h"
#include "ui/pageloader.h"
#include "ui/serverfiltermodel.h"
#include "ui/windowcorners.h"
#include "ui/windowexposure.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <cstdlib>

namespace {

constexpr char startUrl[] = "qrc:/ui/qml/main.qml";
constexpr char loginPageUrl[] = "qrc:/ui/qml/Pages/PageLogin.qml";

} // namespace

MarluneApplication::MarluneApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Stands in for the executable's version resource, which reports the file version.
    QCoreApplication::setApplicationVersion(QLatin1String(marlune::build::version) + QLatin1String(".0"));
}

MarluneApplication::~MarluneApplication()
{
    if (m_coreController)
        m_coreController->prepareToQuit();

    m_connectionThread.quit();
    if (!m_connectionThread.wait(3000)) {
        qWarning("The connection thread did not stop, leaving without it");
        std::_Exit(0);
    }

    // The QML objects go first, while every object they are bound to still exists.
    if (m_engine) {
        QObject::disconnect(m_engine.get(), nullptr, nullptr, nullptr);
        m_engine.reset();
    }
}

QString MarluneApplication::instanceServerName()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/MarluneInstance");
}

void MarluneApplication::startInstanceServer()
{
    // Without a private runtime folder there is no safe place for the socket: run unguarded.
    const QString name = instanceServerName();
    if (name.isEmpty())
        return;
    // A crashed run leaves its socket file behind; without this the name could not be taken again.
    QLocalServer::removeServer(name);

    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->listen(name);
    connect(server, &QLocalServer::newConnection, this, [server] {
        if (QLocalSocket *connection = server->nextPendingConnection())
            connection->deleteLater();
    });
}

void MarluneApplication::registerQmlTypes()
{
    const char *onlyEnums = "Error: only enums";
    for (const char *name : { "ProtocolEnum", "TransportProto", "ServiceType" })
        qmlRegisterUncreatableMetaObject(
            marlune::ProtocolEnumNS::staticMetaObject, "ProtocolEnum", 1, 0, name, QString::fromLatin1(onlyEnums));
    qmlRegisterUncreatableMetaObject(
        Vpn::staticMetaObject, "ConnectionState", 1, 0, "ConnectionState", QString::fromLatin1(onlyEnums));
    qmlRegisterUncreatableMetaObject(
        PageLoader::staticMetaObject, "PageEnum", 1, 0, "PageEnum", QString::fromLatin1(onlyEnums));
    qmlRegisterType<WindowCorners>("WindowShape", 1, 0, "WindowCorners");
    qmlRegisterUncreatableType<WindowExposure>(
        "WindowShape", 1, 0, "WindowExposure", QStringLiteral("Error: only attached to an item"));
    qmlRegisterType<ServerFilterModel>("ServerFilter", 1, 0, "ServerFilterModel");
    qmlRegisterType<GlobeView>("Globe", 1, 0, "GlobeView");
    qmlRegisterType<TunnelCord>("Globe", 1, 0, "TunnelCord");
}

void MarluneApplication::loadFonts()
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    const int oswald = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Oswald.ttf"));
    const QString family = QFontDatabase::applicationFontFamilies(oswald).value(0);
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Oswald-Light.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Regular.ttf"));

    QFont font(family, -1, -1, false);
    font.setWeight(QFont::ExtraLight);
    QGuiApplication::setFont(font);
}

void MarluneApplication::parseCommandLine()
{
    // No options at all: anything that looks like one ends the process through the parser.
    m_parser.setApplicationDescription(QGuiApplication::applicationDisplayName());
    m_parser.process(*this);
}

void MarluneApplication::initEngine(const ClientPeers &peers)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();

    // Queued, so that the exit code is set once the event loop runs and not lost before it.
    const QUrl url(QString::fromLatin1(startUrl));
    connect(
        m_engine.get(), &QQmlApplicationEngine::objectCreated, this,
        [url](QObject *object, const QUrl &objectUrl) {
            if (!object && objectUrl == url)
                QCoreApplication::exit(-1);
        },
        Qt::QueuedConnection);

    m_engine->rootContext()->setContextProperty(QStringLiteral("Debug"), &Logger::instance());

    m_vpnConnection.reset(new VpnConnection(peers.serviceSocketDir));
    m_vpnConnection->moveToWorkerThread(&m_connectionThread);
    m_connectionThread.start();
    QMetaObject::invokeMethod(m_vpnConnection.get(), &VpnConnection::closeLeftoverTunnel, Qt::QueuedConnection);

    m_coreController = std::make_unique<CoreController>(m_vpnConnection, m_engine.get(), nullptr, peers.hosts);

    m_engine->load(url);

    if (m_engine->rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (window && m_coreController->settings()->value(QStringLiteral("startminimized")).toInt() > 0)
        window->showMinimized();
    // The stories need none of this: each picture in the .ico and the tray icon's sizes are decoded
    // and scaled as they are set, and the login form's page (with the Controls module) is compiled in
    // the background, so that opening it from the stories does not wait for that.
    runAfterFirstFrame(window, this, [this] {
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/Marlune.ico")));
        m_coreController->showTray();
        new QQmlComponent(
            m_engine.get(), QUrl(QString::fromLatin1(loginPageUrl)), QQmlComponent::Asynchronous, m_engine.get());
    });
}

void MarluneApplication::quitWithoutDisplay()
{
    // The display guard runs this on a thread of its own while the controllers' thread stands
    // still; the worker's own teardown closes the tunnel, and stopping it is safe from any thread.
    if (m_coreController)
        m_coreController->prepareToQuitWithoutEventLoop();
    m_connectionThread.quit();
    if (!m_connectionThread.wait(3000))
        qWarning("The connection thread did not stop, leaving without it");
}

void MarluneApplication::startUpdater()
{
    if (m_coreController)
        m_coreController->startUpdater();
}
