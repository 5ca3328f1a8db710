#pragma once

#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updaterefusal.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMessageBox;
class QProgressDialog;

// The update framework's dialogs, on the GUI thread: an update is available, up to date, the check
// failed, the download's progress, the package was refused, the package was saved. None of them
// blocks the event loop. What the user chooses goes out as a signal, for the checker to act on.
// Every text from the feed is shown as plain text: the feed is not signed, only the package is.
class UpdateDialogs : public QObject
{
    Q_OBJECT

public:
    explicit UpdateDialogs(const QString &appName);
    ~UpdateDialogs() override;

    void showAvailable(const AppcastItem &item, const QString &runningVersion);
    void showUpToDate(const QString &runningVersion);
    void showCheckFailed();
    void showDownloading(const QString &version, qint64 length);
    void showDownloadProgress(qint64 received, qint64 length);
    void showRefused(const QString &version, UpdateRefusal refusal);
    void showDownloadFailed(const QString &version);
    // The verified package waits there for the user's package manager.
    void openPackageFolder(const QString &folder);
    // Says which file holds the verified package; once the user has read it, savedNoticeClosed.
    void showSaved(const QString &version, const QString &path);

signals:
    void installChosen(const AppcastItem &item);
    void skipChosen(const QString &version);
    void downloadCancelled();
    void savedNoticeClosed();

private:
    QMessageBox *newBox(const QString &objectName, const QString &text, const QString &details);
    void closeProgress();

    const QString m_appName;
    QList<QPointer<QMessageBox>> m_boxes;
    QPointer<QProgressDialog> m_progress;
    QString m_downloadingVersion;
};
