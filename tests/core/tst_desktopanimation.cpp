#include "core/platform/desktopanimation.h"
#include "privatesessionbus.h"
#include "standinprocess.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(std::optional<bool>)

// The desktop's animation switch, read from a stand-in of the desktop portal on a bus of the test's own.
class TestDesktopAnimation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noPortalGivesNoAnswer();
    void portalAnswer_data();
    void portalAnswer();
    void slowPortalIsNotWaitedFor();

private:
    PrivateSessionBus m_bus;
};

void TestDesktopAnimation::initTestCase()
{
    QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
}

// Each question is answered from the last read, and the read it sends answers later.
std::optional<bool> answerOnceRead()
{
    platform::DesktopAnimation *reader = platform::DesktopAnimation::instance();
    QSignalSpy answered(reader, &platform::DesktopAnimation::answered);
    platform::clientAreaAnimation();
    if (!answered.wait(15000))
        return std::optional<bool>(std::nullopt);
    return reader->lastAnswer();
}

void TestDesktopAnimation::noPortalGivesNoAnswer()
{
    QVERIFY2(!answerOnceRead().has_value(), "a bus without a portal must give no answer");
}

void TestDesktopAnimation::portalAnswer_data()
{
    QTest::addColumn<QStringList>("portalArguments");
    QTest::addColumn<std::optional<bool>>("answer");

    QTest::newRow("animations on") << QStringList { "0", "true" } << std::optional<bool>(true);
    QTest::newRow("animations off") << QStringList { "0", "false" } << std::optional<bool>(false);
    QTest::newRow("portal without the setting") << QStringList { "0" } << std::optional<bool>();
}

void TestDesktopAnimation::portalAnswer()
{
    QFETCH(QStringList, portalArguments);
    QFETCH(std::optional<bool>, answer);

    StandInProcess portal(QStringLiteral(MARLUNE_SETTINGS_PORTAL), portalArguments);
    QVERIFY2(portal.start(), qPrintable(portal.output()));
    QCOMPARE(answerOnceRead(), answer);
}

// The start does not wait for a portal that is slow to answer, and follows what it says later.
void TestDesktopAnimation::slowPortalIsNotWaitedFor()
{
    platform::DesktopAnimation *reader = platform::DesktopAnimation::instance();
    StandInProcess portal(QStringLiteral(MARLUNE_SETTINGS_PORTAL), { "0", "false", "2500" });
    QVERIFY2(portal.start(), qPrintable(portal.output()));
    QSignalSpy answered(reader, &platform::DesktopAnimation::answered);
    platform::clientAreaAnimation();
    QCOMPARE(answered.count(), 0);
    QVERIFY(answered.wait(15000));
    QCOMPARE(reader->lastAnswer(), std::optional<bool>(false));
}

QTEST_GUILESS_MAIN(TestDesktopAnimation)
#include "tst_desktopanimation.moc"
