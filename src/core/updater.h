#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// The newest "sparkle:version" of an appcast, element text or enclosure attribute; empty when it
// has none.
QString latestVersionInFeed(const QByteArray &bytes);

// The client's side of the update framework: sets it up once after start-up, offers the user's
// check, and passes on the framework's request to quit for an install. When the framework has
// found an update it reads the appcast itself for the offered version.
class Updater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    // An empty origin or key is the build's; tests point them at a stand-in.
    explicit Updater(QObject *parent = nullptr, const QUrl &updateOrigin = {}, const QByteArray &publicKey = {});
    ~Updater() override;

    bool available() const { return true; }

    void start();
    Q_INVOKABLE void checkForUpdates();

signals:
    void shutdownRequested();
    void updatePromptShown(const QString &fromVersion, const QString &toVersion);

private:
    void fetchFeedVersion();
    void emitShutdownRequested();

    // The framework's callbacks: they run on its thread and only log or queue work to the updater.
    static void onError();
    static int canShutdown();
    static void onShutdownRequest();
    static void onUpdateFound();
    static void onNoUpdate();
    static void invokeQueued(void (Updater::*method)());

    bool m_started = false;
    QByteArray m_appcastUrl;
    QNetworkAccessManager *m_feedManager = nullptr;
    const QUrl m_updateOrigin;
    const QByteArray m_publicKey;
};
