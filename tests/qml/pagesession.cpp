#include "pagesession.h"

#include "app/marluneapplication.h"
#include "connection/apiclient.h"
#include "core/analytics.h"
#include "core/applicationsettingsmodel.h"
#include "ui/connectioncontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>

const QString PageSession::demoUser = QStringLiteral("demo@marlune.test");
const QString PageSession::demoPassword = QStringLiteral("demo-password");

void PageSession::prepareProcess(MarluneApplication &app)
{
    // Test mode sends the standard writable locations to test folders, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    app.registerQmlTypes();
}

PageSession::PageSession(const QString &serviceSocketDir)
    : m_api(std::make_unique<StandInProcess>(
        StandInProcess::python(), QStringList { StandInProcess::supportFile(QStringLiteral("account_api.py")) }))
{
    m_api->start();
    // The other three hosts stay empty, for the harness to fill with its defaults.
    m_harness = std::make_unique<QmlHarness>(CoreController::Hosts { m_api->origin(), {}, {}, {} }, serviceSocketDir);
}

std::unique_ptr<PageSession> PageSession::startDrawing(MarluneApplication &app, bool storedCredentials)
{
    prepareProcess(app);
    app.loadFonts();
    auto session = std::make_unique<PageSession>();
    if (!session->start(storedCredentials)) {
        qWarning("the window or the account API stand-in did not start");
        return nullptr;
    }
    // Generous: the sign-in goes through the stand-in on a busy machine.
    const auto onMainPage
        = [&] { return session->currentPath() == session->pagePath(PageLoader::PageMain) && session->settled(); };
    // Without stored credentials no sign-in happens, so the session returns at once; with them,
    // the wait allows up to 30 s.
    if (storedCredentials && !QTest::qWaitFor(onMainPage, 30000)) {
        qWarning().noquote() << "the window did not settle on the main page; it shows" << session->currentPath();
        return nullptr;
    }
    return session;
}

bool PageSession::start(bool storedCredentials)
{
    if (m_api->port() == 0)
        return false;
    // No service runs under this name, whatever other tests start: a connect attempt always
    // stops at the service check, before a tunnel configuration is sent.
    qobject_cast<ConnectionController *>(m_harness->contextObject(QStringLiteral("ConnectionController")))
        ->setServiceProgram(QStringLiteral("mlnosvc%1").arg(QCoreApplication::applicationPid() % 100000));
    // Written before load() so the login page finds them as it starts.
    if (storedCredentials) {
        settings()->update(QStringLiteral("username"), demoUser);
        settings()->update(QStringLiteral("password"), demoPassword);
    }
    if (!m_harness->load())
        return false;
    m_harness->window()->requestActivate();
    // False when the window is not active within qWaitForWindowActive's default timeout.
    return QTest::qWaitForWindowActive(m_harness->window());
}

ApiClient *PageSession::apiClient() const
{
    return qobject_cast<ApiClient *>(m_harness->contextObject(QStringLiteral("ApiClient")));
}

ApplicationSettingsModel *PageSession::settings() const
{
    return qobject_cast<ApplicationSettingsModel *>(m_harness->contextObject(QStringLiteral("ApplicationSettings")));
}

Analytics *PageSession::analytics() const
{
    return qobject_cast<Analytics *>(m_harness->contextObject(QStringLiteral("Analytics")));
}

QQuickItem *PageSession::stack() const
{
    return m_harness->item(QStringLiteral("pageStack"));
}

QQuickItem *PageSession::currentPage() const
{
    return stack()->property("currentItem").value<QQuickItem *>();
}

QString PageSession::currentPath() const
{
    QQuickItem *page = currentPage();
    // Pages carry their QML path as objectName, which is why this compares with pagePath().
    return page ? page->objectName() : QString();
}

QString PageSession::pagePath(int page) const
{
    return m_harness->pageController()->getPagePath(PageLoader::PageEnum(page));
}

namespace {

// Items a Repeater or a view makes are children in the visual tree only.
QQuickItem *visualChild(QQuickItem *item, const QString &objectName)
{
    // Depth first, in child order: a match at one level wins over deeper ones under later
    // siblings.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem *found = visualChild(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QQuickItem *PageSession::child(const QString &objectName) const
{
    QQuickItem *page = currentPage();
    if (!page)
        return nullptr;
    // The QObject tree is searched first; the visual tree covers items whose QObject parent lies
    // elsewhere.
    if (QQuickItem *found = page->findChild<QQuickItem *>(objectName))
        return found;
    return visualChild(page, objectName);
}

bool PageSession::settled() const
{
    return !stack()->property("busy").toBool();
}

bool PageSession::picturesIn(const QQuickItem *item)
{
    // QQuickImageBase::Loading; the item's own enum is private.
    constexpr int loading = 2;
    // Only a picture still loading fails the check; any other status, an error included, counts as
    // done.
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
        return false;
    // The visual tree, which holds what Loaders and Repeaters make.
    const QList<QQuickItem *> children = item->childItems();
    // all_of is true for no children, so a leaf that is not loading passes.
    return std::all_of(children.cbegin(), children.cend(), [](const QQuickItem *child) { return picturesIn(child); });
}

QString PageSession::storiesPath() const
{
    return QStringLiteral("qrc:/ui/qml/Pages/PageStories.qml");
}

QQuickItem *PageSession::stories() const
{
    QQuickItem *bottom = nullptr;
    // Index 0 is the bottom of the stack; if the call fails, bottom stays null and so does the
    // result.
    QMetaObject::invokeMethod(stack(), "get", Q_RETURN_ARG(QQuickItem *, bottom), Q_ARG(int, 0));
    return bottom && bottom->objectName() == storiesPath() ? bottom : nullptr;
}

bool PageSession::backToLogin()
{
    // After the request, the stories must be alone on the stack, depth one, before openLogin is
    // called on them.
    emit m_harness->pageController()->goToPage(PageLoader::PageLogin, false);
    // A transition the last step started may still be running.
    const bool atTheStories = QTest::qWaitFor(
        [this] { return settled() && currentPath() == storiesPath() && stack()->property("depth").toInt() == 1; },
        5000);
    if (!atTheStories)
        return false;
    QMetaObject::invokeMethod(stories(), "openLogin");
    // openLogin is a function of the stories page; the login page is then awaited on top for up to
    // 5 s.
    return QTest::qWaitFor([this] { return settled() && currentPath() == pagePath(PageLoader::PageLogin); }, 5000);
}

void PageSession::typeCredentials(const QString &user, const QString &password)
{
    QQuickItem *page = currentPage();
    // Expects the login page on top: its fieldUsername and fieldPassword properties hold the
    // fields, whose text is set directly, without key events.
    page->property("fieldUsername").value<QObject *>()->setProperty("text", user);
    page->property("fieldPassword").value<QObject *>()->setProperty("text", password);
}

void PageSession::click(QQuickItem *item)
{
    // An item 100 by 40 at scene position (10, 20) is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_harness->window(), Qt::LeftButton, {}, centre.toPoint());
}

QJsonArray PageSession::logins()
{
    QJsonArray found;
    for (const QJsonValue &request : m_api->journal()) {
        // Keeps the requests to the desktop login path, in the journal's order.
        if (request[QStringLiteral("path")].toString() == QStringLiteral("/login/desktop/"))
            found.append(request);
    }
    return found;
}

QList<QJsonObject> PageSession::events(const QString &name) const
{
    QList<QJsonObject> found;
    for (const QJsonValue &event : analytics()->queue()) {
        if (event[QStringLiteral("event")].toString() == name)
            found.append(event[QStringLiteral("properties")].toObject());
    }
    return found;
}
