#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The "Desktop Entry" group of a desktop entry file, as desktops read it: each key of the group (a
// localised key such as "Name[de]" under its full name) with its value, the last one where a key
// comes twice. Comments, blank lines and the other groups are left out. Nullopt when the text has
// no such group.
std::optional<QHash<QString, QString>> readDesktopEntry(const QByteArray &text);

// A string value with its escapes (\s, \n, \t, \r, \\) turned into what they stand for.
QString desktopEntryString(const QString &value);

// A list value ("GNOME;XFCE;"): the strings between unescaped semicolons, each unescaped.
QStringList desktopEntryList(const QString &value);

// A boolean value: "true" (or "1") is true, anything else false.
bool desktopEntryBoolean(const QString &value);

} // namespace platform
