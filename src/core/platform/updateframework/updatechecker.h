#pragma once

#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updateframework.h"
#include "core/platform/updateframework/updaterefusal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QTimer;

// What the update framework was told before it started; fixed from then on.
struct UpdateFrameworkSettings
{
    QUrl appcastUrl;
    QByteArray publicKey;
    QString appName;
    UpdateVersion runningVersion;
    // The framework's own state file; empty: nothing is kept between runs.
    QString statePath;
    bool automaticChecks = false;
    int checkIntervalSeconds = 86400;
    win_sparkle_error_callback_t onError = nullptr;
    win_sparkle_can_shutdown_callback_t canShutdown = nullptr;
    win_sparkle_shutdown_request_callback_t onShutdownRequest = nullptr;
    win_sparkle_did_find_update_callback_t onUpdateFound = nullptr;
    win_sparkle_did_not_find_update_callback_t onNoUpdate = nullptr;
};

// The update framework's worker, on the framework's own thread with its own network manager: the
// appcast checks, automatic and asked for, the framework's state, and the download and
// verification of a package. Its signals say what the user is to be shown; the dialogs, on the GUI
// thread, take them queued.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(const UpdateFrameworkSettings &settings);
    ~UpdateChecker() override;

    // This build's platform in the feed's "sparkle:os".
    static QString platform();

    // All of these run on the framework's thread.
    void start();
    void check(bool userAsked);
    void install(const AppcastItem &item);
    // Drops the download under way, if any: nothing of it is kept and nothing more is shown.
    void cancelDownload();
    void skipVersion(const QString &version);
    // Once the user has read where the package was saved: the application may quit.
    void requestShutdown();

signals:
    void updateFound(const AppcastItem &item, const QString &runningVersion);
    // Only for a check the user asked for.
    void upToDate(const QString &runningVersion);
    void checkFailed();
    void downloadStarted(const QString &version, qint64 length);
    // A few times a second at most, however small the pieces come; received never passes length.
    void downloadProgressed(qint64 received, qint64 length);
    void downloadFailed(const QString &version);
    void refused(const QString &version, UpdateRefusal reason);
    void packageSaved(const QString &version, const QString &folder, const QString &path);

private:
    void onCheckFinished();
    void onDownloadProgress(qint64 received, qint64 length);
    void onDownloadFinished(const AppcastItem &item);
    void failCheck(const QString &reason);
    void refuse(const AppcastItem &item, UpdateRefusal refusal, const QString &reason);
    void armAutomaticCheck();
    QNetworkReply *get(const QUrl &url, qint64 sizeCap);

    const UpdateFrameworkSettings m_settings;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_automaticCheck = nullptr;
    std::unique_ptr<QSettings> m_state;
    QNetworkReply *m_checkReply = nullptr;
    QNetworkReply *m_downloadReply = nullptr;
    QElapsedTimer m_sinceProgressShown;
    bool m_userWaiting = false;
};
