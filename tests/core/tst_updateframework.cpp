/*
 * Drives the updater through its fixture against a local update origin whose feed kind picks the
 * case. Each test starts a LogCapture before startUpdater so every line the updater logs is
 * caught, then attaches any QSignalSpy to the updater left in m_updater. It then asks for a check
 * or clicks install, and waits for a dialog found by object name. Last, it checks the dialog's
 * text, the log, the package folder, the state file and the opener's record. Scenarios set on
 * m_server before startUpdater slow the package down or change how it is framed.
 */
#include "logcapture.h"
#include "updateframeworktest.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// The updater with the client's own update framework, against the update origin's stand-in: the
// checks, the download, its verification and where the package goes.
class TestUpdateFramework : public UpdateFrameworkTest
{
    Q_OBJECT

private slots:
    // Each row gives a feed kind, the dialog the user's check must end in, and a line the log must
    // hold. A feed with only a Windows package counts as no update, while a redirect off the
    // origin, a cut-off feed or an oversized one all fail the check.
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
        // The spy is made before the check starts, so a prompt emitted while the check runs is
        // still counted.
        QSignalSpy prompt(m_updater.get(), &Updater::updatePromptShown);
        m_updater->checkForUpdates();
        // The captured log is the failure message, so a time-out shows what the updater said
        // instead of only that no dialog came.
        QTRY_VERIFY2_WITH_TIMEOUT(dialog(expectedDialog), qPrintable(log.lines().join('\n')), 10000);
        saveScreenshot(dialog(expectedDialog), expectedDialog);
        QVERIFY(log.contains(expectedLine));
        if (feedKind == QLatin1String("update")) {
            QVERIFY2(dialog(expectedDialog)->informativeText().contains(QStringLiteral("Marlune 3.4.0")),
                qPrintable(dialog(expectedDialog)->informativeText()));
            // The prompt is awaited, since it may come after the dialog; its two arguments must be
            // exactly 3.3.0 then 3.4.0.
            QTRY_COMPARE(prompt.count(), 1);
            QCOMPARE(prompt.at(0), (QVariantList { QStringLiteral("3.3.0"), QStringLiteral("3.4.0") }));
        }
        // Every other feed kind must leave the spy at zero; for the update row this checks again
        // that exactly one prompt came.
        QCOMPARE(prompt.count(), feedKind == QLatin1String("update") ? 1 : 0);
        // Any finished check, found, up to date or failed, leaves a positive LastCheckTime in the
        // state file.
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
        // An empty delivery keeps the server's default framing; "chunked" and "gzip" change how
        // the same package is sent.
        QTest::addColumn<QString>("delivery");

        const QString deb = QStringLiteral("Marlune-3.4.0.deb");
        QTest::newRow("no file of that name") << deb << QStringList() << deb << QString();
        QTest::newRow("a user's file of that name")
            << deb << QStringList { deb } << "Marlune-3.4.0 (1).deb" << QString();
        // With the plain name and the "(1)" name both taken, the next free name is "(2)".
        QTest::newRow("two of them") << deb << QStringList { deb, "Marlune-3.4.0 (1).deb" } << "Marlune-3.4.0 (2).deb"
                                     << QString();
        // The counter goes before the whole ".tar.gz", not before ".gz": "Marlune-3.4.0-linux
        // (1).tar.gz".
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
        // Only the framing rows change the scenario; the rest use the server as it is.
        if (!delivery.isEmpty())
            QVERIFY(m_server->setScenario({ { QStringLiteral("delivery"), delivery } }));

        // The user's files must exist in the package folder before the download, so the folder is
        // made first.
        QDir().mkpath(QFileInfo(packagePath()).path());
        for (const QString &name : std::as_const(usersFiles)) {
            QFile file(packagePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own file");
        }
        LogCapture log;
        // The empty second argument leaves the key as it is; the third names the package the feed
        // offers.
        startUpdater(QStringLiteral("update"), {}, packageName);
        // Attached before the install so a shutdown request at any later point is counted.
        QSignalSpy shutdown(m_updater.get(), &Updater::shutdownRequested);
        clickInstall();

        QTRY_VERIFY2_WITH_TIMEOUT(
            dialog(QStringLiteral("updateSavedDialog")), qPrintable(log.lines().join('\n')), 10000);
        QMessageBox *saved = dialog(QStringLiteral("updateSavedDialog"));
        saveScreenshot(saved, QStringLiteral("saved"));
        // The path is shown whole: only word joiners and no-break spaces, which look the same, differ.
        const QString shown = saved->informativeText().remove(QChar(0x2060)).replace(QChar(QChar::Nbsp), u' ');
        // The shown text, with the invisible characters taken out, must hold the full path of the
        // name actually chosen.
        QVERIFY2(shown.contains(packagePath(savedAs)), qPrintable(shown));
        // A word joiner after each "/" keeps a line break from falling just after a separator.
        QVERIFY2(saved->informativeText().contains(QStringLiteral("/\u2060")), "the path may break at a separator");
        for (const QString &name : std::as_const(usersFiles)) {
            QFile file(packagePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("the user's own file"));
        }
        QFile package(packagePath(savedAs));
        QVERIFY2(package.open(QIODevice::ReadOnly), qPrintable(log.lines().join('\n')));
        const QByteArray bytes = package.readAll();
        // 17408 bytes is 17 × 1024, the "17 KB" the progress label announces; a truncated or
        // still-encoded body would differ.
        QCOMPARE(bytes.size(), 17408);
        QVERIFY(bytes.startsWith("Marlune 3.4.0 package"));
        // None of the three execute bits may be set.
        QVERIFY2(!(package.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)),
            "the package was saved as an executable");
        // The opener gets one URL, the package's folder, not the package file itself.
        QTRY_COMPARE(m_opener.opened(), QList<QUrl> { QUrl::fromLocalFile(QFileInfo(packagePath()).path()) });
        QVERIFY(!log.contains(QStringLiteral("Updates: nothing opened the folder")));
        QVERIFY(log.contains(QStringLiteral("Updates: signature verified")));

        // The client must not ask to quit while the saved box is still open; it quits only once OK
        // is pressed.
        QCOMPARE(shutdown.count(), 0);
        saved->button(QMessageBox::Ok)->click();
        QTRY_COMPARE_WITH_TIMEOUT(shutdown.count(), 1, 10000);
    }

    // The cap and the time-out both cancel the transfer; the log says which one ended the check.
    void checkEndLogsWhatEndedIt_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("expectedLine");

        // 1048576 is 1024 × 1024 bytes, the cap the framework applies to a reply.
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
        // Exactly one line names the cause, so the cap or time-out is logged once and not as a
        // second, generic failure.
        QVERIFY2(log.count(expectedLine) == 1, qPrintable(log.lines().join('\n')));
        // Both causes end the transfer by cancelling it; Qt's own "Operation canceled" error text
        // must not reach the log.
        QVERIFY2(!log.contains(QStringLiteral("Operation canceled")), qPrintable(log.lines().join('\n')));
    }

    // The log names the reason; the box says what happened: not downloaded at all, downloaded but
    // not the size the feed announced, or downloaded but not signed.
    void badPackageIsRefused_data()
    {
        QTest::addColumn<QString>("feedKind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shownReason");
        // How many times the package must have been requested: 1 when it is refused after
        // download, 0 when it is refused before.
        QTest::addColumn<int>("downloads");

        const QString notSigned = QStringLiteral("was downloaded, but it is not the file its publisher signed");
        const QString notTheSize = QStringLiteral("was downloaded, but it is not the size the update feed announced");
        QTest::newRow("wrong signature") << "badsig"
                                         << "its signature does not match the build's key" << notSigned << 1;
        QTest::newRow("no signature") << "nosig"
                                      << "the feed gives no signature for it" << notSigned << 1;
        QTest::newRow("malformed signature") << "junksig"
                                             << "its signature is malformed" << notSigned << 1;
        // With no length in the feed the package is never fetched, so the box says it was not
        // downloaded.
        QTest::newRow("no length") << "nolength"
                                   << "the feed gives no length for it"
                                   << "Marlune 3.4.0 was not downloaded" << 0;
        QTest::newRow("longer than the package") << "badlength"
                                                 << "its length is not the one the feed gives" << notTheSize << 1;
        QTest::newRow("shorter than the package") << "shortlength"
                                                  << "its length is not the one the feed gives" << notTheSize << 1;
    }

    void badPackageIsRefused()
    {
        QFETCH(QString, feedKind);
        QFETCH(QString, reason);
        QFETCH(QString, shownReason);
        QFETCH(int, downloads);

        LogCapture log;
        startUpdater(feedKind);
        QSignalSpy shutdown(m_updater.get(), &Updater::shutdownRequested);
        clickInstall();

        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateRefusedDialog")), 10000);
        QMessageBox *refused = dialog(QStringLiteral("updateRefusedDialog"));
        saveScreenshot(refused, QStringLiteral("refused"));
        // The refusal reason is logged once, after "because".
        QVERIFY2(log.count(QStringLiteral("because ") + reason) == 1, qPrintable(log.lines().join('\n')));
        QVERIFY2(refused->informativeText().contains(shownReason), qPrintable(refused->informativeText()));
        QCOMPARE(packageRequests(), downloads);
        // Nothing is left under the package's default name after a refusal.
        QVERIFY(!QFile::exists(packagePath()));
        QVERIFY(m_opener.opened().isEmpty());
        QCOMPARE(shutdown.count(), 0);
    }

    // The bar moves while the package comes, a step at a time, and gives way to the saved box.
    void downloadShowsItsProgress()
    {
        // A slowed package keeps the progress window open long enough to be read.
        QVERIFY(m_server->setScenario({ { QStringLiteral("package_rate"), 4096 } }));
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        clickInstall();

        QTRY_VERIFY_WITH_TIMEOUT(progressShown() > 0, 20000);
        QProgressDialog *progress = progressDialog();
        QSignalSpy steps(progress->findChild<QProgressBar *>(), &QProgressBar::valueChanged);
        // The bar counts in thousandths of the package, not in bytes; a finished download ends at
        // 1000.
        QCOMPARE(progress->maximum(), 1000);
        const QString label = shownText(progress->labelText());
        QVERIFY2(
            label.startsWith(QStringLiteral("Downloading Marlune 3.4.0")) && label.endsWith(QLatin1String(" of 17 KB")),
            qPrintable(label));
        // If the signature is already verified the download had ended before the label was read,
        // and the checks above proved nothing.
        QVERIFY2(!log.contains(QStringLiteral("Updates: signature verified")), "the package came too fast to watch");
        saveScreenshot(progress, QStringLiteral("progress"));

        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateSavedDialog")), 30000);
        // The progress window is gone once the saved box shows.
        QVERIFY(!progressDialog());
        // At least two value changes show the bar moved in steps instead of jumping once to the
        // end.
        QVERIFY2(steps.count() >= 2, qPrintable(QString::number(steps.count())));
        QCOMPARE(steps.constLast().at(0).toInt(), 1000);
        QVERIFY(QFile::exists(packagePath()));
    }

    void cancelKeepsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the Cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the window closed") << "close";
    }

    // A cancelled download shows nothing more, keeps no file, not even a part, and leaves the way
    // open for the next one.
    void cancelKeepsNothing()
    {
        QFETCH(QString, how);
        // Slower still, so each way of cancelling lands in the middle of the transfer.
        QVERIFY(m_server->setScenario({ { QStringLiteral("package_rate"), 1024 } }));
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(progressShown() > 0, 20000);
        QProgressDialog *progress = progressDialog();
        if (how == QLatin1String("button"))
            progress->findChild<QPushButton *>()->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(progress, Qt::Key_Escape);
        else
            progress->close();
        QTRY_VERIFY(!progressDialog());
        // The cancel is logged exactly once, whichever way it was made.
        QTRY_COMPARE(log.count(QStringLiteral("Updates: the download was cancelled")), 1);

        // A check after the cancel comes back after anything the cancelled download could still say.
        m_updater->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        // None of the download's end boxes may show up late from the cancelled transfer.
        for (const char *name : { "updateRefusedDialog", "updateDownloadFailedDialog", "updateSavedDialog" })
            QVERIFY2(!dialog(QString::fromLatin1(name)), name);
        QVERIFY2(!log.contains(QStringLiteral("Updates: the download failed")), qPrintable(log.lines().join('\n')));
        // An empty folder means no partial file was left.
        QCOMPARE(filesIn(QFileInfo(packagePath()).path()), QStringList());
        QVERIFY(m_opener.opened().isEmpty());

        // A null rate lifts the slowdown, so the second download runs at full speed.
        QVERIFY(m_server->setScenario({ { QStringLiteral("package_rate"), QJsonValue::Null } }));
        dialog(QStringLiteral("updateAvailableDialog"))
            ->findChild<QAbstractButton *>(QStringLiteral("installButton"))
            ->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateSavedDialog")), 10000);
        // Only the package is there, under its plain name, since the cancelled download left
        // nothing to count past.
        QCOMPARE(filesIn(QFileInfo(packagePath()).path()), QStringList { QStringLiteral("Marlune-3.4.0.deb") });
        // Two package requests: the cancelled one and this one.
        QCOMPARE(packageRequests(), 2);
    }

    // Without a file manager the package is saved all the same, and the log says once that nothing
    // opened its folder, in place of the opener's own lines on the terminal.
    void noFileManagerIsSaidOnce()
    {
        // The opener is reset with true before the updater starts; the test then expects a single
        // open attempt that the log reports as failed.
        m_opener.reset(true);
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateSavedDialog")), 10000);
        // The folder is still offered to the opener once, even though the open fails.
        QTRY_COMPARE(m_opener.opened().size(), 1);
        const QString line = QStringLiteral("Updates: nothing opened the folder of the downloaded update: ")
            + QFileInfo(packagePath()).path();
        QTRY_COMPARE(log.count(line), 1);
        // The opener's own messages, such as "no method available", stay out of the log.
        QVERIFY2(!log.contains(QStringLiteral("no method available")), "the opener's own lines reached the log");
        QVERIFY(QFile::exists(packagePath()));
    }

    void aWrongKeyRefusesAGoodPackage()
    {
        LogCapture log;
        // Signed by the stand-in, but this build trusts another key.
        QByteArray otherKey = QByteArray::fromBase64(m_publicKey);
        // Flipping the lowest bit of the first decoded byte gives a key of the same length and
        // form that does not match the signature.
        otherKey[0] = char(otherKey[0] ^ 0x01);
        // The altered key is encoded back to base64, the form the fixture was given.
        startUpdater(QStringLiteral("update"), otherKey.toBase64());
        clickInstall();
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateRefusedDialog")), 10000);
        QVERIFY(log.contains(QStringLiteral("because its signature does not match the build's key")));
    }

    // Skipping records the offered version in the state file and leaves CheckForUpdates at 1, so
    // later checks still run.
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
        // With no last check time on record, a check is due at start, and nothing here calls
        // checkForUpdates; any dialog must come from the automatic check.
        QSettings(stateFile(), QSettings::IniFormat).remove(QStringLiteral("LastCheckTime"));
        LogCapture log;
        startUpdater(QStringLiteral("update"));
        QTRY_VERIFY_WITH_TIMEOUT(dialog(QStringLiteral("updateAvailableDialog")), 10000);
        QVERIFY(log.contains(QStringLiteral("Update available")));
    }
};

// QTEST_MAIN builds a full application here, since the tests show and click widgets.
QTEST_MAIN(TestUpdateFramework)
#include "tst_updateframework.moc"
