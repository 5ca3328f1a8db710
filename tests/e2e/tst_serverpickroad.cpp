#include "app/marluneapplication.h"
#include "connection/servermodel.h"
#include "connectionfixture.h"
#include "core/errorcodes.h"
#include "pagesession.h"
#include "servicestandin.h"
#include "ui/connectioncontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using State = Vpn::ConnectionState;

namespace {

const QString unresolvableTitle = QStringLiteral("Nowhere - Unresolvable");
// ".invalid" never resolves.
const QString unresolvableAddress = QStringLiteral("vpn.unresolvable.invalid");

} // namespace

// The window, signed in to the account API stand-in and connected through the service stand-in,
// while the user picks another server in the ways the window offers. What the window says and
// what the service holds are compared through the stand-in's journal, up to the quit.
class TestServerPickRoad : public QObject
{
    Q_OBJECT

public:
    explicit TestServerPickRoad(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void cleanup();

    void failedPickTakesTheOldTunnelDown_data();
    void failedPickTakesTheOldTunnelDown();

private:
    ConnectionController *connection() const;
    ServerModel *servers() const;
    bool openServerList();
    QQuickItem *rowInSight(const QString &title) const;
    void pick(const QString &source, const QString &title);
    int count(const QString &type) const;
    // Every link the client opened to the stand-in is closed: nothing more can come from it.
    bool allLinksClosed() const;

    MarluneApplication &m_app;
    std::unique_ptr<ServiceStandIn> m_service;
    std::unique_ptr<PageSession> m_session;
};

void TestServerPickRoad::initTestCase()
{
    PageSession::prepareProcess(m_app);
    trustServiceStandIn(5000);
}

void TestServerPickRoad::cleanup()
{
    m_session.reset();
    m_service.reset();
}

ConnectionController *TestServerPickRoad::connection() const
{
    return qobject_cast<ConnectionController *>(m_session->harness().contextObject("ConnectionController"));
}

ServerModel *TestServerPickRoad::servers() const
{
    return qobject_cast<ServerModel *>(m_session->harness().contextObject("ServerModel"));
}

bool TestServerPickRoad::openServerList()
{
    m_session->click(m_session->child(QStringLiteral("serverPill")));
    return QTest::qWaitFor(
        [this] {
            return m_session->currentPath() == m_session->pagePath(PageLoader::PageServers) && m_session->settled();
        },
        10000);
}

QQuickItem *TestServerPickRoad::rowInSight(const QString &title) const
{
    const QRectF window(QPointF(0, 0), m_session->harness().window()->size());
    // The list builds only the rows in view.
    QQuickItem *list = m_session->child(QStringLiteral("serverList"));
    if (!list)
        return nullptr;
    for (int index = 0; index < list->property("count").toInt(); ++index) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
        if (row && row->property("title").toString() == title
            && window.contains(row->mapRectToScene(row->boundingRect())))
            return row;
    }
    return nullptr;
}

// As the user picks: a row of the server list, a place on the globe, an entry of the tray menu.
void TestServerPickRoad::pick(const QString &source, const QString &title)
{
    if (source == QLatin1String("list")) {
        QVERIFY2(openServerList(), "the server list did not open");
        QQuickItem *field = m_session->child(QStringLiteral("searchField"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar character : QStringLiteral("unresolvable"))
            QTest::keyClick(m_session->harness().window(), character.toLatin1());
        // The list lays its rows out again after the search: click once the row is in sight.
        QTRY_VERIFY(rowInSight(title));
        m_session->click(rowInSight(title));
    } else if (source == QLatin1String("globe")) {
        QQuickItem *globe = m_session->child(QStringLiteral("globeView"));
        QVERIFY(globe);
        QVERIFY(QMetaObject::invokeMethod(globe, "placeChosen", Q_ARG(QString, title)));
    } else {
        servers()->setFavourites({ unresolvableAddress });
        const QString entry = m_session->harness().pageController()->menuEntryText(title);
        QAction *action = nullptr;
        for (QAction *candidate : m_session->harness().pageController()->trayMenu()->actions()) {
            if (candidate->text() == entry)
                action = candidate;
        }
        QVERIFY2(action, "the tray menu offers no entry for the server");
        action->trigger();
    }
}

int TestServerPickRoad::count(const QString &type) const
{
    return int(m_service->receivedTypes().count(type));
}

bool TestServerPickRoad::allLinksClosed() const
{
    int open = 0;
    for (const QJsonObject &entry : m_service->journal()) {
        const QString pipe = entry.value(QLatin1String("pipe")).toString();
        open += pipe == QLatin1String("open") ? 1 : pipe == QLatin1String("closed") ? -1 : 0;
    }
    return open == 0;
}

void TestServerPickRoad::failedPickTakesTheOldTunnelDown_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("server list") << "list";
    QTest::newRow("globe") << "globe";
    QTest::newRow("tray") << "tray";
}

// The user asked to leave the tunnel up: when the new server cannot even be tried, the old tunnel
// goes down too, so that the window's Disconnected is true of the service, and the quit has
// nothing left to close.
void TestServerPickRoad::failedPickTakesTheOldTunnelDown()
{
    QFETCH(QString, source);
    m_service = startService({});
    QVERIFY2(m_service, "the service stand-in did not start");
    m_session = std::make_unique<PageSession>(m_service->socketDir());
    m_session->harness().startConnectionThread();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    QTRY_VERIFY_WITH_TIMEOUT(
        m_session->currentPath() == m_session->pagePath(PageLoader::PageMain) && m_session->settled(), 30000);
    connection()->setServiceProgram(QStringLiteral("Marlune-service"));

    QJsonArray catalogue;
    for (const ServerItem &item : servers()->items()) {
        catalogue.append(QJsonObject { { "title", item.title }, { "address", item.address },
            { "flag", item.filenameFlag }, { "wgpubkey", item.wgpubkey } });
    }
    const ServerItem first = servers()->items().first();
    catalogue.append(QJsonObject { { "title", unresolvableTitle }, { "address", unresolvableAddress },
        { "flag", first.filenameFlag }, { "wgpubkey", first.wgpubkey } });
    servers()->setItems(catalogue);
    QVERIFY(servers()->selectServerByName(first.title));

    connection()->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(connection()->getCurrentConnectionState(), State::Connected, 20000);
    QTRY_VERIFY(m_service->tunnelUp());

    QList<marlune::ErrorCode> errors;
    QObject receiver;
    connect(connection(), &ConnectionController::connectionErrorOccurred, &receiver,
        [&errors](marlune::ErrorCode code) { errors.append(code); });
    pick(source, unresolvableTitle);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(servers()->currentItem().title, unresolvableTitle);

    // The lookup may take its time.
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 60000);
    QCOMPARE(errors.first(), marlune::ErrorCode::ApiConfigEmptyError);
    QTRY_COMPARE(connection()->getCurrentConnectionState(), State::Disconnected);
    QTRY_VERIFY(m_session->currentPath() == m_session->pagePath(PageLoader::PageMain) && m_session->settled());
    QCOMPARE(
        m_session->child(QStringLiteral("stateWord"))->property("text").toString(), QStringLiteral("Disconnected"));
    const QString errorLine = m_session->child(QStringLiteral("errorLine"))->property("text").toString();
    QVERIFY2(errorLine.endsWith(QStringLiteral("(1102)")), qPrintable(errorLine));
    QTRY_VERIFY2_WITH_TIMEOUT(
        !m_service->tunnelUp(), "the window says Disconnected while the service holds the old tunnel", 10000);
    QCOMPARE(count(QStringLiteral("deactivate")), 1);
    QCOMPARE(count(QStringLiteral("activate")), 1);

    // The client's quit: what is left to close is closed, and nothing more reaches the service.
    m_session->harness().core()->prepareToQuit();
    m_session.reset();
    QTRY_VERIFY_WITH_TIMEOUT(allLinksClosed(), 10000);
    QVERIFY(!m_service->tunnelUp());
    QCOMPARE(count(QStringLiteral("deactivate")), 1);
    QCOMPARE(count(QStringLiteral("activate")), 1);
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestServerPickRoad test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverpickroad.moc"
