import QtQuick

// A soft spot: an ellipse glowWidth x glowHeight centred in the item, fading from the colour at its
// centre to nothing at its edge.
Image {
    id: root

    property color color
    property real glowWidth: 100
    property real glowHeight: glowWidth

    width: glowWidth
    height: glowHeight
    sourceSize: Qt.size(Math.max(1, Math.ceil(width)), Math.max(1, Math.ceil(height)))
    smooth: true
    source: "data:image/svg+xml;utf8," + encodeURIComponent(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 2\" preserveAspectRatio=\"none\">"
        + "<defs><radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">"
        + "<stop offset=\"0\" stop-color=\"" + Qt.rgba(color.r, color.g, color.b, 1) + "\" stop-opacity=\""
        + color.a + "\"/><stop offset=\"1\" stop-color=\"" + Qt.rgba(color.r, color.g, color.b, 1)
        + "\" stop-opacity=\"0\"/></radialGradient></defs><circle cx=\"1\" cy=\"1\" r=\"1\" fill=\"url(#g)\"/></svg>")
}
