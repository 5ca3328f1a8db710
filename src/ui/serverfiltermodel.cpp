/*
 * Filters the server catalogue's rows by a trimmed, case-insensitive title search and a
 * favourites-only switch. Each setter wraps its state change in beginRowFilterChange and
 * endRowFilterChange so the proxy re-runs filterAcceptsRow, then emits its notify signal.
 */
#include "ui/serverfiltermodel.h"

#include "connection/servermodel.h"

ServerFilterModel::ServerFilterModel(QObject *parent)
    : RowFilterProxyModel(parent)
{
}

void ServerFilterModel::setQuery(const QString &text)
{
    // Blanks alone search for nothing, so they keep the favourites pinned.
    const QString trimmed = text.trimmed();
    if (trimmed == m_query)
        return;
    beginRowFilterChange();
    m_query = trimmed;
    endRowFilterChange();
    emit queryChanged();
}

void ServerFilterModel::setFavouritesOnly(bool value)
{
    if (value == m_favouritesOnly)
        return;
    beginRowFilterChange();
    m_favouritesOnly = value;
    endRowFilterChange();
    emit favouritesOnlyChanged();
}

bool ServerFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    // The favourites test runs first, and an empty query accepts every remaining row; for example,
    // the query "par" keeps "Paris".
    if (m_favouritesOnly && !row.data(ServerModel::FavouriteRole).toBool())
        return false;
    return m_query.isEmpty() || row.data(ServerModel::TitleRole).toString().contains(m_query, Qt::CaseInsensitive);
}
