// systemd's manager on the session bus, as far as the one unit "Marlune-service.service" goes: the
// manager's GetUnit, and the unit's "ActiveState" and the service's "MainPID" properties. Takes the
// active state and the main process id as its two arguments. Announces itself with "LISTENING 0".
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QTextStream>

namespace {

const QString unitName = QStringLiteral("Marlune-service.service");
// systemd's escaped form of the unit name.
const QString unitPath = QStringLiteral("/org/freedesktop/systemd1/unit/Marlune_2dservice_2eservice");

} // namespace

class Manager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

public slots:
    QDBusObjectPath GetUnit(const QString &name)
    {
        if (name != unitName) {
            sendErrorReply(
                QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"), QStringLiteral("Unit %1 not loaded.").arg(name));
            return {};
        }
        return QDBusObjectPath(unitPath);
    }
};

class UnitAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Unit")
    Q_PROPERTY(QString ActiveState MEMBER m_activeState)

public:
    UnitAdaptor(QObject *unit, const QString &activeState)
        : QDBusAbstractAdaptor(unit)
        , m_activeState(activeState)
    {
    }

private:
    QString m_activeState;
};

class ServiceAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Service")
    Q_PROPERTY(uint MainPID MEMBER m_mainPid)

public:
    ServiceAdaptor(QObject *unit, uint mainPid)
        : QDBusAbstractAdaptor(unit)
        , m_mainPid(mainPid)
    {
    }

private:
    uint m_mainPid;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Manager manager;
    QObject unit;
    new UnitAdaptor(&unit, app.arguments().value(1));
    new ServiceAdaptor(&unit, app.arguments().value(2).toUInt());

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &manager, QDBusConnection::ExportAllSlots)
        || !bus.registerObject(unitPath, &unit, QDBusConnection::ExportAdaptors)
        || !bus.registerService(QStringLiteral("org.freedesktop.systemd1"))) {
        QTextStream(stderr) << "cannot register the manager: " << bus.lastError().message() << '\n';
        return 1;
    }
    QTextStream(stdout) << "LISTENING 0" << Qt::endl;
    return app.exec();
}

#include "systemdmanager.moc"
