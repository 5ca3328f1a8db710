// The address of the buy page on the product's web site, in the user's language. Not a library:
// it reads the web site's origin from the window's context.

var buyPaths = {
    "en": "/buy-vpn/",
    "ar": "/ar/shira-vpn/",
    "cs": "/cz/koupit-vpn/",
    "de": "/de/vpn-kaufen/",
    "es": "/es/comprar-vpn/",
    "fa": "/fa/kharid-vpn/",
    "fr": "/fr/acheter-marlune/",
    "it": "/it/compra-vpn/",
    "ja": "/jp/vpn-wo-kounyu/",
    "pl": "/pl/kup-vpn/",
    "ru": "/ru/marlune-plans/",
    "tr": "/tr/vpn-satin-al/",
    "uk": "/ua/kupyty-vpn/",
    "zh": "/cn/gou-mai-vpn/"
}

function source() {
    return Qt.platform.os === "linux" ? "linux-app" : "windows-app"
}

function languageCode(name) {
    const code = String(name || "").split(/[_-]/)[0].toLowerCase()
    return code === "" || code === "c" ? "en" : code
}

function buyUrl(language) {
    const code = languageCode(language === undefined ? Qt.locale().name : language)
    const path = buyPaths.hasOwnProperty(code) ? buyPaths[code] : buyPaths["en"]
    const from = source()
    return WebOrigin + path + "?utm_source=" + from + "&utm_medium=app" + "&utm_campaign=stories" + "&src=" + from
}
