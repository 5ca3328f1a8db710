#include "clientenvironment.h"
#include "clientprocess.h"
#include "core/applicationsettingsmodel.h"
#include "displayserver.h"
#include "privatesessionbus.h"
#include "servicestandin.h"
#include "standinprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace {

const QString demoUser = QStringLiteral("demo@marlune.test");
const QString demoPassword = QStringLiteral("demo-password");

QString firstServerTitle()
{
    QFile file(StandInProcess::supportFile(QStringLiteral("fixtures/login_reply.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())[QStringLiteral("servers")][0][QStringLiteral("title")].toString();
}

} // namespace

// The client leaving in ways the user did not choose from its menu: a signal from the desktop or
// from kill, and the display (an X server or a Wayland compositor) going away. Each is the whole
// client, signed in through the account API stand-in and connected through the service stand-in;
// each must close the tunnel, keep the session's end and end with status 0, and none may leave a
// crash record. A display that goes while the client starts ends it cleanly too.
class TestLeaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void signalEarlyInTheStartQuitsInOrder_data();
    void signalEarlyInTheStartQuitsInOrder();
    void signalQuitsInOrder_data();
    void signalQuitsInOrder();
    void displayLossIsNoCrash_data();
    void displayLossIsNoCrash();
    void displayGoneDuringStartIsNoCrash();
    void displayGoneAsTheClientConnectsIsNoCrash_data();
    void displayGoneAsTheClientConnectsIsNoCrash();
    void noXConnectionWhenThePlatformIsWayland();

private:
    // Starts the client and waits for its tunnel to be up, seen by that many of the worker's
    // status polls; the link it came up on, or 0.
    int startConnected(const QProcessEnvironment &environment, int statusPolls = 1);
    QList<QJsonObject> messagesOnLink(int link) const;
    QStringList crashFiles(const QString &home) const;
    QString logFile() const;
    QStringList sentEventNames();
    bool quitEventKept() const;
    // A signed-out client of its own in that home, talking to this test's stand-ins.
    QProcessEnvironment freshClientEnvironment(const QString &home) const;
    // Why a client that started while its display went fails the start's leave, or empty: it must
    // end either way with its own status and line, and with no crash record.
    QString startLeaveFault(ClientProcess &client, const QString &home) const;

    // The session's bus, as a desktop has one: without it the D-Bus library forks a helper at each
    // client's start to look for one on the display, and a fork beside running threads can hang.
    PrivateSessionBus m_sessionBus;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::unique_ptr<StandInProcess> m_accountApi;
    std::unique_ptr<StandInProcess> m_events;
    std::unique_ptr<ServiceStandIn> m_service;
    std::unique_ptr<ClientProcess> m_client;
};

void TestLeaving::initTestCase()
{
    QVERIFY2(m_home.isValid(), "no temporary home folder");
    QVERIFY2(m_sessionBus.start(), qPrintable(m_sessionBus.error()));

    m_accountApi = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_accountApi->start(), qPrintable(m_accountApi->output()));
    m_events = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("events_server.py")) });
    QVERIFY2(m_events->start(), qPrintable(m_events->output()));
    m_service
        = std::make_unique<ServiceStandIn>(QStringList { QStringLiteral("--scenario"), QStringLiteral("connects") });
    QVERIFY2(m_service->start(), qPrintable(m_service->output()));

    m_environment = clientEnvironment(m_home.path());
    QVERIFY2(!m_environment.isEmpty(), "no user folders for the client");
    // The settings below are written as the client will read them.
    for (const QString &variable : userFolderVariables())
        qputenv(qPrintable(variable), QFile::encodeName(m_environment.value(variable)));
    m_environment.insert("MARLUNE_STANDIN_API_ORIGIN", m_accountApi->origin().toString());
    m_environment.insert("MARLUNE_STANDIN_EVENTS_ORIGIN", m_events->origin().toString());
    m_environment.insert("MARLUNE_STANDIN_SERVICE_SOCKET_DIR", m_service->socketDir());

    // Signed in before, connecting by itself: the client comes up with its tunnel.
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    ApplicationSettingsModel settings;
    settings.update(QStringLiteral("username"), demoUser);
    settings.update(QStringLiteral("password"), demoPassword);
    settings.update(QStringLiteral("servername"), firstServerTitle());
    settings.update(QStringLiteral("autoconnect"), 1);
    settings.update(QStringLiteral("favouriteservers"), QStringList());
}

void TestLeaving::init()
{
    m_client.reset();
    // Each run's events on their own: none left over from the run before.
    m_events->clearJournal();
    QFile::remove(m_home.filePath(QStringLiteral("data/MarluneOrg/Marlune/analytics.json")));
}

int TestLeaving::startConnected(const QProcessEnvironment &environment, int statusPolls)
{
    const qsizetype before = m_service->received().size();
    m_client = std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_STANDIN_CLIENT), environment);
    int link = 0;
    // Generous: the whole client starts, signs in and connects on a busy machine.
    const bool up = QTest::qWaitFor(
        [&] {
            // A status poll after the activation: the client has seen the tunnel come up.
            bool activated = false;
            int polls = 0;
            for (const QJsonObject &message : m_service->received().mid(before)) {
                const QString type = message[QStringLiteral("type")].toString();
                if (type == QLatin1String("activate")) {
                    activated = true;
                    link = message[QStringLiteral("link")].toInt();
                } else if (activated && type == QLatin1String("status")
                    && message[QStringLiteral("link")].toInt() == link && ++polls == statusPolls) {
                    return true;
                }
            }
            return false;
        },
        60000);
    if (!up) {
        qWarning().noquote() << "the client did not connect; running:"
                             << (m_client->process().state() != QProcess::NotRunning) << "status"
                             << m_client->process().exitStatus() << m_client->process().exitCode() << m_client->log();
        return 0;
    }
    return link;
}

QList<QJsonObject> TestLeaving::messagesOnLink(int link) const
{
    QList<QJsonObject> messages;
    for (const QJsonObject &message : m_service->received()) {
        if (message[QStringLiteral("link")].toInt() == link)
            messages.append(message);
    }
    return messages;
}

QStringList TestLeaving::crashFiles(const QString &home) const
{
    QStringList files;
    QDirIterator it(
        QDir(home).filePath(QStringLiteral("data/Marlune/sentry/app")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.removeIf([](const QString &path) {
        return !path.contains(QLatin1String("/crashes/")) && !path.contains(QLatin1String("/pending/"));
    });
    return files;
}

QString TestLeaving::logFile() const
{
    QFile file(m_home.filePath(QStringLiteral("data/MarluneOrg/Marlune/application.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestLeaving::quitEventKept() const
{
    QFile file(m_home.filePath(QStringLiteral("data/MarluneOrg/Marlune/analytics.json")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QJsonValue &event : QJsonDocument::fromJson(file.readAll())[QStringLiteral("events")].toArray()) {
        if (event[QStringLiteral("event")].toString() == QLatin1String("disconnected")
            && event[QStringLiteral("properties")][QStringLiteral("reason")].toString() == QLatin1String("app_quit"))
            return true;
    }
    return false;
}

QStringList TestLeaving::sentEventNames()
{
    QStringList names;
    for (const QJsonValue &request : m_events->journal()) {
        for (const QJsonValue &event : request[QStringLiteral("json")][QStringLiteral("events")].toArray()) {
            const QString name = event[QStringLiteral("event")].toString();
            if (name == QLatin1String("disconnected"))
                names << name + u':' + event[QStringLiteral("properties")][QStringLiteral("reason")].toString();
            else
                names << name;
        }
    }
    return names;
}

void TestLeaving::signalEarlyInTheStartQuitsInOrder_data()
{
    // Counted from the moment the application object loads its platform plugin: main runs by then,
    // and the loading of the libraries before it, where a signal still ends any process, is over.
    QTest::addColumn<int>("delayMs");
    for (const int delayMs : { 0, 5, 20, 50, 100, 200, 400, 700, 1000, 1500, 2000 })
        QTest::newRow(qPrintable(QStringLiteral("%1 ms after the application object begins").arg(delayMs))) << delayMs;
}

void TestLeaving::signalEarlyInTheStartQuitsInOrder()
{
    QFETCH(int, delayMs);
    const qsizetype before = m_service->received().size();
    m_client = std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_STANDIN_CLIENT), m_environment);
    QVERIFY2(m_client->process().waitForStarted(10000), "the client did not start");
    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_client->process().processId()));
    QDeadlineTimer deadline(30000);
    bool pluginLoaded = false;
    while (!pluginLoaded && !deadline.hasExpired() && maps.open(QIODevice::ReadOnly)) {
        pluginLoaded = maps.readAll().contains("/platforms/libq");
        maps.close();
    }
    QVERIFY2(pluginLoaded, "the client loaded no platform plugin");
    QTest::qWait(delayMs);

    QCOMPARE(::kill(pid_t(m_client->process().processId()), SIGTERM), 0);
    QVERIFY2(m_client->finish(60000), "the client did not end after the signal");
    QVERIFY2(m_client->process().exitStatus() == QProcess::NormalExit, "the signal ended the client at once");
    // A sanitizer's report at exit is only in the log: shown line by line, which no message cap cuts.
    if (m_client->process().exitCode() != 0) {
        for (const QString &line : m_client->log().split(u'\n'))
            qInfo().noquote() << "client:" << line;
    }
    QCOMPARE(m_client->process().exitCode(), 0);
    // The start ran to its end and the event loop then quit.
    QVERIFY2(m_client->log().contains("Started Marlune version"), qPrintable(m_client->log()));
    QVERIFY2(m_client->log().contains("Quitting on SIGTERM"), qPrintable(m_client->log()));
    QVERIFY2(!m_client->log().contains("did not finish in time"), qPrintable(m_client->log()));

    // Whatever the start had reached: a tunnel it brought up is closed again.
    for (const QJsonObject &message : m_service->received().mid(before)) {
        if (message[QStringLiteral("type")].toString() != QLatin1String("activate"))
            continue;
        const int link = message[QStringLiteral("link")].toInt();
        QStringList types;
        for (const QJsonObject &onLink : messagesOnLink(link))
            types << onLink[QStringLiteral("type")].toString();
        QVERIFY2(types.contains(QStringLiteral("deactivate")), qPrintable(types.join(u' ')));
    }
}

void TestLeaving::signalQuitsInOrder_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, as kill and a desktop log-out send") << int(SIGTERM);
    QTest::newRow("SIGINT, as Ctrl+C sends") << int(SIGINT);
    QTest::newRow("SIGHUP, as a closed terminal sends") << int(SIGHUP);
}

void TestLeaving::signalQuitsInOrder()
{
    QFETCH(int, signal);
    const int link = startConnected(m_environment);
    QVERIFY(link != 0);

    QCOMPARE(::kill(pid_t(m_client->process().processId()), signal), 0);
    QVERIFY2(m_client->finish(30000), "the client did not end after the signal");
    QVERIFY2(m_client->process().exitStatus() == QProcess::NormalExit, "the signal ended the client at once");
    // A sanitizer's report at exit is only in the log: shown line by line, which no message cap cuts.
    if (m_client->process().exitCode() != 0) {
        for (const QString &line : m_client->log().split(u'\n'))
            qInfo().noquote() << "client:" << line;
    }
    QCOMPARE(m_client->process().exitCode(), 0);

    QStringList types;
    for (const QJsonObject &message : messagesOnLink(link))
        types << message[QStringLiteral("type")].toString();
    QVERIFY2(types.contains(QStringLiteral("deactivate")), qPrintable(types.join(u' ')));
    QVERIFY2(!m_client->log().contains("did not finish in time"), qPrintable(m_client->log()));
    // The session's end went out with the quit's last send or, when the events endpoint was slow
    // to answer, waits in the analytics state for the next start: it is not lost.
    QVERIFY2(sentEventNames().contains(QStringLiteral("disconnected:app_quit")) || quitEventKept(),
        qPrintable(sentEventNames().join(u' ')));
    QVERIFY2(crashFiles(m_home.path()).isEmpty(), qPrintable(crashFiles(m_home.path()).join(u' ')));
}

void TestLeaving::displayLossIsNoCrash_data()
{
    QTest::addColumn<DisplayServer::Kind>("kind");
    QTest::newRow("the X server ends") << DisplayServer::Kind::X;
    QTest::newRow("the Wayland compositor ends") << DisplayServer::Kind::Wayland;
}

void TestLeaving::displayLossIsNoCrash()
{
    QFETCH(DisplayServer::Kind, kind);
    DisplayServer server(kind);
    QVERIFY2(server.start(), qPrintable(server.output()));

    QProcessEnvironment environment = m_environment;
    server.addTo(environment);
    // Under AddressSanitizer a client that renders with Mesa runs as the display tests do: a walk of
    // the stack by unwind tables at each allocation hangs on the tables the driver registers.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS"))
                + QStringLiteral(":detect_leaks=0:fast_unwind_on_malloc=1"));
    // The worker sees the tunnel first; a poll period later the GUI thread, where the session is
    // counted, has seen it too. A display lost before that ends no session.
    const int link = startConnected(environment, 2);
    QVERIFY2(link != 0, qPrintable(server.output()));

    QVERIFY(server.kill());
    QVERIFY2(m_client->finish(60000), "the client kept running without its display");
    // The log's end says where the client went down.
    if (m_client->process().exitStatus() != QProcess::NormalExit)
        qWarning().noquote() << "signal" << m_client->process().exitCode() << m_client->log().right(3000);
    QVERIFY2(m_client->process().exitStatus() == QProcess::NormalExit, "the client crashed without its display");
    if (m_client->process().exitCode() != 0)
        qWarning().noquote() << m_client->log().right(3000);
    QCOMPARE(m_client->process().exitCode(), 0);
    // The leave's lines reach the log file, not only standard error.
    QVERIFY2(logFile().contains("The display connection was lost"), qPrintable(logFile().right(3000)));

    QStringList types;
    for (const QJsonObject &message : messagesOnLink(link))
        types << message[QStringLiteral("type")].toString();
    QVERIFY2(types.contains(QStringLiteral("deactivate")), qPrintable(types.join(u' ')));
    const bool sessionEndKept = sentEventNames().contains(QStringLiteral("disconnected:app_quit")) || quitEventKept();
    // The log's end says how far the leave came, line by line, which no message cap cuts.
    if (!sessionEndKept) {
        const QStringList lines = logFile().split(u'\n');
        for (const QString &line : lines.mid(std::max<qsizetype>(0, lines.size() - 60)))
            qInfo().noquote() << "client:" << line;
    }
    QVERIFY2(sessionEndKept, qPrintable(sentEventNames().join(u' ')));
    QVERIFY2(crashFiles(m_home.path()).isEmpty(), qPrintable(crashFiles(m_home.path()).join(u' ')));
}

void TestLeaving::displayGoneDuringStartIsNoCrash()
{
    // Each run is a client of its own, signed out, with its own home and its own X server, which is
    // killed that long after the client's exec: the moments spread over the whole start, from
    // before the display is opened to the window's first frames. A few run at once.
    constexpr int runs = 32;
    constexpr int lastMomentMs = 3000;
    constexpr int runsAtOnce = 4;
    struct Run
    {
        int momentMs = 0;
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<DisplayServer> server;
        std::unique_ptr<ClientProcess> client;
    };

    for (int first = 0; first < runs; first += runsAtOnce) {
        std::vector<Run> batch;
        std::vector<QProcessEnvironment> environments;
        for (int index = first; index < std::min(runs, first + runsAtOnce); ++index) {
            Run run;
            run.momentMs = index * lastMomentMs / (runs - 1);
            run.home = std::make_unique<QTemporaryDir>();
            QVERIFY(run.home->isValid());
            QProcessEnvironment environment = freshClientEnvironment(run.home->path());
            QVERIFY2(!environment.isEmpty(), "no user folders for the client");
            run.server = std::make_unique<DisplayServer>(DisplayServer::Kind::X);
            QVERIFY2(run.server->start(), qPrintable(run.server->output()));
            run.server->addTo(environment);
            environments.push_back(environment);
            batch.push_back(std::move(run));
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            Run &run = batch[i];
            run.client = std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_STANDIN_CLIENT), environments[i]);
            QVERIFY2(run.client->process().waitForStarted(30000), "the client did not start");
            QTimer::singleShot(run.momentMs, &run.client->process(), [server = run.server.get()] { server->kill(); });
        }
        // The kills are timers: the wait runs the event loop.
        // Generous: on a busy machine the start alone can take many seconds. Each run says below
        // whether its client ended.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                return std::all_of(batch.cbegin(), batch.cend(),
                    [](const Run &run) { return run.client->process().state() == QProcess::NotRunning; });
            },
            90000));
        for (Run &run : batch) {
            const QString moment = QStringLiteral("X server killed %1 ms after the client's start: ").arg(run.momentMs);
            const QString fault = startLeaveFault(*run.client, run.home->path());
            QVERIFY2(fault.isEmpty(), qPrintable(moment + fault));
        }
    }
}

QProcessEnvironment TestLeaving::freshClientEnvironment(const QString &home) const
{
    QProcessEnvironment environment = clientEnvironment(home);
    if (environment.isEmpty())
        return environment;
    for (const char *variable :
        { "MARLUNE_STANDIN_API_ORIGIN", "MARLUNE_STANDIN_EVENTS_ORIGIN", "MARLUNE_STANDIN_SERVICE_SOCKET_DIR" })
        environment.insert(QLatin1String(variable), m_environment.value(QLatin1String(variable)));
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS"))
                + QStringLiteral(":detect_leaks=0:fast_unwind_on_malloc=1"));
    return environment;
}

QString TestLeaving::startLeaveFault(ClientProcess &client, const QString &home) const
{
    const bool ended = client.finish(0);
    const QString log = client.log();
    if (!ended)
        return QStringLiteral("the client kept running: ") + log.right(3000);
    if (client.process().exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the client crashed: ") + log.right(3000);
    // Gone before the client could open it, or lost once it had: either is said, and ends with its
    // own status.
    const bool lost = client.process().exitCode() == 0 && log.contains("The display connection was lost");
    const bool notOpened = client.process().exitCode() == 1 && log.contains("The display could not be opened");
    if (!lost && !notOpened)
        return QStringLiteral("status %1: ").arg(client.process().exitCode()) + log.right(3000);
    if (!crashFiles(home).isEmpty())
        return QStringLiteral("crash records: ") + crashFiles(home).join(u' ');
    return {};
}

void TestLeaving::displayGoneAsTheClientConnectsIsNoCrash_data()
{
    // The start's own watch connects first, the platform second: the moment that each opens is
    // the moment the display can go while the application is being built, where only the watch
    // sees it.
    QTest::addColumn<DisplayServer::Kind>("kind");
    QTest::addColumn<int>("connection");
    QTest::newRow("the X server, as the first connection opens") << DisplayServer::Kind::X << 1;
    QTest::newRow("the X server, as the second connection opens") << DisplayServer::Kind::X << 2;
    QTest::newRow("the Wayland compositor, as the first connection opens") << DisplayServer::Kind::Wayland << 1;
    QTest::newRow("the Wayland compositor, as the second connection opens") << DisplayServer::Kind::Wayland << 2;
}

void TestLeaving::displayGoneAsTheClientConnectsIsNoCrash()
{
    QFETCH(DisplayServer::Kind, kind);
    QFETCH(int, connection);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = freshClientEnvironment(home.path());
    QVERIFY2(!environment.isEmpty(), "no user folders for the client");
    DisplayServer server(kind);
    QVERIFY2(server.start(), qPrintable(server.output()));
    server.addTo(environment);

    ClientProcess client(QStringLiteral(MARLUNE_STANDIN_CLIENT), environment);
    QVERIFY2(client.process().waitForStarted(30000), "the client did not start");
    const pid_t processId = pid_t(client.process().processId());
    // Looked at closely, as the start goes on meanwhile; a client that makes fewer connections
    // loses its display once it runs. The client stands still from the moment that connection is
    // seen until the server has gone, so that it meets the loss right there, however busy the
    // machine.
    QDeadlineTimer deadline(30000);
    while (server.connectionsSeen() < connection && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QCOMPARE(::kill(processId, SIGSTOP), 0);
    QVERIFY(server.kill());
    QCOMPARE(::kill(processId, SIGCONT), 0);
    QVERIFY2(client.finish(60000), "the client kept running without its display");
    const QString fault = startLeaveFault(client, home.path());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestLeaving::noXConnectionWhenThePlatformIsWayland()
{
    // A Wayland session with an X server beside it, as XWayland is: the framework picks Wayland by
    // itself, and the start's watch must go there too. A connection to X could start an XWayland.
    DisplayServer x(DisplayServer::Kind::X);
    QVERIFY2(x.start(), qPrintable(x.output()));
    DisplayServer wayland(DisplayServer::Kind::Wayland);
    QVERIFY2(wayland.start(), qPrintable(wayland.output()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = freshClientEnvironment(home.path());
    QVERIFY2(!environment.isEmpty(), "no user folders for the client");
    QProcessEnvironment xEnvironment;
    x.addTo(xEnvironment);
    wayland.addTo(environment);
    environment.insert(QStringLiteral("DISPLAY"), xEnvironment.value(QStringLiteral("DISPLAY")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));

    ClientProcess client(QStringLiteral(MARLUNE_STANDIN_CLIENT), environment);
    QVERIFY2(client.waitForLine(QStringLiteral("Started Marlune version")), qPrintable(client.log()));
    QVERIFY2(wayland.connectionsSeen() > 0, "the client did not run on Wayland");
    const qint64 processId = client.process().processId();
    QCOMPARE(::kill(pid_t(processId), SIGTERM), 0);
    QVERIFY2(client.finish(60000), "the client did not end after the signal");
    QVERIFY2(client.process().exitStatus() == QProcess::NormalExit && client.process().exitCode() == 0,
        qPrintable(client.log()));
    QVERIFY2(!x.clientProcessIds().contains(processId), qPrintable(x.output()));
}

QTEST_MAIN(TestLeaving)
#include "tst_leaving.moc"
