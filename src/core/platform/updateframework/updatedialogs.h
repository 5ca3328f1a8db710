#pragma once

#include "core/platform/updateframework/appcast.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMessageBox;
class UpdateChecker;

// The update framework's dialogs, on the GUI thread: an update is available, up to date, the check
// failed, the package was refused, the package was saved. None of them blocks the event loop.
// Every text from the feed is shown as plain text: the feed is not signed, only the package is.
class UpdateDialogs : public QObject
{
    Q_OBJECT

public:
    explicit UpdateDialogs(const QString &appName);
    ~UpdateDialogs() override;

    void setChecker(UpdateChecker *checker) { m_checker = checker; }

    void showAvailable(const AppcastItem &item, const QString &runningVersion);
    void showUpToDate(const QString &runningVersion);
    void showCheckFailed();
    void showRefused(const QString &version);
    void showDownloadFailed(const QString &version);
    // The verified package waits there for the user's package manager.
    void openPackageFolder(const QString &folder);
    // Says which file holds the verified package; once the user has read it the checker asks the
    // application to quit.
    void showSaved(const QString &version, const QString &path);

private:
    QMessageBox *newBox(const QString &objectName, const QString &text, const QString &details);

    const QString m_appName;
    UpdateChecker *m_checker = nullptr;
    QList<QPointer<QMessageBox>> m_boxes;
};
