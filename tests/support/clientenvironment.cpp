/*
 * Gives a test's client this process's environment, forced offscreen, with root as its owner-only
 * runtime folder and each user folder variable pointed at its own subfolder of root; empty when
 * root's permissions or a subfolder cannot be set.
 */
#include "clientenvironment.h"

#include <QDir>
#include <QFile>

QStringList userFolderVariables()
{
    return { QStringLiteral("HOME"), QStringLiteral("XDG_DATA_HOME"), QStringLiteral("XDG_CONFIG_HOME"),
        QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_STATE_HOME") };
}

QProcessEnvironment clientEnvironment(const QString &root)
{
    if (!QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
    const QStringList folders { QStringLiteral("home"), QStringLiteral("data"), QStringLiteral("config"),
        QStringLiteral("cache"), QStringLiteral("state") };
    const QStringList variables = userFolderVariables();
    // Folders pair with variables by index, so both lists must keep the same length and order:
    // HOME gets home, XDG_DATA_HOME gets data.
    for (qsizetype i = 0; i < variables.size(); ++i) {
        const QString folder = QDir(root).filePath(folders.at(i));
        if (!QDir().mkpath(folder))
            return {};
        environment.insert(variables.at(i), folder);
    }
    return environment;
}
