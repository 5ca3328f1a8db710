#pragma once

#include "core/platform/updateframework/updateversion.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The largest appcast read, by the check and by the update prompt alike: a feed is a few
// kilobytes, and more is not a feed.
constexpr qint64 maximumAppcastBytes = 1 << 20;

// One downloadable package of an appcast: an enclosure with the version of its item.
struct AppcastItem
{
    UpdateVersion version;
    // What the dialogs show: the short version string when the feed has one.
    QString displayVersion;
    QUrl url;
    qint64 length = -1;
    QByteArray edSignature;
    // Empty: every platform.
    QString os;
};

// The packages of an appcast (RSS with the sparkle namespace), in feed order; nothing when the
// document is not well-formed, so a cut feed is never half-believed.
std::optional<QList<AppcastItem>> parseAppcast(const QByteArray &xml, QString *error = nullptr);

// The newest package for this platform above the running version.
std::optional<AppcastItem> newestUpdate(
    const QList<AppcastItem> &items, const QString &platform, const UpdateVersion &running);
