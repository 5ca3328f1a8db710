/*
 * Stands in for the desktop's xdg-open. install writes a shell script into a temporary folder and
 * puts that folder first on PATH. Each time the script runs, it appends its first argument to
 * "opened". While a "fail" marker file exists, the script also prints three error lines and exits
 * with 3. reset clears both files and sets the marker when asked. opened reads the logged lines
 * back as URLs.
 */
#include "folderopener.h"

#include <QFile>

bool FolderOpener::install()
{
    if (!m_folder.isValid())
        return false;
    QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    script.write("#!/bin/sh\n"
                 "dir=$(dirname \"$0\")\n"
                 "printf '%s\\n' \"$1\" >>\"$dir/opened\"\n"
                 "if [ -e \"$dir/fail\" ]; then\n"
                 "  for i in 1 2 3; do echo \"xdg-open: no method available for opening '$1'\" >&2; done\n"
                 "  exit 3\n"
                 "fi\n");
    script.close();
    // The script must be executable to be found and run through PATH.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder is prepended, so this script shadows any system xdg-open for this process and the
    // children it starts from now on.
    qputenv("PATH", (m_folder.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toUtf8());
    return true;
}

void FolderOpener::reset(bool fail)
{
    // Removing a file that is not there does no harm, so reset works before the first run too.
    QFile::remove(m_folder.filePath(QStringLiteral("opened")));
    QFile::remove(m_folder.filePath(QStringLiteral("fail")));
    if (fail)
        QFile(m_folder.filePath(QStringLiteral("fail"))).open(QIODevice::WriteOnly);
}

QList<QUrl> FolderOpener::opened() const
{
    QFile file(m_folder.filePath(QStringLiteral("opened")));
    QList<QUrl> urls;
    if (file.open(QIODevice::ReadOnly)) {
        // Blank lines, such as the one after the last newline, are skipped.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                urls << QUrl(QString::fromUtf8(line));
        }
    }
    return urls;
}
