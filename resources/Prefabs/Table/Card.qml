import QtQuick
import Quellmoor

// Takes its size and its tilt from the CardRow that holds it.
CardUI {
    id: card

    width: parent?.cardWidth ?? 116
    height: width * 1.4
    rotation: parent?.fan ? parent.fan * (x + width / 2 - parent.width / 2) / width : 0
    mainCard: main
    zoomTransform: zoom

    Item {
        id: main
        anchors.fill: parent

        Picture {
            id: zoom
            anchors.fill: parent
            sprite: card.sprite
            color: card.dimmed ? "#7c8090" : "white"
            sharpUpTo: card.glowing ? 1.3 : 1

            Rectangle {
                anchors { fill: parent; margins: -3 }
                visible: card.glowing
                radius: card.width / 9
                color: "transparent"
                border { width: Math.max(card.width / 20, 4); color: Theme.chips }
            }
        }
    }
}
