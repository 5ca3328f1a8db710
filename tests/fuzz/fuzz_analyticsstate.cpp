// The analytics state file "analytics.json" as the queue finds it at start, then one event queued
// and the state written back, so what was read also goes through the save.
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    static auto settings = QSharedPointer<ApplicationSettingsModel>::create();

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QFile file(folder + QStringLiteral("/analytics.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(fuzzing::bytes(data, size)) != qint64(size))
        return 0;
    file.close();

    // A closed loopback port: sending is on, so the state is written back, and nothing leaves.
    Analytics analytics(settings, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9")));
    analytics.track(QStringLiteral("app_open"));
    return 0;
}
