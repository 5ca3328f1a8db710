/*
 * Turns the view's optional colour map into a GlobePalette for one theme. Each field reads its key
 * through colorFromMap, which returns the map's value when it is present and gives a valid colour.
 * Otherwise it returns a default, and resolve picks that default by the dark flag.
 */
#include "globe/globepalette.h"

QColor colorFromMap(const QVariantMap &colors, const QString &key, const QColor &fallback)
{
    const auto it = colors.constFind(key);
    if (it == colors.cend())
        return fallback;
    // A colour converted to a string loses its alpha, so strings are parsed and colours taken as they are.
    if (it->typeId() == QMetaType::QString) {
        const QColor parsed = QColor::fromString(it->toString());
        return parsed.isValid() ? parsed : fallback;
    }
    // A variant that is not a string but converts to a colour is taken. One that converts to an
    // invalid colour, or not at all, falls back like an absent key.
    if (it->canConvert<QColor>()) {
        const QColor converted = it->value<QColor>();
        return converted.isValid() ? converted : fallback;
    }
    return fallback;
}

GlobePalette GlobePalette::resolve(const QVariantMap &colors, bool dark)
{
    // A value found in the map wins in both themes; only the fallback depends on `dark`.
    const auto color = [&](const char *key, const QColor &light, const QColor &night) {
        return colorFromMap(colors, QLatin1String(key), dark ? night : light);
    };
    GlobePalette palette;
    palette.dark = dark;
    palette.halo = color("halo", QColor(107, 158, 252, 71), QColor(107, 158, 252, 89));
    // This reads the halo key again, so a halo colour given in the map is used here as it stands,
    // alpha included; only the defaults differ from the halo's.
    palette.missingFlag = color("halo", QColor(107, 158, 252), QColor(107, 158, 252));
    palette.sphereLight = color("sphereLight", QColor(245, 250, 255), QColor(26, 35, 80));
    palette.sphereShade = color("sphereShade", QColor(204, 222, 250), QColor(11, 16, 48));
    palette.rim = color("rim", QColor(107, 158, 252, 115), QColor(107, 158, 252, 153));
    palette.land = color("land", QColor(32, 43, 81), QColor(248, 252, 255));
    palette.place = color("place", QColor(83, 201, 144), QColor(83, 201, 144));
    palette.haze = color("haze", QColor(255, 255, 255, 56), QColor(11, 16, 48, 46));
    palette.flagRim = color("flagRim", Qt::white, Qt::white);
    palette.heart = color("heart", QColor(255, 69, 102), QColor(149, 185, 253));
    return palette;
}
