// Saves the setting "username" as "value-<n>" for n = <first>, <first> + 1, ... as fast as the
// settings store can, and writes "SAVED <n>" after each save returns, until it is killed. A test
// kills it at random moments and checks the file it leaves.
//
// With "--full-disk" it saves "first", fills the file system, tries to save a long value, and
// writes "LOADED <value>" as a fresh store reads it back, then "FILES <names>" for the data folder.
#include "core/applicationsettingsmodel.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>

namespace {

int saveOnAFullDisk(QTextStream &out)
{
    ApplicationSettingsModel().update(QStringLiteral("username"), QStringLiteral("first"));
    QFile filler(QDir::home().filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush())
        ;
    {
        ApplicationSettingsModel store;
        store.update(QStringLiteral("username"), QString(16384, u'y'));
    }
    out << "LOADED " << ApplicationSettingsModel().value(QStringLiteral("username")).toString() << Qt::endl;
    out << "FILES "
        << QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).entryList(QDir::Files).join(u' ')
        << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.0.0"));

    QTextStream out(stdout);
    if (app.arguments().value(1) == QLatin1String("--full-disk"))
        return saveOnAFullDisk(out);

    ApplicationSettingsModel store;
    for (qint64 n = app.arguments().value(1).toLongLong();; ++n) {
        store.update(QStringLiteral("username"), QStringLiteral("value-%1").arg(n));
        out << "SAVED " << n << Qt::endl;
    }
}
