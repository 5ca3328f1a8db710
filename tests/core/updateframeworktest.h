#pragma once

#include "core/updater.h"
#include "folderopener.h"
#include "standinprocess.h"
#include "temporaryhome.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QMessageBox;
class QProgressDialog;
class QWidget;

QString stateFile();
QString packagePath(const QString &name = QStringLiteral("Marlune-3.4.0.deb"));
QStringList filesIn(const QString &folder);

// The framework's boxes and its progress window, while they are on screen; else null.
QMessageBox *dialog(const QString &objectName);
QProgressDialog *progressDialog();
// How far the download's bar is, in its own steps; -1 while no progress is shown.
int progressShown();
void closeDialogs();
// What the user sees, for a look at the dialogs after the run.
void saveScreenshot(QWidget *widget, const QString &name);
// Without the marks, isolates and joiners, which are not drawn.
QString shownText(QString text);

// The update framework's tests start here: the updater with the client's own framework against the
// update origin's stand-in, in a home of its own, with the desktop's opener standing in too.
class UpdateFrameworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    void startUpdater(const QString &feedKind, const QByteArray &publicKey = {},
        const QString &packageName = QStringLiteral("Marlune-3.4.0.deb"));
    // Asks for a check and takes the update it offers.
    void clickInstall();
    // The package's downloads the origin was asked for.
    int packageRequests();

    TemporaryHome m_home;
    FolderOpener m_opener;
    std::unique_ptr<StandInProcess> m_server;
    QByteArray m_publicKey;
    std::unique_ptr<Updater> m_updater;
};
