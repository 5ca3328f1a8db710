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
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using State = Vpn::ConnectionState;

namespace {

// Added to the catalogue beside the account API's servers; it borrows the first server's flag and
// key, so only its address differs.
const QString unresolvableTitle = QStringLiteral("Nowhere - Unresolvable");
// ".invalid" never resolves.
const QString unresolvableAddress = QStringLiteral("vpn.unresolvable.invalid");
// A server of the account API stand-in's list, on a loopback address.
const QString reachableTitle = QStringLiteral("Netherlands - Amsterdam");

} // namespace

// The window, signed in to the account API stand-in and connected through the service stand-in,
// while the user picks another server in the ways the window offers. What the window says and
// what the service holds are compared through the stand-in's journal, up to the quit.
class TestServerPickRoad : public QObject
{
    Q_OBJECT

public:
    // The application is owned by main and must outlive the test object.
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

    MarluneApplication &m_app;
    std::unique_ptr<ServiceStandIn> m_service;
    std::unique_ptr<PageSession> m_session;
};

// Runs once before all rows, so the process preparation is shared by every row.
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
    // Looked up by name on each call; qobject_cast gives null if the object is missing or of
    // another type.
    return qobject_cast<ConnectionController *>(m_session->harness().contextObject("ConnectionController"));
}

ServerModel *TestServerPickRoad::servers() const
{
    return qobject_cast<ServerModel *>(m_session->harness().contextObject("ServerModel"));
}

bool TestServerPickRoad::openServerList()
{
    // Waits up to ten seconds for the Servers page to be current and settled; false means it never
    // got there, and the caller fails the row.
    m_session->click(m_session->child(QStringLiteral("serverPill")));
    return QTest::qWaitFor(
        [this] {
            return m_session->currentPath() == m_session->pagePath(PageLoader::PageServers) && m_session->settled();
        },
        10000);
}

QQuickItem *TestServerPickRoad::rowInSight(const QString &title) const
{
    // A row counts only when its whole scene rectangle lies inside this rectangle, so a
    // half-hidden row is never clicked.
    const QRectF window(QPointF(0, 0), m_session->harness().window()->size());
    // The list builds only the rows in view.
    QQuickItem *list = m_session->child(QStringLiteral("serverList"));
    if (!list)
        return nullptr;
    // itemAtIndex gives null for rows the list has not built, and those are skipped.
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
        // Types only the title's last word in lower case, such as "amsterdam" for "Netherlands -
        // Amsterdam" or "unresolvable" for the unresolvable entry.
        for (const QChar character : title.section(QLatin1Char(' '), -1).toLower())
            QTest::keyClick(m_session->harness().window(), character.toLatin1());
        // The list lays its rows out again after the search: click once the row is in sight.
        QTRY_VERIFY(rowInSight(title));
        // Looked up again because QTRY_VERIFY keeps no result; the row found may be a different
        // item from the one checked.
        m_session->click(rowInSight(title));
    } else if (source == QLatin1String("globe")) {
        QQuickItem *globe = m_session->child(QStringLiteral("globeView"));
        QVERIFY(globe);
        // Calls the globe's placeChosen directly with the title instead of clicking a place, so
        // the road starts where a chosen place is handled.
        QVERIFY(QMetaObject::invokeMethod(globe, "placeChosen", Q_ARG(QString, title)));
    } else {
        // The chosen server's address is passed as the favourites before the tray menu entry is
        // looked for.
        for (const ServerItem &item : servers()->items()) {
            if (item.title == title)
                servers()->setFavourites({ item.address });
        }
        const QString entry = m_session->harness().pageController()->menuEntryText(title);
        QAction *action = nullptr;
        // If several entries share the text, the last one is triggered.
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

void TestServerPickRoad::failedPickTakesTheOldTunnelDown_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    const auto switchTo = [](const char *scenario) {
        return QStringList { QStringLiteral("--switch-scenario"), QLatin1String(scenario) };
    };
    // The three rows with the unresolvable host differ only in the road of the pick and all expect
    // this code.
    const int unresolvable = int(marlune::ErrorCode::ApiConfigEmptyError);
    QTest::newRow("host does not resolve, server list")
        << "list" << unresolvableTitle << "" << QStringList() << unresolvable;
    QTest::newRow("host does not resolve, globe")
        << "globe" << unresolvableTitle << "" << QStringList() << unresolvable;
    QTest::newRow("host does not resolve, tray") << "tray" << unresolvableTitle << "" << QStringList() << unresolvable;
    QTest::newRow("new pipe dropped on the activation")
        << "list" << reachableTitle << "" << switchTo("drop") << int(marlune::ErrorCode::TunnelBackendError);
    QTest::newRow("every link closed on the activation")
        << "globe" << reachableTitle << "" << switchTo("close-all") << int(marlune::ErrorCode::TunnelBackendError);
    QTest::newRow("new activation refused")
        << "tray" << reachableTitle << "" << switchTo("refuses") << int(marlune::ErrorCode::TunnelActivationError);
    QTest::newRow("no handshake") << "list" << reachableTitle << "" << switchTo("silent")
                                  << int(marlune::ErrorCode::HandshakeTimeoutError);
    QTest::newRow("pipe moved away") << "list" << reachableTitle << "pipe moved" << QStringList()
                                     << int(marlune::ErrorCode::MarluneServiceConnectionFailed);
    QTest::newRow("remote-object link gone")
        << "list" << reachableTitle << "ipc gone" << QStringList { QStringLiteral("--ipc-leaves") }
        << int(marlune::ErrorCode::MarluneServiceConnectionFailed);
}

// The user asked to leave the tunnel up: when the new server fails, however it fails, the old
// tunnel goes down too, through its own link where that still works, so that the window's
// Disconnected is true of the service, and the quit has nothing left to close.
void TestServerPickRoad::failedPickTakesTheOldTunnelDown()
{
    QFETCH(QString, source);
    QFETCH(QString, title);
    QFETCH(QString, road);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    m_service = startService(arguments);
    QVERIFY2(m_service, "the service stand-in did not start");
    m_session = std::make_unique<PageSession>(m_service->socketDir());
    m_session->harness().startConnectionThread();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    QTRY_VERIFY_WITH_TIMEOUT(
        m_session->currentPath() == m_session->pagePath(PageLoader::PageMain) && m_session->settled(), 30000);
    connection()->setServiceProgram(QStringLiteral("Marlune-service"));

    // The catalogue is rebuilt from the current items and passed back through setItems, with the
    // unresolvable server added at the end.
    QJsonArray catalogue;
    for (const ServerItem &item : servers()->items()) {
        catalogue.append(QJsonObject { { "title", item.title }, { "address", item.address },
            { "flag", item.filenameFlag }, { "wgpubkey", item.wgpubkey } });
    }
    const ServerItem first = servers()->items().first();
    catalogue.append(QJsonObject { { "title", unresolvableTitle }, { "address", unresolvableAddress },
        { "flag", first.filenameFlag }, { "wgpubkey", first.wgpubkey } });
    servers()->setItems(catalogue);
    // The first server is selected and connected, so the tunnel that must later go down is the
    // first server's.
    QVERIFY(servers()->selectServerByName(first.title));

    connection()->connectButtonPressed(QStringLiteral("button"));
    QTRY_COMPARE_WITH_TIMEOUT(connection()->getCurrentConnectionState(), State::Connected, 20000);
    QTRY_VERIFY(m_service->tunnelUp());

    if (road == QLatin1String("pipe moved")) {
        // Renaming the socket file leaves the tunnel up while the window can no longer reach the
        // service at its usual path.
        const QString pipe = QDir(m_service->socketDir()).filePath(QStringLiteral("MarluneDaemon"));
        QVERIFY(QFile::rename(pipe, pipe + QStringLiteral(".moved")));
    } else if (road == QLatin1String("ipc gone")) {
        QTRY_VERIFY(m_service->journal().contains(QJsonObject { { QStringLiteral("ipc"), QStringLiteral("gone") } }));
    }
    QList<marlune::ErrorCode> errors;
    // The lambda writes to errors through a reference; tying it to this local receiver removes the
    // connection when the function returns, before errors is destroyed.
    QObject receiver;
    connect(connection(), &ConnectionController::connectionErrorOccurred, &receiver,
        [&errors](marlune::ErrorCode code) { errors.append(code); });
    pick(source, title);
    // A failed QVERIFY inside pick returns only from pick, so the row must stop here on its own.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(servers()->currentItem().title, title);

    // The lookup may take its time.
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 60000);
    // Only the first error is compared, since a failing pick may report more than one.
    QCOMPARE(int(errors.first()), code);
    QTRY_COMPARE(connection()->getCurrentConnectionState(), State::Disconnected);
    QTRY_VERIFY(m_session->currentPath() == m_session->pagePath(PageLoader::PageMain) && m_session->settled());
    QCOMPARE(
        m_session->child(QStringLiteral("stateWord"))->property("text").toString(), QStringLiteral("Disconnected"));
    const QString errorLine = m_session->child(QStringLiteral("errorLine"))->property("text").toString();
    // The error line must end with the code in brackets; for example, code 12 gives a line ending
    // in "(12)".
    QVERIFY2(errorLine.endsWith(QStringLiteral("(%1)").arg(code)), qPrintable(errorLine));
    QTRY_VERIFY2_WITH_TIMEOUT(
        !m_service->tunnelUp(), "the window says Disconnected while the service holds the old tunnel", 10000);
    // The old link deactivated the tunnel, unless the service had closed it.
    const int oldLinkDeactivations = arguments.contains(QStringLiteral("close-all")) ? 0 : 1;
    QCOMPARE(m_service->receivedTypes(1).count(QStringLiteral("deactivate")), oldLinkDeactivations);
    // Activations counted before the quit, so the check below proves the quit brought no tunnel up
    // again.
    const int activations = count(QStringLiteral("activate"));

    // The client's quit: what is left to close is closed, and no tunnel comes up again.
    m_session->harness().core()->prepareToQuit();
    m_session.reset();
    // Every pipe link must close within ten seconds of the session going away.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->openPipeLinks(), 0, 10000);
    QVERIFY(!m_service->tunnelUp());
    QCOMPARE(count(QStringLiteral("activate")), activations);
    QCOMPARE(m_service->receivedTypes(1).count(QStringLiteral("deactivate")), oldLinkDeactivations);
}

int main(int argc, char **argv)
{
    // The application is built first, because the test object keeps a reference to it.
    MarluneApplication app(argc, argv);
    TestServerPickRoad test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serverpickroad.moc"
