/*
 * Starts, labels and stops crash reporting through the Sentry native SDK, for either the app
 * process or the background service process. A file-scope flag makes a successful start happen
 * once. Setting the user and closing do nothing unless that start succeeded. Reports are kept in a
 * per-process folder under the generic data location, and the crash handler program is looked for
 * beside the executable.
 */
#include "core/crashreporting.h"

#include "core/buildconfig.h"
#include "core/clientidentity.h"
#include "core/platform/crashsdk/crashreportsdk.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <csignal>

namespace {

// Set only after sentry_init succeeds and cleared by closeCrashReporting, so a later init can
// start reporting again.
bool started = false;

// The local application data folder, which does not depend on the application's names: they are
// not set yet when crash reporting starts.
QString databaseFolder(bool isService)
{
    const QString local = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (local.isEmpty())
        return {};
    return local + QStringLiteral("/Marlune/sentry/") + (isService ? QStringLiteral("service") : QStringLiteral("app"));
}

QString handlerPath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder + QStringLiteral("/crashpad_handler"));
}

void setUser(const QString &id)
{
    const QByteArray idBytes = id.toUtf8();
    // An empty id passes null, so the report user has no id; username and email are always null.
    // idBytes keeps the UTF-8 buffer alive for the call.
    sentry_set_user(sentry_value_new_user(id.isEmpty() ? nullptr : idBytes.constData(), nullptr, nullptr, "0.0.0.0"));
}

} // namespace

void initCrashReporting(bool isService)
{
    if (started)
        return;

    const QString folder = databaseFolder(isService);
    // Without a folder that exists or can be made, nothing starts and started stays false, so
    // every later call is a no-op.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        qWarning("Crash reporting: no folder for the reports");
        return;
    }

    sentry_options_t *options = sentry_options_new();
    sentry_options_set_dsn(options, marlune::build::crashDsn);
    sentry_options_set_release(options, "marlune-desktop@3.3.0");
    sentry_options_set_environment(options, "production");
    // Automatic sessions are off, so only events and crashes are reported.
    sentry_options_set_auto_session_tracking(options, 0);
    sentry_options_set_database_path(options, QFile::encodeName(QDir::toNativeSeparators(folder)).constData());
    sentry_options_set_handler_path(options, QFile::encodeName(handlerPath()).constData());
    if (sentry_init(options) != 0) {
        qWarning("Crash reporting did not start");
        return;
    }

    started = true;
    // Reports carry no user until setCrashReportUser supplies one.
    setUser(QString());
    sentry_set_tag("process", isService ? "service" : "app");
    sentry_set_tag("channel", distributionChannel().toUtf8().constData());

    // Any other value of the variable, or none at all, does nothing.
    const QByteArray test = qgetenv("MARLUNE_SENTRY_TEST");
    if (test == "message") {
        sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", "Marlune crash reporting test"));
    } else if (test == "crash") {
        qWarning("Crash reporting: crashing on purpose, MARLUNE_SENTRY_TEST=crash");
        std::raise(SIGSEGV);
    }
}

void setCrashReportUser(const QString &id)
{
    if (started)
        setUser(id);
}

void closeCrashReporting()
{
    if (!started)
        return;
    sentry_close();
    started = false;
}
