#pragma once

#include "pagesession.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <memory>

class BreachScanner;
class MarluneApplication;
class QQuickItem;

// Every wait is generous: a shared machine under load (many builds at once) answers late, and the
// checks count what happened, not how fast.
constexpr int waitMs = 30000;

// The breach pages' tests start here: the real window, signed in to the account API stand-in with
// the demo account, and the ways a user takes to the scanner page, the list and one breach.
class BreachPageTest : public QObject
{
    Q_OBJECT

public:
    explicit BreachPageTest(MarluneApplication &app);

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // A date text as long as the service may send one, which is no date the scanner can read.
    static QString longDateText();

    BreachScanner *scanner() const;
    QQuickItem *child(const QString &objectName) const { return m_session->child(objectName); }
    QString text(const QString &objectName) const;
    // Scrolls the page so that the item shows, then clicks it.
    void click(QQuickItem *item);
    void resetStandIn(const QJsonObject &scenario);
    void showState(const QString &state);
    void openScannerPage();
    void openDetail(const QString &name);
    void openList();
    // The list of every breach over the scanner page, with a report of that many made-up breaches.
    QQuickItem *openLongList(int count);

    std::unique_ptr<PageSession> m_session;
    QString m_artifacts;

private:
    MarluneApplication &m_app;
};
