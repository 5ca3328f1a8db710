/*
 * Shared fixture and helpers for the update framework's tests. initTestCase starts the Python
 * appcast server once and takes the signing key it prints. init empties the home, resets the
 * folder opener, the server's scenario and its journal, and stamps the last check time as now.
 * startUpdater then sets the feed and package for one test and builds and starts an Updater
 * against the server. The free helpers find the framework's windows among the visible top-level
 * widgets by object name, so that tests can click them, read the progress and close what is left.
 */
#include "updateframeworktest.h"

#include "testartifacts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QJsonValue>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// Returns the first visible top-level widget of that type with the given name; a hidden or missing
// one gives null.
template<typename Dialog> Dialog *visibleDialog(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<Dialog *>(widget);
        if (box && box->objectName() == objectName && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

QString stateFile()
{
    // The updater's state file under the generic config folder; init writes LastCheckTime into it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/MarluneOrg/Marlune/Updates.ini");
}

QString packagePath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/') + name;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QMessageBox *dialog(const QString &objectName)
{
    return visibleDialog<QMessageBox>(objectName);
}

QProgressDialog *progressDialog()
{
    return visibleDialog<QProgressDialog>(QStringLiteral("updateProgressDialog"));
}

int progressShown()
{
    const QProgressDialog *progress = progressDialog();
    // -1 stands for no progress window on screen.
    return progress ? progress->value() : -1;
}

void closeDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            widget->close();
    }
    // Closing may schedule deletions; sending the DeferredDelete events now destroys those widgets
    // before the next test looks for dialogs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    widget->grab().save(artifactsDir() + QStringLiteral("/update-") + name + QStringLiteral(".png"));
}

QString shownText(QString text)
{
    // Removes the marks U+200E and U+200F, the word joiner U+2060 and the isolates U+2066 to
    // U+2069, then turns no-break spaces into plain spaces.
    static const QRegularExpression invisible(QStringLiteral("[\\x{200e}\\x{200f}\\x{2060}\\x{2066}-\\x{2069}]"));
    return text.remove(invisible).replace(QChar(QChar::Nbsp), u' ');
}

void UpdateFrameworkTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_opener.install());
    m_server = std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile("appcast_server.py") });
    QVERIFY2(m_server->start(), qPrintable(m_server->output()));
    const QRegularExpressionMatch key
        = QRegularExpression(QStringLiteral("PUBLICKEY (\\S+)")).match(m_server->output());
    QVERIFY2(key.hasMatch(), qPrintable(m_server->output()));
    m_publicKey = key.captured(1).toLatin1();
}

void UpdateFrameworkTest::init()
{
    m_home.clear();
    m_opener.reset(false);
    // Both keys go back to null and the journal is emptied, so packageRequests counts only this
    // test's requests.
    QVERIFY(m_server->setScenario(
        { { QStringLiteral("delivery"), QJsonValue::Null }, { QStringLiteral("package_rate"), QJsonValue::Null } }));
    m_server->clearJournal();
    // A check was just made, so that only the checks a test asks for run.
    QDir().mkpath(QFileInfo(stateFile()).path());
    QSettings(stateFile(), QSettings::IniFormat)
        .setValue(QStringLiteral("LastCheckTime"), QDateTime::currentSecsSinceEpoch());
}

void UpdateFrameworkTest::cleanup()
{
    m_updater.reset();
    closeDialogs();
}

void UpdateFrameworkTest::startUpdater(const QString &feedKind, const QByteArray &publicKey, const QString &packageName)
{
    QVERIFY(
        m_server->setScenario({ { QStringLiteral("feed"), feedKind }, { QStringLiteral("package"), packageName } }));
    // An empty key means the server's own key, so a test can pass a different key to verify
    // against instead.
    m_updater = std::make_unique<Updater>(nullptr, m_server->origin(), publicKey.isEmpty() ? m_publicKey : publicKey);
    m_updater->start();
}

void UpdateFrameworkTest::clickInstall()
{
    m_updater->checkForUpdates();
    // Waits up to ten seconds for the offer box before clicking its install button.
    QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
    dialog(QStringLiteral("updateAvailableDialog"))
        ->findChild<QAbstractButton *>(QStringLiteral("installButton"))
        ->click();
}

int UpdateFrameworkTest::packageRequests()
{
    int count = 0;
    for (const QJsonValue &entry : m_server->journal())
        count += entry.toObject().value(QStringLiteral("path")).toString().startsWith(QLatin1String("/downloads/"));
    return count;
}
