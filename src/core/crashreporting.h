#pragma once

#include <QString>

// Crash reports of the client: where they are kept, what they carry, and the test hook of the
// environment variable MARLUNE_SENTRY_TEST ("message" writes one test report, "crash" crashes).
void initCrashReporting(bool isService);
// The report user's id: the analytics user id, never the account name; empty for nobody.
void setCrashReportUser(const QString &id);
void closeCrashReporting();
