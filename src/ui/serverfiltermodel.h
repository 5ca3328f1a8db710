#pragma once

#include "core/qtcompat.h"

#include <QString>

// The server list's view of the catalogue: the favourites alone, or the servers whose title holds
// the search text. Rows keep the catalogue's order.
class ServerFilterModel : public QtCompat::RowFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool favouritesOnly READ favouritesOnly WRITE setFavouritesOnly NOTIFY favouritesOnlyChanged)

public:
    explicit ServerFilterModel(QObject *parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString &text);
    bool favouritesOnly() const { return m_favouritesOnly; }
    void setFavouritesOnly(bool value);

signals:
    void queryChanged();
    void favouritesOnlyChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_query;
    bool m_favouritesOnly = false;
};
