/*
 * Falls back to the build folder compiled in when MARLUNE_BUILD_DIR is unset.
 */
#include "testartifacts.h"

#include <QDir>

QString artifactsDir()
{
    const QString buildDir = qEnvironmentVariable("MARLUNE_BUILD_DIR", QStringLiteral(MARLUNE_TEST_BUILD_DIR));
    const QString folder = buildDir + QStringLiteral("/artifacts");
    return QDir().mkpath(folder) ? folder : QString();
}
