#pragma once

// Stand-ins for Qt APIs newer than the 6.4 this client builds against.

#include <QSortFilterProxyModel>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <Qt>
#endif

namespace QtCompat {

// Qt::ColorScheme arrived in 6.5.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using ColorScheme = Qt::ColorScheme;
#else
enum class ColorScheme { Unknown, Light, Dark };
#endif

// A filter proxy whose row filter criterion changes: 6.9 brackets the change with
// beginFilterChange() before the criterion is stored; 6.4 only re-runs the filter afterwards.
class RowFilterProxyModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    void beginRowFilterChange()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
        beginFilterChange();
#endif
    }
    void endRowFilterChange()
    {
        invalidateRowsFilter();
    }
};

} // namespace QtCompat
