/*
 * Declares the list model of client keys, which gives id, private key and address as roles, plus a
 * current selection, to QML and to C++ callers.
 */
#pragma once

#include "connection/cryptoitem.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QVariantMap>

// The client keys of the last login reply and the one in use.
class CryptoModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        PrivateKeyRole,
        IpRole,
    };

    explicit CryptoModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setItems(QJsonArray array);
    Q_INVOKABLE QVariantMap getCurrentItem() const;
    Q_INVOKABLE void setCurrentIndex(int index);

    CryptoItem currentItem() const;
    QModelIndex indexOfId(const QString &id) const;

private:
    // Guards every row access, including the -1 that stands for no selection.
    bool hasRow(int row) const { return row >= 0 && row < m_items.size(); }

    QList<CryptoItem> m_items;
    // Stays -1 while the list is empty; otherwise it is a valid row.
    int m_currentIndex = -1;
};
