#include "connection/servermodel.h"

#include "core/boundedtext.h"

#include <QJsonObject>
#include <QUrl>

ServerModel::ServerModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ServerModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant ServerModel::data(const QModelIndex &index, int role) const
{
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
        return m_favourites.contains(item.address);
    default:
        return {};
    }
}

QHash<int, QByteArray> ServerModel::roleNames() const
{
    return { { TitleRole, "title" }, { AddressRole, "address" }, { FilenameFlagRole, "filenameFlag" },
        { FavouriteRole, "favourite" } };
}

void ServerModel::setItems(const QJsonArray &servers)
{
    beginResetModel();
    m_items.clear();
    for (const QJsonValue &value : servers) {
        if (!value.isObject())
            continue;
        const QJsonObject server = value.toObject();
        ServerItem item;
        // Shown in the list and named by the stored choice: bounded, as every text from outside.
        item.title = marlune::boundedText(server.value(QLatin1String("title")).toString(), serverTitleLimit);
        item.address = server.value(QLatin1String("address")).toString();
        // Decoding before taking the last segment means the name never holds a "/".
        item.filenameFlag
            = QUrl(server.value(QLatin1String("flag")).toString(), QUrl::TolerantMode).fileName(QUrl::FullyDecoded);
        if (m_flagLookup && !item.filenameFlag.isEmpty())
            item.filenameFlag = m_flagLookup(item.filenameFlag);
        item.wgpubkey = server.value(QLatin1String("wgpubkey")).toString();
        m_items.append(item);
    }
    endResetModel();
    m_currentIndex = m_items.isEmpty() ? -1 : 0;
}

void ServerModel::setFavourites(const QStringList &addresses)
{
    m_favourites.clear();
    for (const QString &address : addresses) {
        if (!address.isEmpty() && !m_favourites.contains(address))
            m_favourites.append(address);
    }
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(int(m_items.size()) - 1), {});
}

ServerItem ServerModel::currentItem() const
{
    return hasRow(m_currentIndex) ? m_items.at(m_currentIndex) : ServerItem {};
}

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
    if (!m_favourites.removeOne(address))
        m_favourites.append(address);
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
