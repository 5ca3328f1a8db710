/*
 * Keeps the client keys of a JSON array as a list model and tracks which key is current. setItems
 * rebuilds the rows and selects row 0. setCurrentIndex moves the selection only to an existing
 * row. currentItem and getCurrentItem read the selection and give empty results when there are no
 * keys.
 */
#include "connection/cryptomodel.h"

#include <QDebug>
#include <QJsonObject>

CryptoModel::CryptoModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CryptoModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant CryptoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !hasRow(index.row()))
        return {};
    const CryptoItem &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case PrivateKeyRole:
        return item.privatekey;
    case IpRole:
        return item.ip;
    default:
        qInfo() << "return empty value ";
        return {};
    }
}

QHash<int, QByteArray> CryptoModel::roleNames() const
{
    return { { IdRole, "id" }, { PrivateKeyRole, "privatekey" }, { IpRole, "ip" } };
}

// Entries that are not objects are skipped, and missing fields become empty text; for example [1,
// {"id":"a"}] gives one row with id "a". The selection is set after the reset: -1 for an empty
// list, else 0.
void CryptoModel::setItems(QJsonArray array)
{
    beginResetModel();
    m_items.clear();
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            continue;
        const QJsonObject key = value.toObject();
        m_items.append({ key.value(QLatin1String("id")).toString(), key.value(QLatin1String("privatekey")).toString(),
            key.value(QLatin1String("ip")).toString() });
    }
    endResetModel();
    m_currentIndex = m_items.isEmpty() ? -1 : 0;
}

QVariantMap CryptoModel::getCurrentItem() const
{
    if (!hasRow(m_currentIndex))
        return {};
    const CryptoItem &item = m_items.at(m_currentIndex);
    return { { QStringLiteral("id"), item.id }, { QStringLiteral("privatekey"), item.privatekey },
        { QStringLiteral("ip"), item.ip } };
}

// An index outside the rows is ignored, and the previous selection stays.
void CryptoModel::setCurrentIndex(int index)
{
    if (hasRow(index))
        m_currentIndex = index;
}

CryptoItem CryptoModel::currentItem() const
{
    return hasRow(m_currentIndex) ? m_items.at(m_currentIndex) : CryptoItem {};
}

// Returns the first row with that id, so a duplicate id always finds the earliest row; returns an
// invalid index when no row matches.
QModelIndex CryptoModel::indexOfId(const QString &id) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).id == id)
            return index(row);
    }
    return {};
}
