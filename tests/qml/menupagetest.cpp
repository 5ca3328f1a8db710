/*
 * Shares one page session across the whole case, built after the process is prepared. Before each
 * test it reports the tunnel as down and opens the menu, and each test fails on any warning left
 * at cleanup.
 */
#include "menupagetest.h"

#include "connection/vpnconnection.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QTest>

MenuPageTest::MenuPageTest(MarluneApplication &app)
    : m_app(app)
{
}

void MenuPageTest::initTestCase()
{
    PageSession::prepareProcess(m_app);
    m_session = std::make_unique<PageSession>();
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
}

void MenuPageTest::init()
{
    drive(Vpn::ConnectionState::Disconnected);
    QVERIFY(openMenu());
    // Warnings raised by the setup above are dropped, so cleanup judges only what the test itself
    // raised.
    m_session->harness().takeWarnings();
}

void MenuPageTest::cleanup()
{
    const QStringList warnings = m_session->harness().takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void MenuPageTest::drive(Vpn::ConnectionState state)
{
    emit m_session->harness().vpnConnection()->connectionStateChanged(state);
}

bool MenuPageTest::openMenu()
{
    // The main page comes first, so the menu is opened from the same page whatever the previous
    // test left shown.
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMain, false);
    emit m_session->harness().pageController()->goToPage(PageLoader::PageMenuMain, false);
    // True only once the stack ends its transition with the menu on top; qWaitFor gives up after
    // its default five seconds.
    return QTest::qWaitFor([this] { return m_session->settled(); })
        && m_session->currentPath() == m_session->pagePath(PageLoader::PageMenuMain);
}
