/*
 * Provides the update framework's C functions for the tests. Each call is logged as a line of
 * text, the five callbacks are kept, and key acceptance comes from a flag. Tests read these back
 * through calls and callbacks. The log, the callbacks and the flag share one mutex, while the
 * firing thread is stopped through an atomic flag. keepFiring starts a thread that calls a
 * callback in a loop, and win_sparkle_cleanup stops and joins it. A test that calls keepFiring
 * must therefore reach cleanup before the thread object is destroyed or started again, because a
 * joinable std::thread being replaced or destroyed ends the program.
 */
#include "recordingupdateframework.h"

#include <QMutex>
#include <atomic>
#include <thread>

namespace {

QMutex mutex;
QStringList recorded;
RecordingUpdateFramework::Callbacks handed;
bool acceptsKey = true;
std::thread firing;
std::atomic<bool> stopFiring { false };

void record(const QString &call)
{
    QMutexLocker locker(&mutex);
    recorded << call;
}

} // namespace

namespace RecordingUpdateFramework {

void reset(bool acceptKey)
{
    QMutexLocker locker(&mutex);
    recorded.clear();
    // Sets all five callbacks back to null.
    handed = {};
    acceptsKey = acceptKey;
}

QStringList calls()
{
    QMutexLocker locker(&mutex);
    // Returns a copy, so the caller reads it without holding the lock.
    return recorded;
}

Callbacks callbacks()
{
    QMutexLocker locker(&mutex);
    return handed;
}

void keepFiring(void (*callback)())
{
    // Lowered before the thread starts, so the flag left true by an earlier cleanup does not end
    // the new loop at once.
    stopFiring = false;
    // Assigning to a thread that is still joinable ends the program, so keepFiring must be paired
    // with one cleanup.
    firing = std::thread([callback] {
        while (!stopFiring)
            callback();
    });
}

} // namespace RecordingUpdateFramework

void win_sparkle_set_appcast_url(const char *url)
{
    record(QStringLiteral("set_appcast_url %1").arg(QString::fromUtf8(url)));
}

int win_sparkle_set_eddsa_public_key(const char *pubkey)
{
    record(QStringLiteral("set_eddsa_public_key %1").arg(QString::fromUtf8(pubkey)));
    // record takes and releases the mutex itself; the lock is taken only afterwards because QMutex
    // is not recursive.
    QMutexLocker locker(&mutex);
    return acceptsKey ? 1 : 0;
}

void win_sparkle_set_app_details(const wchar_t *company_name, const wchar_t *app_name, const wchar_t *app_version)
{
    record(QStringLiteral("set_app_details %1 %2 %3")
               .arg(QString::fromWCharArray(company_name), QString::fromWCharArray(app_name),
                   QString::fromWCharArray(app_version)));
}

void win_sparkle_set_registry_path(const char *path)
{
    record(QStringLiteral("set_registry_path %1").arg(QString::fromUtf8(path)));
}

void win_sparkle_set_error_callback(win_sparkle_error_callback_t callback)
{
    record(QStringLiteral("set_error_callback"));
    QMutexLocker locker(&mutex);
    handed.error = callback;
}

void win_sparkle_set_can_shutdown_callback(win_sparkle_can_shutdown_callback_t callback)
{
    record(QStringLiteral("set_can_shutdown_callback"));
    QMutexLocker locker(&mutex);
    handed.canShutdown = callback;
}

void win_sparkle_set_shutdown_request_callback(win_sparkle_shutdown_request_callback_t callback)
{
    record(QStringLiteral("set_shutdown_request_callback"));
    QMutexLocker locker(&mutex);
    handed.shutdownRequest = callback;
}

void win_sparkle_set_did_find_update_callback(win_sparkle_did_find_update_callback_t callback)
{
    record(QStringLiteral("set_did_find_update_callback"));
    QMutexLocker locker(&mutex);
    handed.didFindUpdate = callback;
}

void win_sparkle_set_did_not_find_update_callback(win_sparkle_did_not_find_update_callback_t callback)
{
    record(QStringLiteral("set_did_not_find_update_callback"));
    QMutexLocker locker(&mutex);
    handed.didNotFindUpdate = callback;
}

void win_sparkle_set_automatic_check_for_updates(int state)
{
    record(QStringLiteral("set_automatic_check_for_updates %1").arg(state));
}

void win_sparkle_set_update_check_interval(int interval)
{
    record(QStringLiteral("set_update_check_interval %1").arg(interval));
}

void win_sparkle_init()
{
    record(QStringLiteral("init"));
}

void win_sparkle_check_update_with_ui()
{
    record(QStringLiteral("check_update_with_ui"));
}

void win_sparkle_cleanup()
{
    record(QStringLiteral("cleanup"));
    // Raised before the join, so the loop ends after the callback call in progress.
    stopFiring = true;
    if (firing.joinable())
        firing.join();
}
