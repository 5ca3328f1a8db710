/*
 * Turns the framework's C entry points into one process-wide Framework: the setters fill its
 * settings, win_sparkle_init builds the dialogs on the calling thread and a checker from the
 * settings as they stand, moves the checker to a thread of its own and wires the two with signals
 * both ways. Checks then run on that thread, and win_sparkle_cleanup joins it and drops both.
 */
#include "core/platform/updateframework/updateframework.h"

#include "core/platform/updateframework/updatechecker.h"
#include "core/platform/updateframework/updatedialogs.h"
#include "core/platform/updateframework/updatesignature.h"

#include <QStandardPaths>
#include <QThread>
#include <memory>

namespace {

// The checker is held only as a raw pointer: its thread's end deletes it, so the thread must
// outlive every use of it.
struct Framework
{
    // A process that never cleaned up must not end with the framework's thread running.
    ~Framework()
    {
        if (thread) {
            // Quit alone only asks the event loop to stop; the wait joins it before the rest of
            // the state is destroyed.
            thread->quit();
            thread->wait();
        }
    }

    UpdateFrameworkSettings settings;
    std::unique_ptr<QThread> thread;
    UpdateChecker *checker = nullptr;
    std::unique_ptr<UpdateDialogs> dialogs;
};

Framework &framework()
{
    // Built on first use, so a setter called before anything else finds it ready; destroyed at
    // exit, which runs the join above.
    static Framework instance;
    return instance;
}

QString fromWide(const wchar_t *text)
{
    // A null pointer gives a null string, not a crash.
    return text ? QString::fromWCharArray(text) : QString();
}

// The Windows framework keeps its state under a registry path; here the same path names an INI
// file in the user's configuration folder.
QString stateFileFor(const QString &registryPath)
{
    // For example "Software\\Vendor\\App" becomes "<config>/Vendor/App.ini"; doubled backslashes
    // make no empty folder.
    QStringList parts = registryPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.constFirst().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty())
        return {};
    // A part of "." or ".." or one with a "/" would lead out of the configuration folder, so such
    // a path names no file.
    for (const QString &part : std::as_const(parts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char('/')))
            return {};
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With no writable configuration folder there is no state file either.
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + parts.join(QLatin1Char('/')) + ".ini";
}

} // namespace

void win_sparkle_set_appcast_url(const char *url)
{
    // Strict parsing makes malformed text an invalid URL instead of a repaired one.
    framework().settings.appcastUrl = QUrl(QString::fromUtf8(url), QUrl::StrictMode);
}

int win_sparkle_set_eddsa_public_key(const char *pubkey)
{
    // A null or rejected key returns 0 and leaves any key set before in place.
    const auto key = decodeEdPublicKey(QByteArray(pubkey ? pubkey : ""));
    if (!key)
        return 0;
    framework().settings.publicKey = *key;
    return 1;
}

void win_sparkle_set_app_details(const wchar_t *company_name, const wchar_t *app_name, const wchar_t *app_version)
{
    // The company only names the Windows registry key; the state path is given on its own.
    Q_UNUSED(company_name);
    framework().settings.appName = fromWide(app_name);
    // A version that does not parse is a null UpdateVersion.
    framework().settings.runningVersion = UpdateVersion::fromString(fromWide(app_version));
}

void win_sparkle_set_registry_path(const char *path)
{
    framework().settings.statePath = stateFileFor(QString::fromUtf8(path));
}

void win_sparkle_set_error_callback(win_sparkle_error_callback_t callback)
{
    framework().settings.onError = callback;
}

void win_sparkle_set_can_shutdown_callback(win_sparkle_can_shutdown_callback_t callback)
{
    framework().settings.canShutdown = callback;
}

void win_sparkle_set_shutdown_request_callback(win_sparkle_shutdown_request_callback_t callback)
{
    framework().settings.onShutdownRequest = callback;
}

void win_sparkle_set_did_find_update_callback(win_sparkle_did_find_update_callback_t callback)
{
    framework().settings.onUpdateFound = callback;
}

void win_sparkle_set_did_not_find_update_callback(win_sparkle_did_not_find_update_callback_t callback)
{
    framework().settings.onNoUpdate = callback;
}

void win_sparkle_set_automatic_check_for_updates(int state)
{
    framework().settings.automaticChecks = state != 0;
}

void win_sparkle_set_update_check_interval(int interval)
{
    // Shorter intervals are raised: 600 becomes 3600.
    framework().settings.checkIntervalSeconds = std::max(interval, 3600);
}

void win_sparkle_init()
{
    Framework &state = framework();
    // A second init does nothing.
    if (state.thread)
        return;
    state.dialogs = std::make_unique<UpdateDialogs>(state.settings.appName);
    state.thread = std::make_unique<QThread>();
    state.thread->setObjectName(QStringLiteral("Updates"));
    // The checker takes the settings as they are now, so every setter belongs before this.
    state.checker = new UpdateChecker(state.settings);
    // From here its slots run on the framework's thread.
    state.checker->moveToThread(state.thread.get());
    UpdateChecker *checker = state.checker;
    UpdateDialogs *dialogs = state.dialogs.get();
    // Each side on its own thread: every signal between them is queued.
    QObject::connect(checker, &UpdateChecker::updateFound, dialogs, &UpdateDialogs::showAvailable);
    QObject::connect(checker, &UpdateChecker::upToDate, dialogs, &UpdateDialogs::showUpToDate);
    QObject::connect(checker, &UpdateChecker::checkFailed, dialogs, &UpdateDialogs::showCheckFailed);
    QObject::connect(checker, &UpdateChecker::downloadStarted, dialogs, &UpdateDialogs::showDownloading);
    QObject::connect(checker, &UpdateChecker::downloadProgressed, dialogs, &UpdateDialogs::showDownloadProgress);
    QObject::connect(checker, &UpdateChecker::downloadFailed, dialogs, &UpdateDialogs::showDownloadFailed);
    QObject::connect(checker, &UpdateChecker::refused, dialogs, &UpdateDialogs::showRefused);
    // The lambda runs on the dialogs' thread: the folder is opened, then the notice that says
    // which file to install is shown.
    QObject::connect(checker, &UpdateChecker::packageSaved, dialogs,
        [dialogs](const QString &version, const QString &folder, const QString &path) {
            dialogs->openPackageFolder(folder);
            dialogs->showSaved(version, path);
        });
    QObject::connect(dialogs, &UpdateDialogs::installChosen, checker, &UpdateChecker::install);
    QObject::connect(dialogs, &UpdateDialogs::skipChosen, checker, &UpdateChecker::skipVersion);
    QObject::connect(dialogs, &UpdateDialogs::downloadCancelled, checker, &UpdateChecker::cancelDownload);
    QObject::connect(dialogs, &UpdateDialogs::savedNoticeClosed, checker, &UpdateChecker::requestShutdown);
    // Started only once the thread runs, so start executes on the framework's thread.
    QObject::connect(state.thread.get(), &QThread::started, checker, [checker] { checker->start(); });
    QObject::connect(state.thread.get(), &QThread::finished, checker, &QObject::deleteLater);
    state.thread->start();
}

void win_sparkle_check_update_with_ui()
{
    UpdateChecker *checker = framework().checker;
    // Before init, or after cleanup, the checker is null and the call does nothing.
    if (checker)
        QMetaObject::invokeMethod(
            checker, [checker] { checker->check(true); }, Qt::QueuedConnection);
}

void win_sparkle_cleanup()
{
    Framework &state = framework();
    // Cleanup without init, or a second one, does nothing.
    if (!state.thread)
        return;
    // Joined before anything else goes, so that no callback runs once this returns.
    state.thread->quit();
    state.thread->wait();
    state.thread.reset();
    // The thread's end has already deleted the checker through deleteLater.
    state.checker = nullptr;
    // Last, on the calling thread: this deletes the boxes and the progress dialog still open.
    state.dialogs.reset();
}
