#include "app/corecontroller.h"
#include "breach/breachscanner.h"
#include "connection/apiclient.h"
#include "connection/cryptomodel.h"
#include "connection/protocolenum.h"
#include "connection/servermodel.h"
#include "connection/subscriptioninfo.h"
#include "connection/vpnconnection.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/logger.h"
#include "core/platform/dataprotection.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <csignal>

namespace {

const QString demoUser = QStringLiteral("demo@marlune.test");
const QString demoPassword = QStringLiteral("demo-password");

QString loginReplyFile()
{
    return StandInProcess::supportFile(QStringLiteral("fixtures/login_reply.json"));
}

QJsonObject loginReply()
{
    QFile file(loginReplyFile());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// What of the account could be read off the profile: the typed sign-in, the VPN user name and
// password of the login reply, and every private and pre-shared key in it.
QStringList accountSecrets()
{
    const QJsonObject reply = loginReply();
    QStringList secrets { demoUser, demoPassword, reply[QStringLiteral("username")].toString(),
        reply[QStringLiteral("password")].toString() };
    for (const char *list : { "cryptoids", "obfsids" }) {
        for (const QJsonValue &key : reply[QLatin1String(list)].toArray())
            secrets << key[QStringLiteral("privatekey")].toString();
    }
    for (const char *settings : { "wgsettings", "awgsettings", "awg2settings" })
        secrets << reply[QLatin1String(settings)][QStringLiteral("psk")].toString();
    secrets.removeAll(QString());
    return secrets;
}

// Every file under the home folder, with what it holds as stored and, when it opens, decrypted.
QList<QPair<QString, QByteArray>> readableContents(const QString &home)
{
    QList<QPair<QString, QByteArray>> contents;
    QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stored = file.readAll();
        contents.append({ path, stored });
        QByteArray plain;
        int error = 0;
        if (platform::unprotectData(stored, plain, error))
            contents.append({ path + QStringLiteral(" (decrypted)"), plain });
    }
    return contents;
}

// The first secret found in any file, with where it was; empty when none is.
QString findSecret(const QString &home, const QStringList &secrets)
{
    for (const auto &[path, content] : readableContents(home)) {
        for (const QString &secret : secrets) {
            if (content.contains(secret.toUtf8()))
                return secret + QStringLiteral(" in ") + path;
        }
    }
    return {};
}

QString dataFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

// The settings as saved, decrypted; empty when there are none that open.
QJsonObject storedSettings()
{
    QFile file(dataFile(QStringLiteral("AppSettings.json")));
    QByteArray plain;
    int error = 0;
    if (!file.open(QIODevice::ReadOnly) || !platform::unprotectData(file.readAll(), plain, error))
        return {};
    return QJsonDocument::fromJson(plain).object();
}

template<typename T> T *published(QQmlApplicationEngine &engine, const char *name)
{
    return qobject_cast<T *>(engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject *>());
}

} // namespace

// Signing out on a shared profile: what the account left behind, against the account API and the
// events endpoint stand-ins.
class TestSignOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signOutLeavesNothingOfTheAccount();
    void signOutKilledAtEachStep();
    void cleanupTestCase();

private:
    TemporaryHome m_home;
    std::unique_ptr<StandInProcess> m_accountApi;
    std::unique_ptr<StandInProcess> m_events;
};

void TestSignOut::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The product's log goes to the data folder too: it is searched with the rest.
    qInstallMessageHandler(logMessageHandler);
    m_accountApi = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) });
    QVERIFY2(m_accountApi->start(), qPrintable(m_accountApi->output()));
    m_events = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("events_server.py")) });
    QVERIFY2(m_events->start(), qPrintable(m_events->output()));
}

void TestSignOut::signOutLeavesNothingOfTheAccount()
{
    const QStringList secrets = accountSecrets();
    QVERIFY2(secrets.size() > 4, "the login fixture has no keys");

    QQmlApplicationEngine engine;
    CoreController::Hosts hosts;
    hosts.apiOrigin = m_accountApi->origin();
    hosts.eventsOrigin = m_events->origin();
    CoreController core(QSharedPointer<VpnConnection>::create(), &engine, nullptr, hosts);
    auto *apiClient = published<ApiClient>(engine, "ApiClient");
    auto *settings = published<ApplicationSettingsModel>(engine, "ApplicationSettings");
    auto *analytics = published<Analytics>(engine, "Analytics");
    auto *subscription = published<SubscriptionInfo>(engine, "Subscription");
    auto *breachScanner = published<BreachScanner>(engine, "BreachScanner");
    auto *serverModel = published<ServerModel>(engine, "ServerModel");
    auto *cryptoModel = published<CryptoModel>(engine, "CryptoModel");
    QVERIFY(apiClient && settings && analytics && subscription && breachScanner && serverModel && cryptoModel);

    // Signed in, with everything the menu page asks for once it shows.
    QSignalSpy success(apiClient, &ApiClient::success);
    apiClient->fetchData(demoUser, demoPassword);
    QTRY_COMPARE_WITH_TIMEOUT(success.size(), 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(settings->contains(QStringLiteral("favouriteservers")), 15000);
    QSignalSpy subscriptionChanged(subscription, &SubscriptionInfo::changed);
    subscription->refreshIfNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(!subscriptionChanged.isEmpty(), 15000);
    breachScanner->refresh();
    analytics->track(QStringLiteral("sign_out_pressed"));
    analytics->saveState();
    QVERIFY2(!findSecret(m_home.path(), secrets).isEmpty(), "the search finds nothing even while signed in");

    // Sign out as the menu page does. The files are gone by the time anyone hears of it.
    QString leftWhenAnnounced = QStringLiteral("loggedOut was not emitted");
    connect(settings, &ApplicationSettingsModel::loggedOut, this,
        [&] { leftWhenAnnounced = findSecret(m_home.path(), secrets); });
    analytics->clearUser();
    subscription->reset();
    settings->logout();
    QVERIFY2(leftWhenAnnounced.isEmpty(), qPrintable(leftWhenAnnounced));
    const QString left = findSecret(m_home.path(), secrets);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    QVERIFY2(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                 + QStringLiteral("/ServerSettings.json")),
        "the cached login reply is still there");

    // The next person on this profile, while the account API cannot be reached: nothing of the
    // signed-out account serves them.
    QVERIFY(m_accountApi->setScenario({ { QStringLiteral("login"), QStringLiteral("close") } }));
    QSignalSpy failed(apiClient, &ApiClient::loginFailed);
    apiClient->fetchData(QStringLiteral("next@marlune.test"), QStringLiteral("next-password"));
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 15000);
    QCOMPARE(serverModel->rowCount(), 0);
    QCOMPARE(cryptoModel->rowCount(), 0);
    QVERIFY(apiClient->protocolSettings(marlune::Proto::WireGuard).isEmpty());
    QVERIFY(apiClient->protocolSettings(marlune::Proto::Awg).isEmpty());
    QVERIFY(apiClient->awg2Settings().isEmpty());
}

// A kill -9 after each step of the sign-out, then a start: the account is still signed in, or
// nothing of it can be read.
void TestSignOut::signOutKilledAtEachStep()
{
    const QStringList secrets = accountSecrets();
    QVERIFY2(secrets.size() > 4, "the login fixture has no keys");
    const QString vpnUser = loginReply().value(QLatin1String("username")).toString();

    int signedOutKills = 0;
    bool signOutEnded = false;
    for (int step = 1; !signOutEnded; ++step) {
        QVERIFY2(step < 50, "the sign-out never ended");
        m_home.clear();
        QProcess child;
        child.start(
            QStringLiteral(MARLUNE_SIGNOUT_CHILD), { loginReplyFile(), demoUser, demoPassword, QString::number(step) });
        QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
        signOutEnded = child.exitStatus() == QProcess::NormalExit;
        QVERIFY2(signOutEnded || child.exitCode() == SIGKILL,
            qPrintable(QStringLiteral("the child crashed at step %1: %2")
                           .arg(step)
                           .arg(QString::fromLocal8Bit(child.readAllStandardError()))));
        if (signOutEnded)
            QVERIFY2(child.exitCode() == 0 && child.readAllStandardOutput().contains("SIGNED OUT"),
                qPrintable(QStringLiteral("the child failed with %1: %2")
                               .arg(child.exitCode())
                               .arg(QString::fromLocal8Bit(child.readAllStandardError()))));

        // Between the kill and the next start: once the files say signed out, the keys are gone.
        const QJsonObject stored = storedSettings();
        if (stored.value(QLatin1String("username")).toString().isEmpty())
            QVERIFY2(!QFile::exists(dataFile(QStringLiteral("ServerSettings.json"))),
                qPrintable(QStringLiteral("killed at step %1: signed out beside the cached login reply").arg(step)));

        ApplicationSettingsModel started;
        if (!started.value(QStringLiteral("username")).toString().isEmpty()) {
            // The sign-out did not take: the client starts signed in and signs in again.
            QVERIFY2(!signOutEnded, "the whole sign-out left the account signed in");
            QVERIFY2(!signedOutKills,
                qPrintable(
                    QStringLiteral("killed at step %1: signed in again, where an earlier kill signed out").arg(step)));
            QCOMPARE(started.value(QStringLiteral("username")).toString(), vpnUser);
            continue;
        }
        if (!signOutEnded)
            ++signedOutKills;
        QVERIFY2(started.loadServerSettings().isEmpty(),
            qPrintable(QStringLiteral("killed at step %1: the start read the login reply").arg(step)));
        const QString left = findSecret(m_home.path(), secrets);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("killed at step %1: %2").arg(step).arg(left)));
    }
    QVERIFY2(signedOutKills > 0, "no kill fell after the reset was saved");
}

void TestSignOut::cleanupTestCase()
{
    qInstallMessageHandler(nullptr);
}

QTEST_MAIN(TestSignOut)
#include "tst_signout.moc"
