/*
 * Checks that platform::autostartEntryStarts decides as an XDG session starter would, by writing
 * entries into the user's config folder and two temporary system folders named in XDG_CONFIG_DIRS,
 * setting the current desktop per row and comparing the answer. A second test switches the entry
 * on and off twice through writeAutostartEntry and disableAutostartEntry, checking the answer and
 * whether a user file remains each time. cleanup removes every autostart folder and unsets
 * XDG_CURRENT_DESKTOP after each row, so no row sees another's entries.
 */
#include "core/platform/autostart.h"
#include "temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// "Launch at login" says on exactly when the desktop will start the client: the XDG autostart
// rules over the user's entry and the system's ($XDG_CONFIG_DIRS/autostart), as a session starter
// (systemd's autostart generator, dex, a desktop's session manager) reads them.
class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void desktopStartsTheEntry_data();
    void desktopStartsTheEntry();
    void switchingOffWinsOverTheSystem_data();
    void switchingOffWinsOverTheSystem();

private:
    // The entry text, or none for a null text, in the user's folder or a system folder.
    void place(const QString &folder, const QString &entry);
    // Both folders lie in one temporary folder; XDG_CONFIG_DIRS lists folder 1 before folder 2.
    QString systemFolder(int index) const { return m_system.path() + QStringLiteral("/xdg%1").arg(index); }

    TemporaryHome m_home;
    // Holds the two system folders and the not-executable file, and is removed with the test
    // object.
    QTemporaryDir m_system;
};

namespace {

// A minimal entry with no key that would stop it from starting.
const QString plainEntry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Marlune\nExec=/opt/Marlune\n");

QString withKeys(const QString &keys)
{
    // The trailing newline ends the last key line, so keys added later start on a line of their
    // own.
    return plainEntry + keys + u'\n';
}

} // namespace

void TestAutostart::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_system.isValid());
    // Two system folders, the first the more important, and none of the machine's own.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemFolder(1) + u':' + systemFolder(2)));
    // An empty file, created without execute permission, for the row whose TryExec names a file
    // that cannot be run.
    QFile notExecutable(m_system.path() + QStringLiteral("/not-executable"));
    QVERIFY(notExecutable.open(QIODevice::WriteOnly));
}

void TestAutostart::cleanup()
{
    // The user's folder comes from the path the platform gives for the entry, so cleanup empties
    // the folder the code under test writes to.
    for (const QString &folder : { QFileInfo(platform::autostartEntryPath("Marlune")).absolutePath(),
             systemFolder(1) + QStringLiteral("/autostart"), systemFolder(2) + QStringLiteral("/autostart") })
        QDir(folder).removeRecursively();
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void TestAutostart::place(const QString &folder, const QString &entry)
{
    // Only a null string means no file; an empty string would still write an empty entry.
    if (entry.isNull())
        return;
    QDir().mkpath(folder + QStringLiteral("/autostart"));
    QFile file(folder + QStringLiteral("/autostart/Marlune.desktop"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // @SYSTEM@ becomes the temporary system path, so TryExec rows can name absolute paths that
    // exist or not.
    file.write(QString(entry).replace(QStringLiteral("@SYSTEM@"), m_system.path()).toUtf8());
}

void TestAutostart::desktopStartsTheEntry_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("lessImportantSystem");
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<bool>("starts");
    // A null string, which place() treats as no entry at all.
    const QString none;

    QTest::newRow("no entry") << none << none << none << "" << false;
    QTest::newRow("the user's entry") << plainEntry << none << none << "" << true;
    QTest::newRow("hidden, as desktops record switched off") << withKeys("Hidden=true") << none << none << "" << false;
    QTest::newRow("Hidden=false") << withKeys("Hidden=false") << none << none << "" << true;
    QTest::newRow("switched off the GNOME way")
        << withKeys("X-GNOME-Autostart-enabled=false") << none << none << "" << false;
    QTest::newRow("switched on the GNOME way")
        << withKeys("X-GNOME-Autostart-enabled=true") << none << none << "" << true;
    QTest::newRow("blanks around the sign") << withKeys("Hidden = true") << none << none << "" << false;
    QTest::newRow("a key in a comment") << withKeys("#Hidden=true") << none << none << "" << true;
    QTest::newRow("a key of another group")
        << withKeys("[Desktop Action Quit]\nHidden=true") << none << none << "" << true;
    // Keys with no [Desktop Entry] group do not make an entry, so it does not start even with
    // Hidden=false.
    QTest::newRow("no desktop entry group") << "Hidden=false\nExec=/opt/Marlune\n" << none << none << "" << false;

    QTest::newRow("the system's entry") << none << plainEntry << none << "" << true;
    QTest::newRow("the system's entry, hidden by the user's")
        << withKeys("Hidden=true") << plainEntry << none << "" << false;
    QTest::newRow("the user's entry over a hidden system one")
        << plainEntry << withKeys("Hidden=true") << none << "" << true;
    QTest::newRow("the system's entry, hidden") << none << withKeys("Hidden=true") << none << "" << false;
    // Folder 1 comes first in XDG_CONFIG_DIRS, so its hidden entry masks the plain one of the same
    // name in folder 2.
    QTest::newRow("the more important system folder decides")
        << none << withKeys("Hidden=true") << plainEntry << "" << false;
    QTest::newRow("the less important system folder") << none << none << plainEntry << "" << true;

    QTest::newRow("only for this desktop") << withKeys("OnlyShowIn=GNOME;XFCE;") << none << none << "XFCE" << true;
    QTest::newRow("only for other desktops") << withKeys("OnlyShowIn=GNOME;KDE;") << none << none << "XFCE" << false;
    QTest::newRow("only for some desktop, none named") << withKeys("OnlyShowIn=XFCE;") << none << none << "" << false;
    QTest::newRow("not for this desktop") << withKeys("NotShowIn=XFCE;") << none << none << "XFCE" << false;
    QTest::newRow("not for other desktops") << withKeys("NotShowIn=KDE;") << none << none << "XFCE" << true;
    // XDG_CURRENT_DESKTOP is a colon-separated list; ubuntu, named first, meets NotShowIn before
    // GNOME can meet OnlyShowIn.
    QTest::newRow("the first current desktop named decides")
        << withKeys("OnlyShowIn=GNOME;\nNotShowIn=ubuntu;") << none << none << "ubuntu:GNOME" << false;
    QTest::newRow("a later current desktop") << withKeys("OnlyShowIn=GNOME;") << none << none << "ubuntu:GNOME" << true;
    QTest::newRow("the system's entry only for other desktops")
        << none << withKeys("OnlyShowIn=KDE;") << none << "GNOME" << false;

    // A bare name is looked up in PATH, where sh is expected to be found.
    QTest::newRow("TryExec in the path") << withKeys("TryExec=sh") << none << none << "" << true;
    QTest::newRow("TryExec not in the path")
        << withKeys("TryExec=marlune-no-such-program") << none << none << "" << false;
    QTest::newRow("TryExec missing") << withKeys("TryExec=@SYSTEM@/missing") << none << none << "" << false;
    QTest::newRow("TryExec not executable")
        << withKeys("TryExec=@SYSTEM@/not-executable") << none << none << "" << false;
    QTest::newRow("TryExec a folder") << withKeys("TryExec=@SYSTEM@") << none << none << "" << false;
}

void TestAutostart::desktopStartsTheEntry()
{
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QString, lessImportantSystem);
    QFETCH(QString, currentDesktop);
    QFETCH(bool, starts);
    place(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), user);
    place(systemFolder(1), system);
    place(systemFolder(2), lessImportantSystem);
    // An empty desktop leaves the variable unset, as cleanup left it.
    if (!currentDesktop.isEmpty())
        qputenv("XDG_CURRENT_DESKTOP", currentDesktop.toUtf8());
    QCOMPARE(platform::autostartEntryStarts("Marlune"), starts);
}

void TestAutostart::switchingOffWinsOverTheSystem_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<bool>("userEntryLeft");
    // userEntryLeft says whether switching off must leave a user file: only a system entry that
    // would start needs a hidden user entry to mask it.
    QTest::newRow("no system entry: the user's entry goes") << QString() << false;
    QTest::newRow("a system entry: a hidden user entry masks it") << plainEntry << true;
    QTest::newRow("a hidden system entry: nothing to mask") << withKeys("Hidden=true") << false;
}

// On, off, on and off again, as the switch is clicked: each time the desktop does what it says.
void TestAutostart::switchingOffWinsOverTheSystem()
{
    QFETCH(QString, system);
    QFETCH(bool, userEntryLeft);
    place(systemFolder(1), system);
    const QString user = platform::autostartEntryPath("Marlune");
    // The second round checks that switching on works again over whatever user file switching off
    // left.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(platform::writeAutostartEntry("Marlune", "/opt/Marlune/Marlune"));
        QVERIFY2(platform::autostartEntryStarts("Marlune"), "switched on, the desktop does not start it");
        QVERIFY(platform::disableAutostartEntry("Marlune"));
        QVERIFY2(!platform::autostartEntryStarts("Marlune"), "switched off, the desktop still starts it");
        QCOMPARE(QFile::exists(user), userEntryLeft);
    }
    // Switching off when already off must still succeed.
    QVERIFY2(platform::disableAutostartEntry("Marlune"), "switching off twice failed");
    QVERIFY(!platform::autostartEntryStarts("Marlune"));
    // What the system installed stays as it was.
    if (!system.isNull())
        QVERIFY(QFile::exists(systemFolder(1) + QStringLiteral("/autostart/Marlune.desktop")));
}

// Builds a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
