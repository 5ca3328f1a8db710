pragma Singleton

import QtQuick
import ContextObjects as Cpp

// Every colour, mesh, font and colour map of the pages, light and dark. Colours that differ take the
// dark value while the settings store reports the dark theme; every binding follows at once.
QtObject {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.ApplicationSettingsModel settings: ApplicationSettings

    readonly property bool dark: root.settings.darkTheme

    readonly property string bodyFont: "Open Sans"
    // Titles, state words, buttons and the error line.
    readonly property string titleFont: "Oswald"
    // Arabic and Persian, the right-to-left languages here, join their letters: the desktop has no
    // light Arabic face, a light fallback mixes faces inside a word, and letter spacing tears the
    // joins apart. A binding, so that an open page follows a switch of language at once.
    readonly property bool arabicScript: Qt.application.layoutDirection === Qt.RightToLeft
    // Each face is the one of its family nearest the weight asked for. Between Light and Normal, the
    // title face draws Latin letters in its Light (300) as every other language does, while Arabic
    // letters take their fallback's regular face (400), never an extra-light one (200, as DejaVu
    // Sans has) that lacks them and would hand them to yet another face inside the word.
    readonly property int lightWeight: arabicScript ? 340 : Font.Light
    // The desktop's Arabic faces have no demi-bold either: a demi-bold figure sets its Arabic digits
    // and words in the heavy bold face, beside a Latin unit drawn from the one regular face we ship.
    readonly property int figureWeight: arabicScript ? Font.Normal : Font.DemiBold
    // Headings, titles and buttons. The body face ships in its regular weight only, which Qt draws
    // unchanged at demi-bold and emboldens only from bold up; the Arabic letters of a demi-bold text
    // come from a fallback face that has a bold one. Bold there, so that a Latin name such as
    // "Marlune" inside an Arabic or Persian heading is bold like the words around it.
    readonly property int boldWeight: arabicScript ? Font.Bold : Font.DemiBold
    readonly property int mainWashHeight: 231

    readonly property color navy: "#202B51"
    readonly property color navyDeep: "#0B1030"
    readonly property color navyRow: "#1A2350"
    readonly property color navyHairline: "#2E3A6E"
    readonly property color navyInk: "#EEF2FF"
    readonly property color navySecondary: "#A9B3D3"
    readonly property color lightHairline: "#DCE2EF"
    readonly property color meshPeriwinkle: "#95B9FD"
    readonly property color meshMist: "#E1EBFE"
    readonly property color meshWhite: "#FFFFFF"
    readonly property color meshSlate: "#34468F"

    readonly property color mainGround: dark ? "#0B1030" : "#FFFFFF"
    readonly property color groundTitle: dark ? "#EEF2FF" : "#000000"
    readonly property color groundCaption: dark ? "#A9B3D3" : "#636566"
    readonly property color footerText: dark ? "#A9B3D3" : "#5F5F5F"
    readonly property color statusText: dark ? "#A9B3D3" : "#A3A3A3"
    readonly property color errorText: dark ? "#F28B82" : "#D93025"
    readonly property color toolbarGlyph: dark ? "#EEF2FF" : "#202B51"
    readonly property color windowGlyphOnBright: "#3C4A66"
    readonly property color windowGlyphOnDark: "#F8FCFF"
    readonly property color windowHoverOnBright: "#20000000"
    readonly property color windowHoverOnDark: "#30FFFFFF"
    readonly property color windowCloseHover: "#E81123"
    readonly property color windowBorder: dark ? "#80000000" : "#40000000"
    readonly property color card: dark ? "#1A2350" : "#FFFFFF"
    readonly property color cardText: dark ? "#EEF2FF" : "#232323"
    readonly property color cardValueText: dark ? "#A9B3D3" : "#5F5F5F"
    readonly property color separator: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color chip: dark ? "#A9B3D3" : "#F2F2F7"
    readonly property color chipGlyph: "#5F5F5F"
    readonly property color serverPill: dark ? "#1A2350" : "#F4F4F6"
    readonly property color serverPillEdge: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color serverPillText: dark ? "#EEF2FF" : "#333333"
    readonly property color serverPillChevron: dark ? "#A9B3D3" : "#5F5F5F"
    readonly property color serverRow: dark ? "#1A2350" : "#FFFFFF"
    readonly property color serverRowEdge: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color serverRowHover: "#6B9EFC"
    readonly property color serverRowText: dark ? "#EEF2FF" : "#333333"
    readonly property color serverRowHoverText: "#F8FCFF"
    readonly property color serverRowFavourite: dark ? "#1A2350" : "#A9EEC0"
    readonly property color serverRowFavouriteEdge: dark ? "#8C95B9FD" : "transparent"
    readonly property color searchBorder: dark ? "#2E3A6E" : "#333333"
    readonly property color searchClear: dark ? "#99A9B3D3" : "#995F5F5F"
    readonly property color serverListEmptyText: dark ? "#EEF2FF" : "#333333"
    readonly property color menuCard: dark ? "#E61A2350" : "#EBFFFFFF"
    readonly property color menuCardEdge: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color menuText: dark ? "#EEF2FF" : "#232323"
    readonly property color menuSecondary: dark ? "#A9B3D3" : "#5F5F5F"
    readonly property color menuIcon: "#3C8DBC"
    readonly property color menuRowHover: dark ? "#0AFFFFFF" : "#0A000000"
    readonly property color menuRowPressed: dark ? "#14FFFFFF" : "#14000000"
    readonly property color menuRed: "#DF5461"
    readonly property color menuGreen: "#53C990"
    readonly property color switchOff: dark ? "#2E3A6E" : "#D6D6D6"
    readonly property color switchKnob: "#FFFFFF"
    readonly property color switchKnobEdge: "#26000000"
    readonly property color segmentWell: dark ? "#14FFFFFF" : "#F4F4F6"
    readonly property color segmentSelectedText: "#F8FCFF"
    readonly property color capsuleFill: dark ? "#1A2350" : "#FFFFFF"
    readonly property color field: "#F2F2F2"
    readonly property color fieldText: "#333333"
    readonly property color fieldPlaceholder: "#B2B2B2"
    readonly property color fieldSelection: "#6B9EFC"
    readonly property color connectFill: "#53C990"
    readonly property color disconnectFill: "#E59B9B"
    readonly property color mainConnectFill: dark ? "#2953C990" : "#53C990"
    readonly property color mainConnectEdge: dark ? "#B353C990" : "transparent"
    readonly property color mainConnectLabel: dark ? "#7FD8AE" : "#FFFFFF"
    readonly property color mainDisconnectFill: dark ? "transparent" : "#E59B9B"
    readonly property color mainDisconnectEdge: dark ? "#F8FCFF" : "transparent"
    readonly property color mainDisconnectLabel: dark ? "#F8FCFF" : "#FFFFFF"
    readonly property color buttonText: "#FFFFFF"
    readonly property color scrollHandle: dark ? "#A9B3D3" : "#636e72"
    readonly property color scrollHandlePressed: "#0984e3"
    readonly property color globeLabel: "#6B9EFC"
    readonly property color globeLabelText: "#F8FCFF"
    readonly property color globeLabelShadow: "#2E000000"
    readonly property color loginTitle: dark ? "#EEF2FF" : "#333333"
    readonly property color popupDim: "#66000000"

    // Breach scanner pages
    readonly property color breachRow: dark ? "#1A2350" : "#FFFFFF"
    readonly property color breachEdge: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color breachInk: dark ? "#EEF2FF" : "#333333"
    readonly property color breachHead: dark ? "#EEF2FF" : "#202B51"
    readonly property color breachSecondary: dark ? "#A9B3D3" : "#636566"
    readonly property color breachTile: dark ? "#213866" : "#E8F1F7"
    readonly property color breachButton: dark ? "#EEF2FF" : "#202B51"
    readonly property color breachButtonInk: dark ? "#202B51" : "#FFFFFF"
    readonly property color breachRed: dark ? "#F2A3AB" : "#B83A47"
    readonly property color breachRedFill: dark ? "#29E59B9B" : "#FBECEE"
    readonly property color breachNewFill: dark ? "#2E95B9FD" : "#E1EBFE"
    readonly property color breachNewInk: dark ? "#95B9FD" : "#202B51"
    readonly property color breachGreen: dark ? "#7FD8AE" : "#1B7A4F"
    readonly property color breachGreenFill: dark ? "#2953C990" : "#E3F6EC"
    readonly property color breachOrange: dark ? "#F3B98F" : "#8F4511"
    readonly property color breachOrangeFill: dark ? "#29EC9460" : "#FCEBDD"
    readonly property color breachChip: dark ? "#232D5E" : "#F1F4F9"
    readonly property color breachChipInk: dark ? "#EEF2FF" : "#333333"
    readonly property color breachRadarRing: dark ? "#24EEF2FF" : "#1A202B51"
    readonly property color breachDatabase: dark ? "#B3A9B3D3" : "#B3636566"
    readonly property color breachSwitchOff: dark ? "#2E3A6E" : "#D6D6D6"
    readonly property color breachDotRing: dark ? "#0B1030" : "#FFFFFF"
    readonly property color breachRingRed: "#DF5461"
    readonly property color breachRingGreen: "#53C990"
    readonly property color breachIconBlue: "#3C8DBC"
    readonly property color breachSwitchKnob: "#FFFFFF"

    // Intro stories
    readonly property color storyGround: dark ? "#0B1030" : "#F8FCFF"
    readonly property color storyInk: dark ? "#FFFFFF" : "#202B51"
    readonly property color storyProgressTrack: dark ? "#52FFFFFF" : "#2E202B51"
    readonly property color storyBody: dark ? "#E0FFFFFF" : "#CC202B51"
    readonly property color storyStatus: dark ? "#C7FFFFFF" : "#99202B51"
    readonly property color storyTap: dark ? "#8CFFFFFF" : "#40202B51"
    readonly property color storySurface: dark ? "#1A2350" : "#FFFFFF"
    readonly property color storyHairline: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color storyFaint: dark ? "#1AFFFFFF" : "#1F202B51"
    readonly property color storyLane: dark ? "#33FFFFFF" : "#33202B51"
    readonly property color storyIdleGlyph: dark ? "#4DFFFFFF" : "#4D202B51"
    readonly property color storyMutedGlyph: dark ? "#73FFFFFF" : "#73202B51"
    readonly property color storyAddressInk: dark ? "#D9FFFFFF" : "#D9202B51"
    readonly property color storyDot: dark ? "#FFFFFF" : "#202B51"
    readonly property color storySlate: dark ? "#3A4366" : "#D5DCE6"
    readonly property color storySlateText: dark ? "#D9FFFFFF" : "#BF202B51"
    readonly property color storyPale: dark ? "#E1EBFE" : "#FFFFFF"
    readonly property color storyPaleEdge: dark ? "#00000000" : "#DCE2EF"
    readonly property color storyWarning: dark ? "#FFB4BC" : "#C94350"
    readonly property color storyChip: dark ? "#172E3F" : "#FFFFFF"
    readonly property color storyDeviceBody: dark ? "#E1EBFE" : "#202B51"
    readonly property color storyDeviceBase: dark ? "#B8C8F0" : "#34468F"
    readonly property color storyDeviceOff: dark ? "#1A2350" : "#E1EBFE"
    readonly property color storyRingFlash: dark ? "#FFFFFF" : "#53C990"
    readonly property color storyCheckEdge: dark ? "#00000000" : "#53C990"
    readonly property color storyDisguise: "#B33A55A8"
    readonly property color storyGreen: "#53C990"
    readonly property color storyGreenHalo: "#3353C990"
    readonly property color storyGreenSoftLine: "#4053C990"
    readonly property color storyGreenTunnel: "#5953C990"
    readonly property color storyRed: "#DF5461"
    readonly property color storyRedMid: "#C94350"
    readonly property color storyBrick: "#9E3542"
    readonly property color storyBrickShine: "#24FFFFFF"
    readonly property color storyBadge: "#FFFFFF"
    readonly property color storyNavy: "#0B1030"
    readonly property color storySteel: "#5F7FC6"
    readonly property color storyOtherVpn: "#BF5F7FC6"

    // Entry buttons of the stories and the login form
    readonly property color entryPrimaryFill: dark ? "#2953C990" : "#53C990"
    readonly property color entryPrimaryEdge: dark ? "#B353C990" : "#0053C990"
    readonly property color entryPrimaryLabel: dark ? "#7FD8AE" : "#F8FCFF"
    readonly property color entrySecondaryFill: dark ? "#1A2350" : "#F4F4F6"
    readonly property color entrySecondaryEdge: dark ? "#2E3A6E" : "#DCE2EF"
    readonly property color entrySecondaryText: dark ? "#EEF2FF" : "#333333"
    readonly property color entrySpinner: dark ? "#7FD8AE" : "#FFFFFF"


    // Nine-colour meshes: three rows of three, top row first.
    readonly property var meshMain: dark
        ? [meshSlate, navy, meshSlate, navy, meshSlate, navy, navyDeep, navyDeep, navyDeep]
        : [meshPeriwinkle, meshMist, meshPeriwinkle, meshMist, meshPeriwinkle, meshMist, meshWhite, meshWhite, meshWhite]
    readonly property var meshPage: dark
        ? [navy, meshSlate, navy, navyDeep, navy, navyDeep, navyDeep, navyDeep, navyDeep]
        : [meshMist, meshPeriwinkle, meshPeriwinkle, meshWhite, meshMist, meshWhite, meshWhite, meshWhite, meshWhite]
    readonly property var meshLogin: [meshMist, meshPeriwinkle, meshPeriwinkle, meshWhite, meshWhite, meshMist,
        meshWhite, meshWhite, meshMist]
    readonly property var confettiFront: ["#56CE6B", "#CD89D0", "#1E9AFF", "#FF8724"]
    readonly property var confettiBack: ["#419B50", "#9A679C", "#1774BF", "#BF651B"]
    readonly property var storyGlow: dark ? ["#E63A55A8", "#B35F7FC6", "#243166"] : ["#B395B9FD", "#E1EBFE", "#FFFFFF"]
    readonly property var storyTiles: [["#57CAE2", "#328DEA"], ["#328DEA", "#6584F0"], ["#6584F0", "#906CEE"],
        ["#89B5F3", "#906CEE"]]

    // Handed to the painted globe items, which take colour values and colour strings alike: the
    // entries from the base palette are values, the others strings. Rebuilt at each theme switch.
    readonly property var globeColors: dark ? {
        "halo": "#596B9EFC",
        "sphereLight": navyRow,
        "sphereShade": navyDeep,
        "rim": "#996B9EFC",
        "land": "#F8FCFF",
        "place": "#53C990",
        "haze": "#2E0B1030",
        "flagRim": "#FFFFFF",
        "heart": "#95B9FD"
    } : {
        "halo": "#476B9EFC",
        "sphereLight": "#F5FAFF",
        "sphereShade": "#CCDEFA",
        "rim": "#736B9EFC",
        "land": navy,
        "place": "#53C990",
        "haze": "#38FFFFFF",
        "flagRim": "#FFFFFF",
        "heart": "#FF4566"
    }
    readonly property var cordColors: dark ? {
        "idle": "#6B9EFC",
        "blue": "#6B9EFC",
        "green": "#53C990"
    } : {
        "idle": "#1F1F1F",
        "blue": "#6B9EFC",
        "green": "#53C990"
    }

    // Tracking for Latin capitals; none where letters join.
    function letterSpacing(spacing) {
        return arabicScript ? 0 : spacing
    }
}
