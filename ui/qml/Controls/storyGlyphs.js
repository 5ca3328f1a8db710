.pragma library

// The pictograms of the intro stories, drawn for this app on a 24-unit square: a filled path, a
// stroked path (round caps and joins) or both. Each is handed to the image loader as a small SVG,
// so that it is rasterised once, smoothly, on either scene graph.
var glyphs = {
    "play.fill": {
        "fill": "M8 5.6 C8 4.7 9 4.2 9.7 4.7 L19.1 11.1 C19.8 11.6 19.8 12.4 19.1 12.9 L9.7 19.3 C9 19.8 8 19.3 8 18.4 Z"
    },
    "bubble.left.fill": {
        "fill": "M12 3.5 C17 3.5 21 6.9 21 11 C21 15.1 17 18.5 12 18.5 C11 18.5 10 18.4 9.1 18.1 L4.2 20.6 L5.5 16.2 C3.9 14.9 3 13 3 11 C3 6.9 7 3.5 12 3.5 Z"
    },
    "globe": {
        "stroke": "M3 12 A9 9 0 1 0 21 12 A9 9 0 1 0 3 12 Z M3 12 H21 M12 3 C9.5 5.7 8.3 8.7 8.3 12 C8.3 15.3 9.5 18.3 12 21 C14.5 18.3 15.7 15.3 15.7 12 C15.7 8.7 14.5 5.7 12 3",
        "width": 1.6
    },
    "music.note": {
        "fill": "M3.4 17.6 A2.9 2.3 0 1 0 9.2 17.6 A2.9 2.3 0 1 0 3.4 17.6 Z M13.6 15.6 A2.9 2.3 0 1 0 19.4 15.6 A2.9 2.3 0 1 0 13.6 15.6 Z M7.5 17.6 V5.4 L20.1 2.8 V15.6 H17.7 V6.9 L9.9 8.5 V17.6 Z"
    },
    "shield.fill": {
        "fill": "M12 2.5 L19.5 5.4 V11 C19.5 15.8 16.4 19.6 12 21.5 C7.6 19.6 4.5 15.8 4.5 11 V5.4 Z"
    },
    "xmark": {
        "stroke": "M7 7 L17 17 M17 7 L7 17",
        "width": 3.2
    },
    "checkmark": {
        "stroke": "M5.5 12.6 L10 17 L18.5 7.4",
        "width": 3.2
    },
    "exclamationmark": {
        "fill": "M12 17.2 A1.9 1.9 0 1 1 12 21 A1.9 1.9 0 1 1 12 17.2 Z",
        "stroke": "M12 4.2 V13",
        "width": 3.4
    },
    "exclamationmark.triangle.fill": {
        "fill": "M10.3 3.7 C11.1 2.3 12.9 2.3 13.7 3.7 L21.7 18.2 C22.4 19.6 21.5 21 19.9 21 H4.1 C2.5 21 1.6 19.6 2.3 18.2 Z M10.9 8.2 H13.1 L12.8 14.4 H11.2 Z M12 15.8 A1.35 1.35 0 1 1 12 18.5 A1.35 1.35 0 1 1 12 15.8 Z",
        "evenOdd": true
    },
    "ladybug.fill": {
        "fill": "M5 14.4 A7 7 0 1 0 19 14.4 A7 7 0 1 0 5 14.4 Z M11.4 7.4 H12.6 V21.4 H11.4 Z M7.6 12.2 A1.3 1.3 0 1 0 10.2 12.2 A1.3 1.3 0 1 0 7.6 12.2 Z M13.8 12.2 A1.3 1.3 0 1 0 16.4 12.2 A1.3 1.3 0 1 0 13.8 12.2 Z M7.9 16.9 A1.3 1.3 0 1 0 10.5 16.9 A1.3 1.3 0 1 0 7.9 16.9 Z M13.5 16.9 A1.3 1.3 0 1 0 16.1 16.9 A1.3 1.3 0 1 0 13.5 16.9 Z M8.8 6.7 C8.8 4.7 10.2 3.3 12 3.3 C13.8 3.3 15.2 4.7 15.2 6.7 Z",
        "evenOdd": true,
        "stroke": "M5.3 11.2 L2.6 9.6 M4.9 15 H2.1 M5.7 18.7 L3.1 20.4 M18.7 11.2 L21.4 9.6 M19.1 15 H21.9 M18.3 18.7 L20.9 20.4 M10.6 3.8 L9.2 1.9 M13.4 3.8 L14.8 1.9",
        "width": 1.5
    },
    "ant.fill": {
        "fill": "M9.8 5.2 A2.2 2.2 0 1 0 14.2 5.2 A2.2 2.2 0 1 0 9.8 5.2 Z M10 10.6 A2 2.6 0 1 0 14 10.6 A2 2.6 0 1 0 10 10.6 Z M8.7 17.4 A3.3 4.2 0 1 0 15.3 17.4 A3.3 4.2 0 1 0 8.7 17.4 Z",
        "stroke": "M10.3 9.6 L6 7 M10.1 11 L5.4 11.6 M10.5 12.4 L6.6 16.2 M13.7 9.6 L18 7 M13.9 11 L18.6 11.6 M13.5 12.4 L17.4 16.2 M11 3.4 L9.2 1.4 M13 3.4 L14.8 1.4",
        "width": 1.3
    },
    "link": {
        "stroke": "M6.76 21.76 L12.76 15.76 A3.2 3.2 0 0 0 8.24 11.24 L2.24 17.24 A3.2 3.2 0 0 0 6.76 21.76 Z M15.76 12.76 L21.76 6.76 A3.2 3.2 0 0 0 17.24 2.24 L11.24 8.24 A3.2 3.2 0 0 0 15.76 12.76 Z",
        "width": 2.2
    },
    "cylinder.split.1x2.fill": {
        "fill": "M4 6 C4 3.8 7.6 2.5 12 2.5 C16.4 2.5 20 3.8 20 6 V18 C20 20.2 16.4 21.5 12 21.5 C7.6 21.5 4 20.2 4 18 Z M4 6.6 C4 8.8 7.6 10.1 12 10.1 C16.4 10.1 20 8.8 20 6.6 V8 C20 10.2 16.4 11.5 12 11.5 C7.6 11.5 4 10.2 4 8 Z M4 13.2 C4 15.4 7.6 16.7 12 16.7 C16.4 16.7 20 15.4 20 13.2 V14.6 C20 16.8 16.4 18.1 12 18.1 C7.6 18.1 4 16.8 4 14.6 Z",
        "evenOdd": true
    },
    "person.fill": {
        "fill": "M8 7.6 A4 4 0 1 0 16 7.6 A4 4 0 1 0 8 7.6 Z M4.2 20 C4.2 16.3 7.6 13.6 12 13.6 C16.4 13.6 19.8 16.3 19.8 20 C19.8 20.6 19.4 21 18.8 21 H5.2 C4.6 21 4.2 20.6 4.2 20 Z"
    }
}

function has(name) {
    return glyphs.hasOwnProperty(name)
}

// "#rrggbb" and the opacity of a colour, as SVG wants them.
function paint(color) {
    const hex = function (channel) {
        const text = Math.round(channel * 255).toString(16)
        return text.length < 2 ? "0" + text : text
    }
    return "\"#" + hex(color.r) + hex(color.g) + hex(color.b) + "\" "
}

// The glyph as an SVG data address in one colour; empty for a name that is not in the table.
function url(name, color) {
    if (!has(name))
        return ""
    const glyph = glyphs[name]
    let body = ""
    if (glyph.fill)
        body += "<path d=\"" + glyph.fill + "\" fill=" + paint(color) + "fill-opacity=\"" + color.a
            + "\" fill-rule=\"" + (glyph.evenOdd ? "evenodd" : "nonzero") + "\"/>"
    if (glyph.stroke)
        body += "<path d=\"" + glyph.stroke + "\" fill=\"none\" stroke=" + paint(color) + "stroke-opacity=\""
            + color.a + "\" stroke-width=\"" + (glyph.width || 1)
            + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
    return "data:image/svg+xml;utf8," + encodeURIComponent(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">" + body + "</svg>")
}
