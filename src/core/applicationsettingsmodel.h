#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlPropertyMap>
#include <QTimer>
#include <QVariantHash>
#include <future>
#include <optional>

// The client's configuration: one property per setting for the QML, kept encrypted for the current
// user in "AppSettings.json", beside the cached login reply "ServerSettings.json".
class ApplicationSettingsModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(bool darkTheme READ darkTheme NOTIFY darkThemeChanged)

public:
    ApplicationSettingsModel();
    ~ApplicationSettingsModel() override;

    bool darkTheme() const { return m_darkTheme; }

    // Every write of a setting goes through here, for its side effects.
    Q_INVOKABLE void update(const QString &key, const QVariant &value);
    Q_INVOKABLE void logout();
    Q_INVOKABLE bool updateServerSettings(const QJsonDocument &doc);
    // The same for the sign-in, which must not wait for a big catalogue to be written, nor have the
    // write take the processor from the page change that follows: the reply is the cached one at
    // once and is held in memory, and the file is written on a worker thread when the main page has
    // settled (writeHeldServerSettings), or a few seconds later when no main page comes. A new reply
    // or a sign-out drops a held one; whatever reads, replaces or removes the file waits for a
    // write under way first.
    void cacheServerSettings(const QJsonObject &reply);
    Q_INVOKABLE void writeHeldServerSettings();
    // How long a held reply waits for the main page; for the tests.
    void setServerSettingsHoldMs(int ms) { m_heldServerSettingsTimer.setInterval(ms); }
    // For a quit, on the thread that quits: a held reply is written there and then, and a write
    // under way ends. The destructor does the same.
    void flushServerSettings();

    // The cached login reply, or an empty document when there is none that can be read.
    QJsonDocument loadServerSettings() const;

    static QString appVersionShort();

public slots:
    // A property assigned from the QML: saved, nothing more.
    void valueUpdated(const QString &key, const QVariant &value);

signals:
    void recentsUpdated();
    void darkThemeChanged();
    void loggedOut();
    // A new login reply was cached: the one given, now in the file.
    void serverSettingsChanged(const QJsonObject &reply);

private:
    bool loadAppSettings();
    bool saveAppSettings();
    static QVariantHash defaultSettings();
    void clearAll();
    void ensureDeviceId();
    void addRecentServer(const QString &title);
    void forgetServerSettings();
    bool signedIn() const;
    void applyColorScheme();
    void updateDarkTheme();
    static bool encryptData(const QByteArray &plain, QByteArray &encrypted);
    static bool decryptData(const QByteArray &encrypted, QByteArray &plain);

    bool writeServerSettings(const QJsonDocument &doc) const;
    void waitForServerSettingsWrite() const;

    QString filePath(const QString &fileName) const;
    std::optional<QJsonObject> readEncryptedObject(const QString &fileName, const char *decryptFailure) const;
    bool writeFile(const QString &fileName, const QByteArray &data) const;

    const QString m_dataFolder;
    bool m_darkTheme = false;
    std::future<void> m_serverSettingsWrite;
    std::optional<QJsonObject> m_heldServerSettings;
    QTimer m_heldServerSettingsTimer;
};
