// An appcast as the update origin serves it, read the two ways the client reads one: by the
// updater for the offered version, and by the update framework for the packages it may offer,
// down to the signature check of the newest one.
#include "core/platform/updateframework/appcast.h"
#include "core/platform/updateframework/updatesignature.h"
#include "core/updater.h"
#include "fuzzsupport.h"

#include <QVersionNumber>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::setUpProcess();
    const QByteArray feed = fuzzing::bytes(data, size);

    const QString version = latestVersionInFeed(feed);
    if (!version.isEmpty() && QVersionNumber::fromString(version).isNull())
        qFatal("the feed's version is not a version: %s", qPrintable(version));

    const auto items = parseAppcast(feed);
    if (!items)
        return 0;
    for (const AppcastItem &item : *items) {
        if (item.version.isNull() || item.url.isRelative())
            qFatal("the appcast kept a package without a version or an address");
    }
    const auto update
        = newestUpdate(*items, QStringLiteral("linux"), UpdateVersion::fromString(QStringLiteral("3.3.0")));
    if (update) {
        const QByteArray key(32, '\0');
        checkUpdatePackage(feed, update->length, update->edSignature, key);
    }
    return 0;
}
