#include "breachpagetest.h"

#include "breach/breachscanner.h"
#include "core/applicationsettingsmodel.h"
#include "testartifacts.h"
#include "ui/languagecontroller.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QTest>
#include <QtQuickTest/quicktest.h>

BreachPageTest::BreachPageTest(MarluneApplication &app)
    : m_app(app)
{
}

QString BreachPageTest::longDateText()
{
    return QStringLiteral("sometime between the spring and the autumn, as the company first said ")
        .repeated(3)
        .left(200);
}

void BreachPageTest::initTestCase()
{
    m_session = PageSession::startDrawing(m_app, true);
    QVERIFY2(m_session, "the window did not come up on the main page");
    m_artifacts = artifactsDir();
    QVERIFY2(!m_artifacts.isEmpty(), "no folder for the screenshots");
}

void BreachPageTest::init()
{
    m_session->harness().takeWarnings();
    m_session->settings()->update(QStringLiteral("theme"), 1);
}

void BreachPageTest::cleanup()
{
    qobject_cast<LanguageController *>(m_session->harness().contextObject(QStringLiteral("AppLanguage")))
        ->setLanguage(QStringLiteral("en"));
    QStringList warnings = m_session->harness().takeWarnings();
    // No events endpoint answers in this test: the analytics batch fails and waits for its retry.
    warnings.removeIf([](const QString &line) { return line.startsWith(QLatin1String("Analytics: request failed")); });
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

BreachScanner *BreachPageTest::scanner() const
{
    return qobject_cast<BreachScanner *>(m_session->harness().contextObject(QStringLiteral("BreachScanner")));
}

QString BreachPageTest::text(const QString &objectName) const
{
    QQuickItem *item = child(objectName);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

namespace {

// Scrolls the flickable towards the item; true once the item's centre shows in it. Positions are
// read afresh at each call: a page still lays out a report that just arrived until its next polish.
bool scrollIntoView(QQuickItem *flickable, QQuickItem *item)
{
    auto *content = flickable->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal origin = flickable->property("originY").toReal();
    const qreal most = qMax<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", qBound<qreal>(origin, top - 100, origin + most));
    const qreal centre = item->mapToItem(flickable, QPointF(0, item->height() / 2)).y();
    return item->isVisible() && centre >= 0 && centre <= flickable->height();
}

} // namespace

void BreachPageTest::click(QQuickItem *item)
{
    QVERIFY(item);
    QQuickItem *flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (flickable)
        QTRY_VERIFY2_WITH_TIMEOUT(scrollIntoView(flickable, item), qPrintable(item->objectName()), waitMs);
    m_session->click(item);
}

void BreachPageTest::resetStandIn(const QJsonObject &scenario)
{
    QJsonObject full { { "breaches", QJsonValue::Null }, { "breaches_status", QJsonValue::Null },
        { "breach_status", QJsonValue::Null }, { "breach_empty", QJsonValue::Null },
        { "breach_eligible", QJsonValue::Null }, { "breach_check_seconds", QJsonValue::Null },
        { "breach_count", QJsonValue::Null }, { "breach_description_fill", QJsonValue::Null },
        { "breach_first", QJsonValue::Null } };
    for (auto it = scenario.begin(); it != scenario.end(); ++it)
        full.insert(it.key(), it.value());
    QVERIFY(m_session->accountApi().setScenario(full));
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.post(
        QNetworkRequest(m_session->accountApi().origin().resolved(QUrl("/__breaches/reset"))), QByteArray()));
    // A loaded machine answers late; the reply must end before its manager does.
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), waitMs);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
}

// The scanner's report as the stand-in makes it for that state, read afresh.
void BreachPageTest::showState(const QString &state)
{
    QJsonObject scenario;
    if (state == "waiting")
        scenario = { { "breaches", "hang" } };
    else if (state == "error")
        scenario = { { "breaches", "status" }, { "breaches_status", 503 } };
    else if (state == "no connection")
        scenario = { { "breaches", "close" } };
    else if (state == "ineligible")
        scenario = { { "breach_eligible", false } };
    else if (state == "not checked")
        scenario = { { "breach_status", "new" } };
    else if (state == "failed")
        scenario = { { "breach_status", "error" } };
    else if (state == "clean")
        scenario = { { "breach_empty", true } };
    else if (state == "checking")
        scenario = { { "breach_check_seconds", 600 } };
    else if (state == "next check later")
        scenario = { { "breach_check_seconds", 0.01 } };
    else if (state == "hostile description")
        scenario = { { "breach_description_fill", "&" } };
    resetStandIn(scenario);

    scanner()->clear();
    scanner()->refresh();
    if (state == "waiting") {
        QVERIFY(scanner()->isLoading());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!scanner()->isLoading(), waitMs);
    if (state == "checking" || state == "next check later") {
        scanner()->check();
        QTRY_VERIFY_WITH_TIMEOUT(!scanner()->isSaving(), waitMs);
        if (state == "next check later") {
            QTest::qWait(50);
            scanner()->refresh();
            QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("found"), waitMs);
        }
    } else if (state == "all reviewed") {
        scanner()->markAllReviewed();
        QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("allReviewed"), waitMs);
    } else if (state == "off") {
        scanner()->setEnabled(false);
        QTRY_COMPARE_WITH_TIMEOUT(scanner()->stateName(), QStringLiteral("off"), waitMs);
    }
}

void BreachPageTest::openScannerPage()
{
    const QString path = m_session->pagePath(PageLoader::PageDataBreach);
    if (m_session->currentPath() != path)
        emit m_session->harness().pageController()->goToPage(PageLoader::PageDataBreach, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPath(), path, waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
}

void BreachPageTest::openDetail(const QString &name)
{
    openScannerPage();
    QMetaObject::invokeMethod(m_session->currentPage(), "openBreach", Q_ARG(QVariant, name));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->settled(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_session->currentPage()->property("breachName").toString(), name, waitMs);
}

void BreachPageTest::openList()
{
    openScannerPage();
    QTRY_VERIFY_WITH_TIMEOUT(child("breachAllLink")->isVisible(), waitMs);
    click(child("breachAllLink"));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->currentPath().isEmpty() && m_session->settled(), waitMs);
}

QQuickItem *BreachPageTest::openLongList(int count)
{
    openScannerPage();
    resetStandIn({ { "breach_count", count } });
    // A refresh asked while the page's own read is on its way is that read, which may bring the
    // report from before the stand-in changed: asked again until the new report is in.
    const auto holdsTheLongReport = [&] {
        if (scanner()->breachCount() == count)
            return true;
        scanner()->refresh();
        return false;
    };
    if (!QTest::qWaitFor(holdsTheLongReport, 30000)) {
        qWarning() << "the scanner holds" << scanner()->breachCount() << "breaches, not" << count;
        return nullptr;
    }
    QQuickItem *link = child("breachAllLink");
    // A click while the page still slides in, while another answer is on its way or while the
    // page has yet to lay out the report (its polish waits for the next frame) can land beside
    // the link: it must stand still between two looks, with nothing left to come.
    QPointF lastPlace(-1, -1);
    const auto standsStill = [&] {
        const QPointF place = link->mapToScene(QPointF(0, 0));
        const bool still = link->isVisible() && m_session->settled() && !scanner()->isLoading()
            && !QQuickTest::qIsPolishScheduled(m_session->harness().window()) && place == lastPlace;
        lastPlace = place;
        return still;
    };
    if (!link || !QTest::qWaitFor(standsStill, 30000)) {
        qWarning() << "the all-breaches link did not come to rest";
        return nullptr;
    }
    click(link);
    if (!QTest::qWaitFor([&] { return m_session->currentPath().isEmpty() && m_session->settled(); }, 30000)) {
        qWarning() << "the list did not open; the window shows" << m_session->currentPath();
        return nullptr;
    }
    return m_session->currentPage()->findChild<QQuickItem *>(QStringLiteral("breachFlickable"));
}
