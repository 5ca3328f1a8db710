#pragma once

// Stand-ins for Qt APIs newer than the 6.4 this client builds against.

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

} // namespace QtCompat
