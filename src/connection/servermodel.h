#pragma once

#include "connection/serveritem.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The server catalogue of the last login reply, the user's favourites and the chosen server.
class ServerModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap currentServer READ getCurrentServer NOTIFY currentServerChanged)
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Roles {
        TitleRole = Qt::UserRole + 1,
        AddressRole,
        FilenameFlagRole,
        ReservedRole, // the public key has no role
        FavouriteRole,
    };

    // The most of a server's title the list shows, well past any real one.
    static constexpr qsizetype serverTitleLimit = 200;

    explicit ServerModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Maps the file name of a server's flag to the name of the image the client holds for it, or
    // to an empty text when it holds none; without one the name is taken as it is.
    using FlagLookup = std::function<QString(const QString &fileName)>;
    void setFlagLookup(FlagLookup lookup) { m_flagLookup = std::move(lookup); }

    void setItems(const QJsonArray &servers);
    void setFavourites(const QStringList &addresses);
    ServerItem currentItem() const;
    QModelIndex indexOfTitle(const QString &title) const;
    QList<ServerItem> items() const;

signals:
    void currentServerChanged();
    void favouritesChanged(QStringList addresses);

public slots:
    bool selectServerByName(QString name);

public:
    Q_INVOKABLE QVariantMap getCurrentServer() const;
    Q_INVOKABLE void setCurrentIndex(int index);
    Q_INVOKABLE void toggleFavourite(QString address);
    Q_INVOKABLE bool isFavourite(QString address) const;

private:
    bool hasRow(int row) const { return row >= 0 && row < m_items.size(); }
    QString flagFileName(const QString &flag) const;

    FlagLookup m_flagLookup;
    QList<ServerItem> m_items;
    QStringList m_favourites;
    int m_currentIndex = -1;
};
