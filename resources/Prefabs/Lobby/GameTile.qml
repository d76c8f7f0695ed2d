import QtQuick
import Quellmoor

// One game's button, with an emoji or a hand of cards for its picture.
MenuButtonsDataHolder {
    id: tile

    default property alias extras: face.data
    property color tone: Theme.raised
    property string icon
    property alias cards: fan.cards
    property alias titleKey: title.textKey
    readonly property alias title: title
    readonly property alias art: art

    lockGO: lock

    TapArea {
        objectName: tile.tableType
        anchors.fill: parent
        action: "open"

        Rectangle {
            id: face
            anchors.fill: parent
            radius: Theme.radius
            border { width: 2; color: Qt.darker(tile.tone, 1.1) }
            gradient: Gradient {
                GradientStop { position: 0; color: tile.tone }
                GradientStop { position: 1; color: Qt.darker(tile.tone, 2.4) }
            }

            Item {
                id: art
                y: (title.y - height) / 2 + 6
                width: parent.width
                height: Math.min(title.y * 0.74, width * 0.52)

                CardFan { id: fan; anchors.fill: parent; turn: cards.length > 2 ? 9 : 20 }
                Picture { anchors.fill: parent; sprite: tile.icon }
            }
            Label {
                id: title
                x: 12
                y: parent.height - height - size / 2
                width: parent.width - 24
                size: Theme.headingSize
                weight: Font.ExtraBold
            }
            Rectangle {
                id: lock
                anchors { top: parent.top; right: parent.right; margins: 12 }
                width: Math.min(tile.height / 3, 60)
                height: width
                radius: width / 2
                color: Theme.dim

                Picture { anchors { fill: parent; margins: parent.width / 5 } sprite: "Icons/lock" }
            }
        }
    }
}
