/*
 * Keeps the server catalogue as a flat Qt list model. setItems rebuilds every row from a JSON
 * array in one reset. Favourites are held apart as a list of addresses and shown through
 * FavouriteRole. m_currentIndex marks the chosen server; selectServerByName and setCurrentIndex
 * check the row before moving it and emit currentServerChanged. setFavourites reports changed
 * marks in one ranged dataChanged, while toggleFavourite signals each matching row and then
 * favouritesChanged. Flag names pass through an optional lookup set from outside.
 */
#include "connection/servermodel.h"

#include "core/boundedtext.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QUrl>
#include <utility>

ServerModel::ServerModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The parent index is ignored: the list is flat, so every call gives the catalogue size.
int ServerModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant ServerModel::data(const QModelIndex &index, int role) const
{
    // hasRow also rejects a row from an index kept across a reset that shrank the list.
    if (!index.isValid() || !hasRow(index.row()))
        return {};
    const ServerItem &item = m_items.at(index.row());
    switch (role) {
    case TitleRole:
        return item.title;
    case AddressRole:
        return item.address;
    case FilenameFlagRole:
        return item.filenameFlag;
    case FavouriteRole:
        // The mark is not stored in the item but looked up by address, so changing favourites
        // never rebuilds rows.
        return m_favourites.contains(item.address);
    default:
        return {};
    }
}

// ReservedRole gets no name here, so QML cannot reach it.
QHash<int, QByteArray> ServerModel::roleNames() const
{
    return { { TitleRole, "title" }, { AddressRole, "address" }, { FilenameFlagRole, "filenameFlag" },
        { FavouriteRole, "favourite" } };
}

void ServerModel::setItems(const QJsonArray &servers)
{
    beginResetModel();
    m_items.clear();
    m_items.reserve(servers.size());
    // A big catalogue names the same few flags again and again: each is parsed and looked up once.
    QHash<QString, QString> flagFiles;
    for (const QJsonValue &value : servers) {
        // Entries that are not objects are dropped, so the row count can be below servers.size();
        // missing fields become empty texts.
        if (!value.isObject())
            continue;
        const QJsonObject server = value.toObject();
        ServerItem item;
        // Shown in the list and named by the stored choice: bounded, as every text from outside.
        item.title = marlune::boundedText(server.value(QLatin1String("title")).toString(), serverTitleLimit);
        item.address = server.value(QLatin1String("address")).toString();
        const QString flag = server.value(QLatin1String("flag")).toString();
        auto known = flagFiles.constFind(flag);
        if (known == flagFiles.cend())
            known = flagFiles.insert(flag, flagFileName(flag));
        item.filenameFlag = *known;
        item.wgpubkey = server.value(QLatin1String("wgpubkey")).toString();
        m_items.append(item);
    }
    endResetModel();
    // Each load resets the choice to the first row, or to -1 when empty, without emitting
    // currentServerChanged.
    m_currentIndex = m_items.isEmpty() ? -1 : 0;
}

QString ServerModel::flagFileName(const QString &flag) const
{
    // Decoding before taking the last segment means the name never holds a "/".
    const QString fileName = QUrl(flag, QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
    // An empty name skips the lookup; a lookup answering empty leaves the item without a flag.
    return m_flagLookup && !fileName.isEmpty() ? m_flagLookup(fileName) : fileName;
}

void ServerModel::setFavourites(const QStringList &addresses)
{
    // The new list drops empty and repeated addresses and keeps first-seen order;
    // favouritesChanged is not emitted here.
    const QStringList before = std::exchange(m_favourites, {});
    for (const QString &address : addresses) {
        if (!address.isEmpty() && !m_favourites.contains(address))
            m_favourites.append(address);
    }
    // One change from the first row whose mark changed to the last: every view of a big catalogue
    // (the globe, the tray, the filters) reads again only what it must, and only once.
    const QSet<QString> was(before.cbegin(), before.cend());
    const QSet<QString> now(m_favourites.cbegin(), m_favourites.cend());
    int first = -1;
    int last = -1;
    for (int row = 0; row < m_items.size(); ++row) {
        const QString &address = m_items.at(row).address;
        if (was.contains(address) != now.contains(address)) {
            if (first < 0)
                first = row;
            last = row;
        }
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {});
}

ServerItem ServerModel::currentItem() const
{
    // With no valid choice the result is an empty item.
    return hasRow(m_currentIndex) ? m_items.at(m_currentIndex) : ServerItem {};
}

// The first row with the title wins, and titles are compared after bounding, so a caller must pass
// the bounded form.
QModelIndex ServerModel::indexOfTitle(const QString &title) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).title == title)
            return index(row);
    }
    return {};
}

QList<ServerItem> ServerModel::items() const
{
    return m_items;
}

bool ServerModel::selectServerByName(QString name)
{
    const QModelIndex found = indexOfTitle(name);
    if (!found.isValid())
        return false;
    // The signal goes out even when the found row was already current.
    m_currentIndex = found.row();
    emit currentServerChanged();
    return true;
}

QVariantMap ServerModel::getCurrentServer() const
{
    if (!hasRow(m_currentIndex))
        return {};
    const ServerItem &item = m_items.at(m_currentIndex);
    return { { QStringLiteral("title"), item.title }, { QStringLiteral("address"), item.address },
        { QStringLiteral("filenameFlag"), item.filenameFlag } };
}

void ServerModel::setCurrentIndex(int index)
{
    if (!hasRow(index))
        return;
    m_currentIndex = index;
    emit currentServerChanged();
}

void ServerModel::toggleFavourite(QString address)
{
    if (address.isEmpty())
        return;
    // Removing an address that is present unmarks it; otherwise it is added to the end.
    if (!m_favourites.removeOne(address))
        m_favourites.append(address);
    // Every row sharing the address gets its own dataChanged.
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).address == address)
            emit dataChanged(index(row), index(row), {});
    }
    emit favouritesChanged(m_favourites);
}

bool ServerModel::isFavourite(QString address) const
{
    return !address.isEmpty() && m_favourites.contains(address);
}
