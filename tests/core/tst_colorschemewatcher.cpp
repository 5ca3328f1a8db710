#include "core/platform/colorschemewatcher.h"
#include "privatesessionbus.h"
#include "standinprocess.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Counts the portal's change signals on the connection the watcher uses, so a test knows when the
// watcher has seen them too.
class PortalListener : public QObject
{
    Q_OBJECT

public:
    int changes = 0;

public slots:
    void settingChanged(const QString &, const QString &, const QDBusVariant &) { ++changes; }
};

// The watcher against a session bus of the test's own with a stand-in of the desktop portal.
class TestColorSchemeWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));

        m_portal = std::make_unique<StandInProcess>(QStringLiteral(MARLUNE_SETTINGS_PORTAL), QStringList { "1" });
        QVERIFY2(m_portal->start(), qPrintable(m_portal->output()));
        // The watcher connects first, so once the listener has seen a change the watcher has too.
        ColorSchemeWatcher::instance();
        qRegisterMetaType<QDBusVariant>();
        QVERIFY(QDBusConnection::sessionBus().connect("org.freedesktop.portal.Desktop",
            "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged", &m_listener,
            SLOT(settingChanged(QString, QString, QDBusVariant))));
    }

    void cleanupTestCase() { m_portal.reset(); }

    void followsThePortal()
    {
        ColorSchemeWatcher *watcher = ColorSchemeWatcher::instance();
        QTRY_COMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Dark);

        QSignalSpy changed(watcher, &ColorSchemeWatcher::colorSchemeChanged);
        QVERIFY(setPortal(2));
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Light);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QtCompat::ColorScheme>(), QtCompat::ColorScheme::Light);
    }

    void noPreferenceFollowsThePalette()
    {
        ColorSchemeWatcher *watcher = ColorSchemeWatcher::instance();
        QPalette dark = QGuiApplication::palette();
        dark.setColor(QPalette::Window, QColor(20, 20, 20));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        QGuiApplication::setPalette(dark);
        QVERIFY(setPortal(0));
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Dark);
    }

    void requestOverridesThePortal()
    {
        ColorSchemeWatcher *watcher = ColorSchemeWatcher::instance();
        QVERIFY(setPortal(1));
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Dark);

        QSignalSpy changed(watcher, &ColorSchemeWatcher::colorSchemeChanged);
        watcher->setColorScheme(QtCompat::ColorScheme::Light);
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Light);
        QVERIFY(setPortal(2));
        QVERIFY(setPortal(1));
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Light);
        QCOMPARE(changed.count(), 1);

        watcher->setColorScheme(QtCompat::ColorScheme::Unknown);
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Dark);
        QCOMPARE(changed.count(), 2);
    }

    // The start does not wait for a slow portal: the palette speaks until the portal's answer
    // comes, which is then followed, and so is every change after it. Runs last: it replaces the
    // watcher and the portal.
    void slowPortalIsFollowedLater()
    {
        delete ColorSchemeWatcher::instance();
        m_portal = std::make_unique<StandInProcess>(
            QStringLiteral(MARLUNE_SETTINGS_PORTAL), QStringList { "1", "", "2500" });
        QVERIFY2(m_portal->start(), qPrintable(m_portal->output()));
        QPalette light = QGuiApplication::palette();
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        light.setColor(QPalette::WindowText, QColor(20, 20, 20));
        QGuiApplication::setPalette(light);

        ColorSchemeWatcher *watcher = ColorSchemeWatcher::instance();
        QSignalSpy changed(watcher, &ColorSchemeWatcher::colorSchemeChanged);
        // Made without waiting: the portal has not answered yet.
        QCOMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Light);
        QTRY_COMPARE_WITH_TIMEOUT(watcher->colorScheme(), QtCompat::ColorScheme::Dark, 15000);
        QCOMPARE(changed.count(), 1);
        QVERIFY(setPortal(2));
        QTRY_COMPARE(watcher->colorScheme(), QtCompat::ColorScheme::Light);
    }

private:
    bool setPortal(uint value)
    {
        const int before = m_listener.changes;
        m_portal->process().write(QByteArray::number(value) + '\n');
        return QTest::qWaitFor([&] { return m_listener.changes > before; }, 5000);
    }

    PrivateSessionBus m_bus;
    PortalListener m_listener;
    std::unique_ptr<StandInProcess> m_portal;
};

QTEST_MAIN(TestColorSchemeWatcher)
#include "tst_colorschemewatcher.moc"
