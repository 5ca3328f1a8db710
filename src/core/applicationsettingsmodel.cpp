/*
 * Holds the app's settings as a QML property map, loaded from and saved to an encrypted
 * AppSettings.json in the app data folder, and manages a separately encrypted cache of the login
 * reply in ServerSettings.json. Every change through update or a QML write saves all stored keys
 * at once. A login reply is either written at once (updateServerSettings) or held in memory and
 * written later by a background task (cacheServerSettings). Each path that reads, replaces or
 * removes that file first waits for a running write. Sign-out resets the map to defaults but keeps
 * theme, language, globe, favourites and autostart, and deletes the cache.
 */
#include "core/applicationsettingsmodel.h"

#include "core/platform/colorschemewatcher.h"
#include "core/platform/dataprotection.h"
#include "core/savefile.h"
#include "core/utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QUuid>
#include <utility>

namespace {

constexpr QLatin1String appSettingsFile("AppSettings.json");
constexpr QLatin1String serverSettingsFile("ServerSettings.json");

constexpr QLatin1String serverNameKey("servername");
constexpr QLatin1String userNameKey("username");
constexpr QLatin1String passwordKey("password");
constexpr QLatin1String themeKey("theme");
constexpr QLatin1String languageKey("language");
constexpr QLatin1String globeKey("mainscreenglobe");
constexpr QLatin1String autostartKey("autostart");
constexpr QLatin1String deviceIdKey("deviceid");
constexpr QLatin1String favouritesKey("favouriteservers");
constexpr QLatin1String recentsKey("recentservers");

// Adding a sixth distinct server evicts the least recently used one.
constexpr int maxRecentServers = 5;
// How long a cached login reply waits for the main page to settle before it is written anyway: a
// sign-in answered after the user left the form brings no main page.
constexpr int heldServerSettingsMs = 5000;

// The settings the file keeps as text.
const QStringList &storedTextKeys()
{
    // Only these keys, plus recents and favourites, reach the file; a key missing here is lost at
    // the next start. appversion is rebuilt on every load instead.
    static const QStringList keys = {
        QStringLiteral("servername"),
        QStringLiteral("username"),
        QStringLiteral("password"),
        QStringLiteral("autoconnect"),
        QStringLiteral("startminimized"),
        QStringLiteral("autostart"),
        QStringLiteral("cryptoid"),
        QStringLiteral("wgcryptoid"),
        QStringLiteral("stealthconnection"),
        QStringLiteral("blockonlinethreats"),
        QStringLiteral("allowlocalconnections"),
        QStringLiteral("adblocker"),
        QStringLiteral("theme"),
        QStringLiteral("language"),
        QStringLiteral("mainscreenglobe"),
        QStringLiteral("deviceid"),
    };
    return keys;
}

// A switch set from QML may arrive as a boolean; the file keeps every switch as decimal text.
QString storedText(const QVariant &value)
{
    // Booleans become "1" or "0" and other types use toString, so an int 1 is also "1";
    // loadAppSettings reads them back with toInt.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

} // namespace

ApplicationSettingsModel::ApplicationSettingsModel()
    : QQmlPropertyMap(this, nullptr)
    , m_dataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
{
    // Direct, so a QML write is saved before the setter returns; the key and value are not used.
    connect(this, &QQmlPropertyMap::valueChanged, this, &ApplicationSettingsModel::valueUpdated, Qt::DirectConnection);
    m_heldServerSettingsTimer.setSingleShot(true);
    m_heldServerSettingsTimer.setInterval(heldServerSettingsMs);
    connect(&m_heldServerSettingsTimer, &QTimer::timeout, this, &ApplicationSettingsModel::writeHeldServerSettings);

    QDir folder(m_dataFolder);
    // The folder is created before its permissions are narrowed to the owner, so a first run gets
    // the same mode.
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    // The settings, the log and the analytics state are the user's alone; earlier builds made the
    // folder readable by everyone.
    QFile::setPermissions(m_dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    removeLeftoverSaveFiles(m_dataFolder, { appSettingsFile, serverSettingsFile });

    // A missing, undecryptable, unparsable or non-object file all start from defaults.
    const bool loaded = loadAppSettings();
    if (!loaded) {
        clearAll();
        insert(defaultSettings());
    }
    // The switch says what the desktop will do at log-on, whatever the file last said: the entry
    // can be removed by the desktop's own tools, or be there from an install.
    const int autostart = autostartEnabled() ? 1 : 0;
    // Saved when the file did not load or its autostart value disagrees with the system.
    if (!loaded || value(autostartKey).toInt() != autostart) {
        insert(autostartKey, autostart);
        saveAppSettings();
    }
    // A sign-out cut short, or a file put back by hand, can leave the cache beside a store that signs
    // nobody in: it goes before anything can read it.
    if (!signedIn())
        forgetServerSettings();
    // Runs after load or defaults, so every store leaves the constructor with a device id.
    ensureDeviceId();

    connect(ColorSchemeWatcher::instance(), &ColorSchemeWatcher::colorSchemeChanged, this,
        &ApplicationSettingsModel::updateDarkTheme);
    // Also sets the initial darkTheme, which Analytics reads for its theme properties.
    applyColorScheme();
}

ApplicationSettingsModel::~ApplicationSettingsModel()
{
    // Writes a held reply synchronously, so a reply still inside its delay is not lost.
    flushServerSettings();
}

void ApplicationSettingsModel::update(const QString &key, const QVariant &value)
{
    // The recent list is updated before the insert so the save below already contains it;
    // recentsUpdated follows the save.
    if (key == serverNameKey)
        addRecentServer(value.toString());
    insert(key, value);
    saveAppSettings();
    if (key == serverNameKey)
        emit recentsUpdated();
    if (key == themeKey)
        applyColorScheme();
    // The system log-on entry follows the stored switch.
    if (key == autostartKey)
        setAutostart(value.toBool());
}

void ApplicationSettingsModel::valueUpdated(const QString &key, const QVariant &value)
{
    Q_UNUSED(key);
    Q_UNUSED(value);
    saveAppSettings();
}

void ApplicationSettingsModel::logout()
{
    // The cache goes before the reset is saved: a sign-out cut short then leaves the account signed
    // in, to be signed out again, and never a signed-out store beside its keys.
    forgetServerSettings();

    // Values to keep are read before clearAll empties the map. globe is restored only if it had a
    // value, and favourites only if the key existed.
    const QVariant theme = value(themeKey);
    const QVariant language = value(languageKey);
    const QVariant globe = value(globeKey);
    const bool hadFavourites = contains(favouritesKey);
    const QVariant favourites = value(favouritesKey);

    clearAll();
    insert(defaultSettings());
    insert(themeKey, theme);
    insert(languageKey, language);
    if (globe.isValid())
        insert(globeKey, globe);
    // Blanked so ensureDeviceId generates a new id: a signed-out store gets a fresh device id.
    insert(deviceIdKey, QString());
    ensureDeviceId();
    if (hadFavourites)
        insert(favouritesKey, favourites);
    // Starting at log-on is the computer's, not the account's: the entry stays as the user left it,
    // and the switch goes on saying so.
    insert(autostartKey, autostartEnabled() ? 1 : 0);

    saveAppSettings();
    emit loggedOut();
}

void ApplicationSettingsModel::forgetServerSettings()
{
    // The cached login reply holds the account's keys and VPN password, and its key sits in the
    // same profile: once signed out nobody may open it, and a failed sign-in must not fall back to it.
    m_heldServerSettings.reset();
    // The pending write is awaited before removal, so a background write cannot recreate the file
    // after it is deleted.
    m_heldServerSettingsTimer.stop();
    waitForServerSettingsWrite();
    QFile file(filePath(serverSettingsFile));
    if (!file.exists())
        return;
    if (file.remove())
        qInfo() << "Removed the cached login reply";
    else
        qWarning() << "Could not remove the cached login reply:" << file.errorString();
}

bool ApplicationSettingsModel::signedIn() const
{
    // What the start needs to sign in by itself; the reset at sign-out empties both.
    return !value(userNameKey).toString().isEmpty() && !value(passwordKey).toString().isEmpty();
}

bool ApplicationSettingsModel::updateServerSettings(const QJsonDocument &doc)
{
    // Dropping a held reply and its timer keeps an older reply from overwriting this one later.
    // The write is synchronous, and listeners hear of it only if it succeeded.
    m_heldServerSettings.reset();
    m_heldServerSettingsTimer.stop();
    waitForServerSettingsWrite();
    if (!writeServerSettings(doc))
        return false;
    emit serverSettingsChanged(doc.object());
    return true;
}

void ApplicationSettingsModel::cacheServerSettings(const QJsonObject &reply)
{
    // A new reply replaces any held one and restarts the delay; listeners and loadServerSettings
    // see it at once, before any write.
    m_heldServerSettings = reply;
    m_heldServerSettingsTimer.start();
    emit serverSettingsChanged(reply);
}

void ApplicationSettingsModel::writeHeldServerSettings()
{
    if (!m_heldServerSettings)
        return;
    // Stops the timer for a direct call; the earlier write finishes before the next one starts, so
    // they cannot interleave.
    m_heldServerSettingsTimer.stop();
    waitForServerSettingsWrite();
    // The worker holds its own copy: the data is shared, and only read on both sides.
    const QJsonObject reply = *std::exchange(m_heldServerSettings, std::nullopt);
    m_serverSettingsWrite
        = std::async(std::launch::async, [this, reply] { writeServerSettings(QJsonDocument(reply)); });
}

void ApplicationSettingsModel::flushServerSettings()
{
    // A leave without a display runs this on a thread of its own, the GUI thread standing still:
    // the timer is not touched here.
    waitForServerSettingsWrite();
    // Writes synchronously on the calling thread.
    if (const std::optional<QJsonObject> held = std::exchange(m_heldServerSettings, std::nullopt))
        writeServerSettings(QJsonDocument(*held));
}

// Runs on the GUI thread or on the worker; touches nothing but the file.
bool ApplicationSettingsModel::writeServerSettings(const QJsonDocument &doc) const
{
    QByteArray encrypted;
    // An encryption failure returns false without a log line here; write failures are logged by
    // writeFile.
    if (!encryptData(doc.toJson(QJsonDocument::Indented), encrypted))
        return false;
    if (!writeFile(serverSettingsFile, encrypted))
        return false;
    qInfo() << "Server config JSON data saved" << QDir(filePath(serverSettingsFile));
    return true;
}

void ApplicationSettingsModel::waitForServerSettingsWrite() const
{
    // A future stays valid after waiting, so later calls return at once.
    if (m_serverSettingsWrite.valid())
        m_serverSettingsWrite.wait();
}

QJsonDocument ApplicationSettingsModel::loadServerSettings() const
{
    // A held reply wins over the file, which may still hold an older one. Any read failure gives
    // an empty document.
    if (m_heldServerSettings)
        return QJsonDocument(*m_heldServerSettings);
    waitForServerSettingsWrite();
    const std::optional<QJsonObject> object
        = readEncryptedObject(serverSettingsFile, "Failed to decrypt server config.");
    return object ? QJsonDocument(*object) : QJsonDocument();
}

QString ApplicationSettingsModel::appVersionShort()
{
    const QString version = QCoreApplication::applicationVersion();
    const QStringList parts = version.split(u'.');
    if (parts.size() < 3)
        return version;
    return parts.mid(0, 3).join(u'.');
}

bool ApplicationSettingsModel::loadAppSettings()
{
    const std::optional<QJsonObject> loaded = readEncryptedObject(appSettingsFile, "failed to decrypt data.");
    if (!loaded)
        return false;
    const QJsonObject &json = *loaded;

    const auto text = [&json](const char *key) { return json.value(QLatin1String(key)).toString(); };
    // Values are read as strings, so a JSON number instead of text gives 0 and a missing key gives
    // 0 or an empty string.
    const auto number = [&json](const char *key) { return json.value(QLatin1String(key)).toString().toInt(); };
    // Missing stealth and globe switches fall back to 1, matching the defaults; a present value is
    // read like any other number.
    const auto numberOrOne
        = [&json, &number](const char *key) { return json.contains(QLatin1String(key)) ? number(key) : 1; };

    insert(QStringLiteral("servername"), text("servername"));
    insert(QStringLiteral("username"), text("username"));
    insert(QStringLiteral("password"), text("password"));
    insert(QStringLiteral("autoconnect"), number("autoconnect"));
    insert(QStringLiteral("startminimized"), number("startminimized"));
    insert(QStringLiteral("autostart"), number("autostart"));
    insert(QStringLiteral("cryptoid"), text("cryptoid"));
    insert(QStringLiteral("wgcryptoid"), text("wgcryptoid"));
    insert(QStringLiteral("stealthconnection"), numberOrOne("stealthconnection"));
    insert(QStringLiteral("mainscreenglobe"), numberOrOne("mainscreenglobe"));
    insert(QStringLiteral("blockonlinethreats"), text("blockonlinethreats"));
    insert(QStringLiteral("allowlocalconnections"), number("allowlocalconnections"));
    insert(QStringLiteral("adblocker"), number("adblocker"));
    insert(QStringLiteral("theme"), number("theme"));
    insert(QStringLiteral("language"), text("language"));
    insert(QStringLiteral("appversion"), appVersionShort());
    insert(QStringLiteral("deviceid"), text("deviceid"));

    if (json.contains(favouritesKey)) {
        QStringList favourites;
        for (const QJsonValue &address : json.value(favouritesKey).toArray())
            favourites.append(address.toString());
        insert(favouritesKey, favourites);
    }

    QVariantMap recents;
    // Stored times are strings turned back into dates. A file without recents seeds the list with
    // the current server used now.
    if (json.contains(recentsKey)) {
        const QJsonObject stored = json.value(recentsKey).toObject();
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            recents.insert(it.key(), QVariant(it.value().toString()).toDateTime());
    } else if (const QString current = text("servername"); !current.isEmpty()) {
        recents.insert(current, QDateTime::currentDateTime());
    }
    insert(recentsKey, recents);

    qInfo() << "ApplicationSettings JSON config file loaded:" << QDir(filePath(appSettingsFile));
    return true;
}

bool ApplicationSettingsModel::saveAppSettings()
{
    QJsonObject json;
    for (const QString &key : storedTextKeys())
        json.insert(key, storedText(value(key)));

    const QVariant recents = value(recentsKey);
    // Recent times are written as their string form, which the load above reads back as dates.
    if (recents.typeId() == QMetaType::QVariantMap) {
        QJsonObject stored;
        const QVariantMap map = recents.toMap();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            stored.insert(it.key(), it.value().toString());
        json.insert(recentsKey, stored);
    }
    if (contains(favouritesKey))
        json.insert(favouritesKey, QJsonArray::fromStringList(value(favouritesKey).toStringList()));

    QByteArray encrypted;
    if (!encryptData(QJsonDocument(json).toJson(QJsonDocument::Indented), encrypted)) {
        qWarning() << "Data encryption failed";
        return false;
    }
    if (!writeFile(appSettingsFile, encrypted))
        return false;
    qInfo() << "Application config JSON data saved" << QDir(filePath(appSettingsFile));
    return true;
}

QVariantHash ApplicationSettingsModel::defaultSettings()
{
    return {
        { QStringLiteral("servername"), QString() },
        { QStringLiteral("username"), QString() },
        { QStringLiteral("password"), QString() },
        { QStringLiteral("autoconnect"), 0 },
        { QStringLiteral("startminimized"), 0 },
        { QStringLiteral("autostart"), 1 },
        { QStringLiteral("cryptoid"), QString() },
        { QStringLiteral("wgcryptoid"), QString() },
        { QStringLiteral("stealthconnection"), 1 },
        { QStringLiteral("blockonlinethreats"), 1 },
        { QStringLiteral("allowlocalconnections"), 0 },
        { QStringLiteral("adblocker"), 0 },
        { QStringLiteral("theme"), 0 },
        { QStringLiteral("language"), QString() },
        { QStringLiteral("mainscreenglobe"), 1 },
        { QStringLiteral("appversion"), appVersionShort() },
        { QStringLiteral("deviceid"), QString() },
        { QStringLiteral("recentservers"), QVariantMap() },
    };
}

void ApplicationSettingsModel::clearAll()
{
    // Clears the value under each key; callers insert the defaults right after.
    for (const QString &key : keys())
        clear(key);
}

void ApplicationSettingsModel::ensureDeviceId()
{
    // Only an empty id is replaced, and the new one is saved at once.
    if (!value(deviceIdKey).toString().isEmpty())
        return;
    insert(deviceIdKey, QUuid::createUuid().toString(QUuid::WithoutBraces));
    saveAppSettings();
}

void ApplicationSettingsModel::addRecentServer(const QString &title)
{
    const QVariant stored = value(recentsKey);
    // An empty title, or recents that are not a map, leave the list untouched.
    if (title.isEmpty() || stored.typeId() != QMetaType::QVariantMap)
        return;
    QVariantMap recents = stored.toMap();
    const QDateTime now = QDateTime::currentDateTime();

    // Only a new title evicts; a known title just gets its time refreshed. Example: five entries
    // and a new server remove the earliest used, and the new one makes five again.
    if (!recents.contains(title)) {
        while (recents.size() >= maxRecentServers) {
            auto oldest = recents.end();
            QDateTime bound = now;
            for (auto it = recents.begin(); it != recents.end(); ++it) {
                const QDateTime used = it.value().toDateTime();
                if (used < bound) {
                    bound = used;
                    oldest = it;
                }
            }
            // If no entry is earlier than now, the first key in order is removed so the loop still
            // ends.
            recents.erase(oldest == recents.end() ? recents.begin() : oldest);
        }
    }
    recents.insert(title, now);
    insert(recentsKey, recents);
}

void ApplicationSettingsModel::applyColorScheme()
{
    // 1 forces light, 2 forces dark, any other value follows the system.
    switch (value(themeKey).toInt()) {
    case 1:
        ColorSchemeWatcher::instance()->setColorScheme(QtCompat::ColorScheme::Light);
        break;
    case 2:
        ColorSchemeWatcher::instance()->setColorScheme(QtCompat::ColorScheme::Dark);
        break;
    default:
        ColorSchemeWatcher::instance()->setColorScheme(QtCompat::ColorScheme::Unknown);
    }
    updateDarkTheme();
}

void ApplicationSettingsModel::updateDarkTheme()
{
    bool dark = false;
    switch (value(themeKey).toInt()) {
    case 1:
        dark = false;
        break;
    case 2:
        dark = true;
        break;
    default:
        dark = ColorSchemeWatcher::instance()->colorScheme() == QtCompat::ColorScheme::Dark;
    }
    // darkThemeChanged goes out only when the resolved look actually changes.
    if (dark == m_darkTheme)
        return;
    m_darkTheme = dark;
    emit darkThemeChanged();
}

bool ApplicationSettingsModel::encryptData(const QByteArray &plain, QByteArray &encrypted)
{
    return platform::protectData(plain, encrypted);
}

bool ApplicationSettingsModel::decryptData(const QByteArray &encrypted, QByteArray &plain)
{
    int error = 0;
    if (platform::unprotectData(encrypted, plain, error))
        return true;
    // An error of 0 means the platform gave no code for the failure.
    if (error != 0)
        qWarning().noquote() << QStringLiteral("Error in CryptUnprotectData: %1 - %2")
                                    .arg(error)
                                    .arg(platform::systemErrorMessage(error));
    else
        qWarning().noquote() << "No error reported for CryptUnprotectData.";
    return false;
}

QString ApplicationSettingsModel::filePath(const QString &fileName) const
{
    return m_dataFolder + u'/' + fileName;
}

std::optional<QJsonObject> ApplicationSettingsModel::readEncryptedObject(
    const QString &fileName, const char *decryptFailure) const
{
    // Each failure (open, decrypt, parse, not an object) returns nothing, and the caller falls
    // back to defaults or an empty document.
    const QString path = filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qInfo() << "Failed to open JSON file:" << QDir(path);
        return std::nullopt;
    }
    const QByteArray encrypted = file.readAll();
    file.close();

    QByteArray plain;
    if (!decryptData(encrypted, plain)) {
        qDebug() << decryptFailure;
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << "Failed to parse JSON document:" << error.errorString();
        return std::nullopt;
    }
    if (!doc.isObject()) {
        qDebug() << "JSON document is not an object.";
        return std::nullopt;
    }
    return doc.object();
}

bool ApplicationSettingsModel::writeFile(const QString &fileName, const QByteArray &data) const
{
    QString error;
    // Both failure kinds are logged with the error text and return false.
    switch (saveFileAtomically(filePath(fileName), data, error)) {
    case SaveFailure::None:
        return true;
    case SaveFailure::Open:
        qWarning() << "Could not open file for writing:" << error;
        return false;
    case SaveFailure::Write:
        qWarning() << "Could not write file:" << error;
        return false;
    }
    return false;
}
