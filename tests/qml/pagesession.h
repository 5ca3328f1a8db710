#pragma once

#include "core/platform/servicesocket.h"
#include "qmlharness.h"
#include "standinprocess.h"

#include <QString>
#include <memory>

class Analytics;
class MarluneApplication;
class ApiClient;
class ApplicationSettingsModel;
class QQuickItem;

// The whole window against the account API stand-in, for the tests of the signed-in pages: the
// demo account, the stack of pages and the clicks a user makes.
class PageSession
{
public:
    static const QString demoUser;
    static const QString demoPassword;

    // What the client sets up before its engine: names, test folders, QML types.
    static void prepareProcess(MarluneApplication &app);

    // The session of a test that draws the window: the process prepared with the client's fonts
    // and the window shown; with stored credentials it has signed in and settled on the main page.
    // Null, with the reason logged, when the window did not get there.
    static std::unique_ptr<PageSession> startDrawing(MarluneApplication &app, bool storedCredentials);

    // Starts the account API stand-in and builds the window's objects against it and the service
    // whose sockets lie in serviceSocketDir.
    explicit PageSession(const QString &serviceSocketDir = platform::builtInServiceSocketDir());

    // Loads the window; with credentials stored first, the login page signs in by itself.
    bool start(bool storedCredentials);

    QmlHarness &harness() { return *m_harness; }
    StandInProcess &accountApi() { return *m_api; }
    ApiClient *apiClient() const;
    ApplicationSettingsModel *settings() const;
    Analytics *analytics() const;

    QQuickItem *stack() const;
    QQuickItem *currentPage() const;
    QString currentPath() const;
    QString pagePath(int page) const;
    QQuickItem *child(const QString &objectName) const;
    bool settled() const;
    // No picture under the item is still being decoded.
    static bool picturesIn(const QQuickItem *item);

    QString storiesPath() const;
    // The intro stories, wherever the stack stands: the bottom page, as after a sign-out.
    QQuickItem *stories() const;
    // The login form over the stories, as a user opens it after a sign-out.
    bool backToLogin();
    void typeCredentials(const QString &user, const QString &password);
    void click(QQuickItem *item);
    // Login requests the stand-in received.
    QJsonArray logins();
    // Events with that name still queued by analytics.
    QList<QJsonObject> events(const QString &name) const;

private:
    std::unique_ptr<StandInProcess> m_api;
    std::unique_ptr<QmlHarness> m_harness;
};
