// A client process for the crash-reporting tests: it starts crash reporting as the client does,
// signs an account in through the settings store and analytics, and then does what the test asks.
//
//   marlune_crashchild crash <user> <password>       crashes while signed in
//   marlune_crashchild fault <user> <password>       loads the image plug-ins, then writes through a
//                                                    null pointer in crashThroughNullPointer()
//   marlune_crashchild message <user> <password>     writes one report while signed in
//   marlune_crashchild signinout <user> <password>   a report signed in, signed out, and as "bob"
//   marlune_crashchild afterclose <user> <password>  closes, then reports and crashes
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "core/crashreporting.h"
#include "core/platform/crashsdk/crashreportsdk.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QSharedPointer>
#include <csignal>

namespace {
void report(const char *text)
{
    sentry_capture_event(sentry_value_new_message_event(SENTRY_LEVEL_INFO, "test", text));
}

// The compiler cannot see that the address is null, so the write stays a write.
volatile quintptr nullAddress = 0;
} // namespace

// Outside the anonymous namespace and never inlined: the test looks for this name in the report.
// Not checked by the undefined-behaviour sanitizer, which would end the child before the fault.
__attribute__((no_sanitize("undefined"))) Q_NEVER_INLINE void crashThroughNullPointer()
{
    *reinterpret_cast<volatile int *>(nullAddress) = 1;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QByteArray mode = argv[1];

    initCrashReporting(false);
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));

    auto settings = QSharedPointer<ApplicationSettingsModel>::create();
    settings->update(QStringLiteral("username"), QString::fromUtf8(argv[2]));
    settings->update(QStringLiteral("password"), QString::fromUtf8(argv[3]));
    Analytics analytics(settings, nullptr, QUrl());

    if (mode == "crash") {
        std::raise(SIGSEGV);
    } else if (mode == "fault") {
        // Plug-ins loaded after crash reporting started.
        QImageReader::supportedImageFormats();
        crashThroughNullPointer();
    } else if (mode == "message") {
        report("signed in");
    } else if (mode == "signinout") {
        report("signed in");
        analytics.clearUser();
        report("signed out");
        analytics.setUserId(QStringLiteral("bob"));
        report("bob");
    } else if (mode == "afterclose") {
        closeCrashReporting();
        setCrashReportUser(QStringLiteral("after close"));
        report("after close");
        closeCrashReporting();
        std::raise(SIGSEGV);
    } else {
        return 2;
    }
    closeCrashReporting();
    return 0;
}
