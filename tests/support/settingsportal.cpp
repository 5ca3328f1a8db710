// The stand-in process of the desktop's settings portal on the session bus, as far as the colour
// scheme and the animation switch go. Starts with the "color-scheme" value given as the first
// argument and, when a second one ("true" or "false", or empty) is given, with that
// "enable-animations"; a third one delays every answer to a Read of a setting it has by that many
// milliseconds (a slow portal); each line "<value>" on standard input changes the colour scheme and
// sends SettingChanged. Announces itself with "LISTENING 0".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

class PortalSettings : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    PortalSettings(uint colorScheme, const QString &animations, int readDelayMs)
        : m_colorScheme(colorScheme)
        , m_animations(animations)
        , m_readDelayMs(readDelayMs)
    {
    }

    void setColorScheme(uint value)
    {
        m_colorScheme = value;
        emit SettingChanged(
            QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), QDBusVariant(value));
    }

public slots:
    // Read answers with the value wrapped in one variant more, as the real portal does.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        QDBusVariant answer;
        if (group == QLatin1String("org.gnome.desktop.interface") && key == QLatin1String("enable-animations")
            && !m_animations.isEmpty())
            answer = QDBusVariant(QVariant::fromValue(QDBusVariant(m_animations == QLatin1String("true"))));
        else if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            answer = QDBusVariant(QVariant::fromValue(QDBusVariant(m_colorScheme)));
        else {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such setting"));
            return {};
        }
        if (m_readDelayMs > 0) {
            setDelayedReply(true);
            const QDBusMessage reply = message().createReply(QVariant::fromValue(answer));
            QTimer::singleShot(m_readDelayMs, [reply] { QDBusConnection::sessionBus().send(reply); });
            return {};
        }
        return answer;
    }

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    uint m_colorScheme;
    QString m_animations;
    int m_readDelayMs;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PortalSettings settings(
        app.arguments().value(1).toUInt(), app.arguments().value(2), app.arguments().value(3).toInt());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        QTextStream(stderr) << "cannot register the portal: " << bus.lastError().message() << '\n';
        return 1;
    }

    QFile input;
    input.open(STDIN_FILENO, QIODevice::ReadOnly);
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        const QByteArray line = input.readLine();
        if (line.isEmpty())
            QCoreApplication::quit();
        else
            settings.setColorScheme(line.trimmed().toUInt());
    });

    QTextStream(stdout) << "LISTENING 0" << Qt::endl;
    return app.exec();
}

#include "settingsportal.moc"
