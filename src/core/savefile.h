#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Replacing a file in one step: the data goes to a new file beside it, which takes the old one's
// place only once every byte is written and on disk. A crash, a full disk or a failed write leaves
// the old file whole. The file is readable and writable by its owner only.
enum class SaveFailure { None, Open, Write };

// On failure error holds the system's reason.
SaveFailure saveFileAtomically(const QString &path, const QByteArray &data, QString &error);

// A kill between the two steps of a save leaves the new file under a temporary name
// ("<name>.XXXXXX") for ever; the folder's owner removes such leftovers of its files at start.
void removeLeftoverSaveFiles(const QString &folder, const QStringList &fileNames);
