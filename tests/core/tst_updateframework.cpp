#include "core/updater.h"
#include "logcapture.h"
#include "standinprocess.h"
#include "temporaryhome.h"
#include "testartifacts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonValue>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

QString stateFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/MarluneOrg/Marlune/Updates.ini");
}

QString packagePath(const QString &name = QStringLiteral("Marlune-3.4.0.deb"))
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + QLatin1Char('/') + name;
}

QMessageBox *dialog(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->objectName() == objectName && box->isVisible())
            return box;
    }
    return nullptr;
}

// What the user sees, for a look at the dialogs after the run.
void saveScreenshot(QWidget *widget, const QString &name)
{
    widget->grab().save(artifactsDir() + QStringLiteral("/update-") + name + QStringLiteral(".png"));
}

void closeDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            widget->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The desktop's opener, xdg-open, first on the path: it notes what it was asked to open, and when
// told to, fails as it does without a file manager, noisily.
class FolderOpener
{
public:
    bool install()
    {
        if (!m_folder.isValid())
            return false;
        QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return false;
        script.write("#!/bin/sh\n"
                     "dir=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$1\" >>\"$dir/opened\"\n"
                     "if [ -e \"$dir/fail\" ]; then\n"
                     "  for i in 1 2 3; do echo \"xdg-open: no method available for opening '$1'\" >&2; done\n"
                     "  exit 3\n"
                     "fi\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (m_folder.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toUtf8());
        return true;
    }

    void reset(bool fail)
    {
        QFile::remove(m_folder.filePath(QStringLiteral("opened")));
        QFile::remove(m_folder.filePath(QStringLiteral("fail")));
        if (fail)
            QFile(m_folder.filePath(QStringLiteral("fail"))).open(QIODevice::WriteOnly);
    }

    QList<QUrl> opened() const
    {
        QFile file(m_folder.filePath(QStringLiteral("opened")));
        QList<QUrl> urls;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    urls << QUrl(QString::fromUtf8(line));
            }
        }
        return urls;
    }

private:
    QTemporaryDir m_folder;
};

// The updater with the client's own update framework, against the update origin's stand-in.
class TestUpdateFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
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

    void init()
    {
        m_home.clear();
        m_opener.reset(false);
        QVERIFY(m_server->setScenario({ { QStringLiteral("delivery"), QJsonValue::Null } }));
        // A check was just made, so that only the checks a test asks for run.
        QDir().mkpath(QFileInfo(stateFile()).path());
        QSettings(stateFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("LastCheckTime"), QDateTime::currentSecsSinceEpoch());
    }

    void cleanup()
    {
        m_updater.reset();
        closeDialogs();
    }

    void checkAskedForByTheUser_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("expectedDialog");
        QTest::addColumn<QString>("expectedLine");

        QTest::newRow("update found") << "update"
                                      << "updateAvailableDialog"
                                      << "Update available";
        QTest::newRow("no newer version") << "current"
                                          << "upToDateDialog"
                                          << "No update available";
        QTest::newRow("only a Windows package") << "windows"
                                                << "upToDateDialog"
                                                << "No update available";
        QTest::newRow("404") << "missing"
                             << "updateFailedDialog"
                             << "Update check failed";
        QTest::newRow("cut off feed") << "malformed"
                                      << "updateFailedDialog"
                                      << "Update check failed";
        QTest::newRow("redirect to another origin") << "redirect"
                                                    << "updateFailedDialog"
                                                    << "Update check failed";
        QTest::newRow("far too big for a feed") << "huge"
                                                << "updateFailedDialog"
                                                << "Update check failed";
    }

    void checkAskedForByTheUser()
    {
        QFETCH(QString, feedKind);
        QFETCH(QString, expectedDialog);
        QFETCH(QString, expectedLine);

        LogCapture log;
        startUpdater(feedKind);
        QSignalSpy prompt(m_updater.get(), &Updater::updatePromptShown);
        m_updater->checkForUpdates();
        QTRY_VERIFY2_WITH_TIMEOUT(dialog(expectedDialog), qPrintable(log.lines().join('\n')), 10000);
        saveScreenshot(dialog(expectedDialog), expectedDialog);
        QVERIFY(log.contains(expectedLine));
        if (feedKind == QLatin1String("update")) {
            QVERIFY2(dialog(expectedDialog)->informativeText().contains(QStringLiteral("Marlune 3.4.0")),
                qPrintable(dialog(expectedDialog)->informativeText()));
            QTRY_COMPARE(prompt.count(), 1);
            QCOMPARE(prompt.at(0), (QVariantList { QStringLiteral("3.3.0"), QStringLiteral("3.4.0") }));
        }
        QCOMPARE(prompt.count(), feedKind == QLatin1String("update") ? 1 : 0);
        QVERIFY(QSettings(stateFile(), QSettings::IniFormat).value(QStringLiteral("LastCheckTime")).toLongLong() > 0);
    }

    // A user's files of the package's name stay as they are: the package takes the first free
    // name, the dialog says which, and the client quits once the user has read it. However the
    // origin frames the package, it is read whole.
    void signedPackageIsSavedAndTheClientQuits_data()
    {
        QTest::addColumn<QString>("packageName");
        QTest::addColumn<QStringList>("usersFiles");
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("delivery");

        const QString deb = QStringLiteral("Marlune-3.4.0.deb");
        QTest::newRow("no file of that name") << deb << QStringList() << deb << QString();
        QTest::newRow("a user's file of that name")
            << deb << QStringList { deb } << "Marlune-3.4.0 (1).deb" << QString();
        QTest::newRow("two of them") << deb << QStringList { deb, "Marlune-3.4.0 (1).deb" } << "Marlune-3.4.0 (2).deb"
                                     << QString();
        QTest::newRow("a tarball keeps its double suffix")
            << "Marlune-3.4.0-linux.tar.gz" << QStringList { "Marlune-3.4.0-linux.tar.gz" }
            << "Marlune-3.4.0-linux (1).tar.gz" << QString();
        QTest::newRow("xz too") << "Marlune-3.4.0-linux.tar.xz" << QStringList { "Marlune-3.4.0-linux.tar.xz" }
                                << "Marlune-3.4.0-linux (1).tar.xz" << QString();
        QTest::newRow("sent chunked") << deb << QStringList() << deb << "chunked";
        QTest::newRow("sent gzip-encoded") << deb << QStringList() << deb << "gzip";
    }

    void signedPackageIsSavedAndTheClientQuits()
    {
        QFETCH(QString, packageName);
        QFETCH(QStringList, usersFiles);
        QFETCH(QString, savedAs);
        QFETCH(QString, delivery);
        if (!delivery.isEmpty())
            QVERIFY(m_server->setScenario({ { QStringLiteral("delivery"), delivery } }));

        QDir().mkpath(QFileInfo(packagePath()).path());
        for (const QString &name : std::as_const(usersFiles)) {
            QFile file(packagePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own file");
        }
        LogCapture log;
        startUpdater(QStringLiteral("update"), {}, packageName);
        QSignalSpy shutdown(m_updater.get(), &Updater::shutdownRequested);
        clickInstall();

        QTRY_VERIFY2_WITH_TIMEOUT(
            dialog(QStringLiteral("updateSavedDialog")), qPrintable(log.lines().join('\n')), 10000);
        QMessageBox *saved = dialog(QStringLiteral("updateSavedDialog"));
        saveScreenshot(saved, QStringLiteral("saved"));
        // The path is shown whole: only word joiners and no-break spaces, which look the same, differ.
        const QString shown = saved->informativeText().remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), u' ');
        QVERIFY2(shown.contains(packagePath(savedAs)), qPrintable(shown));
        QVERIFY2(saved->informativeText().contains(QStringLiteral("/\u2060")), "the path may break at a separator");
        for (const QString &name : std::as_const(usersFiles)) {
            QFile file(packagePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's own file"));
        }
        QFile package(packagePath(savedAs));
        QVERIFY2(package.open(QIODevice::ReadOnly), qPrintable(log.lines().join('\n')));
        const QByteArray bytes = package.readAll();
        QCOMPARE(bytes.size(), 17408);
        QVERIFY(bytes.startsWith("Marlune 3.4.0 package"));
        QVERIFY2(!(package.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)),
            "the package was saved as an executable");
        QTRY_COMPARE(m_opener.opened(), QList<QUrl> { QUrl::fromLocalFile(QFileInfo(packagePath()).path()) });
        QVERIFY(!log.contains(QStringLiteral("Updates: nothing opened the folder")));
        QVERIFY(log.contains(QStringLiteral("Updates: signature verified")));

        QCOMPARE(shutdown.count(), 0);
        saved->button(QMessageBox::Ok)->click();
        QTRY_COMPARE_WITH_TIMEOUT(shutdown.count(), 1, 10000);
    }

    // The feed is not signed: a link in its version text is shown as text, never followed.
    void feedTextIsShownAsPlainText()
    {
        startUpdater(QStringLiteral("markup"));
        m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        QMessageBox *box = dialog(QStringLiteral("updateAvailableDialog"));
        saveScreenshot(box, QStringLiteral("markup"));
        const QString markup = QStringLiteral("<a href=\"https://example.invalid/\">3.4.0 (urgent: click here)</a>");
        QVERIFY2(box->informativeText().contains(markup), qPrintable(box->informativeText()));
        int shown = 0;
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->text().contains(markup))
                continue;
            ++shown;
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(!label->openExternalLinks(), "a link from the feed could be opened");
        }
        QCOMPARE(shown, 1);
    }

    // The cap and the time-out both cancel the transfer; the log says which one ended the check.
    void checkEndLogsWhatEndedIt_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("expectedLine");

        QTest::newRow("past the cap") << "huge"
                                      << "Updates: the check failed: the reply is larger than its cap of 1048576 bytes";
        QTest::newRow("no answer") << "hang"
                                   << "Updates: the check failed: no data came for 30 s, the transfer time-out";
    }

    void checkEndLogsWhatEndedIt()
    {
        QFETCH(QString, feedKind);
        QFETCH(QString, expectedLine);

        LogCapture log;
        startUpdater(feedKind);
        m_updater->checkForUpdates();
        // The time-out is the framework's own 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateFailedDialog")), 90000);
        QVERIFY2(log.count(expectedLine) == 1, qPrintable(log.lines().join('\n')));
        QVERIFY2(!log.contains(QStringLiteral("Operation canceled")), qPrintable(log.lines().join('\n')));
    }

    void badPackageIsRefused_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("reason");

        QTest::newRow("wrong signature") << "badsig"
                                         << "its signature does not match the build's key";
        QTest::newRow("no signature") << "nosig"
                                      << "the feed gives no signature for it";
        QTest::newRow("malformed signature") << "junksig"
                                             << "its signature is malformed";
        QTest::newRow("longer than the package") << "badlength"
                                                 << "its length is not the one the feed gives";
        QTest::newRow("shorter than the package") << "shortlength"
                                                  << "its length is not the one the feed gives";
    }

    void badPackageIsRefused()
    {
        QFETCH(QString, feedKind);
        QFETCH(QString, reason);

        LogCapture log;
        startUpdater(feedKind);
        QSignalSpy shutdown(m_updater.get(), &Updater::shutdownRequested);
        clickInstall();

        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateRefusedDialog")), 10000);
        saveScreenshot(dialog(QStringLiteral("updateRefusedDialog")), QStringLiteral("refused"));
        QVERIFY2(log.count(QStringLiteral("because ") + reason) == 1, qPrintable(log.lines().join('\n')));
        QVERIFY(!QFile::exists(packagePath()));
        QVERIFY(m_opener.opened().isEmpty());
        QCOMPARE(shutdown.count(), 0);
    }

    // Without a file manager the package is saved all the same, and the log says once that nothing
    // opened its folder, in place of the opener's own lines on the terminal.
    void noFileManagerIsSaidOnce()
    {
        m_opener.reset(true);
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateSavedDialog")), 10000);
        QTRY_COMPARE(m_opener.opened().size(), 1);
        const QString line = QStringLiteral("Updates: nothing opened the folder of the downloaded update: ")
            + QFileInfo(packagePath()).path();
        QTRY_COMPARE(log.count(line), 1);
        QVERIFY2(!log.contains(QStringLiteral("no method available")), "the opener's own lines reached the log");
        QVERIFY(QFile::exists(packagePath()));
    }

    void aWrongKeyRefusesAGoodPackage()
    {
        LogCapture log;
        // Signed by the stand-in, but this build trusts another key.
        QByteArray otherKey = QByteArray::fromBase64(m_publicKey);
        otherKey[0] = char(otherKey[0] ^ 0x01);
        startUpdater(QStringLiteral("update"), otherKey.toBase64());
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateRefusedDialog")), 10000);
        QVERIFY(log.contains(QStringLiteral("because its signature does not match the build's key")));
    }

    void skippedVersionIsKept()
    {
        startUpdater(QStringLiteral("update"));
        m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        dialog(QStringLiteral("updateAvailableDialog"))
            ->findChild<QAbstractButton *>(QStringLiteral("skipButton"))
            ->click();
        QTRY_COMPARE(QSettings(stateFile(), QSettings::IniFormat).value(QStringLiteral("SkipThisVersion")).toString(),
            QStringLiteral("3.4.0"));
        QCOMPARE(QSettings(stateFile(), QSettings::IniFormat).value(QStringLiteral("CheckForUpdates")).toInt(), 1);
    }

    void automaticCheckRunsWhenDue()
    {
        QSettings(stateFile(), QSettings::IniFormat).remove(QStringLiteral("LastCheckTime"));
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        QVERIFY(log.contains(QStringLiteral("Update available")));
    }

    void dialogsReadInTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : { "ar", "fa", "ja", "ru", "uk" })
            QTest::newRow(code) << code;
    }

    // In the interface's language and from its side, saved for a look.
    void dialogsReadInTheLanguage()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/translations/marlune_%1.qm").arg(code)));
        QCoreApplication::installTranslator(&catalogue);
        const Qt::LayoutDirection direction = QLocale(code).textDirection();
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([&catalogue] {
            QCoreApplication::removeTranslator(&catalogue);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        for (const char *feed : { "update", "missing" }) {
            const QString expected
                = QString::fromLatin1(qstrcmp(feed, "update") == 0 ? "updateAvailableDialog" : "updateFailedDialog");
            startUpdater(QString::fromLatin1(feed));
            m_updater->checkForUpdates();
            QTRY_VERIFY_WITH_TIMEOUT(dialog(expected), 10000);
            QMessageBox *box = dialog(expected);
            QVERIFY2(!box->text().startsWith(QLatin1String("A new version")) && !box->text().startsWith("Update Error"),
                qPrintable(box->text()));
            QCOMPARE(box->layoutDirection(), direction);
            saveScreenshot(box, expected + QLatin1Char('-') + code);
            m_updater.reset();
            closeDialogs();
        }
    }

private:
    void startUpdater(const QString &feedKind, const QByteArray &publicKey = {},
        const QString &packageName = QStringLiteral("Marlune-3.4.0.deb"))
    {
        QVERIFY(m_server->setScenario(
            { { QStringLiteral("feed"), feedKind }, { QStringLiteral("package"), packageName } }));
        m_updater
            = std::make_unique<Updater>(nullptr, m_server->origin(), publicKey.isEmpty() ? m_publicKey : publicKey);
        m_updater->start();
    }

    void clickInstall()
    {
        m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        dialog(QStringLiteral("updateAvailableDialog"))
            ->findChild<QAbstractButton *>(QStringLiteral("installButton"))
            ->click();
    }

    TemporaryHome m_home;
    FolderOpener m_opener;
    std::unique_ptr<StandInProcess> m_server;
    QByteArray m_publicKey;
    std::unique_ptr<Updater> m_updater;
};

QTEST_MAIN(TestUpdateFramework)
#include "tst_updateframework.moc"
