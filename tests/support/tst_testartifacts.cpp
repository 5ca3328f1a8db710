#include "testartifacts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// What a test draws goes to the build folder however the test was started: run by hand from the
// source tree, the screenshots once landed there and were committed.
class TestTestArtifacts : public QObject
{
    Q_OBJECT

private slots:
    void artifactsGoToTheBuildFolderFromAnyFolder()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        qunsetenv("MARLUNE_BUILD_DIR");

        const QString folder = artifactsDir();
        QCOMPARE(folder, QStringLiteral(MARLUNE_EXPECTED_BUILD_DIR "/artifacts"));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY2(QDir(elsewhere.path()).isEmpty(), "something was made in the folder the test started from");
    }
};

QTEST_GUILESS_MAIN(TestTestArtifacts)
#include "tst_testartifacts.moc"
