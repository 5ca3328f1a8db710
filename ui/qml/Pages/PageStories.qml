import QtQuick
import PageStack
import PageEnum
import ContextObjects as Cpp

import ".."
import "../Controls/storyMath.js" as StoryMath
import "../Controls/signUpLink.js" as SignUpLink

// The seven intro stories a signed-out user sees at the bottom of the stack: eight seconds each,
// looping, paused while held, covered, hidden or minimised.
PageType {
    id: root

    // The context objects read here, typed, so that qmllint checks each read through them.
    readonly property Cpp.Analytics analytics: Analytics
    readonly property Cpp.LanguageController language: AppLanguage
    readonly property Cpp.PageController pages: PageController

    readonly property var stories: [
        { "name": "connect", "scene": "StoryConnectScene", "title": qsTr("Private in one tap"),
          "body": qsTr("Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.") },
        { "name": "stealth", "scene": "StoryStealthScene", "title": qsTr("Works where other VPNs get blocked"),
          "body": qsTr("Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It's on by default.") },
        { "name": "locations", "scene": "StoryLocationsScene", "title": qsTr("100+ locations"),
          "body": qsTr("Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.") },
        { "name": "threats", "scene": "StoryThreatsScene", "title": qsTr("Stops threats before they load"),
          "body": qsTr("Threat Protection blocks known malware and phishing sites before your device opens them.") },
        { "name": "breach", "scene": "StoryBreachScene", "title": qsTr("Was your email in a data breach?"),
          "body": qsTr("The built-in Data Breach Scanner checks whether your address turned up in a known leak.") },
        { "name": "devices", "scene": "StoryDevicesScene", "title": qsTr("One account, 10 devices"),
          "body": qsTr("Use the same account on your phone, tablet, computer and TV, all at the same time.") },
        { "name": "since_2010", "scene": "StorySinceScene", "title": qsTr("Trusted since 2010"),
          "body": qsTr("More than 1,000,000 people have used Marlune. Now it's your turn.") }
    ]
    readonly property string loginPath: root.pages.getPagePath(PageEnum.PageLogin)

    // The story clock, in milliseconds of the wall clock.
    property int index: 0
    property real startedAt: Date.now()
    property real pausedAt: -1
    property real now: startedAt
    readonly property bool paused: pausedAt >= 0
    readonly property real elapsed: StoryMath.clamp(((paused ? pausedAt : now) - startedAt) / 1000, 0,
                                                    StoryMath.duration)
    readonly property bool shown: onScreen
    property bool holding: false
    readonly property bool shouldPause: holding || !shown
    // Story indices already reported to analytics, by this page instance.
    property var reported: ({})
    property real lastElapsed: 0
    // The drawing of the current story while it is loaded, else null.
    readonly property StoryScene story: scene.item as StoryScene
    readonly property bool resting: story !== null && elapsed >= story.restsAt

    readonly property real margin: 36
    readonly property real buttonsTop: height - 32 - 2 * 44 - 16
    readonly property real sceneWidth: width - 48
    readonly property real bandTop: 67 + 24 + 12
    readonly property real bandBottom: caption.y - 24
    readonly property bool hasBand: bandBottom > bandTop
    readonly property real sceneScale: hasBand
        ? Math.max(Math.min(Math.min(sceneWidth, 520) / 402, (bandBottom - bandTop) / 390), 0.45)
        : Math.min(Math.min(sceneWidth, 520) / 402, height / 874)
    readonly property real sceneX: width / 2
    readonly property real sceneY: hasBand ? (bandTop + bandBottom) / 2 : 0.37 * height

    function next() {
        show((index + 1) % stories.length)
    }

    function previous() {
        show(Math.max(index - 1, 0))
    }

    function show(story) {
        const time = Date.now()
        index = StoryMath.clamp(story, 0, stories.length - 1)
        startedAt = time
        now = time
        lastElapsed = 0
        // A paused clock stays paused, at 0 s of the new story.
        if (paused)
            pausedAt = time
    }

    function pause() {
        if (!paused)
            pausedAt = Date.now()
    }

    function resume() {
        if (!paused)
            return
        const time = Date.now()
        startedAt += time - pausedAt
        pausedAt = -1
        now = time
    }

    function tick() {
        const time = Date.now()
        // The background wave moves on the stories' clock, and stands still while they pause.
        wave.step((time - now) / 1000)
        now = time
        if (elapsed >= StoryMath.duration)
            next()
    }

    function openLogin() {
        if (!shown)
            return
        stackView.push(loginPath, { "objectName": loginPath }, StackView.PushTransition)
    }

    // Run after the current change settles: a page pushed at start and covered by the automatic
    // login at once is on screen for a moment nobody saw.
    function report() {
        if (!shown || reported[index])
            return
        reported[index] = true
        root.analytics.track("intro_story_viewed", { "story": stories[index].name, "index": index + 1 })
    }

    function release(mouse) {
        holding = false
        const dx = mouse.x - pointer.pressX
        const dy = mouse.y - pointer.pressY
        const held = (Date.now() - pointer.pressedAt) / 1000
        if (Math.abs(dx) > 50 && Math.abs(dx) > Math.abs(dy)) {
            if (dx < 0)
                next()
            else
                previous()
        } else if (held < 0.35 && Math.abs(dx) < 20 && Math.abs(dy) < 20) {
            if (mouse.x < width / 3)
                previous()
            else
                next()
        }
    }

    onShouldPauseChanged: shouldPause ? pause() : resume()
    onShownChanged: Qt.callLater(report)
    onIndexChanged: {
        scene.load()
        Qt.callLater(report)
    }
    onElapsedChanged: {
        if (index === 0 && lastElapsed < 2.6 && elapsed >= 2.6)
            wave.start()
        lastElapsed = elapsed
    }
    Component.onCompleted: {
        if (shouldPause)
            pause()
        // Once the page is laid out: the caption's height decides the drawing's scale.
        scene.load()
        Qt.callLater(report)
    }

    // While the drawing moves fast the clock ticks 30 times a second, and each tick draws one frame:
    // the drawings look the same at that rate, and a clock driven by the screen's refresh would
    // have every refresh drawn, with nothing changed on the skipped ones. The background wave of the
    // first story steps on this clock too. Once the drawing rests (slow turns, the progress capsule)
    // and the wave is through, or under reduced motion, where the drawings hold still, the clock
    // ticks more slowly.
    Timer {
        objectName: "storyFrames"
        interval: 33
        repeat: true
        running: !root.paused && (!root.resting || wave.running) && !root.pages.reduceMotion
        onTriggered: root.tick()
    }

    Timer {
        // What still moves, the resting drawing's slow turns or, under reduced motion, only the
        // progress capsule, steps about a pixel at each tick, at most 25 times a second.
        readonly property real speed: Math.max(capsules.capsuleWidth / StoryMath.duration,
            root.pages.reduceMotion || scene.item === null ? 0 : scene.item.restSpeed)

        objectName: "storyTicks"
        interval: Math.max(40, Math.round(1000 / Math.max(1, speed)))
        repeat: true
        running: !root.paused && (root.resting && !wave.running || root.pages.reduceMotion)
        onTriggered: root.tick()
    }

    ConnectionWave {
        id: wave

        objectName: "storyWave"
        stepped: true
        anchors.fill: parent
        origin: Qt.point(root.sceneX, root.sceneY)
        radius: 230 * root.sceneScale / 2

        // The ground and the scene are pictures the pages stacked over the stories would keep
        // hidden for the whole signed-in run: they are built while the page can be seen.
        Loader {
            objectName: "storyGround"
            anchors.fill: parent
            active: root.visible
            sourceComponent: StoryGlowBackground {
                glowScale: Math.min(1, root.width / 402, root.height / 874)
            }
        }
    }

    Loader {
        id: scene

        // The drawing starts at the page's scale and place, so that pictures whose size follows the
        // drawing's are decoded once, at the size they are drawn, and not first at the design canvas's.
        function load() {
            setSource("../Controls/" + root.stories[root.index].scene + ".qml", {
                          "s": root.sceneScale, "cx": root.sceneX, "cy": root.sceneY, "sceneWidth": root.sceneWidth })
        }

        objectName: "storyScene"
        anchors.fill: parent
        active: root.visible
    }

    Binding { target: scene.item; property: "time"; value: root.elapsed }
    Binding { target: scene.item; property: "s"; value: root.sceneScale }
    Binding { target: scene.item; property: "cx"; value: root.sceneX }
    Binding { target: scene.item; property: "cy"; value: root.sceneY }
    Binding { target: scene.item; property: "sceneWidth"; value: root.sceneWidth }
    Binding { target: scene.item; property: "reduceMotion"; value: root.pages.reduceMotion }

    MouseArea {
        id: pointer

        property real pressX: 0
        property real pressY: 0
        property real pressedAt: 0

        objectName: "storyPointer"
        anchors.fill: parent
        onPressed: function (mouse) {
            pressX = mouse.x
            pressY = mouse.y
            pressedAt = Date.now()
            root.holding = true
        }
        onCanceled: root.holding = false
        onReleased: function (mouse) { root.release(mouse) }
    }

    Row {
        id: capsules

        readonly property real capsuleWidth: (root.width - 72 - (root.stories.length - 1) * spacing)
                                             / root.stories.length

        objectName: "storyProgress"
        x: root.margin
        y: 50
        spacing: 4

        Repeater {
            model: root.stories.length

            Rectangle {
                id: capsule

                required property int index
                readonly property real progress: index < root.index ? 1
                    : index > root.index ? 0 : root.elapsed / StoryMath.duration

                width: capsules.capsuleWidth
                height: 3
                radius: 1.5
                color: Theme.storyProgressTrack

                Rectangle {
                    width: parent.width
                    height: parent.height
                    radius: parent.radius
                    color: Theme.storyInk
                    visible: capsule.progress > 0
                    // Fills from the reading side: from the right in Arabic and Persian.
                    transform: Scale {
                        origin.x: capsule.LayoutMirroring.enabled ? capsule.width : 0
                        xScale: capsule.progress
                    }
                }
            }
        }
    }

    Image {
        objectName: "storyLogo"
        // Anchored, so that it stands on the reading side: on the right in Arabic and Persian.
        anchors.left: parent.left
        anchors.leftMargin: root.margin
        y: 67
        height: 24
        width: height * 1010 / 224
        sourceSize: Qt.size(2 * width, 2 * height)
        fillMode: Image.PreserveAspectFit
        smooth: true
        // The first picture of the process: decoded beside the start, with Qt's look for its image formats.
        asynchronous: true
        source: Theme.dark ? "qrc:/images/story-logo-white.svg" : "qrc:/images/story-logo.svg"
    }

    Column {
        id: caption

        objectName: "storyCaption"
        x: root.margin
        y: root.buttonsTop - 24 - height
        width: root.width - 72
        spacing: 14
        Accessible.role: Accessible.StaticText
        Accessible.name: root.stories[root.index].title
        Accessible.description: qsTr("%1 of %2").arg(Number(root.index + 1).toLocaleString(Qt.locale(), "f", 0))
                                                .arg(Number(root.stories.length).toLocaleString(Qt.locale(), "f", 0))

        Text {
            objectName: "storyTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.language.wordsKeptWhole(root.stories[root.index].title)
            color: Theme.storyInk
            font.family: Theme.titleFont
            font.weight: Theme.lightWeight
            font.pixelSize: 30
        }

        Text {
            objectName: "storyBody"
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.stories[root.index].body
            color: Theme.storyBody
            font.family: Theme.bodyFont
            font.weight: Font.Normal
            font.pixelSize: 15
            lineHeightMode: Text.FixedHeight
            lineHeight: 23
        }
    }

    Column {
        x: (root.width - 280) / 2
        y: root.buttonsTop
        spacing: 16

        EntryButton {
            objectName: "selectPlanButton"
            primary: true
            text: qsTr("Select your plan")
            onClicked: Qt.openUrlExternally(SignUpLink.buyUrl())
        }

        EntryButton {
            objectName: "existingUserButton"
            primary: false
            text: qsTr("existing user?")
            onClicked: root.openLogin()
        }
    }

    Shortcut {
        sequence: "Left"
        enabled: root.shown
        onActivated: root.previous()
    }

    Shortcut {
        sequence: "Right"
        enabled: root.shown
        onActivated: root.next()
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.shown
        onActivated: root.openLogin()
    }
}
