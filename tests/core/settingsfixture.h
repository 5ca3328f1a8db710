/*
 * Provides helpers that read and write files under the application data location. writeSealed
 * seals the text with platform::protectData before writing it as AppSettings.json. storedSettings
 * unseals that file and parses it. It returns an empty object when the file is missing, unsealing
 * fails, or the text is not a JSON object.
 */
#pragma once

// The settings files as the tests read and write them, beside the store: sealed with the data
// protection key like the store's own.
#include "core/platform/dataprotection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

inline QString dataFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that is missing or unreadable reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &data)
{
    // The data folder may not exist yet, for example right after a test wiped it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.write(data);
}

inline void writeSealed(const QByteArray &plain)
{
    QByteArray sealed;
    // If sealing fails, the helper returns here and no file is written.
    QVERIFY2(platform::protectData(plain, sealed), "could not seal the fixture");
    writeFile(dataFile("AppSettings.json"), sealed);
}

inline void writeSettings(const QJsonObject &json)
{
    writeSealed(QJsonDocument(json).toJson());
}

inline QJsonObject storedSettings()
{
    QByteArray plain;
    int error = 0;
    if (!platform::unprotectData(readFile(dataFile("AppSettings.json")), plain, error))
        return {};
    return QJsonDocument::fromJson(plain).object();
}
