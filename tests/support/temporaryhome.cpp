/*
 * Gives each test a throwaway home and Qt test paths, set up once in the constructor.
 */
#include "temporaryhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

TemporaryHome::TemporaryHome()
{
    qputenv("HOME", QFile::encodeName(m_folder.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("MarluneOrg"));
    QCoreApplication::setApplicationName(QStringLiteral("Marlune"));
}

void TemporaryHome::clear()
{
    QDir(m_folder.path()).removeRecursively();
    // Removal takes the folder too, so it is made again.
    QDir().mkpath(m_folder.path());
}
