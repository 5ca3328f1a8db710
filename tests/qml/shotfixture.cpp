/*
 * Brings up a drawn window for screenshot tests, checks the warnings collected at cleanup, and
 * saves window grabs into the artifacts folder.
 */
#include "shotfixture.h"

#include "testartifacts.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

void ShotFixture::startForShots(MarluneApplication &app, bool signedIn)
{
    // QSKIP returns from here, so nothing else is set up.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real display (xvfb-run with the xcb platform)");
    m_session = PageSession::startDrawing(app, signedIn);
    // The message follows signedIn, because startDrawing waits for the main page only when signed
    // in.
    QVERIFY2(m_session,
        signedIn ? "the window did not come up on the main page"
                 : "the window or the account API stand-in did not start");
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void ShotFixture::checkNoWarnings()
{
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void ShotFixture::saveShot(const QString &prefix)
{
    QTest::mouseMove(m_session->harness().window(), QPoint(5, 690));
    QTest::qWait(400);
    const QImage image = m_session->harness().window()->grabWindow();
    // Prefix main under data tag dark gives <artifacts>/main-dark.png.
    const QString file = QStringLiteral("%1/%2-%3.png").arg(m_artifacts, prefix, QTest::currentDataTag());
    QVERIFY2(image.save(file), qPrintable("cannot save " + file));
}
