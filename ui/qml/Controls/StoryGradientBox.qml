import QtQuick

// A rounded box filled with a gradient from its top-left corner to its bottom-right corner. It is
// rasterised once per size; scenes scale it rather than resize it.
Image {
    id: root

    property color from
    property color to
    property real radius: 0

    function svgColor(color) {
        return Qt.rgba(color.r, color.g, color.b, 1).toString()
    }

    sourceSize: Qt.size(Math.max(1, Math.ceil(2 * width)), Math.max(1, Math.ceil(2 * height)))
    smooth: true
    source: width > 0 && height > 0 ? "data:image/svg+xml;utf8," + encodeURIComponent(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " " + height + "\">"
        + "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
        + "<stop offset=\"0\" stop-color=\"" + svgColor(from) + "\" stop-opacity=\"" + from.a + "\"/>"
        + "<stop offset=\"1\" stop-color=\"" + svgColor(to) + "\" stop-opacity=\"" + to.a + "\"/>"
        + "</linearGradient></defs><rect width=\"" + width + "\" height=\"" + height + "\" rx=\""
        + Math.min(radius, width / 2, height / 2) + "\" fill=\"url(#g)\"/></svg>") : ""
}
