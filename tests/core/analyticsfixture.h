#pragma once

#include "core/analytics.h"
#include "core/analyticsevent.h"
#include "core/applicationsettingsmodel.h"
#include "standinprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

inline const QString aliceDigest = QStringLiteral("ff8d9819fc0e12bf0d24892e45987e249a28dce836a85cad60e28eaaa8c6d976");

// Returns the names in queue order; an entry without a string "event" field gives an empty string,
// so the list length always matches the array.
inline QStringList eventNames(const QJsonArray &events)
{
    QStringList names;
    for (const QJsonValue &event : events)
        names << event.toObject().value(QStringLiteral("event")).toString();
    return names;
}

// Analytics against the events endpoint stand-in: one stand-in for the test programme, an empty
// data folder and a fresh settings store for every test function.
class AnalyticsFixture
{
protected:
    // From initTestCase and init.
    void startEventsServer()
    {
        // No session bus: the settings' colour scheme must not depend on the desktop running the tests.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        // QVERIFY only returns from this helper, so a failed temporary folder leaves the server
        // unstarted and the test marked failed.
        QVERIFY(m_home.isValid());
        // The data and settings of every test then live under this throwaway home, not the real
        // one.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // This must come before any call to dataFolder, or the writable locations would point at
        // the real application data.
        QStandardPaths::setTestModeEnabled(true);
        m_server = std::make_unique<StandInProcess>(
            StandInProcess::python(), QStringList { StandInProcess::supportFile("events_server.py") });
        QVERIFY2(m_server->start(), qPrintable(m_server->output()));
    }

    void prepare()
    {
        // Each test then starts with no state file and no other data file left by the test before.
        QDir(dataFolder()).removeRecursively();
        m_server->clearJournal();
        // Sends every scenario key the tests set, each as null, so a status, reply list or event
        // limit set by one test does not shape the next.
        const QJsonObject reset { { QStringLiteral("status"), QJsonValue::Null },
            { QStringLiteral("retry_after"), QJsonValue::Null }, { QStringLiteral("body"), QJsonValue::Null },
            { QStringLiteral("action"), QJsonValue::Null }, { QStringLiteral("max_events"), QJsonValue::Null },
            { QStringLiteral("replies"), QJsonValue::Null } };
        QVERIFY(m_server->setScenario(reset));
        // The model is built after the folder is wiped, so it starts from an empty data folder.
        m_settings.reset(new ApplicationSettingsModel());
    }

    // Called from cleanup; a test that still needs the model must keep its own reference.
    void release() { m_settings.reset(); }

    QString dataFolder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    // The file where analytics keeps its queue, last version and first-open flag.
    QString statePath() const { return dataFolder() + QStringLiteral("/analytics.json"); }

    std::unique_ptr<Analytics> makeAnalytics()
    {
        // Requires prepare and startEventsServer first, since both m_settings and m_server are
        // used here.
        return std::make_unique<Analytics>(m_settings, nullptr, m_server->origin());
    }

    // A state file as an earlier run left it, with events named "e0", "e1", ...
    void seedState(int events, const QString &lastVersion = QStringLiteral("3.3.0"), bool firstOpenSent = true)
    {
        // For example, seedState(2) writes
        // {"events":[{"event":"e0"},{"event":"e1"}],"last_version":"3.3.0","first_open_sent":true}.
        QJsonArray queue;
        for (int i = 0; i < events; ++i)
            queue.append(QJsonObject { { QStringLiteral("event"), QStringLiteral("e%1").arg(i) } });
        writeState(QJsonDocument(
            QJsonObject { { QStringLiteral("events"), queue }, { QStringLiteral("last_version"), lastVersion },
                { QStringLiteral("first_open_sent"), firstOpenSent } })
                       .toJson(QJsonDocument::Compact));
    }

    void writeState(const QByteArray &content)
    {
        QFile file(statePath());
        // The folder is not created here, so this relies on something having made the data folder
        // since prepare removed it.
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        file.write(content);
    }

    QJsonObject readState()
    {
        QFile file(statePath());
        // A missing or unreadable file gives an empty object, so field reads fall back to their
        // defaults.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Invalid JSON, or JSON that is not an object, also gives an empty object.
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QJsonArray eventRequests()
    {
        QJsonArray requests;
        for (const QJsonValue &entry : m_server->journal()) {
            if (entry.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/v1/events"))
                requests.append(entry);
        }
        return requests;
    }

    QList<QJsonArray> batches()
    {
        QList<QJsonArray> result;
        // A request whose parsed body has no "events" array yields an empty array, which keeps the
        // list the same length as eventRequests.
        for (const QJsonValue &request : eventRequests())
            result << request.toObject()
                          .value(QStringLiteral("json"))
                          .toObject()
                          .value(QStringLiteral("events"))
                          .toArray();
        return result;
    }

    // For example, two posts of three events and one event give {3, 1}.
    QList<int> batchSizes()
    {
        QList<int> sizes;
        for (const QJsonArray &batch : batches())
            sizes << int(batch.size());
        return sizes;
    }

    void setAnswers(const QJsonArray &replies)
    {
        // Only the replies key is sent; the other scenario keys keep the nulls prepare set.
        QVERIFY(m_server->setScenario({ { QStringLiteral("replies"), replies } }));
    }

    // Must stay alive as long as the server and settings use it as HOME.
    QTemporaryDir m_home;
    std::unique_ptr<StandInProcess> m_server;
    // Shared so the same model can be handed to every Analytics a test builds.
    QSharedPointer<ApplicationSettingsModel> m_settings;
};
