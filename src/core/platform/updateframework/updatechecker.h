#pragma once

#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updateframework.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QTimer;
class UpdateDialogs;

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
// verification of a package. The dialogs it asks for run on the GUI thread.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    UpdateChecker(const UpdateFrameworkSettings &settings, UpdateDialogs *dialogs);
    ~UpdateChecker() override;

    // This build's platform in the feed's "sparkle:os".
    static QString platform();

    // All of these run on the framework's thread.
    void start();
    void check(bool userAsked);
    void install(const AppcastItem &item);
    void skipVersion(const QString &version);
    // Once the user has read where the package was saved: the application may quit.
    void requestShutdown();

private:
    void onCheckFinished();
    void onDownloadFinished(const AppcastItem &item);
    void failCheck(const QString &reason);
    void refuse(const AppcastItem &item, const QString &reason);
    void armAutomaticCheck();
    QNetworkReply *get(const QUrl &url, qint64 sizeCap);
    template<typename Function> void toDialogs(Function function);

    const UpdateFrameworkSettings m_settings;
    const QPointer<UpdateDialogs> m_dialogs;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_automaticCheck = nullptr;
    std::unique_ptr<QSettings> m_state;
    QNetworkReply *m_checkReply = nullptr;
    QNetworkReply *m_downloadReply = nullptr;
    bool m_userWaiting = false;
};
