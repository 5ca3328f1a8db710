#include "statusnotifierpanel.h"
#include "testartifacts.h"
#include "ui/pagecontroller.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <cmath>

namespace {

// The StatusNotifierItem the client registered, as "service" and "path".
struct RegisteredItem
{
    QString service;
    QString path;
};

RegisteredItem itemOf(const QString &registered)
{
    const qsizetype slash = registered.indexOf(QLatin1Char('/'));
    return { registered.left(slash), registered.mid(slash) };
}

QVariant itemProperty(const RegisteredItem &item, const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        item.service, item.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << name;
    QDBusPendingCall answer = StatusNotifierPanel::connection().asyncCall(get);
    // The item answers on this thread: the call must not block it.
    if (!QTest::qWaitFor([&] { return answer.isFinished(); }, 30000) || answer.isError())
        return QVariant();
    const QList<QVariant> arguments = answer.reply().arguments();
    return arguments.isEmpty() ? QVariant() : arguments.constFirst().value<QDBusVariant>().variant();
}

// Each entry of a com.canonical.dbusmenu layout, by its label, depth first.
void readLayout(const QDBusArgument &layout, QHash<QString, QVariantMap> &entries)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        readLayout(child.variant().value<QDBusArgument>(), entries);
    }
    layout.endArray();
    layout.endStructure();
    entries.insert(properties.value(QStringLiteral("label")).toString(), properties);
}

// The menu as the panel reads it to draw it.
QHash<QString, QVariantMap> exportedMenu(const RegisteredItem &item)
{
    const QString menuPath = itemProperty(item, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    if (menuPath.isEmpty())
        return {};
    QDBusMessage getLayout = QDBusMessage::createMethodCall(
        item.service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    getLayout << 0 << -1 << QStringList();
    QDBusPendingCall answer = StatusNotifierPanel::connection().asyncCall(getLayout);
    if (!QTest::qWaitFor([&] { return answer.isFinished(); }, 30000) || answer.isError())
        return {};
    const QList<QVariant> arguments = answer.reply().arguments();
    QHash<QString, QVariantMap> entries;
    if (arguments.size() == 2)
        readLayout(arguments.at(1).value<QDBusArgument>(), entries);
    return entries;
}

double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// How many pixels stand out from the menu by the 3:1 contrast a glyph needs to be made out.
int readablePixels(const QImage &glyph, QColor menu)
{
    QImage drawn(glyph.size(), QImage::Format_ARGB32);
    drawn.fill(menu);
    QPainter(&drawn).drawImage(0, 0, glyph);
    const double menuLuminance = luminance(menu);
    int readable = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const double pixel = luminance(drawn.pixelColor(x, y));
            readable += (std::max(pixel, menuLuminance) + 0.05) / (std::min(pixel, menuLuminance) + 0.05) >= 3.0;
        }
    }
    return readable;
}

// The pixels the glyph's own drawing covers at that size.
int coveredPixels(const QString &path, QSize size)
{
    const QImage own = QIcon(path).pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int covered = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            covered += own.pixelColor(x, y).alpha() >= 128;
    }
    return covered;
}

} // namespace

// The tray as most Linux desktops have it: a real StatusNotifierWatcher on the test's own session
// bus, and a host that reads the item and calls it, as a panel does, over a connection of its own.
class TestStatusNotifierTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickRaisesTheWindow_data();
    void clickRaisesTheWindow();
    void menuGlyphsReadOnLightAndDarkMenus_data();
    void menuGlyphsReadOnLightAndDarkMenus();

private:
    StatusNotifierPanel m_panel;
};

void TestStatusNotifierTray::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "the test runs on a session bus of its own");
    QVERIFY2(m_panel.start(), qPrintable(m_panel.error()));
}

void TestStatusNotifierTray::clickRaisesTheWindow_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("raises");
    QTest::newRow("a click") << "Activate" << 1;
    QTest::newRow("a middle click") << "SecondaryActivate" << 0;
}

void TestStatusNotifierTray::clickRaisesTheWindow()
{
    QFETCH(QString, method);
    QFETCH(int, raises);

    PageController controller([] { return std::optional<bool>(true); });
    QSignalSpy raised(&controller, &PageController::raiseMainWindow);
    QSignalSpy activated(controller.trayIcon(), &QSystemTrayIcon::activated);
    controller.showTrayIcon();

    // The icon is registered with the watcher: Qt took the StatusNotifierItem road.
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.registeredItems().size() == 1, 30000);
    const QString item = m_panel.registeredItems().constFirst();
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    const QString service = item.left(slash);
    const QString path = item.mid(slash);

    QDBusMessage click
        = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.kde.StatusNotifierItem"), method);
    click << 10 << 10;
    // The item answers on this thread: the call must not block it.
    QDBusPendingCall answer = StatusNotifierPanel::connection().asyncCall(click);
    QTRY_VERIFY_WITH_TIMEOUT(answer.isFinished(), 30000);
    QVERIFY2(!answer.isError(), qPrintable(answer.error().message()));
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 30000);
    QTest::qWait(200);
    QCOMPARE(raised.count(), raises);
}

void TestStatusNotifierTray::menuGlyphsReadOnLightAndDarkMenus_data()
{
    QTest::addColumn<QColor>("clientWindow");
    QTest::newRow("the client's palette light") << QColor("#EFEFEF");
    QTest::newRow("the client's palette dark") << QColor("#202020");
}

// The panel draws the menu in its own colours, whatever the client's palette: the status shield
// and the current server's check mark must be made out on a light menu and on a dark one.
void TestStatusNotifierTray::menuGlyphsReadOnLightAndDarkMenus()
{
    QFETCH(QColor, clientWindow);
    const QPalette original = QApplication::palette();
    const auto restorePalette = qScopeGuard([&original] { QApplication::setPalette(original); });
    QPalette palette = original;
    palette.setColor(QPalette::Window, clientWindow);
    QApplication::setPalette(palette);

    PageController controller([] { return std::optional<bool>(true); });
    controller.updateRecents(QVariant(), QStringLiteral("Oslo"));
    controller.showTrayIcon();
    QTRY_VERIFY_WITH_TIMEOUT(m_panel.registeredItems().size() == 1, 30000);
    const RegisteredItem item = itemOf(m_panel.registeredItems().constFirst());
    QHash<QString, QVariantMap> menu;
    QTRY_VERIFY_WITH_TIMEOUT((menu = exportedMenu(item)).contains(QStringLiteral("Oslo")), 30000);

    const QString shots = artifactsDir();
    const QList<std::pair<QString, QString>> glyphs
        = { { "_Status: Disconnected", ":/images/tray-shield-disconnected.svg" },
              { "Oslo", ":/images/tray-check.svg" } };
    for (const auto &[label, path] : glyphs) {
        const QImage glyph = QImage::fromData(menu.value(label).value(QStringLiteral("icon-data")).toByteArray())
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!glyph.isNull(), qPrintable(label + " has no glyph in the exported menu"));
        // At least half as many pixels must stand out as the glyph's own drawing covers: its
        // shape, or an outline around it (a glyph of one colour gives none on a menu of its
        // lightness).
        const int covered = coveredPixels(path, glyph.size());
        for (const QColor &menuColour :
            { QColor("#FFFFFF"), QColor("#F0F0F0"), QColor("#2B2B2B"), QColor("#000000") }) {
            const int readable = readablePixels(glyph, menuColour);
            QVERIFY2(2 * readable >= covered,
                qPrintable(QStringLiteral("%1 on a %2 menu: %3 pixels stand out, the glyph covers %4")
                               .arg(label, menuColour.name())
                               .arg(readable)
                               .arg(covered)));
        }
        QImage sheet(glyph.width() * 2, glyph.height(), QImage::Format_ARGB32);
        QPainter painter(&sheet);
        painter.fillRect(0, 0, glyph.width(), glyph.height(), Qt::white);
        painter.fillRect(glyph.width(), 0, glyph.width(), glyph.height(), QColor("#2B2B2B"));
        painter.drawImage(0, 0, glyph);
        painter.drawImage(glyph.width(), 0, glyph);
        painter.end();
        sheet.scaled(sheet.size() * 8)
            .save(QStringLiteral("%1/tray-menu-glyph-%2-%3.png")
                      .arg(shots, QString(label).remove(QRegularExpression("[^A-Za-z]")).toLower(),
                          clientWindow.lightness() < 128 ? QStringLiteral("dark") : QStringLiteral("light")));
    }
}

QTEST_MAIN(TestStatusNotifierTray)
#include "tst_statusnotifiertray.moc"
