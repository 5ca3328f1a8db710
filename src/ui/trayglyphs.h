#pragma once

#include <QIcon>
#include <QString>

// The tray menu's glyphs, drawn dark in their files.
namespace trayglyphs {

// For a menu the client draws itself: on a dark menu (the palette's window colour below half
// lightness) the glyph is repainted near-white in its own shape, else it keeps its own colours.
QIcon tintedIcon(const QString &path);

// For a menu a panel draws in colours of its own, unknown to the client: the tinted glyph inside a
// rim of the opposite lightness, so that it reads on a light menu and on a dark one alike.
QIcon rimmedIcon(const QString &path);

} // namespace trayglyphs
