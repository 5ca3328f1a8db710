// Saves the setting "username" as "value-<n>" for n = <first>, <first> + 1, ... as fast as the
// settings store can, and writes "SAVED <n>" after each save returns, until it is killed. A test
// kills it at random moments and checks the file it leaves.
#include "core/applicationsettingsmodel.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.0.0"));

    QTextStream out(stdout);
    ApplicationSettingsModel store;
    for (qint64 n = app.arguments().value(1).toLongLong();; ++n) {
        store.update(QStringLiteral("username"), QStringLiteral("value-%1").arg(n));
        out << "SAVED " << n << Qt::endl;
    }
}
