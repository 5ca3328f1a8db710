import QtQuick
import QtQuick.Window

// Yields no root object: the window has no such property.
Window {
    noSuchProperty: true
}
