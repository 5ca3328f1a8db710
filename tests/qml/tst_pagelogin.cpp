/*
 * Drives the login page inside the real window through a PageSession, which starts the window and
 * a local account API whose scenario each test sets and whose request journal the tests read back
 * through logins(). initTestCase starts the session so that it signs in by itself, which is why
 * automaticSignIn, declared first, runs first; every later case calls backToLogin before typing.
 * init drops earlier warnings and resets the login scenario, and cleanup fails the case on any
 * warning collected during it. The buy-page address and the confetti burst are checked by
 * evaluating expressions against the two JavaScript libraries in a throwaway QML component.
 */
#include "app/marluneapplication.h"
#include "connection/apiclient.h"
#include "core/applicationsettingsmodel.h"
#include "pagesession.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Text of the failure popup when the login request gets no answer;
// unansweredSignInIgnoresASecondClick compares it whole, so the page's wording and this string
// must change together.
const QString networkText
    = QStringLiteral("Marlune could not reach the server. Check your internet connection and try again.");

} // namespace

// The login page in the real window, signing in against the account API stand-in; the confetti
// and the buy-page address of the same form.
class TestPageLogin : public QObject
{
    Q_OBJECT

public:
    // Keeps only a reference: main builds the application first and keeps it alive for the whole
    // qExec run.
    explicit TestPageLogin(MarluneApplication &app)
        : m_app(app)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void automaticSignIn();
    void blankFieldsSendNothing_data();
    void blankFieldsSendNothing();
    void unansweredSignInIgnoresASecondClick();
    void typedSignIn();
    void loginReplyWrittenOnceTheMainPageSettles();
    void failureShowsTheMessage();
    void answerOfAnotherPageIsIgnored();
    void escapeClosesThePopupOnly();

    void buyUrl_data();
    void buyUrl();
    void confettiInTheWindow();
    void everyBurstIsOverWithinSevenSeconds();

private:
    // Read from the session on each call, so after a page change it returns whatever page is
    // current at that moment.
    QQuickItem *loginPage() const { return m_session->currentPage(); }
    // Searched by object name on every call and dereferenced by callers without a check, so it is
    // only used while the login page is current.
    QObject *popup() const { return loginPage()->findChild<QObject *>(QStringLiteral("failurePopup")); }
    QVariant evaluate(const QString &expression);

    MarluneApplication &m_app;
    // Built in initTestCase rather than in the constructor, after prepareProcess has been given
    // the application.
    std::unique_ptr<PageSession> m_session;
};

void TestPageLogin::initTestCase()
{
    // prepareProcess runs before any PageSession exists; the session is created only after it.
    PageSession::prepareProcess(m_app);
    m_session = std::make_unique<PageSession>();
    // automaticSignIn depends on this start: it expects the main page and one login request
    // without anything being typed.
    QVERIFY2(m_session->start(true), "the window or the account API stand-in did not start");
}

void TestPageLogin::init()
{
    // Warnings from startup or an earlier case are taken and thrown away, so cleanup judges only
    // the case about to run.
    m_session->harness().takeWarnings();
    // A null login entry replaces whatever scenario an earlier case set, such as the hanging login
    // of unansweredSignInIgnoresASecondClick.
    m_session->accountApi().setScenario(QJsonObject { { "login", QJsonValue::Null } });
}

void TestPageLogin::cleanup()
{
    const QStringList warnings = m_session->harness().takeWarnings();
    // Any warning raised during the case fails it, with all of them joined line by line as the
    // message.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// The first case: the window was loaded with stored credentials.
void TestPageLogin::automaticSignIn()
{
    // Made before the waits, so a userLoggedIn emitted during the automatic sign-in would be
    // counted; it has to stay at zero.
    QSignalSpy loggedIn(m_session->harness().pageController(), &PageController::userLoggedIn);
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    QTRY_VERIFY(m_session->settled());
    // The journal holds exactly one login request, and it carries the demo user name.
    QCOMPARE(m_session->logins().size(), 1);
    QCOMPARE(m_session->logins().at(0)["json"]["username"].toString(), PageSession::demoUser);
    QCOMPARE(loggedIn.count(), 0);
    // A null burst means fire was never called; typedSignIn checks the opposite.
    QVERIFY2(m_session->harness().item("loginConfetti")->property("burst").isNull(),
        "an automatic sign-in must not fire the confetti");
    // Nobody saw the stories under the automatic sign-in: they stay paused and report nothing.
    QVERIFY2(m_session->stories(), "the stories are not at the bottom of the stack");
    QVERIFY(m_session->stories()->property("paused").toBool());
    // Paused from the moment they were covered: a loaded machine may let a few frames pass before
    // that, never the whole sign-in.
    const double frozenAt = m_session->stories()->property("elapsed").toDouble();
    // A bound of 1.0 allows a few frames on a slow machine; the 200 ms wait below then shows the
    // value no longer moves.
    QVERIFY2(frozenAt < 1.0, "the covered stories ran during the sign-in");
    QTest::qWait(200);
    QCOMPARE(m_session->stories()->property("elapsed").toDouble(), frozenAt);
    // Paused stories record no intro_story_viewed event.
    QCOMPARE(m_session->events(QStringLiteral("intro_story_viewed")).size(), 0);
}

void TestPageLogin::blankFieldsSendNothing_data()
{
    // Each row leaves one field blank: a user name of three spaces must count as blank just as an
    // empty password does. focused names the login page property that holds the field expected to
    // take the focus.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("focused");
    QTest::newRow("user name of blanks") << "   "
                                         << "secret"
                                         << "fieldUsername";
    QTest::newRow("empty password") << PageSession::demoUser << ""
                                    << "fieldPassword";
}

void TestPageLogin::blankFieldsSendNothing()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, focused);

    // Each case after the first starts here, because a successful sign-in leaves the window on the
    // main page.
    QVERIFY2(m_session->backToLogin(), "the login page is not at the bottom of the stack");
    // Cleared so logins() counts only the requests of this row.
    m_session->accountApi().clearJournal();
    m_session->typeCredentials(user, password);
    m_session->click(m_session->child("loginButton"));

    QVERIFY2(!loginPage()->property("busy").toBool(), "a blank field must not start a sign-in");
    // focused is read as a property name through the meta-object, and the item it holds is asked
    // for active focus.
    QVERIFY2(loginPage()->property(qPrintable(focused)).value<QQuickItem *>()->hasActiveFocus(),
        "the blank field must take the focus");
    // Gives any request that was sent time to reach the journal before the count of zero is taken.
    QTest::qWait(100);
    QCOMPARE(m_session->logins().size(), 0);
}

void TestPageLogin::unansweredSignInIgnoresASecondClick()
{
    QVERIFY(m_session->backToLogin());
    m_session->accountApi().clearJournal();
    // The stand-in never answers: the page stays busy until the request's own time-out.
    m_session->accountApi().setScenario(QJsonObject { { "login", "hang" } });
    // A timeout of 500 makes the hanging request end soon; it is set back to 30000 once the popup
    // has opened.
    m_session->apiClient()->setLoginTimeout(500);
    // The user name is padded with two spaces and a tab; the journal check below expects the bare
    // demo user, so the page trims it.
    m_session->typeCredentials("  " + PageSession::demoUser + "\t", PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QVERIFY(loginPage()->property("busy").toBool());
    QQuickItem *button = m_session->child("loginButton");
    QVERIFY(button->property("busy").toBool());
    const auto spinner
        = [button] { return button->findChild<QQuickItem *>("entrySpinner")->property("item").value<QQuickItem *>(); };
    QVERIFY2(spinner() && spinner()->isVisible(), "the busy button must turn its spinner");
    // This second click comes while the page is busy; the journal below still holds only one login
    // request.
    m_session->click(button);

    // The popup opens only once the request times out, so this wait also bounds the timeout.
    QTRY_VERIFY2(popup()->property("opened").toBool(), "a sign-in without an answer must end");
    m_session->apiClient()->setLoginTimeout(30000);
    QVERIFY(!loginPage()->property("busy").toBool());
    QVERIFY2(!spinner(), "an idle button keeps no spinner");
    QCOMPARE(loginPage()->findChild<QObject *>("failureMessage")->property("text").toString(), networkText);
    QCOMPARE(m_session->logins().size(), 1);
    QCOMPARE(m_session->logins().at(0)["json"]["username"].toString(), PageSession::demoUser);
    // The popup is closed and the wait confirms it, so the next case finds the login page free.
    QMetaObject::invokeMethod(popup(), "close");
    QTRY_VERIFY(!popup()->property("opened").toBool());
}

void TestPageLogin::typedSignIn()
{
    QVERIFY(m_session->backToLogin());
    QSignalSpy loggedIn(m_session->harness().pageController(), &PageController::userLoggedIn);
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMain));
    // Unlike the automatic sign-in, a typed one emits userLoggedIn once and fires the confetti.
    QCOMPARE(loggedIn.count(), 1);
    QVERIFY2(
        !m_session->harness().item("loginConfetti")->property("burst").isNull(), "a typed sign-in fires the confetti");
    // The next case starts from a settled main page.
    QTRY_VERIFY(m_session->settled());
}

// The login reply is written on a worker thread: not while the page change to the main page runs,
// where it would take the processor from it, but once that page has settled.
void TestPageLogin::loginReplyWrittenOnceTheMainPageSettles()
{
    QVERIFY(m_session->backToLogin());
    ApplicationSettingsModel *settings = m_session->settings();
    // The earlier sign-in's file goes; only the main page may write the next one.
    settings->flushServerSettings();
    const QString file
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ServerSettings.json");
    // Passes when the file is absent or was deleted; fails only when it exists and cannot be
    // removed.
    QVERIFY(!QFile::exists(file) || QFile::remove(file));
    // Nothing but the main page writes it in this test, however long the sign-in takes.
    settings->setServerSettingsHoldMs(24 * 3600 * 1000);

    const QString mainPage = m_session->pagePath(PageLoader::PageMain);
    int framesOfTheChange = 0;
    QString writtenAt;
    QQuickWindow *window = m_session->harness().window();
    // Counts every swapped frame while the main page is current but not yet settled, and records
    // the first such frame in which the file already exists. The lambda captures locals by
    // reference.
    const auto frames = connect(window, &QQuickWindow::frameSwapped, this, [&] {
        if (m_session->currentPath() != mainPage || m_session->settled())
            return;
        ++framesOfTheChange;
        if (writtenAt.isEmpty() && QFile::exists(file))
            writtenAt = QStringLiteral("frame %1 of the change to the main page").arg(framesOfTheChange);
    });
    m_session->typeCredentials(PageSession::demoUser, PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->currentPath() == mainPage && m_session->settled(), 30000);
    // Disconnected before the captured locals go out of scope.
    disconnect(frames);

    // Without a counted frame the check on writtenAt would pass without testing anything.
    QVERIFY2(framesOfTheChange > 0, "no frame of the page change was seen");
    QVERIFY2(writtenAt.isEmpty(), qPrintable(QStringLiteral("the login reply was written at ") + writtenAt));
    QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(file), "the settled main page did not write the login reply", 30000);
    // Flushed so the file holds its full content before its size is read.
    settings->flushServerSettings();
    QVERIFY2(QFile(file).size() > 0, "the written login reply is empty");
}

void TestPageLogin::failureShowsTheMessage()
{
    QVERIFY(m_session->backToLogin());
    m_session->accountApi().clearJournal();
    // Blanks around a password are part of it: this one is wrong.
    m_session->typeCredentials(PageSession::demoUser, " " + PageSession::demoPassword);
    m_session->click(m_session->child("loginButton"));
    QTRY_VERIFY(popup()->property("opened").toBool());

    QCOMPARE(m_session->logins().at(0)["json"]["password"].toString(), " " + PageSession::demoPassword);
    QVERIFY(!loginPage()->property("busy").toBool());
    const QString message = loginPage()->findChild<QObject *>("failureMessage")->property("text").toString();
    // Only the opening words are compared, leaving the rest of the message free to change.
    QVERIFY2(message.startsWith(QStringLiteral("Sign in with your VPN username")), qPrintable(message));
    QCOMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageLogin));
    QMetaObject::invokeMethod(popup(), "close");
    QTRY_VERIFY(!popup()->property("opened").toBool());
}

void TestPageLogin::answerOfAnotherPageIsIgnored()
{
    QVERIFY(m_session->backToLogin());
    // Both signals are emitted with no request from the page; neither may open the popup or leave
    // the login page, so the page acts only on answers to a request it sent.
    emit m_session->apiClient()->loginFailed(QStringLiteral("not ours"));
    emit m_session->apiClient()->success();
    QVERIFY2(!popup()->property("opened").toBool(), "a failure the page did not ask for opened the popup");
    QCOMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageLogin));
}

void TestPageLogin::escapeClosesThePopupOnly()
{
    QVERIFY(m_session->backToLogin());
    QMetaObject::invokeMethod(popup(), "open");
    QTRY_VERIFY(popup()->property("opened").toBool());
    // The first Esc is taken by the open popup, and the page stays where it is.
    QTest::keyClick(m_session->harness().window(), Qt::Key_Escape);
    QTRY_VERIFY(!popup()->property("opened").toBool());
    QCOMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageLogin));
    // The login page lies over the stories: a second Esc goes back to them.
    QVERIFY(m_session->child("backChip")->isVisible());
    QTest::keyClick(m_session->harness().window(), Qt::Key_Escape);
    QTRY_COMPARE(m_session->currentPath(), m_session->storiesPath());
    // Waits for the stories to settle before the next case calls backToLogin.
    QTRY_VERIFY(m_session->settled());
}

QVariant TestPageLogin::evaluate(const QString &expression)
{
    // The expression becomes the binding of the value property of a one-property QtObject. Its qrc
    // URL in the Controls folder lets the relative imports of signUpLink.js and confettiBurst.js
    // resolve.
    QQmlComponent component(m_session->harness().engine());
    component.setData(QStringLiteral("import QtQuick\nimport \"signUpLink.js\" as SignUpLink\n"
                                     "import \"confettiBurst.js\" as ConfettiBurst\n"
                                     "QtObject { property var value: %1 }")
                          .arg(expression)
                          .toUtf8(),
        QUrl(QStringLiteral("qrc:/ui/qml/Controls/expression.qml")));
    // The unique_ptr deletes the created object when evaluate returns.
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        // On a QML error the error text is printed and an invalid QVariant returned, so the
        // caller's comparison fails.
        qWarning() << component.errorString();
        return {};
    }
    return object->property("value");
}

void TestPageLogin::buyUrl_data()
{
    // argument is a JavaScript literal pasted into the call, hence the quotes inside each string.
    // The rows cover the default path (pt_BR, C, sv_SE, empty), script and dash forms, and folders
    // that differ from the language code, such as cs giving /cz/ and ja giving /jp/.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("path");
    QTest::newRow("English") << "\"en_US\""
                             << "/buy-vpn/";
    QTest::newRow("Portuguese has no page") << "\"pt_BR\""
                                            << "/buy-vpn/";
    QTest::newRow("script and country") << "\"zh_Hans_CN\""
                                        << "/cn/gou-mai-vpn/";
    QTest::newRow("C locale") << "\"C\""
                              << "/buy-vpn/";
    QTest::newRow("dash and upper case") << "\"DE-de\""
                                         << "/de/vpn-kaufen/";
    QTest::newRow("Czech folder") << "\"cs\""
                                  << "/cz/koupit-vpn/";
    QTest::newRow("Ukrainian folder") << "\"uk_UA\""
                                      << "/ua/kupyty-vpn/";
    QTest::newRow("Japanese folder") << "\"ja\""
                                     << "/jp/vpn-wo-kounyu/";
    QTest::newRow("unknown language") << "\"sv_SE\""
                                      << "/buy-vpn/";
    QTest::newRow("empty name") << "\"\""
                                << "/buy-vpn/";
}

void TestPageLogin::buyUrl()
{
    QFETCH(QString, argument);
    QFETCH(QString, path);
    // The origin comes from the engine's root context, so the expected address follows whatever
    // origin the application sets; only the https scheme is checked.
    const QString origin = m_session->harness().engine()->rootContext()->contextProperty("WebOrigin").toString();
    QVERIFY2(origin.startsWith(QStringLiteral("https://")), qPrintable(origin));
    // Every path, the default one included, ends with the same query string.
    QCOMPARE(evaluate(QStringLiteral("SignUpLink.buyUrl(%1)").arg(argument)).toString(),
        origin + path + "?utm_source=linux-app&utm_medium=app&utm_campaign=stories&src=linux-app");
}

void TestPageLogin::confettiInTheWindow()
{
    QQuickItem *confetti = m_session->harness().item("loginConfetti");
    // 400 x 700 is the window size, and the counts below hold for that size only.
    QCOMPARE(confetti->size(), QSizeF(400, 700));
    QMetaObject::invokeMethod(confetti, "fire");
    const QVariantMap burst = confetti->property("burst").toMap();
    // 400 x 700 at a piece scale of 1.25 is the smallest crowd: 45 from each cannon, 60 of rain.
    const QVariantList pieces = burst.value("pieces").toList();
    QCOMPARE(pieces.size(), 150);
    int left = 0;
    int right = 0;
    // A piece starting left of 0 or right of 400 comes from a cannon; the remaining 150 - 45 - 45
    // = 60 are the rain.
    for (const QVariant &piece : pieces) {
        const double startX = piece.toMap().value("startX").toDouble();
        left += startX < 0 ? 1 : 0;
        right += startX > 400 ? 1 : 0;
    }
    QCOMPARE(left, 45);
    QCOMPARE(right, 45);
    QVERIFY2(burst.value("duration").toDouble() <= 7, "a burst lasts at most seven seconds");
    // Zero accepted mouse buttons lets clicks through to the page beneath, and child items show
    // the pieces are drawn.
    QVERIFY2(!confetti->acceptedMouseButtons() && confetti->childItems().size() > 0, "no clicks, pieces drawn");
    // The burst clears itself; 8000 leaves one second over the seven-second limit.
    QTRY_VERIFY_WITH_TIMEOUT(confetti->property("burst").isNull(), 8000);
}

void TestPageLogin::everyBurstIsOverWithinSevenSeconds()
{
    // Pieces that never fall still end with the burst.
    const QVariant stuck = evaluate(QStringLiteral("(function() { const b = ConfettiBurst.create(400, 700, 1.25);"
                                                   " for (const p of b.pieces) { p.fallSpeed = 0; p.velocityY = 0 }"
                                                   " return ConfettiBurst.duration(b) })()"));
    // With both fall speeds at zero no piece ever leaves, so the duration comes only from the cap
    // and is exactly 7.0.
    QCOMPARE(stuck.toDouble(), 7.0);
    // Twenty random bursts at 1600 x 1000 and scale 1; the longest duration must be above 0 and at
    // most 7.
    const QVariant largest = evaluate(QStringLiteral(
        "(function() { let longest = 0; for (let i = 0; i < 20; ++i)"
        " longest = Math.max(longest, ConfettiBurst.create(1600, 1000, 1).duration); return longest })()"));
    QVERIFY2(largest.toDouble() > 0 && largest.toDouble() <= 7, qPrintable(largest.toString()));
    // The pose at 1.3 is taken before and after a pose at 0.2; equal results show pose keeps no
    // state between calls.
    const QVariant samePose = evaluate(QStringLiteral(
        "(function() { const p = ConfettiBurst.create(400, 700, 1.25).pieces[3];"
        " const a = ConfettiBurst.pose(p, 1.3); ConfettiBurst.pose(p, 0.2); const b = ConfettiBurst.pose(p, 1.3);"
        " return a.x === b.x && a.y === b.y && a.angle === b.angle })()"));
    QVERIFY2(samePose.toBool(), "a pose depends on the time alone");
}

int main(int argc, char **argv)
{
    // Built before the test object, which holds a reference to it for the whole of qExec.
    MarluneApplication app(argc, argv);
    TestPageLogin test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pagelogin.moc"
