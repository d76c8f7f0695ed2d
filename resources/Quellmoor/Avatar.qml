import QtQuick
import Quellmoor

// A player's round picture in a ring.
Picture {
    property color ringColor: Theme.text
    property real ringWidth: Math.max(width / 32, 3)

    width: 112
    height: width
    sprite: "Icons/nobody"

    Rectangle {
        anchors { fill: parent; margins: -1 }
        radius: width / 2
        color: "transparent"
        border { width: parent.ringWidth; color: parent.ringColor }
    }
}
