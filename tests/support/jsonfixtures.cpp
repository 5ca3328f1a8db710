/*
 * Loads JSON test data, ending the run with a fatal message when a fixture cannot be read or its
 * text is not a JSON object, and names the members by which two objects differ.
 */
#include "jsonfixtures.h"

#include "standinprocess.h"

#include <QFile>
#include <QJsonDocument>
#include <QStringList>

QJsonObject jsonObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject())
        qFatal("a test table holds bad JSON: %s", qPrintable(error.errorString()));
    return document.object();
}

QJsonObject fixtureObject(const QString &name)
{
    QFile file(StandInProcess::supportFile(QStringLiteral("fixtures/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s cannot be read", qPrintable(file.fileName()));
    return jsonObject(file.readAll());
}

QString jsonDifference(const QJsonObject &actual, const QJsonObject &expected)
{
    QStringList keys;
    // Keys held by both objects come twice in the joined list, so the contains check lists each
    // differing key once; a key missing on one side compares as undefined.
    for (const QString &key : actual.keys() + expected.keys()) {
        if (actual.value(key) != expected.value(key) && !keys.contains(key))
            keys << key;
    }
    return QStringLiteral("members differ: ") + keys.join(QStringLiteral(", "));
}
