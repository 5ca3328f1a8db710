// The two settings files as the store finds them on disk: "AppSettings.json" and the cached login
// reply "ServerSettings.json". The first byte picks the file and whether the rest is sealed for
// this user first (what a changed or cut file looks like) or written as it is (a foreign file).
#include "core/applicationsettingsmodel.h"
#include "core/platform/dataprotection.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const fuzzing::Choice input = fuzzing::splitFirstByte(data, size);

    QByteArray contents = input.rest;
    if (!(input.selector & 1) && !platform::protectData(input.rest, contents))
        return 0;

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const bool serverSettings = input.selector & 2;
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder + u'/' + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // The start removes a cached reply that a signed-out store left behind: this one is signed in.
    QByteArray signedIn;
    if (serverSettings
        && (!platform::protectData(R"({"username": "fuzz", "password": "fuzz"})", signedIn)
            || !write(QStringLiteral("AppSettings.json"), signedIn)))
        return 0;
    if (!write(serverSettings ? QStringLiteral("ServerSettings.json") : QStringLiteral("AppSettings.json"), contents))
        return 0;

    ApplicationSettingsModel settings;
    settings.loadServerSettings();
    return 0;
}
