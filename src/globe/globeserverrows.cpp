/*
 * Keeps one located entry per model row, read through four roles that are looked up by name on
 * each pass. readAll rebuilds the whole list. readChanged reuses the list only while the model's
 * row count still matches it. It then updates just the favourite flag of a row whose place is
 * unchanged, and locates any other row anew.
 */
#include "globe/globeserverrows.h"

#include <QAbstractItemModel>
#include <algorithm>

namespace {

// The model's roles that the globe reads, looked up once per read of its rows.
struct ServerRoles
{
    int title;
    int address;
    int flag;
    int favourite;
};

ServerRoles serverRoles(const QAbstractItemModel &model)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    // A role the model does not name maps to -1.
    return { roles.key("title", -1), roles.key("address", -1), roles.key("filenameFlag", -1),
        roles.key("favourite", -1) };
}

GlobeServer serverAt(const QAbstractItemModel &model, const ServerRoles &roles, int row)
{
    const QModelIndex index = model.index(row, 0);
    return { index.data(roles.title).toString(), index.data(roles.address).toString(),
        index.data(roles.flag).toString(), index.data(roles.favourite).toBool() };
}

} // namespace

void GlobeServerRows::readAll(const QAbstractItemModel *model)
{
    m_located.clear();
    if (!model)
        return;
    const ServerRoles roles = serverRoles(*model);
    const int rows = model->rowCount();
    // The clamp keeps a negative count from wrapping to a huge size_t.
    m_located.reserve(size_t(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row)
        m_located.push_back(locateGlobeServer(serverAt(*model, roles, row)));
}

void GlobeServerRows::readChanged(const QAbstractItemModel *model, int first, int last)
{
    // A changed length means stored indices no longer match the model's rows, so everything is
    // read again.
    if (!model || size_t(model->rowCount()) != m_located.size()) {
        readAll(model);
        return;
    }
    // Starter favourites change a few rows of a big catalogue: only a row that moved is located again.
    const ServerRoles roles = serverRoles(*model);
    // Clamps the range to the stored rows: first -3 and last 10 over 5 rows visits rows 0 to 4.
    const int end = std::min(last, int(m_located.size()) - 1);
    for (int row = std::max(first, 0); row <= end; ++row) {
        const GlobeServer server = serverAt(*model, roles, row);
        LocatedServer &located = m_located[size_t(row)];
        if (located.samePlaceAs(server))
            located.server.favourite = server.favourite;
        else
            located = locateGlobeServer(server);
    }
}
