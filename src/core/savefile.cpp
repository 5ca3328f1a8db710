#include "core/savefile.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

SaveFailure saveFileAtomically(const QString &path, const QByteArray &data, QString &error)
{
    QSaveFile file(path);
    // Unbuffered, so a short write shows here: Qt 6.4's buffered flush drops the bytes a full disk
    // refuses and still commits the cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return SaveFailure::Open;
    }
    // Every file the client saves is the user's alone, whatever it replaces.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        error = file.errorString();
        file.cancelWriting();
        return SaveFailure::Open;
    }
    qint64 written = 0;
    while (written < data.size()) {
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    if (written != data.size()) {
        error = file.errorString();
        file.cancelWriting();
        return SaveFailure::Write;
    }
    if (!file.commit()) {
        error = file.errorString();
        return SaveFailure::Write;
    }
    return SaveFailure::None;
}

void removeLeftoverSaveFiles(const QString &folder, const QStringList &fileNames)
{
    QDir dir(folder);
    for (const QString &name : fileNames) {
        // The six letters and digits QSaveFile puts after the name while it writes.
        const QRegularExpression leftover(
            QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(name)));
        for (const QString &entry : dir.entryList({ name + QStringLiteral(".??????") }, QDir::Files | QDir::Hidden)) {
            if (leftover.match(entry).hasMatch() && dir.remove(entry))
                qInfo().noquote() << "Removed the leftover of an interrupted save:" << entry;
        }
    }
}
