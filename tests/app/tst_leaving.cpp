#include "clientenvironment.h"
#include "clientprocess.h"
#include "core/applicationsettingsmodel.h"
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
#include <csignal>
#include <memory>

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
// from kill, and the X display going away. Each is the whole client, signed in through the account
// API stand-in and connected through the service stand-in; each must close the tunnel and end
// with status 0, and none may leave a crash record.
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
    void displayLossIsNoCrash();

private:
    // Starts the client and waits for its tunnel to be up; the link it came up on, or 0.
    int startConnected(const QProcessEnvironment &environment);
    QList<QJsonObject> messagesOnLink(int link) const;
    QStringList crashFiles() const;
    QStringList sentEventNames();
    bool quitEventKept() const;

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

int TestLeaving::startConnected(const QProcessEnvironment &environment)
{
    const qsizetype before = m_service->received().size();
    m_client = std::make_unique<ClientProcess>(QStringLiteral(MARLUNE_STANDIN_CLIENT), environment);
    int link = 0;
    // Generous: the whole client starts, signs in and connects on a busy machine.
    const bool up = QTest::qWaitFor(
        [&] {
            // A status poll after the activation: the client has seen the tunnel come up.
            bool activated = false;
            for (const QJsonObject &message : m_service->received().mid(before)) {
                const QString type = message[QStringLiteral("type")].toString();
                if (type == QLatin1String("activate")) {
                    activated = true;
                    link = message[QStringLiteral("link")].toInt();
                } else if (activated && type == QLatin1String("status")
                    && message[QStringLiteral("link")].toInt() == link) {
                    return true;
                }
            }
            return false;
        },
        60000);
    if (!up) {
        qWarning().noquote() << "the client did not connect:" << m_client->log();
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

QStringList TestLeaving::crashFiles() const
{
    QStringList files;
    QDirIterator it(
        m_home.filePath(QStringLiteral("data/Marlune/sentry/app")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.removeIf([](const QString &path) {
        return !path.contains(QLatin1String("/crashes/")) && !path.contains(QLatin1String("/pending/"));
    });
    return files;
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
    QVERIFY2(m_client->process().exitCode() == 0, qPrintable(m_client->log()));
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
    QVERIFY2(crashFiles().isEmpty(), qPrintable(crashFiles().join(u' ')));
}

void TestLeaving::displayLossIsNoCrash()
{
    // An X server of this test's own, on a display number it picks itself.
    QProcess xserver;
    xserver.setProgram(QStringLiteral("Xvfb"));
    xserver.setArguments({ QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    xserver.start();
    QVERIFY2(xserver.waitForStarted(10000), "Xvfb did not start");
    QString display;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     display += QString::fromLatin1(xserver.readAllStandardOutput());
                     return display.endsWith(u'\n');
                 },
                 30000),
        "Xvfb named no display");

    QProcessEnvironment environment = m_environment;
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", u':' + display.trimmed());
    // Under AddressSanitizer a client that renders with Mesa runs as the display tests do: a walk of
    // the stack by unwind tables at each allocation hangs on the tables the driver registers.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS"))
                + QStringLiteral(":detect_leaks=0:fast_unwind_on_malloc=1"));
    const int link = startConnected(environment);
    QVERIFY(link != 0);

    xserver.kill();
    QVERIFY(xserver.waitForFinished(10000));
    QVERIFY2(m_client->finish(60000), "the client kept running without its display");
    // The log's end says where the client went down.
    if (m_client->process().exitStatus() != QProcess::NormalExit)
        qWarning().noquote() << "signal" << m_client->process().exitCode() << m_client->log().right(3000);
    QVERIFY2(m_client->process().exitStatus() == QProcess::NormalExit, "the client crashed without its display");
    QCOMPARE(m_client->process().exitCode(), 0);
    QVERIFY2(m_client->log().contains("The display connection was lost"), qPrintable(m_client->log()));

    QStringList types;
    for (const QJsonObject &message : messagesOnLink(link))
        types << message[QStringLiteral("type")].toString();
    QVERIFY2(types.contains(QStringLiteral("deactivate")), qPrintable(types.join(u' ')));
    QVERIFY2(crashFiles().isEmpty(), qPrintable(crashFiles().join(u' ')));
}

QTEST_MAIN(TestLeaving)
#include "tst_leaving.moc"
