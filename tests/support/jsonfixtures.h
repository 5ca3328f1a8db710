#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// JSON for table-driven tests: objects written as text in a table, the fixture files of the
// test-support folder, and a readable message when two objects differ.
QJsonObject jsonObject(const QByteArray &text);
QJsonObject fixtureObject(const QString &name);
QString jsonDifference(const QJsonObject &actual, const QJsonObject &expected);
