import QtQuick
import QtQuick.Controls
import ContextObjects as Cpp
import ServerFilter

import "../.."

// A strip of the pinned servers, the current one ringed; shown only while there is one.
MenuCard {
    id: root

    // The server model the strip filters for the pinned servers.
    required property Cpp.ServerModel servers
    required property string currentAddress
    required property string pathToCountryFlags

    signal picked(string title)

    // A favourite's label: the part of its title after the last " - ", or the whole title.
    function shortName(title) {
        const at = title.lastIndexOf(" - ")
        if (at < 0)
            return title
        const rest = title.substring(at + 3).trim()
        return rest === "" ? title : rest
    }

    title: qsTr("Favourites")
    // The filter model has no count of its own; the strip counts its rows.
    visible: favouriteStrip.count > 0

    Item {
        width: parent.width
        height: favouriteStrip.height + 12

        ListView {
            id: favouriteStrip

            x: 16
            y: 6
            width: parent.width - 32
            height: 86
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: ServerFilterModel {
                sourceModel: root.servers
                favouritesOnly: true
            }

            delegate: Item {
                id: favourite

                required property string title
                required property string address
                required property string filenameFlag
                readonly property bool current: address === root.currentAddress

                width: 58
                height: 86

                Accessible.role: Accessible.Button
                Accessible.name: title

                Rectangle {
                    id: ring

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 42
                    height: 42
                    radius: 21
                    color: "transparent"
                    border.width: 2
                    border.color: favourite.current ? Theme.menuGreen : "transparent"

                    Image {
                        anchors.centerIn: parent
                        width: 36
                        height: 36
                        sourceSize: Qt.size(72, 72)
                        source: favourite.filenameFlag !== "" ? root.pathToCountryFlags + favourite.filenameFlag : ""
                    }
                }

                PlainLabel {
                    y: ring.height + 5
                    width: parent.width
                    text: root.shortName(favourite.title)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: favourite.current ? Theme.menuText : Theme.menuSecondary
                    font.weight: Font.Normal
                    font.pixelSize: 11
                }

                MouseArea {
                    id: favouriteMouse

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.picked(favourite.title)
                }

                ToolTip {
                    id: favouriteTip

                    objectName: "favouriteTip"
                    visible: favouriteMouse.containsMouse
                    delay: 600
                    text: favourite.title
                    // The title comes from the account API: shown as it is, never as markup.
                    contentItem: PlainLabel {
                        text: favouriteTip.text
                        font: favouriteTip.font
                        wrapMode: Text.Wrap
                        color: favouriteTip.palette.toolTipText
                    }
                }
            }
        }
    }
}
