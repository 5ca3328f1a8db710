#pragma once

#include "globe/globedata.h"

#include <vector>

class QAbstractItemModel;

// The server list's rows as the globe reads them, each with where it lies. A change of a few rows
// locates only those again, so that a change of favourites in a big catalogue costs the placing
// alone.
class GlobeServerRows
{
public:
    // Every row of the model; none without one.
    void readAll(const QAbstractItemModel *model);
    // The rows from first to last, as the model changed them; every row when the model's length
    // is no longer the one read.
    void readChanged(const QAbstractItemModel *model, int first, int last);

    const std::vector<LocatedServer> &located() const { return m_located; }

private:
    std::vector<LocatedServer> m_located;
};
