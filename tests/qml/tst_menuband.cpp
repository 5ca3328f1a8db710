#include "app/marluneapplication.h"
#include "connection/vpnconnection.h"
#include "core/applicationsettingsmodel.h"
#include "menupagetest.h"
#include "ui/pagecontroller.h"
#include "ui/pageloader.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using State = Vpn::ConnectionState;

// The band of the page's ground at the top of the menu and the language page: what passes under
// it, what it takes, how it is drawn.
class TestMenuBand : public MenuPageTest
{
    Q_OBJECT

public:
    explicit TestMenuBand(MarluneApplication &app)
        : MenuPageTest(app)
    {
    }

private slots:
    void scrolledRowsStayClearOfTheChips_data();
    void scrolledRowsStayClearOfTheChips();
    void aClickOnTheBandReachesNoRow();
    void scrollBandsLoadNoEffectsModule();
};

namespace {

// The items under a page's list that take a click: its mouse areas, as shown and enabled.
void collectClickables(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->inherits("QQuickMouseArea"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectClickables(child, found);
}

// Its shown texts, the rows' words.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") && item->width() > 0)
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

void TestMenuBand::scrolledRowsStayClearOfTheChips_data()
{
    QTest::addColumn<bool>("languagePage");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("chips");
    QTest::addColumn<double>("share");
    const QStringList menuChips { QStringLiteral("menuClose") };
    const QStringList languageChips { QStringLiteral("languageBack"), QStringLiteral("languageClose") };
    QTest::newRow("menu, middle") << false << "menuFlickable"
                                  << "menuBand" << menuChips << 0.5;
    QTest::newRow("menu, end") << false << "menuFlickable"
                               << "menuBand" << menuChips << 1.0;
    QTest::newRow("language page, middle") << true << "languageFlickable"
                                           << "languageBand" << languageChips << 0.5;
    QTest::newRow("language page, end") << true << "languageFlickable"
                                        << "languageBand" << languageChips << 1.0;
}

// Scrolled anywhere, no part of a row that can still be clicked lies under a chip at the top: the
// band of the page's ground covers the rows that pass under the chips and takes their clicks.
void TestMenuBand::scrolledRowsStayClearOfTheChips()
{
    QFETCH(bool, languagePage);
    QFETCH(QString, list);
    QFETCH(QString, band);
    QFETCH(QStringList, chips);
    QFETCH(double, share);

    // Connected, so that the menu is at its longest (its traffic block shows).
    drive(State::Connected);
    if (languagePage) {
        emit m_session->harness().pageController()->goToPage(PageLoader::PageLanguage, false);
        QTRY_VERIFY(m_session->settled());
        QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageLanguage));
    }
    QQuickItem *flickable = child(list);
    QQuickItem *cover = child(band);
    QVERIFY(flickable && cover);
    const double range = flickable->property("contentHeight").toDouble() - flickable->height();
    QVERIFY2(range > 20, "the page is not long enough to scroll");
    flickable->setProperty("contentY", share * range);
    QTRY_VERIFY(cover->isVisible());

    // Below the band's solid part the rows show and take clicks; above it nothing does.
    const QRectF viewport = sceneRect(flickable);
    const double solidBottom = sceneRect(cover).top() + cover->property("solidHeight").toDouble();
    const QRectF open(viewport.left(), solidBottom, viewport.width(), viewport.bottom() - solidBottom);
    QList<QQuickItem *> clickables;
    collectClickables(flickable->property("contentItem").value<QQuickItem *>(), clickables);
    QVERIFY(!clickables.isEmpty());
    const QRectF covered(viewport.left(), viewport.top(), viewport.width(), solidBottom - viewport.top());
    QList<QQuickItem *> texts;
    collectTexts(flickable->property("contentItem").value<QQuickItem *>(), texts);
    const bool passesUnder = std::any_of(texts.cbegin(), texts.cend(),
        [&covered](const QQuickItem *text) { return sceneRect(text).intersects(covered); });
    QVERIFY2(passesUnder, "no row passes under the band here, so this position shows nothing");
    for (const QString &name : chips) {
        const QQuickItem *chip = child(name);
        QVERIFY(chip);
        const QRectF chipRect = sceneRect(chip);
        QVERIFY2(covered.contains(chipRect), qPrintable(name + " is not over the band"));
        for (const QQuickItem *clickable : std::as_const(clickables)) {
            const QRectF shown = sceneRect(clickable).intersected(open);
            QVERIFY2(!shown.intersects(chipRect),
                qPrintable(QStringLiteral("%1 meets %2").arg(clickable->parentItem()->objectName(), name)));
        }
    }

    if (languagePage)
        emit m_session->harness().pageController()->goToPage(PageLoader::PageMenuMain, false);
    drive(State::Disconnected);
}

// The globe switch scrolled up to just under the Close chip, where the band still covers it: a click
// there lands on the band, not on the switch.
void TestMenuBand::aClickOnTheBandReachesNoRow()
{
    m_session->settings()->update(QStringLiteral("mainscreenglobe"), 1);
    QQuickItem *toggle = child(QStringLiteral("globeRowSwitch"));
    QQuickItem *flickable = child(QStringLiteral("menuFlickable"));
    QVERIFY(toggle && flickable);
    const QPointF at
        = toggle->mapToItem(flickable->property("contentItem").value<QQuickItem *>(), QPointF(0, toggle->height() / 2));
    // Its middle 3 px under the chip (y 78 in the window, 34 below the list's top).
    flickable->setProperty("contentY", at.y() - 34);
    QQuickItem *band = child(QStringLiteral("menuBand"));
    QTRY_VERIFY(band->isVisible());
    QCOMPARE(qRound(sceneRect(toggle).center().y()), 78);
    QVERIFY(sceneRect(toggle).center().y() > sceneRect(child(QStringLiteral("menuClose"))).bottom());
    QVERIFY(sceneRect(toggle).center().y() < sceneRect(band).top() + band->property("solidHeight").toDouble());

    m_session->click(toggle);

    QCOMPARE(m_session->settings()->value(QStringLiteral("mainscreenglobe")).toInt(), 1);
    QCOMPARE(m_session->currentPath(), m_session->pagePath(PageLoader::PageMenuMain));
    flickable->setProperty("contentY", 0);
}

// The bands of the menu and the language page fade with a shader of their own: a mask from
// Qt5Compat.GraphicalEffects would map that module and a run-time shader compiler, some 11 MiB.
void TestMenuBand::scrollBandsLoadNoEffectsModule()
{
    const QList<std::pair<PageLoader::PageEnum, QString>> pages { { PageLoader::PageLanguage, "language" },
        { PageLoader::PageMenuMain, "menu" } };
    for (const auto &[pageEnum, name] : pages) {
        emit m_session->harness().pageController()->goToPage(pageEnum, false);
        QTRY_VERIFY(m_session->settled());
        QTRY_COMPARE(m_session->currentPath(), m_session->pagePath(pageEnum));
        QQuickItem *flickable = child(name + QLatin1String("Flickable"));
        QQuickItem *band = child(name + QLatin1String("Band"));
        QVERIFY(flickable && band);
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal() - flickable->height());
        QTRY_VERIFY(band->isVisible());
        QVERIFY(!m_session->harness().window()->grabWindow().isNull());
        flickable->setProperty("contentY", 0);
    }

    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("no /proc/self/maps to read the mapped libraries from");
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("Qt5Compat/GraphicalEffects"), "the graphical effects module is loaded");
    QVERIFY2(!mapped.contains("libQt6ShaderTools"), "a run-time shader compiler is loaded");
}

int main(int argc, char **argv)
{
    MarluneApplication app(argc, argv);
    TestMenuBand test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menuband.moc"
